#pragma once

#include "editor/document/CardDocument.h"
#include "editor/document/ObjectKind.h"
#include "editor/editing/CardCommand.h"
#include "editor/editing/FieldWrite.h"
#include "editor/editing/MediaImport.h"

#include <QObject>
#include <QUndoStack>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace joyvane {

enum class StageField { Width, Height, Rate };
// What a typed stage size or rate is held to: what the background pane
// offers.
FieldRange TypedStageRange(StageField field);
enum class ListStep { Up, Down };

// The editing core of one open card: every change to the card is a command
// here, made under the rules that decide what a card holds, and kept as a
// step of the card's history, which undoes and redoes it. It also knows the
// object the user works on and the frame the preview shows, where new
// objects start.
//
// A command either changes the card and becomes one step, or throws
// std::runtime_error with a message for the user and leaves the card and
// the files of its folder as they were.
class CardEditor : public QObject {
    Q_OBJECT

public:
    // At most this many steps are kept, and fewer for a large card, so that
    // the history's memory stays under kHistoryBytes.
    static constexpr int kHistorySteps = 200;
    static constexpr qsizetype kHistoryBytes = 64 << 20;

    // `historyFolder` keeps copies of the media files that steps replaced.
    CardEditor(CardDocument& document, std::filesystem::path historyFolder,
               QObject* parent = nullptr);
    ~CardEditor() override;

    CardDocument& Document() { return m_document; }
    QUndoStack& History() { return m_history; }
    // Whether the card differs from the state last marked saved.
    bool IsModified() const { return !m_history.isClean(); }
    void MarkSaved() { m_history.setClean(); }
    // The card differs from its saved state though no step made it so: it
    // came back from an autosave.
    void MarkUnsaved() { m_history.resetClean(); }

    // The object the panes and the stage drag work on; none for the stage.
    std::optional<int> CurrentObject() const { return m_currentObject; }
    void SetCurrentObject(std::optional<int> index);
    int CurrentFrame() const { return m_currentFrame; }
    void SetCurrentFrame(int frame) { m_currentFrame = frame; }

    // A new object of `kind` at the current frame, made current; a picture or
    // sound without its media yet. Returns its index.
    int InsertObject(ObjectKind kind);
    // A new picture or sound with its media made from `file`; a sound's
    // conversion reports to `progress`, which may cancel it.
    int InsertPicture(const std::filesystem::path& file, PictureFit fit = PictureFit::Refuse);
    int InsertSound(const std::filesystem::path& file, const ImportProgress& progress = {});
    // The object's media file stays on disk, as the saved card may need it.
    void DeleteObject(int index);
    void RenameObject(int index, const std::string& name);
    // Moves the object in the object list before the entry at
    // `listPosition`, and writes its new place into its Layer.
    void DropObject(int index, int listPosition);
    void StepObject(int index, ListStep step);
    void SetObjectField(int index, ObjectField field, const FieldValue& value);
    void MoveObject(int index, int dx, int dy);
    // The picture or sound of the object made from `file`.
    void ReplaceMedia(int index, const std::filesystem::path& file,
                      PictureFit fit = PictureFit::Refuse, const ImportProgress& progress = {});

    // A typed stage size or rate, held to what the background pane offers.
    void SetStage(StageField field, std::int32_t value);
    // Several of them as one step.
    void SetStage(const std::vector<std::pair<StageField, std::int32_t>>& values);
    // The stage made the size of the preview, within what a card may have.
    void ResizeStage(std::int32_t width, std::int32_t height);
    void SetBackground(std::int32_t colour);
    void SetLoop(bool loop);

    // The edits between these two calls (a slider or a spin edit held and
    // moved) are one step.
    void BeginGesture();
    void EndGesture();

signals:
    // The card changed: by a command, an undo or a redo.
    void CardChanged(MovieChange movie);
    void CurrentObjectChanged();

private:
    template <typename Action>
    void Edit(const QString& label, const std::vector<std::filesystem::path>& media,
              const Action& action, MovieChange movie = MovieChange::Remade);
    std::shared_ptr<const QByteArray> Snapshot() const;
    void Apply(const CardState& state, MovieChange movie);
    std::vector<MediaState> TakeMedia(const std::vector<std::filesystem::path>& files) const;
    TXMLObj Object(int index);
    ObjectKind KindOf(int index);
    QString NameOf(int index);
    std::filesystem::path MediaFileOf(const std::string& name, ObjectKind kind) const;
    int InsertWithMedia(ObjectKind kind, const std::filesystem::path& file, PictureFit fit,
                        const ImportProgress& progress);
    void CheckNewName(int index, const std::string& name);
    void SetLayer(int index, int listPosition, const QString& label);

    CardDocument& m_document;
    std::filesystem::path m_historyFolder;
    QUndoStack m_history;
    std::shared_ptr<const QByteArray> m_current;
    std::optional<int> m_currentObject;
    int m_currentFrame = 0;
    int m_gesture = 0;
    int m_lastGesture = 0;
};

} // namespace joyvane

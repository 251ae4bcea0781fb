/*
 * Makes every change to a card through Edit, so each change becomes a step in the undo history.
 * Edit takes the state of the media files the change may touch and runs the change on the
 * document. On success it pushes a CardCommand holding the compressed document text and media
 * states from before and after. On failure it restores the state before and rethrows. Apply is the
 * way back used by undo and redo; gesture numbers let successive commands merge, and field changes
 * carry follow-up rules for text and picture effects.
 */
#include "editor/editing/CardEditor.h"

#include "editor/document/CardLimits.h"
#include "editor/document/MediaFilePath.h"
#include "editor/document/NewObject.h"
#include "editor/document/UniqueName.h"
#include "editor/editing/ListOrder.h"
#include "editor/editing/PictureImport.h"
#include "editor/editing/SoundImport.h"
#include "editor/generation/PictureEffect.h"
#include "editor/generation/TextEffect.h"

#include <algorithm>
#include <stdexcept>

namespace joyvane {

namespace {

// The history compresses the card's text quickly rather than tightly: a step
// is taken on every edit.
constexpr int kSnapshotCompression = 1;
// A text effect chosen anew runs for its own length, "-- None --" for this.
constexpr std::int32_t kPlainTextLength = 9;
// A picture effect chosen anew runs for this many frames, whatever it is.
constexpr std::int32_t kPictureEffectLength = 24;
// A background colour is clamped to at most this, the largest 24-bit value.
constexpr std::int32_t kColourMaximum = 0xFFFFFF;
// Limits for values typed into the stage fields. ResizeStage uses kMaxStagePixels instead.
constexpr std::int32_t kMaxTypedWidth = 800;
constexpr std::int32_t kMaxTypedHeight = 600;
constexpr std::int32_t kMaxTypedRate = 90;
// The loop setting is written to the card as one of these two words.
constexpr char kLoopOn[] = "True";
constexpr char kLoopOff[] = "False";

// Only converts a std::string to a QString; no quotes are added.
QString Quoted(const std::string& text) { return QString::fromStdString(text); }

// Uses the effect's own speed when it has one. An unknown effect, or one without a speed, runs
// kPlainTextLength frames.
std::int32_t EffectLength(const std::string& effect) {
    const TextEffect* found = FindTextEffect(effect);
    return found && found->speed ? *found->speed : kPlainTextLength;
}

// Choosing a text effect starts its parameters afresh and gives the text the
// effect's length; the speed is that length, so setting it moves the end too.
void ApplyTextRules(TXMLObj object, ObjectField field) {
    TXMLObjText text = object.ObjType().ObjText();
    // Every field change to a text object sets its text unit to 1, whichever field was changed.
    text.SetTextUnit(1);
    if (field == ObjectField::EffectName) {
        const std::string effect = text.EffectName();
        if (!FindTextEffect(effect))
            throw std::runtime_error("\"" + effect + "\" is not a text effect.");
        text.SetExScale(0);
        text.SetExRotate(0);
        text.SetExShock(0);
        text.SetExColor(0);
        text.SetExAlpha(0);
        text.SetExSpeed(EffectLength(effect));
    }
    // Example: an object starting at frame 10 that is given a speed of 30 ends at frame 40.
    if (field == ObjectField::EffectName || field == ObjectField::ExSpeed)
        object.SetEndTime(object.StartTime() + text.ExSpeed());
}

void ApplyPictureRules(TXMLObj object, ObjectField field) {
    if (field != ObjectField::EffectName)
        return;
    const std::string effect = object.ObjType().ObjPic().EffectName();
    if (!FindPictureEffect(effect))
        throw std::runtime_error("\"" + effect + "\" is not a picture effect.");
    // Example: a picture starting at frame 10 ends at frame 34, whatever effect was chosen.
    object.SetEndTime(object.StartTime() + kPictureEffectLength);
}

// The object's media file made from the file the user chose; a picture
// takes the size of what it became.
void ImportMedia(TXMLObj object, ObjectKind kind, const std::filesystem::path& file,
                 const std::filesystem::path& mediaFile, PictureFit fit,
                 const ImportProgress& progress) {
    if (kind == ObjectKind::Pic) {
        const PictureSize size = ImportPicture(file, mediaFile, fit);
        TXMLObjPic picture = object.ObjType().ObjPic();
        // The content records the file the user chose, while the imported bytes go to `mediaFile`.
        picture.SetContent(file.string());
        picture.SetWidth(size.width);
        picture.SetHeight(size.height);
    } else {
        ImportSound(file, mediaFile, progress);
        object.ObjType().ObjSound().SetContent(file.string());
    }
}

} // namespace

CardEditor::CardEditor(CardDocument& document, std::filesystem::path historyFolder, QObject* parent)
    : QObject(parent), m_document(document), m_historyFolder(std::move(historyFolder)),
      m_current(Snapshot()) {
    // Every step keeps about one compressed text of the card.
    const qsizetype stepBytes = std::max<qsizetype>(m_current->size(), 1);
    // The undo limit is the history budget in bytes divided by the card's current compressed size,
    // kept between 1 and kHistorySteps. It is set once, from the card as the editor finds it. For
    // instance, a budget of 10485760 bytes and a text of 102400 bytes would allow 102 steps,
    // unless kHistorySteps is lower.
    m_history.setUndoLimit(int(std::clamp<qsizetype>(kHistoryBytes / stepBytes, 1, kHistorySteps)));
}

CardEditor::~CardEditor() {
    // The commands are destroyed before the history folder, which every MediaState::Take was
    // given, is removed. Errors during removal are ignored.
    m_history.clear();
    std::error_code ignored;
    std::filesystem::remove_all(m_historyFolder, ignored);
}

void CardEditor::SetCurrentObject(std::optional<int> index) {
    // An index outside the current list counts as no object. The signal is emitted only when the
    // selection really changes.
    if (index && (*index < 0 || *index >= m_document.Movie().Obj().Count()))
        index.reset();
    if (index == m_currentObject)
        return;
    m_currentObject = index;
    emit CurrentObjectChanged();
}

std::shared_ptr<const QByteArray> CardEditor::Snapshot() const {
    // The text is compressed at level 1. It serves as a step's undo state and, through m_current,
    // as the state before the next edit.
    return std::make_shared<const QByteArray>(
        qCompress(QByteArray::fromStdString(m_document.Text()), kSnapshotCompression));
}

void CardEditor::Apply(const CardState& state, MovieChange movie) {
    // Restores the document text, then each media file, then makes the restored text the base for
    // the next edit. Calling SetCurrentObject with the same index drops the selection if the
    // restored card has fewer objects.
    m_document.Restore(qUncompress(*state.document).toStdString());
    for (const MediaState& media : state.media)
        media.Restore();
    m_current = state.document;
    SetCurrentObject(m_currentObject);
    emit CardChanged(movie);
}

std::vector<MediaState>
CardEditor::TakeMedia(const std::vector<std::filesystem::path>& files) const {
    std::vector<MediaState> states;
    for (const std::filesystem::path& file : files)
        states.push_back(MediaState::Take(file, m_historyFolder));
    return states;
}

// The state before is the one the last step left; a failed action puts it
// back whole, the media files it touched included.
template <typename Action>
void CardEditor::Edit(const QString& label, const std::vector<std::filesystem::path>& media,
                      const Action& action, MovieChange movie) {
    // The state before reuses the last snapshot, so its text costs no new compression. Its media
    // are taken now, before the action can change them.
    CardState before{m_current, TakeMedia(media)};
    try {
        action();
    } catch (...) {
        // The card ends as it was, so listeners are told the movie is kept.
        Apply(before, MovieChange::Kept);
        throw;
    }
    CardState after{Snapshot(), TakeMedia(media)};
    m_current = after.document;
    // The command is pushed after the action has run, so the redo that push calls does nothing.
    // During a gesture m_gesture is non-zero, which lets this command merge with the one before.
    m_history.push(new CardCommand(
        label, std::move(before), std::move(after),
        [this](const CardState& state, MovieChange change) { Apply(state, change); }, movie,
        m_gesture));
    emit CardChanged(movie);
}

TXMLObj CardEditor::Object(int index) {
    IXMLObjList& objects = m_document.Movie().Obj();
    // Indexes start at 0 but the message counts from 1, so index 0 is reported as object number 1.
    if (index < 0 || index >= objects.Count())
        throw std::runtime_error("The card has no object number " + std::to_string(index + 1) +
                                 ".");
    return objects.Item(index);
}

ObjectKind CardEditor::KindOf(int index) {
    TXMLObj object = Object(index);
    const std::optional<ObjectKind> kind = KindOfWord(object.ObjTypeName());
    if (!kind)
        throw std::runtime_error(object.ObjName() + " is of a kind the editor does not edit.");
    return *kind;
}

QString CardEditor::NameOf(int index) { return Quoted(Object(index).ObjName()); }

std::filesystem::path CardEditor::MediaFileOf(const std::string& name, ObjectKind kind) const {
    return MediaFilePath(m_document.DocumentFolder(), name, MediaExtension(kind));
}

int CardEditor::InsertObject(ObjectKind kind) {
    return InsertWithMedia(kind, {}, PictureFit::Refuse, {});
}

int CardEditor::InsertPicture(const std::filesystem::path& file, PictureFit fit) {
    return InsertWithMedia(ObjectKind::Pic, file, fit, {});
}

int CardEditor::InsertSound(const std::filesystem::path& file, const ImportProgress& progress) {
    return InsertWithMedia(ObjectKind::Sound, file, PictureFit::Refuse, progress);
}

int CardEditor::InsertWithMedia(ObjectKind kind, const std::filesystem::path& file, PictureFit fit,
                                const ImportProgress& progress) {
    IXMLObjList& objects = m_document.Movie().Obj();
    const std::string name = MakeUniqueName(objects, kind);
    // The new object is appended, so its index is the count before the insert.
    const int index = objects.Count();
    std::vector<std::filesystem::path> media;
    // A media path is listed only when a file is imported, so that path's state is taken before
    // and after the step.
    if (!file.empty())
        media.push_back(MediaFileOf(name, kind));
    Edit(tr("Insert %1").arg(Quoted(name)), media, [&] {
        TXMLObj object = AppendNewObject(objects, kind, name, m_currentFrame);
        if (!file.empty())
            ImportMedia(object, kind, file, media.front(), fit, progress);
    });
    // The object is selected only after Edit succeeds. A failed import throws first and leaves the
    // selection as it was.
    SetCurrentObject(index);
    return index;
}

void CardEditor::DeleteObject(int index) {
    Edit(tr("Delete %1").arg(NameOf(index)), {}, [&] { m_document.Movie().Obj().Delete(index); });
    // The selection follows the list. Deleting object 2 while object 4 is selected selects 3, and
    // deleting the selected object clears the selection. With no selection, the comparison is
    // false.
    if (m_currentObject == index)
        SetCurrentObject(std::nullopt);
    else if (m_currentObject > index)
        SetCurrentObject(*m_currentObject - 1);
}

// Objects are found by their names, and a picture's or sound's name is also
// its media file's, so a name is unique and makes a file name.
void CardEditor::CheckNewName(int index, const std::string& name) {
    // The view has length 3 so that it holds the NUL as well. A name that is empty or holds '/',
    // '\' or a NUL is refused.
    if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        throw std::runtime_error("An object needs a name, without / or \\.");
    IXMLObjList& objects = m_document.Movie().Obj();
    for (int other = 0; other < objects.Count(); ++other)
        if (other != index && objects.Item(other).ObjName() == name)
            throw std::runtime_error("Another object is already named \"" + name + "\".");
}

// A picture or sound keeps its media under its new name; a file that is
// already there may be another object's, so it is left as it is.
void CardEditor::RenameObject(int index, const std::string& name) {
    CheckNewName(index, name);
    const std::string oldName = Object(index).ObjName();
    const ObjectKind kind = KindOf(index);
    std::vector<std::filesystem::path> media;
    if (kind != ObjectKind::Text)
        media.push_back(MediaFileOf(name, kind));
    Edit(tr("Rename %1").arg(Quoted(oldName)), media, [&] {
        Object(index).SetObjName(name);
        if (media.empty())
            return;
        const std::filesystem::path oldFile = MediaFileOf(oldName, kind);
        std::error_code error;
        // The old file is copied only when the two names give different paths, the old file is a
        // regular file and the new path does not exist yet.
        if (media.front() != oldFile && std::filesystem::is_regular_file(oldFile, error) &&
            !std::filesystem::exists(media.front(), error))
            std::filesystem::copy_file(oldFile, media.front());
    });
}

void CardEditor::SetLayer(int index, int listPosition, const QString& label) {
    Edit(label, {}, [&] { Object(index).SetLayer(listPosition); });
}

void CardEditor::DropObject(int index, int listPosition) {
    std::vector<int> order = ListOrder(m_document.Movie().Obj());
    const auto dragged = std::ranges::find(order, index);
    // Example: order 3,1,0,2 and object 2 dropped on position 1 (object 1). Without 2 the order is
    // 3,1,0. Inserting 2 before 1 gives 3,2,1,0, so SetLayer gets position 1.
    if (dragged == order.end() || listPosition < 0 || listPosition >= int(order.size()) ||
        order[std::size_t(listPosition)] == index)
        throw std::runtime_error("An object cannot be dropped onto itself.");
    const int target = order[std::size_t(listPosition)];
    order.erase(dragged);
    order.insert(std::ranges::find(order, target), index);
    const int position = int(std::ranges::find(order, index) - order.begin());
    SetLayer(index, position, tr("Reorder %1").arg(NameOf(index)));
}

// At either end of the list the object stays, and its place is still written.
void CardEditor::StepObject(int index, ListStep step) {
    const std::vector<int> order = ListOrder(m_document.Movie().Obj());
    const auto found = std::ranges::find(order, index);
    if (found == order.end())
        throw std::runtime_error("The card has no object number " + std::to_string(index + 1) +
                                 ".");
    const int position = int(found - order.begin());
    const int last = int(order.size()) - 1;
    // Up moves one place toward the list's start and Down one place toward its end. At either end
    // the position is clamped and still written.
    const int moved =
        step == ListStep::Up ? std::max(position - 1, 0) : std::min(position + 1, last);
    SetLayer(index, moved, tr("Reorder %1").arg(NameOf(index)));
}

void CardEditor::SetObjectField(int index, ObjectField field, const FieldValue& value) {
    const ObjectKind kind = KindOf(index);
    const ObjectFieldRule* rule = RuleOf(kind, field);
    // RuleOf finds no rule for a field that this kind of object lacks.
    if (!rule)
        throw std::runtime_error(Object(index).ObjName() + " has no field that can be set so.");
    Edit(tr("Change %1 of %2")
             .arg(QLatin1String(rule->element.data(), rule->element.size()), NameOf(index)),
         {}, [&] {
             TXMLObj object = Object(index);
             WriteObjectField(object, *rule, value);
             // Every kind other than text goes through the picture rules, which act only when the
             // effect name changes.
             if (kind == ObjectKind::Text)
                 ApplyTextRules(object, field);
             else
                 ApplyPictureRules(object, field);
         });
}

void CardEditor::MoveObject(int index, int dx, int dy) {
    const ObjectKind kind = KindOf(index);
    if (kind == ObjectKind::Sound)
        throw std::runtime_error(Object(index).ObjName() + " is a sound: it has no place.");
    Edit(tr("Move %1").arg(NameOf(index)), {}, [&] {
        TXMLObj object = Object(index);
        // The position is read, moved by dx and dy, and written back through the field rules in
        // the same way a typed value is.
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (kind == ObjectKind::Text) {
            x = object.ObjType().ObjText().PositionX();
            y = object.ObjType().ObjText().PositionY();
        } else {
            x = object.ObjType().ObjPic().PositionX();
            y = object.ObjType().ObjPic().PositionY();
        }
        WriteObjectField(object, *RuleOf(kind, ObjectField::PositionX), x + dx);
        WriteObjectField(object, *RuleOf(kind, ObjectField::PositionY), y + dy);
    });
}

void CardEditor::ReplaceMedia(int index, const std::filesystem::path& file, PictureFit fit,
                              const ImportProgress& progress) {
    const ObjectKind kind = KindOf(index);
    if (kind == ObjectKind::Text)
        throw std::runtime_error(Object(index).ObjName() + " is a text: it has no media file.");
    // The media path comes from the object's current name. Its state is taken, so undoing the step
    // restores the old media.
    const std::filesystem::path media = MediaFileOf(Object(index).ObjName(), kind);
    Edit(tr("Replace the media of %1").arg(NameOf(index)), {media},
         [&] { ImportMedia(Object(index), kind, file, media, fit, progress); });
}

FieldRange TypedStageRange(StageField field) {
    switch (field) {
    case StageField::Width:
        return {kMinStagePixels, kMaxTypedWidth};
    case StageField::Height:
        return {kMinStagePixels, kMaxTypedHeight};
    case StageField::Rate:
        return {kMinFrameRate, kMaxTypedRate};
    }
    // Reached only by a value outside the three fields, which gets a default range.
    return {};
}

void CardEditor::SetStage(StageField field, std::int32_t value) { SetStage({{field, value}}); }

void CardEditor::SetStage(const std::vector<std::pair<StageField, std::int32_t>>& values) {
    const auto labelOf = [this](StageField field) {
        switch (field) {
        case StageField::Width:
            return tr("Change the stage width");
        case StageField::Height:
            return tr("Change the stage height");
        case StageField::Rate:
            return tr("Change the frame rate");
        }
        return QString();
    };
    // An empty list makes no step at all.
    if (values.empty())
        return;
    // A single field gets its own label, while several fields share one.
    const QString label =
        values.size() == 1 ? labelOf(values.front().first) : tr("Change the stage");
    Edit(label, {}, [&] {
        IXMLMovie& movie = m_document.Movie();
        for (const auto& [field, typed] : values) {
            const FieldRange range = TypedStageRange(field);
            // Example: a typed width of 1000 becomes kMaxTypedWidth, which is 800.
            const std::int32_t value = std::clamp(typed, range.minimum, range.maximum);
            if (field == StageField::Width)
                movie.SetWidth(value);
            else if (field == StageField::Height)
                movie.SetHeight(value);
            else
                movie.SetRate(value);
        }
    });
}

void CardEditor::ResizeStage(std::int32_t width, std::int32_t height) {
    Edit(tr("Resize the stage"), {}, [&] {
        // A resize may go up to kMaxStagePixels, past the limits for typed values.
        m_document.Movie().SetWidth(std::clamp(width, kMinStagePixels, kMaxStagePixels));
        m_document.Movie().SetHeight(std::clamp(height, kMinStagePixels, kMaxStagePixels));
    });
}

void CardEditor::SetBackground(std::int32_t colour) {
    Edit(tr("Change the background colour"), {},
         [&] { m_document.Movie().SetBgColorValue(std::clamp(colour, 0, kColourMaximum)); });
}

void CardEditor::SetLoop(bool loop) {
    Edit(
        loop ? tr("Loop the card") : tr("Play the card once"), {},
        [&] { m_document.Movie().SetLoop(loop ? kLoopOn : kLoopOff); }, MovieChange::Kept);
}

// Each gesture gets a new number, so two separate drags never merge, while every edit up to
// EndGesture carries the same number.
void CardEditor::BeginGesture() { m_gesture = ++m_lastGesture; }

// Zero means no gesture. Commands made with it have id -1 and never merge.
void CardEditor::EndGesture() { m_gesture = 0; }

} // namespace joyvane

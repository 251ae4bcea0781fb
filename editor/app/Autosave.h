#pragma once

#include <QLockFile>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace joyvane {

class CardSession;

// Autosave of a changed card into the user's data folder, so that a crash
// loses at most the last two minutes of edits. Each editor writes into a
// folder of its own, named after its process and held by a lock file while
// it runs; a folder whose lock nobody holds was left by an editor that
// ended without cleaning up, and is offered for restoring at the next start.
//
// A folder holds the card ("Autosave.jvd", written atomically) and the media
// files of its pictures and sounds.
class Autosave : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::minutes kInterval{2};

    Autosave(CardSession& session, std::filesystem::path folder, QObject* parent = nullptr);
    ~Autosave() override;

    // Writes the card now when it has unsaved edits; otherwise (saved, or
    // closed) removes what an earlier autosave left. Errors are swallowed:
    // an autosave that cannot be written must not interrupt the user.
    void Run();
    // Removes this editor's autosave (after a save, and on a clean exit).
    void Discard();

    // The card an editor that ended without cleaning up left behind, if any.
    std::optional<std::filesystem::path> FindOrphan() const;
    // Removes an orphan once it was restored or declined.
    void RemoveOrphan(const std::filesystem::path& card) const;

    std::filesystem::path OwnFolder() const;

private:
    void Write();

    CardSession& m_session;
    std::filesystem::path m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_timer;
};

} // namespace joyvane

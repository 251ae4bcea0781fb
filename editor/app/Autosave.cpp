#include "editor/app/Autosave.h"

#include "editor/app/CardSession.h"
#include "editor/document/AtomicFile.h"

#include "common/widgets/HandlerGuard.h"

#include <QCoreApplication>
#include <QString>

#include <system_error>

namespace joyvane {

namespace {

constexpr char kCardFile[] = "Autosave.jvd";
constexpr char kLockExtension[] = ".lock";

std::filesystem::path LockPathOf(const std::filesystem::path& folder) {
    return std::filesystem::path(folder.string() + kLockExtension);
}

QString TextOf(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

} // namespace

Autosave::Autosave(CardSession& session, std::filesystem::path folder, QObject* parent)
    : QObject(parent), m_session(session), m_folder(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(m_folder, ignored);
    m_lock = std::make_unique<QLockFile>(TextOf(LockPathOf(OwnFolder())));
    // Age alone never makes a lock stale: only its editor's end does.
    m_lock->setStaleLockTime(0);
    m_lock->tryLock(0);
    m_timer.setObjectName(QStringLiteral("TimerAutosave"));
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &Autosave::Run);
    m_timer.start();
}

Autosave::~Autosave() = default;

std::filesystem::path Autosave::OwnFolder() const {
    return m_folder / std::to_string(QCoreApplication::applicationPid());
}

// An autosave that fails is tried again at the next tick; the card in the
// editor is untouched by it, so the user is not interrupted.
void Autosave::Run() {
    const auto logFailure = [](const QString& message) {
        common::LogFailure(QStringLiteral("The autosave failed: ") + message);
    };
    common::RunGuarded(logFailure, [this] {
        if (m_session.HasCard() && m_session.IsModified())
            Write();
        else
            Discard();
    });
}

// The working copy is brought up to date first and copied whole; the media
// files go beside it, as a template's do, so that restoring works like
// opening a template.
void Autosave::Write() {
    CardDocument& document = m_session.Document();
    document.WriteBack();
    const std::filesystem::path folder = OwnFolder();
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path& media : document.MediaFiles())
        if (std::filesystem::is_regular_file(media))
            CopyFileAtomically(media, folder / media.filename());
    CopyFileAtomically(document.WorkingCopyPath(), folder / kCardFile);
}

void Autosave::Discard() {
    std::error_code ignored;
    std::filesystem::remove_all(OwnFolder(), ignored);
}

// A lock that can be taken belongs to nobody: its editor is gone.
std::optional<std::filesystem::path> Autosave::FindOrphan() const {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(m_folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path card = entry->path() / kCardFile;
        if (entry->path() == OwnFolder() || !std::filesystem::is_regular_file(card))
            continue;
        QLockFile lock(TextOf(LockPathOf(entry->path())));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            return card;
    }
    return std::nullopt;
}

void Autosave::RemoveOrphan(const std::filesystem::path& card) const {
    std::error_code ignored;
    const std::filesystem::path folder = card.parent_path();
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::remove(LockPathOf(folder), ignored);
}

} // namespace joyvane

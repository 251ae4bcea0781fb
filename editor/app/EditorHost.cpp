/*
 * Presents generation's reports through the editor. Object and stage errors each become one error
 * box through the user asker. Written movies go to the movie handler unless muted. Trace text goes
 * to a debug log category.
 */
#include "editor/app/EditorHost.h"

#include "editor/app/UserAsker.h"
#include "editor/generation/ObjectLabel.h"

#include <QLoggingCategory>

namespace joyvane {

namespace {

// Debug lines of this category stay hidden unless logging rules enable them, since by default only
// warnings and above print.
Q_LOGGING_CATEGORY(generationTrace, "joyvane.generation", QtWarningMsg)

QString Text(std::string_view text) {
    // A string_view need not end in a null, so its size is passed along with its data.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void EditorHost::ReportObjectError(std::string_view objectName, std::string_view message,
                                   std::string_view reason) {
    m_asker.ShowError(Text(message) + QStringLiteral("\n\n") +
                      QString::fromStdString(ObjectLabel(objectName)) + QStringLiteral(": ") +
                      Text(reason));
}

void EditorHost::ReportStageError(std::string_view message, std::string_view reason) {
    m_asker.ShowError(Text(message) + QStringLiteral("\n\n") + Text(reason));
}

// The object list, which shows new objects, comes with the panes.
void EditorHost::ObjectInserted(int) {}

void EditorHost::MovieWritten(const std::filesystem::path& movieFile, MovieBytes bytes) {
    if (!m_muted && m_movieHandler)
        m_movieHandler(movieFile, std::move(bytes));
}

void EditorHost::Trace(std::string_view text) { qCDebug(generationTrace) << Text(text); }

} // namespace joyvane

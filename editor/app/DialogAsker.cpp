/*
 * Implements UserAsker with modal Qt dialogs parented to m_parent and titled with the application
 * name. The guide and about forms are made on first use and kept for later calls, while the
 * conversion forms are made anew for each run.
 */
#include "editor/app/DialogAsker.h"

#include "editor/app/dialogs/AboutForm.h"
#include "editor/app/dialogs/ExeToSwfForm.h"
#include "editor/app/dialogs/GuideForm.h"
#include "editor/app/dialogs/SwfToExeForm.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace joyvane {

namespace {

QString Title() { return QCoreApplication::applicationName(); }

} // namespace

QString DialogAsker::OpenFileName(const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, title, QString(), filter);
}

QString DialogAsker::SaveFileName(const QString& title, const QString& filter) {
    return QFileDialog::getSaveFileName(m_parent, title, QString(), filter);
}

SaveChangesAnswer DialogAsker::AskSaveChanges() {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        m_parent, Title(), QCoreApplication::translate("DialogAsker", "Save changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save is the default button. Any answer other than Save or Discard, such as closing the box,
    // counts as Cancel.
    if (answer == QMessageBox::Save)
        return SaveChangesAnswer::Save;
    return answer == QMessageBox::Discard ? SaveChangesAnswer::Discard : SaveChangesAnswer::Cancel;
}

bool DialogAsker::AskYesNo(const QString& question) {
    return QMessageBox::question(m_parent, Title(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void DialogAsker::ShowMessage(const QString& text) {
    QMessageBox::information(m_parent, Title(), text);
}

void DialogAsker::ShowError(const QString& text) { QMessageBox::critical(m_parent, Title(), text); }

std::optional<int> DialogAsker::ChooseTemplate() {
    // The form takes m_parent as its Qt parent, which owns it, and the same form is shown again on
    // every later call.
    if (!m_guide)
        m_guide = new TGuideForm(m_parent);
    if (m_guide->exec() != QDialog::Accepted)
        return std::nullopt;
    return m_guide->TemplateIndex();
}

void DialogAsker::RunConversion(Conversion conversion, const QString& source,
                                const QString& target) {
    // Each conversion form lives on the stack only for its modal exec and is destroyed when its
    // branch ends.
    if (conversion == Conversion::SwfToExe) {
        TSwfToExeForm form(m_parent);
        form.SetPaths(source, target);
        form.exec();
    } else {
        TExeToSwfForm form(m_parent);
        form.SetPaths(source, target);
        form.exec();
    }
}

std::optional<QColor> DialogAsker::ChooseColour(const QColor& current) {
    // QColorDialog::getColor returns an invalid colour when the user cancels. That becomes
    // nullopt, so the caller keeps the current colour.
    const QColor chosen = QColorDialog::getColor(current, m_parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

void DialogAsker::ShowAbout() {
    if (!m_about)
        m_about = new TAboutForm(m_parent);
    m_about->exec();
}

} // namespace joyvane

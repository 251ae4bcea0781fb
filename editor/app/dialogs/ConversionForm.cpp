/*
 * Implements a file conversion dialog shaped by a ConversionTexts record, which supplies its
 * object names, captions, file filters, target extension and size. PathRows builds the source and
 * target fields with browse buttons. Choosing a source also proposes a target with the same base
 * name and the target extension. OKClick runs Convert on the two paths, reports the outcome
 * through m_messageBox and closes the dialog.
 */
#include "editor/app/dialogs/ConversionForm.h"

#include "editor/app/dialogs/NamedWidget.h"
#include "editor/app/dialogs/SkinColours.h"

#include "common/widgets/HandlerGuard.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace joyvane {

namespace {

constexpr int kRowSpacing = 4;

std::filesystem::path FilePath(const QString& text) {
    return std::filesystem::path(text.toStdString());
}

// completeBaseName drops only the last suffix, so "films/party.v2.swf" with ".exe" becomes
// "films/party.v2.exe" in the same folder.
QString WithExtension(const QString& path, const QString& extension) {
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + extension);
}

} // namespace

TConversionForm::TConversionForm(const ConversionTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_texts(texts) {
    setObjectName(QLatin1String(texts.formName));
    setWindowTitle(tr(texts.caption));
    // The size comes from the texts, not from the layout.
    setFixedSize(texts.clientSize);
    PaintBackground(*this, DialogFaceColour());
    auto* heading = Named(new QLabel(tr(texts.caption) + QLatin1Char(':'), this), "Label1");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* ok = Named(new QPushButton(tr("OK"), this), "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TConversionForm::OKClick);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kRowSpacing);
    layout->addWidget(heading);
    // PathRows creates m_source and m_target. SetPaths, SourcePath, TargetPath and the browse
    // slots all dereference them.
    layout->addLayout(PathRows());
    layout->addWidget(ok, 0, Qt::AlignRight);
}

QLayout* TConversionForm::PathRows() {
    m_source = Named(new QLineEdit(this), m_texts.sourceName);
    m_target = Named(new QLineEdit(this), m_texts.targetName);
    auto* browseSource = Named(new QToolButton(this), "BrowseSourceBtn");
    auto* browseTarget = Named(new QToolButton(this), "BrowseTargetBtn");
    for (QToolButton* button : {browseSource, browseTarget}) {
        button->setText(QStringLiteral("..."));
        button->setToolTip(tr("Browse"));
    }
    connect(browseSource, &QToolButton::clicked, this, &TConversionForm::BrowseSource);
    connect(browseTarget, &QToolButton::clicked, this, &TConversionForm::BrowseTarget);
    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(kRowSpacing);
    rows->addWidget(Named(new QLabel(tr(m_texts.sourceLabel), this), "Label2"), 0, 0);
    rows->addWidget(m_source, 0, 1);
    rows->addWidget(browseSource, 0, 2);
    rows->addWidget(Named(new QLabel(tr(m_texts.targetLabel), this), "Label3"), 1, 0);
    rows->addWidget(m_target, 1, 1);
    rows->addWidget(browseTarget, 1, 2);
    return rows;
}

void TConversionForm::SetPaths(const QString& source, const QString& target) {
    m_source->setText(source);
    m_target->setText(target);
}

QString TConversionForm::SourcePath() const { return m_source->text(); }

QString TConversionForm::TargetPath() const { return m_target->text(); }

// A fault without a message of its own (a file that cannot be opened) is
// shown as it is, and the dialog stays open for another try.
void TConversionForm::OKClick() {
    ConversionResult result;
    // result is filled only inside the guarded call, so it is read only once RunGuarded reports
    // that Convert returned.
    const bool converted = common::RunGuarded(
        [this](const QString& fault) { m_messageBox(this, MessageKind::Error, fault); },
        [&] { result = Convert(FilePath(m_source->text()), FilePath(m_target->text())); });
    if (!converted)
        return;
    // The status's own message comes first; the reason and the notice follow, each after a blank
    // line, when not empty.
    QString text = tr(UserMessage(result.status).data());
    for (const std::string& more : {result.reason, result.notice})
        if (!more.empty())
            text += QStringLiteral("\n\n") + QString::fromStdString(more);
    // Any status but Converted is shown as an error, yet the dialog closes either way.
    const bool succeeded = result.status == ConversionStatus::Converted;
    m_messageBox(this, succeeded ? MessageKind::Information : MessageKind::Error, text);
    accept();
}

void TConversionForm::BrowseSource() {
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Open"), m_source->text(), tr(m_texts.sourceFilter));
    // An empty string means the file dialog was cancelled, and both fields stay as they were. A
    // chosen source replaces any target typed earlier.
    if (!chosen.isEmpty())
        SetPaths(chosen, WithExtension(chosen, QLatin1String(m_texts.targetExtension)));
}

void TConversionForm::BrowseTarget() {
    // The save dialog opens at whatever target is already typed.
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save As"), m_target->text(),
                                                        tr(m_texts.targetFilter));
    if (!chosen.isEmpty())
        m_target->setText(chosen);
}

} // namespace joyvane

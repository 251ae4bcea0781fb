/*
 * Builds the About dialog: a heading with a play icon beside the program's display name, version
 * and two maker links, then a grid of total memory and memory in use, and an OK button at the
 * lower right that accepts the dialog. Heading and MemoryFigures each return a layout of new
 * labels parented to the dialog, and the constructor stacks those layouts vertically with a
 * stretch between them. Memory is read once, while the dialog is being constructed, so the figures
 * do not change later.
 */
#include "player/AboutForm.h"

#include "common/MemoryStatus.h"
#include "common/ProductVersion.h"
#include "common/widgets/LinkLabel.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace cardplayer {

namespace {

// setFixedSize stops the user from resizing, so everything in the dialog must fit in 300 by 192.
constexpr QSize kClientSize(300, 192);
constexpr int kNamePixelSize = 19;
constexpr int kIconPixels = 32;

// Gives the label an object name, by which it can be looked up with findChild.
QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLayout* Heading(QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setPixmap(parent->style()->standardIcon(QStyle::SP_MediaPlay).pixmap(kIconPixels));
    auto* name = NamedLabel(QApplication::applicationDisplayName(), "ProductName", parent);
    QFont bold = name->font();
    bold.setBold(true);
    // A pixel size, unlike a point size, does not follow the screen's resolution.
    bold.setPixelSize(kNamePixelSize);
    name->setFont(bold);
    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(
        NamedLabel(QString::fromStdString(common::VersionText()), "LabelVersion", parent));
    QLabel* web = common::MakerWebSiteLink(parent);
    web->setObjectName(QStringLiteral("HttpTo"));
    texts->addWidget(web);
    QLabel* mail = common::MakerMailLink(parent);
    mail->setObjectName(QStringLiteral("MailTo"));
    texts->addWidget(mail);
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    // Stretch factor 1 gives the text column all the width the icon leaves.
    heading->addLayout(texts, 1);
    return heading;
}

// Reads the machine's memory at the moment of the call.
QLayout* MemoryFigures(QWidget* parent) {
    const common::MemoryStatus memory = common::ReadMemoryStatus();
    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QObject::tr("Physical memory:"), parent), 0, 0);
    figures->addWidget(
        NamedLabel(QString::fromStdString(common::KilobytesText(memory.totalKilobytes)), "PhysMem",
                   parent),
        0, 1);
    figures->addWidget(new QLabel(QObject::tr("Memory in use:"), parent), 1, 0);
    figures->addWidget(
        NamedLabel(QString::fromStdString(common::LoadText(memory.loadPercent)), "FreeRes", parent),
        1, 1);
    return figures;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About %1").arg(QApplication::applicationDisplayName()));
    setFixedSize(kClientSize);
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Heading(this));
    // The stretch pushes the memory figures and the button to the bottom of the dialog.
    layout->addStretch();
    layout->addLayout(MemoryFigures(this));
    layout->addWidget(ok, 0, Qt::AlignRight);
}

} // namespace cardplayer

/*
 * Builds the About dialog as a vertical stack of four parts. At the top is a heading with the
 * logo, name, version and the maker's web and mail links. Below it come a divider, a two-row grid
 * of memory figures read once at construction, and a right-aligned OK button. The layout then
 * fixes the dialog's size to its contents before it is centred on the screen.
 */
#include "editor/app/dialogs/AboutForm.h"

#include "editor/app/dialogs/NamedWidget.h"
#include "editor/app/dialogs/ScreenCentre.h"
#include "editor/app/dialogs/SkinImage.h"

#include "common/MemoryStatus.h"
#include "common/ProductVersion.h"
#include "common/widgets/LinkLabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace joyvane {

namespace {

constexpr int kProductNamePixels = 22;

// Widgets receive the parent directly, while the returned layout has none until it is added to the
// dialog's layout.
QLayout* Heading(QWidget* parent) {
    auto* icon = Named(new QLabel(parent), "ProgramIcon");
    icon->setPixmap(SkinImage(QStringLiteral("logo")));
    icon->setAlignment(Qt::AlignTop);
    auto* name = Named(new QLabel(QStringLiteral("Joyvane"), parent), "ProductName");
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPixelSize(kProductNamePixels);
    name->setFont(bold);
    auto* web = Named(common::MakerWebSiteLink(parent), "LabelWeb");
    auto* mail = Named(common::MakerMailLink(parent), "LabelMail");
    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(
        Named(new QLabel(QString::fromStdString(common::VersionText()), parent), "LabelVersion"));
    texts->addSpacing(6);
    texts->addWidget(web);
    texts->addWidget(mail);
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    heading->addSpacing(8);
    // Stretch 1 gives any spare width to the text column, so the icon keeps its size.
    heading->addLayout(texts, 1);
    return heading;
}

QLayout* MemoryFigures(QWidget* parent) {
    // Read only here, so the figures shown stay as they were when the dialog was built.
    const common::MemoryStatus memory = common::ReadMemoryStatus();
    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QObject::tr("Physical Memory Available to Windows:"), parent), 0,
                       0);
    figures->addWidget(
        Named(new QLabel(QString::fromStdString(common::KilobytesText(memory.totalKilobytes)),
                         parent),
              "PhysMem"),
        0, 1, Qt::AlignRight);
    figures->addWidget(new QLabel(QObject::tr("Memory in Use:"), parent), 1, 0);
    figures->addWidget(
        Named(new QLabel(QString::fromStdString(common::LoadText(memory.loadPercent)), parent),
              "FreeRes"),
        1, 1, Qt::AlignRight);
    return figures;
}

QFrame* Divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Joyvane"));
    auto* ok = Named(new QPushButton(tr("&OK"), this), "Button1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Heading(this));
    layout->addWidget(Divider(this));
    layout->addLayout(MemoryFigures(this));
    layout->addWidget(ok, 0, Qt::AlignRight);
    // SetFixedSize makes the dialog take its layout's size hint and stop resizing. adjustSize
    // applies that size before MoveToScreenCentre uses it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    MoveToScreenCentre(*this);
}

} // namespace joyvane

/*
 * Builds the New Cards template chooser: a single tab holding an icon list of the templates, with
 * OK and Cancel beneath. The list's selection decides whether OK is enabled. OK and a double click
 * both go through OkBtnClick, which stores the chosen row as the template index and accepts the
 * dialog. Cancel rejects and leaves the index at its last value.
 */
#include "editor/app/dialogs/GuideForm.h"

#include "editor/app/dialogs/NamedWidget.h"
#include "editor/app/dialogs/SkinColours.h"
#include "editor/app/dialogs/SkinImage.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace joyvane {

namespace {

constexpr QSize kClientSize(379, 277);
constexpr QSize kIconSize(32, 32);
constexpr QSize kGridSize(88, 72);

// A template's index is its position in kTemplates, because items are added to the list in this
// order; appending a new template keeps the earlier indexes unchanged.
struct TemplateItem {
    const char* text;
    const char* icon;
};
// In the order of their template indexes.
constexpr TemplateItem kTemplates[] = {{"Blank", "guide-blank"}, {"Birthday", "guide-birthday"}};

// The fixed grid and static movement keep the icons in a steady grid that cannot be dragged about,
// and SingleSelection allows at most one chosen template.
QListWidget* TemplateList(QWidget* parent) {
    auto* list = Named(new QListWidget(parent), "ListView1");
    list->setViewMode(QListView::IconMode);
    list->setIconSize(kIconSize);
    list->setGridSize(kGridSize);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each item is handed to the list through its constructor argument; if the skin file is
    // missing, the item still appears with an empty icon.
    for (const TemplateItem& item : kTemplates)
        new QListWidgetItem(QIcon(SkinImage(QLatin1String(item.icon))), QObject::tr(item.text),
                            list);
    return list;
}

} // namespace

// The title bar gets only a title hint, with no other buttons requested.
TGuideForm::TGuideForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("GuideForm"));
    setWindowTitle(tr("New Cards"));
    setFixedSize(kClientSize);
    PaintBackground(*this, DialogFaceColour());
    auto* pages = Named(new QTabWidget(this), "PageControl1");
    auto* page = Named(new QWidget(pages), "TabSheet1");
    m_list = TemplateList(page);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_list);
    pages->addTab(page, tr("New"));
    m_ok = Named(new QPushButton(tr("&OK"), this), "OkBtn");
    m_ok->setDefault(true);
    // OK stays disabled until a template is selected, so it can never accept with nothing chosen.
    m_ok->setEnabled(false);
    auto* cancel = Named(new QPushButton(tr("&Cancel"), this), "CancelBtn");
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(buttons);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &TGuideForm::ListView1SelectItem);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TGuideForm::ListView1DblClick);
    connect(m_ok, &QPushButton::clicked, this, &TGuideForm::OkBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TGuideForm::ListView1SelectItem() { m_ok->setEnabled(!m_list->selectedItems().isEmpty()); }

// This goes through OkBtnClick, so a double click records the index exactly as OK does.
void TGuideForm::ListView1DblClick() {
    if (!m_list->selectedItems().isEmpty())
        OkBtnClick();
}

void TGuideForm::OkBtnClick() {
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    if (chosen.isEmpty())
        return;
    // The row is stored rather than the item text, so translated names do not change the index.
    m_templateIndex = m_list->row(chosen.first());
    accept();
}

} // namespace joyvane

/*
 * Edits the card's stage through one colour button and three spin boxes for rate, width and
 * height. Bind gives it the editor, Fill copies the movie's values into the widgets, and changes
 * go back through the editor: a colour at once with SetBackground, the three numbers together with
 * SetStage. A single-shot timer gathers a run of spin-box changes, and m_filling keeps Fill's own
 * setValue calls from starting it.
 */
#include "editor/app/BackgroundPane.h"

#include "editor/app/ColourSwatch.h"
#include "editor/app/UserAsker.h"

#include "common/widgets/HandlerGuard.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace joyvane {

// Wraps a handler so that an error shows its message and then Fill resets every widget to what the
// card holds, so the values that failed are not left on screen.
template <typename Handler> auto BackgroundPane::Reporting(Handler handler) {
    return common::Guarded(
        [this](const QString& message) {
            m_asker.ShowError(message);
            Fill();
        },
        std::move(handler));
}

BackgroundPane::BackgroundPane(UserAsker& asker, QWidget* parent)
    : QWidget(parent), m_asker(asker) {
    setObjectName(QStringLiteral("BackgroundForm"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    m_colour = new QPushButton(this);
    m_colour->setObjectName(QStringLiteral("BGColor"));
    m_colour->setToolTip(tr("Background Color"));
    m_colour->setCursor(Qt::PointingHandCursor);
    form->addRow(tr("&Color:"), m_colour);
    connect(m_colour, &QPushButton::clicked, this, Reporting([this] { ChooseColour(); }));
    const struct {
        StageField field;
        const char* name;
        const char* label;
        const char* hint;
    } rows[] = {{StageField::Rate, "EditRate", "&Fps:", "Rate"},
                {StageField::Width, "EditWidth", "&Width:", "Width"},
                {StageField::Height, "EditHeight", "&Height:", "Height"}};
    for (const auto& row : rows) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QLatin1String(row.name));
        spin->setToolTip(tr(row.hint));
        const FieldRange range = TypedStageRange(row.field);
        spin->setRange(range.minimum, range.maximum);
        // With keyboard tracking off, typed digits emit valueChanged only when editing ends; arrow
        // steps still emit on each step, and the delay gathers them.
        spin->setKeyboardTracking(false);
        m_fields[row.field] = spin;
        form->addRow(tr(row.label), spin);
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            // Only the first change of a run starts the timer, so the store comes one delay after
            // that change, not after the last one.
            if (!m_filling && !m_delay.isActive())
                m_delay.start();
        });
        connect(spin, &QSpinBox::editingFinished, this, Reporting([this] { StoreStage(); }));
    }
    m_delay.setSingleShot(true);
    m_delay.setInterval(kStoreDelayMs);
    connect(&m_delay, &QTimer::timeout, this, Reporting([this] { StoreStage(); }));
}

void BackgroundPane::Fill() {
    if (!m_editor)
        return;
    m_filling = true;
    IXMLMovie& movie = m_editor->Document().Movie();
    m_fields[StageField::Rate]->setValue(movie.Rate());
    m_fields[StageField::Width]->setValue(movie.Width());
    m_fields[StageField::Height]->setValue(movie.Height());
    ShowSwatch(*m_colour, ColourOf(movie.BgColorValue()));
    m_filling = false;
}

// The fields that differ from the card are stored as one step.
void BackgroundPane::StoreStage() {
    // Stopping the timer means an Enter that stores at once is not followed by a second store when
    // the pending delay runs out.
    m_delay.stop();
    if (!m_editor)
        return;
    IXMLMovie& movie = m_editor->Document().Movie();
    const std::map<StageField, std::int32_t> stored{{StageField::Rate, movie.Rate()},
                                                    {StageField::Width, movie.Width()},
                                                    {StageField::Height, movie.Height()}};
    std::vector<std::pair<StageField, std::int32_t>> changed;
    // Example: with the card at 12 fps, 640 by 480, and the boxes showing 12, 800 and 480, only
    // {Width, 800} is passed on.
    for (const auto& [field, spin] : m_fields)
        if (spin->value() != stored.at(field))
            changed.emplace_back(field, spin->value());
    m_editor->SetStage(changed);
}

void BackgroundPane::ChooseColour() {
    if (!m_editor)
        return;
    const QColor current = ColourOf(m_editor->Document().Movie().BgColorValue());
    if (const std::optional<QColor> chosen = m_asker.ChooseColour(current))
        m_editor->SetBackground(StoredColour(*chosen));
}

} // namespace joyvane

/*
 * Paints a button from four skin pictures, choosing one by state: disabled over pressed or
 * latched, and those over hovered. Hover is tracked by the enter and leave events, and each change
 * of hover or latch asks for a repaint. When the picture for the shown state is null, a rounded
 * face labelled with the tool tip is painted in its place. BindTo ties the button's enabled state
 * and its clicks to a QAction.
 */
#include "editor/app/PictureButton.h"

#include "editor/app/dialogs/SkinImage.h"

#include <QAction>
#include <QPainter>

namespace joyvane {

namespace {

// The order matches State, so State::Raised, index 2, loads "<name>-raised".
constexpr const char* kStateNames[] = {"idle", "pressed", "raised", "disabled"};
constexpr int kPlainFaceRadius = 4;

} // namespace

PictureButton::PictureButton(const char* name, const QString& hint, QSize size, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(QLatin1String(name));
    setToolTip(hint);
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    for (std::size_t state = 0; state < m_pictures.size(); ++state)
        m_pictures[state] = SkinImage(
            QStringLiteral("%1-%2").arg(QLatin1String(name), QLatin1String(kStateNames[state])));
}

void PictureButton::BindTo(QAction* action) {
    // enabledChanged reports only later changes, so the action's current state is copied once
    // here.
    setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, this, &QWidget::setEnabled);
    connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
}

void PictureButton::SetLatched(bool latched) {
    m_latched = latched;
    update();
}

PictureButton::State PictureButton::ShownState() const {
    // A disabled button always shows disabled, even while latched or hovered.
    if (!isEnabled())
        return State::Disabled;
    if (isDown() || m_latched)
        return State::Pressed;
    return m_hovered ? State::Raised : State::Idle;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const State state = ShownState();
    const QPixmap& picture = m_pictures[std::size_t(state)];
    // The check is made per state, so a skin missing just one picture shows the plain face in that
    // state only.
    if (picture.isNull())
        PaintPlainFace(painter, state);
    else
        painter.drawPixmap(rect(), picture);
}

void PictureButton::PaintPlainFace(QPainter& painter, State state) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette::ColorGroup group =
        state == State::Disabled ? QPalette::Disabled : QPalette::Active;
    const QColor face = state == State::Pressed  ? palette().color(group, QPalette::Mid)
                        : state == State::Raised ? palette().color(group, QPalette::Light)
                                                 : palette().color(group, QPalette::Button);
    painter.setPen(palette().color(group, QPalette::Shadow));
    painter.setBrush(face);
    // Insetting by half a pixel keeps the one-pixel outline inside the widget instead of clipped
    // at its edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPlainFaceRadius,
                            kPlainFaceRadius);
    painter.setPen(palette().color(group, QPalette::ButtonText));
    // With no picture, the tool tip is the only label the button has.
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, toolTip());
}

void PictureButton::enterEvent(QEnterEvent* event) {
    // Repaints so that the raised picture appears; the base class still handles the event.
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace joyvane

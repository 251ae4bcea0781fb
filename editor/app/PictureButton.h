#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <array>

class QAction;

namespace joyvane {

// A button drawn from four pictures: idle, pressed, raised (the mouse over
// it) and disabled. Its hint is its tool tip. A disabled button ignores
// clicks. Without its pictures (a missing skin) it draws a plain face with
// its hint, so the program stays usable.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class State { Idle, Pressed, Raised, Disabled };

    // Loads the pictures "<name>-idle" and so on from the skin.
    PictureButton(const char* name, const QString& hint, QSize size, QWidget* parent);

    // The button follows the action's enabled state and triggers it.
    void BindTo(QAction* action);
    // A latched button shows its pressed picture until released (the loop
    // button while the movie loops).
    void SetLatched(bool latched);
    bool IsLatched() const { return m_latched; }
    State ShownState() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintPlainFace(QPainter& painter, State state);

    std::array<QPixmap, 4> m_pictures;
    bool m_hovered = false;
    bool m_latched = false;
};

} // namespace joyvane

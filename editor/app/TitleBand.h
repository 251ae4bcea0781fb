#pragma once

#include "editor/app/WindowLayout.h"

#include <QPoint>
#include <QWidget>

#include <optional>

class QLabel;
class QMenu;
class QToolButton;

namespace joyvane {

class EditorActions;
class PictureButton;
class SkinBand;

// The top panel of the skinned window (`PanelTop`): the title strip that
// stands in for the system title bar, with the version, the card and frame
// text, the menu, help, minimize and close buttons, and below it the head
// band with the file, insert and playback buttons. Pressing on the strip
// moves the window; a double click maximizes or restores it.
class TitleBand : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = kPanelTopHeight;
    static constexpr int kTitleHeight = 29;

    explicit TitleBand(QWidget* parent);

    PictureButton* Button(const char* name) const;
    // Each picture button runs its action and follows its enabled state;
    // the save button's right-click menu holds the two conversions.
    void BindActions(const EditorActions& actions);
    void SetCaption(const QString& text);
    QString Caption() const;
    // The menu of the commands that have no button of their own.
    void SetCommandMenu(QMenu* menu);

signals:
    void MaximizeToggled();
    void MinimizeRequested();
    void CloseRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTitleStrip();
    void BuildHeadButtons();
    void PlaceFromRightEdge();
    bool IsTitlePart(const QObject* object) const;
    void StartMove(const QPoint& globalPosition);

    SkinBand* m_imgTitle = nullptr;
    SkinBand* m_imgHead = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_caption1 = nullptr;
    QLabel* m_labelHelp = nullptr;
    QLabel* m_imgTitleLine = nullptr;
    QToolButton* m_menuButton = nullptr;
    // Where the window was grabbed, while it is moved by hand (platforms
    // that do not move windows for the program).
    std::optional<QPoint> m_grabOffset;
};

} // namespace joyvane

#pragma once

#include <QPoint>
#include <QWidget>

#include <filesystem>
#include <optional>

namespace widget {
class MovieWidget;
}

namespace cardplayer {

// The screen saver's picture: the movie as large as the window allows with
// its shape kept, centred on black. Shown
// full screen it ends the program on a key press, a mouse button or a mouse
// movement of more than a few pixels (Ended); drawn into another program's window
// (an X screen saver's) it leaves ending to that program.
class ScreenSaverWindow : public QWidget {
    Q_OBJECT

public:
    enum class Input { EndsProgram, Ignored };

    explicit ScreenSaverWindow(Input input, QWidget* parent = nullptr);
    ~ScreenSaverWindow() override;

    // Loads and plays the movie at `path`; throws std::runtime_error with a
    // message for the user when it cannot be played.
    void Play(const std::filesystem::path& path);
    widget::MovieWidget& Movie() const { return *m_movie; }

signals:
    // The viewer pressed a key or a mouse button or moved the mouse.
    void Ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool EndsShow(const QEvent& event);
    void PlaceMovie();

    widget::MovieWidget* m_movie = nullptr;
    QSize m_stage;
    std::optional<QPoint> m_firstPointer;
};

} // namespace cardplayer

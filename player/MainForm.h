#pragma once

#include "player/ExtractedMovie.h"

#include "common/widgets/HandlerGuard.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSlider;
class QStackedWidget;
class QToolButton;

namespace player {
class SoundSink;
}

namespace widget {
class MovieTransport;
class MovieWidget;
} // namespace widget

namespace cardplayer {

class TAboutForm;

// The Player's window: a tool bar, the movie and a position slider from top
// to bottom, under the File, View, Control and Help menus. The client area
// (everything below the menu bar) is sized to the movie's stage plus the tool
// bar and the slider.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kToolBarHeight = 29;
    static constexpr int kSliderHeight = 16;

    // `sound` plays the movies' sounds; without one they are silent.
    explicit TMainForm(player::SoundSink* sound = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Plays the movie appended to `program` (a self-running card). Without
    // one, or with a damaged one, the window stays empty and says why.
    void OpenAppendedMovie(const std::filesystem::path& program);
    // Plays the movie at `path`; a movie that cannot be played leaves the
    // window empty with the reason in it.
    void OpenMovieFile(const QString& path);

    // Where the failures of commands go (a message box by default), and who
    // picks a movie for Open (the file dialog by default).
    void SetFailureReport(common::FailureReport report) { m_report = std::move(report); }
    void SetMovieChooser(std::function<QString()> chooser) { m_chooseMovie = std::move(chooser); }

    widget::MovieWidget& Movie() const { return *m_movie; }
    // The window's text in place of a movie, or "" while one is shown.
    QString EmptyMessage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Open1Click();
    void Close1Click();
    void N1001Click();
    void Loop1Click();
    void About1Click();

private:
    void BuildMenus();
    void BuildToolBar(QWidget* client);
    QWidget* BuildClientArea();
    QAction* AddAction(QMenu* menu, const char* name, const QString& text,
                       std::function<void()> handler);
    // `handler` with its failures shown to the user.
    std::function<void()> Reporting(std::function<void()> handler);
    void ReportFailure(const QString& message);
    // Loads, sizes the window and plays; throws when the movie cannot be.
    void Load(const std::filesystem::path& path);
    void ShowEmpty(const QString& message);
    void ShowFailure(const std::exception& error);
    void FitToMovie();
    bool IsOverMovieOrToolBar(const QPoint& globalPosition) const;

    widget::MovieWidget* m_movie = nullptr;
    QLabel* m_emptyMessage = nullptr;
    QStackedWidget* m_pages = nullptr;
    QSlider* m_slider = nullptr;
    common::FailureReport m_report;
    std::function<QString()> m_chooseMovie;
    QToolButton* m_loopButton = nullptr;
    widget::MovieTransport* m_transport = nullptr;
    TAboutForm* m_about = nullptr;
    std::unique_ptr<ExtractedMovie> m_extracted;
};

} // namespace cardplayer

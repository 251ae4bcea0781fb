// Draws every skin image, the template guide's icons and the programs' icons
// into a data folder:
//
//     skin-painter DATA_FOLDER
//
// writes DATA_FOLDER/skin/*.png and DATA_FOLDER/desktop/icons/hicolor/*.
#include "AppIcons.h"
#include "Bands.h"
#include "Buttons.h"
#include "Cover.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// One row per button picture: the file name stem, the picture, the button shape and the image size
// in pixels.
struct ButtonDrawing {
    const char* name;
    Icon icon;
    ButtonShape shape;
    QSize size;
};

constexpr QSize kToolSize(40, 40);
constexpr QSize kPlaybackSize(29, 29);
constexpr QSize kTitleButtonSize(20, 20);
constexpr QSize kLoopSize(35, 18);

// Each entry is painted once per state in kStates, giving 16 × 4 = 64 files named like
// BtnPlay-<state>.png.
const ButtonDrawing kButtons[] = {
    {"BtnNew", Icon::New, ButtonShape::Tile, kToolSize},
    {"BtnOpen", Icon::Open, ButtonShape::Tile, kToolSize},
    {"BtnSave", Icon::Save, ButtonShape::Tile, kToolSize},
    {"BtnBackground", Icon::Background, ButtonShape::Tile, kToolSize},
    {"BtnText", Icon::Text, ButtonShape::Tile, kToolSize},
    {"BtnPicture", Icon::Picture, ButtonShape::Tile, kToolSize},
    {"BtnSound", Icon::Sound, ButtonShape::Tile, kToolSize},
    {"BtnLoop", Icon::Loop, ButtonShape::Pill, kLoopSize},
    {"BtnPlay", Icon::Play, ButtonShape::Round, kPlaybackSize},
    {"BtnPause", Icon::Pause, ButtonShape::Round, kPlaybackSize},
    {"BtnStop", Icon::Stop, ButtonShape::Round, kPlaybackSize},
    {"BtnBackward", Icon::Backward, ButtonShape::Round, kPlaybackSize},
    {"BtnForward", Icon::Forward, ButtonShape::Round, kPlaybackSize},
    {"BtnHelp", Icon::Help, ButtonShape::Title, kTitleButtonSize},
    {"BtnMini", Icon::Minimize, ButtonShape::Title, kTitleButtonSize},
    {"BtnClose", Icon::Close, ButtonShape::Title, kTitleButtonSize},
};

constexpr ButtonState kStates[] = {ButtonState::Idle, ButtonState::Pressed, ButtonState::Raised,
                                   ButtonState::Disabled};
// Each size gets its own hicolor folder holding both program icons.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kLogoSize = 48;

// The parent folder is created first, so nested output paths need no setup. A failed write prints
// the path to stderr and returns false.
bool Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "skin-painter: cannot write %s\n", qPrintable(path));
    return false;
}

bool SaveSkin(const QString& skin) {
    // The && chain stops at the first failed write, and the images after it are not painted.
    bool saved = Save(PaintTitle(), skin + "/title.png") && Save(PaintHead(), skin + "/head.png") &&
                 Save(PaintLeft(), skin + "/left.png") &&
                 Save(PaintTitleLine(), skin + "/title-line.png") &&
                 Save(PaintCover(), skin + "/cover.png") &&
                 Save(PaintProgramIcon(Program::Editor, kLogoSize), skin + "/logo.png") &&
                 Save(PaintBlankTemplateIcon(), skin + "/guide-blank.png") &&
                 Save(PaintBirthdayTemplateIcon(), skin + "/guide-birthday.png");
    // Once saved is false, the && skips every remaining button write.
    for (const ButtonDrawing& button : kButtons)
        for (ButtonState state : kStates)
            saved = saved && Save(PaintButton(button.icon, button.shape, state, button.size),
                                  skin + "/" + button.name + "-" + StateName(state) + ".png");
    return saved;
}

bool SaveProgramIcons(const QString& hicolor) {
    bool saved = true;
    for (int size : kIconSizes) {
        const QString folder = hicolor + QStringLiteral("/%1x%1/apps/").arg(size);
        saved = saved && Save(PaintProgramIcon(Program::Editor, size), folder + "joyvane.png") &&
                Save(PaintProgramIcon(Program::Player, size), folder + "joyvane-player.png");
    }
    return saved;
}

} // namespace

int main(int argumentCount, char** arguments) {
    // QFont and text paths need a QGuiApplication to exist, so it is made before any painting.
    QGuiApplication application(argumentCount, arguments);
    // Exit codes: 2 for wrong usage, 1 when any write failed, 0 when every file was written.
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: skin-painter DATA_FOLDER\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(arguments[1]);
    const bool saved =
        SaveSkin(data + "/skin") && SaveProgramIcons(data + "/desktop/icons/hicolor");
    return saved ? 0 : 1;
}

// libFuzzer target: any byte string is read as a movie for the player, played
// for two frame times and drawn; it either shows or gives a ReadError, within
// the limits of viewer/swf/ReadLimits.h (run with -rss_limit_mb=512
// -timeout=2 -max_len=1048576 so that compressed bombs fit).
#include "viewer/player/Player.h"
#include "viewer/render/FrameRenderer.h"
#include "viewer/swf/MovieIndex.h"
#include "viewer/swf/ReadError.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

} // namespace

// Edit texts drawn with system fonts need a GUI application; the offscreen
// platform gives one without a display.
extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argumentCount, *arguments);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        player::Player player(swf::IndexMovie({data, size}));
        player.Tick();
        player.PointerMove(100, 100);
        player.PointerPress();
        player.PointerRelease();
        player.Tick();
        render::FrameRenderer renderer(player);
        renderer.RenderImage(QSize(kWidth, kHeight));
    } catch (const swf::ReadError&) {
    }
    return 0;
}

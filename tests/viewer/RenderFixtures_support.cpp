/*
 * Builds players from movie bytes, draws their current frame offscreen and reads colours back from
 * the resulting images for the tests. PlayerOf indexes the bytes and hands the index to a Player;
 * DrawAfter ticks that player and passes it to Draw, which makes sure the GUI application exists
 * before a FrameRenderer renders into a QImage. CheckPixels and DrawnIn then compare that image's
 * pixels with expected colours.
 */
#include "RenderFixtures.h"

#include "viewer/render/FrameRenderer.h"
#include "viewer/swf/MovieIndex.h"

#include "support/GuiApplication.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace swftest {

std::unique_ptr<player::Player> PlayerOf(const Bytes& movie) {
    return std::make_unique<player::Player>(swf::IndexMovie(movie));
}

QImage Draw(player::Player& player, int width, int height) {
    // Called before a FrameRenderer is built, so Draw works whichever test runs first.
    testsupport::EnsureGuiApplication();
    render::FrameRenderer renderer(player);
    return renderer.RenderImage(QSize(width, height));
}

QImage DrawAfter(const Bytes& movie, size_t ticks, int width, int height) {
    auto player = PlayerOf(movie);
    // With `ticks` of 0 no tick runs and the starting frame is drawn.
    for (size_t tick = 0; tick < ticks; ++tick) {
        player->Tick();
    }
    return Draw(*player, width, height);
}

std::string CheckPixels(const QImage& image, const std::vector<ExpectedPixel>& pixels) {
    std::ostringstream mismatches;
    for (const ExpectedPixel& expected : pixels) {
        const QColor actual = image.pixelColor(expected.x, expected.y);
        // Only the worst of the three channels counts, and alpha is ignored: actual (250, 0, 3)
        // against expected red (255, 0, 0) gives 5, which fails the default tolerance of 2.
        const int difference = std::max({std::abs(actual.red() - expected.color.red()),
                                         std::abs(actual.green() - expected.color.green()),
                                         std::abs(actual.blue() - expected.color.blue())});
        if (difference > expected.tolerance) {
            mismatches << "(" << expected.x << ", " << expected.y << ") is "
                       << actual.name().toStdString() << ", expected "
                       << expected.color.name().toStdString() << "\n";
        }
    }
    return mismatches.str();
}

void PrintTo(const MovieCase& movieCase, std::ostream* out) { *out << movieCase.name; }

std::string MovieCaseName(const testing::TestParamInfo<MovieCase>& info) {
    return TestNameOf(info.param.name);
}

bool DrawnIn(const QImage& image, const QRect& area, const QColor& background, int tolerance) {
    // QRect's bottom() and right() are inclusive, hence <=. The first differing pixel ends the
    // search.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - background.red()) > tolerance ||
                std::abs(pixel.green() - background.green()) > tolerance ||
                std::abs(pixel.blue() - background.blue()) > tolerance) {
                return true;
            }
        }
    }
    return false;
}

Bytes BytesOfFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so this yields empty Bytes.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace swftest

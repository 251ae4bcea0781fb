#pragma once

// Playing and drawing movies in tests, headless.

#include "support/GuiApplication.h"
#include "swf/SwfFixtures.h"

#include "viewer/player/Player.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <memory>
#include <ostream>

namespace swftest {

std::unique_ptr<player::Player> PlayerOf(const Bytes& movie);
// The player's current frame drawn at `width` x `height` pixels.
QImage Draw(player::Player& player, int width, int height);
// Plays `ticks` frame times from the start and draws the frame reached.
QImage DrawAfter(const Bytes& movie, size_t ticks, int width, int height);

// A pixel and the colour it should have, within a tolerance per component.
struct ExpectedPixel {
    int x = 0, y = 0;
    QColor color;
    int tolerance = 2;
};

// Empty when every pixel matches; else one line per mismatch.
std::string CheckPixels(const QImage& image, const std::vector<ExpectedPixel>& pixels);

// Whether any pixel in the rectangle differs from `background` by more than
// the tolerance: something was drawn there.
bool DrawnIn(const QImage& image, const QRect& area, const QColor& background, int tolerance = 24);

// One hand-made movie and the pixels its first frame shows, a row of the
// tables of feature movies; each also plays without a problem logged. The
// tables are instantiations of MoviePixels, one per feature.
struct MovieCase {
    const char* name;
    Bytes movie;
    std::vector<ExpectedPixel> pixels;
};
void PrintTo(const MovieCase& movieCase, std::ostream* out);
std::string MovieCaseName(const testing::TestParamInfo<MovieCase>& info);
class MoviePixels : public testing::TestWithParam<MovieCase> {};

// The bytes of a file.
Bytes BytesOfFile(const std::filesystem::path& path);

} // namespace swftest

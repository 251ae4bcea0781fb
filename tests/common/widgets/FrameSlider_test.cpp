// The frame slider carries its value on its thumb, in black on silver.
#include "common/widgets/FrameSlider.h"
#include "support/GuiApplication.h"

#include <QImage>

#include <gtest/gtest.h>

namespace common {
namespace {

// The columns of the silver thumb, found along the slider's middle row.
std::pair<int, int> ThumbColumns(const QImage& image) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, image.height() / 2 + 4) == QColor(0xC0, 0xC0, 0xC0)) {
            first = first < 0 ? x : first;
            last = x;
        }
    return {first, last};
}

int DarkPixelsIn(const QImage& image, int firstColumn, int lastColumn) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = firstColumn; x <= lastColumn; ++x)
            dark += qGray(image.pixel(x, y)) < 80;
    return dark;
}

TEST(FrameSlider, ItsThumbShowsTheValue) {
    testsupport::EnsureGuiApplication();
    FrameSlider slider;
    slider.resize(300, 18);
    slider.setRange(0, 99);
    slider.setValue(42);
    const QImage drawn = slider.grab().toImage();
    const auto [first, last] = ThumbColumns(drawn);
    ASSERT_GE(first, 0);
    EXPECT_NEAR(last - first + 1, FrameSlider::kThumbSize.width() - 2, 3) << "inside its border";
    EXPECT_GT(DarkPixelsIn(drawn, first, last), 5) << "the caption is drawn on the thumb";
    EXPECT_EQ(DarkPixelsIn(drawn, 0, first - 2), 0) << "and nowhere else";
}

} // namespace
} // namespace common

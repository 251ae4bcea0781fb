// The tables of feature movies (gradients, lines, tweens, blend modes...)
// instantiate this one check: the first frame shows the expected pixels and
// nothing was logged as a problem.
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {

TEST_P(MoviePixels, ShowTheExpectedPixels) {
    auto player = PlayerOf(GetParam().movie);
    EXPECT_EQ(CheckPixels(Draw(*player, 550, 400), GetParam().pixels), "");
    EXPECT_TRUE(player->Problems().Empty()) << player->Problems().Entries().front().details;
}

} // namespace swftest

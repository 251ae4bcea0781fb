// joyvane-cli render on a disk that cannot take the picture: the failure is
// reported and the older picture stays whole.
#include "CliRunner.h"

#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace clitest {
namespace {

namespace fs = std::filesystem;

TEST(CliRender, AFullDiskFailsAndKeepsTheOlderPicture) {
    ScratchFolder scratch;
    const fs::path movie = scratch / "card.swf";
    ASSERT_EQ(RunCli({"compile", (fs::path(JOYVANE_BIN_DIR) / "template" / "normal.jvd").string(),
                      "-o", movie.string()})
                  .exitStatus,
              0);
    const fs::path picture = scratch.Write("frame.png", {'o', 'l', 'd'});
    CliResult rendered;
    {
        const testsupport::FileSizeLimit full(256);
        rendered = RunCli({"render", movie.string(), "--frame", "40", "-o", picture.string()});
    }
    EXPECT_EQ(rendered.exitStatus, 1);
    EXPECT_NE(rendered.error.find("frame.png"), std::string::npos) << rendered.error;
    EXPECT_NE(rendered.error.find("too large"), std::string::npos) << rendered.error;
    std::ifstream kept(picture, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
}

} // namespace
} // namespace clitest

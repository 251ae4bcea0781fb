// Pictures the user chooses, of every format a card takes, become JPEGs of
// their size or scaled down to fit; pictures that cannot be used, hostile
// ones included, are refused with the reason and leave no media file.
#include "editor/editing/PictureImport.h"

#include "MediaFixtures.h"
#include "support/ScratchFolder.h"

#include "editor/document/JpegCheck.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>

namespace joyvane {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Whole file as bytes for CheckJpeg.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// JPEG is lossy, so each channel may differ from the colour painted by up to 12.
bool Near(QColor shown, QColor expected) {
    constexpr int kJpegTolerance = 12;
    return std::abs(shown.red() - expected.red()) <= kJpegTolerance &&
           std::abs(shown.green() - expected.green()) <= kJpegTolerance &&
           std::abs(shown.blue() - expected.blue()) <= kJpegTolerance;
}

class PictureImportTest : public testing::Test {
protected:
    // Every case writes this one name, as an import names the media file after its object.
    fs::path Target() const { return m_scratch / "Pic_1.jpg"; }
    testsupport::ScratchFolder m_scratch;
};

TEST_F(PictureImportTest, EachFormatBecomesAJpegOfItsSizeOrScaledToFit) {
    using mediatest::WritePicture;
    const QSize large(1024, 768);
    const struct {
        const char* name;
        std::function<fs::path(const fs::path&)> write;
        PictureFit fit;
        PictureSize size;
        QColor colour;
    } cases[] = {
        {"800 x 600 JPEG",
         [](auto& f) {
             return WritePicture(f, {800, 600}, Qt::red, "jpeg");
         },
         PictureFit::Refuse,
         {800, 600},
         Qt::red},
        {"1024 x 768 bitmap to fit",
         [&](auto& f) { return WritePicture(f, large, Qt::blue, "bmp"); },
         PictureFit::ScaleDown,
         {800, 600},
         Qt::blue},
        {"tall PNG to fit",
         [](auto& f) {
             return WritePicture(f, {500, 1200}, Qt::cyan, "png");
         },
         PictureFit::ScaleDown,
         {250, 600},
         Qt::cyan},
        {"small PNG kept as it is",
         [](auto& f) {
             return WritePicture(f, {300, 200}, Qt::yellow, "png");
         },
         PictureFit::ScaleDown,
         {300, 200},
         Qt::yellow},
        {"transparent PNG on white",
         [](auto& f) {
             return WritePicture(f, {64, 48}, Qt::transparent, "png");
         },
         PictureFit::Refuse,
         {64, 48},
         Qt::white},
        {"GIF, its first frame",
         [](auto& f) {
             return mediatest::WriteGif(f, {40, 30}, {Qt::red, Qt::blue});
         },
         PictureFit::Refuse,
         {40, 30},
         Qt::red},
        {"WebP",
         [](auto& f) {
             return WritePicture(f, {120, 90}, Qt::magenta, "webp");
         },
         PictureFit::Refuse,
         {120, 90},
         Qt::magenta},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same source path, and the next import overwrites the target.
        const fs::path source = c.write(m_scratch / "chosen");
        EXPECT_EQ(ImportPicture(source, Target(), c.fit), c.size);
        // The written file must pass the movie's own check, and its frame header must state the
        // returned size.
        const JpegSize written = CheckJpeg(ReadBytes(Target()));
        EXPECT_EQ(written, (JpegSize{std::uint32_t(c.size.width), std::uint32_t(c.size.height)}));
        const QImage shown(QString::fromStdString(Target().string()));
        // Sampling the centre keeps edge artefacts of the compression out of the comparison.
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        EXPECT_TRUE(Near(centre, c.colour)) << centre.name().toStdString();
    }
}

TEST_F(PictureImportTest, UnusablePicturesAreRefusedWithTheReason) {
    using mediatest::WriteClaimedSize;
    const QSize huge(65000, 65000);
    const struct {
        const char* name;
        std::function<fs::path(const fs::path&)> write;
        PictureFit fit;
        // The same claimed 65000 x 65000 PNG gives the size limit's message when refused outright,
        // and another reason when asked to fit. The bitmap's claim yields an unreadable header,
        // and 5000 scans fail even with scaling allowed.
        const char* reason;
    } cases[] = {
        {"1024 x 768 bitmap",
         [](auto& f) {
             return mediatest::WritePicture(f, {1024, 768}, Qt::blue, "bmp");
         },
         PictureFit::Refuse, "The picture width>800 or height>600! (It has 1024 x 768 pixels.)"},
        {"PNG claiming 65000 x 65000", [&](auto& f) { return WriteClaimedSize(f, huge, "png"); },
         PictureFit::Refuse, "width>800 or height>600"},
        {"PNG claiming 65000 x 65000, to fit",
         [&](auto& f) { return WriteClaimedSize(f, huge, "png"); }, PictureFit::ScaleDown,
         "65000 x 65000 pixels, too many to scale down"},
        {"bitmap claiming 65000 x 65000, to fit",
         [&](auto& f) { return WriteClaimedSize(f, huge, "bmp"); }, PictureFit::ScaleDown,
         "header cannot be read"},
        {"GIF whose frames outgrow the screen its header states",
         [](auto& f) {
             // An 8 x 6 screen; the frame's rows run on to 8198.
             const std::vector<std::uint8_t> gif = {
                 'G',  'I',  'F',  '8',  '9',  'a',  0x08, 0x00, 0x06, 0x20, 0x81,
                 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x6c, 0xff, 0x00, 0x00, 0x00,
                 0x00, 0x00, 0x00, ',',  0xa9, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06,
                 0x00, 0x00, 0x02, 0x1c, 0x04, 0x08, 0x10, 0x20, 0x05, 0x00, ';'};
             std::ofstream(f, std::ios::binary)
                 .write(reinterpret_cast<const char*>(gif.data()), std::streamsize(gif.size()));
             return f;
         },
         PictureFit::Refuse, "The picture width>800 or height>600! (It has 8 x 8198 pixels.)"},
        {"progressive JPEG of 5000 scans",
         [](auto& f) { return mediatest::WriteManyScanJpeg(f, 5000); }, PictureFit::ScaleDown,
         "more than 64 scans"},
        {"truncated PNG",
         [](auto& f) {
             mediatest::WritePicture(f, {400, 300}, Qt::green, "png");
             fs::resize_file(f, fs::file_size(f) / 2);
             return f;
         },
         PictureFit::Refuse, "PNG picture is damaged"},
        {"named pipe",
         [](auto& f) {
             ::mkfifo(f.c_str(), 0600);
             return f;
         },
         PictureFit::Refuse, "not a regular file"},
        {"device", [](auto&) { return fs::path("/dev/zero"); }, PictureFit::Refuse,
         "not a regular file"},
        {"text",
         [](auto& f) {
             std::ofstream(f) << "not a picture";
             return f;
         },
         PictureFit::Refuse, "not a picture the editor reads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh path for each case, since mkfifo does not replace an existing file and a stale
        // file would be read in its place.
        fs::remove(m_scratch / "chosen");
        const fs::path source = c.write(m_scratch / "chosen");
        try {
            ImportPicture(source, Target(), c.fit);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
        // No refusal may leave a media file behind.
        EXPECT_FALSE(fs::exists(Target()));
    }
}

} // namespace
} // namespace joyvane

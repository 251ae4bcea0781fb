#include "editor/export/PngFile.h"

#include "common/NewFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace joyvane {

namespace {

// Frames are written by the hundred, so speed counts more than the last
// bytes: zlib's fastest effort with the Sub filter, which suits a card's flat
// colours and gradients, writes a frame several times faster than the
// defaults for files about a third larger.
constexpr int kZlibLevel = 1;

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

void NoFlush(png_structp) {}

// An opaque picture as 8-bit RGB rows: frames of a movie have no
// transparency to keep.
std::vector<std::uint8_t> Encode(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::vector<std::uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, Append, NoFlush);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kZlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int row = 0; row < rgb.height(); ++row) {
        png_write_row(png, rgb.constScanLine(row));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

std::string FramePngName(std::size_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05zu.png", frame);
    return name;
}

void WritePngFile(const QImage& picture, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = Encode(picture);
    if (bytes.empty()) {
        throw std::runtime_error("cannot make the picture " + path.string());
    }
    common::NewFile file(path);
    file.Write(bytes);
    file.Close();
}

} // namespace joyvane

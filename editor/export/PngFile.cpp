#include "editor/export/PngFile.h"

#include "common/NewFile.h"

#include <QBuffer>

#include <cstdio>
#include <stdexcept>

namespace joyvane {

namespace {

// Qt's PNG quality picks zlib's effort: at this one a card's frame is about
// a third larger than at the default and saved three times faster, which a
// hundred frames a card need more than the bytes.
constexpr int kPngQuality = 80;

} // namespace

std::string FramePngName(std::size_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05zu.png", frame);
    return name;
}

void WritePngFile(const QImage& picture, const std::filesystem::path& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG", kPngQuality)) {
        throw std::runtime_error("cannot make the picture " + path.string());
    }
    common::NewFile file(path);
    file.Write(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    file.Close();
}

} // namespace joyvane

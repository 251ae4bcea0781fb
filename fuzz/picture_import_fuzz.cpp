// libFuzzer target: any byte string chosen as a picture, to fit, is refused
// with a reason, or becomes a JPEG of at most 800 x 600 pixels that a movie
// can carry, of the size the import reports.
#include "ScratchFiles.h"

#include "editor/document/JpegCheck.h"
#include "editor/editing/PictureImport.h"

#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path target = fuzzsupport::ScratchFolder() / "Pic_1.jpg";
    std::filesystem::remove(target);
    try {
        const joyvane::PictureSize picture = joyvane::ImportPicture(
            fuzzsupport::WriteScratchInput(data, size), target, joyvane::PictureFit::ScaleDown);
        QFile written(QString::fromStdString(target.string()));
        if (!written.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray bytes = written.readAll();
        const joyvane::JpegSize jpeg = joyvane::CheckJpeg(
            {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
        if (picture.width > joyvane::kMaxImportedPicture.width ||
            picture.height > joyvane::kMaxImportedPicture.height ||
            jpeg != joyvane::JpegSize{std::uint32_t(picture.width), std::uint32_t(picture.height)})
            std::abort();
    } catch (const std::runtime_error& error) {
        if (*error.what() == '\0' || std::filesystem::exists(target))
            std::abort();
    }
    return 0;
}

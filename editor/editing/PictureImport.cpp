#include "editor/editing/PictureImport.h"

#include "editor/document/AtomicFile.h"
#include "editor/document/CardLimits.h"
#include "editor/document/JpegCheck.h"
#include "editor/editing/ImportedFile.h"
#include "editor/editing/JpegEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace joyvane {

namespace {

constexpr int kJpegQuality = 75;
// Qt refuses to decode a picture that would take more memory than this: the
// largest picture read, kMaxPicturePixels, at 8 bytes a pixel for the
// 16-bit colours of a PNG. With the copies made on the way to the JPEG an
// import stays well within 512 MB.
constexpr int kDecodingLimitMegabytes = 128;
// Qt's names of the formats a card takes pictures from.
constexpr std::array<std::string_view, 5> kReadFormats = {"bmp", "jpeg", "png", "gif", "webp"};

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(CannotUse(file, reason));
}

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
}

// Qt decides the format from the bytes, whatever the file's name says.
std::string FormatOf(QBuffer& buffer) {
    const std::string format = QImageReader::imageFormat(&buffer).toStdString();
    if (std::ranges::find(kReadFormats, format) == kReadFormats.end())
        return {};
    return format;
}

// The size the picture takes in the card: its own, or scaled down to fit
// when it is larger and the caller asked for that.
QSize CardSize(const std::filesystem::path& file, QSize size, PictureFit fit) {
    const QSize largest(kMaxImportedPicture.width, kMaxImportedPicture.height);
    if (size.width() <= largest.width() && size.height() <= largest.height())
        return size;
    if (fit == PictureFit::Refuse)
        throw PictureTooLarge(CannotUse(file, "The picture width>800 or height>600! (It has " +
                                                  SizeText(size) + ".)"));
    if (std::uint64_t(size.width()) * std::uint64_t(size.height()) > kMaxPicturePixels)
        Refuse(file, "the picture has " + SizeText(size) +
                         ", too many to scale down: the editor reads pictures of at most " +
                         std::to_string(kMaxPicturePixels / 1'000'000) + " million pixels.");
    const double scale =
        std::min(double(largest.width()) / size.width(), double(largest.height()) / size.height());
    return {std::max(1, int(std::lround(size.width() * scale))),
            std::max(1, int(std::lround(size.height() * scale)))};
}

// A JPEG has no transparency: what was transparent shows the white of a
// sheet of paper rather than whatever colour the pixels kept under it.
QImage OnWhite(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

PictureSize ImportPicture(const std::filesystem::path& source, const std::filesystem::path& target,
                          PictureFit fit) {
    const std::vector<std::uint8_t> bytes = ReadChosenFile(source, kMaxPictureFileBytes);
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const std::string format = FormatOf(buffer);
    if (format.empty())
        Refuse(source, "it is not a picture the editor reads: BMP, JPEG, PNG, GIF or WebP.");
    // Each scan of a progressive JPEG is decoded over the whole picture, so
    // the scans are counted, with the rest of the file's markers, before any.
    if (format == "jpeg") {
        try {
            CheckJpeg(bytes);
        } catch (const std::runtime_error& error) {
            Refuse(source, std::string(error.what()) + ".");
        }
    }
    QImageReader reader(&buffer, QByteArray::fromStdString(format));
    reader.setAllocationLimit(kDecodingLimitMegabytes);
    const std::string name = QByteArray::fromStdString(format).toUpper().toStdString();
    const QSize size = reader.size();
    if (size.isEmpty())
        Refuse(source, "the " + name +
                           " picture's header cannot be read: it is damaged, or claims a size "
                           "no picture has.");
    const QSize cardSize = CardSize(source, size, fit);
    if (cardSize != size)
        reader.setScaledSize(cardSize);
    QImage image;
    if (!reader.read(&image))
        Refuse(source,
               "the " + name + " picture is damaged (" + reader.errorString().toStdString() + ").");
    // A header may claim another size than the picture's data has (a GIF's
    // screen and its frames): what was decoded is held to the same rule.
    const QSize decodedCardSize = CardSize(source, image.size(), fit);
    if (decodedCardSize != image.size())
        image = image.scaled(decodedCardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    WriteFileAtomically(target, EncodeJpeg(OnWhite(image), kJpegQuality), Durability::Unflushed);
    return {image.width(), image.height()};
}

} // namespace joyvane

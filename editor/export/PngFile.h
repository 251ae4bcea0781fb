#pragma once

#include <QImage>

#include <cstddef>
#include <filesystem>
#include <string>

namespace joyvane {

// Writes the picture, opaque, as a new PNG file at `path`, which must not
// exist yet. The picture is encoded in memory and written through checked
// writes, since Qt's save file reports success after a write the disk
// refused, leaving a cut-off picture in the target's place. Throws
// std::runtime_error naming the file and the reason.
void WritePngFile(const QImage& picture, const std::filesystem::path& path);

// The name of a movie's frame among the PNG files of all its frames,
// "frame_00042.png", so that they sort in playing order.
std::string FramePngName(std::size_t frame);

} // namespace joyvane

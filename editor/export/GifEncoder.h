#pragma once

#include "editor/export/GifPalette.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace joyvane {

// Writes an animated GIF frame by frame. The first frame's palette is shared
// by the frames that look the same in it, which then carry no palette of
// their own; a frame that would lose colour gets its own. Only the region
// that changed since the last frame is written, and a frame that changes
// nothing, or follows one too short to show, lengthens the one before.
//
// Failures throw std::runtime_error naming the file and the reason.
class GifEncoder {
public:
    enum class Looping { Forever, Once };

    GifEncoder(const std::filesystem::path& file, const QSize& size, Looping looping);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // `picture` is of the GIF's size, shown for `delayCentiseconds`.
    void AddFrame(const QImage& picture, int delayCentiseconds);
    void Finish();

private:
    struct PendingFrame {
        QRect region;
        IndexedPicture picture;
        bool ownPalette = false;
        int delayCentiseconds = 0;
    };

    QRect ChangedRegion(const QImage& rgba) const;
    PendingFrame Encode(const QImage& rgba, const QRect& region);
    void WriteHeader(const IndexedPicture& shared);
    void WriteFrame(const PendingFrame& frame);
    void Write(const std::vector<uint8_t>& bytes);

    std::filesystem::path m_file;
    std::FILE* m_stream = nullptr;
    QSize m_size;
    Looping m_looping;
    bool m_headerWritten = false;
    QImage m_previous;
    std::optional<PaletteMatcher> m_shared;
    std::optional<PaletteMatcher> m_recent;
    std::optional<PendingFrame> m_pending;
};

// The GIF delay of each frame of a movie at `frameRate`, in centiseconds,
// shared out so that the delays add up to the movie's playing time.
int GifFrameDelay(std::size_t frame, double frameRate);

} // namespace joyvane

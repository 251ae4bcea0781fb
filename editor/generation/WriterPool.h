#pragma once

#include "editor/generation/ArgumentConversion.h"
#include "editor/generation/PoolObject.h"

#include "writer/movie/MovieLimits.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace joyvane {

// The writer as the compilers see it: one movie and the five pool objects.
// The public operations take the numbers as the compilers compute them
// (reals for integer arguments, wide integers for bytes) and convert them
// before the writer is called, unless a compiler hands over numbers it has
// converted itself; a value that does not fit throws ArgumentError and the
// writer is not called. A refused operation throws WriterError.
//
// Implementations supply the converted calls: the writer library itself, or
// a recorder in tests.
class WriterPool {
public:
    // Far more placements than any card a person makes (fifty objects on a
    // thousand frames are 50 000); a card file that asks for more is refused
    // before the movie takes more than a second or two and 200 MB to build.
    static constexpr std::int64_t kMaxPlacements = 500'000;

    explicit WriterPool(std::int64_t maxPlacements = kMaxPlacements)
        : m_maxPlacements(maxPlacements) {}
    virtual ~WriterPool() = default;

    // Starts an empty movie, whatever an earlier generation left behind.
    void NewMovie();

    void SetSize(double widthTwips, double heightTwips);
    void SetFrameRate(double framesPerSecond);
    void GotoFrame(double frame) {
        m_currentFrame = WriterInteger(frame);
        CallGotoFrame(m_currentFrame);
    }
    void SetFrameBkColor(std::int64_t red, std::int64_t green, std::int64_t blue);
    // Throws WriterError once the movie would hold more than the maximum of
    // placements. A placement on a frame the movie cannot have (before the
    // first or beyond its last) is counted, for the user to be told.
    //
    // The writer ignores a placement outside its frames; it is still passed
    // on, so the writer sees every call a compiler makes.
    void AddObject(PoolObject object) {
        if (++m_placements > m_maxPlacements)
            RefuseMorePlacements();
        if (m_currentFrame < 0 || m_currentFrame >= quillot::kMaxFrameCount)
            ++m_placementsOutsideMovie;
        CallAddObject(object);
    }
    // Counts placements a compiler left out itself because their frames lie
    // beyond the movie.
    void CountPlacementsOutsideMovie(std::int64_t count) { m_placementsOutsideMovie += count; }
    // The placements outside the movie since the last call.
    std::int64_t TakePlacementsOutsideMovie();
    void RemoveObject(PoolObject object) { CallRemoveObject(object); }
    // Writes the movie file and returns its bytes.
    std::vector<std::uint8_t> WriteMovie(const std::filesystem::path& movieFile) {
        return CallWriteMovie(movieFile);
    }

    void MakeRectangle(PoolObject object, double xmin, double ymin, double xmax, double ymax);
    void SetSolidFill(PoolObject object, std::int64_t red, std::int64_t green, std::int64_t blue,
                      std::int64_t alpha);
    void Translate(PoolObject object, double xTwips, double yTwips) {
        CallTranslate(object, WriterInteger(xTwips), WriterInteger(yTwips));
    }
    // Degrees × 65536.
    void Rotate(PoolObject object, double angle);
    // 16.16 fixed point factors.
    void Scale(PoolObject object, double scaleX, double scaleY);
    void SetDepth(PoolObject object, double depth);
    // The same operations for numbers a compiler has converted already, with
    // WriterInteger, once for many placements; they reach the writer as they
    // are.
    void Rotate(PoolObject object, std::int32_t angle) { CallRotate(object, angle); }
    void Scale(PoolObject object, std::int32_t scaleX, std::int32_t scaleY) {
        CallScale(object, scaleX, scaleY);
    }
    void MakePicture(PoolObject object, double xmin, double ymin, double xmax, double ymax,
                     double bitmapWidth, double bitmapHeight, const std::string& file);
    void MakeSound(PoolObject object, const std::string& file) { CallMakeSound(object, file); }
    void MakeFont(PoolObject object, const std::string& name) { CallMakeFont(object, name); }
    void AddGlyph(PoolObject font, const std::string& fontName, const std::string& text,
                  double code);
    void MakeText(PoolObject text, const std::string& characters, PoolObject font) {
        CallMakeText(text, characters, font);
    }
    // The width of the text's outline in glyph units (1024 to the em).
    std::int32_t GetTextWidth(PoolObject font, const std::string& fontName,
                              const std::string& text) {
        return CallGetTextWidth(font, fontName, text);
    }

protected:
    virtual void CallNewMovie() = 0;
    virtual void CallSetSize(std::int32_t cx, std::int32_t cy) = 0;
    virtual void CallSetFrameRate(std::int32_t rate) = 0;
    virtual void CallGotoFrame(std::int32_t frame) = 0;
    virtual void CallSetFrameBkColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    virtual void CallAddObject(PoolObject object) = 0;
    virtual void CallRemoveObject(PoolObject object) = 0;
    virtual std::vector<std::uint8_t> CallWriteMovie(const std::filesystem::path& movieFile) = 0;
    virtual void CallMakeRectangle(PoolObject object, std::int32_t xmin, std::int32_t ymin,
                                   std::int32_t xmax, std::int32_t ymax) = 0;
    virtual void CallSetSolidFill(PoolObject object, std::uint8_t red, std::uint8_t green,
                                  std::uint8_t blue, std::uint8_t alpha) = 0;
    virtual void CallTranslate(PoolObject object, std::int32_t x, std::int32_t y) = 0;
    virtual void CallRotate(PoolObject object, std::int32_t angle) = 0;
    virtual void CallScale(PoolObject object, std::int32_t scaleX, std::int32_t scaleY) = 0;
    virtual void CallSetDepth(PoolObject object, std::int32_t depth) = 0;
    virtual void CallMakePicture(PoolObject object, std::int32_t xmin, std::int32_t ymin,
                                 std::int32_t xmax, std::int32_t ymax, std::int32_t bitmapWidth,
                                 std::int32_t bitmapHeight, const std::string& file) = 0;
    virtual void CallMakeSound(PoolObject object, const std::string& file) = 0;
    virtual void CallMakeFont(PoolObject object, const std::string& name) = 0;
    virtual void CallAddGlyph(PoolObject font, const std::string& fontName, const std::string& text,
                              std::int32_t code) = 0;
    virtual void CallMakeText(PoolObject text, const std::string& characters, PoolObject font) = 0;
    virtual std::int32_t CallGetTextWidth(PoolObject font, const std::string& fontName,
                                          const std::string& text) = 0;

private:
    [[noreturn]] void RefuseMorePlacements() const;

    std::int64_t m_maxPlacements;
    std::int64_t m_placements = 0;
    std::int32_t m_currentFrame = 0;
    std::int64_t m_placementsOutsideMovie = 0;
};

} // namespace joyvane

/*
 * The parts of WriterPool that convert the compilers' numbers and call the protected Call hooks,
 * plus the per-movie counters.
 */
#include "editor/generation/WriterPool.h"

#include "editor/generation/ArgumentConversion.h"
#include "editor/generation/WriterError.h"

#include <string>
#include <utility>

namespace joyvane {

void WriterPool::NewMovie() {
    // The counters are reset before the writer starts the movie, so the placement limit and the
    // count of placements outside the movie apply to each movie on its own.
    m_placements = 0;
    m_currentFrame = 0;
    m_placementsOutsideMovie = 0;
    CallNewMovie();
}

// Always throws; the message names the pool's configured limit, which may be set lower than
// kMaxPlacements.
void WriterPool::RefuseMorePlacements() const {
    throw WriterError("The card places its objects more than " + std::to_string(m_maxPlacements) +
                      " times; no movie can hold that.");
}

std::int64_t WriterPool::TakePlacementsOutsideMovie() {
    // Returns the count and resets it to zero, so each placement is reported once.
    return std::exchange(m_placementsOutsideMovie, 0);
}

void WriterPool::SetSize(double widthTwips, double heightTwips) {
    // Both values are converted before CallSetSize runs, so a value that does not fit leaves the
    // writer uncalled.
    CallSetSize(WriterInteger(widthTwips), WriterInteger(heightTwips));
}

void WriterPool::SetFrameRate(double framesPerSecond) {
    CallSetFrameRate(WriterInteger(framesPerSecond));
}

void WriterPool::SetFrameBkColor(std::int64_t red, std::int64_t green, std::int64_t blue) {
    // Each component must fit in a byte; 256 or -1 makes WriterByte throw.
    CallSetFrameBkColor(WriterByte(red), WriterByte(green), WriterByte(blue));
}

void WriterPool::MakeRectangle(PoolObject object, double xmin, double ymin, double xmax,
                               double ymax) {
    CallMakeRectangle(object, WriterInteger(xmin), WriterInteger(ymin), WriterInteger(xmax),
                      WriterInteger(ymax));
}

void WriterPool::SetSolidFill(PoolObject object, std::int64_t red, std::int64_t green,
                              std::int64_t blue, std::int64_t alpha) {
    // The alpha goes through the same byte check; TextRun's opacity is normally 0 to 255.
    CallSetSolidFill(object, WriterByte(red), WriterByte(green), WriterByte(blue),
                     WriterByte(alpha));
}

void WriterPool::Rotate(PoolObject object, double angle) {
    // The angle is in degrees × 65536.
    CallRotate(object, WriterInteger(angle));
}

void WriterPool::Scale(PoolObject object, double scaleX, double scaleY) {
    CallScale(object, WriterInteger(scaleX), WriterInteger(scaleY));
}

void WriterPool::SetDepth(PoolObject object, double depth) {
    CallSetDepth(object, WriterInteger(depth));
}

void WriterPool::MakePicture(PoolObject object, double xmin, double ymin, double xmax, double ymax,
                             double bitmapWidth, double bitmapHeight, const std::string& file) {
    // All six numbers are converted before the writer is called.
    CallMakePicture(object, WriterInteger(xmin), WriterInteger(ymin), WriterInteger(xmax),
                    WriterInteger(ymax), WriterInteger(bitmapWidth), WriterInteger(bitmapHeight),
                    file);
}

void WriterPool::AddGlyph(PoolObject font, const std::string& fontName, const std::string& text,
                          double code) {
    CallAddGlyph(font, fontName, text, WriterInteger(code));
}

} // namespace joyvane

#include "editor/generation/QuillotPool.h"

#include "editor/generation/WriterError.h"

#include <cstdio>

namespace joyvane {

namespace {

// The writer's own reason names the file and what is wrong with it; the code
// is the last resort for failures it has no words for.
[[noreturn]] void Refuse(quillot::HRESULT result, const char* operation,
                         const std::string& reason) {
    if (!reason.empty())
        throw WriterError(reason);
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    throw WriterError(std::string("The writer refused ") + operation + " (error " + code + ").");
}

// The checks run on every writer call, so they build no string unless the
// call failed.
void Check(quillot::HRESULT result, const char* operation) {
    if (quillot::Failed(result))
        Refuse(result, operation, {});
}

void Check(quillot::HRESULT result, const char* operation, const quillot::swfObject& object) {
    if (quillot::Failed(result))
        Refuse(result, operation, object.LastError());
}

} // namespace

QuillotPool::QuillotPool() : m_movie(std::make_unique<quillot::swfMovie>()) {}

// A fresh movie rather than an emptied one: a generation aborted half-way
// leaves frames behind that the writer only drops when it writes them, or
// when the movie is let go. The old movie goes first, so that the new one
// takes over the memory it leaves to the next movie on this thread.
void QuillotPool::CallNewMovie() {
    m_movie.reset();
    m_movie = std::make_unique<quillot::swfMovie>();
}

void QuillotPool::CallSetSize(std::int32_t cx, std::int32_t cy) {
    Check(m_movie->SetSize(cx, cy), "SetSize");
}

void QuillotPool::CallSetFrameRate(std::int32_t rate) {
    Check(m_movie->SetFrameRate(rate), "SetFrameRate");
}

void QuillotPool::CallGotoFrame(std::int32_t frame) {
    Check(m_movie->GotoFrame(frame), "GotoFrame");
}

void QuillotPool::CallSetFrameBkColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    Check(m_movie->SetFrameBkColor(red, green, blue), "SetFrameBkColor");
}

void QuillotPool::CallAddObject(PoolObject object) {
    Check(m_movie->AddObject(&Object(object)), "AddObject");
}

void QuillotPool::CallRemoveObject(PoolObject object) {
    Check(m_movie->RemoveObject(&Object(object)), "RemoveObject");
}

std::vector<std::uint8_t> QuillotPool::CallWriteMovie(const std::filesystem::path& movieFile) {
    std::vector<std::uint8_t> bytes;
    if (quillot::Failed(m_movie->WriteMovie(movieFile.string(), bytes)))
        throw WriterError(m_movie->LastError());
    return bytes;
}

void QuillotPool::CallMakeRectangle(PoolObject object, std::int32_t xmin, std::int32_t ymin,
                                    std::int32_t xmax, std::int32_t ymax) {
    Check(Object(object).MakeRectangle(xmin, ymin, xmax, ymax), "MakeRectangle", Object(object));
}

void QuillotPool::CallSetSolidFill(PoolObject object, std::uint8_t red, std::uint8_t green,
                                   std::uint8_t blue, std::uint8_t alpha) {
    Check(Object(object).SetSolidFill(red, green, blue, alpha), "SetSolidFill", Object(object));
}

void QuillotPool::CallTranslate(PoolObject object, std::int32_t x, std::int32_t y) {
    Check(Object(object).Translate(x, y), "Translate", Object(object));
}

void QuillotPool::CallRotate(PoolObject object, std::int32_t angle) {
    Check(Object(object).Rotate(angle), "Rotate", Object(object));
}

void QuillotPool::CallScale(PoolObject object, std::int32_t scaleX, std::int32_t scaleY) {
    Check(Object(object).Scale(scaleX, scaleY), "Scale", Object(object));
}

void QuillotPool::CallSetDepth(PoolObject object, std::int32_t depth) {
    Check(Object(object).SetDepth(depth), "SetDepth", Object(object));
}

void QuillotPool::CallMakePicture(PoolObject object, std::int32_t xmin, std::int32_t ymin,
                                  std::int32_t xmax, std::int32_t ymax, std::int32_t bitmapWidth,
                                  std::int32_t bitmapHeight, const std::string& file) {
    Check(Object(object).MakePicture(xmin, ymin, xmax, ymax, bitmapWidth, bitmapHeight, file),
          "MakePicture", Object(object));
}

// A file that opens but holds no sound the movie can carry would give a
// silent sound; the user is told instead, and the card goes on without it.
void QuillotPool::CallMakeSound(PoolObject object, const std::string& file) {
    quillot::swfObject& sound = Object(object);
    const quillot::HRESULT made = sound.MakeSound(file);
    Check(made == quillot::S_FALSE ? quillot::E_INVALIDARG : made, "MakeSound", sound);
}

void QuillotPool::CallMakeFont(PoolObject object, const std::string& name) {
    Check(Object(object).MakeFont(name), "MakeFont", Object(object));
}

void QuillotPool::CallAddGlyph(PoolObject font, const std::string& fontName,
                               const std::string& text, std::int32_t code) {
    Check(Object(font).AddGlyph(fontName, text, code), "AddGlyph", Object(font));
}

void QuillotPool::CallMakeText(PoolObject text, const std::string& characters, PoolObject font) {
    Check(Object(text).MakeText(characters, &Object(font)), "MakeText", Object(text));
}

std::int32_t QuillotPool::CallGetTextWidth(PoolObject font, const std::string& fontName,
                                           const std::string& text) {
    std::int32_t width = 0;
    Check(Object(font).GetTextWidth(fontName, text, width), "GetTextWidth", Object(font));
    return width;
}

} // namespace joyvane

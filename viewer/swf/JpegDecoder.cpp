#include "viewer/swf/JpegDecoder.h"

#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"

#include <csetjmp>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace swf {

namespace {

constexpr uint8_t kEmptyStream[] = {0xFF, 0xD9, 0xFF, 0xD8};
constexpr uint32_t kOpaqueAlpha = 0xFF000000u;

// FF D9 cannot occur inside entropy-coded data (an FF there is followed by a
// stuffed 00 or a restart marker), so every occurrence is an empty stream.
std::vector<uint8_t> WithoutEmptyStreams(std::span<const uint8_t> data) {
    std::vector<uint8_t> clean;
    clean.reserve(data.size());
    for (size_t index = 0; index < data.size(); ++index) {
        if (index + 4 <= data.size() && std::equal(kEmptyStream, kEmptyStream + 4, &data[index])) {
            index += 3;
            continue;
        }
        clean.push_back(data[index]);
    }
    return clean;
}

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the decoder, which turns the message into a ReadError.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    ReadProblem problem = ReadProblem::Damaged;
};

void OnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr) {} // warnings about damaged data are not shown

// Called as decoding proceeds; a progressive image with more scans than the
// limit is stopped through the error path.
void OnProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > limits::kMaxJpegScans) {
        auto* manager = reinterpret_cast<ErrorManager*>(info->err);
        std::snprintf(manager->message, sizeof manager->message,
                      "more than %d progressive scans (kMaxJpegScans)", limits::kMaxJpegScans);
        manager->problem = ReadProblem::PictureTooComplex;
        std::longjmp(manager->jump, 1);
    }
}

// Everything that must be set up before setjmp, so that no object with a
// destructor lives across the jump.
struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors;
    jpeg_progress_mgr progress{};
    std::vector<uint8_t> tables;
    std::vector<uint8_t> image;
    DecodedBitmap bitmap;
    std::vector<uint8_t> row;
    bool created = false;
    ~Decoder() {
        if (created) {
            jpeg_destroy_decompress(&info);
        }
    }
};

// Runs inside setjmp: no C++ objects with destructors may be created here.
// Returns false when the size is refused, leaving the caller to throw.
bool Decode(Decoder& decoder, const BitmapSource& source, std::optional<ReadError>& refusal) {
    jpeg_decompress_struct& info = decoder.info;
    if (!decoder.tables.empty()) {
        jpeg_mem_src(&info, decoder.tables.data(), decoder.tables.size());
        jpeg_read_header(&info, FALSE);
    }
    jpeg_mem_src(&info, decoder.image.data(), decoder.image.size());
    jpeg_read_header(&info, TRUE);
    try {
        CheckBitmapSize(info.image_width, info.image_height, source);
    } catch (const ReadError& error) {
        refusal = error;
        return false;
    }
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    decoder.bitmap.width = info.output_width;
    decoder.bitmap.height = info.output_height;
    decoder.bitmap.pixels.assign(size_t{info.output_width} * info.output_height, kOpaqueAlpha);
    while (info.output_scanline < info.output_height) {
        auto* rowStart = reinterpret_cast<JSAMPROW>(
            decoder.bitmap.pixels.data() + size_t{info.output_scanline} * info.output_width);
        jpeg_read_scanlines(&info, &rowStart, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

DecodedBitmap DecodeJpeg(std::span<const uint8_t> data, std::span<const uint8_t> tables,
                         const BitmapSource& source) {
    Decoder decoder;
    decoder.tables = WithoutEmptyStreams(tables);
    decoder.image = WithoutEmptyStreams(data);
    if (decoder.image.empty()) {
        throw ReadError("bitmap without JPEG data", source.tagCode, source.offset);
    }
    decoder.info.err = jpeg_std_error(&decoder.errors.base);
    decoder.errors.base.error_exit = OnError;
    decoder.errors.base.output_message = OnMessage;
    decoder.progress.progress_monitor = OnProgress;
    std::optional<ReadError> refusal;
    if (setjmp(decoder.errors.jump) != 0) {
        throw ReadError(decoder.errors.problem,
                        std::string("JPEG data not decoded: ") + decoder.errors.message,
                        source.tagCode, source.offset);
    }
    jpeg_create_decompress(&decoder.info);
    decoder.created = true;
    decoder.info.progress = &decoder.progress;
    if (!Decode(decoder, source, refusal)) {
        throw *refusal;
    }
    return std::move(decoder.bitmap);
}

} // namespace swf

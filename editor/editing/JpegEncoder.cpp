#include "editor/editing/JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace joyvane {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return:
// it jumps back to the encoder, which throws once no libjpeg frame is left
// on the stack.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

void OnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Everything that lives across setjmp, so that no object with a destructor
// is skipped by the jump.
struct Encoder {
    jpeg_compress_struct info{};
    ErrorManager errors;
    unsigned char* output = nullptr;
    unsigned long outputBytes = 0;
    bool created = false;
    ~Encoder() {
        if (created)
            jpeg_destroy_compress(&info);
        std::free(output);
    }
};

// Runs inside setjmp: nothing with a destructor is made here.
void Compress(Encoder& encoder, const QImage& rgb, int quality) {
    jpeg_compress_struct& info = encoder.info;
    jpeg_mem_dest(&info, &encoder.output, &encoder.outputBytes);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
}

} // namespace

std::string EncodeJpeg(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        throw std::runtime_error("there was not enough memory to convert the picture.");
    Encoder encoder;
    encoder.info.err = jpeg_std_error(&encoder.errors.base);
    encoder.errors.base.error_exit = OnError;
    if (setjmp(encoder.errors.jump) != 0)
        throw std::runtime_error(std::string("the JPEG picture could not be made (") +
                                 encoder.errors.message + ").");
    jpeg_create_compress(&encoder.info);
    encoder.created = true;
    Compress(encoder, rgb, quality);
    return {reinterpret_cast<const char*>(encoder.output), encoder.outputBytes};
}

} // namespace joyvane

/*
 * Decodes a video or animated GIF through FFmpeg into QImages and float samples, and compares two
 * pictures by their mean colour difference. DecodeMedia opens the file and picks the best video
 * and audio streams, then opens a Decoder for each. It feeds every packet to its own stream's
 * decoder and drains the decoded frames through Receive and Keep into one DecodedMedia. At the end
 * each decoder is flushed, so the frames it still holds are kept too.
 */
#include "editor/export/DecodedMedia.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace exporttest {

namespace {

// Frees its codec context when it leaves scope, including when DecodeMedia throws after opening
// it.
struct Decoder {
    AVCodecContext* context = nullptr;
    ~Decoder() { avcodec_free_context(&context); }
};

void OpenDecoder(Decoder& decoder, const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    decoder.context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder.context, stream->codecpar);
    if (avcodec_open2(decoder.context, codec, nullptr) < 0) {
        throw std::runtime_error("no decoder");
    }
}

// Converts the frame from its own pixel format to BGRA at the same size. QImage's RGB32 holds each
// pixel as 0xffRRGGBB, whose bytes on a little-endian machine lie in the order B, G, R, A, so the
// scaler writes straight into the image's rows using the image's line stride.
QImage Picture(const AVFrame* frame) {
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    SwsContext* scale =
        sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                       frame->height, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr);
    uint8_t* target[] = {image.bits()};
    const int stride[] = {int(image.bytesPerLine())};
    sws_scale(scale, frame->data, frame->linesize, 0, frame->height, target, stride);
    sws_freeContext(scale);
    return image;
}

// Video frames become pictures. For sound, only the first data plane is read, as floats, and
// appended; the rate is taken again from every frame.
void Keep(DecodedMedia& media, const AVFrame* frame, bool video) {
    if (video) {
        media.frames.push_back(Picture(frame));
        return;
    }
    media.sampleRate = frame->sample_rate;
    const auto* samples = reinterpret_cast<const float*>(frame->extended_data[0]);
    media.sound.insert(media.sound.end(), samples, samples + frame->nb_samples);
}

void Receive(DecodedMedia& media, AVCodecContext* context, AVFrame* frame, bool video) {
    // One packet can yield no frame or several, and the loop stops at the first non-zero result.
    while (avcodec_receive_frame(context, frame) == 0) {
        Keep(media, frame, video);
    }
}

} // namespace

DecodedMedia DecodeMedia(const std::filesystem::path& file) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0) {
        throw std::runtime_error("cannot open " + file.string());
    }
    DecodedMedia media;
    Decoder video, audio;
    const int videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    OpenDecoder(video, format->streams[videoIndex]);
    media.hasAudioStream = audioIndex >= 0;
    if (media.hasAudioStream) {
        OpenDecoder(audio, format->streams[audioIndex]);
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (av_read_frame(format, packet) >= 0) {
        const bool isVideo = packet->stream_index == videoIndex;
        if (isVideo || packet->stream_index == audioIndex) {
            AVCodecContext* context = isVideo ? video.context : audio.context;
            avcodec_send_packet(context, packet);
            Receive(media, context, frame, isVideo);
        }
        av_packet_unref(packet);
    }
    // A null packet starts draining. Without it, frames the decoder still holds back would be
    // missing from the counts the tests compare.
    avcodec_send_packet(video.context, nullptr);
    Receive(media, video.context, frame, true);
    if (media.hasAudioStream) {
        avcodec_send_packet(audio.context, nullptr);
        Receive(media, audio.context, frame, false);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
    return media;
}

double MeanDifference(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    // Pictures of different sizes get 255, the largest possible mean, so they fail any small
    // limit.
    if (a.size() != b.size()) {
        return 255;
    }
    double sum = 0;
    for (int row = 0; row < a.height(); ++row) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(row));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(row));
        for (int column = 0; column < a.width(); ++column) {
            sum += std::abs(qRed(left[column]) - qRed(right[column])) +
                   std::abs(qGreen(left[column]) - qGreen(right[column])) +
                   std::abs(qBlue(left[column]) - qBlue(right[column]));
        }
    }
    // For example, one pixel that is off by 30 in red alone on a 160 x 120 picture gives 30 / 57
    // 600, about 0.0005.
    return sum / (3.0 * a.width() * a.height());
}

} // namespace exporttest

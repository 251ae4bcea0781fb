/*
 * Encodes rendered frames and 16-bit stereo sound into an MP4 file through FFmpeg. The constructor
 * creates the container, opens an H.264 encoder and, if asked, an AAC encoder, then opens the file
 * and writes the header. AddFrame converts each picture to yuv420p and encodes it, and queues its
 * sound until a whole AAC frame is ready. Finish encodes the leftover sound, flushes both encoders
 * and writes the trailer. State owns every FFmpeg object, and its frame and sample counters serve
 * as the timestamps.
 */
#include "editor/export/Mp4Encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>
#include <string>
#include <vector>

namespace joyvane {

namespace {

constexpr int kSampleRateHertz = 44100;
constexpr int kAudioBitsPerSecond = 160000;
// Constant quality: high enough that the frames decode back close to the
// rendered ones, which is what sharp text on a phone needs.
constexpr const char* kQuality = "18";

// Turns a negative FFmpeg code into FFmpeg's message, for the exception text.
std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// These FFmpeg free functions take the address of the pointer, so each deleter passes the address
// of its own copy.
struct CodecContextDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResampleDeleter {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using CodecContext = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;

} // namespace

// `format` is a raw pointer that the destructor frees together with its file, if the file is still
// open. The codec, frame, packet and converter objects free themselves through their deleters.
struct Mp4Encoder::State {
    std::filesystem::path file;
    AVFormatContext* format = nullptr;
    CodecContext video;
    CodecContext audio;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    std::unique_ptr<SwsContext, ScaleDeleter> scale;
    std::unique_ptr<SwrContext, ResampleDeleter> resample;
    Frame videoFrame{av_frame_alloc()};
    Frame audioFrame{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    // Video pts counts frames in a time base of one over the frame rate; audio pts counts samples
    // per channel in 1/44100.
    int64_t nextVideoPts = 0;
    int64_t nextAudioPts = 0;
    // Sound waiting for a whole AAC frame.
    std::vector<int16_t> pendingSound;
    bool headerWritten = false;

    // Only negative codes are failures, so results such as sample counts pass.
    void Check(int code, const char* what) const {
        if (code < 0) {
            throw std::runtime_error("cannot " + std::string(what) + " " + file.string() + ": " +
                                     Reason(code));
        }
    }

    ~State() {
        if (format != nullptr) {
            if (format->pb != nullptr) {
                avio_closep(&format->pb);
            }
            avformat_free_context(format);
        }
    }

    void OpenVideo(const QSize& size, double frameRate);
    void OpenAudio();
    void Drain(AVCodecContext* codec, AVStream* stream, const AVFrame* frame);
    void EncodeSound(int frameSamples);
};

void Mp4Encoder::State::OpenVideo(const QSize& size, double frameRate) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (codec == nullptr) {
        throw std::runtime_error("cannot write " + file.string() +
                                 ": FFmpeg has no H.264 encoder here");
    }
    video.reset(avcodec_alloc_context3(codec));
    // The frame rate as a fraction with terms of at most 1000: 24 gives 24/1 and 12.5 gives 25/2.
    // Its inverse is the time base, so one pts unit is one frame.
    const AVRational rate = av_d2q(frameRate, 1000);
    video->width = size.width();
    video->height = size.height();
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    video->time_base = av_inv_q(rate);
    video->framerate = rate;
    // A key frame at least every two seconds' worth of frames: 12 fps gives 24. The max keeps the
    // value at least 1 for rates under 0.5.
    video->gop_size = std::max(1, int(frameRate * 2));
    // When the container keeps codec setup in its header, the encoder must put that setup in
    // extradata rather than in the stream.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) {
        video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    av_opt_set(video->priv_data, "preset", "veryfast", 0);
    av_opt_set(video->priv_data, "crf", kQuality, 0);
    Check(avcodec_open2(video.get(), codec, nullptr), "start the video of");
    // The stream is added after the encoder opens, so the parameters copied from the encoder
    // include what opening filled in.
    videoStream = avformat_new_stream(format, nullptr);
    videoStream->time_base = video->time_base;
    videoStream->avg_frame_rate = rate;
    Check(avcodec_parameters_from_context(videoStream->codecpar, video.get()), "describe");
    videoFrame->format = AV_PIX_FMT_YUV420P;
    videoFrame->width = size.width();
    videoFrame->height = size.height();
    // Allocates the planes for the format and size just set. This one frame is reused for every
    // picture.
    Check(av_frame_get_buffer(videoFrame.get(), 0), "make a frame for");
    // Converts BGRA to yuv420p at the same size, so only the pixel format changes.
    scale.reset(sws_getContext(size.width(), size.height(), AV_PIX_FMT_BGRA, size.width(),
                               size.height(), AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr,
                               nullptr));
}

void Mp4Encoder::State::OpenAudio() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (codec == nullptr) {
        throw std::runtime_error("cannot write " + file.string() +
                                 ": FFmpeg has no AAC encoder here");
    }
    audio.reset(avcodec_alloc_context3(codec));
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->sample_rate = kSampleRateHertz;
    audio->bit_rate = kAudioBitsPerSecond;
    av_channel_layout_default(&audio->ch_layout, 2);
    audio->time_base = AVRational{1, kSampleRateHertz};
    if (format->oformat->flags & AVFMT_GLOBALHEADER) {
        audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    Check(avcodec_open2(audio.get(), codec, nullptr), "start the sound of");
    audioStream = avformat_new_stream(format, nullptr);
    audioStream->time_base = audio->time_base;
    Check(avcodec_parameters_from_context(audioStream->codecpar, audio.get()), "describe");
    audioFrame->format = AV_SAMPLE_FMT_FLTP;
    audioFrame->sample_rate = kSampleRateHertz;
    // The AAC encoder fixes its frame size when it opens. The reusable frame is sized to match,
    // and AddFrame feeds it whole frames of that size.
    audioFrame->nb_samples = audio->frame_size;
    Check(av_channel_layout_copy(&audioFrame->ch_layout, &audio->ch_layout), "describe");
    Check(av_frame_get_buffer(audioFrame.get(), 0), "make a frame for");
    SwrContext* context = nullptr;
    // Only the sample format changes, from interleaved 16-bit to planar float; the layout and rate
    // stay the same.
    Check(swr_alloc_set_opts2(&context, &audio->ch_layout, AV_SAMPLE_FMT_FLTP, kSampleRateHertz,
                              &audio->ch_layout, AV_SAMPLE_FMT_S16, kSampleRateHertz, 0, nullptr),
          "convert the sound of");
    resample.reset(context);
    Check(swr_init(context), "convert the sound of");
}

Mp4Encoder::Mp4Encoder(const std::filesystem::path& file, const QSize& size, double frameRate,
                       Audio audio)
    : m_state(std::make_unique<State>()) {
    // The encoders' statistics are no news to the user; failures are
    // reported through the results.
    av_log_set_level(AV_LOG_ERROR);
    State& state = *m_state;
    state.file = file;
    // The format context must exist before the encoders open, since they read its flags and add
    // streams to it. The file itself is opened only after both encoders.
    state.Check(avformat_alloc_output_context2(&state.format, nullptr, "mp4", file.c_str()),
                "write");
    state.OpenVideo(size, frameRate);
    if (audio == Audio::Track) {
        state.OpenAudio();
    }
    state.Check(avio_open(&state.format->pb, file.c_str(), AVIO_FLAG_WRITE), "open");
    // The index goes before the media, so that a browser starts playing
    // before the whole file has arrived.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int written = avformat_write_header(state.format, &options);
    av_dict_free(&options);
    // The dictionary is freed before the result is checked, so it does not leak when writing the
    // header fails.
    state.Check(written, "write");
    state.headerWritten = true;
}

Mp4Encoder::~Mp4Encoder() = default;

void Mp4Encoder::State::Drain(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    // A null frame flushes the encoder. EAGAIN means it wants more input before it has another
    // packet, and AVERROR_EOF means a flushed encoder is empty.
    Check(avcodec_send_frame(codec, frame), "encode");
    while (true) {
        const int received = avcodec_receive_packet(codec, packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return;
        }
        Check(received, "encode");
        // Packets come out in the codec's time base and are rescaled to the stream's, which
        // writing the header may have changed.
        av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        Check(av_interleaved_write_frame(format, packet.get()), "write");
    }
}

void Mp4Encoder::State::EncodeSound(int frameSamples) {
    Check(av_frame_make_writable(audioFrame.get()), "encode");
    // The interleaved samples form a single input plane. Counts are per channel, so frameSamples
    // pairs are converted and frameSamples * 2 values are erased.
    const uint8_t* input[] = {reinterpret_cast<const uint8_t*>(pendingSound.data())};
    Check(swr_convert(resample.get(), audioFrame->data, frameSamples, input, frameSamples),
          "convert the sound of");
    // The count is set on each call because the last frame sent by Finish may be shorter than the
    // encoder's frame size.
    audioFrame->nb_samples = frameSamples;
    audioFrame->pts = nextAudioPts;
    nextAudioPts += frameSamples;
    Drain(audio.get(), audioStream, audioFrame.get());
    pendingSound.erase(pendingSound.begin(), pendingSound.begin() + frameSamples * 2);
}

void Mp4Encoder::AddFrame(const QImage& picture, std::span<const int16_t> sound) {
    State& state = *m_state;
    // On a little-endian machine, ARGB32 lies in memory as B, G, R, A, the BGRA layout the scaler
    // was set up for.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    state.Check(av_frame_make_writable(state.videoFrame.get()), "encode");
    const uint8_t* source[] = {pixels.constBits()};
    const int stride[] = {int(pixels.bytesPerLine())};
    sws_scale(state.scale.get(), source, stride, 0, pixels.height(), state.videoFrame->data,
              state.videoFrame->linesize);
    state.videoFrame->pts = state.nextVideoPts++;
    state.Drain(state.video.get(), state.videoStream, state.videoFrame.get());
    if (!state.audio) {
        return;
    }
    state.pendingSound.insert(state.pendingSound.end(), sound.begin(), sound.end());
    const int frameSamples = state.audio->frame_size;
    // Example: with a frame size of 1024, 1838 arriving pairs encode one frame and leave 814 pairs
    // waiting.
    while (state.pendingSound.size() >= std::size_t(frameSamples) * 2) {
        state.EncodeSound(frameSamples);
    }
}

void Mp4Encoder::Finish() {
    State& state = *m_state;
    if (state.audio) {
        if (!state.pendingSound.empty()) {
            // Sound shorter than a whole frame goes out as one short last frame.
            state.EncodeSound(int(state.pendingSound.size() / 2));
        }
        state.Drain(state.audio.get(), state.audioStream, nullptr);
    }
    state.Drain(state.video.get(), state.videoStream, nullptr);
    state.Check(av_write_trailer(state.format), "write");
    // Errors from the byte output are kept on it, so checking before the close reports a write
    // that failed earlier.
    state.Check(state.format->pb->error, "write");
    state.Check(avio_closep(&state.format->pb), "write");
}

} // namespace joyvane

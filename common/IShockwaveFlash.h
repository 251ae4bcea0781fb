#pragma once

#include <cstdint>
#include <string>

namespace common {

// The movie player control that the editor's preview and the Player show
// movies in: its properties and methods as both programs use them. Frame
// numbers are 0-based. A call that cannot be done (a movie that cannot be
// loaded) throws std::runtime_error with a message for the user.
class IShockwaveFlash {
public:
    virtual ~IShockwaveFlash() = default;

    // The loaded movie's path, or "" when none is loaded. Setting a path loads
    // the movie and starts playing it from frame 0; setting "http://"
    // unloads the movie (its file may then be rewritten).
    virtual std::string Movie() const = 0;
    virtual void SetMovie(const std::string& path) = 0;
    // Whether the movie starts again after its last frame.
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    // The current frame; setting it jumps there and stops, as GotoFrame does.
    virtual int32_t FrameNum() const = 0;
    virtual void SetFrameNum(int32_t frame) = 0;
    // The stage colour as 0xRRGGBB, or -1 for the movie's own colour.
    virtual int32_t BackgroundColor() const = 0;
    virtual void SetBackgroundColor(int32_t color) = 0;
    // The frame count of the loaded movie (0 without one).
    virtual int32_t TotalFrames() const = 0;
    virtual bool Playing() const = 0;
    virtual void SetPlaying(bool playing) = 0;
    // The stage colour as text, "#RRGGBB", or "" for the movie's own colour.
    virtual std::string BGColor() const = 0;
    virtual void SetBGColor(const std::string& color) = 0;

    // Plays on from the current frame.
    virtual void Play() = 0;
    // Halts at the current frame.
    virtual void Stop() = 0;
    // One frame back or on, then halts.
    virtual void Back() = 0;
    virtual void Forward() = 0;
    // Jumps to a frame (clamped to the last) and halts there.
    virtual void GotoFrame(int32_t frame) = 0;
    virtual int32_t CurrentFrame() const = 0;
};

} // namespace common

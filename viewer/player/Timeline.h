#pragma once

#include "viewer/player/DisplayObject.h"
#include "viewer/swf/TagIndex.h"

#include <cstddef>

namespace player {

// The playing state of one tag list (the movie's or a sprite's): the current
// frame, whether it plays, and what it shows. A timeline does not apply its
// tags itself; the FrameRunner does, as that needs the whole movie.
class Timeline {
public:
    Timeline(const swf::TagList& tags, size_t nesting) : m_tags(&tags), m_nesting(nesting) {}

    const swf::TagList& Tags() const { return *m_tags; }
    size_t FrameCount() const { return m_tags->FrameCount(); }
    size_t CurrentFrame() const { return m_frame; }
    void SetCurrentFrame(size_t frame) { m_frame = frame; }
    bool IsPlaying() const { return m_playing; }
    void SetPlaying(bool playing) { m_playing = playing; }
    // How many sprites this one sits in (0 for the movie).
    size_t Nesting() const { return m_nesting; }

    DisplayList& Objects() { return m_objects; }
    const DisplayList& Objects() const { return m_objects; }

private:
    const swf::TagList* m_tags;
    size_t m_nesting;
    size_t m_frame = 0;
    bool m_playing = true;
    DisplayList m_objects;
};

} // namespace player

// The sound operation of swfObject.
#include "writer/objects/swfObject.h"
#include "writer/sound/EncodedSoundCache.h"
#include "writer/sound/SoundObject.h"

namespace quillot {

namespace {

std::string Unusable(const std::string& filename, const std::string& problem) {
    return "The sound file " + filename + " cannot be used: " + problem + ".";
}

} // namespace

// A file that cannot be opened makes nothing and is reported, so the caller
// can tell the user the sound is missing. A file that opens but holds no
// supported wave data still makes a sound, without samples, as callers
// expect; S_FALSE tells C++ callers so.
HRESULT swfObject::MakeSound(const std::string& filename) {
    Delete();
    std::string problem;
    auto sound = EncodedSoundCache::Encode(filename, problem);
    if (!sound) {
        return Refuse(E_INVALIDARG, Unusable(filename, problem));
    }
    const bool hasSamples = sound->HasSamples();
    problem = sound->problem;
    Replace(std::make_unique<SoundObject>(std::move(sound)), ObjectKind::Sound);
    return hasSamples ? S_OK : Refuse(S_FALSE, Unusable(filename, problem));
}

} // namespace quillot

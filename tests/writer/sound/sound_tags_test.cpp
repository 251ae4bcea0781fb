/*
 * Checks the tags the writer emits for sound objects. It covers the DefineSound fields for a
 * default wave file, the exact bytes of a SoundStreamHeadTag, and a sound added on several frames
 * that is defined once but started each time. It also checks what MakeSound returns, and what it
 * leaves behind, for a missing or unsupported file.
 */
#include <gtest/gtest.h>

#include "viewer/swf/Sound.h"
#include "writer/WriterTest_support.h"
#include "writer/objects/swfObject.h"
#include "writer/sound/SoundStreamHeadTag.h"
#include "writer/sound/WavBuilder.h"

namespace quillot {
namespace {

TEST(SoundTags, SixteenBitMonoAt22kHz) {
    test::ScratchFolder folder;
    test::WavBuilder wav;
    // 1000 silent 16-bit samples, with the builder's default channel count and rate.
    wav.Samples16(std::vector<std::int16_t>(1000, 0));
    swfObject sound;
    ASSERT_EQ(sound.MakeSound(wav.WriteTo(folder / "a.wav")), S_OK);
    std::int16_t kind = 0;
    sound.get_ObjectType(kind);
    EXPECT_EQ(kind, 2100);

    swfMovie movie;
    movie.AddObject(&sound);
    const auto sounds = test::WrittenRecords<swf::DefineSound>(movie);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].format, swf::SoundFormat::Adpcm);
    EXPECT_EQ(sounds[0].settings, (swf::SoundSettings{2, true, false}));
    // sampleCount matches the 1000 samples written into the file.
    EXPECT_EQ(sounds[0].sampleCount, 1000u);

    TagBuffer head;
    // 70000 is 0x11170, wider than 16 bits, so only 0x1170 reaches the tag, written little-endian
    // as 0x70 0x11.
    SoundStreamHeadTag(WavFormat{2, true, false}, 70000).Write(head);
    // Header word, playback byte 0x0A, ADPCM 5.5 kHz 16-bit mono, count's low 16 bits.
    EXPECT_EQ(head.Flatten(), (std::vector<std::uint8_t>{0x84, 0x04, 0x0A, 0x12, 0x70, 0x11}));
}

TEST(SoundTags, ThreeAdditionsDefineOnceAndStartThrice) {
    test::ScratchFolder folder;
    test::WavBuilder wav;
    wav.channels = 2;
    wav.sampleRate = 44100;
    // 64 bytes at one byte per sample across two channels make 32 frames, the sampleCount checked
    // below.
    wav.Samples8(std::vector<std::uint8_t>(64, 128));
    swfObject sound;
    sound.MakeSound(wav.WriteTo(folder / "b.wav"));
    swfMovie movie;
    for (int frame : {0, 3, 7}) {
        movie.GotoFrame(frame);
        movie.AddObject(&sound);
    }
    movie.GotoFrame(9);
    movie.RemoveObject(&sound);
    const swf::Movie decoded = test::WriteAndDecode(movie);
    const auto frames = swf::TagsByFrame(decoded);
    // At least 8 frames, since the last start is on frame 7.
    ASSERT_GE(frames.size(), 8u);
    ASSERT_EQ(frames[0].size(), 3u);
    // The stream head comes first in frame 0 and the definition second, before any start.
    const auto* head = swf::As<swf::SoundStreamHead>(*frames[0][0]);
    const auto* definition = swf::As<swf::DefineSound>(*frames[0][1]);
    ASSERT_TRUE(head && definition);
    EXPECT_EQ(head->playback, (swf::SoundSettings{3, false, true}));
    EXPECT_EQ(head->streamFormat, swf::SoundFormat::Adpcm);
    EXPECT_EQ(head->stream, (swf::SoundSettings{0, true, true}));
    EXPECT_EQ(definition->sampleCount, 32u);

    const auto starts = swf::RecordsOf<swf::StartSound>(decoded);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(frames[3].size(), 1u);
    EXPECT_EQ(frames[7].size(), 1u);
    // Every start refers to the one definition, so re-adding the sound does not define it again.
    for (const swf::StartSound* start : starts) {
        EXPECT_EQ(start->soundId, definition->soundId);
        EXPECT_EQ(start->info, (swf::SoundInfo{false, true, {}, {}, {}, {}}));
    }
    EXPECT_EQ(swf::RecordsOf<swf::SoundStreamHead>(decoded).size(), 1u);
    EXPECT_EQ(swf::RecordsOf<swf::DefineSound>(decoded).size(), 1u);
    EXPECT_TRUE(swf::RecordsOf<swf::RemoveObject>(decoded).empty()) << "a sound is never placed";
}

// A file that cannot be opened makes nothing and says so; one that opens
// but is no supported wave file still makes a sound, without samples.
TEST(SoundTags, UnreadableFiles) {
    test::ScratchFolder folder;
    swfObject missing;
    // The object is given a kind first, so the test shows that a failed MakeSound leaves the type
    // at 0 rather than keeping the rectangle's.
    missing.MakeRectangle(0, 0, 1, 1);
    EXPECT_EQ(missing.MakeSound((folder / "missing.wav").string()), E_INVALIDARG);
    std::int16_t kind = -1;
    missing.get_ObjectType(kind);
    EXPECT_EQ(kind, 0);

    test::WavBuilder wav;
    // No samples are set, and the 48000 rate is what MakeSound reports as unsupported.
    wav.sampleRate = 48000;
    swfObject unsupported;
    EXPECT_EQ(unsupported.MakeSound(wav.WriteTo(folder / "c.wav")), S_FALSE);
    unsupported.get_ObjectType(kind);
    EXPECT_EQ(kind, 2100);
    swfMovie movie;
    movie.AddObject(&unsupported);
    const auto sounds = test::WrittenRecords<swf::DefineSound>(movie);
    ASSERT_EQ(sounds.size(), 1u);
    // The definition falls back to the uncompressed native-endian format, with no samples and no
    // data.
    EXPECT_EQ(sounds[0].format, swf::SoundFormat::UncompressedNativeEndian);
    EXPECT_EQ(sounds[0].sampleCount, 0u);
    EXPECT_TRUE(sounds[0].data.empty());
}

} // namespace
} // namespace quillot

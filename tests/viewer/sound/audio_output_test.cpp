// The mixer reaches Qt Multimedia through a device that mixes on every read;
// without an audio device the output stays silent and nothing fails.
#include "viewer/sound/AudioOutput.h"

#include "viewer/sound/MixerDevice.h"
#include "viewer/sound/SoundMixer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using sound::SoundMixer;

void StartConstant(SoundMixer& mixer, int16_t left, int16_t right) {
    std::vector<int16_t> samples;
    for (int i = 0; i < 100; ++i) {
        samples.push_back(left);
        samples.push_back(right);
    }
    mixer.Start(1, std::make_shared<const sound::PcmSound>(std::move(samples)), {});
}

// Reads give whole frames of the mix, whatever size the sink asks for.
TEST(AudioOutput, DeviceReadsWholeFramesOfTheMix) {
    SoundMixer mixer;
    StartConstant(mixer, 1000, -2000);
    sound::MixerDevice device(mixer);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_GT(device.bytesAvailable(), 0);
    char bytes[43] = {};
    ASSERT_EQ(device.read(bytes + 1, 42), 40); // ten frames; unaligned on purpose
    for (int frame = 0; frame < 10; ++frame) {
        int16_t left = 0;
        int16_t right = 0;
        std::memcpy(&left, bytes + 1 + 4 * frame, 2);
        std::memcpy(&right, bytes + 3 + 4 * frame, 2);
        EXPECT_EQ(left, 1000);
        EXPECT_EQ(right, -2000);
    }
}

TEST(AudioOutput, WithoutADeviceAllElseWorks) {
    int argc = 1;
    char name[] = "viewer_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    SoundMixer mixer;
    sound::AudioOutput output(mixer);
    output.SetVolume(0.5);
    if (output.IsAudible()) {
        GTEST_SKIP() << "this machine has an audio device";
    }
    StartConstant(mixer, 300, 400);
    std::vector<int16_t> mixed(4);
    mixer.Mix(mixed);
    EXPECT_EQ(mixed, (std::vector<int16_t>{300, 400, 300, 400}));
}

} // namespace

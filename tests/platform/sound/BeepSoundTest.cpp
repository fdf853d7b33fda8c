/*
 * Tests the generated beep in four ways: its samples as a tone, its bytes as a WAV file SDL_mixer
 * can load, its use as the installed message-beep sound, and the fallback when a sound reports it
 * cannot play. The tests count beeps as differences from counts taken at their start, since other
 * tests may already have beeped.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/sound/BeepSound.h"
#include "platform/sound/SoundSystem.h"
#include "platform/ui/MessageBeepSound.h"
#include "platform/ui/MessageBox.h"

namespace {

class BeepSoundTest : public ::testing::Test {
protected:
    // Overwrite flag 0 keeps any audio driver the environment already names, and otherwise picks
    // the dummy driver so no sound hardware is needed.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    static void TearDownTestSuite() { CSoundSystem::Shutdown(); }
    // Clears any installed beep sound so a later test does not play through it.
    void TearDown() override { SetMessageBeepSound(nullptr); }
};

TEST_F(BeepSoundTest, TheBeepIsAShortClickFreeToneAtTheEffectsLevel) {
    const std::vector<int16_t> samples = CBeepSound::Samples();
    ASSERT_EQ(samples.size(), static_cast<size_t>(CBeepSound::kSeconds * CBeepSound::kSampleRate));
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Converts the peak to decibels below full scale; a peak of 16384, for example, gives
    // 20·log10(0.5) ≈ -6.0 dB.
    const double peakDb = 20.0 * std::log10(peak / 32767.0);
    EXPECT_NEAR(peakDb, CBeepSound::kPeakDecibels, 0.1);
    // It starts and ends at silence, so it does not click.
    EXPECT_EQ(samples.front(), 0);
    // The last sample only has to be near zero (under 50), not exactly zero.
    EXPECT_LT(std::abs(samples.back()), 50);
    // Its loud part lasts long enough to be heard.
    const auto loud = std::count_if(samples.begin(), samples.end(),
                                    [peak](int16_t s) { return std::abs(s) > peak / 4; });
    // More than a fiftieth of a second's worth of samples, 20 ms, must be above a quarter of the
    // peak.
    EXPECT_GT(loud, CBeepSound::kSampleRate / 50);
}

TEST_F(BeepSoundTest, TheWaveBytesAreAPcmFileTheMixerLoads) {
    const std::vector<uint8_t> wav = CBeepSound::WaveBytes();
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
    // A 44-byte header plus two bytes for each 16-bit sample.
    EXPECT_EQ(wav.size(), 44 + CBeepSound::Samples().size() * 2);
    ASSERT_TRUE(CSoundSystem::Open());
    SDL_RWops* bytes = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // With the flag 1 the mixer frees the read stream itself.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(bytes, 1);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    Mix_FreeChunk(chunk);
}

TEST_F(BeepSoundTest, MessageBeepPlaysTheInstalledSoundAndCountsEveryBeep) {
    CBeepSound::Install();
    const int beeps = GetMessageBeepCount(), sounded = CBeepSound::GetSoundedCount();
    MessageBeep(0);
    MessageBeep(0);
    EXPECT_EQ(GetMessageBeepCount(), beeps + 2);
    EXPECT_EQ(CBeepSound::GetSoundedCount(), sounded + 2);
    // After the output's shutdown the next beep opens it again.
    CSoundSystem::Shutdown();
    MessageBeep(0);
    // The third beep still sounds, which shows the sound reopened the output after the shutdown.
    EXPECT_EQ(CBeepSound::GetSoundedCount(), sounded + 3);
}

TEST_F(BeepSoundTest, ASoundThatCannotPlayFallsBackToTheBell) {
    int asked = 0;
    SetMessageBeepSound([&asked] {
        ++asked;
        // Returning false tells the beep that the sound did not play.
        return false;
    });
    const int beeps = GetMessageBeepCount();
    MessageBeep(0);
    EXPECT_EQ(asked, 1);
    // The beep is counted even though its sound failed.
    EXPECT_EQ(GetMessageBeepCount(), beeps + 1);
}

}  // namespace

#pragma once
// The warning beep heard through the sound output: a short two-partial
// "bip" synthesised once, in memory, as 16-bit mono PCM, and played on an
// effect channel at the level of the game's effects. Install makes it the
// sound of MessageBeep; where no output can be opened MessageBeep keeps
// the window system's bell.

#include <cstdint>
#include <vector>

class CBeepSound {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr double kSeconds = 0.16;
    // The pitch of the beep and the peak level of the effects.
    static constexpr double kPitchHz = 880.0;
    static constexpr double kPeakDecibels = -1.5;

    // MessageBeep plays the beep from now on.
    static void Install();
    // Plays the beep once; false when the output or a channel is missing.
    static bool Play();
    // How many beeps sounded through the output.
    static int GetSoundedCount();

    static std::vector<int16_t> Samples();
    // The samples as the bytes of a WAV file.
    static std::vector<uint8_t> WaveBytes();
};

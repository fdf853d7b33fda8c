/*
 * Synthesises a decaying two-partial tone, wraps it in a WAV byte image and plays it through one
 * lazily opened effect device, counting each successful play; Install routes MessageBeep to Play.
 */
#include "platform/sound/BeepSound.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sound/EffectDevice.h"
#include "platform/ui/MessageBeepSound.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The attack and release that keep the beep free of clicks.
constexpr double kFadeSeconds = 0.005;
// The decay of the tone, per second, and the weight of the octave above.
constexpr double kDecayPerSecond = 9.0;
constexpr double kOvertone = 0.3;

// Counts successful plays only; a failed open or play leaves it unchanged.
int g_sounded = 0;

// Never destroyed: the output's shutdown closes it, and a later beep opens
// it again.
CEffectDevice& Device() {
    static CEffectDevice* device = new CEffectDevice();
    return *device;
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

void CBeepSound::Install() {
    SetMessageBeepSound(&CBeepSound::Play);
}

bool CBeepSound::Play() {
    CEffectDevice& device = Device();
    // The WAV is built and opened only while the device is closed, so later beeps reuse the loaded
    // chunk.
    if (!device.IsOpen() && !device.OpenMemory(WaveBytes())) return false;
    if (!device.Play(nullptr)) return false;
    ++g_sounded;
    return true;
}

int CBeepSound::GetSoundedCount() {
    return g_sounded;
}

std::vector<int16_t> CBeepSound::Samples() {
    // 0.16 s at 22050 Hz gives 3528 samples, and the fade spans about 110 samples at each end.
    const int count = static_cast<int>(kSeconds * kSampleRate);
    // -1.5 dB scales full scale by about 0.841, giving a peak near 27570.
    const double peak = 32767.0 * std::pow(10.0, kPeakDecibels / 20.0);
    std::vector<double> wave(static_cast<size_t>(count));
    double highest = 0.0;
    const double fadeSamples = kFadeSeconds * kSampleRate;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Silent at the first and the last sample.
        const double fade = std::min({1.0, i / fadeSamples, (count - 1 - i) / fadeSamples});
        const double tone =
            std::sin(2 * kPi * kPitchHz * t) + kOvertone * std::sin(4 * kPi * kPitchHz * t);
        // The fundamental plus a weaker octave, shrinking by a factor of e^9 each second, times
        // the fade.
        wave[static_cast<size_t>(i)] = tone * std::exp(-kDecayPerSecond * t) * std::max(fade, 0.0);
        highest = std::max(highest, std::abs(wave[static_cast<size_t>(i)]));
    }
    std::vector<int16_t> samples;
    samples.reserve(wave.size());
    for (double value : wave)
        samples.push_back(static_cast<int16_t>(std::lround(value / highest * peak)));
    return samples;
}

std::vector<uint8_t> CBeepSound::WaveBytes() {
    const std::vector<int16_t> samples = Samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size excludes its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // data.
    PutLittle(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, 1, 2);  // mono
    PutLittle(out, kSampleRate, 4);
    // Byte rate and block align: two bytes per mono 16-bit sample.
    PutLittle(out, kSampleRate * 2, 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    PutTag(out, "data");
    PutLittle(out, dataBytes, 4);
    for (int16_t sample : samples) PutLittle(out, static_cast<uint16_t>(sample), 2);
    return out;
}

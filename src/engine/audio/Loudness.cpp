/*
 * Measures a decoded clip with libebur128, turns the figures into one gain in dB and scales the
 * samples by it. NormaliseLoudness runs these steps in order. A failed measurement is not reported
 * as an error: it leaves the integrated loudness empty, which gives a gain of 0 and so the
 * original clip. Samples are scaled into a new clip, since the source is shared and const.
 */
#include "engine/audio/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A gain this small changes no 16-bit sample audibly; the clip is kept as it is.
constexpr double NEGLIGIBLE_GAIN_DB = 0.05;

struct StateDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

double ToDb(double linear) {
    return linear > 0.0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

}  // namespace

LoudnessFigures MeasureLoudness(const AudioClip& clip) {
    LoudnessFigures figures;
    const auto channels = static_cast<unsigned>(clip.Channels());
    std::unique_ptr<ebur128_state, StateDeleter> state(ebur128_init(
        channels, static_cast<unsigned long>(clip.Frequency()), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!state) return figures;
    if (channels == 1) ebur128_set_channel(state.get(), 0, EBUR128_DUAL_MONO);
    const std::vector<int16_t>& pcm = clip.Pcm();
    if (clip.Samples() > 0 &&
        ebur128_add_frames_short(state.get(), pcm.data(), static_cast<size_t>(clip.Samples())) !=
            EBUR128_SUCCESS)
        return figures;
    double lufs = 0.0;
    // Silence can succeed with minus infinity; letting that through would ask for an infinite
    // gain.
    if (ebur128_loudness_global(state.get(), &lufs) == EBUR128_SUCCESS && std::isfinite(lufs))
        figures.integratedLufs = lufs;
    double peak = 0.0;
    for (unsigned c = 0; c < channels; ++c) {
        double channelPeak = 0.0;
        if (ebur128_true_peak(state.get(), c, &channelPeak) == EBUR128_SUCCESS)
            peak = std::max(peak, channelPeak);
    }
    // A peak still at 0 becomes minus infinity, which NormalisingGainDb takes as having no ceiling
    // to respect.
    figures.truePeakDbtp = ToDb(peak);
    return figures;
}

double NormalisingGainDb(const LoudnessFigures& figures, const LoudnessTarget& target) {
    if (!figures.integratedLufs) return 0.0;
    double gain = target.lufs - *figures.integratedLufs;
    // With the default target, a clip at -20 LUFS peaking at -3 dBTP wants +4 dB but gets +2, as
    // its peak then reaches -1.
    if (std::isfinite(figures.truePeakDbtp))
        gain = std::min(gain, target.truePeakCeilingDbtp - figures.truePeakDbtp);
    return gain;
}

AudioClipPtr ApplyGain(const AudioClipPtr& clip, double gainDb) {
    if (!clip || std::abs(gainDb) < NEGLIGIBLE_GAIN_DB) return clip;
    const double factor = std::pow(10.0, gainDb / 20.0);
    const std::vector<int16_t>& source = clip->Pcm();
    std::vector<int16_t> scaled(source.size());
    std::transform(source.begin(), source.end(), scaled.begin(), [factor](int16_t sample) {
        // Clamped while still a double, because casting an out-of-range value to int16_t is
        // undefined. At +6 dB (factor about 1.995) a sample of 20000 becomes 39905 and is held at
        // 32767.
        const double value = std::round(sample * factor);
        return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
    });
    return std::make_shared<AudioClip>(clip->Name(), clip->Frequency(), clip->Channels(), std::move(scaled));
}

NormalisedClip NormaliseLoudness(const AudioClipPtr& clip, const LoudnessTarget& target) {
    NormalisedClip result;
    // A null clip yields a null clip with gain 0.
    if (!clip) return result;
    result.measured = MeasureLoudness(*clip);
    result.gainDb = NormalisingGainDb(result.measured, target);
    result.clip = ApplyGain(clip, result.gainDb);
    if (result.measured.integratedLufs) {
        LogDebug("clip '{}': {:.1f} LUFS, true peak {:.1f} dBTP; gain {:+.1f} dB towards {:.1f} LUFS",
                 clip->Name(), *result.measured.integratedLufs, result.measured.truePeakDbtp, result.gainDb,
                 target.lufs);
    } else {
        LogDebug("clip '{}': no integrated loudness (too short or silent); played as it is", clip->Name());
    }
    return result;
}

}  // namespace engine

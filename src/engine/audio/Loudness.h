#pragma once
// Loudness of decoded clips (EBU R128 integrated loudness and true peak, through libebur128) and
// the one gain that brings a clip to a target loudness without letting its true peak pass a
// ceiling. Songs from the store are mastered at very different levels; played at one loudness,
// no clip whispers after another one blasted. Effects and jingles are not put through this: their
// levels are set by hand against each other.
//
// The work is done once per clip, where it is decoded, never while it plays. It is too long for a
// frame (about 130 ms for a 30 s stereo clip, most of it the true peak's oversampling; see
// bench/AudioBench.cpp), so the game runs it on the background worker together with the decode.
#include <limits>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace engine {

struct LoudnessFigures {
    // Integrated loudness in LUFS; empty when the clip is too short or too quiet to have one
    // (under 400 ms, or nothing above the absolute gate of -70 LUFS).
    std::optional<double> integratedLufs;
    // The highest true peak over all channels, in dB of full scale; minus infinity for silence.
    double truePeakDbtp = -std::numeric_limits<double>::infinity();
};

// A mono clip is measured as if it played on both speakers (it does), so that a mono clip and a
// stereo clip of the same sound come out at the same loudness.
LoudnessFigures MeasureLoudness(const AudioClip& clip);

struct LoudnessTarget {
    static constexpr double DEFAULT_LUFS = -16.0;
    static constexpr double DEFAULT_TRUE_PEAK_CEILING_DBTP = -1.0;

    double lufs = DEFAULT_LUFS;
    double truePeakCeilingDbtp = DEFAULT_TRUE_PEAK_CEILING_DBTP;
};

// The gain in dB that brings `figures` to the target loudness, lowered as far as needed so that
// the true peak stays at or under the ceiling. 0 when the clip has no integrated loudness.
double NormalisingGainDb(const LoudnessFigures& figures, const LoudnessTarget& target);

// The clip with every sample multiplied by the gain (rounded; anything past the 16-bit range
// saturates rather than wraps). The same clip when the gain is too small to hear.
AudioClipPtr ApplyGain(const AudioClipPtr& clip, double gainDb);

struct NormalisedClip {
    AudioClipPtr clip;
    LoudnessFigures measured;  // before the gain
    double gainDb = 0.0;
};

// Measures the clip, applies the normalising gain and writes both figures to the debug log.
NormalisedClip NormaliseLoudness(const AudioClipPtr& clip, const LoudnessTarget& target);

}  // namespace engine

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/Loudness.h"

namespace {

using namespace engine;

AudioClipPtr DecodedMp3(const std::string& file, const std::string& effects, int channels = 1) {
    const auto path = testing_media::MakeMp3(file, effects, channels);
    if (path.empty()) return nullptr;
    auto clip = DecodeMp3(testing_media::ReadBytes(path), file);
    return clip ? clip.Value() : nullptr;
}

int PeakSample(const AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.Pcm())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

struct LevelCase {
    const char* file;
    const char* effects;  // sox
    int channels;
    double targetLufs;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.file << " to " << c.targetLufs << " LUFS";
}

class SongsAtDifferentLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SongsAtDifferentLevels, EndWithinOneLuOfTheTargetAndNeverAtFullScale) {
    const LevelCase& c = GetParam();
    const AudioClipPtr clip = DecodedMp3(c.file, c.effects, c.channels);
    ASSERT_TRUE(clip) << "sox/lame could not make " << c.file;
    const LoudnessFigures before = MeasureLoudness(*clip);
    ASSERT_TRUE(before.integratedLufs);

    const NormalisedClip normalised = NormaliseLoudness(clip, {c.targetLufs, -1.0});
    ASSERT_TRUE(normalised.clip);
    const LoudnessFigures after = MeasureLoudness(*normalised.clip);
    ASSERT_TRUE(after.integratedLufs);
    EXPECT_NEAR(*after.integratedLufs, c.targetLufs, 1.0) << "measured before: " << *before.integratedLufs;
    EXPECT_LE(after.truePeakDbtp, -1.0 + 0.1);
    EXPECT_LT(PeakSample(*normalised.clip), 32767);
    EXPECT_EQ(normalised.clip->Samples(), clip->Samples());
    EXPECT_EQ(normalised.clip->Name(), clip->Name());
}

INSTANTIATE_TEST_SUITE_P(Levels, SongsAtDifferentLevels,
                         ::testing::Values(
                             // A whisper: peaks 40 dB below full scale, so it needs more than 20 dB of gain.
                             LevelCase{"whisper.mp3", "synth 4 pinknoise lowpass 3000 gain -n -40", 1, -16.0},
                             LevelCase{"quiet-buzz.mp3", "synth 4 sawtooth 220 tremolo 3 60 gain -n -28", 1,
                                       -16.0},
                             // A blast: noise mastered to the top, which has to come down.
                             LevelCase{"blast.mp3", "synth 4 pinknoise gain -n -0.3", 2, -16.0},
                             LevelCase{"stereo-chord.mp3", "synth 4 sine 220 sine 330 gain -n -12", 2, -16.0},
                             // The target is the deployment's; a quieter one is met as well.
                             LevelCase{"blast-23.mp3", "synth 4 pinknoise gain -n -0.3", 2, -23.0}));

TEST(Loudness, APeakyClipIsRaisedOnlyUntilItsTruePeakMeetsTheCeiling) {
    // Plucked notes, as the song store's clips are: sharp attacks over quiet tails, so the peaks
    // reach the ceiling long before the loudness reaches the target. No gain may clip them.
    const AudioClipPtr clip =
        DecodedMp3("plucks.mp3", "synth 4 pluck A3 pluck C4 pluck E4 reverb 20 gain -n -10", 1);
    ASSERT_TRUE(clip);
    const LoudnessFigures before = MeasureLoudness(*clip);
    const NormalisedClip normalised = NormaliseLoudness(clip, {-16.0, -1.0});
    const LoudnessFigures after = MeasureLoudness(*normalised.clip);
    ASSERT_TRUE(before.integratedLufs && after.integratedLufs);
    EXPECT_GT(normalised.gainDb, 0.0);
    EXPECT_LT(*after.integratedLufs, -16.0 - 1.0) << "this clip cannot reach the target unclipped";
    EXPECT_NEAR(*after.integratedLufs, *before.integratedLufs + normalised.gainDb, 0.2);
    EXPECT_NEAR(after.truePeakDbtp, -1.0, 0.2);
    EXPECT_LT(PeakSample(*normalised.clip), 32767);
}

TEST(Loudness, AMonoClipMeasuresAsTheStereoClipOfTheSameSound) {
    const AudioClipPtr mono = DecodedMp3("tone-mono.mp3", "synth 3 sine 440 gain -n -10", 1);
    const AudioClipPtr stereo = DecodedMp3("tone-stereo.mp3", "synth 3 sine 440 gain -n -10", 2);
    ASSERT_TRUE(mono && stereo);
    const LoudnessFigures m = MeasureLoudness(*mono);
    const LoudnessFigures s = MeasureLoudness(*stereo);
    ASSERT_TRUE(m.integratedLufs && s.integratedLufs);
    EXPECT_NEAR(*m.integratedLufs, *s.integratedLufs, 0.3);
}

TEST(Loudness, TheGainStopsWhereTheTruePeakMeetsTheCeiling) {
    struct Case {
        std::optional<double> lufs;
        double truePeak;
        double expectedGain;
    };
    const LoudnessTarget target{-16.0, -1.0};
    const Case cases[] = {
        {-30.0, -20.0, 14.0},        // room under the ceiling: the full gain
        {-30.0, -4.0, 3.0},          // peaky and quiet: only up to the ceiling, so it stays under target
        {-8.0, -0.2, -8.0},          // loud: brought down to target
        {-16.0, 1.5, -2.5},          // at target, but over the ceiling (a true peak above full scale)
        {std::nullopt, -40.0, 0.0},  // too short or silent to measure: left alone
    };
    for (const Case& c : cases) {
        LoudnessFigures figures;
        figures.integratedLufs = c.lufs;
        figures.truePeakDbtp = c.truePeak;
        EXPECT_NEAR(NormalisingGainDb(figures, target), c.expectedGain, 1e-9)
            << (c.lufs ? *c.lufs : -999) << " LUFS, " << c.truePeak << " dBTP";
    }
}

TEST(Loudness, SilenceAndBlipsAreLeftAsTheyAre) {
    const auto silence =
        std::make_shared<AudioClip>("silence", 44100, 2, std::vector<int16_t>(44100 * 2 * 2, 0));
    std::vector<int16_t> blip(4410, 0);  // 100 ms: shorter than one measuring block
    for (size_t i = 0; i < blip.size(); i += 2)
        blip[i] = 3000;
    const auto shortClip = std::make_shared<AudioClip>("blip", 44100, 1, std::move(blip));
    for (const AudioClipPtr& clip : {AudioClipPtr(silence), AudioClipPtr(shortClip)}) {
        const NormalisedClip normalised = NormaliseLoudness(clip, {});
        EXPECT_FALSE(normalised.measured.integratedLufs) << clip->Name();
        EXPECT_EQ(normalised.clip, clip) << clip->Name();
    }
}

TEST(Loudness, AGainPastTheSampleRangeSaturatesInsteadOfWrapping) {
    const auto clip = std::make_shared<AudioClip>("loud", 8000, 1, std::vector<int16_t>{20000, -20000, 100});
    const AudioClipPtr louder = ApplyGain(clip, 12.0);
    EXPECT_EQ(louder->Pcm(), (std::vector<int16_t>{32767, -32768, 398}));
}

}  // namespace

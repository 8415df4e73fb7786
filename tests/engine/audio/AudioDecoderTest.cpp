/*
 * Checks the audio decoders against tones generated when the tests run, so sox and lame must be
 * installed. A parameterised test decodes WAV, OGG and MP3 files and compares length, rate,
 * channels and sample count with what was asked for. The remaining tests pass bytes directly to
 * the decoders, with noise, cut files and misleading format hints, and expect either a usable clip
 * or an error result.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioFixtures.h"

namespace {

using namespace engine;

// One generated file and what its decoded clip must report. The extension of file selects the
// encoder, and tolerance is the permitted error of the length in seconds.
struct DecodeCase {
    const char* file;
    double seconds;
    int rate;
    int channels;
    int bits;
    double tolerance;  // MP3 frames are 1152 samples; gapless trimming makes the length exact
};

// Names the case in test listings.
void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.file;
}

class DecodeFiles : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeFiles, KnowsTheLengthFormatAndChannels) {
    const DecodeCase& c = GetParam();
    const auto path = testing_media::MakeTone(c.file, c.seconds, c.rate, c.channels, c.bits);
    // MakeTone returns an empty path when a tool fails, so this separates a broken setup from a
    // decoder fault.
    ASSERT_FALSE(path.empty()) << "sox/lame could not make " << c.file;
    const auto bytes = testing_media::ReadBytes(path);
    auto clip = DecodeAudio(bytes, "tone");
    ASSERT_TRUE(clip) << clip.ErrorMessage();
    EXPECT_NEAR(clip.Value()->Length(), c.seconds, c.tolerance);
    EXPECT_EQ(clip.Value()->Frequency(), c.rate);
    EXPECT_EQ(clip.Value()->Channels(), c.channels);
    // Samples() counts per channel while Pcm() is interleaved: 1.5 s at 44100 Hz in stereo is
    // 66150 samples and 132300 values.
    EXPECT_EQ(clip.Value()->Pcm().size(), static_cast<size_t>(clip.Value()->Samples() * c.channels));
    // A sine at half volume: the samples are not silent.
    int16_t peak = 0;
    for (int16_t s : clip.Value()->Pcm())
        peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    // Half volume peaks near 16384, so 8000 leaves ample room for coding loss.
    EXPECT_GT(peak, 8000);
}

// The MP3 tolerance of 0.03 s is slightly more than one frame, 1152 / 44100 = 0.026 s. MakeTone
// reuses an existing file by name alone, so a name used again must keep the same settings.
INSTANTIATE_TEST_SUITE_P(Formats, DecodeFiles,
                         ::testing::Values(DecodeCase{"mono8.wav", 1.5, 22050, 1, 8, 1e-4},
                                           DecodeCase{"stereo24.wav", 0.75, 48000, 2, 24, 1e-4},
                                           DecodeCase{"tone.ogg", 1.5, 44100, 2, 16, 1e-4},
                                           DecodeCase{"tone.mp3", 1.5, 44100, 1, 16, 0.03},
                                           DecodeCase{"song.mp3", 30.0, 44100, 2, 16, 0.03}));

TEST(DecodeMp3, DownloadedBytesGiveTheClipLength) {
    const auto bytes = testing_media::ReadBytes(testing_media::MakeTone("download.mp3", 1.5, 44100, 2));
    ASSERT_FALSE(bytes.empty());
    auto clip = DecodeMp3(bytes, "星河夜航");
    ASSERT_TRUE(clip) << clip.ErrorMessage();
    EXPECT_NEAR(clip.Value()->Length(), 1.5f, 0.03f);
    EXPECT_EQ(clip.Value()->Name(), "星河夜航");
}

TEST(DecodeMp3, GarbageGivesAnErrorResult) {
    // The fixed seed gives the same noise on each run, which makes a failure repeatable.
    std::mt19937 random(7);
    std::vector<std::vector<uint8_t>> inputs = {
        {},
        std::vector<uint8_t>(4096, 0),
        std::vector<uint8_t>(4096, 0xFF),
    };
    const std::string html = "<html><body>404 Not Found</body></html>";
    inputs.emplace_back(html.begin(), html.end());
    for (int i = 0; i < 50; ++i) {
        // Sizes run from 512 to 8703 bytes.
        std::vector<uint8_t> noise(512 + random() % 8192);
        for (auto& b : noise)
            b = static_cast<uint8_t>(random());
        inputs.push_back(std::move(noise));
    }
    for (const auto& input : inputs) {
        auto clip = DecodeMp3(input, "bad");
        EXPECT_FALSE(clip) << input.size() << " bytes decoded as MP3";
        if (!clip) {
            // The name passed in must appear in the message, so that a log tells which clip
            // failed.
            EXPECT_NE(clip.ErrorMessage().find("bad"), std::string::npos);
        }
    }
}

TEST(DecodeMp3, ATruncatedDownloadStillDecodesWhatArrived) {
    auto bytes = testing_media::ReadBytes(testing_media::MakeTone("cut.mp3", 2.0, 44100, 1));
    ASSERT_FALSE(bytes.empty());
    // Half of a 2 s file holds about 1 s of sound; the bounds of 0.5 s and 1.5 s allow for frames
    // lost at the cut.
    bytes.resize(bytes.size() / 2);
    auto clip = DecodeMp3(bytes, "cut");
    ASSERT_TRUE(clip) << clip.ErrorMessage();
    EXPECT_GT(clip.Value()->Length(), 0.5f);
    EXPECT_LT(clip.Value()->Length(), 1.5f);
}

TEST(DecodeAudio, RecognisesTheFormatFromTheBytesNotTheName) {
    const auto ogg = testing_media::ReadBytes(testing_media::MakeTone("tone.ogg", 1.5, 44100, 2));
    EXPECT_EQ(SniffAudioFormat(ogg), AudioFormat::Ogg);
    // An .mp3 hint does not stop OGG bytes from decoding as what they are.
    EXPECT_TRUE(DecodeAudio(ogg, "x", AudioFormat::Mp3));
    const std::string text = "hello";
    EXPECT_FALSE(DecodeAudio(std::vector<uint8_t>(text.begin(), text.end()), "x"));
    // The decoders for a single format must refuse foreign bytes, unlike DecodeAudio, which picks
    // the decoder itself.
    EXPECT_FALSE(DecodeWav(ogg, "x"));
    EXPECT_FALSE(DecodeOgg(std::vector<uint8_t>(100, 1), "x"));
}

}  // namespace

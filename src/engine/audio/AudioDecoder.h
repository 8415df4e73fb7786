#pragma once
// Turns encoded sound bytes (WAV, Ogg Vorbis, MP3) into an AudioClip. Every decoder returns an
// error result for bytes it cannot read; none of them throws or aborts on bad input, because
// downloaded clips are outside input.
//
// Decoding is ours rather than SDL_mixer's: the mixer can only decode once an output device is
// open, and headless runs have none, yet they still need every clip's exact length. mpg123
// (with gapless trimming, so lengths come out exact) decodes a 30 s 128 kbps stereo MP3 in about
// 16 ms on this machine and a 1.5 s effect in under 1 ms, so decoding up front is cheap; the
// 30 s clip then holds 5 MB of PCM.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "platform/Result.h"

namespace engine {

enum class AudioFormat { Unknown, Wav, Ogg, Mp3 };

// Recognises the format from the first bytes (RIFF/WAVE, OggS, ID3 tag or MPEG frame sync).
AudioFormat SniffAudioFormat(std::span<const uint8_t> bytes);

platform::Result<AudioClipPtr> DecodeWav(std::span<const uint8_t> bytes, const std::string& name);
platform::Result<AudioClipPtr> DecodeOgg(std::span<const uint8_t> bytes, const std::string& name);
platform::Result<AudioClipPtr> DecodeMp3(std::span<const uint8_t> bytes, const std::string& name);

// Picks the decoder from the bytes themselves; `hint` (WAV, OGG, MP3 or Unknown) is used only
// when the bytes carry no recognisable signature (for example a raw MP3 stream with junk first).
platform::Result<AudioClipPtr> DecodeAudio(std::span<const uint8_t> bytes, const std::string& name,
                                           AudioFormat hint = AudioFormat::Unknown);

}  // namespace engine

#pragma once
// A song clip as the quiz plays it: the store's MP3 bytes decoded and brought to the deployment's
// loudness (settings: clipLoudnessLufs), with a true-peak ceiling so that no gain makes it clip.
// Both run on the background worker: for a 30 s song they take longer than a frame.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Completion.h"
#include "platform/Result.h"

namespace SongClip {

using Decoded = platform::Result<engine::AudioClipPtr>;

// The clip, named after its title; an error result when the bytes do not decode.
engine::Completion<Decoded> Decode(std::string mp3Bytes, std::string title);

}  // namespace SongClip

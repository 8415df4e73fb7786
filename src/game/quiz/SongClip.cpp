/*
 * Decodes MP3 bytes and evens out the clip's loudness in one background job, which owns all its
 * input, so the caller gets its completion back at once and any failure arrives as an error
 * result.
 */
#include "game/quiz/SongClip.h"

#include <exception>
#include <span>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/Loudness.h"
#include "engine/core/BackgroundWork.h"
#include "platform/Services.h"
#include "platform/settings/Settings.h"

namespace SongClip {

engine::Completion<Decoded> Decode(std::string mp3Bytes, std::string title) {
    engine::LoudnessTarget target;
    // Read before the job starts, so the worker has its own copy of the target; without settings,
    // LoudnessTarget's default stands.
    if (const platform::Settings* settings = platform::Services::Current().settings)
        target.lufs = settings->clipLoudnessLufs;
    return engine::BackgroundWork::Run<Decoded>(
        [bytes = std::move(mp3Bytes), title = std::move(title), target]() -> Decoded {
            try {
                const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
                auto decoded = engine::DecodeMp3(std::span<const std::uint8_t>(data, bytes.size()), title);
                if (!decoded) return decoded;
                return engine::NormaliseLoudness(decoded.Value(), target).clip;
            } catch (const std::exception& e) {  // out of memory: the clip is lost, the quiz goes on
                return platform::Error{"song clip '" + title + "': " + e.what()};
            }
        });
}

}  // namespace SongClip

#pragma once
// The app-wide player of named sounds (button clicks, the wheel's spin) under "audio", with the
// two mute switches of the settings screen ("sound_effect", "sound_music", stored in the save
// file) and a background-music source. Lives for the whole app.
//
//   AudioManager::Instance()->PlayOneShot(eAudioId::button);   // silent while sounds are muted
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/launch/MonoSingleton.h"
#include "game/quiz/eAudioId.h"

namespace engine {
class AudioSource;
}

class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr const char* AUDIO_ROOT = "audio";
    static constexpr float MAX_MUSIC_VOL = 0.8f;
    static constexpr const char* KEY_SOUND_EFFECT = "sound_effect";
    static constexpr const char* KEY_SOUND_MUSIC = "sound_music";
    static constexpr float DESTROY_AFTER_STOP = 0.1f;   // seconds
    static constexpr float ONE_SHOT_EXTRA_LIFE = 2.0f;  // seconds after the clip's length

    std::map<std::string, engine::AudioClipPtr, std::less<>> dictionary;
    std::vector<eAudioId> cacheList;  // loaded when the manager wakes
    engine::Ref<engine::AudioSource> musicAS;
    const std::vector<std::string> searchFolders{"", "Musics", "Voices", "UI"};

    // The clip of that name, searched under AUDIO_ROOT's folders and cached; null when missing.
    engine::AudioClipPtr Get(std::string_view name);

    // The source playing the sound, or null (muted with isCheckMuted, or no such clip).
    engine::AudioSource* Play(std::string_view name, bool isLoop = false, bool isCheckMuted = true);
    engine::AudioSource* Play(eAudioId id, bool isLoop = false, bool isCheckMuted = true);
    engine::AudioSource* Play(const engine::AudioClipPtr& clip, bool isLoop = false,
                              bool isCheckMuted = true);
    engine::AudioSource* PlayOneShot(eAudioId id) { return Play(id, false, true); }
    engine::AudioSource* PlayLoop(eAudioId id) { return Play(id, true, true); }
    // Pauses it and removes its object 0.1 s later.
    void Stop(engine::AudioSource* source);

    void PlayMusic();
    void StopMusic();
    void SetMusicPause(bool pause);
    void SetMusicVolume(bool on);

    static bool IsSoundMuted();
    static void SetIsSoundMuted(bool muted);
    static bool IsMusicMuted();
    void SetIsMusicMuted(bool muted);
    static void ToggleSound();
    void ToggleMusic();

    // Every clip played so far (only grows).
    const std::vector<engine::AudioClipPtr>& CurPlaySounds() const { return _curPlaySounds; }

protected:
    void onAwake() override;
    void OnDestroy() override;

private:
    void OnAdsWatchChange(const std::any& param);
    engine::AudioClipPtr LoadFromFolders(std::string_view name) const;

    std::vector<engine::AudioClipPtr> _curPlaySounds;
};

#pragma once
// The quiz scene's player of short effect sounds ("Sound/right", coin sounds...): a small pool of
// reusable sources, clips cached by resource path, and a music and a sound volume kept in the
// preference store. Found in the scene by type on first use.
//
//   MusicManager::Instance()->PlaySound("Sound/right", 1.0f);
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"

namespace engine {
class AudioSource;
}

class MusicManager : public engine::Behaviour {
public:
    static constexpr int poolCount = 5;  // free sources kept in the pool at most

    // The scene's MusicManager (found by type on first use), or null when the scene has none.
    static MusicManager* Instance();

    engine::Ref<engine::AudioSource> musicAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> unusedSoundAudioSourceList;
    std::vector<engine::Ref<engine::AudioSource>> usedSoundAudioSourceList;
    std::map<std::string, engine::AudioClipPtr, std::less<>> audioClipDict;
    float musicVolume = 0.0f;  // set by the scene, else 0 until a stored value is read
    float soundVolume = 0.0f;
    const std::string musicVolumePrefs = "MusicVolume";
    const std::string soundVolumePrefs = "SoundVolume";
    const std::string IsMuteMusic = "IsMuteMusic";  // not read

    // Reloads each volume from its stored key when the key exists.
    void Init();
    // Plays the clip at `path` once at soundVolume × m_MultipleVoice.
    void PlaySound(const std::string& path, float m_MultipleVoice = 1.0f);
    void SetVolume(float music, float sound);
    void SetVolume();  // both 0, stored
    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);
    void ChangeMusicVolume();  // 0, not stored
    void ChangeSoundVolume();  // 0, not stored
    void PlayMusic(const std::string& path, bool isLoop);
    void MUsicPauseAndPlay();
    // Plays once at a point of the world (the 2D engine has no spatial sound: at soundVolume).
    void Play3dSound(const std::string& path, engine::Vector2 position);
    // Cached, else loaded from the resources; null (logged) when there is none.
    engine::AudioClipPtr GetAudioClip(const std::string& path);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task ReturnWhenStopped(engine::Ref<engine::AudioSource> source);
    void StoreVolumes();

    static inline engine::Ref<MusicManager> instance;
};

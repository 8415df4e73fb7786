/*
 * Plays effect sounds through a growing pool of audio sources and music through one source of its
 * own, with both volumes kept in the preferences. A sound takes a source from the unused list, or
 * a new one when that is empty, and a coroutine hands it back once it has stopped. Clips are
 * loaded by path and cached on first use. Awake has to run before music can play, because it
 * creates the music source and reads the stored volumes.
 */
#include "game/quiz/MusicManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "game/config/HPrefs.h"

MusicManager* MusicManager::Instance() {
    if (MusicManager* live = instance.Get()) return live;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    instance = engine->FindObjectOfType<MusicManager>();
    return instance.Get();
}

void MusicManager::Awake() {
    // The first instance to get here is kept; a later one leaves it in place, and OnDestroy clears
    // the reference only for the instance it points to.
    if (!instance) instance = this;
    musicAudioSource = GetGameObject().AddComponent<engine::AudioSource>();
    // The volumes chosen earlier win over the scene's defaults.
    Init();
}

void MusicManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void MusicManager::Init() {
    // Without a stored key the field keeps the value it already has.
    if (HPrefs::HasKey(musicVolumePrefs)) musicVolume = HPrefs::GetValue<float>(musicVolumePrefs);
    if (HPrefs::HasKey(soundVolumePrefs)) soundVolume = HPrefs::GetValue<float>(soundVolumePrefs);
}

// ---- effect sounds -----------------------------------------------------------------------------

void MusicManager::PlaySound(const std::string& path, float m_MultipleVoice) {
    // Sounds may overlap, so a busy source is never taken over: three sounds started together from
    // an empty pool create three sources.
    if (unusedSoundAudioSourceList.empty()) {
        unusedSoundAudioSourceList.emplace_back(GetGameObject().AddComponent<engine::AudioSource>());
    }
    engine::Ref<engine::AudioSource> source = unusedSoundAudioSourceList.front();
    unusedSoundAudioSourceList.erase(unusedSoundAudioSourceList.begin());
    usedSoundAudioSourceList.push_back(source);

    if (engine::AudioSource* player = source.Get()) {
        player->SetClip(GetAudioClip(path));
        // The multiplier scales this one sound: a sound volume of 0.5 with a multiplier of 0.6
        // plays at 0.3.
        player->SetVolume(soundVolume * m_MultipleVoice);
        player->SetLoop(false);
        player->Play();
    }
    StartCoroutine(ReturnWhenStopped(source));
}

engine::Task MusicManager::ReturnWhenStopped(engine::Ref<engine::AudioSource> source) {
    // A named awaitable: g++ 12 destroys captures of a temporary one in co_await twice.
    const engine::Until stopped([source] { return !source || !source->IsPlaying(); });
    // The wait also ends when the source has been destroyed, since its playing state could then
    // never change; the check below leaves before touching it.
    co_await stopped;
    std::erase(usedSoundAudioSourceList, source);
    if (!source) co_return;
    // The pool is trimmed here and not when a sound starts: a burst may create more sources than
    // poolCount, and the surplus is destroyed as each one finishes.
    if (static_cast<int>(unusedSoundAudioSourceList.size()) >= poolCount) {
        engine::Destroy(source.Get());
    } else if (std::find(unusedSoundAudioSourceList.begin(), unusedSoundAudioSourceList.end(), source) ==
               unusedSoundAudioSourceList.end()) {
        unusedSoundAudioSourceList.push_back(source);
    }
}

engine::AudioClipPtr MusicManager::GetAudioClip(const std::string& path) {
    if (auto cached = audioClipDict.find(path); cached != audioClipDict.end()) return cached->second;
    engine::Resources* resources = engine::Resources::Current();
    engine::AudioClipPtr clip = resources ? resources->Load<engine::AudioClip>(path) : nullptr;
    // A failed load is not cached, so the next request for the same path tries again.
    if (!clip) {
        engine::LogError("MusicManager: no audio clip at {}", path);
        return nullptr;
    }
    audioClipDict.emplace(path, clip);
    return clip;
}

void MusicManager::Play3dSound(const std::string& path, engine::Vector2 position) {
    engine::AudioClipPtr clip = GetAudioClip(path);
    if (!clip) return;
    // A short-lived object at the point plays the clip and goes when it has finished.
    engine::GameObject* object = engine::GameObject::Create("One shot audio", &GetGameObject());
    object->rectTransform.anchoredPosition = position;
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(soundVolume);
    source->PlayOneShot(clip);
    // The delay is the clip's length in seconds, so the object lives just long enough to be heard.
    // Its source is in neither pool list and is never reused.
    engine::Destroy(object, clip->Length());
}

// ---- music -------------------------------------------------------------------------------------

void MusicManager::PlayMusic(const std::string& path, bool isLoop) {
    engine::AudioSource* music = musicAudioSource.Get();
    if (!music) return;
    music->SetClip(GetAudioClip(path));
    music->SetLoop(isLoop);
    music->SetVolume(musicVolume);
    music->Play();
}

void MusicManager::MUsicPauseAndPlay() {
    engine::AudioSource* music = musicAudioSource.Get();
    if (!music) return;
    // A paused track resumes where it was; one that is neither playing nor paused is started with
    // Play.
    if (music->IsPlaying()) {
        music->Pause();
    } else if (music->IsPaused()) {
        music->UnPause();
    } else {
        music->Play();
    }
}

// ---- volumes -----------------------------------------------------------------------------------

void MusicManager::StoreVolumes() {
    HPrefs::SetValue<float>(musicVolumePrefs, musicVolume);
    HPrefs::SetValue<float>(soundVolumePrefs, soundVolume);
}

// Changes the fields and the stored values only; a source takes the new volume when PlayMusic or
// PlaySound next sets it.
void MusicManager::SetVolume(float music, float sound) {
    musicVolume = music;
    soundVolume = sound;
    StoreVolumes();
}

void MusicManager::SetVolume() {
    SetVolume(0.0f, 0.0f);
}

void MusicManager::ChangeMusicVolume(float volume) {
    musicVolume = volume;
    if (engine::AudioSource* music = musicAudioSource.Get()) music->SetVolume(musicVolume);
    HPrefs::SetValue<float>(musicVolumePrefs, musicVolume);
}

void MusicManager::ChangeSoundVolume(float volume) {
    soundVolume = volume;
    // Both lists are walked so that sounds already running change at once, not just the idle
    // sources.
    for (const auto* list : {&unusedSoundAudioSourceList, &usedSoundAudioSourceList}) {
        for (const auto& source : *list) {
            if (engine::AudioSource* player = source.Get()) player->SetVolume(soundVolume);
        }
    }
    HPrefs::SetValue<float>(soundVolumePrefs, soundVolume);
}

void MusicManager::ChangeMusicVolume() {
    // Mutes without storing the zero, so the next Init reads back the volume stored before.
    musicVolume = 0.0f;
    if (engine::AudioSource* music = musicAudioSource.Get()) music->SetVolume(0.0f);
}

void MusicManager::ChangeSoundVolume() {
    soundVolume = 0.0f;
    for (const auto* list : {&unusedSoundAudioSourceList, &usedSoundAudioSourceList}) {
        for (const auto& source : *list) {
            if (engine::AudioSource* player = source.Get()) player->SetVolume(0.0f);
        }
    }
}

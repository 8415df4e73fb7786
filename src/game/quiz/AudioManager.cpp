/*
 * Loads clips by name, caches them and plays each sound on a child object of its own. The Play
 * overloads narrow from id to name to clip, and the clip overload creates the source. One-shot
 * objects are scheduled for removal as they start, while looping ones last until Stop. Background
 * music is one such loop held in musicAS, and its mute switch acts through the volume, not by
 * stopping the track.
 */
#include "game/quiz/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/FilePrefs.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"

void AudioManager::onAwake() {
    Message::AddListener(MsgType::ADS_WATCH_CHANGE, {this, &AudioManager::OnAdsWatchChange});
    // Loading these clips now fills the dictionary, so their first Play needs no load.
    for (eAudioId id : cacheList)
        Get(AudioIdName(id));
}

void AudioManager::OnDestroy() {
    Message::RemoveListener(MsgType::ADS_WATCH_CHANGE, {this, &AudioManager::OnAdsWatchChange});
}

void AudioManager::OnAdsWatchChange(const std::any& param) {
    // The pointer form of any_cast gives null when the message holds something other than a bool,
    // so such a message is ignored instead of throwing.
    if (const bool* watching = std::any_cast<bool>(&param)) SetMusicPause(*watching);
}

// ---- clips -------------------------------------------------------------------------------------

engine::AudioClipPtr AudioManager::LoadFromFolders(std::string_view name) const {
    engine::Resources* resources = engine::Resources::Current();
    if (!resources) return nullptr;
    for (const std::string& folder : searchFolders) {
        std::string path = std::string(AUDIO_ROOT) + "/" + folder + "/" + std::string(name);
        // The first search folder is empty, so a clip named "spin" gives "audio//spin", which
        // becomes "audio/spin". The search resumes at the same position, so longer runs of slashes
        // shrink to one as well.
        for (size_t at = path.find("//"); at != std::string::npos; at = path.find("//", at))
            path.erase(at, 1);
        if (engine::AudioClipPtr clip = resources->Load<engine::AudioClip>(path)) return clip;
    }
    return nullptr;
}

engine::AudioClipPtr AudioManager::Get(std::string_view name) {
    auto cached = dictionary.find(name);
    // An entry with an empty clip does not count as a hit and falls through to another load.
    if (cached != dictionary.end() && cached->second) return cached->second;
    engine::AudioClipPtr clip = LoadFromFolders(name);
    if (!clip) engine::LogWarning("load audioclip failured:{}", name);
    // A missing clip is remembered as empty and looked for again next time.
    if (cached == dictionary.end()) {
        dictionary.emplace(std::string(name), clip);
    } else if (clip) {
        cached->second = clip;
    }
    return clip;
}

// ---- playing -----------------------------------------------------------------------------------

engine::AudioSource* AudioManager::Play(std::string_view name, bool isLoop, bool isCheckMuted) {
    // Testing the switch before Get keeps a muted sound from loading its clip. The clip overload
    // tests again because it can be called directly.
    if (isCheckMuted && IsSoundMuted()) return nullptr;
    engine::AudioClipPtr clip = Get(name);
    if (!clip) return nullptr;
    return Play(clip, isLoop, isCheckMuted);
}

engine::AudioSource* AudioManager::Play(eAudioId id, bool isLoop, bool isCheckMuted) {
    const std::string_view name = AudioIdName(id);
    if (name.empty()) return nullptr;
    return Play(name, isLoop, isCheckMuted);
}

engine::AudioSource* AudioManager::Play(const engine::AudioClipPtr& clip, bool isLoop, bool isCheckMuted) {
    if (isCheckMuted && IsSoundMuted()) return nullptr;
    if (!clip) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("AudioSource", &GetGameObject());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(MAX_MUSIC_VOL);
    if (isLoop) {
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
    } else {
        source->PlayOneShot(clip);
        // A one-shot is not stopped by hand: a 3 s clip has its object destroyed after 5 s. A loop
        // has no such end and stays until Stop is called with its source.
        engine::Destroy(object, clip->Length() + ONE_SHOT_EXTRA_LIFE);
    }
    _curPlaySounds.push_back(clip);
    return source;
}

void AudioManager::Stop(engine::AudioSource* source) {
    if (!source) return;
    source->Pause();
    engine::Destroy(&source->GetGameObject(), DESTROY_AFTER_STOP);
}

// ---- background music --------------------------------------------------------------------------

void AudioManager::PlayMusic() {
    // One background track at a time.
    if (engine::AudioSource* playing = musicAS.Get()) Stop(playing);
    // The mute check is off because it reads the sound-effect switch. Muted music still starts, at
    // volume 0, so that unmuting makes it heard without a restart.
    musicAS = Play(eAudioId::bgm, true, false);
    if (engine::AudioSource* music = musicAS.Get()) music->SetVolume(IsMusicMuted() ? 0.0f : MAX_MUSIC_VOL);
}

void AudioManager::StopMusic() {
    engine::AudioSource* music = musicAS.Get();
    if (music && music->IsPlaying()) Stop(music);
}

void AudioManager::SetMusicVolume(bool on) {
    // This changes only the live volume and stores nothing. Music is heard only if `on` is true
    // and the stored switch is not muted.
    if (engine::AudioSource* music = musicAS.Get())
        music->SetVolume(on && !IsMusicMuted() ? MAX_MUSIC_VOL : 0.0f);
}

void AudioManager::SetMusicPause(bool pause) {
    engine::AudioSource* music = musicAS.Get();
    if (!music) return;
    if (pause) {
        music->Pause();
    } else {
        music->UnPause();
    }
}

// ---- mute switches -----------------------------------------------------------------------------

bool AudioManager::IsSoundMuted() {
    // A missing key reads as 0, so sounds are on until the player mutes them.
    return FilePrefs::GetInt(KEY_SOUND_EFFECT, 0) == 1;
}

void AudioManager::SetIsSoundMuted(bool muted) {
    FilePrefs::SetInt(KEY_SOUND_EFFECT, muted ? 1 : 0);
}

bool AudioManager::IsMusicMuted() {
    return FilePrefs::GetInt(KEY_SOUND_MUSIC, 0) == 1;
}

void AudioManager::SetIsMusicMuted(bool muted) {
    FilePrefs::SetInt(KEY_SOUND_MUSIC, muted ? 1 : 0);
    // The running track follows the switch at once; without this the new setting would wait for
    // the next volume change.
    if (engine::AudioSource* music = musicAS.Get()) music->SetVolume(muted ? 0.0f : MAX_MUSIC_VOL);
}

void AudioManager::ToggleSound() {
    SetIsSoundMuted(!IsSoundMuted());
}

void AudioManager::ToggleMusic() {
    SetIsMusicMuted(!IsMusicMuted());
}

/*
 * Checks the game's sound with the clips from the build's asset folder while the engine is
 * advanced frame by frame. The first test only loads clips; the others build a Quiz scene with a
 * MusicManager, reach the AudioManager through its Instance, and look at the audio sources the two
 * create, how these are reused or destroyed and which volume they get. The stores belong to the
 * fixture, so what a test saves survives a reload of the scene. The last fixture swaps the asset
 * folder for a temporary one that its test fills as it goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TempAssets.h"
#include "engine/ui/Button.h"
#include "game/config/FilePrefs.h"
#include "game/config/HPrefs.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/quiz/AudioManager.h"
#include "game/quiz/ButtonAudio.h"
#include "game/quiz/MusicManager.h"
#include "game/support/EngineFixture.h"
#include "game/support/LogCapture.h"
#include "platform/Services.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

namespace {

std::filesystem::path BuiltAssets() {
    // The build has to define LYRICANTO_BINARY_DIR, and the sounds must have been built there
    // before these tests run.
    return std::filesystem::path(LYRICANTO_BINARY_DIR) / "built-assets";
}

// The loudest sample of a clip, 0…32767.
int Peak(const engine::AudioClip& clip) {
    // A clip without samples gives 0 and so fails the audibility check as well.
    int peak = 0;
    for (int16_t sample : clip.Pcm())
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

TEST(GeneratedSounds, EverySoundTheGamePlaysIsBuiltAndAudible) {
    engine::Resources resources(BuiltAssets());
    std::vector<std::string> paths = {"Sound/right", "Sound/wrong", "Sound/gold1", "Sound/taskSound",
                                      "Sound/tili",  "Sound/Zhuan", "Sound/bgup"};
    // The ids run from 0 up to the first one with an empty name, so a new id is picked up here and
    // only the count below needs changing.
    for (int id = 0; !AudioIdName(static_cast<eAudioId>(id)).empty(); ++id)
        paths.push_back("audio/" + std::string(AudioIdName(static_cast<eAudioId>(id))));
    // Seven paths listed above plus ten ids. The count guards the loop, which would stop early
    // without notice if an id in the middle had no name.
    ASSERT_EQ(paths.size(), 7u + 10u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto clip = resources.Load<engine::AudioClip>(path);
        ASSERT_TRUE(clip);
        // The bounds catch a clip that loads but is practically empty, overlong or nearly silent;
        // 8000 is about a quarter of full scale.
        EXPECT_GT(clip->Length(), 0.03f);
        EXPECT_LT(clip->Length(), 10.0f);
        EXPECT_GT(Peak(*clip), 8000) << "not silent";
    }
}

// A scene with a MusicManager and (through Instance) the app-wide AudioManager, the preference
// and save-file stores in memory, the built sounds as the resources.
class AudioPlaybackTest : public EngineFixture {
protected:
    // The path parameter lets a derived fixture bring its own folder. The scene is already loaded
    // in this constructor, so the members its builder reads need their values from their
    // initialisers; the body of a derived constructor runs too late to change them for the first
    // load.
    explicit AudioPlaybackTest(std::filesystem::path assets = BuiltAssets())
        : resources_(std::move(assets)), saveFile_(platform::SaveFileStore::InMemory()) {
        services_.preferences = &preferences_;
        services_.saveFile = saveFile_.get();
        scope_ = std::make_unique<platform::ScopedServices>(services_);
        engine::Resources::SetCurrent(&resources_);
        // Listeners are process-wide, and leftovers from an earlier test would also receive the
        // messages sent here.
        Message::RemoveAllListeners();
        RegisterScene("Quiz", [this](engine::Scene&) {
            auto* music = engine::GameObject::Create("Music")->AddComponent<MusicManager>();
            music->soundVolume = sceneSoundVolume_;
            music->musicVolume = 0.6f;
        });
        LoadScene("Quiz");
    }
    ~AudioPlaybackTest() override {
        // The components go while the resources and the service scope still exist, since both are
        // members and are destroyed after this body.
        Engine().Shutdown();
        engine::Resources::SetCurrent(nullptr);
        Message::RemoveAllListeners();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine().RunFrame();
    }
    // The extra frame makes up for the truncation, so the time run is not short: 1.0 s gives 61
    // frames.
    void RunSeconds(double seconds) { Frames(static_cast<int>(seconds * 60.0) + 1); }

    // The sources the AudioManager made for what it plays.
    std::vector<engine::AudioSource*> AppSources() {
        // The search starts at the AudioManager's own object, so the sources of the scene's
        // MusicManager are not counted.
        std::vector<engine::AudioSource*> found;
        AudioManager::Instance()->GetGameObject().GetComponentsInChildren<engine::AudioSource>(found, true);
        return found;
    }
    engine::Button* MakeButton(bool silent) {
        auto* object = engine::GameObject::Create(silent ? "SilentButton" : "Button");
        auto* button = object->AddComponent<engine::Button>();
        // The ignore marker goes on before ButtonAudio, so it is already there whenever
        // ButtonAudio looks for it.
        if (silent) object->AddComponent<ButtonAudioIgnore>();
        object->AddComponent<ButtonAudio>();
        return button;
    }

    // Read afresh by the scene's builder at each load; it is 1 so that a stored volume has
    // something different to override.
    float sceneSoundVolume_ = 1.0f;
    engine::Resources resources_;
    platform::MemoryPreferenceStore preferences_;
    std::unique_ptr<platform::SaveFileStore> saveFile_;
    platform::Services services_;
    // Declared after the stores and the service table, and therefore destroyed before them.
    std::unique_ptr<platform::ScopedServices> scope_;
};

TEST_F(AudioPlaybackTest, OverlappingSoundsShareAPoolThatKeepsFiveFreeSources) {
    MusicManager& music = *MusicManager::Instance();
    // All six start before a frame runs, so no source has come free and each sound needs its own.
    for (int i = 0; i < 6; ++i)
        music.PlaySound("Sound/right", 0.5f);
    ASSERT_EQ(music.usedSoundAudioSourceList.size(), 6u);
    EXPECT_TRUE(music.unusedSoundAudioSourceList.empty());
    for (const auto& source : music.usedSoundAudioSourceList) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f) << "sound volume × factor";
    }
    // A copy of the reference, taken now because the list is empty by the time it is checked; it
    // turns false when its object is destroyed.
    const auto lastPlayed = music.usedSoundAudioSourceList.back();

    // The extra 0.1 s leaves a few frames in which the manager can notice the end and sort its
    // sources.
    RunSeconds(music.GetAudioClip("Sound/right")->Length() + 0.1);
    EXPECT_TRUE(music.usedSoundAudioSourceList.empty());
    EXPECT_EQ(music.unusedSoundAudioSourceList.size(), 5u);
    EXPECT_FALSE(lastPlayed) << "the sixth source was destroyed";

    // The pool is reused, not grown.
    music.PlaySound("Sound/gold1", 1.0f);
    // One of the five free sources is taken, so four stay free and the object still carries six:
    // the music source, four free and one in use.
    EXPECT_EQ(music.unusedSoundAudioSourceList.size(), 4u);
    std::vector<engine::AudioSource*> sources;
    music.GetGameObject().GetComponents<engine::AudioSource>(sources);
    EXPECT_EQ(sources.size(), 1u + 5u) << "the music source and the pool";
}

TEST_F(AudioPlaybackTest, AMissingClipIsLoggedPlaysNothingAndStillReturnsItsSource) {
    LogCapture log;
    MusicManager& music = *MusicManager::Instance();
    // The source is taken even though the clip is missing. It sits in the used list without
    // playing and has to find its way back to the free list, or each miss would cost a source.
    music.PlaySound("Sound/nothing", 1.0f);
    ASSERT_EQ(music.usedSoundAudioSourceList.size(), 1u);
    EXPECT_FALSE(music.usedSoundAudioSourceList[0]->IsPlaying());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("Sound/nothing"), std::string::npos);
    EXPECT_EQ(log.levels.back(), engine::LogLevel::Error);
    Frames(2);
    EXPECT_TRUE(music.usedSoundAudioSourceList.empty());
    EXPECT_EQ(music.unusedSoundAudioSourceList.size(), 1u);
    // The key itself is counted, so an entry holding a null clip would fail here too.
    EXPECT_EQ(music.audioClipDict.count("Sound/nothing"), 0u) << "nothing cached";
}

TEST_F(AudioPlaybackTest, StoredVolumesOutliveTheSceneAndZerosStaySilent) {
    // Without arguments both volumes become zero and are stored. The default of -1 in the reads
    // below tells a stored zero from a value that was never written.
    MusicManager::Instance()->SetVolume();
    EXPECT_EQ(HPrefs::GetValue<float>("MusicVolume", -1.0f), 0.0f);
    EXPECT_EQ(HPrefs::GetValue<float>("SoundVolume", -1.0f), 0.0f);

    LoadScene("Quiz");  // a new MusicManager, with the scene's volume 1
    MusicManager& music = *MusicManager::Instance();
    EXPECT_EQ(music.soundVolume, 0.0f) << "the stored zero wins";
    music.PlaySound("Sound/right", 1.0f);
    EXPECT_EQ(music.usedSoundAudioSourceList.back()->Volume(), 0.0f);

    music.SetVolume(0.7f, 0.25f);
    LoadScene("Quiz");
    EXPECT_FLOAT_EQ(MusicManager::Instance()->musicVolume, 0.7f);
    EXPECT_FLOAT_EQ(MusicManager::Instance()->soundVolume, 0.25f);

    // Changing one volume applies it to every pooled source; the form without a value does not
    // store.
    MusicManager& again = *MusicManager::Instance();
    // A sound has to be in use here, because the volume change is checked on a source that is
    // already playing.
    again.PlaySound("Sound/right", 1.0f);
    again.ChangeSoundVolume(0.4f);
    EXPECT_FLOAT_EQ(again.usedSoundAudioSourceList.back()->Volume(), 0.4f);
    again.ChangeSoundVolume();
    EXPECT_EQ(again.usedSoundAudioSourceList.back()->Volume(), 0.0f);
    // The stored value is still 0.4, so a later load would start from that and not from the zero
    // just applied.
    EXPECT_FLOAT_EQ(HPrefs::GetValue<float>("SoundVolume"), 0.4f);
}

TEST_F(AudioPlaybackTest, TheQuizMusicPausesAndGoesOnWhereItWas) {
    MusicManager& music = *MusicManager::Instance();
    music.PlayMusic("audio/game_bgm", true);
    engine::AudioSource& source = *music.musicAudioSource;
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.Loop());
    EXPECT_FLOAT_EQ(source.Volume(), 0.6f);
    RunSeconds(1.0);
    // One method both pauses and resumes, depending on the current state, so the calls come in
    // pairs.
    music.MUsicPauseAndPlay();
    EXPECT_FALSE(source.IsPlaying());
    const float heldAt = source.Time();
    // The position must be well past zero, or a restart could not be told from a resume.
    EXPECT_GT(heldAt, 0.9f);
    // Time spent paused must not count: a position that ran on would be about a second off, far
    // outside the tolerance of 0.02.
    RunSeconds(1.0);
    music.MUsicPauseAndPlay();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), heldAt, 0.02f) << "resumed, not restarted";
}

TEST_F(AudioPlaybackTest, MutedSoundsSilenceClicksAndTheWheelButNotTheQuiz) {
    engine::Button* button = MakeButton(false);
    button->Press();
    ASSERT_EQ(AppSources().size(), 1u);
    // A raw pointer, valid only until the one-shot's object is destroyed further down.
    engine::AudioSource* click = AppSources()[0];
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_FLOAT_EQ(click->Volume(), AudioManager::MAX_MUSIC_VOL);
    ASSERT_EQ(AudioManager::Instance()->CurPlaySounds().size(), 1u);
    EXPECT_EQ(AudioManager::Instance()->CurPlaySounds()[0]->Name(), "button");
    RunSeconds(AudioManager::Instance()->Get("button")->Length() + 2.1);
    EXPECT_TRUE(AppSources().empty()) << "a one-shot's object goes 2 s after its clip";

    AudioManager::ToggleSound();
    // The stored number means muted: 1 after the first toggle, 0 after the second. Each read
    // passes the opposite of the expected value as its default, so a key that was not written
    // fails the check.
    EXPECT_EQ(FilePrefs::GetInt("sound_effect", 0), 1);
    EXPECT_TRUE(AudioManager::IsSoundMuted());
    button->Press();
    // While sounds are muted no source is made and the result is null, which a caller has to
    // expect.
    EXPECT_EQ(AudioManager::Instance()->PlayOneShot(eAudioId::spin), nullptr);
    EXPECT_TRUE(AppSources().empty());
    // The MusicManager plays on regardless of the AudioManager's switch.
    MusicManager::Instance()->PlaySound("Sound/right", 1.0f);
    EXPECT_TRUE(MusicManager::Instance()->usedSoundAudioSourceList.back()->IsPlaying());
    // The music ignores the sound switch.
    AudioManager::Instance()->PlayMusic();
    EXPECT_TRUE(AudioManager::Instance()->musicAS);

    AudioManager::ToggleSound();
    EXPECT_EQ(FilePrefs::GetInt("sound_effect", 1), 0);
    // Sounds are on again at this point, so the silence can only come from the ignore marker.
    MakeButton(true)->Press();
    EXPECT_EQ(AppSources().size(), 1u) << "only the music; the ignored button stays silent";
}

TEST_F(AudioPlaybackTest, BackgroundMusicFollowsItsSwitchAndPausesForAds) {
    AudioManager& audio = *AudioManager::Instance();
    // Muting comes before the start, so the source exists at volume 0 and switching the music on
    // only has to raise the volume of that same source.
    audio.SetIsMusicMuted(true);
    audio.PlayMusic();
    engine::AudioSource* music = audio.musicAS.Get();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->Loop());
    EXPECT_EQ(music->Volume(), 0.0f) << "muted music plays silently";
    audio.ToggleMusic();
    EXPECT_EQ(FilePrefs::GetInt("sound_music", 1), 0);
    EXPECT_FLOAT_EQ(music->Volume(), AudioManager::MAX_MUSIC_VOL);

    // The message carries a bool: true pauses the music, false lets it go on.
    Message::Send(MsgType::ADS_WATCH_CHANGE, std::any(true));
    EXPECT_FALSE(music->IsPlaying());
    Message::Send(MsgType::ADS_WATCH_CHANGE, std::any(false));
    EXPECT_TRUE(music->IsPlaying());

    audio.StopMusic();
    // Right after the stop the source still exists and may be read. After the next frames the raw
    // pointer is dangling, so the manager's own reference is asked instead.
    EXPECT_FALSE(music->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(audio.musicAS) << "a stopped source's object goes 0.1 s later";
}

// The temporary folder is a function-local static because the base class needs its path before any
// member of this class exists. It is shared by the whole class, so files copied by one test would
// still be there for the next.
class AudioLookupTest : public AudioPlaybackTest {
protected:
    AudioLookupTest() : AudioPlaybackTest(Assets().Root()) {}
    static testing_media::TempAssets& Assets() {
        static testing_media::TempAssets assets;
        return assets;
    }
};

TEST_F(AudioLookupTest, NamedSoundsAreSearchedInTheFoldersInOrderAndMissesAreRetried) {
    // Tell the candidates apart by their lengths.
    const auto built = BuiltAssets() / "Resources";
    // Two different clips are stored under the same name, so the length of the one returned tells
    // which folder it came from. This needs peak and win to differ in length.
    Assets().CopyResource("audio/UI/button.wav", built / "audio/peak.wav");
    Assets().CopyResource("audio/Voices/button.wav", built / "audio/win.wav");
    // Needed after each copy, so that the resources take in files added since they were opened.
    resources_.Refresh();
    // Measured through a second Resources on the built folder, as the temporary one has no
    // audio/win.
    const float winLength = engine::Resources(BuiltAssets()).Load<engine::AudioClip>("audio/win")->Length();

    AudioManager& audio = *AudioManager::Instance();
    auto clip = audio.Get("button");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), winLength) << "audio/Voices comes before audio/UI";

    Assets().CopyResource("audio/button.wav", built / "audio/peak.wav");
    resources_.Refresh();
    // The same clip object comes back although another candidate has appeared meanwhile.
    EXPECT_EQ(audio.Get("button"), clip) << "found clips are cached";

    LogCapture log;
    EXPECT_EQ(audio.Get("spin"), nullptr);
    EXPECT_EQ(audio.Play(eAudioId::spin, false, true), nullptr);
    ASSERT_FALSE(log.lines.empty());
    // The first line stems from the Get above and is compared letter for letter, so the manager's
    // wording must stay as it is.
    EXPECT_EQ(log.lines[0], "load audioclip failured:spin");
    Assets().CopyResource("audio/Musics/spin.wav", built / "audio/spin.wav");
    resources_.Refresh();
    EXPECT_TRUE(audio.Get("spin")) << "a miss is looked for again";
}

}  // namespace

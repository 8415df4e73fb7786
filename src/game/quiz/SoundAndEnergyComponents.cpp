/*
 * Binds the energy and sound component classes to the names layouts use, with the fields that can
 * be filled and the methods that can be called by name. The strings are the link to layout data: a
 * C++ member can be renamed freely, but a changed string no longer matches layouts that use it.
 */
#include "game/quiz/SoundAndEnergyComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/quiz/AudioManager.h"
#include "game/quiz/ButtonAudio.h"
#include "game/quiz/DealPowerManager.h"
#include "game/quiz/MusicManager.h"

void RegisterSoundAndEnergyComponents(engine::ComponentRegistry& registry) {
    registry.Register<DealPowerManager>("DealPowerManager")
        .Field("powerValue", &DealPowerManager::powerValue)
        .Field("powerTime", &DealPowerManager::powerTime)
        .Field("Max体力", &DealPowerManager::Max体力)
        .Field("恢复一点体力时间", &DealPowerManager::恢复一点体力时间)
        .Method("CostPower", [](DealPowerManager& power) { power.CostPower(); })
        .Method<int>("AddPower", [](DealPowerManager& power, int value) { power.AddPower(value); });
    // A layout call supplies only the path; the second argument of PlaySound is fixed at 1.0f
    // here.
    registry.Register<MusicManager>("MusicManager")
        .Field("musicVolume", &MusicManager::musicVolume)
        .Field("soundVolume", &MusicManager::soundVolume)
        .Method<std::string>("PlaySound",
                             [](MusicManager& music, std::string path) { music.PlaySound(path, 1.0f); });
    registry.Register<AudioManager>("AudioManager").Field("cacheList", &AudioManager::cacheList);
    // Layouts give the sound by name, so this table has to follow eAudioId. A new enumerator needs
    // an entry here as well as in AudioIdName.
    registry.Register<ButtonAudio>("ButtonAudio")
        .Field("audioId", &ButtonAudio::audioId,
               {{"bgm", eAudioId::bgm},
                {"button", eAudioId::button},
                {"go321", eAudioId::go321},
                {"drag", eAudioId::drag},
                {"failed", eAudioId::failed},
                {"game_bgm", eAudioId::game_bgm},
                {"getmoney", eAudioId::getmoney},
                {"peak", eAudioId::peak},
                {"win", eAudioId::win},
                {"spin", eAudioId::spin}})
        .Field("button", &ButtonAudio::button);
    // Has no fields or methods to bind, so a layout can only place it on an object.
    registry.Register<ButtonAudioIgnore>("ButtonAudioIgnore");
}

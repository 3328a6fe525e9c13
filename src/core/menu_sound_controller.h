#pragma once
// The interface sound player: kept across scenes, one per process; plays interface
// sounds by type from its pools and holds the menu and mini-game music.
#include <vector>

#include "core/audio_pool.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {
struct AudioSource;
}

class MenuSoundController : public engine::Behaviour {
public:
    engine::AudioSource* menuMusicSource = nullptr;
    engine::AudioSource* miniGameMusicSource = nullptr;
    std::vector<AudioPool> pool;
    AudioList audioList;

    static MenuSoundController* instance();

    void playFromPool(AudioType audioType);
    static void startMenuMusic();
    static void stopMenuMusic();
    static void startMiniGameMusic();
    static void stopMiniGameMusic(bool shouldFade);
    void sfxVolumeChanged(float newVolume);
    void musicVolumeChanged(float newVolume);

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Task fadeMiniGameMusic();

    static inline MenuSoundController* instance_ = nullptr;
    engine::Subscription sfxSubscription_, musicSubscription_;
};

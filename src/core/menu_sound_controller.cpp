/*
 * Runs the single player of interface sounds and music that outlives scene changes. awake claims
 * the static pointer or destroys the newcomer, and onEnable and start do nothing on a component
 * that does not hold it. Volume changes arrive through two subscriptions held while enabled, and
 * start applies the current volumes once. The static music calls go through instance and are
 * ignored when there is no player.
 */
#include "core/menu_sound_controller.h"

#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"

MenuSoundController* MenuSoundController::instance() {
    if (!instance_ && engine::World::exists())
        instance_ = engine::World::current().findObjectOfType<MenuSoundController>();
    return instance_;
}

void MenuSoundController::awake() {
    // instance may already have found this very component before awake ran, so only a different
    // holder makes this one a duplicate.
    if (instance_ && instance_ != this) {
        object().destroy();
        return;
    }
    // Only a root object asks to be kept; one with a parent shares its parent's lifetime.
    if (!object().parent()) object().keepAcrossLoads();
    instance_ = this;
    audioList.clear();
    buildPools(pool, object(), audioList);
}

void MenuSoundController::onEnable() {
    if (instance_ != this) return;
    // The callbacks capture this, so onDisable must drop the subscriptions before the component
    // goes away.
    sfxSubscription_ = DataController::sfxVolumeChanged.subscribe([this](float v) { sfxVolumeChanged(v); });
    musicSubscription_ = DataController::musicVolumeChanged.subscribe([this](float v) { musicVolumeChanged(v); });
}

void MenuSoundController::start() {
    if (instance_ != this) return;
    if (DataController* data = DataController::instance()) {
        musicVolumeChanged(data->musicVolume());
        sfxVolumeChanged(data->sfxVolume());
    }
}

void MenuSoundController::onDisable() {
    sfxSubscription_.reset();
    musicSubscription_.reset();
}

void MenuSoundController::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void MenuSoundController::playFromPool(AudioType audioType) { playFromList(audioList, audioType); }

void MenuSoundController::startMenuMusic() {
    if (auto* m = instance(); m && m->menuMusicSource) m->menuMusicSource->play();
}

void MenuSoundController::stopMenuMusic() {
    if (auto* m = instance(); m && m->menuMusicSource) m->menuMusicSource->stop();
}

void MenuSoundController::startMiniGameMusic() {
    auto* m = instance();
    if (!m || !m->miniGameMusicSource) return;
    // Set again on each start because a fade leaves the source almost silent.
    if (DataController* data = DataController::instance()) m->miniGameMusicSource->volume = data->musicVolume();
    m->miniGameMusicSource->play();
}

void MenuSoundController::stopMiniGameMusic(bool shouldFade) {
    auto* m = instance();
    if (!m || !m->miniGameMusicSource) return;
    if (shouldFade)
        m->startTask(m->fadeMiniGameMusic());
    else
        m->miniGameMusicSource->stop();
}

// Lowers the volume in a straight line over one second of world time, then stops the source. From
// 0.8, a quarter of a second in gives 0.8 * 0.75 = 0.6. The loop ends before writing once a full
// second has passed, so the factor never turns negative.
engine::Task MenuSoundController::fadeMiniGameMusic() {
    engine::AudioSource* src = miniGameMusicSource;
    const auto& time = world().time();
    const double begin = time.time;
    const float startVolume = src->volume;
    for (;;) {
        co_await engine::nextFrame();
        const auto elapsed = static_cast<float>(time.time - begin);
        if (elapsed >= 1.0f) break;
        src->volume = startVolume * (1.0f - elapsed);
    }
    src->stop();
}

void MenuSoundController::sfxVolumeChanged(float newVolume) {
    for (AudioPool& p : pool) p.setVolume(newVolume);
}

void MenuSoundController::musicVolumeChanged(float newVolume) {
    if (menuMusicSource) menuMusicSource->volume = newVolume;
    if (miniGameMusicSource) miniGameMusicSource->volume = newVolume;
}

#pragma once
// The in-run sound player of a run scene: pooled effects by type, the engine loops that
// follow the bike's revolutions and load, nitro, brake, wind, the run music, and the
// listener fades of pause, resume and restart.
#include <string>
#include <vector>

#include "core/audio_pool.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {
struct AudioSource;
}

class SoundController : public engine::Behaviour {
public:
    float sfxVolume = 1;
    float musicVolume = 1;
    float carEngineVolume = 0;
    float carEngineLoadVolume = 0;
    float carEnginePitch = 0;
    float carWindVolume = 0;
    engine::AudioSource* audioCarEngine = nullptr;
    engine::AudioSource* audioCarEngineLoad = nullptr;
    engine::AudioSource* audioCarNitroStart = nullptr;
    engine::AudioSource* audioCarNitroLoop = nullptr;
    engine::AudioSource* audioCarNitroEnd = nullptr;
    engine::AudioSource* audioCarBrake = nullptr;
    engine::AudioSource* audioWind = nullptr;
    engine::AudioSource* audioMusic = nullptr;
    std::vector<std::string> musicSounds;
    std::vector<AudioPool> pool;
    engine::TaskHandle audioCarBrakeEnumerator;
    AudioList audioList;

    static SoundController* instance();

    void playFromPool(AudioType audioType);
    void sfxVolumeChanged(float newVolume);
    void musicVolumeChanged(float newVolume);
    void startMusic();
    void fadeInMusicVolume();
    void fadeOutMusicVolume();
    void stopMusic();
    void resumeMusic();
    void slowDownAudio();
    void endSlowDownAudio();
    void fadeOutAllSounds();
    void fadeInAllSounds();

    void setCarEngineSound(const std::string& id, engine::Object& carTransform);
    void startCarEngineSound();
    void stopCarEngineSound();
    void fadeInCarEngineVolume();
    void fadeOutCarEngineVolume();
    void setCarEngineSoundPitch(float rpm, int shift, bool load);
    void setWindSoundVolume(float vol);
    void startNitroSound();
    void stopNitroSound();
    void startBrakeSound();
    void endBrakeSound();

    void start() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Task volumeTween(engine::AudioSource* source, float from, float to, float duration);
    engine::Task brakeFade();
    engine::Task listenerFade(float target);
    // One listener fade at a time: a new one replaces the running one.
    void fadeListenerTo(float target);
    void setListenerNow(float volume);

    static inline SoundController* instance_ = nullptr;
    engine::TaskHandle listenerFade_;
    std::vector<engine::Subscription> subscriptions_;
};

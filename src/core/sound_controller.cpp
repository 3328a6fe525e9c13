/*
 * Plays and mixes the sounds of a run. The volume settings arrive through DataController's events,
 * while the engine and wind levels are kept apart from them, and update() multiplies the two each
 * frame. Pause, resume and restart change the shared listener volume instead, which leaves the
 * volumes of the single sources alone. Music and wind exclude each other: the wind plays when the
 * music volume is zero. setCarEngineSoundPitch() moves the engine levels one step per call, so it
 * has to be called continually during a ride.
 */
#include "core/sound_controller.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "core/sound_data.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "runs/game_controller.h"

namespace {
constexpr float kMusicFadeSeconds = 0.4f;
constexpr float kBrakeFadeSeconds = 0.3f;
constexpr float kListenerFadeRate = 2.0f;  // volume per real second: 1 -> 0 in 0.5 s

void playIf(engine::AudioSource* s) {
    if (s) s->play();
}
void stopIf(engine::AudioSource* s) {
    if (s) s->stop();
}
}  // namespace

SoundController* SoundController::instance() {
    if (!instance_ && engine::World::exists()) instance_ = engine::World::current().findObjectOfType<SoundController>();
    return instance_;
}

void SoundController::start() {
    instance_ = this;
    engine::Object* holder = world().createObject("AudioPool");
    // Emptied first so that buildPools() fills a fresh list.
    audioList.clear();
    buildPools(pool, *holder, audioList);
    // The subscriptions report later changes only, so the volumes in force now are fetched and
    // applied once by hand.
    if (DataController* data = DataController::instance()) {
        sfxVolumeChanged(data->sfxVolume());
        musicVolumeChanged(data->musicVolume());
    }
}

// Each enable adds one set of subscriptions and onDisable() empties the list, so switching the
// object off and on does not make a handler run twice.
void SoundController::onEnable() {
    subscriptions_.push_back(DataController::sfxVolumeChanged.subscribe([this](float v) { sfxVolumeChanged(v); }));
    subscriptions_.push_back(DataController::musicVolumeChanged.subscribe([this](float v) { musicVolumeChanged(v); }));
    subscriptions_.push_back(GameController::gamePaused.subscribe([this] { fadeListenerTo(0.0f); }));
    subscriptions_.push_back(GameController::gameResumed.subscribe([this] { fadeListenerTo(1.0f); }));
    // A restart does not fade: the listener returns to full volume at once, even from the middle
    // of a pause fade.
    subscriptions_.push_back(GameController::gameRestarted.subscribe([this] { setListenerNow(1.0f); }));
}

void SoundController::onDisable() { subscriptions_.clear(); }

void SoundController::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// With sfxVolume 0.8 and carEngineVolume 1 the engine plays at 0.8 * 1 * 0.5 = 0.4. A volume
// written directly to one of these three sources lasts only until the next update, so change the
// level fields instead.
void SoundController::update() {
    if (audioCarEngine) audioCarEngine->volume = sfxVolume * carEngineVolume * 0.5f;
    if (audioCarEngineLoad) audioCarEngineLoad->volume = sfxVolume * carEngineLoadVolume * 0.5f;
    if (audioWind) audioWind->volume = sfxVolume * carWindVolume;
}

void SoundController::playFromPool(AudioType audioType) { playFromList(audioList, audioType); }

void SoundController::sfxVolumeChanged(float newVolume) {
    sfxVolume = newVolume;
    for (AudioPool& p : pool) p.setVolume(newVolume);
}

void SoundController::musicVolumeChanged(float newVolume) {
    musicVolume = newVolume;
    if (audioMusic) {
        audioMusic->volume = newVolume;
        // Raising the volume from zero starts a random track, while moving between two audible
        // levels lets the current track play on.
        if (newVolume > 0) {
            if (!audioMusic->isPlaying()) startMusic();
        } else {
            audioMusic->stop();
        }
    }
    // The wind is heard only with the music switched off.
    if (newVolume != 0)
        stopIf(audioWind);
    else
        playIf(audioWind);
}

void SoundController::startMusic() {
    // An empty list must be refused here, as there would be no valid index to pick below.
    if (!audioMusic || musicSounds.empty() || !(musicVolume > 0)) return;
    const int pick = engine::Random::range(0, static_cast<int>(musicSounds.size()));
    audioMusic->clip = musicSounds[static_cast<std::size_t>(pick)];
    audioMusic->play();
}

// Rises from silence whatever the current volume is. A track that is still playing goes on from
// where it is; otherwise startMusic() picks a new one.
void SoundController::fadeInMusicVolume() {
    if (!audioMusic) return;
    if (!audioMusic->isPlaying()) startMusic();
    startTask(volumeTween(audioMusic, 0.0f, musicVolume, kMusicFadeSeconds));
}

void SoundController::fadeOutMusicVolume() {
    if (!audioMusic) return;
    // Only the volume goes down. The source keeps playing silently, which is why
    // fadeInMusicVolume() can take up the same track again.
    startTask(volumeTween(audioMusic, audioMusic->volume, 0.0f, kMusicFadeSeconds));
}

void SoundController::stopMusic() { stopIf(audioMusic); }
void SoundController::resumeMusic() { playIf(audioMusic); }

void SoundController::slowDownAudio() {
    // The time scale is read once per call: at 0.5 the music plays at half pitch, and it follows a
    // further change only if this is called again.
    if (audioMusic) audioMusic->pitch = world().time().timeScale;
}
void SoundController::endSlowDownAudio() {
    if (audioMusic) audioMusic->pitch = 1.0f;
}

void SoundController::fadeOutAllSounds() { fadeListenerTo(0.0f); }
void SoundController::fadeInAllSounds() { fadeListenerTo(1.0f); }

engine::Task SoundController::volumeTween(engine::AudioSource* source, float from, float to, float duration) {
    const auto& time = world().time();
    const double begin = time.time;
    for (;;) {
        co_await engine::nextFrame();
        // The difference is taken in double and narrowed afterwards, so a long running time costs
        // no precision. From 0.8 to 0 over 0.4 s, the volume after 0.1 s is 0.8 - 0.8 * 0.25 =
        // 0.6.
        const auto elapsed = static_cast<float>(time.time - begin);
        // Leaves before the division, so a duration of zero is fine and just sets the target after
        // one frame.
        if (elapsed >= duration) break;
        source->volume = from + (to - from) * elapsed / duration;
    }
    source->volume = to;
}

// Looks up the paths that SoundData::load() builds, such as "Sounds/Car/default_off". The "_off"
// clip is for riding without load, the "_on" clip for riding under load. The sources are then hung
// on the bike so that they move with it.
void SoundController::setCarEngineSound(const std::string& id, engine::Object& carTransform) {
    const SoundData& sounds = SoundData::current();
    const auto clipFor = [&](const std::string& path) -> std::optional<std::string> {
        auto clip = sounds.clipAt(path);
        if (!clip) spdlog::error("no engine sound at '{}'; the bike keeps the scene's engine clip", path);
        return clip;
    };
    if (auto c = clipFor("Sounds/Car/" + id + "_off"); c && audioCarEngine) audioCarEngine->clip = *c;
    if (auto c = clipFor("Sounds/Car/" + id + "_on"); c && audioCarEngineLoad) audioCarEngineLoad->clip = *c;

    for (engine::AudioSource* s :
         {audioCarEngine, audioCarEngineLoad, audioCarNitroStart, audioCarNitroLoop, audioCarNitroEnd}) {
        if (!s) continue;
        s->object().setParent(&carTransform);
        // Set after the change of parent, because the position is relative to the bike.
        s->object().transform.localPosition = {0.0f, 0.0f, 0.0f};
    }
    if (audioWind) {
        audioWind->object().setParent(&carTransform);
        audioWind->object().transform.localPosition = {0.0f, 1.33f, 0.0f};
    }
}

void SoundController::startCarEngineSound() {
    carEngineVolume = 0;
    carEngineLoadVolume = 0;
    // The sources are silenced directly as well, since update() would otherwise apply the zeroed
    // levels only after the loops had begun at their old volume.
    for (engine::AudioSource* s : {audioCarEngine, audioCarEngineLoad}) {
        if (!s) continue;
        s->volume = 0;
        s->play();
    }
    // Same rule as in musicVolumeChanged(): with music on, the wind stays off; without it, the
    // wind starts silent and waits for setWindSoundVolume().
    if (musicVolume != 0) {
        stopIf(audioWind);
    } else {
        carWindVolume = 0;
        if (audioWind) {
            audioWind->volume = 0;
            audioWind->play();
        }
    }
}

void SoundController::stopCarEngineSound() {
    stopIf(audioCarEngine);
    stopIf(audioCarEngineLoad);
    stopIf(audioWind);
}

// Takes one step towards the sound of low revolutions without load, with a volume target of 0.5 *
// 0.1 + 0.5 = 0.55. It must be repeated each frame to get there.
void SoundController::fadeInCarEngineVolume() { setCarEngineSoundPitch(0.1f, 0, false); }

// Sets the levels to zero in one go, and the next update() silences the sources. The loops keep
// running until stopCarEngineSound().
void SoundController::fadeOutCarEngineVolume() {
    carEngineVolume = 0;
    carEngineLoadVolume = 0;
    if (audioWind && audioWind->isPlaying()) carWindVolume = 0;
}

void SoundController::setCarEngineSoundPitch(float rpm, int /*shift*/, bool load) {
    const auto& time = world().time();
    // The share of the remaining distance covered by this call: 0.2 for a frame of 0.02 s. The
    // clamp makes a frame of 0.1 s or longer land on the target instead of overshooting it.
    const float k = std::clamp(10.0f * time.deltaTime, 0.0f, 1.0f);
    const float a = 0.5f * rpm + 0.5f;
    // The two loops cross-fade: the one that fits the load heads for a, the other for 0. At rpm 1
    // under load a is 1, so with k = 0.2 the load loop rises from 0 to 0.2 in the first step.
    carEngineVolume += ((load ? 0.0f : a) - carEngineVolume) * k;
    carEngineLoadVolume += ((load ? a : 0.0f) - carEngineLoadVolume) * k;
    carEnginePitch = time.timeScale * (carEnginePitch + (0.5f * rpm + 0.7f - carEnginePitch) * k);
    if (audioCarEngine) audioCarEngine->pitch = carEnginePitch;
    if (audioCarEngineLoad) audioCarEngineLoad->pitch = carEnginePitch;
}

void SoundController::setWindSoundVolume(float vol) { carWindVolume = vol; }

void SoundController::startNitroSound() {
    for (engine::AudioSource* s : {audioCarNitroStart, audioCarNitroLoop}) {
        if (!s) continue;
        // Taken once at the start, as update() does not touch the nitro sources.
        s->volume = sfxVolume;
        s->play();
    }
}

void SoundController::stopNitroSound() {
    stopIf(audioCarNitroStart);
    stopIf(audioCarNitroLoop);
    if (audioCarNitroEnd) {
        audioCarNitroEnd->volume = sfxVolume;
        audioCarNitroEnd->play();
    }
}

void SoundController::startBrakeSound() {
    // A fade left over from the last braking would turn this new sound down and then stop it.
    stopTask(audioCarBrakeEnumerator);
    audioCarBrakeEnumerator = {};
    if (!audioCarBrake) return;
    audioCarBrake->pitch = engine::Random::range(0.9f, 1.1f);
    audioCarBrake->volume = sfxVolume;
    audioCarBrake->play();
}

void SoundController::endBrakeSound() {
    if (!audioCarBrake) return;
    stopTask(audioCarBrakeEnumerator);
    audioCarBrakeEnumerator = startTask(brakeFade());
}

// Starts from the effects volume, not from the source's own: at 0.8, halfway through the 0.3 s,
// the brake is at 0.4. The source is stopped at the end, and the handle is cleared because the
// task is over.
engine::Task SoundController::brakeFade() {
    const auto& time = world().time();
    const double begin = time.time;
    const float from = sfxVolume;
    for (;;) {
        co_await engine::nextFrame();
        const auto elapsed = static_cast<float>(time.time - begin);
        if (elapsed >= kBrakeFadeSeconds) break;
        audioCarBrake->volume = from * (1.0f - elapsed / kBrakeFadeSeconds);
    }
    audioCarBrake->volume = 0;
    audioCarBrake->stop();
    audioCarBrakeEnumerator = {};
}

void SoundController::fadeListenerTo(float target) {
    stopTask(listenerFade_);
    listenerFade_ = startTask(listenerFade(target));
}

// The running fade is stopped first, or it would overwrite this volume on its next frame.
void SoundController::setListenerNow(float volume) {
    stopTask(listenerFade_);
    listenerFade_ = {};
    engine::AudioSource::listenerVolume() = volume;
}

// Counts in unscaled time, so the fade also runs while the game's time is slowed or halted. The
// speed is fixed rather than the length: a full fade takes 0.5 s, and one that begins at 0.5 takes
// 0.25 s.
engine::Task SoundController::listenerFade(float target) {
    float& global = engine::AudioSource::listenerVolume();
    float v = global;
    if (v == target) {
        global = target;
        co_return;
    }
    const float direction = target > v ? 1.0f : -1.0f;
    for (;;) {
        co_await engine::nextFrame();
        global = v;
        v += direction * kListenerFadeRate * world().time().unscaledDeltaTime;
        // The step can pass the target, so the test depends on the direction and the exact target
        // is written after the loop.
        if ((direction > 0 && v >= target) || (direction < 0 && v <= target)) break;
    }
    global = target;
}

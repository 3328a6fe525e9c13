#pragma once
// The rain of a run: the volume with its spray on the road, the race camera's water drops
// and the rain sound, by the quality and sound-effects settings.
#include <vector>

#include "engine/core/event.h"
#include "runs/weather_volume.h"

class RainController : public WeatherVolume {
public:
    engine::ParticleSystem* spitParticleSystem = nullptr;

    void onEnable() override;
    void onDisable() override;
    void update() override { follow(0.5f); }

    void SetQuality(int level) override;
    void volumeChanged(float newVolume);

private:
    void setUpMore() override;
    std::vector<engine::Subscription> subscriptions_;
};

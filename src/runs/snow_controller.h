#pragma once
// The snow of a run: the volume and the race camera's flakes on its lens, by the quality
// setting. It follows the bike after the frame's moves.
#include "engine/core/event.h"
#include "runs/weather_volume.h"

class SnowController : public WeatherVolume {
public:
    void onEnable() override;
    void onDisable() override { qualitySubscription_ = {}; }
    void lateUpdate() override { follow(0.4f); }

    void SetQuality(int level) override;

private:
    engine::Subscription qualitySubscription_;
};

#pragma once
// The level of a run scene: applies the scene's fog and lights, switches the lamp halos
// by time of day and lays the looping road from its tile templates once, at creation.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "runs/road_curve.h"
#include "runs/weather_data.h"

class LevelTile;

struct RoadMaterial {
    std::string name;
    std::string shader;  // set by the run controller
};

class LevelController : public engine::Behaviour {
public:
    RoadCurve roadCurve;
    RoadMaterial roadMaterial;
    float levelLength = 0;
    WeatherData weatherData;

    static LevelController* instance();

    std::vector<LevelTile*> getTiles() const;
    void prepareTiles();
    engine::Task changeFogDensityCoroutine();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline LevelController* _instance = nullptr;
};

// Activates every object under `root` (itself included, inactive ones too) whose name
// contains "halo" or "glow" when `on`, else deactivates it.
void switchHalos(engine::Object& root, bool on);

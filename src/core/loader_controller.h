#pragma once
// The scene the game opens in: it applies the stored graphics quality, waits a moment and
// goes on to the intro while the player has not seen it, else to the menu.
#include "engine/core/behaviour.h"

namespace engine {
class World;
}

inline constexpr const char* kLoaderSceneName = "loader";
inline constexpr const char* kScenarioSceneName = "scenario";

class LoaderController : public engine::Behaviour {
public:
    // The global shader level-of-detail limit of a quality level.
    static int shaderLevelFor(int qualityLevel);

    void start() override;

private:
    engine::Task load();
};

// Registers "loader": the player data, a black camera and the loader.
void registerLoaderScene();
void buildLoaderScene(engine::World& world);

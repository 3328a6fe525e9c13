#pragma once
// The menu scene "mainmenu" as the game builds it: the player data, the application object,
// the race catalogue, the missions and the online connection, then the home screen, the top
// bar, every menu screen and dialog, the message box and the menu sound player.
namespace engine {
class World;
}
struct RaceCatalogue;

inline constexpr const char* kMenuSceneName = "mainmenu";

// Registers the scene; the catalogue must outlive it.
void registerMenuScene(const RaceCatalogue& catalogue);
void buildMenuScene(engine::World& world, const RaceCatalogue& catalogue);

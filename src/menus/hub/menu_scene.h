#pragma once
// The menu scene "mainmenu" as the game builds it: the home screen, the top bar, every menu
// screen and dialog, the message box and the menu sound player.
namespace engine {
class World;
}

void buildMenuScreens(engine::World& world);

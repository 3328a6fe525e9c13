/*
 * Both start and Skip run the same task with a different wait; it clears the video flag and shows
 * the loading object before requesting the menu.
 */
#include "core/intro_controller.h"

#include "core/data_controller.h"
#include "engine/core/world.h"
#include "menus/hub/menu_scene.h"

void IntroController::start() { startTask(endIntro(kIntroSeconds)); }

void IntroController::Skip() { startTask(endIntro(0.0f)); }

engine::Task IntroController::endIntro(float after) {
    co_await engine::seconds(after);
    DataController::setShouldDisplayScenarioVideo(false);
    if (loading) loading->setActive(true);
    world().loadScene(kMenuSceneName);
}

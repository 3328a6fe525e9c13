/*
 * Checks that a second sound player added to the same world removes itself while the first stays
 * the shared instance, and that effect and music volumes each reach their own sources.
 */
#include <gtest/gtest.h>

#include "core/menu_sound_controller.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"

namespace {

MenuSoundController& addPlayer(engine::World& world) {
    engine::Object* o = world.createObject("MenuSound", nullptr, false);
    auto& m = o->addComponent<MenuSoundController>();
    AudioPool click;
    click.type = AudioType::UI_CLICK;
    click.clips = {"click"};
    m.pool = {click};
    m.menuMusicSource = &o->createChild("music")->addComponent<engine::AudioSource>();
    // Switched on only after the pool and the music source are filled in, so the component has its
    // clips by then.
    o->setActive(true);
    return m;
}

TEST(MenuSoundController, OnePlayerPerProcessFollowingTheEffectsVolume) {
    engine::World world;
    MenuSoundController& first = addPlayer(world);
    // A frame after each add lets the world process the first player before the copy arrives, and
    // the copy's removal before the count is read.
    world.frame(1 / 60.0f);
    addPlayer(world);
    world.frame(1 / 60.0f);
    EXPECT_EQ(MenuSoundController::instance(), &first);
    EXPECT_EQ(world.findObjectsOfType<MenuSoundController>().size(), 1u) << "the copy destroyed itself";
    EXPECT_TRUE(first.object().isKept());

    first.playFromPool(AudioType::UI_CLICK);
    auto* click = first.object().findChild("click")->getComponent<engine::AudioSource>();
    EXPECT_EQ(click->playCount, 1);
    first.sfxVolumeChanged(0.3f);
    first.musicVolumeChanged(0.6f);
    EXPECT_EQ(click->volume, 0.3f) << "music volume leaves the effect pools alone";
    EXPECT_EQ(first.menuMusicSource->volume, 0.6f);
}

}  // namespace

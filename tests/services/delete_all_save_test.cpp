// The debug options' save wipe: asks first, then removes the keys and the game's own folder,
// again at quit, and quits.
#include <cstdlib>
#include <fstream>

#include "core/data_controller.h"
#include "engine/paths.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"
#include "services/core/common.h"
#include "services/services_fixture.h"
#include "support/scoped_env.h"

class DeleteAllSaveTest : public ServicesTest {
protected:
    test::ScopedEnv home{"XDG_DATA_HOME", (dir / "share").string()};
};

TEST_F(DeleteAllSaveTest, OnlyTheGamesOwnFolderIsEverRemoved) {
    EXPECT_EQ(Orvantis::Common::persistentDataFolder(), dir / "share" / "lanesplit");
    setenv("XDG_DATA_HOME", "/", 1);  // would make the folder /lanesplit: right under the root
    EXPECT_TRUE(Orvantis::Common::persistentDataFolder().empty());
}

TEST_F(DeleteAllSaveTest, TheWipeRemovesKeysAndFilesAlsoThoseWrittenWhileQuitting) {
    const auto folder = engine::paths::dataDir();
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(folder / "profile.db"));
    std::ofstream(folder / "picture.png") << "png";
    start();
    engine::KeyValueStore::current().setInt("coins", 500);

    Orvantis::Common::DeleteAllSaveConfirmed();
    EXPECT_TRUE(world->quitRequested());
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(engine::KeyValueStore::current().has("coins"));

    // A fresh process reopens the profile file: nothing of the old one is left.
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(folder / "profile.db"));
    EXPECT_FALSE(engine::KeyValueStore::current().has("coins"));
}

namespace {
// Writes a key and a file when the application quits.
struct LateWriter : engine::Behaviour {
    void onApplicationQuit() override {
        engine::KeyValueStore::current().setInt("late", 1);
        std::ofstream(engine::paths::dataDir() / "late.txt") << "late";
    }
};
}  // namespace

TEST_F(DeleteAllSaveTest, WhatTheQuitHooksWriteIsWipedToo) {
    start();
    world->createObject("late")->addComponent<LateWriter>();
    Orvantis::Common::DeleteAllSaveConfirmed();
    EXPECT_FALSE(engine::KeyValueStore::current().has("late"));
    EXPECT_FALSE(std::filesystem::exists(dir / "share" / "lanesplit" / "late.txt"));
}

TEST_F(DeleteAllSaveTest, TheOptionAsksBeforeWiping) {
    start();
    PopupController::create(*world);
    engine::KeyValueStore::current().setInt("coins", 500);
    Orvantis::Common::DeleteAllSave();
    frames(2);
    EXPECT_TRUE(PopupController::isOpen());
    EXPECT_TRUE(engine::KeyValueStore::current().has("coins")) << "nothing goes before the answer";
    EXPECT_FALSE(world->quitRequested());
}

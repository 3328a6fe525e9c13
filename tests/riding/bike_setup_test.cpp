// The bike's set-up for a run: templates, paint, the opponent's look, mirrors, speed, effects, rider pose.
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "engine/data/content.h"
#include "engine/ik/biped_ik.h"
#include "engine/log/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "look_fixture.h"
#include "riding/exhaust_controller.h"
#include "riding/rider_controller.h"
#include "runs/game_controller.h"

namespace {

using BikeSetup = LookFixture;

// The three ids are indexes into the bike's lists of colours, decals and tyres, as a server would
// send them.
struct OpponentCase {
    const char* what;
    std::string model;
    int colorID, decalID, tireID;
};

// These values come from outside, so a bad one must still give a bike: an unknown model becomes
// the starter bike, and an index below 0 or equal to the list size becomes option 0.
TEST_F(BikeSetup, OpponentFromBadServerValuesGetsTheDefaultLook) {
    const OpponentCase cases[] = {
        {"unknown model", "../../etc/passwd", 0, 0, 0},
        {"index -1", bike(1).model, -1, -1, -1},
        {"index = size", bike(1).model, static_cast<int>(bike(1).availableColors.size()),
         static_cast<int>(bike(1).availableDecals.size()), static_cast<int>(bike(1).availableTires.size())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CarController* car = CarController::InstantiateOpponent(c.model, c.colorID, c.decalID, c.tireID);
        ASSERT_NE(car, nullptr);
        // The bike expected on screen: the one asked for if the model is known, otherwise the
        // starter.
        const CarData& shown = c.model == bike(1).model ? bike(1) : starter();
        EXPECT_EQ(car->model, shown.model);
        EXPECT_EQ(car->carType, CarType::OPPONENT);
        EXPECT_EQ(car->bodyColorMat->color, shown.availableColors[0].mainColor);
        EXPECT_EQ(car->tireColorMat->color, shown.availableTires[0].mainColor);
        EXPECT_EQ(car->bodyColorMat->shader, "Opponent/Body");  // option 0 has no decal
        car->object().destroy();
    }
}

// Body, chrome and rider use the opponent shaders, which can fade, while the head and stop lights
// keep the ordinary light shader.
TEST_F(BikeSetup, OpponentSeeThroughExceptItsLights) {
    const CarData& b = bike(2);
    CarController* car = CarController::InstantiateOpponent(b.model, 1, 1, 1);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->bodyColorMat->color, b.availableColors[1].mainColor);
    EXPECT_EQ(car->bodyColorMat->shader, "Opponent/BodyDecal");
    EXPECT_EQ(car->bodyColorMat->textures["_DecalTex"], "Decals/" + b.availableDecals[1].folder + "/decal");
    EXPECT_EQ(materialOn(*car, "headlight")->shader, "Car/Light");
    EXPECT_EQ(materialOn(*car, "stoplight")->shader, "Car/Light");
    EXPECT_EQ(materialOn(*car, "engine")->shader, "Opponent/Chrome");
    ASSERT_NE(car->riderController, nullptr);
    EXPECT_EQ(materialOn(*car, "torso_shape")->shader, "Opponent/Rider");
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::current().floats["_OpponentOpacity"], 1.0f);

    car->SetOpacity(0.5f);
    const auto* tank = car->object().find("pivotOrbit/body/tank")->getComponent<engine::MeshShape>();
    const auto* headlight =
        car->object().find("pivotOrbit/body/handlebar/headlight")->getComponent<engine::MeshShape>();
    // Below 0.5 and not equal to it, because the paint is already partly transparent before the
    // opacity is applied. The headlight must not fade at all.
    EXPECT_LT(tank->color.a, 0.5f);
    EXPECT_FLOAT_EQ(headlight->color.a, 1.0f);
}

// Folder "0" stands for no decal and keeps the plain body shader. A folder that does not exist
// still switches to the decal shader, only with an empty texture name.
TEST_F(BikeSetup, DecalFolderZeroLoadsNoTexture) {
    CarController* car = CarController::InstantiatePlayer(starter().model);
    ASSERT_NE(car, nullptr);
    car->setDecal(CarDecal{});  // folder "0"
    EXPECT_EQ(car->bodyColorMat->shader, car->bodyShader);
    // Asked with contains, since indexing the map would add the key it is looking for.
    EXPECT_FALSE(car->bodyColorMat->textures.contains("_DecalTex"));

    CarDecal missing;
    missing.folder = "nosuchdecal";
    car->setDecal(missing);
    EXPECT_EQ(car->bodyColorMat->shader, car->bodyWithDecalShader);
    EXPECT_EQ(car->bodyColorMat->textures["_DecalTex"], "");
}

// A shader that cannot be found leaves the current one in place, so the bike stays visible. The
// second setDecal repeats the failure without a second error.
TEST_F(BikeSetup, MissingShaderKeepsTheLookAndIsLoggedOnce) {
    CarController* car = CarController::InstantiatePlayer(starter().model);
    ASSERT_NE(car, nullptr);
    car->bodyWithDecalShader = "Car/NoSuchShader";
    CarDecal flame;
    flame.folder = "flame";
    // Starts after the bike is built, so only errors from setDecal are counted.
    engine::LogCapture log;
    car->setDecal(flame);
    car->setDecal(flame);
    EXPECT_EQ(car->bodyColorMat->shader, "Car/Body");
    EXPECT_EQ(log.errors().size(), 1u);
}

// Unlike an opponent, a player's bike has no fallback: both ways of asking, by model and by
// resource, return null and log, so callers must check the result.
TEST_F(BikeSetup, UnknownPlayerModelGivesNoBike) {
    engine::LogCapture log;
    EXPECT_EQ(CarController::InstantiatePlayer("Nope999"), nullptr);
    EXPECT_EQ(CarController::InstantiatePlayer(CarResource{"Cars/Nope999"}), nullptr);
    EXPECT_FALSE(log.errors().empty());
}

TEST_F(BikeSetup, PlayerTakesCatalogueSizeAndPaint) {
    const CarData& b = starter();
    CarController* car = CarController::InstantiatePlayer(b.model);
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->halfWidth, b.size.x * 0.5f);
    EXPECT_FLOAT_EQ(car->halfLength, b.size.y * 0.5f);
    EXPECT_FLOAT_EQ(car->transform().localScale.x, 1.1f);
    EXPECT_EQ(car->bodyColorMat->color, b.lastSelectedColor()->mainColor);
    EXPECT_FLOAT_EQ(car->bodyColorMat->floats["_Gloss"], 0.5f + 0.5f * b.lastSelectedColor()->reflection);
    EXPECT_TRUE(car->inGame);
}

// The first row of the table has mirrors on, and each other row changes one condition to show that
// it alone switches them off.
struct MirrorCase {
    bool runScene;
    bool player;
    int quality;
    bool on;
};

TEST_F(BikeSetup, MirrorsOnlyOnThePlayersBikeInARunAboveQualityOne) {
    const MirrorCase cases[] = {
        {true, true, 2, true}, {true, true, 1, false}, {true, false, 2, false}, {false, true, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.runScene << c.player << c.quality);
        // An object with a GameController is what makes this a run. It and the quality level must
        // be set before the bike is created, as the mirrors are decided during its set-up.
        engine::Object* run = c.runScene ? world.createObject("run") : nullptr;
        if (run) run->addComponent<GameController>();
        DataController::setQualityLevel(c.quality);
        CarController* car = c.player ? CarController::InstantiatePlayer(starter().model)
                                      : CarController::InstantiateOpponent(starter().model, 0, 0, 0);
        ASSERT_NE(car, nullptr);
        ASSERT_NE(car->mirrorCam, nullptr);
        EXPECT_EQ(car->mirrorCam->depth, -100);
        EXPECT_EQ(car->mirrorCam->enabled, c.on);
        const auto* target = car->mirrorCam->object().getComponent<engine::CameraTarget>();
        if (c.on) {
            EXPECT_EQ(target->texture, car->mirrorTexture);
        } else if (c.runScene) {
            EXPECT_EQ(target->texture, nullptr);
        }
        car->object().destroy();
        if (run) run->destroy();
        // Lets the destroyed run and bike go before the next case builds its own; a run left
        // behind would spoil the case that needs none.
        world.frame(1.0f / 60.0f);
    }
}

TEST_F(BikeSetup, MirrorTextureReleasedWithTheBike) {
    world.createObject("run")->addComponent<GameController>();
    CarController* car = CarController::InstantiatePlayer(starter().model);
    ASSERT_NE(car, nullptr);
    // This copy of the pointer keeps the texture object alive after the bike is gone, so its
    // released flag can still be read.
    std::shared_ptr<engine::RenderTexture> texture = car->mirrorTexture;
    ASSERT_NE(texture, nullptr);
    car->object().destroy();
    world.frame(1.0f / 60.0f);
    EXPECT_TRUE(texture->released);
}

// Online a bike starts at 20 whatever its gears, which keeps both players equal. In a free ride it
// starts at its top speed divided by gears plus one: 240 with 5 gears would give 40. The game type
// is read while the bike is created, so it is set first.
TEST_F(BikeSetup, StartSpeedOnlineIsTheBaseSpeed) {
    const CarData& b = bike(4);  // several gears
    ApplicationController::setCurrentGameType(GameType::Multiplayer);
    CarController* online = CarController::InstantiatePlayer(b.model);
    ASSERT_NE(online, nullptr);
    EXPECT_FLOAT_EQ(online->currentSpeed, 20.0f);

    ApplicationController::setCurrentGameType(GameType::FreeRide);
    CarController* free = CarController::InstantiatePlayer(b.model);
    ASSERT_NE(free, nullptr);
    EXPECT_NEAR(free->currentSpeed, b.upgradedMaxSpeed() / static_cast<float>(b.maxEngineGear + 1), 0.01f);
}

// Lane 1 with traffic on the left and lane 2 with traffic on the right.
TEST_F(BikeSetup, StartLaneInMissionsFollowsTheTrafficSide) {
    ApplicationController::setCurrentGameType(GameType::Missions);
    player->setTrafficDirRight(false);
    EXPECT_EQ(CarController::InstantiatePlayer(starter().model)->startLaneIndex, 1);
    player->setTrafficDirRight(true);
    EXPECT_EQ(CarController::InstantiatePlayer(starter().model)->startLaneIndex, 2);
}

// The starter bike has one outlet, so each list must hold one entry. The sizes are asserted before
// index 0 is used, and turning the exhaust on or off must reach its fire.
TEST_F(BikeSetup, OneExhaustFlashAndFirePerOutlet) {
    CarController* car = CarController::InstantiatePlayer(starter().model);
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->muzzleContainers.size(), 1u);
    EXPECT_EQ(car->muzzleParticleSystems.size(), 1u);
    ASSERT_EQ(car->exhaustControllers.size(), 1u);
    car->turnExhaustOn();
    EXPECT_TRUE(car->exhaustControllers[0]->fire->isPlaying());
    car->turnExhaustOff();
    EXPECT_FALSE(car->exhaustControllers[0]->fire->isPlaying());
}

// The weather is read when the bike is created. SetLights then only disables the light component,
// even at night, and leaves it on the bike.
TEST_F(BikeSetup, HeadlightOnlyAtNight) {
    ApplicationController::currentWeatherType = WeatherType::Night;
    CarController* car = CarController::InstantiatePlayer(starter().model);
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->headlight->getComponent<engine::Light>()->enabled);
    car->SetLights(false);
    EXPECT_FALSE(car->headlight->getComponent<engine::Light>()->enabled);
}

// Goes through the whole catalogue because grips and pegs sit differently on each bike, and a new
// model with points out of the rider's reach fails here under its own name. Hands and feet may
// miss their target by less than 0.02.
TEST_F(BikeSetup, RiderHandsAndFeetReachTheirPointsOnEveryBike) {
    for (const CarData& b : BikeCatalogue::current().cars) {
        SCOPED_TRACE(b.model);
        CarController* car = CarController::InstantiatePlayer(b.model);
        ASSERT_NE(car, nullptr);
        ASSERT_NE(car->riderController, nullptr);
        auto* ik = car->riderController->object().getComponent<engine::BipedIK>();
        ASSERT_NE(ik, nullptr);
        for (const engine::LimbGoal* limb : {&ik->leftHand, &ik->rightHand, &ik->leftFoot, &ik->rightFoot}) {
            ASSERT_NE(limb->target, nullptr);
            EXPECT_LT(glm::distance(limb->end->position(), limb->target->position()), 0.02f);
        }
        car->object().destroy();
    }
}

// Hiding the rider in first person removes only the head parts, so arms and body stay in view, and
// it brings up the dashboard. Going back hides the dashboard again.
TEST_F(BikeSetup, FirstPersonHidesHeadAndShowsGauges) {
    CarController* car = CarController::InstantiatePlayer(starter().model);
    ASSERT_NE(car, nullptr);
    car->hideRider(true);
    const engine::Object& rider = car->riderController->object();
    // Compares both ways, so a body part hidden by mistake fails as well as a head part left
    // showing.
    for (engine::Object* part : car->riderController->renderers)
        EXPECT_EQ(part->activeSelf(), !RiderController::isHeadPart(part->name)) << part->name;
    EXPECT_NE(rider.getComponentInChildren<engine::MeshShape>(), nullptr);
    EXPECT_TRUE(car->object().find("pivotOrbit/body/handlebar/dashboard")->activeSelf());
    car->hideRider(false);
    EXPECT_FALSE(car->object().find("pivotOrbit/body/handlebar/dashboard")->activeSelf());
}

// A catalogue bike without a template must stop loading with an error that names both the data
// file and the model, so whoever adds a bike sees what to fill in.
TEST_F(BikeSetup, ATemplateMissingForACatalogueBikeStopsTheStart) {
    const BikeTemplates t = BikeTemplates::load();
    try {
        t.checkCovers({"Wasp125", "Phantom2000"}, {});
        FAIL() << "accepted a bike without a template";
    } catch (const engine::data::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("data/bike_models.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Phantom2000"), std::string::npos);
    }
}

}  // namespace

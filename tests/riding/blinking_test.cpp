/*
 * Steps a bike through its blinking state frame by frame and checks how that ends: the status
 * returns to NORMAL after about one second, with the meshes and the rider's body visible again.
 * The fixture adds three mesh shapes and a rider to the bike of BikeFixture, and the test calls
 * UpdatePlayer directly, with no world frames in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bike_fixture.h"
#include "engine/scene/mesh_shape.h"
#include "riding/rider_controller.h"

namespace {

struct Blinking : BikeFixture {
    std::vector<engine::MeshShape*> meshes;
    RiderController* rider = nullptr;
    engine::Object* riderBody = nullptr;

    Blinking() {
        rider = &car.object().createChild("rider")->addComponent<RiderController>();
        riderBody = rider->object().createChild("streetbiker_body");
        rider->renderers = {riderBody};
        car.riderController = rider;
        for (const char* name : {"body", "tank", "wheel"})
            meshes.push_back(&car.object().createChild(name)->addComponent<engine::MeshShape>());
        car.renderers = meshes;
        setUpBike(2, 200);
    }
    bool allVisible() const {
        return std::all_of(meshes.begin(), meshes.end(), [](auto* m) { return m->visible; });
    }
};

// Whatever the frame rate and the number of flips, the bike ends visible after 1 s.
TEST_F(Blinking, EndsVisibleAfterTheInvulnerableTime) {
    for (const float dt : {0.016f, 0.2f}) {
        car.carStatus = CarStatus::BLINKING;
        car.currentBlinkDuration = car.totalBlinkDuration = 0;
        rider->isVisible = true;
        float t = 0;
        bool flipped = false, riderFlipped = false;
        // The limit of 2 s ends the loop if the status never leaves BLINKING; the checks below
        // then fail instead of the test hanging.
        while (car.carStatus == CarStatus::BLINKING && t < 2) {
            car.UpdatePlayer(dt, dt, 1);
            t += dt;
            flipped = flipped || !allVisible();
            riderFlipped = riderFlipped || !riderBody->activeSelf();
        }
        EXPECT_EQ(car.carStatus, CarStatus::NORMAL) << "dt " << dt;
        // The state can end only on a frame, so up to one frame of lateness is allowed: at dt 0.2
        // both 1.0 and 1.2 pass.
        EXPECT_NEAR(t, 1.0f, dt + 1e-4f) << "dt " << dt;
        EXPECT_TRUE(flipped) << "dt " << dt;
        EXPECT_TRUE(allVisible()) << "dt " << dt;
        EXPECT_TRUE(riderFlipped) << "the rider blinks with the bike";
        EXPECT_TRUE(rider->isVisible) << "and is shown again at the end";
        EXPECT_TRUE(riderBody->activeSelf());
        EXPECT_EQ(car.totalBlinkDuration, 0.0f);
    }
}

}  // namespace

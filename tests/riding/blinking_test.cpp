#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bike_fixture.h"
#include "engine/scene/mesh_shape.h"

namespace {

struct Blinking : BikeFixture {
    int riderFlips = 0, riderShown = 0;
    struct Hooks : FakeRideHooks {
        Blinking* owner = nullptr;
        void toggleRiderRenderers() override { ++owner->riderFlips; }
        void showRider() override { ++owner->riderShown; }
    } blinkHooks;
    std::vector<engine::MeshShape*> meshes;

    Blinking() {
        blinkHooks.owner = this;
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
        riderFlips = riderShown = 0;
        float t = 0;
        bool flipped = false;
        while (car.carStatus == CarStatus::BLINKING && t < 2) {
            car.UpdatePlayer(dt, dt, 1);
            t += dt;
            flipped = flipped || !allVisible();
        }
        EXPECT_EQ(car.carStatus, CarStatus::NORMAL) << "dt " << dt;
        EXPECT_NEAR(t, 1.0f, dt + 1e-4f) << "dt " << dt;
        EXPECT_TRUE(flipped) << "dt " << dt;
        EXPECT_TRUE(allVisible()) << "dt " << dt;
        EXPECT_GT(riderFlips, 0);
        EXPECT_EQ(riderShown, 1);
        EXPECT_EQ(car.totalBlinkDuration, 0.0f);
    }
}

}  // namespace

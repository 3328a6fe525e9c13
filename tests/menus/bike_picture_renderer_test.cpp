// Bike pictures for the interface: drawn off screen from catalogue templates, whatever record
// the server sends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL_image.h>

#include "engine/scene/render_settings.h"
#include "engine/scene/render_texture.h"
#include "menus/garage/multi_player_render_camera.h"
#include "online/multi_player_car_data.h"
#include "riding/car_controller.h"
#include "riding/look_fixture.h"

namespace {

// Asks the render stand for bike pictures and checks their size, transparent background, paint and
// fallbacks on the raw RGBA bytes. SetUp creates the stand in the look fixture's world and runs
// one frame. A test then calls getCarTexture with a full record or a bare model name and compares
// either pixel counts by hue or whole pixel arrays. Some tests ask for several pictures within one
// frame, so a bike left standing from one would show up in the next.
class BikePictureRenderer : public LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        // These settings are shared state that outlives a test, so they return to their defaults
        // here; leftovers could change the colours that are counted below.
        engine::RenderSettings::current() = {};
        stand = &MultiPlayerRenderCamera::create(world);
        world.frame(engine::Time::fixedStep);
    }
    void TearDown() override { engine::RenderTexture::clearTemporaryPool(); }

    static MultiPlayerCarData record(const std::string& model, int color, int decal, int tire) {
        MultiPlayerCarData r;
        r.CarModel = model;
        r.ColorID = color;
        r.DecalID = decal;
        r.TireID = tire;
        return r;
    }
    // Opaque pixels whose hue is near the colour.
    static int pixelsOfHue(const Picture& p, glm::vec3 colour) {
        int n = 0;
        // Writing i + 3 < size rather than i < size - 3 keeps an empty picture from wrapping the
        // unsigned subtraction.
        for (std::size_t i = 0; i + 3 < p.pixels.size(); i += 4) {
            const glm::vec3 got(p.pixels[i], p.pixels[i + 1], p.pixels[i + 2]);
            // Both colours are normalised, so brightness drops out, and a cosine above 0.995
            // allows about 5.7 degrees between them. Against pure red, (200, 10, 10) gives 0.998
            // and counts, while (200, 20, 20) gives 0.990 and does not. The length test goes first
            // because a near-black pixel has no usable hue.
            if (p.pixels[i + 3] == 255 && glm::length(got) > 20 &&
                glm::dot(glm::normalize(got), glm::normalize(colour)) > 0.995f)
                ++n;
        }
        return n;
    }
    static void keep(const Picture& p, const std::string& name) {
        const char* dir = std::getenv("LANESPLIT_PICTURES");
        if (!dir) return;
        // The surface borrows the picture's bytes, and freeing it leaves them alone. SDL takes a
        // non-const pointer, hence the cast; saving just reads.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.pixels.data()), p.width,
                                                            p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (std::filesystem::path(dir) / name).c_str());
        SDL_FreeSurface(s);
    }

    MultiPlayerRenderCamera* stand = nullptr;
};

TEST_F(BikePictureRenderer, RecordPictureShowsThePaintOnATransparentBackground) {
    const CarData& bike = BikeCatalogue::current().cars.at(2);
    ASSERT_GE(bike.availableColors.size(), 2u);
    const auto picture = stand->getCarTexture(record(bike.model, 1, 1, 1));
    ASSERT_NE(picture, nullptr);
    keep(*picture, "record.png");
    EXPECT_EQ(picture->width, 600);
    EXPECT_EQ(picture->height, 570);
    ASSERT_EQ(picture->pixels.size(), 600u * 570u * 4u);
    EXPECT_EQ(picture->pixels[3], 0) << "the corner is background";
    EXPECT_GT(pixelsOfHue(*picture, glm::vec3(bike.availableColors[1].mainColor)), 500);
    // Shows that ColorID picked the paint. It relies on the two paints lying further apart in hue
    // than pixelsOfHue tolerates.
    EXPECT_EQ(pixelsOfHue(*picture, glm::vec3(bike.availableColors[0].mainColor)), 0);
    // The bike is gone with the frame; the stand is empty for the next picture.
    world.frame(engine::Time::fixedStep);
    EXPECT_EQ(world.findObjectOfType<CarController>(true), nullptr);
}

TEST_F(BikePictureRenderer, ForeignModelAndOutOfRangeOptionsShowTheFirstBikeInOptionZero) {
    const CarData& first = BikeCatalogue::current().cars.front();
    const auto expected = stand->getCarTexture(record(first.model, 0, 0, 0));
    ASSERT_NE(expected, nullptr);
    for (const MultiPlayerCarData& foreign :
         {record("../../../etc/passwd", 0, 0, 0), record("", 0, 0, 0), record(first.model, 99, -3, 1000),
          record("Cars/" + first.model, -1, 7, -2147483647 - 1)}) {
        SCOPED_TRACE(foreign.CarModel);
        const auto picture = stand->getCarTexture(foreign);
        ASSERT_NE(picture, nullptr);
        // Whole pictures are compared, so one wrongly chosen option or a remnant of the previous
        // bike fails here.
        EXPECT_EQ(picture->pixels, expected->pixels);
    }
}

TEST_F(BikePictureRenderer, ModelPictureIsSmallerAndInTheFirstOptions) {
    const CarData& bike = BikeCatalogue::current().cars.at(1);
    const auto picture = stand->getCarTexture(bike.model);
    ASSERT_NE(picture, nullptr);
    keep(*picture, "model.png");
    EXPECT_EQ(picture->width, 360);
    EXPECT_EQ(picture->height, 340);
    EXPECT_GT(pixelsOfHue(*picture, glm::vec3(bike.availableColors[0].mainColor)), 200);
}

TEST_F(BikePictureRenderer, SeveralPicturesInOneFrameShowOneBikeEach) {
    const auto& cars = BikeCatalogue::current().cars;
    const auto alone = stand->getCarTexture(cars.at(3).model);
    world.frame(engine::Time::fixedStep);
    // These two results are dropped: the calls are there to put other bikes on the stand in the
    // same frame as the third picture.
    stand->getCarTexture(cars.at(0).model);
    stand->getCarTexture(cars.at(1).model);
    const auto third = stand->getCarTexture(cars.at(3).model);
    ASSERT_NE(alone, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->pixels, alone->pixels);
}

}  // namespace

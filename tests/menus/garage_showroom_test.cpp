// The showroom: the carousel, the stat bars, owned and rented bikes, and the paint, decal and
// tyre items tried on, bought, or dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/ui/rect_transform.h"
#include "garage_fixture.h"
#include "menus/garage/garage_stats.h"

namespace {

using Showroom = GarageFixture;

// The two ends of the list join: a step back from index 0 gives bikeCount() - 1, and a step
// forward from there gives 0 again.
TEST_F(Showroom, CarouselWrapsBothWays) {
    start(0, {0});
    ASSERT_EQ(garage->currentCarIndex, 0);
    garage->buttonPreviousCarClicked();
    EXPECT_EQ(garage->currentCarIndex, static_cast<int>(bikeCount() - 1));
    EXPECT_EQ(garage->currentCar->model, bike(bikeCount() - 1).model);
    garage->buttonNextCarClicked();
    EXPECT_EQ(garage->currentCarIndex, 0);
    garage->buttonNextCarClicked();
    EXPECT_EQ(garage->currentCarIndex, 1);
    // Browsing a bike that is not owned never changes the player's bike.
    EXPECT_EQ(data->lastSelectedCarModel(), bike(0).model);
}

TEST_F(Showroom, BeforeTheFirstBikeTheArrowsDoNothing) {
    // No list of bikes is passed, so the player owns none; the other tests pass {0} to own the
    // first.
    start(0);
    garage->buttonNextCarClicked();
    garage->buttonPreviousCarClicked();
    EXPECT_EQ(garage->currentCarIndex, 0);
    EXPECT_EQ(data->lastSelectedCarModel(), "");
}

TEST_F(Showroom, StatBarsAtTheCataloguesExtremes) {
    start(0, {0});
    const auto& cars = BikeCatalogue::current().cars;
    // Ties a CarData member to the bar that shows it through member pointers, so one loop can
    // cover all the stats.
    struct Stat {
        float CarData::*base;
        float divisor;  // the fill is value / divisor
        engine::ui::RectTransform* GarageController::*bar;
    };
    // The divisor is the value at which a bar is full: a maxSpeed of 225 would fill 225 / 450 =
    // 0.5. Nitro is scaled by 0.125, written here as a division by 1 / 0.125 = 8.
    const Stat stats[] = {{&CarData::maxSpeed, 450, &GarageController::barMaxSpeed},
                          {&CarData::acceleration, 100, &GarageController::barAcceleration},
                          {&CarData::handling, 250, &GarageController::barHandling},
                          {&CarData::braking, 250, &GarageController::barBraking},
                          {&CarData::nitro, 1 / 0.125f, &GarageController::barNitro}};
    for (const Stat& s : stats) {
        // Finds the weakest and the strongest bike for this stat, so a fill that was clamped or
        // scaled wrongly at either end would show. The catalogue must not be empty, as both
        // results are dereferenced below.
        const auto [low, high] = std::minmax_element(
            cars.begin(), cars.end(), [&](const CarData& a, const CarData& b) { return a.*s.base < b.*s.base; });
        for (const CarData* car : {&*low, &*high}) {
            SCOPED_TRACE(car->model);
            garage->displayCarModel(car->model);
            // The fill is the right anchor as a fraction of the parent's width; the y anchor stays
            // at 1, so the bar changes in length and not in height.
            EXPECT_FLOAT_EQ((garage->*s.bar)->anchorMax.x, car->*s.base / s.divisor);
            EXPECT_FLOAT_EQ((garage->*s.bar)->anchorMax.y, 1);
        }
    }
}

TEST_F(Showroom, StatValuesShowTheUpgradedFiguresRoundedHalfToEven) {
    // A copy, so the figures can be set without touching the catalogue.
    CarData car = bike(0);
    car.maxSpeed = 150.5f;     // upgraded at level 0: the base itself
    car.acceleration = 12.5f;  // "%12", not "%13"
    car.handling = 31.25f;     // 12.5 % of 250
    car.braking = 33.75f;      // 13.5 %
    car.nitro = 2.5f;
    const auto bars = garage_stats::bars(car);
    // Halves go to the even neighbour: 150.5 to 150, 12.5 to 12, 31.25 / 250 = 12.5 % to 12, and
    // 33.75 / 250 = 13.5 % to 14. Rounding up would give 151, 13 and 13, and cutting off would
    // give 13 for braking, so the four together admit neither.
    EXPECT_EQ(bars[garage_stats::TopSpeed].value, "150");
    EXPECT_EQ(bars[garage_stats::Acceleration].value, "%12");
    EXPECT_EQ(bars[garage_stats::Handling].value, "%12");
    EXPECT_EQ(bars[garage_stats::Braking].value, "%14");
    // Nitro keeps its fraction; rounded like the others it would read 2.
    EXPECT_EQ(bars[garage_stats::Nitro].value, "2.5");
    // 2.5 * 0.125 fills 0.3125 of the bar.
    EXPECT_FLOAT_EQ(bars[garage_stats::Nitro].baseFill, 2.5f * 0.125f);
}

TEST_F(Showroom, OwnedBikeIsSelectedRentedOneShowsItsTimeLeft) {
    const CarData& rented = bike(3);
    start(0, {0});
    const auto now =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
    // The rental ends 4 * 3600 + 1800 = 16200 seconds from now, four and a half hours. The text
    // counts the part hour as a whole one and shows 5; the half hour of slack keeps the seconds
    // that pass during the test from changing that figure.
    data->setCarFreeUntil(rented.model, static_cast<int>(now + 4L * 3600 + 1800));
    garage->displayCarModel(rented.model);
    // A rented bike becomes the player's bike just by being shown, as an owned one does, and is
    // not for sale while its time runs.
    EXPECT_EQ(data->lastSelectedCarModel(), rented.model);
    EXPECT_FALSE(garage->buyButtonGO->activeSelf());
    ASSERT_TRUE(garage->testDriveGO->activeSelf());
    std::string expected = engine::Localization::instance().get("freecardescription");
    // Puts the hours in place of the two characters of the %1 marker. The localized text must
    // contain it: replace() throws when find() returns npos.
    expected.replace(expected.find("%1"), 2, "5");
    EXPECT_EQ(garage->testDriveText->text, expected);
    garage->displayCarModel(bike(0).model);
    EXPECT_FALSE(garage->testDriveGO->activeSelf());
    EXPECT_EQ(data->lastSelectedCarModel(), bike(0).model);
}

TEST_F(Showroom, CancelDropsUnboughtPaint) {
    const CarData& first = bike(0);
    // The paint tried on has to exist and cost something, or picking it would not leave anything
    // unbought to drop.
    ASSERT_GE(first.availableColors.size(), 2u);
    ASSERT_GT(first.availableColors[1].price, 0);
    start(100'000, {0});
    garage->display();
    // Taken before anything is tried on; both ways of dropping the paint are held against it.
    const glm::vec4 owned = paintOnShow();
    click("tabs/colorsTab");
    click("colorsTabContainer/list/content/item1");
    // Compared as vec3, which leaves the fourth component out; the comparisons with `owned` cover
    // all four.
    EXPECT_EQ(glm::vec3(paintOnShow()), glm::vec3(first.availableColors[1].mainColor));
    EXPECT_TRUE(garage->buyButtonGO->activeSelf());
    garage->buttonCancelClicked();
    EXPECT_EQ(paintOnShow(), owned);
    EXPECT_EQ(first.lastSelectedColor()->index, 0);
    EXPECT_EQ(data->coins(), 100'000);
    EXPECT_FALSE(garage->buyButtonGO->activeSelf());
    // Leaving the garage drops it too.
    click("colorsTabContainer/list/content/item1");
    garage->hide();
    EXPECT_EQ(paintOnShow(), owned);
}

TEST_F(Showroom, BoughtPaintIsOwnedOnceAndNeverForSaleAgain) {
    const CarData& first = bike(0);
    const CarColor& paint = first.availableColors[1];
    // Exactly the price of the paint, so a second charge for it could not be paid and the balance
    // must end at 0.
    start(paint.price, {0});
    garage->display();
    click("tabs/colorsTab");
    click("colorsTabContainer/list/content/item1");
    click("buyButton");
    EXPECT_EQ(data->coins(), 0);
    EXPECT_EQ(first.lastSelectedColor()->index, 1);
    EXPECT_EQ(glm::vec3(paintOnShow()), glm::vec3(paint.mainColor));
    EXPECT_EQ(MultiplayerConnection::CarData.ColorID, 1);
    // Away and back: the lists are rebuilt for the bike, and the bought paint has no price.
    garage->buttonNextCarClicked();
    garage->buttonPreviousCarClicked();
    frames();
    click("tabs/colorsTab");
    auto* price =
        engine::ui::get<engine::ui::Text>(*garage->containerGO, "colorsTabContainer/list/content/item1/price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, "");
    // Moves to paint 0 first, so the click on paint 1 is a real change and not a repeat on the
    // item already chosen.
    click("colorsTabContainer/list/content/item0");
    click("colorsTabContainer/list/content/item1");
    EXPECT_FALSE(garage->buyButtonGO->activeSelf());
    EXPECT_EQ(first.lastSelectedColor()->index, 1);
    // The default "[]" turns a missing entry into a failed comparison instead of a parse error.
    const auto stored =
        nlohmann::json::parse(engine::KeyValueStore::current().getString("carItems_" + first.model + "_color", "[]"));
    // One entry only: recording the paint twice would give [1,1]. Paint 0 was picked as well, yet
    // it is not listed.
    EXPECT_EQ(stored, nlohmann::json::array({1}));
}

TEST_F(Showroom, TabsOpenOnlyForAnOwnedBikeAndSwitchingBikesRebuildsTheLists) {
    start(0, {0});
    garage->display();
    click("tabs/decalsTab");
    EXPECT_TRUE(garage->decalsTab.container->activeSelf());
    EXPECT_TRUE(garage->decalsTab.highlight->activeSelf());
    click("tabs/tiresTab");
    // Opening a tab must close the one open before it.
    EXPECT_FALSE(garage->decalsTab.container->activeSelf());
    EXPECT_TRUE(garage->tiresTab.container->activeSelf());
    garage->buttonNextCarClicked();  // not owned: the tabs close and their buttons hide
    EXPECT_FALSE(garage->tiresTab.container->activeSelf());
    EXPECT_FALSE(garage->tiresTab.button->activeSelf());
    // Calls the handler directly, past the hidden button, so the refusal has to come from
    // tabClicked() itself.
    garage->tabClicked(garage->tiresTab.button);
    EXPECT_FALSE(garage->tiresTab.container->activeSelf());
    garage->buttonPreviousCarClicked();
    frames();
    click("tabs/tiresTab");
    engine::Object* content = garage->tiresTab.container->find("list/content");
    ASSERT_NE(content, nullptr);
    // One row for each tyre of this bike; rows left over from the bike shown in between would
    // raise the count.
    EXPECT_EQ(content->children().size(), bike(0).availableTires.size());
}

}  // namespace

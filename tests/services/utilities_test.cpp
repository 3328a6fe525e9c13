// The layer's small scene parts: the rate popup (also as drawn), the toggle button, the
// hyperlink and the camera depth mode.
#include <cstdlib>
#include <fstream>

#include "../engine/data_dir_fixture.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/log/log.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/walk.h"
#include "services/core/camera_depth_mode.h"
#include "services/core/open_hyperlinks.h"
#include "services/core/orvantis_settings.h"
#include "services/core/rate_popup.h"
#include "services/core/toggle_button.h"
#include "services/services_fixture.h"
#include "support/picture_file.h"

using Orvantis::Utilities::RatePopup;

namespace {
const std::vector<std::string>& opened() { return engine::Platform::current().links.opened(); }
}  // namespace

TEST_F(ServicesTest, TheRatePopupOpensOnceAndOnlyFourStarsOrMoreOpenTheStore) {
    engine::Localization::instance().setLanguage("English");
    start();
    const Orvantis::OrvantisSettings* settings = Orvantis::OrvantisSettings::ins();
    ASSERT_NE(settings, nullptr);
    // The expected address is put together from the shipped record, so a change of store link or
    // application id needs no change here.
    const std::string page = settings->StoreLink + settings->ApplicationID;
    // 3 and 4 lie on either side of the limit, while 1 and 5 are the ends of the scale.
    for (const auto& [stars, opensStore] : {std::pair{1, false}, {3, false}, {4, true}, {5, true}}) {
        // Forgets the links opened in earlier rounds, so that after 5 stars the list holds one
        // page and not two.
        engine::Platform::reset();
        RatePopup::Show();
        // The second call comes before any frame has run, so it must notice a popup that was only
        // just created.
        RatePopup::Show();
        frames(1);
        ASSERT_EQ(world->findObjectsOfType<RatePopup>().size(), 1u) << "one popup at a time";
        engine::ui::click(*world, "RateCanvas/container/stars/star" + std::to_string(stars));
        // Gives the closed popup a frame to leave the world before it is looked for.
        frames(1);
        EXPECT_EQ(RatePopup::instance, nullptr) << stars;
        EXPECT_TRUE(world->findObjectsOfType<RatePopup>().empty()) << "closed after " << stars;
        EXPECT_EQ(opened(), opensStore ? std::vector<std::string>{page} : std::vector<std::string>{}) << stars;
    }
    engine::Platform::reset();
    RatePopup::Show();
    frames(1);
    engine::ui::click(*world, "RateCanvas/container/nothanks");
    frames(1);
    EXPECT_EQ(RatePopup::instance, nullptr);
    EXPECT_TRUE(opened().empty());
}

TEST_F(ServicesTest, TheRatePopupReadsAsDrawn) {
    engine::Localization::instance().setLanguage("English");
    start();
    RatePopup::Show();
    frames(1);
    constexpr int w = 1280, h = 720;
    // The screen gets the same size as the surface, so the layout and the rect measured below use
    // the picture's own pixels.
    engine::Screen::current() = {w, h, 0, 0, w, h};
    engine::OffscreenSurface surface(w, h);
    engine::InterfaceRenderer(surface.renderer()).draw(*world);
    const auto file = test::pictureFolder(dir.path()) / "rate_popup.png";
    ASSERT_TRUE(surface.savePng(file));
    // The check reads the saved file back, so it covers the written picture as well as the
    // drawing.
    const test::Picture picture(file);
    ASSERT_TRUE(picture);
    // Bright pixels of the title's text inside its rect.
    const engine::Object* title = world->find("RateCanvas/container/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<engine::ui::Text>()->text, "Rate us");
    const engine::ui::Rect r = engine::ui::screenRect(*title);
    int bright = 0;
    // The rect is clamped to the picture, so a title partly or wholly off screen counts fewer
    // pixels and never reads outside it.
    for (int y = std::max(0, int(r.y)); y < std::min(h, int(r.y + r.h)); ++y)
        for (int x = std::max(0, int(r.x)); x < std::min(w, int(r.x + r.w)); ++x)
            bright += picture.brightness(x, y) > 600;
    // Asks for a fair number of bright pixels, not an exact picture, so small differences in how
    // the text is drawn do not matter.
    EXPECT_GT(bright, 50) << "the title is drawn";
}

TEST_F(ServicesTest, WithoutTheSettingsRecordFiveStarsOnlyClose) {
    TempDataDir empty;
    // Only the popup's layout goes into the otherwise empty data folder: the popup can be built,
    // but there is no settings record to give a store link. The source is read by its full path,
    // which the temporary folder does not affect.
    empty.write("ui/rate_canvas.json", [] {
        std::ifstream in(std::string(LANESPLIT_DATA_DIR) + "/ui/rate_canvas.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    start();
    RatePopup::Show();
    frames(1);
    // Starts after the popup is shown, so the message has to come from the click and not from the
    // earlier start without settings.
    engine::LogCapture log;
    engine::ui::click(*world, "RateCanvas/container/stars/star5");
    frames(1);
    EXPECT_EQ(RatePopup::instance, nullptr);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(log.contains("no store link")) << log.text();
}

TEST_F(ServicesTest, TheToggleButtonShowsTheObjectOfItsState) {
    start();
    engine::Object* button = world->createObject("toggle");
    auto& toggle = button->addComponent<Orvantis::ToggleButton>();
    // Both children are assigned before the first ToggleState, which switches them.
    toggle.onObject = button->createChild("on");
    toggle.offObject = button->createChild("off");
    // Going to on and then to off checks both directions, with one child active and the other
    // inactive each time.
    for (const bool on : {true, false}) {
        toggle.ToggleState(on);
        EXPECT_EQ(toggle.isOn, on);
        EXPECT_EQ(toggle.onObject->activeSelf(), on);
        EXPECT_EQ(toggle.offObject->activeSelf(), !on);
    }
}

TEST_F(ServicesTest, AHyperlinkOpensItsWebAddressOnAClickAndNothingElse) {
    start();
    engine::Object* canvas = world->createObject("links");
    canvas->addComponent<engine::ui::Canvas>();
    for (const char* url : {"https://lanesplit.example/terms", "file:///etc/passwd"}) {
        // The first letter picks the name: "https..." makes "web" and "file..." makes "file", the
        // names used in the click paths below.
        engine::Object* link = canvas->createChild(url[0] == 'h' ? "web" : "file");
        link->addComponent<engine::ui::RectTransform>().setAnchored({0.5f, 0.5f}, {0, 0}, {200, 40});
        link->addComponent<engine::ui::Image>();
        link->addComponent<Orvantis::OpenHyperlinks>().url = url;
    }
    frames(1);
    // The file link is clicked first, while the list is still empty; after the web link an empty
    // list could no longer show that it was refused.
    engine::ui::click(*world, "links/file");
    EXPECT_TRUE(opened().empty()) << "only web addresses";
    engine::ui::click(*world, "links/web");
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://lanesplit.example/terms"}));
}

TEST_F(ServicesTest, CameraDepthModeSetsItsOwnOrTheGivenCamera) {
    start();
    // Created inactive, so that the mode and the target camera are set before activation lets the
    // component act on them.
    engine::Object* own = world->createObject("own", nullptr, false);
    auto& ownCamera = own->addComponent<engine::Camera>();
    own->addComponent<Orvantis::Utilities::CameraDepthMode>().depthTextureMode = engine::DepthTextureDepth;
    engine::Object* other = world->createObject("other", nullptr, false);
    auto& otherCamera = other->addComponent<engine::Camera>();
    // This object has no camera of its own, so the mode can only reach the one given as target.
    auto& given = world->createObject("setter", nullptr, false)->addComponent<Orvantis::Utilities::CameraDepthMode>();
    given.targetCamera = &otherCamera;
    // The modes are bit flags, and both must arrive on the camera together.
    given.depthTextureMode = engine::DepthTextureDepth | engine::DepthTextureMotionVectors;
    own->setActive(true);
    other->setActive(true);
    given.object().setActive(true);
    // The cameras are read only after all three objects are active and one frame has run.
    frames(1);
    EXPECT_EQ(ownCamera.depthTextureMode, engine::DepthTextureDepth);
    EXPECT_EQ(otherCamera.depthTextureMode, engine::DepthTextureDepth | engine::DepthTextureMotionVectors);
}

// SDL events into the input snapshot: key names, edges, the mouse as a touch.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/sdl/input_reader.h"

namespace {

// Zeroes the event first, so fields a test does not set have a known value.
SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

// SDL_Event is a union: motion and button events keep their coordinates in different members, so
// the position has to go into the one that matches the type.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

struct NameCase {
    SDL_Keycode key;
    const char* name;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << "key " << c.key << " named \"" << c.name << '"'; }

class KeyNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyNames, AreTheNamesKeyQueriesAndTimelinesUse) {
    EXPECT_EQ(engine::InputReader::keyName(GetParam().key), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyNames,
                         ::testing::Values(NameCase{SDLK_ESCAPE, "escape"}, NameCase{SDLK_c, "c"},
                                           NameCase{SDLK_SPACE, "space"}, NameCase{SDLK_LSHIFT, "left shift"},
                                           NameCase{SDLK_RSHIFT, "right shift"}, NameCase{SDLK_UP, "up"},
                                           NameCase{SDLK_LEFT, "left"}),
                         [](const auto& info) {
                             // googletest allows only letters, digits and underscores in these
                             // names, so "left shift" becomes "leftshift".
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(InputReader, KeysHaveOneFrameEdges) {
    engine::InputReader r;
    r.handle(key(SDL_KEYDOWN, SDLK_LSHIFT), 720);
    const engine::InputState first = r.snapshot();
    EXPECT_TRUE(first.keys.contains("left shift"));
    EXPECT_TRUE(first.keysDown.contains("left shift"));

    // Taking a snapshot uses up the edges: with no event in between, the key is still held but no
    // longer counts as just pressed.
    const engine::InputState held = r.snapshot();
    EXPECT_TRUE(held.keys.contains("left shift"));
    EXPECT_TRUE(held.keysDown.empty());

    r.handle(key(SDL_KEYUP, SDLK_LSHIFT), 720);
    const engine::InputState released = r.snapshot();
    EXPECT_FALSE(released.keys.contains("left shift"));
    EXPECT_TRUE(released.keysUp.contains("left shift"));
    engine::Input::reset();
}

// Opposite directions add up instead of the latest key winning: left gives -1, d on top of it
// gives 0, and letting go of left leaves +1.
TEST(InputReader, ArrowsAndLettersSteer) {
    engine::InputReader r;
    r.handle(key(SDL_KEYDOWN, SDLK_LEFT), 720);
    EXPECT_EQ(r.snapshot().horizontalRaw, -1.0f);
    r.handle(key(SDL_KEYDOWN, SDLK_d), 720);
    EXPECT_EQ(r.snapshot().horizontalRaw, 0.0f);
    r.handle(key(SDL_KEYUP, SDLK_LEFT), 720);
    EXPECT_EQ(r.snapshot().horizontalRaw, 1.0f);
    engine::Input::reset();
}

TEST(InputReader, MouseIsOneTouchWithBottomLeftOrigin) {
    engine::InputReader r;
    // SDL counts y from the top, the snapshot from the bottom: 720 - 700 = 20.
    r.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 700), 720);
    auto s = r.snapshot();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(s.touches[0].position, glm::vec2(100, 20));

    // The new position is (130, 30), since 720 - 690 = 30, so the delta from (100, 20) is (30,
    // 10). Moving up is positive although SDL's y got smaller.
    r.handle(mouse(SDL_MOUSEMOTION, 130, 690), 720);
    s = r.snapshot();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(s.touches[0].delta, glm::vec2(30, 10));

    // With no new event the touch stays in the list, but its phase must not remain Moved.
    EXPECT_EQ(r.snapshot().touches.at(0).phase, engine::TouchPhase::Stationary);

    // A released touch is reported as Ended in one snapshot and is gone from the next, so a reader
    // that skips a snapshot misses the end.
    r.handle(mouse(SDL_MOUSEBUTTONUP, 130, 690), 720);
    s = r.snapshot();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(r.snapshot().touches.empty());
    engine::Input::reset();
}

}  // namespace

namespace {
// SDL gives finger positions as fractions of the window, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

TEST(InputReader, TwoFingersAreTwoTouchesAndOneIsLeftToTheMouse) {
    // The fractions need a window size to become pixels. handle() is passed only the height, 500;
    // the width of 1000 is set here.
    engine::Screen::current() = {1000, 500, 0, 0, 1000, 500};
    engine::InputReader r;
    r.handle(finger(SDL_FINGERDOWN, 7, 0.1f, 0.2f), 500);
    EXPECT_TRUE(r.snapshot().touches.empty()) << "one finger drives the mouse SDL makes of it";
    // The second finger brings in the first as well, at the place it was put down: 0.1 * 1000 =
    // 100 across and 500 - 0.2 * 500 = 400 up.
    r.handle(finger(SDL_FINGERDOWN, 9, 0.5f, 0.2f), 500);
    auto s = r.snapshot();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].position, glm::vec2(100, 400)) << "pixels, origin bottom-left";
    EXPECT_EQ(s.touches[1].phase, engine::TouchPhase::Began);
    // From 0.5 to 0.6 of a width of 1000 is 100 pixels.
    r.handle(finger(SDL_FINGERMOTION, 9, 0.6f, 0.2f), 500);
    s = r.snapshot();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[1].delta, glm::vec2(100, 0));
    EXPECT_EQ(s.touches[1].phase, engine::TouchPhase::Moved);
    // Lifting one of two fingers still gives two touches once, the lifted one as Ended. After that
    // the list is empty although finger 9 is still down, because a single finger is again left to
    // the mouse.
    r.handle(finger(SDL_FINGERUP, 7, 0.1f, 0.2f), 500);
    s = r.snapshot();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(r.snapshot().touches.empty());
    // The screen is shared state, so the size set above is taken back before other tests run.
    engine::Screen::current() = {};
    engine::Input::reset();
}

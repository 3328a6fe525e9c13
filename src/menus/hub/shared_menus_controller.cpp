/*
 * Keeps the top bar in step with the player's data and switches the groups of menu panels on and
 * off. create() wires the labels and store buttons, start() copies the current values without
 * animation, and between onEnable() and onDisable() the DataController events call the update
 * methods. A change of coins, tickets or level starts a task that moves the display over several
 * frames, while name, avatar and VIP level are written at once. Coins, tickets and level each have
 * a counter, and raising it makes an older task for that value stop at its next check.
 */
#include "menus/hub/shared_menus_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "career/map/map_controller.h"
#include "career/store_controller.h"
#include "core/data_controller.h"
#include "core/game_colors.h"
#include "core/racing_controller.h"
#include "engine/core/world.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "menus/widgets/get_child.h"
#include "menus/widgets/interface_sound.h"
#include "menus/widgets/menu_screen.h"
#include "online/multiplayer_connection.h"
#include "runs/results_format.h"

namespace {
constexpr float kBarStart = 0.08f;  // the bar's visible part runs from 8 % to 92 % of the image
constexpr float kBarSpan = 0.84f;
constexpr float kGlowAlpha = 0.6f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
std::string n0(double v) { return results_format::score(v); }
// A null object is skipped, so the show and hide methods below may be called for a group that was
// not assigned.
void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
// The pulse of a changed balance: base → pulse in the first half second, back in the second.
glm::vec4 pulseColour(glm::vec4 base, glm::vec4 pulse, float p) {
    // p runs from 0 to 1 within one pulse: 0.25 gives an even mix on the way to the pulse colour,
    // 0.5 the full pulse colour and 0.75 an even mix on the way back.
    return p < 0.5f ? glm::mix(base, pulse, clamp01(2 * p)) : glm::mix(pulse, base, clamp01((p - 0.5f) * 2));
}
}  // namespace

SharedMenusController* SharedMenusController::instance() {
    // The search runs while no bar has registered itself, which covers callers that come before
    // awake(). Without a world the result is nullptr, so callers must check it.
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<SharedMenusController>(true);
    return _instance;
}

SharedMenusController& SharedMenusController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/top_bar.json");
    auto& bar = root->addComponent<SharedMenusController>();
    bar.containerGO = GetChild::Object(*root, "container");
    // Without its container the bar is still returned, but with null labels and no store buttons;
    // the update methods test each pointer before they write to it.
    if (!bar.containerGO) return bar;
    engine::Object& c = *bar.containerGO;
    bar.topMenu = &c;
    bar.usernameLabel = GetChild::Text(c, "user", "name");
    bar.userPicture = GetChild::Image(c, "user", "picture");
    bar.coinsLabel = GetChild::Text(c, "stats/coins", "label");
    bar.ticketsLabel = GetChild::Text(c, "stats/tickets", "label");
    bar.levelLabel = GetChild::Text(c, "stats/level", "label");
    bar.levelBar = GetChild::Image(c, "stats/level", "bar");
    bar.levelGlow = GetChild::Image(c, "stats/level", "glow");
    bar.vipLevel = GetChild::Image(c, "stats/vip");
    bar.vipIcons = {"vip_0", "vip_1", "vip_2", "vip_3", "vip_4", "vip_5"};
    // The handlers capture the controller by reference, so it has to live as long as these buttons
    // do.
    menu_screen::onClick(c, "stats/coins", [&bar] { bar.buttonCoinClicked(); });
    menu_screen::onClick(c, "stats/tickets", [&bar] { bar.buttonTicketClicked(); });
    menu_screen::onClick(c, "stats/vip", [&bar] { bar.buttonVipLevelClicked(); });
    return bar;
}

void SharedMenusController::awake() { _instance = this; }

void SharedMenusController::onDestroy() {
    // Another bar may have registered itself in the meantime; its registration must survive the
    // destruction of this one.
    if (_instance == this) _instance = nullptr;
}

void SharedMenusController::onEnable() {
    // The callbacks capture this, so the subscriptions are kept in the list that onDisable()
    // clears. Enabling again subscribes afresh, without doubling the callbacks.
    subscriptions_.push_back(DataController::coinsChanged.subscribe([this] { updateCoins(); }));
    subscriptions_.push_back(DataController::ticketsChanged.subscribe([this] { updateTickets(); }));
    subscriptions_.push_back(DataController::levelChanged.subscribe([this] { updateLevel(); }));
    subscriptions_.push_back(DataController::vipLevelChanged.subscribe([this] { updateVipLevel(); }));
    subscriptions_.push_back(DataController::playerNameChanged.subscribe([this] { updateUserInfo(); }));
    subscriptions_.push_back(DataController::playerAvatarChanged.subscribe([this] { updateUserInfo(); }));
}

void SharedMenusController::onDisable() { subscriptions_.clear(); }

void SharedMenusController::start() {
    _instance = this;
    DataController* data = DataController::instance();
    if (!data) return;
    // Taking over the balance here makes the first later change count from the number on screen
    // instead of from the initial -1.
    oldCoins = data->coins();
    if (coinsLabel) coinsLabel->text = n0(oldCoins);
    oldTickets = data->tickets();
    if (ticketsLabel) ticketsLabel->text = n0(oldTickets);
    oldLevel = data->level();
    if (levelLabel) levelLabel->text = n0(data->playerLevel());
    if (levelBar) levelBar->fillAmount = oldLevel - std::floor(oldLevel);
    updateVipLevel();
    updateUserInfo();
}

// This switches off the container below the root. The controller sits on the root itself, so
// hiding the bar does not deactivate the object that carries it.
void SharedMenusController::hide() { setActive(containerGO, false); }
void SharedMenusController::display() { setActive(containerGO, true); }
void SharedMenusController::HideMainMenu() { setActive(mainMenu, false); }
void SharedMenusController::HideGangsMenu() { setActive(gangsMenu, false); }
void SharedMenusController::HideFreeRideMenu() { setActive(freeRideMenu, false); }
void SharedMenusController::HideOnlineRacesMenu() { setActive(onlineRacesMenu, false); }
void SharedMenusController::HidePoliceModeMenu() { setActive(policeModeMenu, false); }
void SharedMenusController::HideMaps() { setActive(maps, false); }
void SharedMenusController::DisplayMainMenu() { setActive(mainMenu, true); }
void SharedMenusController::DisplayGangsMenu() { setActive(gangsMenu, true); }
void SharedMenusController::DisplayFreeRideMenu() { setActive(freeRideMenu, true); }
void SharedMenusController::DisplayOnlineRacesMenu() { setActive(onlineRacesMenu, true); }
void SharedMenusController::DisplayPoliceModeMenu() { setActive(policeModeMenu, true); }
void SharedMenusController::DisplayMaps() { setActive(maps, true); }
void SharedMenusController::displayCarArea() { setActive(carArea, true); }
void SharedMenusController::hideCarArea() { setActive(carArea, false); }

// Switches off all six panel groups at once. The top bar and the car area are not part of the list
// and keep their state.
void SharedMenusController::ShowCenterUI() {
    for (engine::Object* group : {mainMenu, gangsMenu, freeRideMenu, onlineRacesMenu, policeModeMenu, maps})
        setActive(group, false);
}

void SharedMenusController::openStore(int tab) {
    playInterfaceSound(AudioType::UI_CLICK);
    if (StoreController* store = StoreController::instance()) store->display(static_cast<StoreTypes>(tab));
    // Going to the store also ends a running opponent search, by the same path as the cancel
    // button of the map.
    if (MultiplayerConnection::isSearching)
        if (MapController* map = MapController::instance()) map->buttonCancelSearchClicked();
}

void SharedMenusController::buttonCoinClicked() { openStore(static_cast<int>(StoreTypes::Coin)); }
void SharedMenusController::buttonTicketClicked() { openStore(static_cast<int>(StoreTypes::Ticket)); }
void SharedMenusController::buttonVipLevelClicked() { openStore(static_cast<int>(StoreTypes::Vip)); }

void SharedMenusController::updateVipLevel() {
    DataController* data = DataController::instance();
    // The check for an empty icon list has to come before the clamp, whose upper bound would
    // otherwise be -1 and lie below the lower one.
    if (!data || !vipLevel || vipIcons.empty()) return;
    // Levels outside the list use the nearest icon: with six icons, level 7 shows vip_5 and level
    // -1 shows vip_0.
    const auto at =
        static_cast<std::size_t>(std::clamp(data->playerVipLevel(), 0, static_cast<int>(vipIcons.size()) - 1));
    vipLevel->sprite = vipIcons[at];
}

void SharedMenusController::updateUserInfo() {
    DataController* data = DataController::instance();
    if (!data) return;
    // The name comes from the player data and the photo from the racing controller, so the name is
    // refreshed even when there is no picture or no racer data.
    if (usernameLabel) usernameLabel->text = data->playerName();
    if (!userPicture) return;
    if (const RacingController* racing = RacingController::instance())
        if (const RacerData* player = racing->getPlayerData()) userPicture->sprite = player->avatar.photo;
}

void SharedMenusController::updateCoins() {
    DataController* data = DataController::instance();
    if (!data) return;
    const int target = data->coins();
    // An unchanged balance counts as a gain, so it plays the sound and the particles too.
    const bool up = target >= oldCoins;
    if (up) {
        playInterfaceSound(AudioType::COIN_COUNTING);
        if (coinParticles) coinParticles->play();
    }
    // The new number goes to the task by value and the counter by reference; a later change raises
    // the counter, and this task then sees that it is no longer the newest.
    const int generation = ++coinAnimation_;
    startTask(countUp(coinsLabel, oldCoins, target, coinChangeAnimationDuration, GameColors::coinColor, generation,
                      coinAnimation_));
}

void SharedMenusController::updateTickets() {
    DataController* data = DataController::instance();
    if (!data) return;
    const int target = data->tickets();
    if (target >= oldTickets && ticketParticles) ticketParticles->play();
    const int generation = ++ticketAnimation_;
    startTask(countUp(ticketsLabel, oldTickets, target, ticketChangeAnimationDuration, GameColors::ticketColor,
                      generation, ticketAnimation_));
}

// Only the newest count-up of a balance writes its label, from the value shown when it began,
// so overlapping changes always end on the last balance.
engine::Task SharedMenusController::countUp(engine::ui::Text* label, int& old, int target, float duration,
                                            glm::vec4 base, int generation, const int& newest) {
    // old and newest are references that the task uses across frames, so they must refer to
    // something that outlives it; the callers pass members of this controller.
    const double start = world().time().time;
    const glm::vec4 pulse = target < old ? GameColors::valueDecreaseColor : GameColors::valueIncreaseColor;
    const int from = old;
    if (label) label->color = base;
    for (;;) {
        const auto elapsed = static_cast<float>(world().time().time - start);
        // The counter is tested before anything is written, so a replaced task leaves the loop
        // without touching the label again. A duration of zero ends here in the first pass and
        // goes straight to the final value.
        if (elapsed >= duration || generation != newest) break;
        const float shown =
            std::lerp(static_cast<float>(from), static_cast<float>(target), clamp01(elapsed / duration));
        if (label) {
            label->color = pulseColour(base, pulse, std::fmod(elapsed, 1.0f));
            label->text = n0(shown);
        }
        // Storing the shown number each frame lets a new change take over smoothly. Going from 100
        // to 200 in one second, old is 125 after 0.25 s; a change to 300 at that moment counts
        // from 125 to 300.
        old = static_cast<int>(std::lround(shown));
        co_await engine::nextFrame();
    }
    // A replaced task must not write its outdated target over the count that is now running.
    if (generation != newest) co_return;
    if (label) {
        // The last write uses the integer itself, because the float steps cannot represent every
        // balance above 16777216 exactly.
        label->text = n0(target);
        label->color = base;
    }
    old = target;
}

void SharedMenusController::updateLevel() {
    DataController* data = DataController::instance();
    if (data) startTask(levelUp(data->level(), ++levelAnimation_));
}

engine::Task SharedMenusController::levelUp(float target, int generation) {
    const double start = world().time().time;
    const float from = oldLevel;
    // A level is a whole number plus the progress to the next one. Measuring from the whole part
    // of the starting level makes each whole step of a below one level gained.
    const float fromWhole = std::floor(from);
    const float glowStart = levelGlow ? levelGlow->color.a : 0.0f;
    int increase = 0;
    for (;;) {
        const auto elapsed = static_cast<float>(world().time().time - start);
        if (elapsed >= levelChangeAnimationDuration || generation != levelAnimation_) break;
        // From 3.8 to 4.3, a runs from 0.8 to 1.3. Halfway it is 1.05, so increase becomes 1 and
        // the label changes to 4.
        const float a = from + clamp01(elapsed / levelChangeAnimationDuration) * (target - from) - fromWhole;
        if (a - static_cast<float>(increase) >= 1.0f) {
            ++increase;
            if (levelLabel) levelLabel->text = std::to_string(static_cast<int>(fromWhole) + increase);
        }
        // Subtracting the gained levels restarts the bar after a level-up: 1.05 with one level
        // gained fills 0.05 * 0.84 + 0.08 = 0.122 of the image.
        if (levelBar) levelBar->fillAmount = (a - static_cast<float>(increase)) * kBarSpan + kBarStart;
        if (levelGlow) {
            const float q = std::fmod(elapsed, 1.0f);
            const float toward = q < 0.5f ? kGlowAlpha : 0.0f;
            levelGlow->color.a = std::lerp(glowStart, toward, clamp01(q < 0.5f ? q : q - 0.5f));
        }
        co_await engine::nextFrame();
    }
    if (generation != levelAnimation_) co_return;
    // The final values come from target and not from the last frame, which may have ended short of
    // it. For 4.3 the label shows 4 and the fill is 0.332.
    const float whole = std::floor(target);
    if (levelLabel) levelLabel->text = std::to_string(static_cast<int>(whole));
    if (levelBar) levelBar->fillAmount = (target - whole) * kBarSpan + kBarStart;
    oldLevel = target;
}

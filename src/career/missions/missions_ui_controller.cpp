/*
 * Drives the strip that shows the current mission during a mission run. create loads the layout
 * and fills the object slots, start decides by game type whether to show the strip, and later
 * calls find an icon or counter by name and switch or fill it. Setting the title, the icon or a
 * counter's value needs an active container, so the strip has to be shown before it is filled.
 */
#include "career/missions/missions_ui_controller.h"

#include <array>
#include <utility>

#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"

namespace {
using Slot = engine::Object* MissionsUIController::*;
// Each key is also the child's name under missions/bar, and create builds its lookup path from it,
// so a key and its layout object must be renamed together.
constexpr std::array<std::pair<std::string_view, Slot>, 3> kIcons{{
    {"iconCheck", &MissionsUIController::iconCheck},
    {"iconRocket", &MissionsUIController::iconRocket},
    {"iconFailed", &MissionsUIController::iconFailed},
}};
// These keys differ from the layout's names, which is why create fills the four slots one by one:
// near_pass is found at missions/statNearPass.
constexpr std::array<std::pair<std::string_view, Slot>, 4> kStats{{
    {"time_left", &MissionsUIController::statTimeLeft},
    {"near_pass", &MissionsUIController::statNearPass},
    {"wrong_lane_time", &MissionsUIController::wrongLaneTime},
    {"eliminate_police", &MissionsUIController::eliminatedPoliceCount},
}};

// Returns null for an unknown name and also for a slot that was left unfilled, so callers test the
// result or hand it to setActive, which accepts null.
template <std::size_t N>
engine::Object* slotNamed(const MissionsUIController& bar,
                          const std::array<std::pair<std::string_view, Slot>, N>& table, std::string_view name) {
    for (const auto& [key, slot] : table)
        if (key == name) return bar.*slot;
    return nullptr;
}

void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}

// A counter's number is its child "value"; the other text is its label.
engine::ui::Text* valueOf(engine::Object& counter) {
    for (const auto& child : counter.children())
        if (auto* text = child->getComponent<engine::ui::Text>(); text && child->name == "value") return text;
    return nullptr;
}

const MissionsManager::Mission* currentMission() {
    const MissionsManager* missions = MissionsManager::instance();
    return missions ? missions->GetCurrentMission() : nullptr;
}
}  // namespace

MissionsUIController* MissionsUIController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<MissionsUIController>(true);
    return _instance;
}

void MissionsUIController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

MissionsUIController& MissionsUIController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/missions_bar.json");
    auto& bar = root->addComponent<MissionsUIController>();
    engine::Object& r = *root;
    bar.missionsContainer = engine::ui::find(r, "missions");
    bar.title = engine::ui::get<engine::ui::Text>(r, "missions/bar/title");
    for (const auto& [name, slot] : kIcons) bar.*slot = engine::ui::find(r, "missions/bar/" + std::string(name));
    bar.statTimeLeft = engine::ui::find(r, "missions/statTimeLeft");
    bar.statNearPass = engine::ui::find(r, "missions/statNearPass");
    bar.wrongLaneTime = engine::ui::find(r, "missions/wrongLaneTime");
    bar.eliminatedPoliceCount = engine::ui::find(r, "missions/eliminatedPoliceCount");
    return bar;
}

void MissionsUIController::start() {
    _instance = this;
    if (ApplicationController::currentGameType() != GameType::Missions) {
        setEnabled(false);
        return;
    }
    // After the last mission there is none to show, and the strip stays hidden.
    ShowMissionBar(true);
    // Has to follow ShowMissionBar: while the container is inactive the title and icon setters
    // return without changing anything.
    UpdateMissionBar();
}

void MissionsUIController::UpdateMissionBar() {
    const MissionsManager::Mission* mission = currentMission();
    if (!mission) return;
    SetCurrentMissionsTitle(mission->title);
    SetCurrentMissionsIcon("iconRocket");
}

void MissionsUIController::SetCurrentMissionsTitle(const std::string& text) {
    if (barActive() && title) title->text = text;
}

void MissionsUIController::SetCurrentMissionsIcon(std::string_view iconName) {
    if (!barActive()) return;
    // Clearing all the icons first means at most one is lit, whichever was showing before.
    for (const auto& [name, slot] : kIcons) setActive(this->*slot, false);
    setActive(slotNamed(*this, kIcons, iconName), true);
}

void MissionsUIController::SetMissionStats(std::string_view type, int value) {
    engine::Object* counter = slotNamed(*this, kStats, type);
    if (!barActive() || !counter) return;
    // If a hidden counter is fed 3 and then 4, the first call reveals it with its old text and the
    // second writes 4.
    if (!counter->activeSelf()) {
        counter->setActive(true);
        return;
    }
    if (engine::ui::Text* text = valueOf(*counter)) text->text = std::to_string(value);
}

void MissionsUIController::ShowMissionStats(bool enabled) {
    if (enabled || !barActive()) return;
    for (const auto& [name, slot] : kStats) setActive(this->*slot, false);
}

void MissionsUIController::ShowMissionBar(bool enabled) { setActive(missionsContainer, enabled && currentMission()); }

void MissionsUIController::EnableStat(std::string_view stat, bool enabled) {
    // The other two counters are ignored here and appear through SetMissionStats. This path does
    // not test whether the container is active.
    if (stat == "time_left" || stat == "near_pass") setActive(slotNamed(*this, kStats, stat), enabled);
}

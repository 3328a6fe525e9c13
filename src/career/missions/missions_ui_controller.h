#pragma once
// The mission strip of a mission run's HUD: the current mission's title, a state icon (rocket
// while riding, check when done, cross when failed) and up to four live counters that the run
// controller feeds every frame. Outside mission runs it switches itself off and stays hidden.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/ui/graphics.h"

class MissionsUIController : public engine::Behaviour {
public:
    // From the layout.
    engine::Object* missionsContainer = nullptr;
    engine::ui::Text* title = nullptr;
    engine::Object* iconCheck = nullptr;
    engine::Object* iconRocket = nullptr;
    engine::Object* iconFailed = nullptr;
    engine::Object* statTimeLeft = nullptr;
    engine::Object* statNearPass = nullptr;
    engine::Object* wrongLaneTime = nullptr;
    engine::Object* eliminatedPoliceCount = nullptr;

    static MissionsUIController* instance();
    // Builds the strip from data/ui/missions_bar.json under a new root object.
    static MissionsUIController& create(engine::World& world);

    void awake() override { _instance = this; }
    void start() override;
    void onDestroy() override;

    void UpdateMissionBar();
    void SetCurrentMissionsTitle(const std::string& text);
    // "iconCheck", "iconRocket" or "iconFailed"; any other name leaves all three off.
    void SetCurrentMissionsIcon(std::string_view iconName);
    // "time_left", "near_pass", "wrong_lane_time" or "eliminate_police": a hidden counter is only
    // revealed, a shown one writes the value.
    void SetMissionStats(std::string_view type, int value);
    void ShowMissionStats(bool enabled);
    void ShowMissionBar(bool enabled);
    void EnableStat(std::string_view stat, bool enabled);

private:
    bool barActive() const { return missionsContainer && missionsContainer->activeSelf(); }
    static inline MissionsUIController* _instance = nullptr;
};

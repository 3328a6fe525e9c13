/*
 * Turns each mission's rule string into targets, judges a run against them and answers which
 * mission the player is on. awake builds the table and then copies the collected flags from
 * DataController into the key-value store, where each mission reads them back by id. The current
 * mission is not held here: it is looked up each time from the id in DataController. During a run
 * the measured values are set on a mission's rules, and GetMissionsStatus compares them with the
 * targets.
 */
#include "career/missions_manager.h"

#include <algorithm>
#include <charconv>

#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/store/key_value_store.h"
#include "runs/game_controller.h"

namespace {
using RuleType = MissionsManager::RuleType;

// Always yields at least one piece: "2:1;7:5" gives two, a text without the separator comes back
// whole, and an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t to; (to = text.find(at, from)) != std::string::npos; from = to + 1)
        pieces.push_back(text.substr(from, to - from));
    pieces.push_back(text.substr(from));
    return pieces;
}

// Accepts a text only if all of it is a number that fits an int. "12" gives 12, while an empty
// text, "12x", " 12" and an overflowing number give none.
std::optional<int> decimal(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
}
}  // namespace

// ---- Rules

void MissionsManager::MissionRules::AddRule(RuleType type, int value) {
    // The first value for a type wins, so a repeated type in a rule string is ignored;
    // SetRuleValue is the one that overwrites.
    if (!IsRuleExist(type)) rules.emplace_back(type, value);
}

void MissionsManager::MissionRules::SetRuleValue(RuleType type, int value) {
    for (auto& [t, v] : rules)
        if (t == type) {
            v = value;
            return;
        }
    rules.emplace_back(type, value);
}

int MissionsManager::MissionRules::GetRuleValue(RuleType type) const {
    for (const auto& [t, v] : rules)
        if (t == type) return v;
    return 0;
}

bool MissionsManager::MissionRules::IsRuleExist(RuleType type) const {
    return std::any_of(rules.begin(), rules.end(), [type](const auto& r) { return r.first == type; });
}

// Takes two passes so that a broken limit wins wherever it stands in the list. With
// "2:1;0:5000;3:1", a score of 6000 and nitroUsed 1 give Failed; a score of 4000, time remaining
// and no nitro give Unfinished. A mission without rules counts as Finished.
MissionsManager::MissionStatus MissionsManager::MissionRules::GetMissionsStatus() const {
    for (const auto& [type, target] : rules) {
        if (target < 1) continue;
        // The TimeLeft target only switches the rule on. What is judged is the value from
        // SetTimeLeft, and exactly 0 does not fail yet.
        if ((type == RuleType::TimeLeft && timeLeft < 0) || (type == RuleType::BrakeCheck && brakeUsed == 1) ||
            (type == RuleType::NitroCheck && nitroUsed == 1))
            return MissionStatus::Failed;
    }
    for (const auto& [type, target] : rules) {
        if (target < 1) continue;
        bool unmet = false;
        switch (type) {
            case RuleType::Score: unmet = score < target; break;
            // The target is in minutes and the measured time in seconds: target 3 is met at 180.
            case RuleType::ElapsedTime: unmet = elapsedTime < target * 60; break;
            case RuleType::TimeLeft: unmet = timeLeft < 0; break;
            // With target 1 the failure pass has decided already: these never hold a mission back.
            case RuleType::NitroCheck: unmet = nitroUsed == target; break;
            case RuleType::BrakeCheck: unmet = brakeUsed == target; break;
            // The target is in kilometres and the distance in metres, so target 2 is met at 2000.
            case RuleType::Distance: unmet = distance < target * 1000; break;
            case RuleType::WrongLaneTime: unmet = wrongLaneTime < target; break;
            case RuleType::TotalNearPassCount: unmet = totalNearPassCount < target; break;
            case RuleType::NearPassBusCount: unmet = nearPassBusCount < target; break;
            // The measured count for this rule is the one passed to SetNearPassTruckCount.
            case RuleType::NearPassPoliceCount: unmet = nearPassTruckCount < target; break;
            case RuleType::EliminatePolice: unmet = GameController::eliminatedPolice < target; break;
            case RuleType::NearPassWhileWheelie: unmet = GameController::nearPassWhileWheelieCount < target; break;
        }
        if (unmet) return MissionStatus::Unfinished;
    }
    return MissionStatus::Finished;
}

// ---- Missions

MissionsManager::Mission::Mission(int Id, MissionType Type, LevelType MapType, std::string Title, PrizeTypes PrizeType,
                                  int PrizeValue, const std::string& rulesText)
    : id(Id), type(Type), mapType(MapType), title(std::move(Title)), prizeType(PrizeType), prizeValue(PrizeValue) {
    // The rules must be parsed first, because TranslateTitle fills the placeholders from them.
    ParseRules(rulesText);
    TranslateTitle();
}

void MissionsManager::Mission::ParseRules(const std::string& Rules) {
    for (const std::string& piece : split(Rules, ';')) {
        const std::vector<std::string> pair = split(piece, ':');
        // Malformed pieces are dropped and the rest kept, so a trailing semicolon does no harm.
        if (pair.size() != 2) continue;
        const auto type = decimal(pair[0]);
        const auto value = decimal(pair[1]);
        if (!type || !value) continue;
        rules.AddRule(static_cast<RuleType>(*type), *value);
    }
}

void MissionsManager::Mission::TranslateTitle() {
    // The term follows the mission type, not the id, so missions 1 and 12, both of type 2, share
    // "mission2".
    const std::string term = "mission" + std::to_string(static_cast<int>(type));
    const engine::Localization& l10n = engine::Localization::instance();
    std::string text = l10n.has(term) ? l10n.get(term) : std::string{};
    if (text.empty()) text = title;
    // The number in braces is the rule's type: with rule 5:2, "Ride {5} km" becomes "Ride 2 km".
    for (const auto& [rule, value] : rules.rules)
        replaceAll(text, "{" + std::to_string(static_cast<int>(rule)) + "}", std::to_string(value));
    title = std::move(text);
}

bool MissionsManager::Mission::isFinished() const {
    return engine::KeyValueStore::current().getBool(finishedKey(id), false);
}

bool MissionsManager::Mission::isCollectedFor(int id) {
    return engine::KeyValueStore::current().getBool(collectedKey(id), false);
}

void MissionsManager::Mission::setIsCollectedFor(int id, bool value) {
    engine::KeyValueStore::current().setBool(collectedKey(id), value);
}

// ---- The manager

MissionsManager* MissionsManager::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<MissionsManager>(true);
    return _instance;
}

void MissionsManager::awake() {
    if (!_instance) {
        _instance = this;
        object().keepAcrossLoads();
    }
    // The table has to exist before the loop below, which writes one stored flag for each mission
    // in it.
    buildTable();
    DataController* data = DataController::instance();
    for (const Mission& m : missions) m.setIsCollected(data ? data->getIsMissionRewardCollected(m.id) : false);
}

void MissionsManager::onDestroy() {
    // A second manager that is destroyed must not clear the pointer to the first.
    if (_instance == this) _instance = nullptr;
}

// The pointer leads into the missions vector, so it stays valid only until buildTable runs again.
MissionsManager::Mission* MissionsManager::GetMissionById(int Id) {
    const auto it = std::find_if(missions.begin(), missions.end(), [Id](const Mission& m) { return m.id == Id; });
    return it == missions.end() ? nullptr : &*it;
}

const MissionsManager::Mission* MissionsManager::GetMissionById(int Id) const {
    return const_cast<MissionsManager*>(this)->GetMissionById(Id);
}

MissionsManager::Mission* MissionsManager::GetCurrentMission() {
    DataController* data = DataController::instance();
    return data ? GetMissionById(data->currentMissionId()) : nullptr;
}

const MissionsManager::Mission* MissionsManager::GetCurrentMission() const {
    return const_cast<MissionsManager*>(this)->GetCurrentMission();
}

int MissionsManager::GetCurrentMissionID() const {
    const Mission* m = GetCurrentMission();
    // Ids start at 1, so 0 cannot be mistaken for a mission.
    return m ? m->id : 0;
}

int MissionsManager::GetCurrentMissionIDByResult(const std::string& result) const {
    const Mission* m = GetCurrentMission();
    const int id = m ? m->id : 100;
    // With mission 8 current, "Won" gives 7 and any other result gives 8.
    return result == "Won" ? id - 1 : id;
}

bool MissionsManager::IsCurrentMissionFinished() const {
    const Mission* m = GetCurrentMission();
    return m && m->isFinished();
}

int MissionsManager::GetUncollectedRewardsCount() const {
    DataController* data = DataController::instance();
    // Without a DataController nothing lies below id 1, so the count is 0.
    const int current = data ? data->currentMissionId() : 1;
    return static_cast<int>(std::count_if(missions.begin(), missions.end(),
                                          [current](const Mission& m) { return m.id < current && !m.isCollected(); }));
}

void MissionsManager::RetranslateMissions() {
    for (Mission& m : missions) m.TranslateTitle();
}

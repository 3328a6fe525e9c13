#pragma once
// The ladder of 100 missions: built once when the manager is created and kept for the whole
// process, with the rule evaluator that judges a mission run every frame. The player's
// progress is the stored current mission id; after the last mission there is none.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_types.h"
#include "engine/core/behaviour.h"

class MissionsManager : public engine::Behaviour {
public:
    enum class RuleType : int {
        Score = 0,
        ElapsedTime = 1,
        TimeLeft = 2,
        NitroCheck = 3,
        BrakeCheck = 4,
        Distance = 5,
        WrongLaneTime = 6,
        TotalNearPassCount = 7,
        NearPassBusCount = 8,
        NearPassPoliceCount = 9,
        EliminatePolice = 10,
        NearPassWhileWheelie = 11,
    };
    enum class MissionStatus : int { Finished = 0, Unfinished = 1, Failed = 2 };
    enum class MissionType : int {
        Mission1 = 1,
        Mission2,
        Mission3,
        Mission4,
        Mission5,
        Mission6,
        Mission7,
        Mission8,
        Mission9,
        Mission10,
        Mission11,
        Mission12,
        Mission13,
        Mission14,
        Mission15,
        Mission16,
        Mission17,
        Mission18
    };
    enum class PrizeTypes : int { Coin = 0, Ticket = 1 };

    // A mission's targets and the values the run measured against them.
    class MissionRules {
    public:
        int score = 0;
        int elapsedTime = 0;
        int timeLeft = 0;
        int nitroUsed = 0;
        int brakeUsed = 0;
        int distance = 0;  // metres
        int wrongLaneTime = 0;
        int totalNearPassCount = 0;
        int nearPassBusCount = 0;
        int nearPassTruckCount = 0;
        int eliminateCopCount = 0;                    // reserved
        std::vector<std::pair<RuleType, int>> rules;  // insertion order

        void AddRule(RuleType type, int value);
        void SetRuleValue(RuleType type, int value);
        int GetRuleValue(RuleType type) const;  // 0 when there is no such rule
        bool IsRuleExist(RuleType type) const;
        const std::vector<std::pair<RuleType, int>>& GetRulesArray() const { return rules; }
        void SetScore(int v) { score = v; }
        void SetElapsedTime(int v) { elapsedTime = v; }
        void SetTimeLeft(int v) { timeLeft = v; }
        void SetNitroUsed(int v) { nitroUsed = v; }
        void SetBrakeUsed(int v) { brakeUsed = v; }
        void SetTotalNearPassCount(int v) { totalNearPassCount = v; }
        void SetDistance(int v) { distance = v; }
        void SetWrongLaneTime(int v) { wrongLaneTime = v; }
        void SetNearPassBusCount(int v) { nearPassBusCount = v; }
        void SetNearPassTruckCount(int v) { nearPassTruckCount = v; }
        // Failure first, then every goal; the police and wheelie goals read the run state.
        MissionStatus GetMissionsStatus() const;
    };

    class Mission {
    public:
        int id = 0;
        int level = 0;  // reserved
        MissionType type = MissionType::Mission1;
        LevelType mapType = LevelType::Village;
        std::string title;
        PrizeTypes prizeType = PrizeTypes::Coin;
        int prizeValue = 0;
        MissionRules rules;

        Mission(int Id, MissionType Type, LevelType MapType, std::string Title, PrizeTypes PrizeType, int PrizeValue,
                const std::string& rulesText);
        void ParseRules(const std::string& Rules);
        void TranslateTitle();
        MissionRules& GetRules() { return rules; }
        const MissionRules& GetRules() const { return rules; }

        bool isCollected() const { return isCollectedFor(id); }
        void setIsCollected(bool value) const { setIsCollectedFor(id, value); }
        bool isFinished() const;
        static bool isCollectedFor(int id);
        static void setIsCollectedFor(int id, bool value);
        static std::string collectedKey(int id) { return "missCollect" + std::to_string(id); }
        static std::string finishedKey(int id) { return "missFinish" + std::to_string(id); }
    };

    static constexpr int missionCount = 100;  // the length of the ladder
    std::vector<Mission> missions;

    // The first manager created; else the one in the scene.
    static MissionsManager* instance();

    int GetNumMissions() const { return static_cast<int>(missions.size()); }
    Mission* GetMissionById(int Id);
    const Mission* GetMissionById(int Id) const;
    // None once every mission is done.
    Mission* GetCurrentMission();
    const Mission* GetCurrentMission() const;
    int GetCurrentMissionID() const;
    int GetCurrentMissionIDByResult(const std::string& result) const;
    bool IsCurrentMissionFinished() const;
    int GetUncollectedRewardsCount() const;
    void RetranslateMissions();

    void awake() override;
    void onDestroy() override;

    // The template of a mission type's title, with its placeholders.
    static std::string titleTemplate(MissionType type);

private:
    void buildTable();
    static inline MissionsManager* _instance = nullptr;
};

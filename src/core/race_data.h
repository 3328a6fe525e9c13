#pragma once
// Records of the race catalogue: races, rivals and their cards, and the career maps.
#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/game_types.h"

enum class RaceBonusType : int { None = 0, WhenFinishInTime, WhenDoNotCrash, WhenNotUseNitro };
template <>
struct EnumNames<RaceBonusType> {
    static constexpr std::array names{"None"sv, "WhenFinishInTime"sv, "WhenDoNotCrash"sv, "WhenNotUseNitro"sv};
};

enum class RacerLabels : int {
    Player = 0,
    Racer1,
    Racer2,
    Racer3,
    Racer4,
    Racer5,
    Racer6,
    Racer7,
    Racer8,
    Racer9,
    Racer10,
    Racer11,
    Racer12,
    Racer13,
    Racer14,
    Racer15,
    Racer16,
    Racer17,
    Racer18,
    Racer19,
    Racer20
};
template <>
struct EnumNames<RacerLabels> {
    static constexpr std::array names{"Player"sv,  "Racer1"sv,  "Racer2"sv,  "Racer3"sv,  "Racer4"sv,  "Racer5"sv,
                                      "Racer6"sv,  "Racer7"sv,  "Racer8"sv,  "Racer9"sv,  "Racer10"sv, "Racer11"sv,
                                      "Racer12"sv, "Racer13"sv, "Racer14"sv, "Racer15"sv, "Racer16"sv, "Racer17"sv,
                                      "Racer18"sv, "Racer19"sv, "Racer20"sv};
};

struct RaceData {
    int id = 0;  // joins the per-race keys of the player data
    RacingType racingType = RacingType::NormalRacing;
    RaceMode raceMode = RaceMode::Normal;
    WeatherType weatherType = WeatherType::Day;
    bool rain = false;
    bool snow = false;
    float difficulty = 0;
    float distance = 0;  // metres
    float trafficRate = 0;
    float trafficMobility = 0;
    float policeRate = 0;
    float time = 0;  // seconds, for Timed races
    std::vector<RacerLabels> racers;
    int prizeCoin = 0;
    int prizeXP = 0;
    RaceBonusType bonusType = RaceBonusType::None;
    float bonusTime = 0;
    int bonusCoin = 0;
    int motoRequired = 0;
    int raceLock = 0;
    bool isRewardCollected = false;
};

// A racer's card. We ship no pictures: pictures are resource names, a flag is its colour.
struct AvatarData {
    std::string name;
    std::string avatar;
    std::string photo;
    glm::vec4 flag{1.0f};
    glm::vec4 color{1.0f};
};

struct RacerData {
    int id = 0;
    RacerLabels label = RacerLabels::Player;
    std::string stars;
    AvatarData avatar;
    std::string vehicleName;  // the traffic vehicle object that drives this racer
    int vehiclePR = 0;
    std::string vehiclePhoto;
};

struct Maps {
    std::string name;
    LevelType levelType = LevelType::Village;
    std::vector<RaceData> races;  // playing order
    int currentRaceId = 0;
    int lastRaceId = 0;  // -1 locked; races.size() once every race is won
};

// What data/races.json holds.
struct RaceCatalogue {
    std::vector<Maps> maps;
    std::vector<RaceData> rewardRaces;
    std::vector<RaceData> dailyRaces;  // bonus day 1 is element 0
    std::vector<RacerData> racers;
};

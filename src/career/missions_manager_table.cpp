// The mission ladder: type, rule string and coin prize of each mission, in id order.
#include <array>

#include "career/missions_manager.h"

namespace {
using MissionType = MissionsManager::MissionType;

// One step of the ladder. The id is not stored: it follows from the row's position, so inserting
// or moving a row renumbers the missions after it, while the stored finished and collected flags
// stay with the old numbers.
struct MissionRow {
    // Chooses the title template and the localization term; the goals come from the rule string
    // alone, so the two have to agree.
    MissionType type;
    // Rules are separated by semicolons, each a RuleType number, a colon and a target.
    // "2:1;7:5;4:1" asks for TimeLeft 1, TotalNearPassCount 5 and BrakeCheck 1.
    const char* rules;
    // An amount in coins, since buildTable gives every row the Coin prize type.
    int prize;
};

// Eleven mission types repeat in the same order for nine rounds with rising targets, and one extra
// near-miss mission closes the ladder as id 100. The distance goal, for example, is 1 km in
// mission 1, 2 km in mission 12 and 9 km in mission 89. The array's size is fixed by missionCount:
// an extra row does not compile, but a missing one does and leaves a null rule string that must
// not reach Mission's constructor, so change the rows and the constant together.
constexpr std::array<MissionRow, MissionsManager::missionCount> kMissions{{
    {MissionType::Mission2, "5:1", 1000},
    {MissionType::Mission3, "8:1", 1100},
    {MissionType::Mission1, "7:4", 1175},
    {MissionType::Mission5, "1:1", 1225},
    {MissionType::Mission6, "6:4", 1500},
    {MissionType::Mission9, "2:1;0:5000;3:1", 1750},
    {MissionType::Mission7, "9:1", 1850},
    {MissionType::Mission8, "2:1;7:5;4:1", 2000},
    {MissionType::Mission4, "0:10000", 2150},
    {MissionType::Mission17, "10:1", 2400},
    {MissionType::Mission18, "11:2", 2650},
    {MissionType::Mission2, "5:2", 2900},
    {MissionType::Mission3, "8:2", 3400},
    {MissionType::Mission1, "7:5", 3875},
    {MissionType::Mission5, "1:2", 4100},
    {MissionType::Mission6, "6:8", 4600},
    {MissionType::Mission9, "2:1;0:6000;3:1", 4950},
    {MissionType::Mission7, "9:2", 5275},
    {MissionType::Mission8, "2:1;7:6;4:1", 5850},
    {MissionType::Mission4, "0:12000", 6100},
    {MissionType::Mission17, "10:2", 6500},
    {MissionType::Mission18, "11:3", 7150},
    {MissionType::Mission2, "5:3", 7600},
    {MissionType::Mission3, "8:3", 8000},
    {MissionType::Mission1, "7:6", 8375},
    {MissionType::Mission5, "1:3", 8650},
    {MissionType::Mission6, "6:12", 9100},
    {MissionType::Mission9, "2:1;0:7000;3:1", 9300},
    {MissionType::Mission7, "9:3", 9875},
    {MissionType::Mission8, "2:1;7:7;4:1", 10100},
    {MissionType::Mission4, "0:14000", 10650},
    {MissionType::Mission17, "10:3", 10900},
    {MissionType::Mission18, "11:4", 12500},
    {MissionType::Mission2, "5:4", 15000},
    {MissionType::Mission3, "8:4", 16500},
    {MissionType::Mission1, "7:7", 17750},
    {MissionType::Mission5, "1:4", 18400},
    {MissionType::Mission6, "6:16", 19650},
    {MissionType::Mission9, "2:1;0:8000;3:1", 20300},
    {MissionType::Mission7, "9:4", 20650},
    {MissionType::Mission8, "2:1;7:8;4:1", 21100},
    {MissionType::Mission4, "0:16000", 21675},
    {MissionType::Mission17, "10:4", 22300},
    {MissionType::Mission18, "11:5", 22700},
    {MissionType::Mission2, "5:5", 23300},
    {MissionType::Mission3, "8:5", 23900},
    {MissionType::Mission1, "7:8", 24475},
    {MissionType::Mission5, "1:5", 24975},
    {MissionType::Mission6, "6:20", 25300},
    {MissionType::Mission9, "2:1;0:9000;3:1", 25700},
    {MissionType::Mission7, "9:5", 26100},
    {MissionType::Mission8, "2:1;7:9;4:1", 26450},
    {MissionType::Mission4, "0:18000", 27000},
    {MissionType::Mission17, "10:5", 27700},
    {MissionType::Mission18, "11:6", 28250},
    {MissionType::Mission2, "5:6", 28600},
    {MissionType::Mission3, "8:6", 29250},
    {MissionType::Mission1, "7:9", 29875},
    {MissionType::Mission5, "1:6", 30100},
    {MissionType::Mission6, "6:24", 30350},
    {MissionType::Mission9, "2:1;0:10000;3:1", 30890},
    {MissionType::Mission7, "9:6", 31200},
    {MissionType::Mission8, "2:1;7:10;4:1", 31450},
    {MissionType::Mission4, "0:20000", 31700},
    {MissionType::Mission17, "10:6", 32000},
    {MissionType::Mission18, "11:7", 32300},
    {MissionType::Mission2, "5:7", 32950},
    {MissionType::Mission3, "8:7", 33150},
    {MissionType::Mission1, "7:10", 33475},
    {MissionType::Mission5, "1:7", 33850},
    {MissionType::Mission6, "6:28", 34200},
    {MissionType::Mission9, "2:1;0:12000;3:1", 34500},
    {MissionType::Mission7, "9:7", 34350},
    {MissionType::Mission8, "2:1;7:11;4:1", 35125},
    {MissionType::Mission4, "0:22000", 35300},
    {MissionType::Mission17, "10:7", 35400},
    {MissionType::Mission18, "11:8", 35200},
    {MissionType::Mission2, "5:8", 35425},
    {MissionType::Mission3, "8:8", 36150},
    {MissionType::Mission1, "7:11", 36400},
    {MissionType::Mission5, "1:8", 36850},
    {MissionType::Mission6, "6:32", 37500},
    {MissionType::Mission9, "2:1;0:14000;3:1", 37750},
    {MissionType::Mission7, "9:8", 38100},
    {MissionType::Mission8, "2:1;7:12;4:1", 38975},
    {MissionType::Mission4, "0:24000", 40150},
    {MissionType::Mission17, "10:8", 40690},
    {MissionType::Mission18, "11:9", 41250},
    {MissionType::Mission2, "5:9", 41770},
    {MissionType::Mission3, "8:9", 42500},
    {MissionType::Mission1, "7:12", 43150},
    {MissionType::Mission5, "1:9", 43800},
    {MissionType::Mission6, "6:36", 44400},
    {MissionType::Mission9, "2:1;0:16000;3:1", 46500},
    {MissionType::Mission7, "9:9", 47200},
    {MissionType::Mission8, "2:1;7:13;4:1", 47750},
    {MissionType::Mission4, "0:26000", 48100},
    {MissionType::Mission17, "10:9", 48500},
    {MissionType::Mission18, "11:10", 50000},
    {MissionType::Mission1, "7:29", 52000},
}};

// Pairs a mission type with its English title, used when the localization has no text for that
// type.
struct TitleRow {
    MissionType type;
    // A number in braces is a RuleType and is replaced by that rule's target, so it needs a
    // matching rule in the type's rows; otherwise the braces stay in the title.
    const char* title;
};
// Rules without a placeholder are simply not shown as numbers. Mission 6 has "2:1;0:5000;3:1" and
// reads "Reach 5000 score points in 1 minutes without using nitro", where rule 3 appears only in
// the wording.
constexpr std::array<TitleRow, 11> kTitles{{
    {MissionType::Mission1, "Near miss {7} cars at high speed"},
    {MissionType::Mission2, "Ride {5} km"},
    {MissionType::Mission3, "Near miss {8} buses at high speed"},
    {MissionType::Mission4, "Reach {0} score points"},
    {MissionType::Mission5, "Ride for {1} minutes"},
    {MissionType::Mission6, "Ride {6} total of seconds at reverse lane"},
    {MissionType::Mission7, "Near miss {9} police cars at high speed"},
    {MissionType::Mission8, "Near miss {7} cars in {2} minutes at high speed without using brake"},
    {MissionType::Mission9, "Reach {0} score points in {2} minutes without using nitro"},
    {MissionType::Mission17, "Eliminate {10} police cars"},
    {MissionType::Mission18, "Near miss {11} vehicles while on wheelie"},
}};
}  // namespace

std::string MissionsManager::titleTemplate(MissionType type) {
    for (const TitleRow& row : kTitles)
        if (row.type == type) return row.title;
    // Types 10 to 16 have no row and get an empty template, so a mission of such a type would
    // depend on its localization term for a title.
    return {};
}

// Each row becomes a full Mission whose constructor parses the rules and translates the title, so
// the localization is consulted while the table is built.
void MissionsManager::buildTable() {
    // Clearing first keeps a repeated build from doubling the ladder, but it also invalidates
    // Mission pointers handed out earlier.
    missions.clear();
    missions.reserve(kMissions.size());
    // Counting from 1 gives ids 1 to 100, the numbers that the stored current mission id is
    // matched against.
    int id = 1;
    for (const MissionRow& row : kMissions) {
        missions.emplace_back(id, row.type, LevelType::Village, titleTemplate(row.type), PrizeTypes::Coin, row.prize,
                              row.rules);
        ++id;
    }
}

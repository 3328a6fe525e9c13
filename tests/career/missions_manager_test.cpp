/*
 * Checks how missions judge their rules, what the ladder of a hundred missions holds and how
 * stored progress is read, without loading a scene. The fixture puts an in-memory store in place,
 * then builds one DataController and one MissionsManager in a fresh world. Rules come from strings
 * such as "2:1;7:5", pairs of a rule number and a target. Measured values go in through setters or
 * through static counters of the run, and GetMissionsStatus then answers Unfinished, Finished or
 * Failed. The progress tests write ids and reward flags through DataController and compare what
 * the manager makes of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "career/missions_manager.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/store/key_value_store.h"
#include "runs/game_controller.h"

namespace {

using MM = MissionsManager;
using R = MM::RuleType;
using S = MM::MissionStatus;
using GC = GameController;

struct MissionsTest : ::testing::Test {
    engine::World world;
    DataController* data = nullptr;
    MM* missions = nullptr;
    MissionsTest() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        // The expected titles are English, so the language is fixed before the manager exists.
        engine::Localization::instance().setLanguage("English");
        data = &world.createObject("data")->addComponent<DataController>();
        missions = &world.createObject("missions")->addComponent<MM>();
        // Rules 10 and 11 are measured through these statics, which outlive the fixture. A count
        // left behind by one test would already count towards a goal in the next, so they are
        // cleared at both ends.
        GC::eliminatedPolice = GC::nearPassWhileWheelieCount = 0;
    }
    ~MissionsTest() override {
        GC::eliminatedPolice = GC::nearPassWhileWheelieCount = 0;
        engine::KeyValueStore::setCurrent(nullptr);
    }
    // A mission outside the ladder. The tests that use it look only at its rules, so the id, level
    // and prize are fillers.
    static MM::Mission mission(const std::string& rules) {
        return MM::Mission(1, MM::MissionType::Mission1, LevelType::Village, "", MM::PrizeTypes::Coin, 0, rules);
    }
};

// Each goal at, below and above its target; the time, nitro and brake rules fail instead.
TEST_F(MissionsTest, EachRuleIsMetFromItsTarget) {
    struct Case {
        const char* rules;
        void (*measure)(MM::MissionRules&, int);
        int target;  // in the measured unit
    };
    // The number in the string may be in a larger unit than the measure: "1:2" is two minutes and
    // is met at 120, "5:3" is met at 3000. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    const Case cases[] = {
        {"0:10000", [](MM::MissionRules& r, int v) { r.SetScore(v); }, 10000},
        {"1:2", [](MM::MissionRules& r, int v) { r.SetElapsedTime(v); }, 120},
        {"5:3", [](MM::MissionRules& r, int v) { r.SetDistance(v); }, 3000},
        {"6:8", [](MM::MissionRules& r, int v) { r.SetWrongLaneTime(v); }, 8},
        {"7:5", [](MM::MissionRules& r, int v) { r.SetTotalNearPassCount(v); }, 5},
        {"8:2", [](MM::MissionRules& r, int v) { r.SetNearPassBusCount(v); }, 2},
        {"9:3", [](MM::MissionRules& r, int v) { r.SetNearPassTruckCount(v); }, 3},
        {"10:4", [](MM::MissionRules&, int v) { GC::eliminatedPolice = v; }, 4},
        {"11:2", [](MM::MissionRules&, int v) { GC::nearPassWhileWheelieCount = v; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        // A new mission for each case starts with no measured values. The police count that rule
        // 10 leaves behind does no harm, as the next mission has only rule 11.
        MM::Mission m = mission(c.rules);
        // For "0:10000" this tries 9999, still unfinished, then 10000 and 10001, both finished: a
        // goal is met at its target and stays met above it.
        for (const auto& [value, status] : {std::pair{c.target - 1, S::Unfinished}, std::pair{c.target, S::Finished},
                                            std::pair{c.target + 1, S::Finished}}) {
            c.measure(m.GetRules(), value);
            EXPECT_EQ(m.GetRules().GetMissionsStatus(), status) << value;
        }
    }
    struct Failure {
        const char* rules;
        void (*measure)(MM::MissionRules&, int);
        int fine, failed;
    };
    // The time limit fails downwards: 0 left is still fine and -1 is not. Nitro and brake fail
    // upwards, from the first use.
    const Failure failures[] = {
        {"2:1", [](MM::MissionRules& r, int v) { r.SetTimeLeft(v); }, 0, -1},
        {"3:1", [](MM::MissionRules& r, int v) { r.SetNitroUsed(v); }, 0, 1},
        {"4:1", [](MM::MissionRules& r, int v) { r.SetBrakeUsed(v); }, 0, 1},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.rules);
        MM::Mission m = mission(f.rules);
        f.measure(m.GetRules(), f.fine);
        // These missions have a limit but no goal, so the check rules out Failed and leaves open
        // which of the other two states they report.
        EXPECT_NE(m.GetRules().GetMissionsStatus(), S::Failed);
        f.measure(m.GetRules(), f.failed);
        EXPECT_EQ(m.GetRules().GetMissionsStatus(), S::Failed);
    }
}

TEST_F(MissionsTest, TheBrakeFailsAMissionEvenInTheFrameItsGoalIsMet) {
    MM::Mission& eight = *missions->GetMissionById(8);  // "2:1;7:5;4:1"
    eight.GetRules().SetTimeLeft(30);
    eight.GetRules().SetTotalNearPassCount(5);
    EXPECT_EQ(eight.GetRules().GetMissionsStatus(), S::Finished);
    // The five near misses still stand, yet the status turns from Finished to Failed. It follows
    // the present values, and a broken limit outweighs a met goal.
    eight.GetRules().SetBrakeUsed(1);
    EXPECT_EQ(eight.GetRules().GetMissionsStatus(), S::Failed);
}

TEST_F(MissionsTest, ARuleWithTargetZeroAndAPieceThatIsNoPairAreIgnored) {
    MM::Mission m = mission("0:0;7;x:3;7:2");
    // The score rule may be kept or dropped, as long as no target other than zero is left for it.
    // Of the four pieces, "7" has no target and "x:3" no rule number, so two rules remain.
    EXPECT_FALSE(m.GetRules().IsRuleExist(R::Score) && m.GetRules().GetRuleValue(R::Score) != 0);
    EXPECT_EQ(m.GetRules().GetRulesArray().size(), 2u);
    m.GetRules().SetTotalNearPassCount(2);
    EXPECT_EQ(m.GetRules().GetMissionsStatus(), S::Finished) << "score 0 never holds the mission back";
}

TEST_F(MissionsTest, TheLadderHasItsHundredMissionsWithFilledTitles) {
    // Fatal on failure, because the lines below dereference missions up to number 100.
    ASSERT_EQ(missions->GetNumMissions(), 100);
    EXPECT_EQ(missions->GetMissionById(1)->title, "Ride 1 km");
    EXPECT_EQ(missions->GetMissionById(8)->title, "Near miss 5 cars in 1 minutes at high speed without using brake");
    EXPECT_EQ(missions->GetMissionById(100)->prizeValue, 52000);
    EXPECT_EQ(missions->GetMissionById(100)->GetRules().GetRuleValue(R::TotalNearPassCount), 29);
    EXPECT_EQ(missions->GetMissionById(73)->prizeValue, 34350);
}

TEST_F(MissionsTest, AfterTheLastMissionThereIsNoneAndAStoredIdOutsideReadsAsItsBound) {
    // 101 is a legal stored value, one past the last mission, and stands for a finished ladder.
    // The manager answers it with a null mission and id 0, so callers have to be ready for both.
    data->setCurrentMissionId(101);
    EXPECT_EQ(missions->GetCurrentMission(), nullptr);
    EXPECT_EQ(missions->GetCurrentMissionID(), 0);
    EXPECT_EQ(missions->GetCurrentMissionIDByResult("Won"), 99);
    // Reads are held to the range 1 to 101: 150 comes back as 101, 0 and -4 as 1, and 37 as it is.
    for (const auto& [stored, read] : {std::pair{150, 101}, std::pair{0, 1}, std::pair{-4, 1}, std::pair{37, 37}}) {
        data->setCurrentMissionId(stored);
        EXPECT_EQ(data->currentMissionId(), read) << stored;
    }
}

TEST_F(MissionsTest, UncollectedRewardsAreTheDoneMissionsNotCollected) {
    data->setCurrentMissionId(5);
    data->setIsMissionRewardCollected(2, true);
    world.createObject("later")->addComponent<MM>();  // a later copy reads the flags again
    EXPECT_EQ(MM::instance(), missions) << "the first manager stays the instance";
    missions->GetMissionById(2)->setIsCollected(true);
    // With mission 5 current, 1 to 4 are done. Mission 2 is collected, which leaves 1, 3 and 4;
    // missions from 5 on do not count.
    EXPECT_EQ(missions->GetUncollectedRewardsCount(), 3);
}

}  // namespace

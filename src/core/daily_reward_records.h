#pragma once
// Rows and items of the daily rewards (daily-race bonus, gift ladder, login calendar). The
// interface members point into the screen that shows them and are not owned.
#include <string>

#include "core/game_types.h"

namespace engine {
class Object;
}
namespace engine::ui {
struct Text;
}

enum class DailyGiftTypes : int { Coin = 0, Ticket, SilverBox, GoldenBox, WheelOfFortune };
enum class DailyRewardType : int {
    DT_SMALLCOIN = 0,
    DT_MEDIUMCOIN,
    DT_BIGCOIN,
    DT_SMALLGOLD,
    DT_MEDIUMGOLD,
    DT_BIGGOLD,
    DT_SILVERCASE,
    DT_GOLDCASE
};

struct DailyBonus {
    engine::Object* selection = nullptr;  // marks the current day
    engine::ui::Text* dayLabel = nullptr;
    engine::ui::Text* coinLabel = nullptr;
    engine::ui::Text* ticketLabel = nullptr;
};

struct DailyGiftItem {
    engine::Object* alreadyTakenGO = nullptr;
    engine::Object* takeGO = nullptr;
    engine::Object* notTakeableYetGO = nullptr;
    engine::Object* notTakeableBackground = nullptr;
    engine::Object* waitIcon = nullptr;
    engine::Object* checkIcon = nullptr;
    engine::Object* indexIcon = nullptr;
    engine::ui::Text* indexTxt = nullptr;
    DailyGiftTypes giftType = DailyGiftTypes::Coin;
    int giftAmount = 0;
};

struct DailyLoginBonus {
    engine::ui::Text* dayLabel = nullptr;
    int rewardAmount = 0;
    engine::ui::Text* giftLabel = nullptr;
    DailyRewardType rewardType = DailyRewardType::DT_SMALLCOIN;
};

struct DailyBonusSprites {
    std::string icon;
    float scale = 1.0f;
};

/*
 * Ties each enumeration to a compile-time table of names and builds the conversions on that table.
 * EnumNames is specialised once per enumeration, enumCount takes the table's size as the number of
 * values, and isEnumValue uses that as its bound. enumName and parseEnum are opposite directions
 * of one mapping, so text written by the first can be read by the second. Using these templates
 * with an enumeration that has no table fails to compile.
 */
#pragma once
// The game's shared enumerations and their name tables. Values stored by name are read
// back ignoring letter case, and a decimal number is accepted too.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// The numbers matter beyond this header: they index the name tables, and readEnumByNumber turns
// stored numbers back into values. Inserting or reordering values would change what a stored
// number means. The fixed int type also makes a cast from any int well defined, which parseEnum
// relies on.
enum class GameType : int { Missions = 0, Racing = 1, Police = 2, Customizable = 3, Multiplayer = 4, FreeRide = 5 };
enum class LevelType : int { Village = 0, Desert = 1, City = 2, Winter = 3, Winter2 = 4, City2 = 5, Desert2 = 6 };
enum class WeatherType : int { Day = 0, Evening = 1, Night = 2 };
enum class LaneType : int { Oneway = 0, Twoway = 1 };
enum class GameStatus : int { MENU = 0, PAUSED = 1, INGAME = 2, STARTING = 3, GAMEOVER = 4 };
enum class CameraMode : int { TOP = 0, BACK = 1, FRONT = 2, HOOD = 3, NONE = 4 };
enum class ControlMode : int { GYRO = 0, STEERING_WHEEL = 1, BUTTONS = 2, JOYSTICK = 3 };
enum class AccelerationMode : int { MANUEL = 0, AUTO = 1 };
enum class AIType : int { NORMAL = 0, SPORT = 1, LONG = 2, POLICE = 3, RACER = 4 };
enum class RaceMode : int { Normal = 0, NoTraffic = 1, NoNitro = 2, NoCrash = 3, Elimination = 4, Timed = 5, Boss = 6 };
enum class RacingType : int { NormalRacing = 0, DailyRacing = 1, OnlineRacing = 2, Customized = 3, RewardRacing = 4 };
enum class CarType : int { PLAYER = 0, OPPONENT = 1 };
enum class CarStatus : int { BLINKING = 0, CRASHED = 1, SMALL_HIT = 2, NORMAL = 3 };
enum class CollisionType : int { LEFT = 0, RIGHT = 1, FRONT = 2, BACK = 3, NONE = 4 };
// The values after the first count up by themselves, ending with DAILY_RACES_MENU at 11, so one
// inserted in the middle shifts all that follow.
enum class MenuState : int {
    PLAYNOWSCREEN = 0,
    CARSELECT,
    MODESELECT,
    CUSTOMIZE,
    INGAME,
    MAIN_MENU,
    GANGS_MENU,
    FREERIDE_MENU,
    ONLINE_RACES_MENU,
    POLICE_MODE_MENU,
    MISSIONS_MENU,
    DAILY_RACES_MENU
};

// Value names, indexed by the value's number (every enumeration here numbers from 0 without gaps).
template <class E>
struct EnumNames;
// The array's size is deduced from the names given. Nothing compares it with the enumeration, so a
// forgotten name makes the last value count as invalid, and a swapped pair exchanges two names.
#define LANESPLIT_ENUM_NAMES(E, ...)                    \
    template <>                                         \
    struct EnumNames<E> {                               \
        static constexpr std::array names{__VA_ARGS__}; \
    }
using namespace std::string_view_literals;
LANESPLIT_ENUM_NAMES(GameType, "Missions"sv, "Racing"sv, "Police"sv, "Customizable"sv, "Multiplayer"sv, "FreeRide"sv);
LANESPLIT_ENUM_NAMES(LevelType, "Village"sv, "Desert"sv, "City"sv, "Winter"sv, "Winter2"sv, "City2"sv, "Desert2"sv);
LANESPLIT_ENUM_NAMES(WeatherType, "Day"sv, "Evening"sv, "Night"sv);
LANESPLIT_ENUM_NAMES(LaneType, "Oneway"sv, "Twoway"sv);
LANESPLIT_ENUM_NAMES(GameStatus, "MENU"sv, "PAUSED"sv, "INGAME"sv, "STARTING"sv, "GAMEOVER"sv);
// NONE is an ordinary value here: it is counted by enumCount and appears in enumValues, as it does
// for CollisionType.
LANESPLIT_ENUM_NAMES(CameraMode, "TOP"sv, "BACK"sv, "FRONT"sv, "HOOD"sv, "NONE"sv);
LANESPLIT_ENUM_NAMES(ControlMode, "GYRO"sv, "STEERING_WHEEL"sv, "BUTTONS"sv, "JOYSTICK"sv);
// These spellings are also the stored text, so altering one would stop parseEnum from recognising
// text already written with it.
LANESPLIT_ENUM_NAMES(AccelerationMode, "MANUEL"sv, "AUTO"sv);
LANESPLIT_ENUM_NAMES(AIType, "NORMAL"sv, "SPORT"sv, "LONG"sv, "POLICE"sv, "RACER"sv);
LANESPLIT_ENUM_NAMES(RaceMode, "Normal"sv, "NoTraffic"sv, "NoNitro"sv, "NoCrash"sv, "Elimination"sv, "Timed"sv,
                     "Boss"sv);
LANESPLIT_ENUM_NAMES(RacingType, "NormalRacing"sv, "DailyRacing"sv, "OnlineRacing"sv, "Customized"sv, "RewardRacing"sv);
LANESPLIT_ENUM_NAMES(CarType, "PLAYER"sv, "OPPONENT"sv);
LANESPLIT_ENUM_NAMES(CarStatus, "BLINKING"sv, "CRASHED"sv, "SMALL_HIT"sv, "NORMAL"sv);
LANESPLIT_ENUM_NAMES(CollisionType, "LEFT"sv, "RIGHT"sv, "FRONT"sv, "BACK"sv, "NONE"sv);
LANESPLIT_ENUM_NAMES(MenuState, "PLAYNOWSCREEN"sv, "CARSELECT"sv, "MODESELECT"sv, "CUSTOMIZE"sv, "INGAME"sv,
                     "MAIN_MENU"sv, "GANGS_MENU"sv, "FREERIDE_MENU"sv, "ONLINE_RACES_MENU"sv, "POLICE_MODE_MENU"sv,
                     "MISSIONS_MENU"sv, "DAILY_RACES_MENU"sv);
#undef LANESPLIT_ENUM_NAMES

template <class E>
constexpr std::size_t enumCount() {
    return EnumNames<E>::names.size();
}

// Guards the table lookups: for LaneType, 0 and 1 pass while -1 and 2 do not.
template <class E>
constexpr bool isEnumValue(int n) {
    return n >= 0 && static_cast<std::size_t>(n) < enumCount<E>();
}

// Lists the values in numeric order by casting each index, which holds because the numbering has
// no gaps.
template <class E>
constexpr std::array<E, enumCount<E>()> enumValues() {
    std::array<E, enumCount<E>()> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<E>(i);
    return out;
}

// The stored text of a value: its name, or its decimal number when it has none.
template <class E>
std::string enumName(E value) {
    const int n = static_cast<int>(value);
    // Keeps an out-of-range number from indexing past the table: a LaneType of 5 gives "5".
    if (isEnumValue<E>(n)) return std::string(EnumNames<E>::names[static_cast<std::size_t>(n)]);
    return std::to_string(n);
}

// The value's name in lower case, as keys of terms and scene names use it ("notraffic").
template <class E>
std::string lowerName(E value) {
    // Works on enumName's result, so a value without a name still comes back as its digits.
    std::string s = enumName(value);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A value name in any letter case, or a decimal number; nothing for anything else.
template <class E>
std::optional<E> parseEnum(std::string_view text) {
    const auto& names = EnumNames<E>::names;
    // Lengths must agree as well as letters, so "Winter" does not match "Winter2". The unsigned
    // char casts are needed because tolower is undefined for negative values.
    const auto sameLetters = [text](std::string_view name) {
        return std::ranges::equal(text, name, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        if (sameLetters(names[i])) return static_cast<E>(i);
    int n = 0;
    const auto* end = text.data() + text.size();
    // The whole text must be the number: "2" is accepted, "2x" and " 2" are not. The range is not
    // checked here, so "99" yields a value without a name, and readEnumByName follows up with
    // isEnumValue for that reason.
    if (auto [p, ec] = std::from_chars(text.data(), end, n); ec == std::errc{} && p == end && !text.empty())
        return static_cast<E>(n);
    return std::nullopt;
}

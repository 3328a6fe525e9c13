/*
 * Checks how the data object turns raw profile keys into values: dates, enumerations, lists,
 * ranges and cached settings. Many tests write a key straight into the store, past the setter, and
 * then call a getter, so the getter's own parsing and fallback are what is measured. Some settings
 * are held in memory or class-wide once read, which is why reopen() comes between the write and
 * the read in places. With the argument false the class-wide values live on, as they do when a new
 * scene starts in the same process.
 */
#include "engine/log/log.h"
#include "profile_fixture.h"

namespace {

TEST_F(ProfileTest, SeasonResetsEveryThreeDaysFrom2018) {
    // Seasons are three-day blocks counted from 1 January 2018, and the reset is the first day of
    // the next block. 30 January 2024 is day 2220, an exact multiple of 3, so the reset is day
    // 2223, 2 February. The 2017 rows need division that rounds down: 28 December is day -4, whose
    // next block starts at day -3, the 29th, while rounding toward zero would give 1 January.
    const std::pair<GameDate, const char*> cases[] = {
        {makeDate(2018, 1, 1), "01/04/2018"},   {makeDate(2018, 1, 3, 23, 59), "01/04/2018"},
        {makeDate(2018, 1, 4), "01/07/2018"},   {makeDate(2024, 1, 30, 12), "02/02/2024"},
        {makeDate(2024, 2, 28), "02/29/2024"},  {makeDate(2023, 12, 31), "01/03/2024"},
        {makeDate(2017, 12, 31), "01/01/2018"}, {makeDate(2017, 12, 29), "01/01/2018"},
        {makeDate(2017, 12, 28), "12/29/2017"},
    };
    for (const auto& [today, reset] : cases) {
        game_clock::pinTrustedLocal(today);
        // The text form and the date form are compared with the same expected day, so the two
        // getters cannot drift apart.
        EXPECT_EQ(data->GetMultiplayerStartDay(), reset) << generalDateText(today);
        EXPECT_EQ(shortDateText(data->multiplayerResetDate()), reset);
    }
}

// A season end of 18 March puts the fixture's day in the block of 15 to 17 March 2024. The default
// is also found in the store after the read, so later reads have a written date to start from.
TEST_F(ProfileTest, NewPlayersLastParticipationIsTheSeasonEnd) {
    EXPECT_EQ(data->multiplayerLastParticipateDate(), makeDate(2024, 3, 18));
    EXPECT_EQ(store().getString("multiplayerLastParticipateDate"), "03/18/2024");
    // The stored form holds the day alone, so the 05:00 is dropped. The getter still answers from
    // the clock, whatever this key says.
    data->setMultiplayerResetDate(makeDate(2025, 1, 1, 5));
    EXPECT_EQ(store().getString("multiplayerResetDate"), "01/01/2025");
    EXPECT_EQ(shortDateText(data->multiplayerResetDate()), "03/18/2024") << "the key is never read back";
}

TEST_F(ProfileTest, UnparsableStoredDatesCountAsAbsent) {
    // Each getter is wrapped in a lambda so that one table can pair it with the key it reads.
    const std::pair<const char*, std::function<GameDate(DataController&)>> dates[] = {
        {"nextBonusDate", [](DataController& d) { return d.nextBonusDate(); }},
        {"nextLoginBonusDate", [](DataController& d) { return d.nextLoginBonusDate(); }},
        {"nextFreePremiumCaseDate", [](DataController& d) { return d.nextFreePremiumCaseDate(); }},
        {"nextFremiumCaseWithAdDate", [](DataController& d) { return d.nextFremiumCaseWithAdDate(); }},
        {"multiplayerLastParticipateDate", [](DataController& d) { return d.multiplayerLastParticipateDate(); }},
    };
    for (const auto& [key, read] : dates) {
        // Month 31 and a letter in the year make this text fail as a date in whatever order its
        // parts are read.
        store().setString(key, "31/31/20x4");
        engine::LogCapture log;
        GameDate got{};
        EXPECT_NO_THROW(got = read(*data)) << key;
        EXPECT_TRUE(log.contains(key)) << key;
        // The fallback differs from key to key, so the check is a range that covers them all
        // instead of one date.
        EXPECT_GE(got, makeDate(2024, 3, 15)) << key << " gives today, now or the season end";
        EXPECT_LE(got, makeDate(2024, 3, 18)) << key;
    }
}

TEST_F(ProfileTest, EnumerationsReadByNameInAnyCaseOrByNumber) {
    // "2" is taken as the number of Police. A name that does not exist, like "Flying", and a
    // number outside the enumeration, like 17, both fall back to Racing.
    const std::pair<const char*, GameType> games[] = {
        {"racing", GameType::Racing},     {"RACING", GameType::Racing}, {"FreeRide", GameType::FreeRide},
        {"freeride", GameType::FreeRide}, {"2", GameType::Police},      {"Flying", GameType::Racing},
        {"17", GameType::Racing}};
    for (const auto& [stored, expected] : games) {
        store().setString("lastSelectedGameMode", stored);
        EXPECT_EQ(data->selectedGameType(), expected) << stored;
    }
    store().setString("customizableModeRaceType", "timed");
    EXPECT_EQ(data->customizableModeRaceMode(), RaceMode::Timed);
    // The weather is kept per level, with the level's name as the prefix of the key.
    store().setString("Winter2_lastSelectedWeather", "NIGHT");
    EXPECT_EQ(data->getSelectedWeatherForLevel(LevelType::Winter2), WeatherType::Night);
    store().setString("lastSelectedLevel", "6");
    EXPECT_EQ(data->selectedLevel(), LevelType::Desert2);

    EXPECT_EQ(enumName(static_cast<GameType>(9)), "9") << "a value without a name is written as its number";
    EXPECT_EQ(parseEnum<CameraMode>("hood"), CameraMode::HOOD);
    EXPECT_EQ(parseEnum<MenuState>("daily_races_menu"), MenuState::DAILY_RACES_MENU);
    // Case is ignored but spaces are not: "one way" does not match Oneway, and the result is an
    // empty optional, which leaves the choice of a default to the caller.
    EXPECT_FALSE(parseEnum<LaneType>("one way"));
}

TEST_F(ProfileTest, CompletedOfferAppsCompareWholeEntries) {
    struct Case {
        std::vector<std::string> completed;
        std::string asked;
        bool done;
    };
    // A plain substring search would get several of these wrong: "com.a" lies inside "com.a.b",
    // "one:com" spans the separator of ":com.one:com.two", and the empty string is found in any
    // text.
    const Case cases[] = {
        {{}, "com.a", false},
        {{"com.a.b"}, "com.a.b", true},
        {{"com.a.b"}, "com.a", false},
        {{"com.a.b"}, "a.b", false},
        {{"com.a.b"}, "com.a.b.c", false},
        {{"com.one", "com.two"}, "com.two", true},
        {{"com.one", "com.two"}, "com.one", true},
        {{"com.one", "com.two"}, "one:com", false},
        {{"com.one"}, "", false},
    };
    for (const auto& c : cases) {
        // The list is emptied first because entries add up in the profile, and those of the
        // previous case would answer for this one.
        data->setOfferAppCompletedList("");
        for (const auto& p : c.completed) EXPECT_TRUE(data->setOfferAppCompleted(p));
        EXPECT_EQ(data->isOfferAppCompleted(c.asked), c.done) << c.asked;
    }
    data->setOfferAppCompletedList("");
    data->setOfferAppCompleted("com.one");
    data->setOfferAppCompleted("com.two");
    EXPECT_EQ(data->offerAppCompleted(), ":com.one:com.two") << "the stored format stays";
    // The colon separates entries, so a name that holds one would read back as two apps. It is
    // refused with false and the list stays as it was.
    EXPECT_FALSE(data->setOfferAppCompleted("com.x:com.y"));
    EXPECT_EQ(data->offerAppCompleted(), ":com.one:com.two");
}

TEST_F(ProfileTest, VipLevelFiveUnlocksTheCustomRace) {
    // The lock lifts at exactly 500 points, so 499 and 500 are the two sides of the limit. The
    // unlock is worked out on reading and the stored flag is not touched, so whoever reads the key
    // directly still sees the race as locked.
    data->setVipPoint(499);
    EXPECT_TRUE(data->customizableModeLocked());
    data->setVipPoint(500);
    EXPECT_FALSE(data->customizableModeLocked());
    EXPECT_TRUE(store().getBool("customizableModeIsLocked", true)) << "the getter alone lifts it";
}

TEST_F(ProfileTest, DamagedSettingsGiveSafeValuesAndKeepTheRest) {
    // These writes bypass the setters, as a damaged file would. One good value, the name, goes in
    // with them to show that bad neighbours do not cost the player the rest of the profile.
    store().setInt("controlMode", 9);
    store().setInt("accelerationMode", -1);
    store().setInt("cameraMode", 42);
    store().setInt("qualityLevel", 7);
    store().setFloat("sfx", 1.5f);
    store().setFloat("music", -0.2f);
    store().setFloat("customizableModeRacerCount", 50);
    store().setFloat("customizableModeTrafficRate", 3);
    store().setFloat("customizableModePoliceRate", -1);
    store().setString("customizableModeWeatherMode", "hail");
    store().setString("name", "Kept");
    engine::LogCapture log;
    // Reopening drops what is held in memory, so the getters below have to read the damaged keys.
    // The log capture starts earlier, so warnings given while opening are caught too.
    reopen();
    EXPECT_EQ(data->controlMode(), ControlMode::JOYSTICK);
    EXPECT_EQ(data->accelerationMode(), AccelerationMode::MANUEL);
    EXPECT_EQ(data->cameraMode(), CameraMode::NONE);
    EXPECT_GE(DataController::qualityLevel(), 0);
    EXPECT_LE(DataController::qualityLevel(), 3);
    EXPECT_EQ(data->sfxVolume(), 1.0f);
    // A volume outside 0 to 1 is replaced by full volume, not moved to the nearest limit: -0.2
    // gives 1.0, not silence. The custom race rates below are clamped instead, 3 to 1 and -1 to 0.
    EXPECT_EQ(data->musicVolume(), 1.0f);
    EXPECT_EQ(data->customizableModeRacerCount(), static_cast<float>(DataController::maxCustomRacers));
    EXPECT_EQ(data->customizableModeTrafficRate(), 1.0f);
    EXPECT_EQ(data->customizableModePoliceRate(), 0.0f);
    EXPECT_EQ(data->customizableModeWeatherMode(), "open");
    EXPECT_EQ(data->playerName(), "Kept");
    // The quotes around sfx are part of the searched text, so a longer word that merely contains
    // those letters does not count as the warning.
    for (const char* key : {"controlMode", "cameraMode", "qualityLevel", "\"sfx\"", "customizableModeRacerCount",
                            "customizableModeWeatherMode"})
        EXPECT_TRUE(log.contains(key)) << key;
}

TEST_F(ProfileTest, CachedSettingsFollowTheirMarkers) {
    store().setFloat("sfx", 1.0f);
    // The value equals the stored one and the event is still raised, because the setter compares
    // with the cached value, which holds a marker until the first read.
    data->setSfxVolume(1.0f);
    EXPECT_EQ(count("sfxVolumeChanged"), 1) << "the first set compares with the unread marker";

    DataController::setQualityLevel(2);
    store().setInt("qualityLevel", 0);
    reopen(false);
    EXPECT_EQ(DataController::qualityLevel(), 2) << "class-wide: the next scene does not read the key";

    // 4 yields NONE, and since NONE is not cached, the next call reads the store again and finds
    // 1.
    store().setInt("cameraMode", 4);
    EXPECT_EQ(data->cameraMode(), CameraMode::NONE);
    store().setInt("cameraMode", 1);
    EXPECT_EQ(data->cameraMode(), CameraMode::BACK) << "NONE is never kept";

    data->setSpeedUnitKMH(false);
    // Had the setter marked the value as read, the getter would return the cached false. It reads
    // the store instead and finds the true written here.
    store().setBool("speedUnitKMH", true);
    EXPECT_TRUE(data->speedUnitKMH()) << "the setter does not mark the value as read";
}

TEST_F(ProfileTest, RecordsAndWinAchievements) {
    // Two methods differ by one capital letter and by rule: setHighscore keeps the larger value,
    // so 300 does not replace 500, while setHighScore, kept per level, weather and lane,
    // overwrites 900 with 100.
    data->setHighscore(500);
    data->setHighscore(300);
    EXPECT_EQ(data->highscore(), 500);
    data->setHighScore(LevelType::City, WeatherType::Day, LaneType::Oneway, 900);
    data->setHighScore(LevelType::City, WeatherType::Day, LaneType::Oneway, 100);
    EXPECT_EQ(data->getHighScore(LevelType::City, WeatherType::Day, LaneType::Oneway), 100);

    // The steps lie at 3, 10 and 30 wins. A call queues every step reached so far, not just the
    // new one: 10 wins give two entries even though the queue was emptied before.
    const std::pair<int, std::size_t> wins[] = {{2, 0}, {3, 1}, {10, 2}, {29, 2}, {30, 3}};
    for (const auto& [value, queued] : wins) {
        Achievements::pendingAchievements.clear();
        engine::LogCapture log;
        data->setWins(value);
        EXPECT_EQ(Achievements::pendingAchievements.size(), queued) << value;
        EXPECT_TRUE(log.contains("disabled:social!")) << value;
    }
    engine::Platform::current().gameService.signOut();
    Achievements::pendingAchievements.clear();
    // 30 wins queue three entries while signed in, so an empty queue here can be put down to the
    // sign-out.
    data->setWins(30);
    EXPECT_TRUE(Achievements::pendingAchievements.empty()) << "nothing is queued while signed out";
}

}  // namespace

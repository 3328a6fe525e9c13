// The results screen: opening, labels, the coin count-up, payment, badges and the doubling.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/sound_controller.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "online/multi_player_ui_controller.h"
#include "riding/input_controller.h"
#include "runs/game_controller.h"
#include "runs/game_over_controller.h"
#include "runs/racing_ui_controller.h"
#include "runs/results_format.h"
#include "runs/run_controls.h"
#include "services/facades/do_rovuroriz.h"
#include "services/facades/manager_ads.h"

namespace {
using GC = GameController;
// Long enough for the last row: it starts at 1.2 s and takes 0.5 s, so it is full at 1.7 s. A row
// with an offset above 1.3 would need a longer window.
constexpr float kCountUpSeconds = 1.8f;
constexpr glm::vec4 kGrey{0.7294118f, 0.7294118f, 0.7294118f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

float now() { return static_cast<float>(engine::World::current().time().sceneTime); }
std::string term(std::string_view key) { return engine::Localization::instance().get(key); }

// The layout's elements are optional: a name it lacks leaves a null field, which these helpers
// skip.
void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
void write(engine::ui::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}
void playSound(AudioType type) {
    if (SoundController* sound = SoundController::instance()) sound->playFromPool(type);
}
// Fills the first "(.)" of a translated text and no later one; a text without the mark comes back
// unchanged. "Level (.)" with "7" gives "Level 7".
std::string replaced(std::string text, const std::string& with) {
    if (const auto at = text.find("(.)"); at != std::string::npos) text.replace(at, 3, with);
    return text;
}

// Every element of the tree by name, depth first: the screen's elements have unique names.
engine::Object* named(engine::Object& root, std::string_view name) {
    if (root.name == name) return &root;
    for (const auto& child : root.children())
        if (engine::Object* found = named(*child, name)) return found;
    return nullptr;
}
template <class T>
T* component(engine::Object& root, std::string_view name) {
    // The result is null when the name is missing and also when the element has no T.
    engine::Object* o = named(root, name);
    return o ? o->getComponent<T>() : nullptr;
}
void onClick(engine::Object& root, std::string_view name, std::function<void()> action) {
    if (auto* b = component<engine::ui::Button>(root, name)) b->onClick.add(std::move(action));
}

// Count-up rows: offset of each row and the value it counts to.
struct CountRow {
    // Pointers to members, so one constant table serves whichever instance countUp runs on.
    engine::ui::Text* GameOverController::*label;
    int GameOverController::*value;
    float offset;
};
// Rows start 0.2 s apart. The score and the experience are not listed: countUp writes them itself,
// with no offset.
constexpr std::array<CountRow, 6> kRows{{
    {&GameOverController::eliminateCoinsLabel, &GameOverController::eliminateCoins, 0.2f},
    {&GameOverController::distanceCoinsLabel, &GameOverController::distanceCoins, 0.4f},
    {&GameOverController::nearpassCoinsLabel, &GameOverController::nearpassCoins, 0.6f},
    {&GameOverController::highspeedCoinsLabel, &GameOverController::highspeedCoins, 0.8f},
    {&GameOverController::frontliftCoinsLabel, &GameOverController::frontliftCoins, 1.0f},
    {&GameOverController::wronglaneCoinsLabel, &GameOverController::wronglaneCoins, 1.2f},
}};
}  // namespace

GameOverController* GameOverController::instance() {
    // When no screen has registered itself, the world is searched for one. Without a world the
    // result is null, so callers must check it.
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<GameOverController>(true);
    return _instance;
}

bool GameOverController::isOpen() {
    GameOverController* self = instance();
    return self && self->container && self->container->activeInHierarchy();
}

void GameOverController::awake() { _instance = this; }
void GameOverController::start() { _instance = this; }
void GameOverController::onDestroy() {
    // Only the registered screen clears the pointer, so destroying an old one does not drop a
    // newer one.
    if (_instance == this) _instance = nullptr;
}

GameOverController& GameOverController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/game_over.json");
    auto& s = root->addComponent<GameOverController>();
    engine::Object& r = *root;
    // Each field is paired with the element name it takes from the layout. Renaming an element
    // there turns its field into null without an error, and a new field needs its own row.
    for (auto [field, name] : std::initializer_list<std::pair<engine::Object * GameOverController::*, const char*>>{
             {&GameOverController::container, "container"},
             {&GameOverController::nextButton, "nextButton"},
             {&GameOverController::restartButton, "restartButton"},
             {&GameOverController::watchAndMultiplyButton, "watchAndMultiplyButton"},
             {&GameOverController::wrongLaneRowGO, "wrongLaneRowGO"},
             {&GameOverController::eliminateRowGO, "eliminateRowGO"},
             {&GameOverController::cupGO, "cupGO"},
             {&GameOverController::prizeGO, "prizeGO"},
             {&GameOverController::raceBonusGO, "raceBonusGO"},
             {&GameOverController::newHighScoreGO, "newHighScoreGO"},
             {&GameOverController::gainMultiplierGO, "gainMultiplierGO"},
             {&GameOverController::upgradeCarGO, "upgradeCarGO"}})
        s.*field = named(r, name);
    // The labels are looked up through component, so the element must also carry a Text.
    for (auto [field, name] : std::initializer_list<std::pair<engine::ui::Text * GameOverController::*, const char*>>{
             {&GameOverController::title, "title"},
             {&GameOverController::nextMissionTitle, "nextMissionTitle"},
             {&GameOverController::scorePointsLabel, "scorePointsLabel"},
             {&GameOverController::distancePointsLabel, "distancePointsLabel"},
             {&GameOverController::nearpassPointsLabel, "nearpassPointsLabel"},
             {&GameOverController::highspeedPointsLabel, "highspeedPointsLabel"},
             {&GameOverController::frontliftPointsLabel, "frontliftPointsLabel"},
             {&GameOverController::wronglanePointsLabel, "wronglanePointsLabel"},
             {&GameOverController::eliminatePointsLabel, "eliminatePointsLabel"},
             {&GameOverController::scoreCoinsLabel, "scoreCoinsLabel"},
             {&GameOverController::distanceCoinsLabel, "distanceCoinsLabel"},
             {&GameOverController::nearpassCoinsLabel, "nearpassCoinsLabel"},
             {&GameOverController::highspeedCoinsLabel, "highspeedCoinsLabel"},
             {&GameOverController::frontliftCoinsLabel, "frontliftCoinsLabel"},
             {&GameOverController::raceBonusCoinsLabel, "raceBonusCoinsLabel"},
             {&GameOverController::wronglaneCoinsLabel, "wronglaneCoinsLabel"},
             {&GameOverController::eliminateCoinsLabel, "eliminateCoinsLabel"},
             {&GameOverController::totalCoinsLabel, "totalCoinsLabel"},
             {&GameOverController::levelLabel, "levelLabel"},
             {&GameOverController::levelXPLabel, "levelXPLabel"},
             {&GameOverController::gainMultiplierLabel, "gainMultiplierLabel"},
             {&GameOverController::initialRewardLabel, "initialRewardLabel"},
             {&GameOverController::multipliedRewardLabel, "multipliedRewardLabel"}})
        s.*field = component<engine::ui::Text>(r, name);
    s.levelBar = component<engine::ui::Image>(r, "levelBar");
    s.raceBonusIcon = component<engine::ui::Image>(r, "raceBonusIcon");
    // The offer's two buttons call the screen directly, unlike the ways on.
    onClick(r, "watchButton", [&s] { s.watchRewardedVideo(); });
    // The ways on: home, the next run, a restart and the garage prompt, through the input.
    bindToInput(named(r, "homeButton"), &InputController::homeClicked, InputController::homePressed);
    bindToInput(s.nextButton, &InputController::nextClicked, InputController::nextPressed);
    bindToInput(s.restartButton, &InputController::restartClicked, InputController::restartPressed);
    bindToInput(s.upgradeCarGO, &InputController::garageClicked, InputController::garagePressed);
    onClick(r, "closeOfferButton", [&s] { s.CloseWatchAndMultiply(); });
    // Only the container is switched off; isOpen and update take its state as the screen's state.
    setActive(s.container, false);
    return s;
}

// Works out and pays the run first, then fills and shows the screen. The count-up that follows is
// display only, so leaving early loses no coins. GameController's final values must be ready
// before the call.
void GameOverController::displayGameOverScreen(bool missionCompleted) {
    // A reward still pending from an earlier opening no longer matches this number and pays
    // nothing.
    ++opening_;
    isMissionCompleted = missionCompleted;
    const GameType g = ApplicationController::currentGameType();
    setActive(wrongLaneRowGO, ApplicationController::currentLaneType == LaneType::Twoway);
    setActive(eliminateRowGO, g == GameType::Police);
    setActive(prizeGO, g == GameType::Racing);
    setActive(cupGO, g != GameType::Racing);
    object().setActive(true);
    // Hidden before prepareValues runs, because fillLabels inside it may switch the race bonus and
    // the gain multiplier on again.
    setActive(raceBonusGO, false);
    setActive(newHighScoreGO, false);
    setActive(gainMultiplierGO, false);

    // The pay-out (experience, records, coins) is one store transaction: a kill midway
    // leaves the profile as it was before the run ended.
    bool newHighScore = false;
    engine::KeyValueStore::current().transaction([&] {
        // Must come first: AddCoins below pays the totalCoins computed here.
        prepareValues();
        recordBestDistance();
        if (DataController* data = DataController::instance()) data->AddCoins(totalCoins, "SINGLEPLAYER");
        newHighScore = recordBestScoreAndSpeed();
    });

    setActive(nextMissionTitle ? &nextMissionTitle->object() : nullptr, false);
    // The default for types without a title of their own. buttonsAndTitle overwrites it for
    // missions, so it has to run later.
    write(title, term("gameover"));
    if (title) title->color = kGrey;
    // Replaces the "+0C" from fillLabels. countUp does not touch this label, so the full total
    // stands there from the start.
    write(totalCoinsLabel, results_format::coins(totalCoins));

    const bool offer = ApplicationController::currentSyncedData().isWatchAndMultiplyEnable;
    setActive(watchAndMultiplyButton, offer);
    if (offer) {
        write(initialRewardLabel, std::to_string(totalCoins) + "C");
        // Widened before doubling: 1500000000 coins give 3000000000, which a 32-bit int cannot
        // hold.
        write(multipliedRewardLabel, std::to_string(2LL * totalCoins) + "C");
    }
    buttonsAndTitle(g, missionCompleted);

    coinAnimationStartTime = now();
    coinAnimationEndTime = coinAnimationStartTime + kCountUpSeconds;
    // Arms update, which counts only while this is false and the container is active.
    countUpFinished_ = false;
    setActive(container, true);

    playSound(AudioType::COIN_COUNTING);

    ManagerAds::TrySetBanner(true);
    ManagerAds::TryShowInterstitial("game_over", nullptr);
    unlockAchievements();
    DORovuroriz::LogLevelResult(RaceResultByRaceType(g) != "Lost");
    if (newHighScore) startTask(badge(newHighScoreGO, true, true));
}

void GameOverController::buttonsAndTitle(GameType g, bool missionCompleted) {
    const MissionsManager* missions = MissionsManager::instance();
    const MissionsManager::Mission* current = missions ? missions->GetCurrentMission() : nullptr;
    switch (g) {
        case GameType::Racing:
            // A win leads on to the next race; a loss offers the restart and the garage prompt
            // instead.
            setActive(nextButton, RacingUIController::isWin);
            setActive(restartButton, !RacingUIController::isWin);
            setActive(upgradeCarGO, !RacingUIController::isWin);
            break;
        case GameType::Multiplayer:
            setActive(nextButton, true);
            // An online race offers no restart, whatever its result; a loss only adds the garage
            // prompt.
            setActive(restartButton, false);
            setActive(upgradeCarGO, !MultiPlayerUIController::isWin);
            break;
        case GameType::Missions:
            if (missionCompleted) {
                setActive(nextButton, true);
                setActive(restartButton, false);
                setActive(upgradeCarGO, false);
                // The mission was advanced before the screen opened: with a current id of 8 the
                // title names 7. With no current mission left the text says 100, the id that
                // playedMission also falls back to.
                write(title, replaced(term("missionCompleted"), current ? std::to_string(current->id - 1) : "100"));
                if (title) title->color = kGreen;
                DORovuroriz::LogLevelResult(true);
                if (current) {
                    setActive(nextMissionTitle ? &nextMissionTitle->object() : nullptr, true);
                    write(nextMissionTitle, term("next") + " " + term("mission") + " : " + current->title);
                } else {
                    // No mission follows, so the next button shown above is taken back.
                    setActive(nextButton, false);
                }
            } else {
                setActive(nextButton, false);
                setActive(restartButton, true);
                setActive(upgradeCarGO, true);
                // A failed mission was not advanced, so its own id is shown, without the minus
                // one.
                write(title, replaced(term("missionFailed"), current ? std::to_string(current->id) : "100"));
                DORovuroriz::LogLevelResult(false);
                if (title) title->color = kRed;
            }
            break;
        default:
            setActive(restartButton, true);
            setActive(nextButton, false);
            break;
    }
}

// Called at the end of prepareValues, since it reads the coins and the gain worked out there and
// the level after the experience was added.
void GameOverController::fillLabels(GameType g) {
    const bool race = g == GameType::Racing || g == GameType::Multiplayer;
    // The two race types earn a prize here and not score coins, so the row shows a caption in
    // place of the score.
    write(scorePointsLabel, race ? term("race_prize") : results_format::score(GC::finalScore));
    write(distancePointsLabel, results_format::oneDecimal(GC::finalDistance) + " KM");
    write(nearpassPointsLabel, std::to_string(GC::finalNearPassCount));
    const std::string seconds = term("seconds");
    write(highspeedPointsLabel, results_format::oneDecimal(GC::finalHighspeedDuration) + " " + seconds);
    write(frontliftPointsLabel, results_format::oneDecimal(GC::finalFrontliftDuration) + " " + seconds);
    write(wronglanePointsLabel, results_format::oneDecimal(GC::finalWrongLaneDuration) + " " + seconds);
    write(eliminatePointsLabel, std::to_string(GC::finalEliminatedPolice));
    refreshLevel();
    // The race bonus is not counted up: it keeps the value written after these.
    write(levelXPLabel, results_format::experience(0));
    // The rows start at zero and update raises them; the race bonus and the total get their final
    // text later in the opening.
    for (engine::ui::Text* label :
         {scoreCoinsLabel, distanceCoinsLabel, nearpassCoinsLabel, highspeedCoinsLabel, frontliftCoinsLabel,
          raceBonusCoinsLabel, wronglaneCoinsLabel, eliminateCoinsLabel, totalCoinsLabel})
        write(label, "+0C");
    if (g == GameType::Racing) {
        const bool won = raceBonusCoins >= 1;
        write(raceBonusCoinsLabel, won ? "+" + std::to_string(raceBonusCoins) + "C" : "0C");
        if (raceBonusIcon) raceBonusIcon->sprite = won ? tickIcon : crossIcon;
        // A won bonus drops in after a wait, with its sound; a lost one appears at once and
        // silently.
        startTask(badge(raceBonusGO, won, won));
    }
    // An exact comparison works here: gain starts at 1.0f and returns it untouched when no factor
    // applies.
    if (gainMultiplier != 1.0f) {
        setActive(gainMultiplierGO, true);
        write(gainMultiplierLabel, results_format::gainPercent(gainMultiplier));
    }
}

// The run's experience is added to the profile before the first call, so the level and the bar
// show the new state at once; only the experience label counts up.
void GameOverController::refreshLevel() {
    DataController* data = DataController::instance();
    if (!data) return;
    write(levelLabel, std::to_string(data->playerLevel()));
    if (levelBar) levelBar->fillAmount = data->xpPercent();
}

// ---- Count-up

void GameOverController::update() {
    if (countUpFinished_ || !container || !container->activeInHierarchy()) return;
    const float t = now();
    if (t > coinAnimationStartTime && t < coinAnimationEndTime) countUp(t);
    // A slow frame can step past the window with rows short of their values.
    if (t >= coinAnimationEndTime) finishCountUp();
}

// Each label is worked out from the time alone, not from its last value, so skipped frames do not
// add up to an error.
void GameOverController::countUp(float t) {
    // A row stays at 0 until its offset and is full half a second later. Distance, with offset
    // 0.4, at 0.65 s: (0.65 - 0.4) * 2 = 0.5, so 300 coins show as 150.
    auto progress = [this, t](float offset) {
        return std::clamp((t - coinAnimationStartTime - offset) * 2.0f, 0.0f, 1.0f);
    };
    write(levelXPLabel, results_format::experience(static_cast<int>(progress(0) * static_cast<float>(earnedXP))));
    refreshLevel();
    write(scoreCoinsLabel, results_format::coins(progress(0) * static_cast<float>(scoreCoins)));
    for (const CountRow& row : kRows)
        write(this->*row.label,
              "+" + results_format::coins(progress(row.offset) * static_cast<float>(this->*row.value)));
}

void GameOverController::finishCountUp() {
    countUpFinished_ = true;
    // Drawn for the end time, not the present: the last row gets (1.8 - 1.2) * 2 = 1.2, clamped to
    // 1, so each label ends on its full value.
    countUp(coinAnimationEndTime);
}

// ---- Badges

engine::Task GameOverController::badge(engine::Object* go, bool wait, bool sound) {
    if (!go) co_return;
    const glm::quat from = glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 0, 1));
    const glm::quat to = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
    // Without the wait the badge is put straight into the pose the animation ends in: scale 1,
    // turned by 30 degrees.
    if (!wait) {
        go->transform.localScale = glm::vec3(1.0f);
        go->transform.localEulerAngles = {0, 0, 30};
        go->setActive(true);
        co_return;
    }
    co_await engine::seconds(0.5f);
    if (sound) playSound(AudioType::UI_HIGHSCORE);
    // Nothing suspends between this and the first pass of the loop, so the badge is not drawn
    // before its starting scale of 4 is set.
    go->setActive(true);
    const float begin = now();
    for (;;) {
        // The drop takes 0.15 s: at 0.075 s k is 0.5 and the scale 2.5.
        const float k = std::clamp((now() - begin) / 0.15f, 0.0f, 1.0f);
        go->transform.localScale = glm::vec3(glm::mix(4.0f, 1.0f, k));
        // A linear blend of two different unit quaternions is shorter than unit length, so it is
        // normalised before it serves as a rotation.
        go->transform.setLocalRotation(glm::normalize(from * (1.0f - k) + to * k));
        if (k >= 1.0f) break;
        co_await engine::endOfFrame();
    }
    go->transform.localScale = glm::vec3(1.0f);
    go->transform.localEulerAngles = {0, 0, 30};
}

// ---- Rewarded doubling

void GameOverController::watchRewardedVideo() {
    // Copied by value into the callback, which can then tell which opening asked for the video,
    // even if another run has ended meanwhile.
    const long opening = opening_;
    ManagerAds::TryShowRewarded("multiply_coin", nullptr, [this, opening](bool hasReward) {
        // One payment per opening, however many rewards arrive.
        if (!hasReward || opening != opening_ || rewardedOpening_ == opening) return;
        rewardedOpening_ = opening;
        setActive(watchAndMultiplyButton, false);
        write(totalCoinsLabel, results_format::coins(2.0 * totalCoins));
        // The opening has already paid totalCoins once; this pays the same sum again. With 500 the
        // two payments make 1000, as the label says.
        if (DataController* data = DataController::instance()) data->AddCoins(totalCoins, "SINGLEPLAYER");
    });
}

void GameOverController::CloseWatchAndMultiply() {
    setActive(watchAndMultiplyButton, false);
    engine::KeyValueStore& store = engine::KeyValueStore::current();
    // Only a missing or zero stamp is written, so later closings keep the first time.
    if (store.getInt("interstitialTimeStamp", 0) == 0)
        store.setInt("interstitialTimeStamp", DataController::currentTimestamp());
}

void GameOverController::hideGameOverScreen() {
    // opening_ stays as it is, so a reward that arrives after hiding can still pay until the next
    // opening.
    setActive(container, false);
    if (GameController* gc = GameController::instance()) gc->hideFlagAnimation();
    ManagerAds::TrySetBanner(false);
}

#pragma once
// The career race HUD and the owner of the race's end: the rivals with live positions, the
// progress bar, the markers above the rivals just ahead, the race and bonus timers, the
// elimination of the last racer, the settlement (positions, win or loss, daily tickets,
// wins and losses), the second-chance offer after repeated losses, the result cards and
// the hand-over to the results screen. Outside career races it switches itself off.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/race_data.h"
#include "engine/core/behaviour.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "runs/racer_cursor.h"

namespace engine {
struct Camera;
struct Animator;
}  // namespace engine

class CarController;

class RacingUIController : public engine::Behaviour {
public:
    // From the layout (data/ui/racing.json).
    engine::Object* raceEndContainer = nullptr;
    engine::Object* particles = nullptr;
    engine::Object* winnerLabel = nullptr;
    engine::Object* loserLabel = nullptr;
    engine::Object* vsGO = nullptr;
    std::vector<engine::Object*> raceResults;
    std::vector<std::string> numberSprites{"number_1", "number_2", "number_3", "number_4", "number_5", "number_6"};
    std::string starSprite = "star_player";
    engine::Object* racingContainer = nullptr;
    engine::Object* racingProgress = nullptr;
    engine::Object* progressEnd = nullptr;
    engine::Object* racerCursor = nullptr;  // templates
    engine::Object* listItem = nullptr;
    engine::Object* progressPoint = nullptr;
    engine::Object* position = nullptr;
    engine::Object* timerContainer = nullptr;
    engine::ui::Text* timerLabel = nullptr;
    engine::Object* bonusContainer = nullptr;
    engine::ui::Text* bonusCommentLabel = nullptr;
    engine::ui::Text* bonusTimeLabel = nullptr;
    engine::ui::Image* bonusStateIcon = nullptr;
    engine::ui::Text* titleLabel = nullptr;
    engine::ui::Text* playerPosition = nullptr;
    engine::ui::Text* messageLabel = nullptr;
    std::string playerPointer = "player_pointer";
    std::string bonusNoNitroSprite = "bonus_nonitro";
    std::string bonusNoCrashSprite = "bonus_nocrash";
    std::string bonusSuccessfulSprite = "bonus_successful";
    std::string bonusFailedSprite = "bonus_failed";
    engine::Animator* raceEndAnimator = nullptr;

    // Run time.
    std::vector<RacerCursor> racerCursors;
    float totalRaceDistance = 0;  // metres; 0 in an elimination race
    float playerDistance = 0;     // km, at the last marker update
    float raceTime = 0, raceTimer = 0;
    float bonusTime = 0, bonusTimer = 0;
    engine::Camera* mainCamera = nullptr;
    CarController* carController = nullptr;
    RaceData currentRace;

    // The outcome of the last settled race, read by the results screen.
    static inline bool isWin = false;
    static inline bool isBonusWin = false;

    static RacingUIController* instance();
    // The race-end panel is showing.
    static bool isOpen();
    // Builds the HUD from data/ui/racing.json under a new root object.
    static RacingUIController& create(engine::World& world);

    void resetRace();
    void setRaceBonus(bool isSuccess);
    void endRacing(RaceState state);
    void winRacingDelayed() { endRacing(RaceState::Win); }
    void lostRacingDelayed() { endRacing(RaceState::Lost); }
    void endRacingDelayed() { endRacing(RaceState::None); }
    void displayRaceEnd(bool skipRace);
    void displayRaceEndDelayed();
    void buttonContinueClicked();
    void showMessage(const std::string& messageKey, float time);
    void hideMessage();
    static std::string timeToString(float time);
    int getRacePosition(int racerIndex) const;
    int getActiveRacerCount() const;
    RacerCursor* getRacerCursorForFinalPosition(int position);

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void SetPlayers();
    void UpdateRacerCursors();
    void UpdateCursor(RacerCursor& racerCursor, int racePos);
    void UpdateRaceTimer();
    void UpdateBonusTimer();
    void racerReachedFinish(RacerCursor& racerCursor);
    void eliminateLastRacer();
    engine::Task displayRaceEndFlow();
    engine::Task enableRaceEndMenus();
    void fillResultCard(engine::Object& card, const RacerCursor& racer);
    float racerDistance(const RacerCursor& racer) const;
    void colourRow(const RacerCursor& racer, glm::vec4 colour);
    void writeBonusComment();
    engine::TaskHandle raceEndTask_;
    engine::TaskHandle menusTask_;
    static inline RacingUIController* _instance = nullptr;
};

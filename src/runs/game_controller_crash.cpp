// What a crash of the player's bike leads to: back on the road, a lost no-crash race, the
// second-chance offer or the end of the run; the race end and the crash particles.
#include <vector>

#include "core/data_controller.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene/particle_system.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "runs/current_race.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"
#include "runs/racing_ui_controller.h"
#include "services/facades/do_rovuroriz.h"

namespace {
void setTimeScale(float scale) {
    if (engine::World::exists()) engine::World::current().time().timeScale = scale;
}
// Takes no arguments so that it can serve as a delayed call. It reads the car when it runs, and a
// car that has gone by then is simply skipped.
void realignPlayer() {
    if (GameController::carController) GameController::carController->realignCar();
}
}  // namespace

// Tidies up the ride, then picks one outcome in a fixed order: back on the road, lost race, second
// chance, end of the run. An extra life is tested first, so it saves even a no-crash race.
void GameController::playerMadeCrash(CollisionType /*collisionType*/) {
    if (isfrontLiftActive) endfrontLift();
    endNitro();
    crashCount += 1;
    // The bonus for not crashing is lost with the first crash, even if the race itself goes on.
    if (current_race::hasBonus(RaceBonusType::WhenDoNotCrash))
        if (RacingUIController* race = RacingUIController::instance()) race->setRaceBonus(false);
    if (carController) carController->carStatus = CarStatus::CRASHED;

    const GameType type = ApplicationController::currentGameType();
    const bool extraLife = carController && carController->hasExtraLife;
    if (extraLife || type == GameType::Multiplayer ||
        (type == GameType::Racing && current_race::mode() != RaceMode::NoCrash)) {
        // The extra life is used up here, also when an online or ordinary race would have put the
        // bike back anyway.
        if (carController) carController->hasExtraLife = false;
        // The delay leaves 1.5 seconds to see the crash. It is queued on this controller, so
        // resetProperties() can cancel it.
        invoke("realignCar", 1.5f, realignPlayer);
    } else if (type == GameType::Racing) {
        // Reached only in a no-crash race without an extra life. The race UI is looked up after
        // the second has passed, as it may have gone.
        invoke("lostRacingDelayed", 1.0f, [] {
            if (RacingUIController* race = RacingUIController::instance()) race->lostRacingDelayed();
        });
    } else if (ticketContinueCount < ticketContinueLimit) {
        // False asks for a continued run, not a skipped race. Nothing ends yet: the popup reports
        // the choice back later.
        if (ExtraLifeUIController* popup = ExtraLifeUIController::instance()) popup->display(false);
    } else {
        endGame();
    }
}

void GameController::playCrashParticleAtPos(glm::vec3 position, bool isSelf) {
    if (crashParticleGO) crashParticleGO->transform.setPosition(position);
    if (!crashParticle) return;
    engine::Object& particles = crashParticle->object();
    CarController* bike = isSelf ? carController : opponentController;
    // The position is read before the change of parent and written back after it, so the burst
    // stays at the crash point and then moves with the bike. With no bike it gets no parent.
    const glm::vec3 at = particles.transform.position();
    particles.setParent(bike ? &bike->object() : nullptr);
    particles.transform.setPosition(at);
    std::vector<engine::ParticleSystem*> all;
    particles.getComponentsInChildren(all, true);
    // Everything is stopped before anything is played, so a burst still running restarts and no
    // stop can cut off a system just started.
    for (engine::ParticleSystem* ps : all) ps->stop();
    for (engine::ParticleSystem* ps : all) ps->play();
}

void GameController::displayRaceEnd(bool skipRace) {
    const GameType type = ApplicationController::currentGameType();
    // The status changes before gameEnded goes out, so listeners see the run as over. An online
    // race keeps its status here.
    if (type != GameType::Multiplayer) setGameStatus(GameStatus::GAMEOVER);
    gameEnded.raise();
    // Stays set until resetProperties() clears it for the next run.
    InputController::isHardBrake = true;
    if (InGameController* hud = InGameController::instance()) hud->hideUI();
    if (type == GameType::Racing)
        if (RacingUIController* race = RacingUIController::instance()) race->displayRaceEnd(skipRace);
    if (type == GameType::Multiplayer && parts.multiPlayerUIController.displayRaceEnd)
        parts.multiPlayerUIController.displayRaceEnd();
}

void GameController::playerContinuesWithTicket(bool isRace) {
    ticketContinueCount += 1;
    DataController* data = DataController::instance();
    // A skipped race costs 5 tickets, is reported as a success and goes straight to the race end.
    // A continued run costs 1 and puts the bike back without the crash delay.
    if (isRace) {
        DORovuroriz::LogLevelResult(true);
        if (data) data->AddTickets(-ExtraLifeUIController::racePrice, "level_skip");
        displayRaceEnd(true);
        return;
    }
    if (data) data->AddTickets(-ExtraLifeUIController::continuePrice, "level_continue");
    realignPlayer();
}

// Has the same two outcomes as the ticket path, but the advert has paid, so no tickets are taken.
void GameController::playerContinuesWithAdd(bool isRace) {
    setTimeScale(1);
    if (isRace) {
        displayRaceEnd(true);
        DORovuroriz::LogLevelResult(true);
        return;
    }
    realignPlayer();
}

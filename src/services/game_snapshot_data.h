/*
 * Holds one player's profile as plain values, with no logic of its own. The defaults describe a
 * player at the very start: level 1, mission 1, nothing bought or collected, and nearly all the
 * first-time flags on. A field that is never filled therefore reads as a new player's value.
 */
#pragma once
// A profile snapshot of the platform game service's saved game.
#include <map>
#include <optional>
#include <string>

struct GameSnapshotData {
    int UserID = 0;
    std::string PlayerName;
    std::string Country;
    float Level = 1;
    int Coins = 0;
    int Tickets = 0;
    int CurrentMissionID = 1;
    int VipPoint = 0;
    std::string FirstLaunchVersion;
    bool OfferRateCompleted = false;
    bool OfferFacebookCompleted = false;
    bool OfferTwitterCompleted = false;
    bool OfferSigninCompleted = false;
    std::string OfferAppCompleted;
    // Starts locked, so a snapshot that does not fill this field does not open the mode.
    bool CustomizableModeLocked = true;
    std::string LastSelectedCarModel;
    std::map<std::string, bool> purchasedCars;
    // An absent mission and one stored as false are different entries. Reading with operator[]
    // would insert false, so look up with find where the snapshot must not change.
    std::map<int, bool> collectedMissions;
    // No value and an empty map are distinct states, so test the optional before reading from it.
    std::optional<std::map<int, int>> currentRaceIdByLevel;  // level type number -> race id
    std::map<std::string, bool> raceBonusStateByLevel;       // "<Level>_race<id>" -> bonus flag

    bool shouldDisplayTutorialForControls = true;
    bool shouldDisplayTutorialForHighSpeed = true;
    bool shouldDisplayTutorialForFrontLift = true;
    bool shouldDisplayTutorialForNitro = true;
    bool shouldDisplayScenarioVideo = true;
    bool shouldDisplayTrainerForScenario = true;
    bool shouldDisplayTrainerForFirstMotoBuy = true;
    bool shouldDisplayFirstRaceFromGarage = true;
    bool shouldDisplayTrainerForMap = true;
    // Off at the start, unlike the flags around it, so it has to be switched on explicitly.
    bool shouldDisplayFirstRaceFromMap = false;
    bool shouldDisplayTrainerForFreeMode = true;
    bool shouldDisplayTrainerForPoliceMode = true;
    bool shouldDisplayRaceForPoliceMode = false;
    bool shouldDisplayTrainerForCustomizableMode = true;
    bool shouldDisplayTrainerForOnlineMode = true;
    bool shouldDisplayTrainerForCaseOpen = true;
    bool shouldDisplayTrainerForPolice = true;
    bool shouldDisplayTrainerForUpgrade = true;
    bool shouldDisplayTrainerForFinalRace = true;
    bool shouldDisplayTrainerForTheEnd = true;
    bool shouldDisplayTutorialForGangSelect = true;
    int controlTutorialStpes = 1;
};

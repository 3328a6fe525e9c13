/*
 * Builds the loading overlay from a layout, fills it and switches it on and off. display is the
 * way in: a plain load just opens the cover, while a race first goes through setRacers, which
 * writes the race texts, clears what an earlier race left, fills the player's card and then either
 * the online opponent's card or the career rivals' cards. The static calls do nothing when no
 * overlay is found, and the widget helpers ignore null, so an absent widget is skipped.
 */
#include "core/loading_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "menus/garage/multi_player_render_camera.h"
#include "online/multiplayer_connection.h"
#include "runs/results_format.h"

namespace {

std::string term(std::string_view key) { return engine::Localization::instance().get(key); }

void setActive(engine::Object* object, bool on) {
    if (object) object->setActive(on);
}
void write(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// A path that is not in the layout gives null, which the code using these widgets checks for.
template <class T>
T* componentAt(engine::Object& root, const std::string& path) {
    engine::Object* object = root.find(path);
    return object ? object->getComponent<T>() : nullptr;
}

// Paths after the first are relative to the card's own container, so the player, opponent and
// rival cards share one set of child names. Without a container the card stays all null, and
// filling it changes nothing.
RacerLoadingUI cardAt(engine::Object& root, const std::string& path) {
    RacerLoadingUI card;
    card.container = root.find(path);
    if (!card.container) return card;
    card.name = componentAt<engine::ui::Text>(*card.container, "name");
    card.stars = componentAt<engine::ui::Image>(*card.container, "stars");
    card.level = componentAt<engine::ui::Text>(*card.container, "level");
    card.photo = componentAt<engine::ui::Image>(*card.container, "photo");
    card.flag = componentAt<engine::ui::Image>(*card.container, "flag");
    card.car = componentAt<engine::ui::Image>(*card.container, "car");
    card.pr = componentAt<engine::ui::Text>(*card.container, "pr");
    return card;
}

// A null picture clears the image, so a car from an earlier race does not stay on screen.
void showPicture(engine::ui::RawImage* image, const std::shared_ptr<Picture>& picture) {
    if (!image) return;
    if (picture)
        image->setPixels(picture->width, picture->height, picture->pixels);
    else
        image->clearPixels();
}

std::string levelText(int level) { return term("Level") + " " + std::to_string(level); }

}  // namespace

// Covers calls made before awake has run by searching the current world; the result is kept until
// that overlay is destroyed.
LoadingController* LoadingController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<LoadingController>(true);
    return _instance;
}

void LoadingController::awake() { _instance = this; }
void LoadingController::onDestroy() {
    // Clears the pointer only if it is still ours: when a new scene's overlay has already claimed
    // it in awake, destroying the old one must not drop the new one.
    if (_instance == this) _instance = nullptr;
}

// Looks up each widget by its path under the layout root. flagContainer is not looked up here and
// stays null unless set elsewhere.
LoadingController& LoadingController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/loading.json");
    auto& self = root->addComponent<LoadingController>();
    self.loadingContainer = root->find("loadingContainer");
    self.racingContainer = root->find("racingContainer");
    self.vsContainer = root->find("racingContainer/vsContainer");
    self.prize = componentAt<engine::ui::Text>(*root, "racingContainer/prize");
    self.title = componentAt<engine::ui::Text>(*root, "racingContainer/title");
    self.comment = componentAt<engine::ui::Text>(*root, "racingContainer/comment");
    self.playerCar = componentAt<engine::ui::RawImage>(*root, "racingContainer/playerCar");
    self.opponentCar = componentAt<engine::ui::RawImage>(*root, "racingContainer/opponentCar");
    self.player = cardAt(*root, "racingContainer/player");
    self.opponent = cardAt(*root, "racingContainer/opponent");
    // The names run from racer0 to racer4, following the array size, so a change to kRivalCards
    // needs matching objects in the layout.
    for (std::size_t i = 0; i < self.racers.size(); ++i)
        self.racers[i] = cardAt(*root, "racingContainer/racers/racer" + std::to_string(i));
    // Both containers are closed last, after the lookups, so the overlay stays hidden until
    // display opens one.
    setActive(self.loadingContainer, false);
    setActive(self.racingContainer, false);
    return self;
}

void LoadingController::display(bool isRace, bool isOnline) {
    LoadingController* self = instance();
    if (!self) return;
    setActive(self->flagContainer, true);
    if (!isRace) {
        setActive(self->loadingContainer, true);
        return;
    }
    // Filled before the container is switched on, so the overlay does not open with the previous
    // race's contents.
    self->setRacers(isOnline);
    setActive(self->racingContainer, true);
}

void LoadingController::hide() {
    LoadingController* self = instance();
    if (!self) return;
    setActive(self->loadingContainer, false);
    setActive(self->racingContainer, false);
    setActive(self->flagContainer, false);
}

// Open means that either container is itself switched on; the flag container does not count.
bool LoadingController::isOpen() {
    const LoadingController* self = instance();
    return self && ((self->loadingContainer && self->loadingContainer->activeSelf()) ||
                    (self->racingContainer && self->racingContainer->activeSelf()));
}

void LoadingController::setRacers(bool isOnlineMode) {
    spdlog::debug("setRacers:{}", isOnlineMode);
    RacingController* catalogue = RacingController::instance();
    const RaceData* race = catalogue ? catalogue->currentRace() : nullptr;
    // Prize, title and rule belong to a career race, so they are blanked for online play and when
    // no race is selected, which also removes texts from an earlier call.
    if (isOnlineMode || !race) {
        write(prize, "");
        write(title, "");
        write(comment, "");
    } else {
        std::string mode = enumName(race->raceMode);
        // The localisation keys use the mode name in lower case: a mode named "Abc" would look up
        // "race_opt_abc" and "race_comment_abc". The lambda takes unsigned char because tolower is
        // undefined for negative char values.
        std::ranges::transform(mode, mode.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        write(prize, results_format::score(race->prizeCoin));
        write(title, term("race_opt_" + mode));
        write(comment, term("race_comment_" + mode));
    }
    spdlog::debug("setRacers:1");
    setActive(vsContainer, race && !race->racers.empty());
    fillPlayer();
    spdlog::debug("setRacers:2");
    // Every rival card is hidden and the opponent's car cleared before filling, because the fill
    // methods only switch on the cards they have data for. Without this, a race with two rivals
    // after one with five would still show three old cards.
    setActive(opponent.container, false);
    showPicture(opponentCar, nullptr);
    for (RacerLoadingUI& card : racers) setActive(card.container, false);
    spdlog::debug("setRacers:3");
    if (isOnlineMode)
        fillOpponent();
    else
        fillRivals();
    spdlog::debug("setRacers:4");
    spdlog::debug("setRacers:5");
}

void LoadingController::fillPlayer() {
    setActive(player.container, true);
    // With no catalogue or no player entry, the name, photo and flag keep what they had; the level
    // and rating below come from other sources and are still written.
    if (const RacingController* catalogue = RacingController::instance())
        if (const RacerData* me = catalogue->getPlayerData()) {
            write(player.name, me->avatar.name);
            if (player.photo) player.photo->color = me->avatar.color;
            if (player.flag) player.flag->color = me->avatar.flag;
        }
    if (DataController* data = DataController::instance()) write(player.level, levelText(data->playerLevel()));
    if (player.stars) player.stars->sprite = star;
    write(player.pr, std::to_string(MultiplayerConnection::CarData.CarPR));
    // The picture is stored in a static field, so when no render camera exists the last one taken
    // is shown, or none if there was none.
    if (MultiPlayerRenderCamera* camera = MultiPlayerRenderCamera::instance())
        ApplicationController::playerCarPhoto = camera->getCarTexture(MultiplayerConnection::CarData);
    showPicture(playerCar, ApplicationController::playerCarPhoto);
}

void LoadingController::fillOpponent() {
    const auto& game = MultiplayerConnection::GameData;
    // setRacers has already hidden the opponent's card, so without game data it simply stays
    // hidden.
    if (!game) return;
    const GameUserData& rival = game->Opponent;
    setActive(opponent.container, true);
    write(opponent.name, rival.Name);
    const ApplicationController* app = ApplicationController::instance();
    const CountryData* country = app ? app->getCountryFromCode(rival.Country) : nullptr;
    // A country we do not list shows no flag.
    if (opponent.flag) {
        // Switched both ways because the widget is reused: a flag hidden for one opponent must
        // come back for the next one with a listed country.
        opponent.flag->object().setActive(country != nullptr);
        if (country) opponent.flag->color = country->flag;
    }
    write(opponent.level, levelText(rival.Level));
    if (opponent.stars) opponent.stars->sprite = star;
    write(opponent.pr, std::to_string(rival.CarData.CarPR));
    // Works like the player's photo: without a render camera the picture already stored is shown.
    if (MultiPlayerRenderCamera* camera = MultiPlayerRenderCamera::instance())
        MultiplayerConnection::OpponentCarPicture = camera->getCarTexture(rival.CarData);
    showPicture(opponentCar, MultiplayerConnection::OpponentCarPicture);
}

// Puts racer i on card i. With seven racers and five cards, the first five are tried and the
// mismatch is logged at the end; if racer 2 has no entry, card 2 stays hidden and the others keep
// their places.
void LoadingController::fillRivals() {
    RacingController* catalogue = RacingController::instance();
    const RaceData* race = catalogue ? catalogue->currentRace() : nullptr;
    if (!race) return;
    // More rivals than cards fill the cards there are; a label without a racer skips its card.
    const std::size_t count = std::min(race->racers.size(), racers.size());
    for (std::size_t i = 0; i < count; ++i) {
        const RacerData* racer = catalogue->getRacerDataFromName(race->racers[i]);
        if (!racer) {
            spdlog::error("loading: no racer entry for {}", enumName(race->racers[i]));
            continue;
        }
        RacerLoadingUI& card = racers[i];
        setActive(card.container, true);
        write(card.name, racer->avatar.name);
        if (card.stars) card.stars->sprite = racer->stars;
        write(card.level, "");
        if (card.photo) card.photo->color = racer->avatar.color;
        if (card.flag) card.flag->color = racer->avatar.flag;
        if (card.car) card.car->sprite = racer->vehiclePhoto;
        // The rating shown grows with the race's difficulty by 70 points per unit. A vehicle rated
        // 300 at difficulty 0.75 gives 352.5, and nearbyint, in the default rounding mode, takes
        // the half to the even number, 352.
        const float rating = static_cast<float>(racer->vehiclePR) + 70.0f * race->difficulty;
        write(card.pr, std::to_string(static_cast<long>(std::nearbyint(rating))));
    }
    if (race->racers.size() > racers.size())
        spdlog::error("loading: {} rivals but only {} cards", race->racers.size(), racers.size());
}

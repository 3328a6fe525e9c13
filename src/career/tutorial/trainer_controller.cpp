/*
 * Runs a guidance step over the menu as a chain of tasks. A static display call cancels what is
 * running and starts the opening sequence, which queues the step's localized lines, fades the box
 * in and calls ShowScript. Taps then finish or advance the typed lines; when they run out, a
 * remembered target gets the spotlight, which shrinks the opening, starts the arrow and lays a
 * touch control over the target. Touching that control closes the coach through a short fade.
 * These paths share the task handles and the hiding flag, so each stops the tasks it would clash
 * with.
 */
#include "career/tutorial/trainer_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "menus/hub/menu_controller.h"
#include "menus/widgets/interface_sound.h"
#include "menus/widgets/text_typer.h"
#include "services/facades/do_rovuroriz.h"

namespace {
using namespace std::string_view_literals;
// Indexed by the enum's value, so the names must stand in TrainingTypes order. The array's size
// also fixes the number of rows in the line table.
constexpr std::array kStepNames{"Scenario"sv,
                                "Map"sv,
                                "FreeMode"sv,
                                "PoliceMode"sv,
                                "CustomizableMode"sv,
                                "OnlineMode"sv,
                                "CaseOpen"sv,
                                "Police"sv,
                                "Upgrade"sv,
                                "SelfMoto"sv,
                                "Boss"sv,
                                "NewMap"sv,
                                "FinalRace"sv,
                                "TheEnd"sv,
                                "FirstMotoBuy"sv,
                                "FirstRaceFromGarage"sv,
                                "FirstRaceFromMap"sv,
                                "ShowFirstRaceFromRaceSelect"sv,
                                "FirstRaceFromRaceSelect"sv,
                                "FirstUpgrade"sv,
                                "OnlineRoom"sv};
using Flag = DataController::Flag;

// The steps whose own flag the coach clears once the player has seen them.
constexpr std::pair<TrainingTypes, Flag> kClearedFlags[] = {
    {TrainingTypes::Scenario, Flag::ShouldDisplayTrainerForScenario},
    {TrainingTypes::CustomizableMode, Flag::ShouldDisplayTrainerForCustomizableMode},
    {TrainingTypes::CaseOpen, Flag::ShouldDisplayTrainerForCaseOpen},
    {TrainingTypes::Police, Flag::ShouldDisplayTrainerForPolice},
    {TrainingTypes::FinalRace, Flag::ShouldDisplayTrainerForFinalRace},
    {TrainingTypes::TheEnd, Flag::ShouldDisplayTrainerForTheEnd},
};

// A line of a step: its term and the colour of its <marked> words (none: as written).
struct Line {
    const char* term;
    const char* color = nullptr;
};
constexpr const char* kOrange = "#FF9933";
constexpr const char* kBlue = "#3366FF";
constexpr const char* kGreen = "#89FF33";
// Rows follow the enum order too. A row left out would still compile, but later steps would take
// their neighbour's lines. The steps from FirstMotoBuy on have no lines, so their dialogue box
// stays off.
const std::vector<Line>& linesOf(TrainingTypes type) {
    static const std::array<std::vector<Line>, kStepNames.size()> table{{
        {{"training_1"}, {"training_2"}, {"training_3"}, {"training_4", kOrange}},
        {{"training_5", kOrange}, {"training_6", kOrange}, {"training_7"}},
        {{"training_8", kOrange}},
        {{"training_9", kBlue}},
        {{"training_10", kBlue}},
        {{"training_11", kGreen}},
        {{"training_12", kOrange}},
        {{"training_13", kBlue}, {"training_14", kBlue}},
        {{"training_15", kOrange}, {"training_16", kOrange}},
        {{"training_17"}},
        {{"training_18"}},
        {{"training_19"}, {"training_20", kOrange}},
        {{"training_21"},
         {"training_22", kOrange},
         {"training_23", kOrange},
         {"training_24"},
         {"training_25"},
         {"training_26", kOrange},
         {"training_27"},
         {"training_28", kBlue}},
        {{"training_29"}, {"training_30", kBlue}},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
    }};
    return table[static_cast<std::size_t>(type)];
}

constexpr float kOpenWait = 0.5f;
constexpr float kShadow = 0.8f;
constexpr float kOpenRadius = 2.0f;  // nothing darkened
// Turns a caller's radius into the mask's units: 80 for the garage button becomes 80 / 720, about
// 0.11.
constexpr float kRadiusScale = 720.0f;
constexpr float kShrinkSeconds = 0.8f;
constexpr float kArrowRise = 50.0f;
constexpr float kBounceSeconds = 0.7f;

std::string term(const std::string& key) { return engine::Localization::instance().get(key); }
void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
glm::vec2 screenSize() {
    const engine::Screen& s = engine::Screen::current();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}
}  // namespace

std::string_view trainingName(TrainingTypes type) { return kStepNames[static_cast<std::size_t>(type)]; }

// Binds the layout's parts by path. The parts are tested for null where they are used, but the
// container is dereferenced at once and must exist. The callbacks hold a reference to the coach,
// so it must outlive them.
TrainerController& TrainerController::create(engine::World& world) {
    TrainerController& coach = build(world, "TrainerScreen", "", menu_screen::Coach, nullptr, "ui/trainer.json");
    engine::Object& c = *coach.container;
    coach.background = engine::ui::get<engine::ui::Image>(c, "background");
    coach.maskMaterial = std::make_shared<engine::Material>();
    coach.maskMaterial->name = "trainer mask (Instance)";
    coach.maskMaterial->shader = engine::ui::kSpotlightShader;
    coach.box = engine::ui::get<engine::ui::RectTransform>(c, "box");
    coach.boxGroup = engine::ui::get<engine::ui::CanvasGroup>(c, "box");
    coach.label = engine::ui::get<engine::ui::Text>(c, "box/label");
    coach.touchToContinue = engine::ui::get<engine::ui::Text>(c, "box/touchToContinue");
    coach.arrow = engine::ui::get<engine::ui::RectTransform>(c, "arrow");
    coach.arrowGroup = engine::ui::get<engine::ui::CanvasGroup>(c, "arrow");
    coach.eventButton = engine::ui::get<engine::ui::Button>(c, "eventButton");
    coach.eventToggle = engine::ui::get<engine::ui::Toggle>(c, "eventToggle");
    if (engine::Object* label = engine::ui::find(c, "box/label")) {
        coach.textTyper = &label->addComponent<TextTyper>();
        coach.textTyper->label = coach.label;
        coach.textTyper->characterPrinted.add([&coach](const std::string& ch) { coach.handleCharacterPrinted(ch); });
        coach.textTyper->printCompleted.add([&coach] { coach.handlePrintCompleted(); });
    }
    menu_screen::onClick(c, "box", [&coach] { coach.buttonNextClicked(); });
    return coach;
}

// Eases along a quarter sine wave, fast at first and slow at the end: a value of 0.5 is already
// about 0.71 of the way. Keep value within 0 to 1, since the clamp acts on the sine; at 2 the
// result is back at start.
float TrainerController::sinLerp(float start, float end, float value) {
    return start + (end - start) * std::clamp(std::sin(value * std::numbers::pi_v<float> * 0.5f), 0.0f, 1.0f);
}

// Replaces each opening angle bracket with a colour tag and each closing one with its end tag.
// Text that already holds rich-text tags would be broken by it, so pass only plainly marked words.
std::string TrainerController::applyColor(const std::string& text, const std::string& color) {
    std::string out;
    for (char ch : text) {
        if (ch == '<')
            out += "<color=" + color + ">";
        else if (ch == '>')
            out += "</color>";
        else
            out += ch;
    }
    return out;
}

void TrainerController::display(TrainingTypes type, engine::ui::Graphic* target, float radius, bool right,
                                float arrowAnimateConstant) {
    spdlog::info("display_tutorial:{}", trainingName(type));
    TrainerController* self = instance();
    if (!self) return;
    // Tasks of the previous step would go on writing the same alphas. A fade stopped midway never
    // resets hiding itself, so that is done here; left set, it would make the next hidefromToogle
    // return at once.
    for (engine::TaskHandle* task : {&self->displaying_, &self->spotlighting_, &self->fading_}) self->stopTask(*task);
    self->hiding = false;
    // Mirrored, the box sits on the left.
    if (self->box) {
        // Anchor and pivot share one edge, so the offset of 24 is the gap to that edge on either
        // side.
        self->box->anchorMin.x = self->box->anchorMax.x = right ? 1.0f : 0.0f;
        self->box->pivot.x = right ? 1.0f : 0.0f;
        self->box->anchoredPosition.x = right ? -24.0f : 24.0f;
    }
    self->displaying_ = self->startTask(self->displaySequence(type, target, radius, arrowAnimateConstant));
}

// Refills the queue in table order. Colour goes in before the player's name, so applyColor never
// sees an angle bracket in the name. With no DataController the name is empty.
void TrainerController::queueLines(TrainingTypes type) {
    dialogueLines.clear();
    const DataController* data = DataController::instance();
    for (const Line& line : linesOf(type)) {
        std::string text = term(line.term);
        if (line.color) text = applyColor(text, line.color);
        if (type == TrainingTypes::Scenario && std::string_view(line.term) == "training_1")
            if (const auto at = text.find("[name]"); at != std::string::npos)
                text.replace(at, 6,
                             std::string("<color=") + kBlue + ">" + (data ? data->playerName() : "") + "</color>");
        dialogueLines.push_back(std::move(text));
    }
}

void TrainerController::setBackgroundAlpha(float alpha) {
    if (background) background->color = {0, 0, 0, alpha};
}

engine::Task TrainerController::displaySequence(TrainingTypes type, engine::ui::Graphic* target, float radius,
                                                float arrowAnimateConstant) {
    spdlog::debug("2: {}", trainingName(type));
    currentTarget = nullptr;
    targetRadius = 0;
    stopTask(arrowCoroutine_);
    setActive(arrow ? &arrow->object() : nullptr, false);
    setActive(eventButton ? &eventButton->object() : nullptr, false);
    setActive(eventToggle ? &eventToggle->object() : nullptr, false);
    currentType = type;
    if (background) background->materialInstance = nullptr;
    if (label) label->text.clear();
    queueLines(type);
    setActive(box ? &box->object() : nullptr, !dialogueLines.empty());
    setShown(true);
    if (boxGroup) boxGroup->alpha = 0;
    setBackgroundAlpha(0);
    co_await engine::seconds(kOpenWait);

    if (target) {
        if (background) background->materialInstance = nullptr;
        // Without lines there is nothing to tap through, so the spotlight starts now; otherwise
        // the target waits until ShowScript has used up the lines.
        if (dialogueLines.empty()) {
            show(target, radius, arrowAnimateConstant);
        } else {
            currentTarget = target;
            targetRadius = radius;
        }
    }
    // Twice the frame time takes t to 1 in half a second. The last alpha written is still below 1,
    // so the exact value is set after the loop; ShowScript returns early for anything less.
    for (float t = 0; t < 1.0f; t += 2.0f * world().time().deltaTime) {
        if (boxGroup) boxGroup->alpha = t;
        setBackgroundAlpha(target ? kShadow : t * kShadow);
        co_await engine::nextFrame();
    }
    if (boxGroup) boxGroup->alpha = 1;
    setBackgroundAlpha(kShadow);
    ShowScript();
}

void TrainerController::ShowScript() {
    setActive(touchToContinue ? &touchToContinue->object() : nullptr, false);
    // Taps during the fade-in, or after the spotlight has set the box alpha to 0, must neither use
    // up a line nor restart the spotlight.
    if (boxAlpha() < 1.0f) return;
    if (!dialogueLines.empty()) {
        // Scenario queues four lines, so one left means training_4 is about to be typed. The
        // garage button, if the menu has one, is spotlit along with it.
        if (dialogueLines.size() == 1 && currentType == TrainingTypes::Scenario) {
            const MenuController* menu = MenuController::instance();
            engine::ui::Graphic* garage =
                menu && menu->garageButtonGO ? menu->garageButtonGO->getComponent<engine::ui::Image>() : nullptr;
            if (garage) show(garage, 80, 0);
            engine::KeyValueStore& prefs = engine::KeyValueStore::current();
            if (prefs.getInt("Landing_GarageButtonShown", 0) == 0) {
                prefs.setInt("Landing_GarageButtonShown", 1);
                DORovuroriz::LogTutorial("landing_tutorial", {{"index", 1}, {"action", "button_show_garage"}});
            }
        }
        stopTask(touchCoroutine_);
        const std::string line = std::move(dialogueLines.front());
        dialogueLines.pop_front();
        if (textTyper) textTyper->TypeText(line);
        return;
    }
    if (currentTarget) {
        show(currentTarget, targetRadius, 0);
    } else if (currentType == TrainingTypes::Scenario || currentType == TrainingTypes::SelfMoto ||
               currentType == TrainingTypes::NewMap) {
        // With no target, Scenario, SelfMoto and NewMap close on the tap after their last line.
        setActive(box ? &box->object() : nullptr, false);
        hide();
    }
}

// A tap during typing completes the line, and only a further tap asks for the next, so no line is
// passed over half typed.
void TrainerController::buttonNextClicked() {
    playInterfaceSound(AudioType::UI_CLICK);
    if (textTyper && textTyper->IsSkippable())
        textTyper->Skip();
    else
        ShowScript();
}

// Goes by currentType, so it must run before another step replaces it. Both show and
// hidefromToogle call it, which covers steps closed without a spotlight.
void TrainerController::clearStepFlag() {
    if (DataController* data = DataController::instance())
        for (const auto& [step, flag] : kClearedFlags)
            if (step == currentType) data->setFlag(flag, false);
}

void TrainerController::show(engine::ui::Graphic* target, float radius, float arrowAnimateConstat) {
    // Seen by now; the menu's garage button, for one, waits for the first step's flag to go.
    clearStepFlag();
    // A spotlight can start while the coach is closing. The stopped fade would leave hiding set,
    // and two spotlights would drive the same mask.
    stopTask(fading_);
    hiding = false;
    stopTask(spotlighting_);
    spotlighting_ = startTask(spotlight(target, radius, arrowAnimateConstat));
}

// Pins both anchors to the position as a fraction of the container: 600 in one that starts at 100
// and is 1000 wide gives 0.5. With the anchors together, sizeDelta is the control's full size. An
// empty container skips this, avoiding a division by zero, but the control is still activated.
void TrainerController::placeOver(engine::Object& control, glm::vec2 at, glm::vec2 size) {
    auto* rect = control.getComponent<engine::ui::RectTransform>();
    const engine::ui::Rect whole = engine::ui::screenRect(*container);
    if (rect && whole.w > 0 && whole.h > 0) {
        rect->anchorMin = rect->anchorMax = (at - glm::vec2(whole.x, whole.y)) / glm::vec2(whole.w, whole.h);
        rect->pivot = glm::vec2(0.5f);
        rect->anchoredPosition = glm::vec2(0.0f);
        rect->sizeDelta = size;
    }
    control.setActive(true);
}

// Hides the dialogue box, shrinks the opening over 0.8 seconds, waits 0.2 more and only then
// places the arrow and the touch control. With no target it centres on the screen and places no
// touch control.
engine::Task TrainerController::spotlight(engine::ui::Graphic* target, float radius, float arrowAnimateConstant) {
    isInteractive = true;
    if (boxGroup) boxGroup->alpha = 0;
    if (background) background->materialInstance = maskMaterial;
    const glm::vec2 screen = screenSize();
    const glm::vec2 p = target ? engine::ui::screenRect(target->object()).center() : screen * 0.5f;
    // Both axes are measured in screen widths, and y is shifted so that the middle stays at 0.5:
    // on 1920 by 1080, 540 gives (540 + 420) / 1920 = 0.5.
    maskMaterial->colors["_Center"] = glm::vec4(p.x / screen.x, (p.y + (screen.x - screen.y) * 0.5f) / screen.x, 0, 0);
    maskMaterial->floats["_Radius"] = kOpenRadius;
    setShown(true);
    setActive(eventButton ? &eventButton->object() : nullptr, false);
    setActive(eventToggle ? &eventToggle->object() : nullptr, false);
    // Screen pixels count down from the top: "above" the centre is a smaller y.
    const float width = p.x > screen.x * 0.5f ? -(radius + 110.0f) : radius + 110.0f;
    const float height = p.y < screen.y * 0.5f ? -(radius + 43.0f) : radius + 43.0f;
    currentTargetPos = {width, height, 0.0f};

    const float final = radius / kRadiusScale;
    for (float elapsed = 0; elapsed < kShrinkSeconds; elapsed += world().time().deltaTime) {
        maskMaterial->floats["_Radius"] = sinLerp(kOpenRadius, final, elapsed / kShrinkSeconds);
        co_await engine::nextFrame();
    }
    maskMaterial->floats["_Radius"] = final;
    co_await engine::seconds(0.2f);

    if (arrow) {
        placeOver(arrow->object(), p, arrow->sizeDelta);
        // Must follow placeOver, which zeroes the offset. The minus lifts the arrow, as y counts
        // down.
        arrow->anchoredPosition = {0, -kArrowRise};
        if (arrowGroup) arrowGroup->alpha = 1;
        stopTask(arrowCoroutine_);
        arrowCoroutine_ = startTask(arrowBounce(arrowAnimateConstant));
    }
    if (!target) co_return;
    // The signs only tell which half of the screen the target is in; the magnitudes size the touch
    // control. A radius of 80 gives 190 by 123.
    const glm::vec2 size{std::abs(width), std::abs(height)};
    auto* button = target->object().getComponent<engine::ui::Button>();
    engine::Object* parent = target->object().parent();
    engine::ui::Toggle* toggle = parent ? parent->getComponent<engine::ui::Toggle>() : nullptr;
    if (button && eventButton) {
        // The same control serves one step after another, so the handlers of an earlier target
        // have to go, or a touch would work that target too.
        eventButton->onClick.clear();
        eventButton->onClick.add([button] { button->onClick.raise(); });
        eventButton->onClick.add([this] { hide(); });
        placeOver(eventButton->object(), p, size);
    } else if (toggle && eventToggle) {
        eventToggle->onValueChanged.clear();
        eventToggle->onValueChanged.add([this, toggle](bool) {
            toggle->setIsOn(!toggle->isOn());
            hide();
        });
        placeOver(eventToggle->object(), p, size);
    } else if (eventButton) {
        eventButton->onClick.clear();
        setActive(arrow ? &arrow->object() : nullptr, false);
        eventButton->onClick.add([this] { hide(); });
        placeOver(eventButton->object(), p, size);
    }
}

// Swings the arrow for ever between two heights, 0.7 seconds each way: with an offset of 0, from
// 100 down to 50 and back. It ends only when arrowCoroutine_ is stopped.
engine::Task TrainerController::arrowBounce(float offset) {
    // Heights above the target, in layout units; our y counts down.
    const float base = kArrowRise + offset;
    for (;;) {
        for (const auto& [from, to] : {std::pair{base + 50.0f, base}, std::pair{base, base + 50.0f}})
            for (float t = 0; t < kBounceSeconds; t += world().time().deltaTime) {
                if (arrow) arrow->anchoredPosition.y = -sinLerp(from, to, t / kBounceSeconds);
                co_await engine::nextFrame();
            }
    }
}

// Fades the prompt in over a second, holds it for another and starts again, until touchCoroutine_
// is stopped.
engine::Task TrainerController::blink() {
    for (;;) {
        for (float t = 0; t < 1.0f; t += world().time().deltaTime) {
            if (touchToContinue) touchToContinue->color.a = sinLerp(0, 1, t);
            co_await engine::nextFrame();
        }
        if (touchToContinue) touchToContinue->color.a = 1;
        co_await engine::seconds(1.0f);
    }
}

// Blanks and line breaks make no sound. The volume is read for each character, so a changed
// setting counts from the next one.
void TrainerController::handleCharacterPrinted(const std::string& printedCharacter) {
    if (printedCharacter == " " || printedCharacter == "\n") return;
    DataController* data = DataController::instance();
    if (!data || data->sfxVolume() <= 0) return;
    auto* source = object().getComponent<engine::AudioSource>();
    if (!source) source = &object().addComponent<engine::AudioSource>();
    source->volume = data->sfxVolume();
    source->playOneShot(printSound, 0.3f);
}

void TrainerController::handlePrintCompleted() {
    setActive(touchToContinue ? &touchToContinue->object() : nullptr, true);
    stopTask(touchCoroutine_);
    touchCoroutine_ = startTask(blink());
}

// Clears the handlers and removes the touch controls at once, so that a touch during the fade
// cannot work the target again.
void TrainerController::hide() {
    if (eventButton) eventButton->onClick.clear();
    if (eventToggle) eventToggle->onValueChanged.clear();
    spdlog::debug("hide: {}", trainingName(currentType));
    isInteractive = false;
    setActive(touchToContinue ? &touchToContinue->object() : nullptr, false);
    setActive(eventButton ? &eventButton->object() : nullptr, false);
    setActive(eventToggle ? &eventToggle->object() : nullptr, false);
    hidefromToogle(false);
}

// Starts a single fade: while one is running, or with the screen closed, it does nothing. The
// opening and spotlight tasks are stopped because they would raise the alphas or place controls
// during the fade.
void TrainerController::hidefromToogle(bool) {
    if (hiding || !isOpen()) return;
    hiding = true;
    if (arrowGroup) arrowGroup->alpha = 0;
    setActive(arrow ? &arrow->object() : nullptr, false);
    stopTask(arrowCoroutine_);
    stopTask(displaying_);
    stopTask(spotlighting_);
    clearStepFlag();
    fading_ = startTask(fadeOut());
}

// Starts at 0.1, so the shade drops at once to 0.08 and is gone in about 0.05 seconds. The minimum
// keeps a box already hidden by the spotlight from flashing up.
engine::Task TrainerController::fadeOut() {
    spdlog::debug("hideDelayed: {}", trainingName(currentType));
    for (float t = 0.1f; t > 0; t -= 2.0f * world().time().deltaTime) {
        if (boxGroup) boxGroup->alpha = std::min(boxAlpha(), t);
        setBackgroundAlpha(t * kShadow);
        co_await engine::nextFrame();
    }
    if (boxGroup) boxGroup->alpha = 0;
    setBackgroundAlpha(0);
    setShown(false);
    hiding = false;
}

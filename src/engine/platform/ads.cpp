/*
 * Imitates an advert SDK inside the game: the ready settings decide whether a load fills, and a
 * full-screen advert is a set of objects in the World with a countdown. show() links the Ads and
 * the AdvertOverlay through one Showing record, owned by the overlay and watched weakly by
 * current_. Either side may go first and clears its pointer in the record, so the other can tell.
 * An advert ends in AdvertOverlay::finish(), whether by countdown, button, completeNow() or
 * skipNow().
 */
#include "engine/platform/ads.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/l10n/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class AdvertOverlay;

struct Ads::Showing {
    Ads* ads = nullptr;  // cleared when the stand-in goes first
    bool rewarded = false;
    Ads::AdInfo info;
    // Null once the advert has ended or its object is gone; completeNow() and skipNow() then do
    // nothing.
    AdvertOverlay* overlay = nullptr;
};

class AdvertOverlay : public Behaviour {
public:
    std::shared_ptr<Ads::Showing> showing;
    float remaining = 0;
    ui::Text* countdown = nullptr;

    void update() override {
        remaining -= world().time().unscaledDeltaTime;
        if (remaining <= 0) {
            finish(true);
            return;
        }
        showCountdown();
    }
    void showCountdown() {
        // Rounded up, so 4.2 seconds left reads 5 and the last number is 1: update() finishes at 0
        // without coming here.
        if (countdown)
            countdown->text = Localization::instance().get("AdvertEndsIn") + " " +
                              std::to_string(static_cast<int>(std::ceil(remaining)));
    }
    void finish(bool watched) {
        if (!showing) return;
        auto s = std::exchange(showing, nullptr);  // once only, whatever the listeners do
        s->overlay = nullptr;
        object().destroy();
        spdlog::info("ads: {} advert {}", s->rewarded ? "rewarded" : "interstitial", watched ? "completed" : "skipped");
        if (!s->ads) return;
        Ads::UnitEvents& events = s->rewarded ? s->ads->rewarded : s->ads->interstitial;
        if (s->rewarded && watched) events.rewarded.raise(s->info);
        // Checked again because a listener of the reward may have destroyed the Ads, and events
        // with it.
        if (s->ads) events.closed.raise(s->info);
    }
    void onDestroy() override {
        // Torn down with the world: nobody is left to hear it.
        if (showing) showing->overlay = nullptr;
    }
};

namespace {
Object* addChild(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Object* o = parent.createChild(name);
    o->addComponent<ui::RectTransform>().setAnchored(anchor, position, size);
    return o;
}

ui::Text& addText(Object& o, const char* term, float fontSize) {
    auto& t = o.addComponent<ui::Text>();
    t.fontSize = fontSize;
    t.raycastTarget = false;
    if (term) t.localize(term);
    return t;
}
}  // namespace

// Only the first call counts; a later one raises nothing, even with another key.
void Ads::init(const std::string& appKey) {
    if (initialised_) return;
    initialised_ = true;
    spdlog::info("ads: mediation started{}", appKey.empty() ? " without an application key" : "");
    initialisationCompleted.raise();
}

void Ads::loadBanner(const std::string& size, const std::string& position, const std::string& placement) {
    bannerSize = size;
    bannerPosition = position;
    spdlog::debug("ads: banner loaded for {}", placement);
    bannerLoaded.raise();
}

// Raises its event only on the change from hidden to shown, so two calls in a row give one event.
// hideBanner() mirrors this.
void Ads::showBanner() {
    if (!bannerVisible_) bannerPresented.raise();
    bannerVisible_ = true;
}

void Ads::hideBanner() {
    if (bannerVisible_) bannerDismissed.raise();
    bannerVisible_ = false;
}

void Ads::load(bool isRewarded) {
    // The result overwrites the loaded flag, so a load that does not fill also drops an advert
    // loaded before.
    const bool fills = isRewarded ? rewardedReady : interstitialReady;
    (isRewarded ? rewardedLoaded_ : interstitialLoaded_) = fills;
    UnitEvents& events = isRewarded ? rewarded : interstitial;
    const AdInfo info{isRewarded ? "rewarded_video" : "interstitial", "desktop", std::nullopt};
    if (fills)
        events.ready.raise(info);
    else if (isRewarded)
        events.unavailable.raise();
    else
        events.loadFailed.raise("no fill");
}

bool Ads::isShowing() const { return !current_.expired(); }

void Ads::show(World& world, bool isRewarded, const std::string& placement) {
    UnitEvents& events = isRewarded ? rewarded : interstitial;
    if (!(isRewarded ? isRewardedAvailable() : isInterstitialAvailable())) {
        // An advert on screen wins over a missing load as the reason. A ready setting switched off
        // after the load also ends here, as "no advert loaded".
        events.showFailed.raise(isShowing() ? "another advert is showing" : "no advert loaded");
        return;
    }
    (isRewarded ? rewardedLoaded_ : interstitialLoaded_) = false;
    // Clearing the flag above uses up the load, so each show needs a new one.
    auto s = std::make_shared<Showing>(
        Showing{this, isRewarded, {isRewarded ? "rewarded_video" : "interstitial", "desktop", 0.0}, nullptr});
    Object* root = world.createObject("advert", nullptr, false);
    root->keepAcrossLoads();
    auto& canvas = root->addComponent<ui::Canvas>();
    // The consent view uses 30001 and so lies above an advert.
    canvas.sortOrder = 30000;
    Object* bg = root->createChild("background");
    bg->addComponent<ui::Image>().color = {0.05f, 0.05f, 0.08f, 0.92f};
    addText(*addChild(*root, "title", {0.5f, 0.35f}, {0, 0}, {800, 80}), "Advert", 48);
    auto& countdown = addText(*addChild(*root, "countdown", {0.5f, 0.5f}, {0, 0}, {800, 60}), nullptr, 32);
    const char* buttonName = isRewarded ? "skip" : "close";
    Object* button = addChild(*root, buttonName, {1, 0}, {-120, 60}, {180, 56});
    button->addComponent<ui::Image>().color = {0.3f, 0.3f, 0.35f, 1};
    auto& b = button->addComponent<ui::Button>();
    addText(*button->createChild("label"), isRewarded ? "Skip" : "Close", 28);

    auto& overlay = root->addComponent<AdvertOverlay>();
    overlay.showing = s;
    overlay.remaining = advertSeconds;
    overlay.countdown = &countdown;
    overlay.showCountdown();
    s->overlay = &overlay;
    // The reference stays valid because the button is a child of the object that holds the
    // overlay.
    b.onClick.add([&overlay] { overlay.finish(false); });
    root->setActive(true);
    // Set before the events, so their listeners find isShowing() true.
    current_ = s;
    spdlog::info("ads: showing {} advert for {}", isRewarded ? "rewarded" : "interstitial", placement);
    events.opened.raise(s->info);
    impression.raise(s->info);
}

void Ads::completeNow() {
    if (auto s = current_.lock(); s && s->overlay) s->overlay->finish(true);
}

void Ads::skipNow() {
    if (auto s = current_.lock(); s && s->overlay) s->overlay->finish(false);
}

Ads::~Ads() {
    // An advert may outlive this object; the null tells finish() to raise nothing.
    if (auto s = current_.lock()) s->ads = nullptr;
}

}  // namespace engine

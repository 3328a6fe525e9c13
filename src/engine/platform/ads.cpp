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
    bool rewarded = false;
    std::function<void(bool)> onClose;
    std::function<void(bool)> onReward;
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
        if (countdown)
            countdown->text = Localization::instance().get("AdvertEndsIn") + " " +
                              std::to_string(static_cast<int>(std::ceil(remaining)));
    }
    void finish(bool watched) {
        if (!showing) return;
        auto s = std::exchange(showing, nullptr);  // once only, whatever the callbacks do
        s->overlay = nullptr;
        object().destroy();
        spdlog::info("ads: {} advert {}", s->rewarded ? "rewarded" : "interstitial", watched ? "completed" : "skipped");
        if (s->rewarded && s->onReward) s->onReward(watched);
        if (s->onClose) s->onClose(watched);
    }
    void onDestroy() override {
        // Torn down with the world: nobody is left to call back.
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

bool Ads::isShowing() const { return !current_.expired(); }

bool Ads::showInterstitial(World& world, std::function<void(bool)> onClose) {
    if (!isInterstitialAvailable()) return false;
    return show(world, false, std::move(onClose), {});
}

bool Ads::showRewarded(World& world, std::function<void(bool)> onClose, std::function<void(bool)> onReward) {
    if (!isRewardedAvailable()) return false;
    return show(world, true, std::move(onClose), std::move(onReward));
}

bool Ads::show(World& world, bool rewarded, std::function<void(bool)> onClose, std::function<void(bool)> onReward) {
    auto s = std::make_shared<Showing>(Showing{rewarded, std::move(onClose), std::move(onReward), nullptr});
    Object* root = world.createObject("advert", nullptr, false);
    root->keepAcrossLoads();
    auto& canvas = root->addComponent<ui::Canvas>();
    canvas.sortOrder = 30000;
    Object* bg = root->createChild("background");
    bg->addComponent<ui::Image>().color = {0.05f, 0.05f, 0.08f, 0.92f};
    addText(*addChild(*root, "title", {0.5f, 0.35f}, {0, 0}, {800, 80}), "Advert", 48);
    auto& countdown = addText(*addChild(*root, "countdown", {0.5f, 0.5f}, {0, 0}, {800, 60}), nullptr, 32);
    const char* buttonName = rewarded ? "skip" : "close";
    Object* button = addChild(*root, buttonName, {1, 0}, {-120, 60}, {180, 56});
    button->addComponent<ui::Image>().color = {0.3f, 0.3f, 0.35f, 1};
    auto& b = button->addComponent<ui::Button>();
    addText(*button->createChild("label"), rewarded ? "Skip" : "Close", 28);

    auto& overlay = root->addComponent<AdvertOverlay>();
    overlay.showing = s;
    overlay.remaining = advertSeconds;
    overlay.countdown = &countdown;
    overlay.showCountdown();
    s->overlay = &overlay;
    b.onClick.add([&overlay] { overlay.finish(false); });
    root->setActive(true);
    current_ = s;
    spdlog::info("ads: showing {} advert", rewarded ? "rewarded" : "interstitial");
    return true;
}

void Ads::completeNow() {
    if (auto s = current_.lock(); s && s->overlay) s->overlay->finish(true);
}

void Ads::skipNow() {
    if (auto s = current_.lock(); s && s->overlay) s->overlay->finish(false);
}

}  // namespace engine

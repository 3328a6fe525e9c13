// The mediation stand-in's consent view: one page over everything with an accept button.
#include <spdlog/spdlog.h>

#include "engine/platform/ads.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Destroyed with its object, so the stand-in never holds a dead view.
struct ConsentViewHolder : Component {
    Object** view = nullptr;
    std::weak_ptr<bool> alive;
    ~ConsentViewHolder() override {
        // view points into the Ads, so alive is tested first: once it has expired, consentView_ is
        // gone with its owner.
        if (!alive.expired() && view) *view = nullptr;
    }
};

ui::Text& text(Object& parent, const char* name, glm::vec2 position, glm::vec2 size, const char* term, float fontSize) {
    Object* o = parent.createChild(name);
    o->addComponent<ui::RectTransform>().setAnchored({0.5f, 0.5f}, position, size);
    auto& t = o->addComponent<ui::Text>();
    t.fontSize = fontSize;
    t.raycastTarget = false;
    t.localize(term);
    return t;
}

}  // namespace

void Ads::loadConsentView(const std::string& type) {
    if (consentAccepted_.contains(type)) {
        consentViewLoadFailed.raise(type, "already accepted");
        return;
    }
    // Loading the same type twice leaves one entry, and so one show.
    consentLoaded_.insert(type);
    consentViewLoaded.raise(type);
}

bool Ads::consentViewShowing() const { return consentView_ != nullptr; }

void Ads::showConsentView(World& world, const std::string& type) {
    if (!consentLoaded_.contains(type)) {
        consentViewShowFailed.raise(type, "not loaded");
        return;
    }
    if (consentView_) {
        consentViewShowFailed.raise(type, "a consent view is showing");
        return;
    }
    // One load pays for one show. The refusals above return before this, so a type turned away
    // because another view is up stays loaded.
    consentLoaded_.erase(type);
    Object* root = world.createObject("consentview", nullptr, false);
    root->keepAcrossLoads();
    root->addComponent<ui::Canvas>().sortOrder = 30001;
    auto& holder = root->addComponent<ConsentViewHolder>();
    holder.view = &consentView_;
    // Ads holds the shared pointer, so this expires when the Ads is destroyed.
    holder.alive = alive_;
    root->createChild("background")->addComponent<ui::Image>().color = {0.05f, 0.05f, 0.08f, 0.95f};
    text(*root, "title", {0, -150}, {900, 70}, "ConsentTitle", 44);
    text(*root, "message", {0, -40}, {900, 120}, "ConsentMessage", 28);
    Object* accept = root->createChild("accept");
    accept->addComponent<ui::RectTransform>().setAnchored({0.5f, 0.5f}, {0, 120}, {260, 64});
    accept->addComponent<ui::Image>().color = {0.95f, 0.76f, 0.0f, 1.0f};
    // The view is a world object and may outlive the Ads, so the button tests alive before it uses
    // this.
    std::weak_ptr<bool> alive = alive_;
    accept->addComponent<ui::Button>().onClick.add([this, alive] {
        if (!alive.expired()) acceptConsentView();
    });
    text(*accept, "label", {0, 0}, {260, 64}, "Accept", 30);
    root->setActive(true);
    // Set before the event, so a listener finds consentViewShowing() true and may accept at once.
    consentView_ = root;
    consentViewType_ = type;
    spdlog::info("ads: consent view {} shown", type);
    consentViewShown.raise(type);
}

void Ads::acceptConsentView() {
    // A second press, or a call with no view up, ends here.
    if (!consentView_) return;
    // The pointer is cleared before destroy(), so consentViewShowing() is already false when the
    // event is raised.
    std::exchange(consentView_, nullptr)->destroy();
    // From now on loadConsentView() fails for this type.
    consentAccepted_.insert(consentViewType_);
    consentViewAccepted.raise(consentViewType_);
}

}  // namespace engine

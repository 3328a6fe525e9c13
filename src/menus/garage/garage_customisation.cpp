// The garage's four tabs and the paint, decal and tyre items of the bike on show: the lists
// are built for the bike when a tab opens; an item the player does not own is tried on and
// waits in the purchase bar.
#include <string_view>

#include "core/audio_type.h"
#include "core/car_data.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "menus/garage/garage_controller.h"
#include "menus/widgets/interface_sound.h"
#include "riding/car_controller.h"
#include "runs/results_format.h"
#include "services/facades/do_rovuroriz.h"

namespace {

// Looks up the child at the path and then its component, giving null if either is missing, so
// callers test one pointer instead of two.
template <class T>
T* part(engine::Object& root, std::string_view path) {
    engine::Object* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}

// Item buttons change size in two places, here for a fresh list and in buyItem for a purchase; the
// size for an owned item has to agree between them.
void setImageSize(engine::Object& button, glm::vec2 size) {
    if (auto* rect = part<engine::ui::RectTransform>(button, "image")) rect->sizeDelta = size;
}

// Paint and tyres show their three colours on the item.
template <class Item>
void showColours(engine::Object& button, const Item& item) {
    if (auto* image = part<engine::ui::Image>(button, "image")) image->color = item.mainColor;
    if (auto* spec = part<engine::ui::Image>(button, "image/specular")) spec->color = item.specColor;
    if (auto* shine = part<engine::ui::Image>(button, "image/reflection")) shine->color = {1, 1, 1, item.reflection};
    if (engine::Object* decal = button.find("image/decal")) decal->setActive(false);
}
// Both overloads take a const reference, so for a CarDecal they match equally well and the
// compiler prefers this non-template one. If the template took a plain Item& instead, it would win
// for the non-const decals that buildItemList passes, and decals would go through the colour path.
void showColours(engine::Object& button, const CarDecal& item) {
    // A fixed dark backing; the decal's own colour goes on the icon above it.
    if (auto* image = part<engine::ui::Image>(button, "image")) image->color = {0.16f, 0.18f, 0.21f, 1};
    if (engine::Object* o = button.find("image/specular")) o->setActive(false);
    if (engine::Object* o = button.find("image/reflection")) o->setActive(false);
    engine::Object* decal = button.find("image/decal");
    if (!decal) return;
    // The folder "0" stands for no decal, so that item shows the bare backing.
    decal->setActive(item.folder != "0");
    if (auto* icon = decal->getComponent<engine::ui::Image>()) icon->color = item.color;
}

// Leaves at most the item with this index marked. An index that is not in the list clears every
// mark, and items without a built button are skipped because their mark is null.
template <class Item>
void markIndex(std::vector<Item>& items, int index) {
    for (Item& item : items)
        if (item.selected) item.selected->setActive(item.index == index);
}

// Items whose button was not built have a null relatedGameObject. The test on go keeps a null
// argument from matching the first of those.
template <class Item>
Item* byObject(std::vector<Item>& items, const engine::Object* go) {
    for (Item& item : items)
        if (go && item.relatedGameObject == go) return &item;
    return nullptr;
}

}  // namespace

// Returns null for a null button as well, so a tab whose button was not found in the layout can't
// be matched by accident.
GarageTab* GarageController::tabOf(const engine::Object* button) {
    for (GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab})
        if (button && tab->button == button) return tab;
    return nullptr;
}

// Tabs respond only for an owned bike. A click on the open tab closes it; a click on another
// closes whichever is open first and then opens the new one.
void GarageController::tabClicked(engine::Object* go) {
    if (!carOwned()) return;
    playInterfaceSound(AudioType::UI_CLICK);
    GarageTab* tab = tabOf(go);
    if (!tab) return;
    if (tab->container && tab->container->activeSelf()) {
        closeTab(*tab);
        return;
    }
    // Must come before openTab: closing a tab shows carProperties again and may raise
    // bottomMenuExpanded with false, which would undo what openTab sets.
    deactivateAllTabs();
    openTab(*tab);
}

// Either branch ends with no pending item, since disablePurchaseBar puts the last usable part back
// on the bike. The upgrades tab keeps carProperties visible, raised to 100 to sit with the rows;
// the item tabs hide it.
void GarageController::openTab(GarageTab& tab) {
    bottomMenuExpanded.raise(true);
    if (tab.type == GarageTabType::Upgrades) {
        if (carProperties) {
            carProperties->setActive(true);
            if (auto* rect = carProperties->getComponent<engine::ui::RectTransform>())
                rect->anchoredPosition = {0, 100};
        }
        disablePurchaseBar();
        showTrainerOnUpgradesTab();
    } else {
        buildItemList(tab);
        disablePurchaseBar();
        // The search includes inactive children, because the container is not shown until further
        // down.
        if (tab.container)
            if (auto* scroll = tab.container->getComponentInChildren<engine::ui::ScrollView>(true))
                scroll->setContentOffset({0, 0});
        if (carProperties) carProperties->setActive(false);
    }
    if (tab.container) tab.container->setActive(true);
    if (tab.highlight) tab.highlight->setActive(true);
    if (tab.icon) tab.icon->color = selectedTabColor;
}

// A tab that is already closed is left alone. Without that test, deactivateAllTabs would raise the
// event and move carProperties once for each of the four tabs. A pending item stays pending here;
// openTab is what drops it.
void GarageController::closeTab(GarageTab& tab) {
    if (!tab.container || !tab.container->activeSelf()) return;
    tab.container->setActive(false);
    if (tab.highlight) tab.highlight->setActive(false);
    if (tab.icon) tab.icon->color = normalTabColor;
    if (carProperties) {
        carProperties->setActive(true);
        if (auto* rect = carProperties->getComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, 63};
    }
    // The menu is told to shrink only while the garage is open, so closing tabs as part of leaving
    // sends no event.
    if (isOpen()) bottomMenuExpanded.raise(false);
}

void GarageController::deactivateAllTabs() {
    for (GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) closeTab(*tab);
}

// Empties the three item lists; the upgrade rows are fixed parts of the layout and stay. The item
// records keep their relatedGameObject, so buildItemList will skip a list until its items have
// been replaced or that pointer cleared.
void GarageController::clearItemLists() {
    for (GarageTab* tab : {&colorsTab, &decalsTab, &tiresTab}) {
        engine::Object* list = tab->container ? tab->container->find("list/content") : nullptr;
        if (!list) continue;
        for (const auto& button : list->children()) {
            // Hidden first because a destroyed button can remain until the frame ends and would
            // overlap the new bike's items.
            button->setActive(false);
            button->destroy();
        }
    }
}

// One generic lambda serves the three item types, given the vector and the index of the part in
// use. It does nothing without a list object or a current bike, and an empty vector leaves the
// list as it is.
void GarageController::buildItemList(GarageTab& tab) {
    engine::Object* list = tab.container ? tab.container->find("list/content") : nullptr;
    const CarData* car = currentCarData();
    DataController* data = DataController::instance();
    if (!list || !car) return;
    auto build = [&](auto& items, int inUse) {
        // Built once per bike; the buttons of the bike before may still be there until the frame ends.
        if (items.empty() || items.front().relatedGameObject) return;
        constexpr float kPitch = 172;  // an item and the gap after it
        // The content is as wide as its items: 5 items give 5 * 172 = 860, which is the range the
        // scroll view can cover.
        if (auto* rect = list->getComponent<engine::ui::RectTransform>())
            rect->sizeDelta.x = static_cast<float>(items.size()) * kPitch;
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto& item = items[i];
            // The index is the item's position in the vector. It is what the marks, the saved
            // selection and the progress log compare or write, so reordering a bike's items
            // changes what they refer to.
            item.index = static_cast<int>(i);
            engine::Object* button = engine::ui::loadLayout(world(), "ui/garage_item.json", list);
            if (!button) continue;
            button->name = "item" + std::to_string(i);
            // Shifts the button from its place in the layout: the third item, with i = 2, moves
            // 344 to the right.
            if (auto* rect = button->getComponent<engine::ui::RectTransform>())
                rect->anchoredPosition.x += static_cast<float>(i) * kPitch;
            item.relatedGameObject = button;
            item.selected = button->find("selected");
            showColours(*button, item);
            // Free items count as owned without a purchase record. Without a DataController,
            // priced items are shown as not owned.
            const bool owned = item.price <= 0 || (data && data->isGarageItemPurchased(car->model, item));
            auto* price = part<engine::ui::Text>(*button, "price");
            if (owned) {
                setImageSize(*button, {146, 92});
                if (price) price->text.clear();
                if (engine::Object* p = button->find("purchase")) p->setActive(false);
            } else {
                if (price) price->text = results_format::score(item.price) + "©";
                // The picture is 56 high instead of 92, which leaves room for the price under it.
                setImageSize(*button, {146, 56});
                if (engine::Object* p = button->find("purchase")) p->setActive(true);
            }
            if (item.selected) item.selected->setActive(item.index == inUse);
            // The handler keeps a pointer into the vector, so the vector must not grow or be
            // reassigned while its buttons can still be clicked.
            if (auto* b = button->getComponent<engine::ui::Button>()) {
                auto* self = this;
                auto* at = &item;
                b->onClick.add([self, at] { self->itemClicked(*at); });
            }
        }
    };
    switch (tab.type) {
        case GarageTabType::Color: build(colors, lastSelectedUsableColor.index); break;
        case GarageTabType::Decal: build(decals, lastSelectedUsableDecal.index); break;
        case GarageTabType::Tires: build(tires, lastSelectedUsableTires.index); break;
        case GarageTabType::Upgrades: break;
    }
}

// Handles a click on any of the three kinds. An owned item becomes the saved choice; one that is
// not owned becomes the pending item and nothing is stored. Both are then put on the bike. The
// casts rely on type() naming the item's real class, with anything but "color" and "tire" taken as
// a decal.
void GarageController::itemClicked(GarageItem& item) {
    const CarData* car = currentCarData();
    DataController* data = DataController::instance();
    if (!car || !data) return;
    const std::string kind = item.type();
    const int inUse = kind == "color"   ? lastSelectedUsableColor.index
                      : kind == "decal" ? lastSelectedUsableDecal.index
                                        : lastSelectedUsableTires.index;
    // A click on the pending item, or on the part in use when nothing is pending, changes nothing.
    // With an item pending, a click on the part in use does go through, which is how the player
    // returns to it.
    if (&item == currentGarageItem || (!currentGarageItem && item.index == inUse)) return;
    playInterfaceSound(kind == "color"  ? AudioType::UI_SPRAY
                       : kind == "tire" ? AudioType::UI_WRENCH
                                        : AudioType::UI_STICKER);
    const bool owned = item.price <= 0 || data->isGarageItemPurchased(car->model, item);
    if (owned) {
        std::string progress;
        if (kind == "color") {
            // The new choice is stored before disablePurchaseBar runs, because that call restores
            // the last usable part of the pending item's kind. In the other order the old part
            // would come back for a moment.
            lastSelectedUsableColor = static_cast<CarColor&>(item);
            car->setLastSelectedColor(lastSelectedUsableColor);
            progress = "_bodycolor_";
        } else if (kind == "tire") {
            lastSelectedUsableTires = static_cast<CarTire&>(item);
            car->setLastSelectedTire(lastSelectedUsableTires);
            progress = "_tirecolor_";
        } else {
            lastSelectedUsableDecal = static_cast<CarDecal&>(item);
            car->setLastSelectedDecal(lastSelectedUsableDecal);
            progress = "_design_";
        }
        disablePurchaseBar();
        currentCarChanged();
        // The fourth colour, index 3, is logged as the model followed by "_bodycolor_3".
        DORovuroriz::LogProgress("upgrade", car->model + progress + std::to_string(item.index));
    } else {
        activatePurchaseBar(&item);
    }
    if (kind == "color")
        setCarColor(static_cast<CarColor&>(item));
    else if (kind == "tire")
        setCarTire(static_cast<CarTire&>(item));
    else
        setCarDecal(static_cast<CarDecal&>(item));
}

// Changes the bike on show and the mark in the list but saves nothing, so it and the two setters
// below serve both for trying an item on and for putting the old one back.
void GarageController::setCarColor(const CarColor& color) {
    if (currentCar) currentCar->setColor(color);
    markIndex(colors, color.index);
}

void GarageController::setCarDecal(const CarDecal& decal) {
    if (currentCar) currentCar->setDecal(decal);
    markIndex(decals, decal.index);
}

void GarageController::setCarTire(const CarTire& tire) {
    if (currentCar) currentCar->setTires(tire);
    markIndex(tires, tire.index);
}

CarColor* GarageController::getCarColorByGameObject(const engine::Object* go) { return byObject(colors, go); }
CarDecal* GarageController::getCarDecalByGameObject(const engine::Object* go) { return byObject(decals, go); }
CarTire* GarageController::getCarTireByGameObject(const engine::Object* go) { return byObject(tires, go); }

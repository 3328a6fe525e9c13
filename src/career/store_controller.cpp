/*
 * Builds the store screen from its layout, fills its rows from the catalogue on opening and clears
 * the open page on closing. The displayed page doubles as the open state, which isOpen reads
 * through the cached instance.
 */
#include "career/store_controller.h"

#include "core/application_controller.h"
#include "core/store_data.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "runs/extra_life_ui_controller.h"

namespace {
const StoreData& catalogue() {
    const ApplicationController* app = ApplicationController::instance();
    return app ? app->storedata : StoreData::current();
}
}  // namespace

// Looks the store up in the world when nothing is cached yet and keeps the result; without a world
// or a store it returns null.
StoreController* StoreController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<StoreController>(true);
    return _instance;
}

bool StoreController::isOpen() {
    const StoreController* store = instance();
    return store && store->displayedPage.has_value();
}

void StoreController::awake() { _instance = this; }

// Clears the cache only if it still points here, so a newer store that has registered itself is
// kept.
void StoreController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

StoreController& StoreController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/store.json");
    auto& store = root->addComponent<StoreController>();
    store.container = engine::ui::find(*root, "container");
    if (engine::Object* packs = engine::ui::find(*root, "container/packs"))
        for (const auto& row : packs->children()) store.packRows.push_back(row.get());
    if (auto* close = engine::ui::get<engine::ui::Button>(*root, "container/close"))
        close->onClick.add([&store] { store.hide(); });
    if (store.container) store.container->setActive(false);
    return store;
}

void StoreController::display(StoreTypes type) {
    displayedPage = type;
    const std::vector<TicketPackData>& packs = catalogue().ticketPacks;
    const std::string tickets = engine::Localization::instance().get("tickets");
    for (std::size_t i = 0; i < packRows.size(); ++i) {
        engine::Object* row = packRows[i];
        // Rows without a pack are switched off: with three packs and five rows the last two
        // disappear. Packs beyond the last row are not shown.
        row->setActive(i < packs.size());
        if (i >= packs.size()) continue;
        if (auto* label = engine::ui::get<engine::ui::Text>(*row, "tickets"))
            label->text = std::to_string(packs[i].ticket) + " " + tickets;
        if (auto* price = engine::ui::get<engine::ui::Text>(*row, "price")) price->text = packs[i].price;
    }
    if (container) container->setActive(true);
}

void StoreController::hide() {
    displayedPage.reset();
    if (container) container->setActive(false);
    // Time is set back to 1 only over the extra-life screen; otherwise the time scale stays as it
    // was.
    if (ExtraLifeUIController::isOpen && engine::World::exists()) engine::World::current().time().timeScale = 1;
}

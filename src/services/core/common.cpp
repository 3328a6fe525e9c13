#include "services/core/common.h"

#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/paths.h"
#include "engine/store/key_value_store.h"
#include "menus/dialogs/popup_controller.h"

namespace Orvantis::Common {
namespace {

constexpr const char* kGameFolderName = "lanesplit";

void wipe() {
    spdlog::warn("TryDeleteAllSave");
    engine::KeyValueStore::current().deleteAll();
    // Closed before its folder goes; whatever is written afterwards stays in memory.
    engine::KeyValueStore::setCurrent(nullptr);
    const std::filesystem::path folder = persistentDataFolder();
    if (folder.empty()) {
        spdlog::error("DeleteAllSave: refusing to remove an unsafe folder");
        return;
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) spdlog::error("DeleteAllSave: {}: {}", folder.string(), error.message());
}

}  // namespace

std::filesystem::path persistentDataFolder() {
    std::filesystem::path folder = engine::paths::dataDir().lexically_normal();
    if (folder.empty() || !folder.is_absolute() || folder == folder.root_path()) return {};
    if (folder.filename() != kGameFolderName || folder.parent_path() == folder.root_path()) return {};
    return folder;
}

void DeleteAllSave() {
    const auto& l10n = engine::Localization::instance();
    PopupController::display(l10n.get("warning"), "Delete every saved value and file of the game, and quit?");
    PopupController::addButton(l10n.get("yes"), &DeleteAllSaveConfirmed, PopupButtonColor::YELLOW);
    PopupController::addButton(l10n.get("cancel"), nullptr, PopupButtonColor::GRAY);
}

void DeleteAllSaveConfirmed() {
    wipe();
    if (!engine::World::exists()) return;
    // The quit hooks may still write: wipe once more after them. The store is in memory from
    // here on, so nothing written later reaches the disk.
    engine::World::current().quit();
    wipe();
}

}  // namespace Orvantis::Common

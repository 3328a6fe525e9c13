/*
 * Holds the process-wide term table and swaps languages as a whole. setLanguage() checks the name,
 * reads the file into a separate table, and only then replaces the current one and raises
 * languageChanged. get() reads that table and falls back to the term itself.
 */
#include "engine/l10n/localization.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/data/content.h"

namespace engine {

Localization& Localization::instance() {
    static Localization l;
    return l;
}

namespace {
// Language names come from the profile: they must never steer the file path.
bool plainName(std::string_view s) {
    // Neither a dot nor a slash passes, so a name like "../x" is refused before a path is built.
    return !s.empty() && s.size() <= 40 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == ' ';
    });
}
}  // namespace

bool Localization::setLanguage(const std::string& language) {
    if (!plainName(language)) {
        spdlog::error("localisation: '{}' is not a language name", language);
        return false;
    }
    const std::string path = "l10n/" + language + ".json";
    if (!std::filesystem::exists(data::dataDir() / path)) {
        spdlog::error("localisation: no language '{}' ({})", language, data::displayName(path));
        return false;
    }
    const auto json = data::loadJson(path);
    const std::string file = data::displayName(path);
    if (!json.is_object()) throw data::ContentError(file + ": expected an object of terms");
    // Filled aside, so a throw on a bad value leaves the old table and language in place.
    std::unordered_map<std::string, std::string> terms;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it->is_string()) throw data::ContentError(file + ": " + it.key() + ": expected a string");
        terms.emplace(it.key(), it->get<std::string>());
    }
    terms_ = std::move(terms);
    language_ = language;
    // Terms missing from the new language are to be logged afresh.
    reported_.clear();
    // Raised last, so handlers that call get() read the new table.
    languageChanged.raise();
    return true;
}

std::string Localization::get(std::string_view term) const {
    if (auto it = terms_.find(std::string(term)); it != terms_.end()) return it->second;
    if (!reported_.contains(term)) {
        reported_.emplace(term);
        spdlog::warn("localisation: missing term '{}' in '{}'", term, language_);
    }
    return std::string(term);
}

void Localization::clear() {
    terms_.clear();
    language_.clear();
    reported_.clear();
}

}  // namespace engine

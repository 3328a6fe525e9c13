#pragma once
// Term -> text table for the current language, from data/l10n/<language>.json
// (a flat object { "term": "text" }). A missing term logs once and shows the term itself.
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"

namespace engine {

class Localization {
public:
    static Localization& instance();

    // Loads a language; the file is shipped content, so a malformed one throws
    // data::ContentError. An unknown or unsafe language name logs and returns false,
    // keeping the current table.
    bool setLanguage(const std::string& language);
    const std::string& language() const { return language_; }
    std::string get(std::string_view term) const;
    bool has(std::string_view term) const { return terms_.contains(std::string(term)); }
    // Adds or replaces terms of the current language (tests, generated texts).
    void setTerm(std::string term, std::string text) { terms_[std::move(term)] = std::move(text); }
    void clear();

    Event<> languageChanged;  // Text elements with a term re-resolve on it

private:
    std::string language_;
    std::unordered_map<std::string, std::string> terms_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine

#pragma once
// Checked reading of the shipped data files. Every failure names the file and the
// entry ("data/bikes.json: bikes[3].price: missing") and stops the start: a broken
// install must not turn into a misbehaving run later.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "core/game_types.h"

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContentReader {
public:
    // Parses data/<name> from the data folder; the label in messages is "data/<name>".
    static ContentReader open(const std::filesystem::path& dataDir, const std::string& name);
    // A reader over text already in memory (tests, remote copies).
    static ContentReader parse(std::string label, std::string_view text);

    const nlohmann::json& json() const { return *node_; }
    const std::string& where() const { return where_; }

    bool has(std::string_view key) const;
    ContentReader operator[](std::string_view key) const;  // required object member
    ContentReader operator[](std::size_t i) const;         // array element
    std::size_t size() const;                              // array length (fails unless an array)

    int integer(std::string_view key, int min, int max) const;
    float number(std::string_view key, float min, float max) const;
    bool flag(std::string_view key) const;
    std::string text(std::string_view key, bool allowEmpty = false) const;
    glm::vec2 vec2(std::string_view key) const;
    glm::vec3 vec3(std::string_view key) const;
    glm::vec4 colour(std::string_view key) const;  // [r, g, b] or [r, g, b, a], each 0..1

    // The member when present, else the fallback (still type- and range-checked).
    float number(std::string_view key, float min, float max, float fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    int integer(std::string_view key, int min, int max, int fallback) const;

    [[noreturn]] void fail(std::string_view what) const;
    [[noreturn]] void fail(std::string_view key, std::string_view what) const;

private:
    ContentReader(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node, std::string file,
                  std::string where)
        : root_(std::move(root)), node_(node), file_(std::move(file)), where_(std::move(where)) {}
    const nlohmann::json& member(std::string_view key) const;
    std::string child(std::string_view key) const;
    std::vector<float> floats(std::string_view key, std::size_t minCount, std::size_t maxCount) const;

    std::shared_ptr<const nlohmann::json> root_;
    const nlohmann::json* node_;
    std::string file_;
    std::string where_;
};

// An enumeration value by its exact name (EnumNames of core/game_types.h); an unknown
// name is a content error.
template <class E>
E readEnum(const ContentReader& r, std::string_view key) {
    const std::string value = r.text(key);
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == value) return static_cast<E>(i);
    r.fail(key, "unknown value \"" + value + "\"");
}

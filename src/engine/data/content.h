#pragma once
// Reading shipped content from data/: one loader and a field reader whose errors name
// the file, the entry and the field, so a typo stops the start with a clear message.
//   Record r(json, "data/bikes.json", "bikes[3]");
//   int price = r.req<int>("price", 0, 1000000);   // "data/bikes.json: bikes[3].price: missing"
//   auto name = r.opt<std::string>("name", "");
//   r.done();                                       // any field never read: "unknown field"
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine::data {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The data folder: setDataDir() (tests), else env LANESPLIT_DATA, else the build's data/.
std::filesystem::path dataDir();
void setDataDir(std::filesystem::path dir);  // empty = back to the default

// Reads "data/ui/x.json" or "ui/x.json" from the data folder. Missing, malformed or a path
// leaving the data folder: ContentError naming the file.
nlohmann::json loadJson(std::string_view relativePath);
// Starts reading and parsing these files on `workers` threads; the first loadJson of each then
// takes the parsed file (or throws its ContentError) instead of parsing it again. Later loads
// read the file anew.
void prefetchJson(const std::vector<std::string>& relativePaths, unsigned workers);
// The name used in messages: always "data/<path inside the data folder>".
std::string displayName(std::string_view relativePath);

// Converts one JSON value; throws std::invalid_argument with what was expected.
template <class T>
T convert(const nlohmann::json& v);
template <>
int convert<int>(const nlohmann::json&);
template <>
long long convert<long long>(const nlohmann::json&);
template <>
float convert<float>(const nlohmann::json&);
template <>
double convert<double>(const nlohmann::json&);
template <>
bool convert<bool>(const nlohmann::json&);
template <>
std::string convert<std::string>(const nlohmann::json&);
template <>
glm::vec2 convert<glm::vec2>(const nlohmann::json&);
template <>
glm::vec3 convert<glm::vec3>(const nlohmann::json&);  // a point or a size
template <>
glm::vec4 convert<glm::vec4>(const nlohmann::json&);  // colour

class Record {
public:
    Record(const nlohmann::json& json, std::string file, std::string entryPath);

    const nlohmann::json& json() const { return json_; }
    const std::string& file() const { return file_; }
    const std::string& entryPath() const { return entry_; }
    bool has(std::string_view key) const { return json_.contains(key); }

    template <class T>
    T req(std::string_view key) {
        return read<T>(key, nullptr);
    }
    template <class T>
    T req(std::string_view key, T min, T max) {
        T v = req<T>(key);
        checkRange(key, v, min, max);
        return v;
    }
    template <class T>
    T opt(std::string_view key, T fallback) {
        if (!has(key)) return fallback;
        return req<T>(key);
    }
    template <class T>
    T opt(std::string_view key, T fallback, T min, T max) {
        if (!has(key)) return fallback;
        return req<T>(key, min, max);
    }
    // A nested object or an array element as its own record: "bikes[3].paint".
    Record child(std::string_view key);
    // The array under key (empty when optional and absent); elements read with at().
    const nlohmann::json& array(std::string_view key, bool required = true);
    Record at(std::string_view arrayKey, std::size_t index);

    // Marks a field as read without converting it (handled elsewhere).
    void skip(std::string_view key) { used_.insert(std::string(key)); }
    // Fails on any field that was never read, so misspelt names are caught.
    void done() const;
    [[noreturn]] void fail(std::string_view field, std::string_view problem) const;

private:
    template <class T>
    T read(std::string_view key, std::nullptr_t) {
        used_.insert(std::string(key));
        auto it = json_.find(key);
        if (it == json_.end()) fail(key, "missing");
        try {
            return convert<T>(*it);
        } catch (const std::invalid_argument& e) {
            fail(key, e.what());
        }
    }
    template <class T>
    void checkRange(std::string_view key, const T& v, const T& min, const T& max) const {
        if (v < min || max < v) fail(key, "out of range");
    }

    const nlohmann::json& json_;
    std::string file_;
    std::string entry_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace engine::data

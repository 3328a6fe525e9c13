/*
 * Turns JSON files under the data folder into checked values. loadJson takes a document that
 * prefetchJson has had parsed on a worker, or parses it on the calling thread; both ways go
 * through parseFile, so checks and errors are the same. Record then walks the document, and its
 * typed reads use the convert specialisations, whose std::invalid_argument Record::read turns into
 * a ContentError with file, entry and field. The folder override and the table of prefetched files
 * are shared by the whole process. Call setDataDir before prefetchJson, as workers look the folder
 * up when they reach each file.
 */
#include "engine/data/content.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::data {

namespace {
std::filesystem::path g_override;

// Drops one leading "data/", so both spellings of a path give the same key in the prefetch table.
std::string strip(std::string_view p) {
    if (p.starts_with("data/")) p.remove_prefix(5);
    return std::string(p);
}

std::string describe(const nlohmann::json& v) { return v.type_name(); }
}  // namespace

std::filesystem::path dataDir() {
    if (!g_override.empty()) return g_override;
    if (const char* env = std::getenv("LANESPLIT_DATA"); env && *env) return env;
    return LANESPLIT_DATA_DIR;
}

void setDataDir(std::filesystem::path dir) { g_override = std::move(dir); }

std::string displayName(std::string_view relativePath) { return "data/" + strip(relativePath); }

namespace {
nlohmann::json parseFile(std::string_view relativePath);

// Files being parsed ahead on workers, each taken by the first loadJson that asks for it.
struct Prefetched {
    std::mutex lock;
    std::map<std::string, std::future<nlohmann::json>, std::less<>> files;
    std::vector<std::future<void>> workers;  // joined at exit
};
Prefetched& prefetched() {
    static Prefetched p;
    return p;
}
}  // namespace

void prefetchJson(const std::vector<std::string>& relativePaths, unsigned workers) {
    // At least one worker, at most one per file: 0 becomes 1, and 8 workers for 3 files become 3.
    // An empty list still gives 1.
    workers = std::clamp(workers, 1u, static_cast<unsigned>(std::max<std::size_t>(1, relativePaths.size())));
    auto promises = std::make_shared<std::vector<std::promise<nlohmann::json>>>(relativePaths.size());
    Prefetched& p = prefetched();
    const std::lock_guard hold(p.lock);
    // The futures go in under the lock before a worker starts, so a later load finds its entry
    // even when parsing has not begun. A path already waiting keeps its first future.
    for (std::size_t i = 0; i < relativePaths.size(); ++i)
        p.files.try_emplace(strip(relativePaths[i]), (*promises)[i].get_future());
    // Workers stride through the list without a shared counter: with 5 files and 2 workers, one
    // takes 0, 2, 4 and the other 1, 3.
    for (unsigned w = 0; w < workers; ++w)
        p.workers.push_back(std::async(std::launch::async, [=] {
            for (std::size_t i = w; i < relativePaths.size(); i += workers) try {
                    (*promises)[i].set_value(parseFile(relativePaths[i]));
                } catch (...) {
                    (*promises)[i].set_exception(std::current_exception());  // thrown where it is loaded
                }
        }));
}

nlohmann::json loadJson(std::string_view relativePath) {
    std::future<nlohmann::json> ahead;
    {
        Prefetched& p = prefetched();
        const std::lock_guard hold(p.lock);
        if (const auto it = p.files.find(strip(relativePath)); it != p.files.end()) {
            ahead = std::move(it->second);
            p.files.erase(it);
        }
    }
    // get() waits for a worker still parsing and rethrows what it caught. The lock is already
    // released, so a slow file does not hold up loads of other files.
    return ahead.valid() ? ahead.get() : parseFile(relativePath);
}

namespace {
nlohmann::json parseFile(std::string_view relativePath) {
    const std::string name = displayName(relativePath);
    const std::filesystem::path rel = strip(relativePath);
    // Content names never leave the data folder.
    if (rel.empty() || rel.is_absolute()) throw ContentError(name + ": not a path inside the data folder");
    // Compares whole path parts: "ui/../x.json" is refused, while a file named "a..b.json" passes.
    for (const auto& part : rel)
        if (part == "..") throw ContentError(name + ": not a path inside the data folder");
    std::ifstream in(dataDir() / rel, std::ios::binary);
    if (!in) throw ContentError(name + ": missing");
    // Read whole first: parsing from the stream itself goes a character at a time.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number past a double's range
        throw ContentError(name + ": malformed JSON (" + e.what() + ")");
    }
}
}  // namespace

// Goes through the long long version so that a value such as 3000000000 is reported as out of
// range instead of being narrowed.
template <>
int convert<int>(const nlohmann::json& v) {
    const auto n = convert<long long>(v);
    if (n < INT32_MIN || n > INT32_MAX) throw std::invalid_argument("out of range");
    return static_cast<int>(n);
}
template <>
long long convert<long long>(const nlohmann::json& v) {
    // Holds for signed and unsigned integers alike; 5.0 is parsed as a float and refused.
    if (!v.is_number_integer()) throw std::invalid_argument("expected an integer, got " + describe(v));
    // Above the signed range the parser keeps it unsigned; as a signed number it would wrap.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > LLONG_MAX) throw std::invalid_argument("out of range");
    return v.get<long long>();
}
template <>
float convert<float>(const nlohmann::json& v) {
    if (!v.is_number()) throw std::invalid_argument("expected a number, got " + describe(v));
    return v.get<float>();
}
template <>
double convert<double>(const nlohmann::json& v) {
    if (!v.is_number()) throw std::invalid_argument("expected a number, got " + describe(v));
    return v.get<double>();
}
template <>
bool convert<bool>(const nlohmann::json& v) {
    if (!v.is_boolean()) throw std::invalid_argument("expected true or false, got " + describe(v));
    return v.get<bool>();
}
template <>
std::string convert<std::string>(const nlohmann::json& v) {
    if (!v.is_string()) throw std::invalid_argument("expected a string, got " + describe(v));
    return v.get<std::string>();
}
template <>
glm::vec2 convert<glm::vec2>(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw std::invalid_argument("expected [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}
template <>
glm::vec3 convert<glm::vec3>(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw std::invalid_argument("expected [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
glm::vec4 convert<glm::vec4>(const nlohmann::json& v) {
    if (v.is_string()) {
        const auto s = v.get<std::string>();
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) throw std::invalid_argument(R"(expected a colour "#rrggbb" or "#rrggbbaa")");
        // Alpha starts at 1 and keeps it in the short form: "#ff8000" fills three channels and
        // gives about (1, 0.502, 0, 1).
        glm::vec4 c{1.0f};
        for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i)
            c[static_cast<int>(i)] = static_cast<float>(std::stoi(s.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
        return c;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) throw std::invalid_argument("expected a colour [r, g, b, a]");
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) throw std::invalid_argument("expected a colour [r, g, b, a]");
        c[static_cast<int>(i)] = v[i].get<float>();
    }
    return c;
}

// Keeps a reference to the JSON, so the document must outlive this record and the records made
// from it.
Record::Record(const nlohmann::json& json, std::string file, std::string entryPath)
    : json_(json), file_(std::move(file)), entry_(std::move(entryPath)) {
    if (!json_.is_object()) fail("", "expected an object, got " + describe(json_));
}

void Record::fail(std::string_view field, std::string_view problem) const {
    std::string where = entry_;
    if (!field.empty()) where += (where.empty() ? "" : ".") + std::string(field);
    throw ContentError(file_ + ": " + where + ": " + std::string(problem));
}

// Marks the key as read here, but the child keeps its own set of read fields: done() on the parent
// does not look inside it.
Record Record::child(std::string_view key) {
    used_.insert(std::string(key));
    auto it = json_.find(key);
    if (it == json_.end()) fail(key, "missing");
    return Record(*it, file_, entry_.empty() ? std::string(key) : entry_ + "." + std::string(key));
}

const nlohmann::json& Record::array(std::string_view key, bool required) {
    static const nlohmann::json empty = nlohmann::json::array();
    used_.insert(std::string(key));
    auto it = json_.find(key);
    if (it == json_.end()) {
        if (required) fail(key, "missing");
        return empty;
    }
    if (!it->is_array()) fail(key, "expected an array, got " + describe(*it));
    return *it;
}

// The key is required here. To walk an optional array, take the size from array(key, false) first:
// an absent one has size 0, so at() is not reached.
Record Record::at(std::string_view arrayKey, std::size_t index) {
    const auto& a = array(arrayKey);
    if (index >= a.size()) fail(arrayKey, "index out of range");
    const std::string base = entry_.empty() ? std::string(arrayKey) : entry_ + "." + std::string(arrayKey);
    return Record(a[index], file_, base + "[" + std::to_string(index) + "]");
}

// Stops at the first key not marked as read. has() does not mark, so a field that was only tested
// for still counts as unknown.
void Record::done() const {
    for (auto it = json_.begin(); it != json_.end(); ++it)
        if (!used_.contains(it.key())) fail(it.key(), "unknown field");
}

}  // namespace engine::data

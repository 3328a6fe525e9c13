/*
 * Walks a parsed JSON document with small readers that check each value before handing it out.
 * open() loads the text, parse() builds the tree, and each [] returns a new reader one node deeper
 * with a longer path. The typed getters fetch a required key through member(), then check type and
 * range. A failed check ends in fail(), which throws ContentError with the file label and the
 * path, so a caller gets a checked value or none.
 */
#include "core/content_reader.h"

#include <fstream>
#include <sstream>

ContentReader ContentReader::open(const std::filesystem::path& dataDir, const std::string& name) {
    const std::string label = "data/" + name;
    // Binary mode passes the bytes to the parser without newline translation.
    std::ifstream in(dataDir / name, std::ios::binary);
    if (!in) throw ContentError(label + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(label, text.str());
}

ContentReader ContentReader::parse(std::string label, std::string_view text) {
    // Shared ownership keeps the tree alive for child readers that outlast the one they came from.
    auto root = std::make_shared<nlohmann::json>();
    try {
        *root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(label + ": does not parse: " + e.what());
    }
    // Taken before the call, because arguments are evaluated in no fixed order and root may
    // already be moved from.
    const nlohmann::json* node = root.get();
    return ContentReader(std::move(root), node, std::move(label), "");
}

void ContentReader::fail(std::string_view what) const {
    throw ContentError(file_ + ": " + (where_.empty() ? std::string("(top)") : where_) + ": " + std::string(what));
}

void ContentReader::fail(std::string_view key, std::string_view what) const {
    throw ContentError(file_ + ": " + child(key) + ": " + std::string(what));
}

// The top has an empty path, so "bikes" gets no leading dot, while "bikes[3]" and "price" join to
// "bikes[3].price".
std::string ContentReader::child(std::string_view key) const {
    return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
}

// A key holding null counts as present, so the fallback getters reject it instead of using the
// fallback.
bool ContentReader::has(std::string_view key) const { return node_->is_object() && node_->contains(key); }

// The reference points into the shared tree and is good only while some reader still holds that
// tree.
const nlohmann::json& ContentReader::member(std::string_view key) const {
    if (!node_->is_object()) fail("not an object");
    const auto it = node_->find(key);
    if (it == node_->end()) fail(key, "missing");
    return *it;
}

ContentReader ContentReader::operator[](std::string_view key) const {
    return ContentReader(root_, &member(key), file_, child(key));
}

ContentReader ContentReader::operator[](std::size_t i) const {
    if (!node_->is_array()) fail("not an array");
    if (i >= node_->size()) fail("has no element " + std::to_string(i));
    return ContentReader(root_, &(*node_)[i], file_, where_ + "[" + std::to_string(i) + "]");
}

// The array test is needed because the library also gives a size for objects (their members) and
// for single values (1).
std::size_t ContentReader::size() const {
    if (!node_->is_array()) fail("not an array");
    return node_->size();
}

int ContentReader::integer(std::string_view key, int min, int max) const {
    const auto& v = member(key);
    // A value written as 3.0 is refused, since the parser stores it as a floating-point number.
    if (!v.is_number_integer()) fail(key, "not a whole number");
    // Read wide first, so 3000000000 is reported as out of range and not wrapped into an int.
    const auto n = v.get<long long>();
    if (n < min || n > max)
        fail(key, std::to_string(n) + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
    return static_cast<int>(n);
}

float ContentReader::number(std::string_view key, float min, float max) const {
    const auto& v = member(key);
    if (!v.is_number()) fail(key, "not a number");
    // Narrowed before the test, so 0.1 in the file passes a minimum of 0.1f.
    const auto f = v.get<float>();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(f >= min && f <= max)) {
        std::ostringstream range;
        range << f << " is out of range " << min << ".." << max;
        fail(key, range.str());
    }
    return f;
}

// The fallback is returned unchecked, even outside min..max.
float ContentReader::number(std::string_view key, float min, float max, float fallback) const {
    return has(key) ? number(key, min, max) : fallback;
}

int ContentReader::integer(std::string_view key, int min, int max, int fallback) const {
    return has(key) ? integer(key, min, max) : fallback;
}

bool ContentReader::flag(std::string_view key) const {
    const auto& v = member(key);
    if (!v.is_boolean()) fail(key, "not true or false");
    return v.get<bool>();
}

bool ContentReader::flag(std::string_view key, bool fallback) const { return has(key) ? flag(key) : fallback; }

std::string ContentReader::text(std::string_view key, bool allowEmpty) const {
    const auto& v = member(key);
    if (!v.is_string()) fail(key, "not a text");
    auto s = v.get<std::string>();
    if (s.empty() && !allowEmpty) fail(key, "empty");
    return s;
}

std::vector<float> ContentReader::floats(std::string_view key, std::size_t minCount, std::size_t maxCount) const {
    const auto& v = member(key);
    // The message reads "a list of 2 numbers" for a fixed length and "3 to 4" for a span.
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
        fail(key, "not a list of " + std::to_string(minCount) +
                      (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    std::vector<float> out;
    for (const auto& e : v) {
        if (!e.is_number()) fail(key, "holds something that is not a number");
        out.push_back(e.get<float>());
    }
    return out;
}

// floats() has already insisted on exactly two entries, so the indexing cannot run past the end.
glm::vec2 ContentReader::vec2(std::string_view key) const {
    const auto f = floats(key, 2, 2);
    return {f[0], f[1]};
}

glm::vec3 ContentReader::vec3(std::string_view key) const {
    const auto f = floats(key, 3, 3);
    return {f[0], f[1], f[2]};
}

glm::vec4 ContentReader::colour(std::string_view key) const {
    const auto f = floats(key, 3, 4);
    for (float c : f)
        if (!(c >= 0 && c <= 1)) fail(key, "colour components must lie in 0..1");
    // Three components mean an opaque colour, with alpha 1.
    return {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

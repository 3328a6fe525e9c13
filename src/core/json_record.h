/*
 * Converts between JSON and C++ values by overloading on the C++ type. Reading a record walks its
 * field table, and readMember passes each member found to the read overload for its type, which
 * may be another record, a list or an optional. An exception gathers the path as it climbs: a bad
 * name in the third car reads "cars: [2]: name: expected a string". Writing walks the same table,
 * so one specialisation serves both directions.
 */
#pragma once
// Records exchanged as JSON with the game server or kept as JSON on the device. A record lists
// its fields once, in declaration order, in a JsonFields specialisation:
//   template <> struct JsonFields<ExitApp> {
//       static constexpr auto fields = std::tuple{JsonField{"name", &ExitApp::name}, ...};
//   };
// Reading keeps the current value for a missing or null member and refuses a member of the wrong
// kind; numbers are range-checked (a 1e30 never becomes an int). Failures throw
// std::invalid_argument naming the member.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// Left undefined on purpose: for a type without a specialisation, JsonRecord is simply false
// instead of a compile error. The specialisation must be visible before the type is first read or
// written.
template <class T>
struct JsonFields;

template <class C, class M>
struct JsonField {
    // Only the pointer is kept, so the text must outlive the table, as a string literal does.
    const char* name;
    M C::*member;
};
// Clang before 17 does not deduce an aggregate's arguments by itself.
template <class C, class M>
JsonField(const char*, M C::*) -> JsonField<C, M>;

template <class T>
concept JsonRecord = requires {
    JsonFields<T>::fields;
};

namespace json_record {

using nlohmann::json;

[[noreturn]] inline void refuse(const std::string& what) { throw std::invalid_argument(what); }

inline void read(const json& j, bool& out) {
    if (!j.is_boolean()) refuse("expected true or false");
    out = j.get<bool>();
}

inline void read(const json& j, std::string& out) {
    if (!j.is_string()) refuse("expected a string");
    out = j.get<std::string>();
}

template <std::integral T>
requires(!std::same_as<T, bool>) void read(const json& j, T& out) {
    using Limits = std::numeric_limits<T>;
    // Tested first because is_number_integer is also true for unsigned numbers, and a value above
    // the int64 maximum would not survive the signed branch. With an 8-bit unsigned target, 300 is
    // refused since it exceeds 255.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) refuse("number out of range");
        out = static_cast<T>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
            refuse("number out of range");
        out = static_cast<T>(v);
    } else if (j.is_number_float()) {
        const double v = j.get<double>();
        // A float is accepted when it holds a whole number: for an int, 12.0 is stored as 12 and
        // 12.5 is refused.
        if (!std::isfinite(v) || v != std::floor(v) || v < static_cast<double>(Limits::min()) ||
            v > static_cast<double>(Limits::max()))
            refuse("expected a whole number in range");
        out = static_cast<T>(v);
    } else {
        refuse("expected a number");
    }
}

template <std::floating_point T>
void read(const json& j, T& out) {
    if (!j.is_number()) refuse("expected a number");
    const double v = j.get<double>();
    // Checked against T before narrowing: 1e39 fits a double but exceeds the float maximum of
    // about 3.4e38, so a float member refuses it.
    if (!std::isfinite(v) || std::abs(v) > static_cast<double>(std::numeric_limits<T>::max()))
        refuse("number out of range");
    out = static_cast<T>(v);
}

template <class E>
requires std::is_enum_v<E>
void read(const json& j, E& out) {
    int n = 0;
    // Going through int applies the whole-number and range rules above to enums too.
    read(j, n);
    if (n < 0) refuse("unknown value");
    out = static_cast<E>(n);
}

// Declared early because a template's unqualified call finds overloads declared above it or in the
// namespaces of its arguments. Without this the list reader could not reach the record reader for
// types declared elsewhere.
template <JsonRecord T>
void read(const json& j, T& out);

template <class T>
void read(const json& j, std::vector<T>& out) {
    if (!j.is_array()) refuse("expected a list");
    // Items are collected aside and moved in at the end, so a bad item leaves the caller's list
    // untouched. A successful read replaces the list and does not append.
    std::vector<T> items;
    items.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        T item{};
        try {
            read(j[i], item);
        } catch (const std::invalid_argument& e) {
            refuse("[" + std::to_string(i) + "]: " + e.what());
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

template <class T>
void read(const json& j, std::optional<T>& out) {
    if (j.is_null()) return;
    // Starts from the current value, so an object naming only some members changes just those; an
    // empty optional starts from a default T.
    T value = out.value_or(T{});
    read(j, value);
    out = std::move(value);
}

template <class C, class M>
void readMember(const json& j, const JsonField<C, M>& field, C& out) {
    const auto it = j.find(field.name);
    if (it == j.end() || it->is_null()) return;
    try {
        read(*it, out.*(field.member));
    } catch (const std::invalid_argument& e) {
        refuse(std::string(field.name) + ": " + e.what());
    }
}

template <JsonRecord T>
void read(const json& j, T& out) {
    // Needed because find on a non-object reports nothing found, so a list would otherwise pass as
    // a record with every member missing.
    if (!j.is_object()) refuse("expected an object");
    // Members are read in table order straight into out, so those before a failing one keep their
    // new values.
    std::apply([&](const auto&... field) { (readMember(j, field, out), ...); }, JsonFields<T>::fields);
}

template <class T>
json write(const T& value);
template <class T>
json write(const std::vector<T>& list);
template <class T>
json write(const std::optional<T>& value);

template <class T>
json write(const T& value) {
    if constexpr (JsonRecord<T>) {
        json object = json::object();
        std::apply([&](const auto&... field) { ((object[field.name] = write(value.*(field.member))), ...); },
                   JsonFields<T>::fields);
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        // Written as the number that the enum reader takes back.
        return static_cast<int>(value);
    } else {
        return json(value);
    }
}

template <class T>
json write(const std::vector<T>& list) {
    json array = json::array();
    for (const T& item : list) array.push_back(write(item));
    return array;
}

template <class T>
json write(const std::optional<T>& value) {
    // An empty optional is written as null, and reading null keeps the target's value, so it does
    // not clear an optional that is already filled.
    return value ? write(*value) : json(nullptr);
}

}  // namespace json_record

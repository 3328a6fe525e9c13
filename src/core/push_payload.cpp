/*
 * Turns the text of a push message into a PushGrant and does the arithmetic a rental needs.
 * parse() checks the members it knows through wholeNumber() or the caller's catalogue test and
 * returns at the first bad one, so a half-filled grant never gets out. Nothing is credited here;
 * the caller gets plain values.
 */
#include "core/push_payload.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "core/extensions.h"

namespace {

// A whole number, sent as a JSON number or as decimal text.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Below 9e18 the cast fits, as 64 bits reach about 9.22e18; 3.0 gives 3 and 2.5 is
        // refused.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9e18) return static_cast<std::int64_t>(d);
        return std::nullopt;
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        std::int64_t n = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The whole text must be used up: "12" passes, while "12x", " 12" and "+12" do not.
        if (ec == std::errc{} && end == s.data() + s.size() && !s.empty()) return n;
    }
    return std::nullopt;
}

using Fields = std::unordered_map<std::string, nlohmann::json>;

std::optional<int> amount(const Fields& j, const char* key, int max) {
    // at() throws on a missing key, so callers test contains() first.
    const auto n = wholeNumber(j.at(key));
    if (!n || *n < 1 || *n > max) {
        spdlog::error("push data refused: \"{}\" is not an amount from 1 to {}", key, max);
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

}  // namespace

std::optional<PushGrant> PushGrant::parse(std::string_view json,
                                          const std::function<bool(std::string_view)>& isCatalogueModel) {
    // Anything but a JSON object reads as no fields (and is logged there): nothing to grant.
    const Fields j = Extensions::dictionaryFromJson(json);
    if (j.empty()) return std::nullopt;
    PushGrant grant;
    if (j.contains("freeTicket")) {
        const auto n = amount(j, "freeTicket", maxTickets);
        if (!n) return std::nullopt;
        grant.freeTicket = *n;
    }
    if (j.contains("freeCoin")) {
        const auto n = amount(j, "freeCoin", maxCoins);
        if (!n) return std::nullopt;
        grant.freeCoin = *n;
    }
    // The two members count only as a pair; one alone is ignored, not refused.
    if (j.contains("freeCar") && j.contains("freeDuration")) {
        const auto& model = j.at("freeCar");
        if (!model.is_string() || !isCatalogueModel(model.get_ref<const std::string&>())) {
            spdlog::error("push data refused: \"freeCar\" is not a bike of the catalogue");
            return std::nullopt;
        }
        const auto d = wholeNumber(j.at("freeDuration"));
        if (!d || *d < 1) {
            spdlog::error("push data refused: \"freeDuration\" is not a positive number of seconds");
            return std::nullopt;
        }
        grant.freeCar = FreeCar{model.get<std::string>(), *d};
    }
    return grant;
}

int rentalEnd(std::int64_t now, std::int64_t duration) {
    constexpr std::int64_t top = std::numeric_limits<int>::max();
    // Compared by subtraction so that a huge duration cannot overflow the sum: with now at
    // 2147483000 there are 647 seconds left, and a duration of 1000 gives 2147483647.
    if (duration >= top - now) return static_cast<int>(top);
    return static_cast<int>(now + duration);
}

std::int64_t roundedHours(std::int64_t seconds) {
    // In the default rounding mode 12600 s is 3.5 and gives 4, while 1800 s is 0.5 and gives 0.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(seconds) / 3600.0));
}

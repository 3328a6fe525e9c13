#pragma once
// The data of a push notification, read and checked before anything is granted: it comes from
// outside, so a bad member rejects the whole payload.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct PushGrant {
    struct FreeCar {
        std::string model;
        std::int64_t durationSeconds = 0;
    };
    int freeTicket = 0;  // 0 = none
    int freeCoin = 0;
    std::optional<FreeCar> freeCar;

    static constexpr int maxTickets = 1000;
    static constexpr int maxCoins = 10'000'000;

    // Nothing (and a logged reason) when the text is not a JSON object or a member is bad:
    // an amount that is not a whole number in 1..max, a model the catalogue does not hold,
    // a duration that is not a positive whole number of seconds.
    static std::optional<PushGrant> parse(std::string_view json,
                                          const std::function<bool(std::string_view)>& isCatalogueModel);
};

// End of a rental in Unix seconds, held at the largest 32-bit value instead of wrapping.
int rentalEnd(std::int64_t nowUnixSeconds, std::int64_t durationSeconds);

// Whole hours, halves to the even neighbour (5400 s shows 2, 9000 s shows 2).
std::int64_t roundedHours(std::int64_t seconds);

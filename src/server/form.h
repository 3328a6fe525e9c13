#pragma once
// The fields of a form POST, multipart or urlencoded alike, in the order they came. Names and
// values must be UTF-8: anything else is a malformed form.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <httplib.h>

namespace server {

struct Form {
    std::vector<std::pair<std::string, std::string>> fields;

    const std::string* find(std::string_view name) const;  // the first with the name
    std::vector<std::string> all(std::string_view name) const;
};

// Nothing when a name or a value is not valid UTF-8.
std::optional<Form> readForm(const httplib::Request& request);

bool isValidUtf8(std::string_view text);

}  // namespace server

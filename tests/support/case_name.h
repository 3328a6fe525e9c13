#pragma once
// A test case's name from its description: the letters and digits of it.
#include <cctype>
#include <string>
#include <string_view>

namespace test {

inline std::string caseName(std::string_view what) {
    std::string name;
    for (char c : what)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

}  // namespace test

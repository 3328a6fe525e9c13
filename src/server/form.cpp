/*
 * Turns an HTTP request into a flat list of named fields and looks them up. readForm gathers the
 * request's params, then its multipart parts, and gives up on the whole form when one name or
 * value fails isValidUtf8. The endpoints build JSON from these fields, and nlohmann's dump throws
 * on invalid UTF-8.
 */
#include "server/form.h"

namespace server {

// The pointer refers into fields, so it holds only while the form lives unchanged.
const std::string* Form::find(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

std::vector<std::string> Form::all(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : fields)
        if (key == name) values.push_back(value);
    return values;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid; the test also keeps text[i + k] in
        // range.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 =
            // 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past the last plane are not UTF-8.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 that two bytes must reach, and ED A0 80 to the
        // surrogate 0xD800; both are refused.
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::optional<Form> readForm(const httplib::Request& request) {
    Form form;
    for (const auto& [name, value] : request.params) form.fields.emplace_back(name, value);
    for (const auto& [name, file] : request.files) form.fields.emplace_back(name, file.content);
    for (const auto& [name, value] : form.fields)
        if (!isValidUtf8(name) || !isValidUtf8(value)) return std::nullopt;
    return form;
}

}  // namespace server

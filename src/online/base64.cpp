/*
 * Converts between bytes and base64 text with the crypto library's block functions. Each direction
 * allocates for whole blocks, lets the library fill the buffer and trims it to the real length.
 * Without the library, encoding returns an empty string and decoding returns nothing.
 */
#include "online/base64.h"

#include "engine/core/crypto_library.h"

namespace online {

std::string base64Encode(std::span<const std::uint8_t> bytes) {
    const engine::CryptoLibrary* crypto = engine::CryptoLibrary::get();
    if (!crypto) return {};
    // Four characters for each group of three bytes, counting a partial one: 5 bytes need 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n =
        crypto->encodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
    const engine::CryptoLibrary* crypto = engine::CryptoLibrary::get();
    if (!crypto || text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    const int n = crypto->decodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock keeps the bytes the padding stands for; drop them.
    auto size = static_cast<std::size_t>(n);
    // "TQ==" decodes to 3 bytes, and its two padding signs bring that down to 1.
    if (!text.empty() && text.back() == '=') --size;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

}  // namespace online

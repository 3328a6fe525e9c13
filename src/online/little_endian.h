/*
 * Builds each value from shifts of one 32-bit word, so putU32 and getU32 alone fix the byte order
 * and the float and int forms only convert to and from that word; the caller provides four bytes
 * at the pointer.
 */
#pragma once
// Little-endian 32-bit values in the replay streams, whatever the host order.
#include <bit>
#include <cstdint>
#include <cstring>

namespace online {

inline void putU32(std::uint8_t* at, std::uint32_t v) {
    // 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::uint32_t getU32(const std::uint8_t* at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return v;
}
inline void putFloat(std::uint8_t* at, float f) { putU32(at, std::bit_cast<std::uint32_t>(f)); }
inline float getFloat(const std::uint8_t* at) { return std::bit_cast<float>(getU32(at)); }
inline void putInt(std::uint8_t* at, int v) { putU32(at, static_cast<std::uint32_t>(v)); }
inline int getInt(const std::uint8_t* at) { return static_cast<int>(getU32(at)); }

}  // namespace online

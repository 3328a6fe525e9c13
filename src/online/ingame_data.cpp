/*
 * Converts run events to and from fixed 11-byte records. Byte 0 holds the type, bytes 1 to 4 the
 * time, and each subclass places its own fields from byte 5 on. Deserialize chooses the subclass
 * by the type byte, and that class's constructor reads the offsets its Serialize writes, so the
 * two must change together.
 */
#include "online/ingame_data.h"

#include "online/little_endian.h"

using online::getFloat;
using online::getInt;
using online::putFloat;
using online::putInt;

IngameData::IngameData(std::span<const std::uint8_t, LENGTH> b) : DataType(b[0]), Time(getFloat(&b[1])) {}

IngameData::Bytes IngameData::header() const {
    // Zeroed first, so bytes a subclass does not fill go out as 0.
    Bytes out{};
    out[0] = DataType;
    putFloat(&out[1], Time);
    return out;
}

std::unique_ptr<IngameData> IngameData::Deserialize(std::span<const std::uint8_t> bytes) {
    // A longer buffer is fine: only its first 11 bytes are read.
    if (bytes.size() < static_cast<std::size_t>(LENGTH)) return nullptr;
    const std::span<const std::uint8_t, LENGTH> b = bytes.first<LENGTH>();
    switch (b[0]) {
        case CRASH: return std::make_unique<IngameDataCrash>(b);
        case MULTIPLIER: return std::make_unique<IngameDataMultiplierChanged>(b);
        case FINISH: return std::make_unique<IngameDataFinished>(b);
        case NITRO: return std::make_unique<IngameDataNitroChanged>(b);
        case LIFT: return std::make_unique<IngameDataLiftChanged>(b);
        default: return nullptr;
    }
}

IngameDataCrash::IngameDataCrash(float time, int aiIndex, ::CollisionType type, bool carCrashed)
    : IngameData(CRASH, time), AIIndex(aiIndex), CollisionType(type), CarCrashed(carCrashed) {}
// The index takes bytes 5 to 8, the collision type byte 9 and the flag byte 10, which uses up the
// record. Here only a 1 means true, while the nitro and lift flags accept any non-zero byte.
IngameDataCrash::IngameDataCrash(std::span<const std::uint8_t, LENGTH> b)
    : IngameData(b),
      AIIndex(getInt(&b[5])),
      CollisionType(static_cast<::CollisionType>(b[9])),
      CarCrashed(b[10] == 1) {}
IngameData::Bytes IngameDataCrash::Serialize() const {
    Bytes out = header();
    putInt(&out[5], AIIndex);
    // Stored in one byte, so the enum's values have to stay within 0 to 255.
    out[9] = static_cast<std::uint8_t>(CollisionType);
    out[10] = CarCrashed ? 1 : 0;
    return out;
}

IngameDataMultiplierChanged::IngameDataMultiplierChanged(float time, int multiplier)
    : IngameData(MULTIPLIER, time), Multiplier(multiplier) {}
IngameDataMultiplierChanged::IngameDataMultiplierChanged(std::span<const std::uint8_t, LENGTH> b)
    : IngameData(b), Multiplier(getInt(&b[5])) {}
IngameData::Bytes IngameDataMultiplierChanged::Serialize() const {
    Bytes out = header();
    putInt(&out[5], Multiplier);
    return out;
}

IngameDataFinished::IngameDataFinished(float time) : IngameData(FINISH, time) {}
IngameDataFinished::IngameDataFinished(std::span<const std::uint8_t, LENGTH> b) : IngameData(b) {}
IngameData::Bytes IngameDataFinished::Serialize() const { return header(); }

IngameDataNitroChanged::IngameDataNitroChanged(float time, bool newOn) : IngameData(NITRO, time), isOn(newOn) {}
IngameDataNitroChanged::IngameDataNitroChanged(std::span<const std::uint8_t, LENGTH> b)
    : IngameData(b), isOn(b[5] != 0) {}
IngameData::Bytes IngameDataNitroChanged::Serialize() const {
    Bytes out = header();
    out[5] = isOn ? 1 : 0;
    return out;
}

// Same layout as the nitro event; only the type byte tells the two apart.
IngameDataLiftChanged::IngameDataLiftChanged(float time, bool newOn) : IngameData(LIFT, time), isOn(newOn) {}
IngameDataLiftChanged::IngameDataLiftChanged(std::span<const std::uint8_t, LENGTH> b)
    : IngameData(b), isOn(b[5] != 0) {}
IngameData::Bytes IngameDataLiftChanged::Serialize() const {
    Bytes out = header();
    out[5] = isOn ? 1 : 0;
    return out;
}

/*
 * Represents run events as a base class with one subclass per type byte. An event is built either
 * from values, where the subclass supplies its own type, or from raw bytes through Deserialize.
 * Callers can then hold any event by base pointer and get its bytes back from the virtual
 * Serialize.
 */
#pragma once
// One recorded run event, 11 bytes on the wire: type, float32 time, six type-specific bytes.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "core/game_types.h"

class IngameData {
public:
    static constexpr int LENGTH = 11;
    // These numbers are written into the records, so changing one makes data already recorded
    // decode as another event or as none.
    static constexpr std::uint8_t CRASH = 1;
    static constexpr std::uint8_t MULTIPLIER = 2;
    static constexpr std::uint8_t FINISH = 3;
    static constexpr std::uint8_t NITRO = 4;
    static constexpr std::uint8_t LIFT = 5;
    using Bytes = std::array<std::uint8_t, LENGTH>;

    // Serialize writes this value, so altering it on an existing event makes the record read back
    // as a different class.
    std::uint8_t DataType = 0;
    float Time = 0;

    // Deserialize returns subclasses through a base pointer, and deleting them that way needs a
    // virtual destructor.
    virtual ~IngameData() = default;
    virtual Bytes Serialize() const = 0;
    // The record for type bytes 1-5; null for any other type or a short buffer.
    static std::unique_ptr<IngameData> Deserialize(std::span<const std::uint8_t> bytes);

protected:
    IngameData(std::uint8_t type, float time) : DataType(type), Time(time) {}
    // The span's fixed length lets the constructors index up to byte 10 without a check;
    // Deserialize tests the size once beforehand.
    explicit IngameData(std::span<const std::uint8_t, LENGTH> bytes);
    Bytes header() const;
};

class IngameDataCrash : public IngameData {
public:
    int AIIndex = 0;
    ::CollisionType CollisionType = ::CollisionType::NONE;
    bool CarCrashed = false;
    IngameDataCrash(float time, int aiIndex, ::CollisionType type, bool carCrashed);
    explicit IngameDataCrash(std::span<const std::uint8_t, LENGTH> bytes);
    Bytes Serialize() const override;
};

class IngameDataMultiplierChanged : public IngameData {
public:
    int Multiplier = 0;
    IngameDataMultiplierChanged(float time, int multiplier);
    explicit IngameDataMultiplierChanged(std::span<const std::uint8_t, LENGTH> bytes);
    Bytes Serialize() const override;
};

class IngameDataFinished : public IngameData {
public:
    int Multiplier = 0;  // carried by the format, never written or read
    explicit IngameDataFinished(float time);
    explicit IngameDataFinished(std::span<const std::uint8_t, LENGTH> bytes);
    Bytes Serialize() const override;
};

class IngameDataNitroChanged : public IngameData {
public:
    bool isOn = false;
    IngameDataNitroChanged(float time, bool newOn);
    explicit IngameDataNitroChanged(std::span<const std::uint8_t, LENGTH> bytes);
    Bytes Serialize() const override;
};

class IngameDataLiftChanged : public IngameData {
public:
    bool isOn = false;
    IngameDataLiftChanged(float time, bool newOn);
    explicit IngameDataLiftChanged(std::span<const std::uint8_t, LENGTH> bytes);
    Bytes Serialize() const override;
};

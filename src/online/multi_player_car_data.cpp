/*
 * Turns a bike record into JSON text and back. Both directions name the same ten keys, so a new
 * field has to be added to to_json and from_json alike.
 */
#include "online/multi_player_car_data.h"

#include <nlohmann/json.hpp>

#include "online/json_fields.h"

// The ids and CarPR are all int and the ratings all float, so arguments in the wrong order still
// compile.
MultiPlayerCarData::MultiPlayerCarData(std::string carModel, int carPR, int colorID, int decalID, int tireID,
                                       float maxSpeed, float braking, float handling, float acceleration, float nitro)
    : CarModel(std::move(carModel)),
      CarPR(carPR),
      ColorID(colorID),
      DecalID(decalID),
      TireID(tireID),
      MaxSpeed(maxSpeed),
      Braking(braking),
      Handling(handling),
      Acceleration(acceleration),
      Nitro(nitro) {}

std::string MultiPlayerCarData::toJson() const {
    nlohmann::ordered_json j;
    to_json(j, *this);
    return j.dump();
}

void to_json(nlohmann::ordered_json& j, const MultiPlayerCarData& c) {
    // ordered_json keeps the order written here, where plain json would sort the keys and put
    // Acceleration first.
    j = nlohmann::ordered_json{{"CarModel", c.CarModel}, {"CarPR", c.CarPR},       {"ColorID", c.ColorID},
                               {"DecalID", c.DecalID},   {"TireID", c.TireID},     {"MaxSpeed", c.MaxSpeed},
                               {"Braking", c.Braking},   {"Handling", c.Handling}, {"Acceleration", c.Acceleration},
                               {"Nitro", c.Nitro}};
}

void from_json(const nlohmann::json& j, MultiPlayerCarData& c) {
    using online::readField;
    // Fields are stored one by one: a ColorID of the wrong type throws after CarModel and CarPR
    // have been set.
    readField(j, "CarModel", c.CarModel);
    readField(j, "CarPR", c.CarPR);
    readField(j, "ColorID", c.ColorID);
    readField(j, "DecalID", c.DecalID);
    readField(j, "TireID", c.TireID);
    readField(j, "MaxSpeed", c.MaxSpeed);
    readField(j, "Braking", c.Braking);
    readField(j, "Handling", c.Handling);
    readField(j, "Acceleration", c.Acceleration);
    readField(j, "Nitro", c.Nitro);
}

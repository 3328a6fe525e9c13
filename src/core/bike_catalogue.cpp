/*
 * Reads the bike and country files into checked lists and holds the catalogue that the rest of the
 * game looks things up in. load drives it: each bike or country is read through a Record with its
 * permitted ranges, duplicates are refused, and at the end the bikes and their options are
 * numbered by position. A failed check ends the load with an error, so no half-read catalogue is
 * returned. The result becomes visible through current() only after a caller passes it to
 * setCurrent.
 */
#include "core/bike_catalogue.h"

#include <cctype>
#include <set>

#include "core/content_fields.h"

using engine::data::Record;

namespace {

void readItem(Record& r, GarageItem& item) { item.price = r.req<int>("price", 0, 100'000'000); }

// Paint and tyres carry the same look fields.
template <class Item>
Item readPaintedItem(Record& r) {
    // Item needs the two colours and the reflection besides the GarageItem base; the price is read
    // by the shared readItem.
    Item c;
    readItem(r, c);
    c.mainColor = readColour(r, "mainColor");
    c.specColor = readColour(r, "specColor");
    c.reflection = r.req<float>("reflection", 0, 1);
    return c;
}
CarColor readColor(Record& r) { return readPaintedItem<CarColor>(r); }
CarTire readTire(Record& r) { return readPaintedItem<CarTire>(r); }

CarDecal readDecal(Record& r) {
    CarDecal d;
    readItem(r, d);
    d.folder = r.req<std::string>("folder");
    // "No decal" has to be written as "0", so an empty folder can only be a mistake in the data.
    if (d.folder.empty()) r.fail("folder", "empty (\"0\" is no decal)");
    d.color = readColour(r, "color");
    return d;
}

// Every bike offers at least one option of each kind: option 0 is the one always owned.
template <class Item>
std::vector<Item> readOptions(Record& bike, std::string_view key, Item (*readOne)(Record&)) {
    // readOne turns one array entry into an item, which lets colours, decals and tyres share the
    // checks on count and first price.
    const std::size_t count = bike.array(key).size();
    if (count == 0) bike.fail(key, "needs at least one option");
    std::vector<Item> items;
    for (std::size_t i = 0; i < count; ++i) {
        Record r = bike.at(key, i);
        items.push_back(readOne(r));
        // Only entry 0 is held to a price of 0; later options may cost anything readItem accepts.
        if (i == 0 && items.front().price > 0) r.fail("price", "the first option is always owned and must be free");
        r.done();
    }
    return items;
}

CarData readCar(Record& r) {
    CarData car;
    car.model = r.req<std::string>("model");
    if (car.model.empty()) r.fail("model", "empty");
    car.rider = readEnum<RiderType>(r, "rider");
    car.suitIndex = r.req<int>("suitIndex", 0, 99);
    car.price = r.req<int>("price", 0, 100'000'000);
    car.hasExtraLife = r.req<bool>("hasExtraLife");
    car.maxSpeed = r.req<float>("maxSpeed", 1, 1000);
    // The 0.01 minimum keeps braking, handling and acceleration above zero, while nitro may be
    // exactly 0.
    car.braking = r.req<float>("braking", 0.01f, 10000);
    car.handling = r.req<float>("handling", 0.01f, 10000);
    car.acceleration = r.req<float>("acceleration", 0.01f, 10000);
    car.nitro = r.req<float>("nitro", 0, 100);
    car.maxSpeedMaxUpgrades = r.req<int>("maxSpeedMaxUpgrades", 0, 100);
    car.brakingMaxUpgrades = r.req<int>("brakingMaxUpgrades", 0, 100);
    car.handlingMaxUpgrades = r.req<int>("handlingMaxUpgrades", 0, 100);
    car.accelerationMaxUpgrades = r.req<int>("accelerationMaxUpgrades", 0, 100);
    car.nitroMaxUpgrades = r.req<int>("nitroMaxUpgrades", 0, 100);
    car.engineSoundID = r.req<std::string>("engineSoundID");
    if (car.engineSoundID.empty()) r.fail("engineSoundID", "empty");
    car.maxEngineGear = r.req<int>("maxEngineGear", 1, 12);
    // The second argument is the value used when the field is absent: 20 here and 1 for the fold
    // factor, each followed by its permitted range.
    car.xRotationFactor = r.opt<float>("xRotationFactor", 20, 0, 90);
    car.riderFoldFactor = r.opt<float>("riderFoldFactor", 1, 0, 5);
    car.size = r.req<glm::vec2>("size");
    // Written as a negated test so that a NaN size fails too.
    if (!(car.size.x > 0 && car.size.y > 0)) r.fail("size", "width and length must be above 0");
    car.hoodCameraOffset = readVec3(r, "hoodCameraOffset");
    car.backCameraOffset = readVec3(r, "backCameraOffset");
    car.availableColors = readOptions<CarColor>(r, "availableColors", readColor);
    car.availableDecals = readOptions<CarDecal>(r, "availableDecals", readDecal);
    car.availableTires = readOptions<CarTire>(r, "availableTires", readTire);
    r.done();
    return car;
}

bool isCountryCode(const std::string& code) {
    // isupper is undefined for negative char values, hence the casts. The size test comes first,
    // so code[1] is read only when it exists.
    return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isupper(static_cast<unsigned char>(code[1]));
}

BikeCatalogue& currentSlot() {
    // Built on first use, so current() gives an empty catalogue until setCurrent is called.
    static BikeCatalogue catalogue;
    return catalogue;
}

}  // namespace

std::vector<CarData> BikeCatalogue::readCars(Record& file) {
    const std::size_t count = file.array("bikes").size();
    if (count == 0) file.fail("bikes", "the catalogue needs at least one bike");
    std::vector<CarData> cars;
    std::set<std::string> models;
    for (std::size_t i = 0; i < count; ++i) {
        Record r = file.at("bikes", i);
        cars.push_back(readCar(r));
        // insert reports false when the model is already in the set. Models must be unique because
        // carWithModel returns the first match and would never reach a second one.
        if (!models.insert(cars.back().model).second) r.fail("model", "\"" + cars.back().model + "\" is used twice");
    }
    return cars;
}

std::vector<CountryData> BikeCatalogue::readCountries(Record& file) {
    const std::size_t count = file.array("countries").size();
    if (count == 0) file.fail("countries", "needs at least one country");
    std::vector<CountryData> countries;
    std::set<std::string> codes;
    for (std::size_t i = 0; i < count; ++i) {
        Record r = file.at("countries", i);
        CountryData c;
        c.name = r.req<std::string>("name");
        c.code = r.req<std::string>("code");
        c.flag = readColour(r, "flag");
        r.done();
        if (!isCountryCode(c.code)) r.fail("code", "\"" + c.code + "\" is not two capital letters");
        if (!codes.insert(c.code).second) r.fail("code", "\"" + c.code + "\" is used twice");
        countries.push_back(std::move(c));
    }
    // The country list is the last field taken from its file, so the record is finished here.
    // readCars leaves that to its caller, because load still reads the achievement ids from the
    // same record.
    file.done();
    return countries;
}

BikeCatalogue BikeCatalogue::load() {
    BikeCatalogue catalogue;
    const auto bikesJson = engine::data::loadJson("bikes.json");
    Record bikes(bikesJson, engine::data::displayName("bikes.json"), "");
    catalogue.cars = readCars(bikes);
    const auto& ids = bikes.array("collectionAchievements");
    // The ids go into a fixed array of three, so the count is checked before the loop writes by
    // index.
    if (ids.size() != catalogue.collectionAchievements.size())
        bikes.fail("collectionAchievements", "needs exactly three ids");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The type is tested first, so get<std::string>() runs only on a string.
        if (!ids[i].is_string() || ids[i].get<std::string>().empty())
            bikes.fail("collectionAchievements[" + std::to_string(i) + "]", "expected an id");
        catalogue.collectionAchievements[i] = ids[i].get<std::string>();
    }
    bikes.done();
    const auto countriesJson = engine::data::loadJson("countries.json");
    Record countries(countriesJson, engine::data::displayName("countries.json"), "");
    catalogue.countries = readCountries(countries);
    catalogue.numberEntries();
    return catalogue;
}

// Overwrites whatever indices were there, so it can be run again after a list is reordered. With
// three tyres a bike gets tyre indices 0, 1 and 2, and the next bike starts at 0 again.
void BikeCatalogue::numberCars(std::vector<CarData>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        CarData& car = list[i];
        car.index = static_cast<int>(i);
        for (std::size_t n = 0; n < car.availableTires.size(); ++n) car.availableTires[n].index = static_cast<int>(n);
        for (std::size_t n = 0; n < car.availableColors.size(); ++n) car.availableColors[n].index = static_cast<int>(n);
        for (std::size_t n = 0; n < car.availableDecals.size(); ++n) car.availableDecals[n].index = static_cast<int>(n);
    }
}

const CarData* BikeCatalogue::carWithModel(const std::vector<CarData>& list, std::string_view model) {
    for (const CarData& car : list)
        if (car.model == model) return &car;
    // An unknown model yields the first bike, so a caller that must notice unknown models has to
    // compare the result's model itself.
    return list.empty() ? nullptr : &list.front();
}

const CountryData* BikeCatalogue::countryWithCode(const std::vector<CountryData>& list, std::string_view code) {
    for (const CountryData& c : list)
        if (c.code == code) return &c;
    // No fallback here, unlike the bikes: callers must handle null.
    return nullptr;
}

const BikeCatalogue& BikeCatalogue::current() { return currentSlot(); }
// Assigns into the same slot, so a reference from current() stays valid and shows the new
// contents, but pointers to single bikes or countries of the old lists do not survive.
void BikeCatalogue::setCurrent(BikeCatalogue catalogue) { currentSlot() = std::move(catalogue); }

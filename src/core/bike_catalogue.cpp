#include "core/bike_catalogue.h"

#include <cctype>
#include <set>

#include "core/content_reader.h"

namespace {

void readItem(const ContentReader& r, GarageItem& item) { item.price = r.integer("price", 0, 100'000'000); }

CarColor readColor(const ContentReader& r) {
    CarColor c;
    readItem(r, c);
    c.mainColor = r.colour("mainColor");
    c.specColor = r.colour("specColor");
    c.reflection = r.number("reflection", 0, 1);
    return c;
}

CarDecal readDecal(const ContentReader& r) {
    CarDecal d;
    readItem(r, d);
    d.folder = r.text("folder");
    d.color = r.colour("color");
    return d;
}

CarTire readTire(const ContentReader& r) {
    CarTire t;
    readItem(r, t);
    t.mainColor = r.colour("mainColor");
    t.specColor = r.colour("specColor");
    t.reflection = r.number("reflection", 0, 1);
    return t;
}

// Every bike offers at least one option of each kind: option 0 is the one always owned.
template <class Item>
std::vector<Item> readOptions(const ContentReader& bike, std::string_view key, Item (*readOne)(const ContentReader&)) {
    const ContentReader list = bike[key];
    if (list.size() == 0) bike.fail(key, "needs at least one option");
    std::vector<Item> items;
    for (std::size_t i = 0; i < list.size(); ++i) items.push_back(readOne(list[i]));
    if (items.front().price > 0) list[0].fail("price", "the first option is always owned and must be free");
    return items;
}

void requirePositive(const ContentReader& r, std::string_view key, glm::vec2 v) {
    if (!(v.x > 0 && v.y > 0)) r.fail(key, "width and length must be above 0");
}

CarData readCar(const ContentReader& r) {
    CarData car;
    car.model = r.text("model");
    car.rider = readEnum<RiderType>(r, "rider");
    car.suitIndex = r.integer("suitIndex", 0, 99);
    car.price = r.integer("price", 0, 100'000'000);
    car.hasExtraLife = r.flag("hasExtraLife");
    car.maxSpeed = r.number("maxSpeed", 1, 1000);
    car.braking = r.number("braking", 0.01f, 10000);
    car.handling = r.number("handling", 0.01f, 10000);
    car.acceleration = r.number("acceleration", 0.01f, 10000);
    car.nitro = r.number("nitro", 0, 100);
    car.maxSpeedMaxUpgrades = r.integer("maxSpeedMaxUpgrades", 0, 100);
    car.brakingMaxUpgrades = r.integer("brakingMaxUpgrades", 0, 100);
    car.handlingMaxUpgrades = r.integer("handlingMaxUpgrades", 0, 100);
    car.accelerationMaxUpgrades = r.integer("accelerationMaxUpgrades", 0, 100);
    car.nitroMaxUpgrades = r.integer("nitroMaxUpgrades", 0, 100);
    car.engineSoundID = r.text("engineSoundID");
    car.maxEngineGear = r.integer("maxEngineGear", 1, 12);
    car.xRotationFactor = r.number("xRotationFactor", 0, 90, 20);
    car.riderFoldFactor = r.number("riderFoldFactor", 0, 5, 1);
    car.size = r.vec2("size");
    requirePositive(r, "size", car.size);
    car.hoodCameraOffset = r.vec3("hoodCameraOffset");
    car.backCameraOffset = r.vec3("backCameraOffset");
    car.availableColors = readOptions<CarColor>(r, "availableColors", readColor);
    car.availableDecals = readOptions<CarDecal>(r, "availableDecals", readDecal);
    car.availableTires = readOptions<CarTire>(r, "availableTires", readTire);
    return car;
}

bool isCountryCode(const std::string& code) {
    return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isupper(static_cast<unsigned char>(code[1]));
}

BikeCatalogue& currentSlot() {
    static BikeCatalogue catalogue;
    return catalogue;
}

}  // namespace

std::vector<CarData> BikeCatalogue::readCars(const ContentReader& file) {
    const ContentReader list = file["bikes"];
    if (list.size() == 0) file.fail("bikes", "the catalogue needs at least one bike");
    std::vector<CarData> cars;
    std::set<std::string> models;
    for (std::size_t i = 0; i < list.size(); ++i) {
        cars.push_back(readCar(list[i]));
        if (!models.insert(cars.back().model).second) list[i].fail("model", "\"" + cars.back().model + "\" is used twice");
    }
    return cars;
}

std::vector<CountryData> BikeCatalogue::readCountries(const ContentReader& file) {
    const ContentReader list = file["countries"];
    if (list.size() == 0) file.fail("countries", "needs at least one country");
    std::vector<CountryData> countries;
    std::set<std::string> codes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ContentReader r = list[i];
        CountryData c{r.text("name"), r.text("code"), r.colour("flag")};
        if (!isCountryCode(c.code)) r.fail("code", "\"" + c.code + "\" is not two capital letters");
        if (!codes.insert(c.code).second) r.fail("code", "\"" + c.code + "\" is used twice");
        countries.push_back(std::move(c));
    }
    return countries;
}

BikeCatalogue BikeCatalogue::load(const std::filesystem::path& dataDir) {
    BikeCatalogue catalogue;
    const ContentReader bikes = ContentReader::open(dataDir, "bikes.json");
    catalogue.cars = readCars(bikes);
    const ContentReader ids = bikes["collectionAchievements"];
    if (ids.size() != catalogue.collectionAchievements.size())
        bikes.fail("collectionAchievements", "needs exactly three ids");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto& id = ids[i].json();
        if (!id.is_string() || id.get<std::string>().empty()) ids[i].fail("not an id");
        catalogue.collectionAchievements[i] = id.get<std::string>();
    }
    catalogue.countries = readCountries(ContentReader::open(dataDir, "countries.json"));
    catalogue.numberEntries();
    return catalogue;
}

void BikeCatalogue::numberEntries() {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        CarData& car = cars[i];
        car.index = static_cast<int>(i);
        for (std::size_t n = 0; n < car.availableTires.size(); ++n) car.availableTires[n].index = static_cast<int>(n);
        for (std::size_t n = 0; n < car.availableColors.size(); ++n) car.availableColors[n].index = static_cast<int>(n);
        for (std::size_t n = 0; n < car.availableDecals.size(); ++n) car.availableDecals[n].index = static_cast<int>(n);
    }
}

const CarData* BikeCatalogue::getCarWithModel(std::string_view model) const {
    for (const CarData& car : cars)
        if (car.model == model) return &car;
    return cars.empty() ? nullptr : &cars.front();
}

const CountryData* BikeCatalogue::getCountryFromCode(std::string_view code) const {
    for (const CountryData& c : countries)
        if (c.code == code) return &c;
    return nullptr;
}

const BikeCatalogue& BikeCatalogue::current() { return currentSlot(); }
void BikeCatalogue::setCurrent(BikeCatalogue catalogue) { currentSlot() = std::move(catalogue); }

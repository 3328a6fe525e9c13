#pragma once
// "Instantiate from a resource path": named factories fed from data/ at start.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;
class Object;

class Resources {
public:
    // A factory builds the object (inactive is fine: instantiate() activates it).
    using Factory = std::function<Object*(World&, Object* parent)>;
    static void add(std::string path, Factory factory);
    static bool has(std::string_view path);
    // nullptr (and a logged error) for an unknown path; callers handle it.
    static Object* instantiate(std::string_view path, Object* parent = nullptr);
    static void clear();

private:
    static std::map<std::string, Factory, std::less<>>& table();
};

}  // namespace engine

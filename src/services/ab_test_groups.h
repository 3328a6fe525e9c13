#pragma once
// The player's group in each A/B test. Groups are handed out by the services layer's
// experiments; until one is assigned, every test reads group 0.
#include <map>
#include <string>

struct ABTestGroups {
    static int GetGroupForABTest(const std::string& name);
    static void assign(const std::string& name, int group);
    static void clear();

private:
    static inline std::map<std::string, int, std::less<>> groups_;
};

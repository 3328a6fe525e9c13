/*
 * Keeps one process-wide map from test name to group; a lookup never inserts, so unknown names
 * read 0.
 */
#include "services/ab_test_groups.h"

int ABTestGroups::GetGroupForABTest(const std::string& name) {
    const auto it = groups_.find(name);
    return it == groups_.end() ? 0 : it->second;
}

void ABTestGroups::assign(const std::string& name, int group) { groups_[name] = group; }

void ABTestGroups::clear() { groups_.clear(); }

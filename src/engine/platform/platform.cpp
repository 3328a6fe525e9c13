/*
 * Holds the one shared Platform, built on first use; after reset(), references taken from
 * current() must be fetched again.
 */
#include "engine/platform/platform.h"

#include <memory>

namespace engine {

namespace {
std::unique_ptr<Platform>& slot() {
    static auto p = std::make_unique<Platform>();
    return p;
}
}  // namespace

Platform& Platform::current() { return *slot(); }
void Platform::reset() { slot() = std::make_unique<Platform>(); }

}  // namespace engine

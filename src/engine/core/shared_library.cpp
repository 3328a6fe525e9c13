#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <spdlog/spdlog.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), file_(file) {
    if (!handle_) spdlog::error("cannot load {}: {}", file_, dlerror());
}

// The library stays loaded for the program's life: what it set up may still be cleaned up at exit.
SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::find(const char* name) {
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (!symbol) {
        spdlog::error("{} has no {}", file_, name);
        missing_ += name;
    }
    return symbol;
}

}  // namespace engine

#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <spdlog/spdlog.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), file_(file) {
    if (!handle_) spdlog::error("cannot load {}: {}", file_, dlerror());
}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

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

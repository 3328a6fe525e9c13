/*
 * Holds the one ShaderGlobals, built on the first current() call.
 */
#include "engine/scene/shader_globals.h"

namespace engine {

ShaderGlobals& ShaderGlobals::current() {
    static ShaderGlobals g;
    return g;
}

}  // namespace engine

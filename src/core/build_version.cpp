/*
 * Takes the version text from LANESPLIT_VERSION, which the build must define.
 */
#include "core/build_version.h"

namespace lanesplit {
const char* const kBuildVersion = LANESPLIT_VERSION;
}

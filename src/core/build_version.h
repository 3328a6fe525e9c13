#pragma once
// The version the stored launch checks compare against.
namespace lanesplit {
extern const char* const kBuildVersion;
}

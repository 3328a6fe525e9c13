#pragma once
namespace engine {
class ClipTable;
}

namespace app {

// The clip names the game's sound data uses, voiced by the synthesised clips.
void addGameClipNames(engine::ClipTable& clips);

}  // namespace app

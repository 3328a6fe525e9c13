/*
 * Gives the game's many sound names a voice from a handful of synthesised clips: a fixed table
 * pairs each name with a clip, and one pass over it registers the pairs as aliases in the caller's
 * clip table.
 */
#include "app/game_sounds.h"

#include <spdlog/spdlog.h>

#include "engine/sdl/clip_table.h"

namespace app {

namespace {
struct Voice {
    const char* name;  // as in data/sounds.json
    const char* clip;  // synthesised clip
};
// Several names may share a clip: "hit" and "thunder_1" both play "crash". No clip is itself a
// name in the first column, so the rows do not depend on their order.
constexpr Voice kVoices[] = {
    {"engine_loop", "engine"},
    {"engine_load", "engine"},
    {"engine_sport_loop", "engine"},
    {"engine_sport_load", "engine"},
    {"engine_chopper_loop", "engine"},
    {"engine_chopper_load", "engine"},
    {"nitro", "wind"},
    {"nitro_start", "whoosh"},
    {"nitro_end", "whoosh"},
    {"brake", "wind"},
    {"whoosh_1", "whoosh"},
    {"whoosh_2", "whoosh"},
    {"whoosh_3", "whoosh"},
    {"spray", "whoosh"},
    {"hit", "crash"},
    {"hit_1", "crash"},
    {"hit_2", "crash"},
    {"hit_3", "crash"},
    {"horn_big", "horn"},
    {"horn_medium", "horn"},
    {"horn_small_1", "horn"},
    {"horn_small_2", "horn"},
    {"click_back", "click"},
    {"tick", "click"},
    {"clock", "click"},
    {"wrench", "click"},
    {"sticker", "click"},
    {"coin", "beep"},
    {"coin_long", "beep"},
    {"popup", "beep"},
    {"purchase", "beep"},
    {"highscore", "beep"},
    {"ticket_big", "beep"},
    {"ticket_small", "beep"},
    {"win_small", "beep"},
    {"win_medium", "beep"},
    {"win_big", "beep"},
    {"win_bike", "beep"},
    {"win_tyre", "beep"},
    {"audience_win", "wind"},
    {"audience_lose", "wind"},
    {"menu_music", "music"},
    {"minigame_music", "music"},
    {"run_music_1", "music"},
    {"run_music_2", "music"},
    {"run_music_3", "music"},
    {"rain", "wind"},
    {"thunder_1", "crash"},
    {"thunder_2", "crash"},
};
}  // namespace

// A name the table already has keeps its own clip. A failed alias is logged and the loop goes on,
// so a missing clip is reported once for each name that wanted it.
void addGameClipNames(engine::ClipTable& clips) {
    for (const Voice& v : kVoices)
        if (!clips.has(v.name) && !clips.alias(v.name, v.clip)) spdlog::error("no synthesised clip '{}'", v.clip);
}

}  // namespace app

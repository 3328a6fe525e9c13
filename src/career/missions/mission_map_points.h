#pragma once
// Where the mission map draws its points, read from data/missions_map.json: the height of the
// map picture and one point per mission of the ladder, in the picture with y up from its foot.
#include <vector>

#include <glm/glm.hpp>

struct MissionMapPoints {
    int mapBackgroundHeigth = 3000;
    std::vector<glm::vec2> points;  // mission id n at index n - 1

    // Reads and checks the file against the ladder's length; throws engine::data::ContentError
    // naming the entry.
    static MissionMapPoints load(int missions);
};

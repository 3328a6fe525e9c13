#pragma once
// A rectangle in the road plane: x across the road, z along it.
struct RoadRect {
    float x = 0, z = 0, width = 0, length = 0;
    float maxX() const { return x + width; }
    float maxZ() const { return z + length; }
    float centreX() const { return x + width * 0.5f; }
    float centreZ() const { return z + length * 0.5f; }
    // Open intervals: rectangles that only touch at an edge do not overlap.
    bool overlaps(const RoadRect& o) const { return x < o.maxX() && o.x < maxX() && z < o.maxZ() && o.z < maxZ(); }
};

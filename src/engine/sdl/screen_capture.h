#pragma once
// The picture of the screen as the game shows it (the main camera's view with the interface
// over it, drawn off screen at the screen's size), and PNG files of such pictures.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

class World;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 8 bits a channel, rows top first
};

// The whole screen (0, 0, Screen width, Screen height); nothing (and logged) when it cannot be drawn.
std::optional<Image> readScreen(World& world);
// Writes the image as PNG, replacing any file there. False (and logged with the reason) when
// the file could not be written; a half-written file is removed.
bool writePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine

#pragma once
// SDL for the life of the program; video is optional (no display: the off-screen surface still
// works). SDL_ttf and SDL_image are loaded on first use (TtfLibrary, ImageLibrary).
namespace engine {

class SdlLibrary {
public:
    explicit SdlLibrary(bool wantVideo);  // throws std::runtime_error when SDL itself fails
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    bool hasVideo() const { return video_; }

private:
    bool video_ = false;
};

}  // namespace engine

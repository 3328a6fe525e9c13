// The picture download against a loopback HTTP server: a picture, a refusal, junk and a cap.
#include <gtest/gtest.h>

#include <thread>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <httplib.h>

#include "core/utilities.h"
#include "engine/core/world.h"
#include "engine/net/http.h"
#include "support/temp_dir.h"

namespace {

// IMG_SavePNG writes to a path, so the picture goes through a temp file and back into memory.
// Every pixel is opaque red, which gives the test known bytes. If the file cannot be opened the
// result is empty.
std::string pngOf(int w, int h) {
    test::TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    const auto file = (dir / "p.png").string();
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    std::string bytes;
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        char buf[4096];
        // Appends just the n bytes read, so a short last block brings in no leftovers of the
        // buffer; a read of zero ends the loop.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
        std::fclose(f);
    }
    return bytes;
}

class PictureDownload : public ::testing::Test {
protected:
    void SetUp() override {
        // Filled before the server thread starts, because the handler reads it from that thread.
        png = pngOf(3, 2);
        server.Get("/pic.png",
                   [this](const httplib::Request&, httplib::Response& r) { r.set_content(png, "image/png"); });
        server.Get("/junk",
                   [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
        server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(std::size_t{64} * 1024, 'x'), "image/png");
        });
        // Bound here and not in the thread, so the port is known before fetch builds an address
        // from it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // The HTTP client is polled from the world, which is why fetch keeps running frames while
        // it waits.
        world.addPoller([] { engine::Http::instance().poll(); });
        runner = &world.createObject("runner")->addComponent<engine::Behaviour>();
    }
    void TearDown() override {
        // Makes listen_after_bind return so that join can finish. A thread still joinable when
        // destroyed would terminate the process.
        server.stop();
        thread.join();
    }

    std::optional<Picture> fetch(const std::string& path) {
        bool done = false;
        std::optional<Picture> got;
        Utilities::loadImageWithCache("http://127.0.0.1:" + std::to_string(port) + path, runner,
                                      [&](std::optional<Picture> p) {
                                          got = std::move(p);
                                          done = true;
                                      });
        // Waits at most 2000 rounds of one frame and a 2 ms sleep, so at least four seconds pass
        // before a missing callback fails the test.
        for (int i = 0; i < 2000 && !done; ++i) {
            world.frame(1 / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(done) << path;
        return got;
    }

    std::string png;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    engine::World world;
    engine::Behaviour* runner = nullptr;
};

TEST_F(PictureDownload, GivesTheDecodedPictureOrNothing) {
    const auto picture = fetch("/pic.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    // Red comes first in the pixel bytes: byte 0 is 255 and byte 1, green, is 0.
    EXPECT_EQ(picture->pixels.at(0), 255);
    EXPECT_EQ(picture->pixels.at(1), 0);

    EXPECT_FALSE(fetch("/junk")) << "not a picture";
    EXPECT_FALSE(fetch("/missing")) << "404";
    // The cap is class-wide, so its value is kept and put back; later tests would otherwise run
    // with 1024 bytes.
    const auto cap = Utilities::maxPictureBytes;
    Utilities::maxPictureBytes = 1024;
    EXPECT_FALSE(fetch("/big")) << "over the size cap";
    Utilities::maxPictureBytes = cap;
}

}  // namespace

/*
 * Fetches a picture by address and hands it over as tightly packed RGBA pixels. loadImageWithCache
 * checks the address and starts download as a task on the runner; that task waits for the reply,
 * decodes its bytes and calls the delegate. A refused address, a missing runner, a failed request
 * and undecodable bytes all arrive as an empty optional.
 */
#include <chrono>
#include <memory>

#include <SDL2/SDL.h>

#include "core/utilities.h"
#include "core/x_debug.h"
#include "engine/core/behaviour.h"
#include "engine/net/http.h"
#include "engine/net/url_check.h"
#include "engine/sdl/image_library.h"

bool Utilities::isAllowedPictureUrl(std::string_view url) { return !engine::refusedUrl(url); }

std::optional<Picture> Utilities::decodePicture(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(engine::loadPicture(rw), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Picture p{rgba->w, rgba->h, {}};
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Row by row, because a surface may pad its rows: at width 3 with a pitch of 16, row 2 is read
    // from byte 32 but written at byte 24.
    for (int y = 0; y < p.height; ++y)
        std::copy_n(src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, p.width * 4,
                    p.pixels.begin() + static_cast<std::ptrdiff_t>(y) * p.width * 4);
    return p;
}

namespace {

// Takes its arguments by value: they live in the coroutine's frame, whereas references could
// dangle once the caller returns at the first wait.
engine::Task download(std::string url, Utilities::LoadImageResultDelegate result) {
    auto request = engine::Http::instance().download(url, std::chrono::seconds(20), Utilities::maxPictureBytes);
    co_await engine::untilDone(request);
    const auto& reply = request->reply();
    if (!reply.ok()) {
        xDebug::LogError("picture download failed: " + url + " " + reply.error);
        result(std::nullopt);
        co_return;
    }
    auto picture = Utilities::decodePicture(
        std::span(reinterpret_cast<const std::uint8_t*>(reply.text.data()), reply.text.size()));
    if (!picture) xDebug::LogError("downloaded file is no picture: " + url);
    result(std::move(picture));
}

}  // namespace

void Utilities::loadImageWithCache(const std::string& url, engine::Behaviour* runner,
                                   LoadImageResultDelegate resultDelegate) {
    // An empty std::function throws when called, so a no-op stands in and no later path has to
    // test for it.
    if (!resultDelegate) resultDelegate = [](const std::optional<Picture>&) {};
    if (!isAllowedPictureUrl(url)) {
        xDebug::LogError("picture address refused (https only): " + url);
        resultDelegate(std::nullopt);
        return;
    }
    if (!runner) {
        resultDelegate(std::nullopt);
        return;
    }
    runner->startTask(download(url, std::move(resultDelegate)));
}

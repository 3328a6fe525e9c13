#pragma once
// Share intents stand-in: every request is kept and logged.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Share {
public:
    struct Request {
        std::string text;
        std::string subject;
        int pictureWidth = 0, pictureHeight = 0;
        std::vector<std::uint8_t> picture;  // RGBA8, empty for text only
    };
    virtual ~Share() = default;
    virtual void shareText(std::string text, std::string subject = {});
    virtual void sharePicture(std::vector<std::uint8_t> rgba, int width, int height, std::string text);
    const std::vector<Request>& requests() const { return requests_; }

private:
    std::vector<Request> requests_;
};

}  // namespace engine

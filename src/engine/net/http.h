#pragma once
// HTTP on libcurl's multi interface. Requests run while poll() is called once a frame;
// finished requests are marked done and their callbacks run inside poll(), on its thread.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/http_request.h"

namespace engine {

class Http {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Callback = HttpRequest::Callback;

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // A form POST: multipart/form-data, or application/x-www-form-urlencoded when multipart is false.
    std::shared_ptr<HttpRequest> postForm(const std::string& url, const Fields& fields,
                                          std::chrono::milliseconds timeout, bool multipart = true,
                                          Callback callback = {});

    // A GET of a picture; the bytes land in reply().text. A reply above maxBytes fails.
    std::shared_ptr<HttpRequest> download(const std::string& url, std::chrono::milliseconds timeout,
                                          std::size_t maxBytes = 8u << 20, Callback callback = {});

    // Moves every transfer on without waiting; finishes what is complete.
    void poll();

    std::size_t pending() const { return transfers_.size() + refused_.size(); }

    static Http& instance();

private:
    struct Transfer;
    bool ready();  // sets the network up on first use; false when it cannot be
    std::shared_ptr<HttpRequest> refuse(std::string error, Callback callback);
    static std::unique_ptr<Transfer> downloadTransfer(const std::string& url, std::chrono::milliseconds timeout,
                                                      std::size_t maxBytes, int redirectsLeft);
    std::shared_ptr<HttpRequest> start(std::unique_ptr<Transfer> transfer, Callback callback);
    void finish(std::unique_ptr<Transfer> transfer, int result, std::vector<std::shared_ptr<HttpRequest>>& finished);

    void* multi_ = nullptr;
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::shared_ptr<HttpRequest>> refused_;  // failed to start; finished at the next poll
};

}  // namespace engine

/*
 * Runs HTTP posts and downloads on one curl multi handle without blocking the caller. A request
 * becomes a Transfer that start() checks with refusedUrl() and adds to the multi handle, while the
 * caller keeps only the shared HttpRequest. poll() drives the transfers and passes each completed
 * one to finish(), which fills in the reply or starts the next redirect hop. Requests that could
 * not start wait in refused_ and leave through the next poll() as well, so callbacks run in poll()
 * and nowhere else.
 */
#include "engine/net/http.h"

#include <stdexcept>
#include <utility>

#include "engine/net/curl_library.h"

#include "engine/core/settings.h"
#include "engine/net/url_check.h"

namespace engine {
namespace {

// Only called once a handle exists, that is once the library is loaded.
const CurlLibrary& curl() { return *CurlLibrary::get(); }

struct EasyCleanup {
    void operator()(CURL* easy) const { curl().easy_cleanup(easy); }
};
struct MimeFree {
    void operator()(curl_mime* mime) const { curl().mime_free(mime); }
};
struct CurlFree {
    void operator()(char* text) const { curl().free(text); }
};

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

// Holds what one curl handle needs while it runs. curl keeps raw pointers to this object, to
// errorText and to body, so a configured Transfer must stay at its address; passing the unique_ptr
// around moves the owner, not the object. Building one already calls curl, so ready() must have
// returned true.
struct Http::Transfer {
    std::unique_ptr<CURL, EasyCleanup> easy{curl().easy_init()};
    std::unique_ptr<curl_mime, MimeFree> mime;
    std::string body;  // the urlencoded form, kept alive for the transfer
    std::string url;
    std::chrono::milliseconds timeout{0};
    std::size_t maxBytes = 0;
    int redirectsLeft = 0;  // downloads follow redirects themselves, each address checked
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    // A redirect hands this on to the next Transfer, so the caller's pointer stays good over the
    // hops.
    std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        std::string& text = transfer->request->reply_.text;
        // Tested before the append, so the text never passes the cap: with maxBytes 100 and 90
        // bytes held, a chunk of 10 is taken and one of 11 stops the transfer.
        if (transfer->maxBytes && text.size() + bytes > transfer->maxBytes) {
            transfer->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        text.append(data, bytes);
        return bytes;
    }

    void configure(const std::string& address, std::chrono::milliseconds limit) {
        url = address;
        timeout = limit;
        maxBytes = Settings::current().maxReplyBytes;
        CURL* handle = easy.get();
        if (!handle) throw std::runtime_error("curl_easy_init failed");
        curl().easy_setopt(handle, CURLOPT_URL, url.c_str());
        // Certificates are always verified; a CA file adds to the system's trust (a test server).
        if (const auto& ca = Settings::current().caFile; !ca.empty())
            curl().easy_setopt(handle, CURLOPT_CAINFO, ca.c_str());
        curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirect following is not switched on in curl, so a 3xx answer ends the transfer and
        // finish() decides about the next hop.
        curl().easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl().easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
        curl().easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
        curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl().easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // Replies arrive decompressed, so the size cap counts what we hold. Gzip only: a server
        // that may choose brotli spends milliseconds on every reply at its usual quality.
        curl().easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip");
    }
};

std::unique_ptr<Http::Transfer> Http::downloadTransfer(const std::string& url, std::chrono::milliseconds timeout,
                                                       std::size_t maxBytes, int redirectsLeft) {
    auto transfer = std::make_unique<Http::Transfer>();
    transfer->configure(url, timeout);
    transfer->maxBytes = maxBytes;
    transfer->redirectsLeft = redirectsLeft;
    curl().easy_setopt(transfer->easy.get(), CURLOPT_HTTPGET, 1L);
    return transfer;
}

namespace {
// A download thus makes at most six requests. Each hop gets the full timeout anew, so a limit of 2
// seconds can add up to about 12.
constexpr int kMaxRedirects = 5;
}  // namespace

// The network is set up on the first request: a start that never asks the server anything
// loads neither libcurl nor the TLS behind it.
Http::Http() = default;

// multi_ doubles as the flag for a finished set-up. A library that does not load gives false and
// is asked for again at the next request, while a failed multi_init throws.
bool Http::ready() {
    if (multi_) return true;
    if (!CurlLibrary::get()) return false;
    multi_ = curl().multi_init();
    if (!multi_) throw std::runtime_error("curl_multi_init failed");
    return true;
}

std::shared_ptr<HttpRequest> Http::refuse(std::string error, Callback callback) {
    auto request = std::make_shared<HttpRequest>();
    request->callback_ = std::move(callback);
    request->reply_.error = std::move(error);
    refused_.push_back(request);
    return request;
}

Http::~Http() {
    if (!multi_) return;
    // Order matters to curl: handles leave the multi handle, then are freed by clear(), then the
    // multi handle goes. Requests still running stay not done and their callbacks never run.
    for (auto& [easy, transfer] : transfers_) curl().multi_remove_handle(asMulti(multi_), easy);
    transfers_.clear();
    curl().multi_cleanup(asMulti(multi_));
}

Http& Http::instance() {
    static Http http;
    return http;
}

std::shared_ptr<HttpRequest> Http::postForm(const std::string& url, const Fields& fields,
                                            std::chrono::milliseconds timeout, bool multipart, Callback callback) {
    if (!ready()) return refuse("no network library (libcurl)", std::move(callback));
    auto transfer = std::make_unique<Transfer>();
    transfer->configure(url, timeout);
    CURL* easy = transfer->easy.get();
    // An empty multipart body has no parts to delimit and servers reject it: send an empty form.
    if (multipart && !fields.empty()) {
        transfer->mime.reset(curl().mime_init(easy));
        for (const auto& [name, value] : fields) {
            curl_mimepart* part = curl().mime_addpart(transfer->mime.get());
            curl().mime_name(part, name.c_str());
            curl().mime_data(part, value.data(), value.size());
        }
        curl().easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime.get());
    } else {
        // Escaping keeps separators inside values apart from the real ones: the fields a = "1 2"
        // and b = "x&y" become a=1%202&b=x%26y.
        for (const auto& [name, value] : fields) {
            std::unique_ptr<char, CurlFree> escapedName(
                curl().easy_escape(easy, name.data(), static_cast<int>(name.size())));
            std::unique_ptr<char, CurlFree> escapedValue(
                curl().easy_escape(easy, value.data(), static_cast<int>(value.size())));
            if (!transfer->body.empty()) transfer->body += '&';
            transfer->body.append(escapedName.get()).append("=").append(escapedValue.get());
        }
        curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        // curl does not copy this buffer, so body must be complete here and stay unchanged until
        // the transfer ends.
        curl().easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    }
    return start(std::move(transfer), std::move(callback));
}

std::shared_ptr<HttpRequest> Http::download(const std::string& url, std::chrono::milliseconds timeout,
                                            std::size_t maxBytes, Callback callback) {
    if (!ready()) return refuse("no network library (libcurl)", std::move(callback));
    return start(downloadTransfer(url, timeout, maxBytes, kMaxRedirects), std::move(callback));
}

std::shared_ptr<HttpRequest> Http::start(std::unique_ptr<Transfer> transfer, Callback callback) {
    auto request = transfer->request;
    request->callback_ = std::move(callback);
    // Checked before the handle is added, so a refused address causes no traffic.
    if (auto refused = refusedUrl(transfer->url)) {
        request->reply_.error = "address refused: " + *refused;
        refused_.push_back(request);
        return request;
    }
    CURL* easy = transfer->easy.get();
    if (const CURLMcode rc = curl().multi_add_handle(asMulti(multi_), easy); rc != CURLM_OK) {
        // Reported as a finished failure at the next poll, like any other.
        request->reply_.error = curl().multi_strerror(rc);
        refused_.push_back(request);
        return request;
    }
    transfers_.emplace(easy, std::move(transfer));
    return request;
}

void Http::finish(std::unique_ptr<Transfer> transfer, int result, std::vector<std::shared_ptr<HttpRequest>>& finished) {
    HttpReply& reply = transfer->request->reply_;
    const auto code = static_cast<CURLcode>(result);
    // Comes first because stopping in onData() also yields a curl write error, whose text would
    // hide the real reason.
    if (transfer->tooLarge) {
        reply.error = "reply larger than " + std::to_string(transfer->maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        reply.error = transfer->errorText[0] ? transfer->errorText : curl().easy_strerror(code);
    }
    curl().easy_getinfo(transfer->easy.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    // Posts keep redirectsLeft at 0, so their 3xx answers go to the caller unchanged, as does a
    // download's once its hops are used up.
    if (reply.error.empty() && reply.status >= 300 && reply.status < 400 && transfer->redirectsLeft > 0) {
        char* location = nullptr;
        // curl gives the absolute target, with a relative Location already resolved. The string
        // belongs to the old handle, which lives until this method returns.
        curl().easy_getinfo(transfer->easy.get(), CURLINFO_REDIRECT_URL, &location);
        if (location) {
            if (auto refused = refusedUrl(location)) {
                reply.error = "redirect refused: " + *refused;
            } else {
                auto next =
                    downloadTransfer(location, transfer->timeout, transfer->maxBytes, transfer->redirectsLeft - 1);
                next->request = transfer->request;
                // Drops the body of the redirect answer; otherwise onData() would append the next
                // reply to it and count both against the cap.
                reply = {};
                CURL* easy = next->easy.get();
                if (curl().multi_add_handle(asMulti(multi_), easy) == CURLM_OK) {
                    transfers_.emplace(easy, std::move(next));
                    return;
                }
                reply.error = "redirect could not be followed";
            }
        }
    }
    if (!reply.error.empty()) {
        // A failure may come with a status or half a body, such as 302 for a refused redirect;
        // both are cleared so that status 0 marks it.
        reply.status = 0;
        reply.text.clear();
    }
    transfer->request->done_ = true;
    finished.push_back(transfer->request);
}

void Http::poll() {
    std::vector<std::shared_ptr<HttpRequest>> finished;
    // The swap empties refused_, so a request refused during the callbacks below waits for the
    // next poll().
    finished.swap(refused_);
    for (const auto& request : finished) request->done_ = true;
    if (transfers_.empty() && finished.empty()) return;

    if (multi_) {
        int running = 0;
        curl().multi_perform(asMulti(multi_), &running);
        int queued = 0;
        while (CURLMsg* message = curl().multi_info_read(asMulti(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Read before the handle is removed, since removal invalidates the message.
            const int result = message->data.result;
            curl().multi_remove_handle(asMulti(multi_), easy);
            auto found = transfers_.find(easy);
            if (found == transfers_.end()) continue;
            // Taken out of the map first, because finish() may insert the next hop into it.
            auto transfer = std::move(found->second);
            transfers_.erase(found);
            finish(std::move(transfer), result, finished);
        }
    }
    // Callbacks run last, so they may start new requests.
    for (const auto& request : finished) {
        // Moved out so a callback that holds its own request leaves no cycle behind.
        Callback callback = std::exchange(request->callback_, nullptr);
        if (callback) callback(request->reply_);
    }
}

}  // namespace engine

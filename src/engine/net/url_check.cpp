/*
 * Decides whether an address may be used without touching the network. refusedUrl() lets curl
 * parse the text, reads the parts back through part() and returns the first reason to refuse. The
 * host is judged as written, with no name lookup.
 */
#include "engine/net/url_check.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace engine {
namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextFree {
    void operator()(char* text) const { curl_free(text); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    const std::unique_ptr<char, TextFree> owned(text);
    return std::string(text);
}

bool isLoopback(const std::string& host) {
    // curl returns an IPv6 host with its brackets.
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

std::optional<std::string> refusedUrl(std::string_view url) {
    const std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    if (!parsed) return "out of memory";
    const std::string text(url);
    if (text.size() > 4096) return "address too long";
    // No flag asks curl to fill in a scheme, so an address without one fails here.
    if (const CURLUcode rc = curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0); rc != CURLUE_OK)
        return std::string("not a valid address (") + curl_url_strerror(rc) + ")";
    if (part(parsed.get(), CURLUPART_USER) || part(parsed.get(), CURLUPART_PASSWORD))
        return "an address with a user part";
    const auto host = part(parsed.get(), CURLUPART_HOST);
    if (!host || host->empty()) return "an address without a host";
    const auto scheme = part(parsed.get(), CURLUPART_SCHEME).value_or("");
    if (scheme == "https") return std::nullopt;
    if (scheme == "http" && isLoopback(*host)) return std::nullopt;
    return "only https addresses (http only to this machine)";
}

}  // namespace engine

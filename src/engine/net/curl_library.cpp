/*
 * Fills a table of libcurl function pointers at run time and hands out one shared instance. The
 * constructor binds each pointer by its exported name; get() then checks the library and runs
 * curl_global_init before a caller receives the table.
 */
#include "engine/net/curl_library.h"

namespace engine {

CurlLibrary::CurlLibrary() {
    library_.bind(global_init, "curl_global_init");
    library_.bind(easy_init, "curl_easy_init");
    library_.bind(easy_cleanup, "curl_easy_cleanup");
    library_.bind(easy_setopt, "curl_easy_setopt");
    library_.bind(easy_getinfo, "curl_easy_getinfo");
    library_.bind(easy_strerror, "curl_easy_strerror");
    library_.bind(easy_escape, "curl_easy_escape");
    library_.bind(free, "curl_free");
    library_.bind(mime_init, "curl_mime_init");
    library_.bind(mime_free, "curl_mime_free");
    library_.bind(mime_addpart, "curl_mime_addpart");
    library_.bind(mime_name, "curl_mime_name");
    library_.bind(mime_data, "curl_mime_data");
    library_.bind(multi_init, "curl_multi_init");
    library_.bind(multi_cleanup, "curl_multi_cleanup");
    library_.bind(multi_add_handle, "curl_multi_add_handle");
    library_.bind(multi_remove_handle, "curl_multi_remove_handle");
    library_.bind(multi_perform, "curl_multi_perform");
    library_.bind(multi_info_read, "curl_multi_info_read");
    library_.bind(multi_strerror, "curl_multi_strerror");
    library_.bind(url, "curl_url");
    library_.bind(url_cleanup, "curl_url_cleanup");
    library_.bind(url_get, "curl_url_get");
    library_.bind(url_set, "curl_url_set");
    library_.bind(url_strerror, "curl_url_strerror");
}

// The static initialiser runs once even when several threads arrive together, so global
// initialisation is not repeated. A failure is kept as well: later calls return nullptr without
// another attempt.
const CurlLibrary* CurlLibrary::get() {
    // Never freed: transfers still open at exit are cleaned up through it.
    static const CurlLibrary* loaded = [] {
        auto* curl = new CurlLibrary;
        // usable() must come first, as global_init is itself one of the pointers bound from the
        // library.
        if (!curl->library_.usable() || curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return static_cast<CurlLibrary*>(nullptr);
        return curl;
    }();
    return loaded;
}

}  // namespace engine

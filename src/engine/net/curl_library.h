/*
 * Declares a table of libcurl entry points whose types come from curl's own header, so a call
 * through a pointer is checked against the real signature. Callers obtain the table from get() and
 * must handle nullptr.
 */
#pragma once
// libcurl's functions, loaded with the library on the first request.
#include <curl/curl.h>

#include "engine/core/shared_library.h"

namespace engine {

struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    // Variadic, and curl's type-checking macro does not cover calls through this pointer: numeric
    // options must be passed as long, not int.
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_escape) easy_escape;
    // Releases memory that libcurl allocated, such as the string from easy_escape.
    decltype(&curl_free) free;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_strerror) url_strerror;

    // The library, loaded and initialised once; nullptr (logged) when it cannot be.
    static const CurlLibrary* get();

private:
    CurlLibrary();
    // Initialised before the constructor's body runs, which binds through it.
    SharedLibrary library_{"libcurl.so.4"};
};

}  // namespace engine

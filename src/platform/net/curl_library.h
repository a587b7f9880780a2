#pragma once

#include <curl/curl.h>

namespace tw {

/// The functions of libcurl. With the thirty libraries behind it, linking it would add some 14 ms and 6 MB to
/// every start, though most runs hand their transfers to the tool; so it is loaded on first use.
class CurlLibrary {
    class Symbol {
    public:
        explicit Symbol(const char* name);

        template <typename Function>
        operator Function*() const
        {
            return reinterpret_cast<Function*>(address_);
        }

    private:
        void (*address_)();
    };

public:
    decltype(curl_easy_init)* easy_init = Symbol("curl_easy_init");
    decltype(curl_easy_cleanup)* easy_cleanup = Symbol("curl_easy_cleanup");
    decltype(curl_easy_reset)* easy_reset = Symbol("curl_easy_reset");
    decltype(curl_easy_setopt)* easy_setopt = Symbol("curl_easy_setopt");
    decltype(curl_easy_getinfo)* easy_getinfo = Symbol("curl_easy_getinfo");
    decltype(curl_easy_strerror)* easy_strerror = Symbol("curl_easy_strerror");
    decltype(curl_multi_init)* multi_init = Symbol("curl_multi_init");
    decltype(curl_multi_cleanup)* multi_cleanup = Symbol("curl_multi_cleanup");
    decltype(curl_multi_add_handle)* multi_add_handle = Symbol("curl_multi_add_handle");
    decltype(curl_multi_remove_handle)* multi_remove_handle = Symbol("curl_multi_remove_handle");
    decltype(curl_multi_perform)* multi_perform = Symbol("curl_multi_perform");
    decltype(curl_multi_poll)* multi_poll = Symbol("curl_multi_poll");
    decltype(curl_multi_info_read)* multi_info_read = Symbol("curl_multi_info_read");
    decltype(curl_slist_append)* slist_append = Symbol("curl_slist_append");
    decltype(curl_slist_free_all)* slist_free_all = Symbol("curl_slist_free_all");
};

/// Throws when the library is not installed.
const CurlLibrary& curl();

} // namespace tw

/*
 * Looks up the libcurl functions by name at run time and fills one shared table with them.
 * Transfers reach it through Curl(), which keeps the first outcome, failure included, for the life
 * of the process.
 */
#include "update/CurlLibrary.h"

#include "app/SharedLibrary.h"

namespace {

const CurlLibrary* Load()
{
    static const SharedLibrary library("libcurl.so.4");
    static CurlLibrary curl;
    const bool found = library.Find("curl_global_init", curl.global_init)
        && library.Find("curl_easy_init", curl.easy_init) && library.Find("curl_easy_cleanup", curl.easy_cleanup)
        && library.Find("curl_easy_setopt", curl.easy_setopt) && library.Find("curl_easy_perform", curl.easy_perform)
        && library.Find("curl_easy_getinfo", curl.easy_getinfo) && library.Find("curl_multi_init", curl.multi_init)
        && library.Find("curl_multi_add_handle", curl.multi_add_handle)
        && library.Find("curl_multi_perform", curl.multi_perform)
        && library.Find("curl_multi_info_read", curl.multi_info_read)
        && library.Find("curl_multi_poll", curl.multi_poll)
        && library.Find("curl_multi_remove_handle", curl.multi_remove_handle)
        && library.Find("curl_multi_cleanup", curl.multi_cleanup);
    // One missing name rejects the whole table, and the short circuit then keeps global_init from
    // being called.
    if (!found || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return &curl;
}

} // namespace

const CurlLibrary* Curl()
{
    // The language runs this initialiser once, even when several threads arrive together.
    static const CurlLibrary* const curl = Load();
    return curl;
}

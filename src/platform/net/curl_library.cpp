#include "platform/net/curl_library.h"

#include "platform/net/network.h"

#include <QLibrary>

namespace tw {

CurlLibrary::Symbol::Symbol(const char* name)
{
    static QLibrary library("curl", 4);
    address_ = library.resolve(name);
    if (!address_)
        throw network_error(library.errorString());
}

const CurlLibrary& curl()
{
    static const CurlLibrary library;
    return library;
}

} // namespace tw

#include "platform/net/http.h"

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/net/server_connection.h"

namespace tw {
namespace {

void receive_into(const Path& file, ServerConnection& connection, const QString& url)
{
    if (url.startsWith("ftp:") || url.startsWith("smtp:"))
        throw network_error("Not a web address");

    const auto output = file_system().open(file, OpenMode::create);
    qint64 size = 0;
    const auto append = [&](QByteArrayView piece) {
        output->write(size, piece);
        size += piece.size();
    };
    connection.perform({.url = url, .receive = append});
    // libcurl is content with a redirect that leads nowhere.
    if (connection.status() >= 300)
        throw network_error(
            fmt("The server answered with the code %1, and named no page to go to", connection.status()));
}

} // namespace

Fetch fetch_url(const QString& url, const Path& file, QString* cause)
{
    ServerConnection connection;
    try {
        receive_into(file, connection, url);
        return Fetch::done;
    } catch (const Error& error) {
        if (cause)
            *cause = error.message();
        erase_file(file);
        return connection.status() == 404 ? Fetch::not_found : Fetch::failed;
    }
}

} // namespace tw

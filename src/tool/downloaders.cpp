#include "platform/base/files.h"
#include "platform/net/http.h"
#include "tool/tool_script.h"
#include "tool/transfer_tools.h"

#include <iostream>

namespace tw {
namespace {

/// A failure says why in a line of its own on the standard output, where the caller looks for it.
Fetch fetch_whole(const QString& url, const Path& output)
{
    const Path partial = output.text() + ".partial";
    QString cause;
    const Fetch fetch = fetch_url(url, partial, &cause);
    if (fetch == Fetch::done)
        file_system().rename(partial, output);
    else if (fetch == Fetch::failed)
        std::cout << cause.toStdString() << std::endl;
    return fetch;
}

} // namespace

int run_tear(const QStringList&)
{
    const Path output = "html.fil";
    const Fetch fetch = fetch_whole(QString::fromUtf8(read_file("tearparm.txt")), output);
    if (fetch == Fetch::not_found)
        write_file(output, {});
    return fetch == Fetch::done ? 0 : 1;
}

int run_getpage(const QStringList& arguments)
{
    const QStringList lines = script_lines(arguments.value(0));
    return fetch_whole(lines.value(0), lines.value(1)) == Fetch::done ? 0 : 1;
}

} // namespace tw

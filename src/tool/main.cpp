// tarnwick-tool answers for the outside programs that Linux lacks. It chooses by the name that it is called
// under; tarnwick-setup makes the links.

#include "platform/base/error.h"
#include "platform/base/path.h"
#include "platform/base/text.h"
#include "tool/html_as_text.h"
#include "tool/transfer_tools.h"
#include "tool/zip_programs.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

struct Tool {
    /// Without an extension, in lower case.
    QString name;
    /// Takes the arguments that follow the name, and returns the exit status.
    int (*run)(const QStringList& arguments);
};

const std::vector<Tool> tools{
    {"tear", tw::run_tear},
    {"getpage", tw::run_getpage},
    {"ftp", tw::run_ftp},
    {"winscp", tw::run_sftp_console},
    {"wzzip", tw::run_zipper},
    {"wzunzip", tw::run_unzipper},
    {"pkzip", tw::run_zipper},
    {"pkunzip", tw::run_unzipper},
    {"htmlastext", tw::run_html_as_text},
};

int complain(const QString& text)
{
    std::cerr << text.toStdString() << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const QString name = tw::lower(tw::Path(arguments.takeFirst()).stem());

    const auto tool = std::ranges::find(tools, name, &Tool::name);
    if (tool == tools.end())
        return complain("tarnwick-tool is called through the links that tarnwick-setup makes.");
    try {
        return tool->run(arguments);
    } catch (const tw::Error& error) {
        return complain(name + ": " + error.message());
    }
}

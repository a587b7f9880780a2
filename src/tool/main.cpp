// tarnwick-tool answers for the outside programs that Linux lacks. It chooses by the name that it is called
// under; tarnwick-setup makes the links.

#include "platform/base/error.h"
#include "platform/base/path.h"
#include "platform/base/text.h"
#include "platform/base/waiting.h"
#include "platform/system/process.h"
#include "tool/html_as_text.h"
#include "tool/transfer_tools.h"
#include "tool/zip_programs.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>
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

/// The program that runs this one may show how far its transfer has come.
void tell_progress_to_caller()
{
    bool is_given = false;
    const int descriptor = qEnvironmentVariableIntValue(tw::progress_variable, &is_given);
    if (!is_given || ::fcntl(descriptor, F_GETFD) < 0)
        return;
    // A caller that has stopped waiting must not end the transfer.
    std::signal(SIGPIPE, SIG_IGN);
    tw::Waiting::pass_progress_on([descriptor](qint64 done, qint64 whole, tw::Waiting::Direction direction) {
        QByteArray line = QByteArray::number(done) + ' ' + QByteArray::number(whole);
        if (direction == tw::Waiting::Direction::leaving)
            line += QByteArray(" ") + tw::progress_sent;
        line += '\n';
        std::ignore = ::write(descriptor, line.constData(), static_cast<size_t>(line.size()));
    });
}

int complain(const QString& text)
{
    std::cerr << text.toStdString() << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    tell_progress_to_caller();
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

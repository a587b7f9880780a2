#include "platform/base/files.h"
#include "platform/net/ftp_session.h"
#include "platform/system/command_line.h"
#include "tool/tool_script.h"
#include "tool/transfer_tools.h"

#include <iostream>

namespace tw {
namespace {

void run_command(FtpSession& session, const QString& command, const QStringList& operands)
{
    if (command == "mdelete") {
        for (const QString& name : operands)
            session.remove(name);
    } else if (command == "put" && operands.size() == 2) {
        session.put(operands[0], operands[1]);
    } else if (command == "rename" && operands.size() == 2) {
        session.rename(operands[0], operands[1]);
    } else if (command == "ls" && operands.size() == 2 && operands[0] == "*") {
        write_file(operands[1], session.list());
    } else if (command != "binary" && command != "hash") { // It knows no other mode, and shows no progress.
        throw unknown_command(command);
    }
}

} // namespace

int run_ftp(const QStringList& arguments)
{
    QStringList lines = script_lines(option_value(arguments, "-s:"));
    const QStringList login = split_command_line(lines.takeFirst());
    if (login.size() != 2 || login[0] != "user" || lines.isEmpty())
        throw unknown_command("user");
    FtpSession session({arguments.last(), login[1], lines.takeFirst()});

    try {
        for (const QString& line : lines) {
            const QStringList words = split_command_line(line);
            if (words.value(0) == "bye")
                break;
            if (!words.isEmpty())
                run_command(session, words.first(), words.mid(1));
        }
        return 0;
    } catch (const Error& error) {
        // The caller reads why in the last line of the output, where the client that this stands in for
        // shows the server's replies.
        std::cout << error.message().toStdString() << std::endl;
        return 1;
    }
}

} // namespace tw

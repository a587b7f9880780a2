#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/command_line.h"
#include "tool/sftp_session.h"
#include "tool/tool_script.h"
#include "tool/transfer_tools.h"

#include <QRegularExpression>

namespace tw {
namespace {

/// What the protocol's status codes mean, from 0 on.
const QStringList status_words{"Success", "End of file", "No such file", "Permission denied", "Failure",
    "Bad message", "No connection", "Connection lost", "Operation unsupported"};

/// From "sftp://login:password@host", with the login and the password escaped.
ServerAccount account_in(const QString& url)
{
    static const QRegularExpression form(R"(\Asftp://([^:@]*):([^@]*)@(.*)\z)");
    const QRegularExpressionMatch parts = form.match(url);
    if (!parts.hasMatch())
        throw unknown_command("open");
    const auto unescaped = [&](int part) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(parts.captured(part).toUtf8()));
    };
    return {parts.captured(3), unescaped(1), unescaped(2)};
}

class Console {
public:
    explicit Console(const Path& log) : log_(file_system().open(log, OpenMode::create_private)) {}

    /// False when the command failed.
    bool run(const QString& command, const QStringList& operands)
    {
        if (command == "option") {
            if (operands.value(0) == "transfer")
                as_text_ = operands.value(1) == "ascii";
            return true;
        }
        if (command == "open")
            return open(account_in(operands.value(0)), option_value(operands, "-hostkey="));
        if (command == "put" && session_ && operands.size() == 1)
            return put(operands.first());
        if (command == "call" && session_ && !operands.isEmpty())
            return call(operands);
        throw unknown_command(command);
    }

    void log(const QString& line) { log_->write(log_->size(), line.toUtf8() + "\r\n"); }

private:
    bool open(const ServerAccount& account, const QString& host_key)
    {
        log(fmt("Connecting to %1 as %2.", account.host, account.login));
        session_.emplace(account, host_key);
        return true;
    }

    bool put(const Path& file)
    {
        QByteArray content = read_file(file);
        if (as_text_)
            content.replace("\r\n", "\n");
        log(fmt("Copying \"%1\" to remote directory started.", file));
        const int code = session_->put(content, file.name());
        log(fmt("Status code: %1, %2", code, status_words.value(code, "Failure")));
        if (const QString silence = session_->silence(); code != 0 && !silence.isEmpty())
            log(silence + '.');
        return code == 0;
    }

    bool call(const QStringList& words)
    {
        log(fmt("Calling \"%1\" started.", words.first()));
        const int code = session_->call(words);
        log(fmt("Status code: %1", code));
        return code == 0;
    }

    std::unique_ptr<File> log_;
    std::optional<SftpSession> session_;
    bool as_text_ = false;
};

} // namespace

int run_sftp_console(const QStringList& arguments)
{
    Console console(option_value(arguments, "/log="));
    try {
        for (const QString& line : script_lines(option_value(arguments, "/script="))) {
            const QStringList words = split_command_line(line);
            if (words.value(0) == "exit")
                break;
            if (!words.isEmpty() && !console.run(words.first(), words.mid(1)))
                return 1;
        }
        return 0;
    } catch (const Error& error) {
        const QString said = error.message();
        console.log(said.endsWith('.') ? said : said + '.');
        return 1;
    }
}

} // namespace tw

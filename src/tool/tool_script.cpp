#include "tool/tool_script.h"

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace tw {

QString option_value(const QStringList& arguments, const QString& prefix)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix, Qt::CaseInsensitive))
            return argument.mid(prefix.size());
    }
    throw Error(ErrorNumber::bad_argument, fmt("%1 is missing.", prefix));
}

QStringList script_lines(const Path& file)
{
    return QString::fromUtf8(read_file(file)).remove('\r').split('\n');
}

Error unknown_command(const QString& command)
{
    return {ErrorNumber::syntax, fmt("The command '%1' is unknown, incomplete or out of place.", command)};
}

} // namespace tw

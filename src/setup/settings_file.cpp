#include "setup/settings_file.h"

#include "core/key_store.h"
#include "platform/base/code_page.h"
#include "platform/base/files.h"

namespace tw {
namespace {

constexpr int longest_name = 40;

/// Empty when the key store can hold the setting as it is.
QString fault_of(const Setting& setting)
{
    if (setting.name.isEmpty())
        return "is not of the form name=value";
    if (setting.name.size() > longest_name)
        return fmt("has a name of more than %1 characters", longest_name);
    if (!fits_code_page(setting.name) || (!is_password_key(setting.name) && !fits_code_page(setting.value)))
        return "holds a character that the key store cannot keep";
    return {};
}

} // namespace

Result<Settings> read_settings_file(const Path& file)
{
    QStringList lines;
    if (const Attempt read = tolerate([&] { lines = QString::fromUtf8(read_file(file)).split('\n'); }); !read)
        return fail("%1", read.message());

    Settings settings;
    for (int index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].remove(QChar::ByteOrderMark).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype sign = line.indexOf('=');
        const Setting setting{sign < 0 ? QString() : trim(line.left(sign)), trim(line.mid(sign + 1))};
        if (const QString fault = fault_of(setting); !fault.isEmpty())
            return fail("Line %1 of %2 %3.", index + 1, file, fault);
        settings.push_back(setting);
    }
    return settings;
}

} // namespace tw

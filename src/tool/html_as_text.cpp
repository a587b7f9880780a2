#include "tool/html_as_text.h"

#include "platform/base/code_page.h"
#include "platform/base/files.h"

#include <QRegularExpression>

namespace tw {

namespace {

/// Applied in this order, so that an ampersand is never read twice.
constexpr std::pair<const char*, const char*> replacements[]{
    {R"((?s)<!--.*?-->|<(script|style)\b.*?</\1\s*>)", ""},
    {R"(\s+)", " "},
    {R"(<(br|/p|/div|/tr|/li|/h\d|/title)\b[^>]*> ?)", "\r\n"},
    {"</t[dh]>", "\t"},
    {"<[^>]*>", ""},
    {"&nbsp;", " "},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&quot;", "\""},
    {"&amp;", "&"},
};

Path file_named(const QString& configuration, const QString& key)
{
    return QRegularExpression("(?im)^" + key + "=(.*)").match(configuration).captured(1).trimmed();
}

} // namespace

int run_html_as_text(const QStringList& arguments)
{
    if (arguments.size() != 2 || arguments[0] != "/run")
        return 1;
    const QString configuration = from_code_page(read_file(arguments[1]));
    QString text = from_code_page(read_file(file_named(configuration, "Source")));
    for (const auto& [pattern, replacement] : replacements)
        text.replace(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption), replacement);
    write_file(file_named(configuration, "Dest"), to_code_page(text));
    return 0;
}

} // namespace tw

#include "web/html_text.h"

#include "core/file_utilities.h"

namespace tw {

namespace {

QStringList runs_of(const QString& html)
{
    if (!html.contains('>'))
        return {trim_left(QString(html).remove('<'))};
    QStringList runs;
    for (qsizetype start = html.indexOf('>') + 1; start > 0; start = html.indexOf('>', start) + 1) {
        const qsizetype next_tag = html.indexOf('<', start);
        const qsizetype end = next_tag < 0 ? html.size() : next_tag;
        if (end > start)
            runs << html.mid(start, end - start);
    }
    return runs;
}

struct AnchorAddress {
    qsizetype offset;
    /// With its quotes, if it has any.
    QString text;
};

std::optional<AnchorAddress> address_in(const QString& anchor)
{
    const QString marker = "href=";
    for (const QString quote : {"\"", "'", ""}) {
        const qsizetype found = anchor.indexOf(marker + quote, 0, Qt::CaseInsensitive);
        if (found < 0)
            continue;
        const qsizetype start = found + marker.size();
        const qsizetype end = quote.isEmpty() ? anchor.indexOf('>') : anchor.indexOf(quote, start + 1) + 1;
        if (end <= start)
            break;
        return AnchorAddress{start, anchor.mid(start, end - start).remove('\t').remove('\r').remove('\n')};
    }
    return {};
}

} // namespace

QString drop_non_ascii(QString text)
{
    return text.removeIf([](QChar character) { return character < u' ' || character > u'}'; });
}

QString html_to_text(const QString& html, bool drop, const QString& left, const QString& right)
{
    QString text;
    for (const QString& run : runs_of(drop ? drop_non_ascii(trim_right(html)) : trim_right(html)))
        text += left + run + right;
    note_started("html_to_text");
    return text;
}

QString html_to_field(const QString& html, int field_no, bool replace_spaces)
{
    QString field = field_no == 0 ? html_to_text(html, true, "", " ")
                                  : runs_of(drop_non_ascii(trim_right(html))).value(field_no - 1);
    note_started("html_to_field");
    return replace_spaces ? field.replace("&nbsp;", " ") : field;
}

Table build_c74(const Path& file)
{
    return work_table_or_file(
        {column::integer("byteno_c74"), column::text("href_c74", 254), column::text("title_c74", 250)}, file);
}

Completion string_to_c74_tab(const QString& page, Table anchors)
{
    const auto find = [&](const char* tag, qsizetype from) {
        return page.indexOf(tag, from, Qt::CaseInsensitive);
    };
    QString fault;
    for (qsizetype opening = find("<a", 0); opening >= 0; opening = find("<a", opening + 1)) {
        const qsizetype closing = find("</a", opening);
        if (closing < 0)
            return fail("HTML anchor format nfg.");
        const qsizetype start = opening + 2;
        const QString anchor = page.mid(start, closing + 2 - start);
        const auto address = address_in(anchor);
        if (!address) {
            fault = "HTML href format nfg.";
            continue;
        }
        // The sum of two positions that both count from 1.
        const int byte_no = static_cast<int>(start + 1 + address->offset + 1);
        anchors.append({{"byteno_c74", byte_no}, {"href_c74", address->text},
            {"title_c74", html_to_field(anchor, 1, true)}});
    }
    return fault.isEmpty() ? started("string_to_c74_tab") : fail(fault);
}

} // namespace tw

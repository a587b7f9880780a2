/*
 * Takes anchors and runs of text out of HTML by searching for brackets and markers.
 * string_to_c74_tab walks through a page's anchors, has find_href locate each address and
 * html_to_field pick the title, and appends a row for each. html_to_field in turn picks a numbered
 * run from what html_to_text returns.
 */
#include "web/html_text.h"

#include "core/file_utilities.h"

namespace tw {
namespace {

constexpr auto any_case = Qt::CaseInsensitive;

/// Where the address lies in an anchor's text, with its quotes.
struct Href {
    qsizetype start;
    qsizetype length;
};

std::optional<Href> find_href(const QString& anchor)
{
    const QString marker = "href=";
    // The bare form must come last, since it matches a quoted address too. For href="a.htm" the
    // start is the opening quote and the length is 7.
    for (const QString quote : {"\"", "'", ""}) {
        const qsizetype at = anchor.indexOf(marker + quote, 0, any_case);
        if (at < 0)
            continue;
        const qsizetype start = at + marker.size();
        // With no closing quote the search gives -1, so end becomes 0 and the anchor counts as
        // malformed.
        const qsizetype end = quote.isEmpty() ? anchor.indexOf('>') : anchor.indexOf(quote, start + 1) + 1;
        return end > start ? std::optional(Href{start, end - start}) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

Table build_c74(const Path& file)
{
    using namespace column;
    return work_table_or_file({integer("byteno_c74"), text("href_c74", 254), text("title_c74", 250)}, file);
}

Completion string_to_c74_tab(const QString& page, Table anchors)
{
    const char* fault = nullptr;
    for (qsizetype at = 0; (at = page.indexOf("<a", at, any_case)) >= 0;) {
        // Moving on before any check lets the loop get past a malformed anchor.
        at += 2;
        const qsizetype end = page.indexOf("</a", at, any_case);
        const QString anchor = end < 0 ? QString() : page.mid(at, end + 2 - at);
        const auto href = find_href(anchor);
        if (!href) {
            fault = end < 0 ? "HTML anchor format nfg." : "HTML href format nfg.";
            continue;
        }
        // Counted from 1, this is the first character of a quoted address: 10 for <a href="x"> at
        // the start of a page.
        anchors.append({{"byteno_c74", static_cast<int>(at + href->start + 2)},
            {"href_c74", anchor.mid(href->start, href->length).remove('\t').remove('\r').remove('\n')},
            {"title_c74", html_to_field(anchor, 1, true)}});
    }
    return fault ? fail(fault) : started("string_to_c74_tab");
}

QString html_to_text(const QString& html, bool drop, const QString& left, const QString& right)
{
    note_started("html_to_text");
    QString text = drop ? drop_non_ascii(trim_right(html)) : trim_right(html);
    if (!text.contains('>'))
        return left + trim_left(text.remove('<')) + right;

    QString runs;
    for (qsizetype at = 0; (at = text.indexOf('>', at) + 1) > 0;) {
        const qsizetype end = text.indexOf('<', at);
        // Adjoining tags leave empty runs, which are skipped: <b><i>Go</i></b> gives just <Go>.
        if (const QString run = text.mid(at, end < 0 ? -1 : end - at); !run.isEmpty())
            runs += left + run + right;
    }
    return runs;
}

QString html_to_field(const QString& html, int number, bool replace_spaces)
{
    // Dropping control characters also removes tabs from the page, so a tab can safely separate
    // the runs. In <b>A</b>B run 2 is B; a number too high gives an empty text.
    const QString runs = html_to_text(html, true, {}, number == 0 ? " " : "\t");
    QString field = number == 0 ? runs : runs.split('\t').value(number - 1);
    note_started("html_to_field");
    return replace_spaces ? field.replace("&nbsp;", " ") : field;
}

QString drop_non_ascii(QString text)
{
    // Line breaks and tabs vanish without leaving a blank, so words on two lines are joined. The
    // tilde goes as well.
    return text.removeIf([](QChar character) { return character < ' ' || character > '}'; });
}

} // namespace tw

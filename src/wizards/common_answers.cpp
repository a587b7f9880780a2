/*
 * Converts a quote line's answers between their stored form and the one that the wizards show, by
 * column name. settle_terms() changes the answers it is given, while the other functions return a
 * new value.
 */
#include "wizards/common_answers.h"

#include "platform/base/dates.h"
#include "platform/base/text.h"

namespace tw {

void settle_terms(Values& answers, bool is_t_bid)
{
    if (is_t_bid)
        answers.set("allqty_qtb", true);
    for (const char* column : {"insmat_qtb", "inspkg_qtb"}) {
        const QString place = answers.value(column).text();
        // "A" survives outside a "T" bid and turns into "O" within one; "O" stays, and anything
        // else, an empty text included, becomes "D".
        answers.set(column, place == "A" && !is_t_bid ? "A" : place == "A" || place == "O" ? "O" : "D");
    }
    answers.set("fobcod_qtb", answers.value("fobcod_qtb").text() == "D" ? "D" : "O");

    const int validity = answers.value("valday_qtb").integer();
    // A validity of 30 becomes "30", and 0 becomes an empty text.
    answers.set("valday_qtb", validity == 0 ? QString() : QString::number(validity));
}

QString type_of_parts_in(const Values& answers)
{
    const bool is_rebuilt = answers.value("rebilt_qtb").flag();
    // newprt_qtb is not read: a line with neither of the other flags counts as new.
    if (answers.value("surpls_qtb").flag())
        return is_rebuilt ? "Rebuilt Surplus" : "Surplus";
    return is_rebuilt ? "Rebuilt" : "New";
}

Values type_of_parts_flags(const QString& type_of_parts)
{
    // "Rebuilt Surplus" contains both words and so sets both flags.
    return {{"newprt_qtb", type_of_parts == "New"}, {"surpls_qtb", type_of_parts.contains("Surplus")},
        {"rebilt_qtb", type_of_parts.contains("Rebuilt")}};
}

Values variances_in(const Values& answers)
{
    Values variances;
    for (const char* column : {"qtyvpp_qtb", "qtyvmp_qtb"}) {
        const QString percent = trim(answers.value(column).text());
        variances.set(column, percent.isEmpty() ? "0" : percent);
    }
    return variances;
}

QString line_status_text(const QString& status_word, const Fields& line)
{
    // Sent is tested before done, so a line with both flags shows its export date.
    if (line.flag("sent_qtb"))
        return fmt("%1 - exported on %2", status_word, short_date(line.date("sntime_qtb")));
    if (line.flag("done_qtb"))
        return fmt("%1 - on %2 - not yet sent", status_word, short_date(line.date("dntime_qtb")));
    return "defined";
}

} // namespace tw

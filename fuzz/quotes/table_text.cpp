/*
 * Decodes one input through the code page and hands that text to the readers of tagged text. It is
 * read into a table twice, without and with given columns, then stored in a work row for the calls
 * that get and put its values, and last searched for single tags.
 */
#include "quotes/table_text.h"

#include "core/pub.h"
#include "platform/base/code_page.h"
#include "quotes/quote_extension.h"
#include "quotes/quote_layouts.h"
#include "quotes/tagged_text.h"

#include <QTemporaryDir>

// Whatever a quote line's notes hold, nothing that reads them may throw.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    using namespace tw;
    static const QTemporaryDir temp_folder;
    pub.pub_temp = temp_folder.path() + '/';
    QString text = from_code_page({data, static_cast<qsizetype>(size)});

    if (const auto table = xml_string_to_table(text); table.has_value())
        xml_table_to_string(*table, "again");
    std::ignore = xml_string_to_table(text,
        Table::cursor({column::text("lin_no", 6), column::integer("qty"), column::number("price", 15, 5),
            column::date("due"), column::time("at"), column::flag("done"), column::memo("note")}));

    static Table work = Table::cursor(qtb_layout() + qb2_columns() + bcy_columns());
    // The table outlives a run, so rows of earlier inputs must go before this one's is added.
    work.clear();
    work.append({{"gennte_qtb", text}});
    get_bcy(work);
    put_bcy(work);

    xml_tag_and_string_to_value("row", text);
    xml_tag_and_parm_to_string("row", "type", "new", text);
    xml_tag_and_string_extract_sub_string("row", text);
    return 0;
}

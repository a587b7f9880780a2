#include "viewer/solicitation_reports.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "documents/printers.h"
#include "documents/report_printing.h"
#include "viewer/print_records.h"

namespace tw {
namespace {

struct ReportType {
    QString name;
    QString layout;
    enum { per_item, per_history_line, text_lines } rows = per_item;
    RfqText text = RfqText::none;
};

const std::vector<ReportType> types{
    {"all info including procurement history", "sol_rpt1", ReportType::per_history_line},
    {"solicitation text only", "sol_rpt5", ReportType::per_history_line},
    {"short text", "sol_rpt8", ReportType::text_lines},
    {"RFQ 1", "sol_rpt10", ReportType::per_item, RfqText::rfq_1},
    {"RFQ form", "sol_rpt9"},
    {"RFQ raw material", "sol_rpt10", ReportType::per_item, RfqText::raw_material},
    {"RFQ NSN and P/Ns", "sol_rpt10", ReportType::per_item, RfqText::nsn_and_part_numbers},
    {"item summary only", "sol_rpt4"},
};

/// The column that leads the key, in the print records and in the text lines.
struct SortOrder {
    QString name;
    QString a02_column;
    QString a04_column;
    Direction a02_direction = Direction::ascending;
};

const std::vector<SortOrder> orders{
    {"description", "desc_a02", "desc_a04"},
    {"due date", "closing_date_a02", "closes_a04"},
    {"item no", "trans_item_no_a02", "itemno_a04"},
    {"Mfg CAGE", "mfscm_a02", "mfscm_a04"},
    {"NSN", "nsn_a02", "nsn_a04"},
    {"Purchase Req", "ype_no_a02", "pr_num_a04"},
    {"part no", "mpn_a02", "mpn_a04"},
    {"value", "est_line_value_a02", "estval_a04", Direction::descending},
};

template <typename Named>
QStringList names_of(const std::vector<Named>& all)
{
    QStringList names;
    for (const Named& each : all)
        names << each.name;
    return names;
}

void sort(Table& records, const QString& order_name)
{
    const auto order = std::ranges::find(orders, order_name, &SortOrder::name);
    if (order == orders.end())
        return;
    // Within an item the newest award comes first, and one without a date last.
    const auto a02_key = [order](const Fields& row) -> std::vector<Value> {
        const QDate awarded = row.date("ph_date_a02");
        return {row.value(order->a02_column), row.value("trans_item_no_a02"),
            awarded.isValid() ? -awarded.toJulianDay() : 0, row.value("ph_name_a02")};
    };
    const auto a04_key = [order](const Fields& row) -> std::vector<Value> {
        return {row.value(order->a04_column), row.value("itemno_a04"), row.value("itmseq_a04")};
    };
    if (records.has_column("itmseq_a04"))
        records.add_tag({.name = "printed", .key_function = a04_key});
    else
        records.add_tag({.name = "printed", .direction = order->a02_direction, .key_function = a02_key});
    records.set_order("printed");
}

Values company_values()
{
    Values values;
    for (const char* name : {"coname_x01", "addr1_x01", "addr2_x01", "poc_x01", "phone_x01", "fax_x01",
             "email_x01", "rfqtx1_x01"})
        values.set(name, getkey(name));
    return values;
}

Table build_records(const NoticeTables& notice, const ReportType& type, const ReportRequest& request)
{
    Table records = type.rows == ReportType::text_lines
        ? sol_to_a04_tab(notice, request.choice)
        : build_a02(notice,
            {request.choice, pub.pub_ref_tab.date("ref_date"), type.rows == ReportType::per_history_line,
                type.text},
            "a02_prnt");
    sort(records, request.sort_order);
    return records;
}

/// The number of pages; none when the user cancels.
Result<int> send(const Table& records, const ReportType& type, const ReportRequest& request)
{
    // One that cannot be chosen leaves the default printer in force.
    static_cast<void>(set_printer_to(request.printer.isEmpty() ? default_printer_entry : request.printer));
    int pages = 0;
    const Attempt printed = tolerate([&] {
        pages = run_report({report_layout(type.layout), records, company_values()},
            report_destination(request.preview, request.printer_setup));
    });
    if (printed)
        return pages;
    if (printed.message() == no_printer_message)
        return fail(no_printer_message);
    return fail(
        "Tarnwick was unable to print your report. The most likely problem is driver incompatibility.");
}

Result<int> print(const NoticeTables& notice, const ReportRequest& request, const QString& when_none_chosen)
{
    const auto type = std::ranges::find(types, request.type, &ReportType::name);
    if (type == types.end())
        return fail("Unknown report <%1>", request.type);
    Table records;
    if (const Attempt built = tolerate([&] { records = build_records(notice, *type, request); }); !built)
        return Completion(1, built.message());
    return records.is_empty() ? fail(when_none_chosen) : send(records, *type, request);
}

Completion printed_text(const ReportRequest& request)
{
    return succeed(request.preview || request.printer_setup ? " " : "Your report has been printed.");
}

} // namespace

QStringList report_types()
{
    return names_of(types);
}

QStringList report_sort_orders()
{
    return names_of(orders);
}

RfqText rfq_text_of_report(const QString& name)
{
    const auto type = std::ranges::find(types, name, &ReportType::name);
    return type == types.end() ? RfqText::none : type->text;
}

Completion print_sol(const NoticeTables& notice, const ReportRequest& request)
{
    const Result<int> pages = print(notice, request, "No item was chosen to print. Please review step 1");
    putkey("hardcopy_printer", request.printer);
    if (!pages)
        return {2, pages.text()};
    if (*pages > 0 && !request.preview)
        putkey("sol_report_name", request.type);
    return printed_text(request);
}

Completion print_item_texts(const Table& items, ItemChoice choice, bool printer_setup)
{
    // The texts are all that this report shows, so it needs none of the notice's other tables.
    const ReportRequest request{.choice = choice, .printer_setup = printer_setup};
    const Result<int> pages = print({.items = items}, request, "No item was chosen to print.");
    return pages ? printed_text(request) : pages.completion();
}

} // namespace tw

#include "contracts/screens/upload_page.h"

#include "contracts/batch_processing.h"
#include "contracts/contract_layouts.h"
#include "contracts/contract_views.h"
#include "contracts/invoice_printing.h"
#include "documents/report_printing.h"

namespace tw {
namespace {

constexpr int invoices_also = 2;
constexpr int close_only = 1;

QString sending_word()
{
    return upload_channel() == Channel::email ? "Upload" : "Export";
}

GridColumn status_column()
{
    return GridColumn("Status", "status_k03", 70).red_where([](const Fields& row) {
        return row.text("status_k03") == to_text(Status::incomplete);
    });
}

Grid batch_grid()
{
    return grid("Batches",
        {
            {"Batch", "inb_no_k03", 35},
            {"Created", "adtime_k03", 53},
            status_column(),
            {"Effective", "sttime_k03", 53},
            GridColumn("Total", "invtot_k03", 75).masked(money_mask),
            {"Invcs", "invcnt_k03", 35},
            {"Description", "inbdes_k03", 75},
        });
}

Grid invoice_grid()
{
    return grid("Invoices",
        {
            {"Batch", "inb_no_k03", 35},
            {"Created", "adtime_k03", 53},
            {"Contract No", "po_no_k01", 115},
            {"Invoice No", "inv_no_k04", 60},
            status_column(),
            {"Effective", "sttime_k03", 53},
            {"Release", "rel_no_k01", 50},
        });
}

} // namespace

UploadPage::UploadPage(Selection& selection)
    : ContractsPage(sending_word() + " & Print", selection),
      grids_(batch_grid(), invoice_grid()),
      action_(
          options("Batch action", {"Close ", sending_word() + " EDI"}).across().unlabelled().starting_on(2))
{
    const auto refresh = [this] {
        clear_status();
        refresh_k03_view_form();
    };
    report_.set_text("Invoice Detail");
    place(Stack{
        Line{mode_.on_change(refresh), stretch, button("Refresh", refresh)},
        grids_.frame(),
        Line{
            Group{"EDI Batch", Line{action_, stretch, button("Process Batch", [this] { process(); })}},
            Item(Group{"Reports",
                     Line{report_.chars(18), preview_, printer_set_up_, stretch,
                         button("Print", [this] { print(); })}})
                .share(2),
        },
    });
}

void UploadPage::activated()
{
    if (selection_.refresh_k03_view_form_flag || !k03_view_form)
        refresh_k03_view_form();
    grids_.show(mode_.chosen(), k03_view_form);
    require_rows(k03_view_form,
        "No shipment has been defined. Use the 'CLIN Detail' page to create an EDI transaction.");
}

void UploadPage::refresh_k03_view_form()
{
    selection_.refresh_k03_view_form_flag = false;
    const int kept = k03_view_form ? k03_view_form.integer("idnk03_k03") : 0;
    const Table list = mode_.chosen() == invoices_also ? batch_status_to_invoice_view(any_text)
                                                       : status_to_k03_view(any_text);
    k03_view_form = ordered_by(list, "inb_no_k03", Direction::descending);
    go_to_id(k03_view_form, "idnk03_k03", kept);
    grids_.show(mode_.chosen(), k03_view_form);
}

void UploadPage::process()
{
    clear_status();
    if (k03_view_form.at_end())
        return;
    const int idnk03 = k03_view_form.integer("idnk03_k03");
    const Channel channel = action_.chosen() == close_only ? Channel::none : upload_channel();
    const Completion outcome =
        process_batch(idnk03, channel, [this](const QString& text) { show_status(0, text); });

    selection_.refresh_k05_view_form_flag = true;
    if (const auto idnk04 = invoice_without_transaction(idnk03))
        show_invoice(*idnk04);
    else if (outcome || idnk03_to_k03_view(idnk03).text("status_k03") != k03_view_form.text("status_k03"))
        refresh_k03_view_form();
    show_status(outcome);
}

void UploadPage::show_invoice(int idnk04)
{
    mode_.choose(invoices_also);
    refresh_k03_view_form();
    go_to_id(k03_view_form, "idnk04_k04", idnk04);
}

void UploadPage::print()
{
    clear_status();
    const InvoiceReport report = report_.index() == 0 ? InvoiceReport::summary : InvoiceReport::detail;
    show_status(print_invoices(k03_view_form.integer("idnk03_k03"), report,
        report_destination(preview_.is_checked(), printer_set_up_.is_checked())));
}

} // namespace tw

#include "admin/screens/rfq_form_page.h"

namespace tw {
namespace {

CheckBox tick(const QString& caption, const QString& name, const QString& when_unset)
{
    return check_box(caption, setting(name).or_default(when_unset).as_flag());
}

} // namespace

RfqFormPage::RfqFormPage() : EditPage("RFQ form")
{
    const Stack extent{
        number_box("Maximum PH", "###", setting("ph_cnt_x02").or_default("10").as_number(10)),
        tick("Multiple Line Items per page", "mltiok_x02", "no"),
    };
    const Stack numbers{
        tick("NSN", "nsn_ok_x02", "yes"),
        tick("Government Solicitation Number", "sol_ok_x02", "no"),
        tick("Purchase Requisition Number", "prn_ok_x02", "no"),
        tick("Our Part Reference No.", "vpn_ok_x02", "no"),
    };
    const Stack details{
        tick("Technical Characteristics", "chr_ok_x02", "yes"),
        tick("IAW Spec & Drawing Numbers", "iaw_ok_x02", "yes"),
        tick("Manufacturer's Part Numbers", "mcr_ok_x02", "yes"),
        tick("AMC code", "amc_ok_x02", "no"),
    };
    const Binding title = setting("title1_x02").or_default("Telecopy Request for Quotation (RFQ)");
    const Form headings{
        text_box("RFQ header text line", setting("rfqtx1_x01").trimmed()).max_length(120),
        text_box("RFQ Title", title.trimmed()).max_length(120),
    };
    place(Stack{
        note("The information on this page is used in the report titled 'RFQ 1' only."),
        Line{Group{"History and pages", extent}, Group{"Numbers to print", numbers},
            Group{"Details to print", details}},
        Group{"Heading", headings},
        stretch,
        save_and_undo(),
    });
}

} // namespace tw

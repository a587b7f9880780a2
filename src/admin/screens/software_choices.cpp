#include "admin/screens/software_choices.h"

#include "core/completion.h"

namespace tw {
namespace {

void offer(ui::Combo& combo, QStringList programs)
{
    const QString none = "none";
    programs << none;
    programs.sort(Qt::CaseInsensitive);
    combo.clear();
    for (const QString& program : programs)
        combo.add(program);
    combo.set_text(none);
}

} // namespace

void print_to_image_software_to_combo(ui::Combo& combo)
{
    offer(combo, {"WinFaxPro", "PDF995 Printer", "Postscript Printer"});
    note_started("print_to_image_software_to_combo");
}

void file_print_software_to_combo(ui::Combo& combo)
{
    offer(combo, {"spicer"});
    note_started("file_print_software_to_combo");
}

void fax_transmission_software_to_combo(ui::Combo& combo)
{
    offer(combo, {"WinFaxPro", "Windows Fax Services", "FaxFinder", "eMail To Fax"});
    note_started("fax_transmission_software_to_combo");
}

void image_conversion_software_to_combo(ui::Combo& combo)
{
    offer(combo, {"acrobat", "spicer", "PDF995 OmniFormat", "PDFconverter/pdf-to-image"});
    note_started("image_conversion_software_to_combo");
}

} // namespace tw

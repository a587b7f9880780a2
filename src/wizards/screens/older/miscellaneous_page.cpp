/*
 * Shows the state of the parts, the delivery variance, the fax recipient and the packaging choice,
 * all bound to the quote. The note box follows the packaging choice, both when it changes and each
 * time the page is shown.
 */
#include "wizards/screens/older/miscellaneous_page.h"

#include "wizards/common_answers.h"
#include "wizards/screens/common_controls.h"

namespace tw {

OlderMiscellaneousPage::OlderMiscellaneousPage(OlderGuide& guide)
    : OlderWizardPage("Miscellaneous Details", guide)
{
    const auto packaging =
        packaging_options(quote_.overrides_packaging).on_change([this] { show_packaging_note(); });
    place(Line{
        Stack{
            parts(),
            variance_group(quote_.answers),
            Group{"Fax Quotation to:",
                Form{text_box("Fax no", answer("buyfax_qtb")).chars(14),
                    text_box("Attn", answer("buynam_qtb")).wide()}},
        },
        Group{"Packaging", Stack{packaging, packaging_note_}},
    });
}

Item OlderMiscellaneousPage::parts()
{
    return Group{"",
        Form{
            combo("Type of Parts", variable(quote_.type_of_parts)).choices(types_of_parts),
            text_box("Basic Order No", answer("baspon_qtb")).wide(),
            Line{check_box("Hazardous Material", answer("hazard_qtb")),
                check_box("Foreign Parts", answer("forign_qtb"))},
        }};
}

void OlderMiscellaneousPage::show_packaging_note()
{
    packaging_note_.set_enabled(quote_.overrides_packaging);
    // Going back to the bid-set's packaging empties the note in the quote as well as on the
    // screen, and so does showing the page while the override is off.
    if (!quote_.overrides_packaging) {
        packaging_note_.set_text({});
        packaging_note_.store();
    }
}

} // namespace tw

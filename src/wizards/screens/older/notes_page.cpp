/*
 * Gives the notes to the buyer one edit box, bound to `gennte_qtb`.
 */
#include "wizards/screens/older/notes_page.h"

namespace tw {

OlderNotesPage::OlderNotesPage(OlderGuide& guide) : OlderWizardPage("Unstructured Quote Information", guide)
{
    place(edit_box("Tell the buyer a story", answer("gennte_qtb")));
}

} // namespace tw

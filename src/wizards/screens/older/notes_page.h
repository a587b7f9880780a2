#pragma once

#include "wizards/screens/older/older_page.h"

namespace tw {

/// Page 3: the notes to the buyer.
class OlderNotesPage final : public OlderWizardPage {
public:
    explicit OlderNotesPage(OlderGuide& guide);
};

} // namespace tw

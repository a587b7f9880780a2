#pragma once

#include "wizards/screens/older/older_page.h"

namespace tw {

/// Page 6: where the parts are made and inspected.
class OlderFacilitiesPage final : public OlderWizardPage {
public:
    explicit OlderFacilitiesPage(OlderGuide& guide);
};

} // namespace tw

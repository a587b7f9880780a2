#pragma once

#include "forms/form.h"

namespace tw {

/// What the RFQ report says about each item, and its heading.
class RfqFormPage : public EditPage {
public:
    RfqFormPage();
};

} // namespace tw

#pragma once

#include "admin/screens/demographics_page.h"
#include "admin/screens/rfq_form_page.h"

namespace tw {

/// The company set-up screen, `demographics`: the firm's own data and the basic settings.
class CompanyScreen : public ManagedScreen {
public:
    CompanyScreen() : ManagedScreen("demographics", {"Company SetUp", {860, 440}})
    {
        place(page_frame({&demographics_, &rfq_form_}));
    }

private:
    DemographicsPage demographics_;
    RfqFormPage rfq_form_;
};

} // namespace tw

#pragma once

#include "forms/form.h"

namespace tw {

/// The firm, its logins, and how it uploads, prints and unpacks. Every Save also tries the compression tool.
class DemographicsPage : public EditPage {
public:
    DemographicsPage();

private:
    bool save() override;
    void saved() override;

    Combo compression_;
    bool is_about_compression_ = false;
};

} // namespace tw

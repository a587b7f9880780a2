#pragma once

#include "forms/form.h"

namespace tw {

/// The settings, as they stood when the page was first shown.
class ParametersPage : public Page {
public:
    ParametersPage();
    ~ParametersPage() override;

private:
    void activated() override;

    Table copy_;
    Grid settings_;
};

} // namespace tw

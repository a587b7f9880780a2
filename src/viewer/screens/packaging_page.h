#pragma once

#include "viewer/screens/item_rows_page.h"

namespace tw {

/// How the current item is acquired, preserved, packed and marked.
class PackagingPage : public DetailsSubPage {
public:
    explicit PackagingPage(ViewerState& viewer);
    void show_item() override;
};

} // namespace tw

#pragma once

#include "viewer/screens/viewer_page.h"

namespace tw {

/// The viewer's page for the current item's quote. Coming to an item that has none starts one at once.
class ItemQuotePage : public ViewerPage {
public:
    explicit ItemQuotePage(ViewerState& viewer);

private:
    void activated() override;

    Item quotation();
    Line price_break(int number);
    /// A value of the item's quote line; blank when it has none.
    Binding of_line(std::function<Value(const Row&)> value) const;
    bool shows_break(int number) const;

    void quote_page_init();
    void finish(const Completion& outcome);
    void update();

    std::optional<Row> line_;
    Button update_ = button("Update Quote", [this] { update(); }).as_default();
    Button upload_;
};

} // namespace tw

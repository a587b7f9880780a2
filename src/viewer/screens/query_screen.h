#pragma once

#include "forms/form.h"

namespace tw {

/// The solicitation query, `sol_query`: finds items in all notices, and quotes or shows the chosen one.
class QueryScreen : public Screen {
public:
    QueryScreen();

private:
    void opened() override { key_.focus(); }
    void closing() override { found_.close(); }

    void query();
    void do_it();

    Table found_;
    Options kind_ = options("Query by", {"Part Number", "NSN"}).across();
    TextBox key_ = text_box("Key").unlabelled().max_length(32).chars(34);
    Grid list_;
    Options action_ = options("Action", {"Quote item", "Open solicitation"}).unlabelled().across().disabled();
    Button do_it_ = button("Do It", [this] { do_it(); }).disabled();
};

} // namespace tw

#pragma once

#include "library/screens/library_page.h"

namespace tw {

/// The solicitations of a part or an organization, of which the user marks some and asks the maker for them.
/// Only a query that finds some leads here.
class SolicitationsPage : public LibraryPage {
public:
    explicit SolicitationsPage(const QueryParms& service);

    /// Fills the page from that request, and turns to it unless nothing was found.
    void process_j08_query(const QString& request);

private:
    void activated() override;
    void left() override;

    void show_marked(const Completion& outcome);
    void upload();
    void enable_buttons(bool enabled);

    Button select_all_;
    Button invert_;
    Button upload_ = button("Upload Request", [this] { upload(); });
    TextBox reference_ = text_box("Reference No.").read_only().max_length(80).chars(16);
};

} // namespace tw

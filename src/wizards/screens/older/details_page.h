#pragma once

#include "wizards/screens/older/older_page.h"

namespace tw {

/// Page 2: the terms, and the part that is offered.
class OlderDetailsPage final : public OlderWizardPage {
public:
    explicit OlderDetailsPage(OlderGuide& guide);

    void entered() override;

private:
    Item terms();
    Item product();
    void show_clin();
    void revision_left();
    /// Makes it a list of those texts, which also takes whatever the user types.
    void offer(Combo& box, const QStringList& texts);

    Combo reason_ = combo("Alternate bid reason", answer("p0301_qtb"));
    Combo part_number_ = combo("Part Number", answer("pn_qtb")).typable();
    Combo cage_ = combo("Manufacturer's CAGE", answer("mcage_qtb")).typable();
    TextBox revision_ = text_box("Revision", answer("pn_rev_qtb"));
    TextBox clin_ = text_box("CLIN", answer("clin_qtb"));
};

/// Adds the text and a blank to the sorted list, unless it is empty or an entry begins with just that, and
/// makes it the value either way. Says whether it was added.
bool combo_add_distinct(Combo& combo, const QString& text);

} // namespace tw

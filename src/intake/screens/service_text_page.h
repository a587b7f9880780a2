#pragma once

#include "intake/screens/service_items.h"

namespace tw {

enum class TextScope { current_item = 1, all_selected, all_items };

/// Prints the texts of the current notice's items, through the printer dialog if `with_setup`. The outcome
/// is for the status line. The application connects it to the viewer's print records.
inline std::function<Completion(Table items, TextScope scope, bool with_setup)> print_service_texts;

/// The service screen's page that steps through the items' texts and prints them.
class ServiceTextPage : public Page {
public:
    explicit ServiceTextPage(ServiceItems& items);

private:
    void activated() override;

    void refresh_text_page();
    void step_sol_vcr(int step);
    void print();

    ServiceItems& items_;
    Options filter_ = options("Step through", {"all items", "selected", "not selected"}).across();
    Button prior_ = button("prior", [this] { step_sol_vcr(-1); });
    Button next_ = button("next", [this] { step_sol_vcr(+1); });
    EditBox text_ = edit_box("Solicitation text").unlabelled().read_only().fixed_font();
    Options scope_ = options("Print", {"current item", "all selected", "all items"}).across();
    CheckBox with_setup_ = check_box("Setup?");
};

} // namespace tw

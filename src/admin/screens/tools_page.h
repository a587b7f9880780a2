#pragma once

#include "documents/screens/image_view.h"
#include "forms/form.h"
#include "platform/base/word_table.h"
#include "platform/browser/browser.h"

namespace tw {

/// For developers: tries each way of showing a document on one file.
class ToolsPage : public Page {
public:
    ToolsPage();

private:
    enum class Viewer { browser, browser2, shell, spicer };
    static const WordTable<Viewer> viewers;

    void activated() override { set_up_.focus(); }
    void open_utility(const QString& title, const QString& screen);
    void view();
    Completion show_document(Viewer viewer);
    Completion show_image();

    /// Asked for at the first "View".
    Path doc_filename_;
    Browser browser_;
    Embedded browser_place_;
    ImageView* image_view_ = nullptr;
    Combo viewer_ = combo("Viewer").choices(viewers.texts());
    Button set_up_ = button("SetUp", [this] { open_utility("SetUp", "setup_test"); });
};

} // namespace tw

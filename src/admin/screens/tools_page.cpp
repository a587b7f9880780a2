#include "admin/screens/tools_page.h"

#include "core/pub.h"
#include "documents/screens/document_viewer.h"
#include "platform/base/dialogs.h"
#include "platform/system/process.h"

namespace tw {

const WordTable<ToolsPage::Viewer> ToolsPage::viewers{
    {Viewer::browser, "Browser"},
    {Viewer::browser2, "Browser2"},
    {Viewer::shell, "Shell"},
    {Viewer::spicer, "Spicer"},
};

ToolsPage::ToolsPage() : Page("Tools"), browser_place_(embedded("Document", browser_.widget()))
{
    viewer_.set_index(0);
    place(Stack{
        browser_place_,
        Line{set_up_, button("Spicer", [this] { open_utility("Spicer", "Spicer"); }), stretch, viewer_,
            button("View", [this] { view(); })},
    });
}

void ToolsPage::open_utility(const QString& title, const QString& screen)
{
    show_status(0, title + " Utility Form requested.");
    if (!open_screen(screen))
        show_status(1, title + " Utility Form requested. It is not part of this program.");
}

void ToolsPage::view()
{
    clear_status();
    if (doc_filename_.is_empty())
        doc_filename_ = dialogs().pick_file({.start = pub.pub_desktop}).value_or(Path());

    const Viewer viewer = *viewers.find(viewer_.text());
    browser_place_.set_visible(viewer == Viewer::browser || viewer == Viewer::browser2);
    if (image_view_)
        image_view_->setVisible(viewer == Viewer::spicer);
    if (doc_filename_.is_empty())
        return show_status(1, "View file request cancelled.");

    show_status(0, fmt("View '%1' via %2 started.", doc_filename_, viewer_.text()));
    if (const Completion shown = or_failure([&] { return show_document(viewer); }); !shown)
        show_status(1, shown.text());
}

Completion ToolsPage::show_document(Viewer viewer)
{
    if (viewer == Viewer::spicer)
        return show_image();
    if (viewer == Viewer::shell)
        open_with_associated_program(doc_filename_);
    else
        browser_.show_file(doc_filename_);
    return succeed({});
}

Completion ToolsPage::show_image()
{
    if (!image_view_) {
        const Result<ImageView*> added = add_spicer_viewer_to_page(browser_place_);
        if (!added)
            return added.completion();
        image_view_ = *added;
    }
    std::ignore = spicer_view_page(doc_filename_, 0, *image_view_);
    return succeed({});
}

} // namespace tw

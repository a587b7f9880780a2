/*
 * Carries a page through the cycle of fill, edit, and save or undo. An edit calls
 * set_changed(true), which turns on both buttons, locks the page frame and keeps the screen from
 * closing. Undo, or a save that returned true, releases all of them again.
 */
#include "platform/ui/edit_page.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/ui/screen.h"

namespace tw::ui {

EditPage::EditPage(QString caption)
    : Page(std::move(caption)),
      save_button_(button("Save",
          [this] {
              clear_status();
              if (!save_unless_disk_full())
                  return;
              saved();
              set_changed(false);
          }).disabled()),
      undo_button_(button("Undo", [this] { undo(); }).disabled())
{
}

void EditPage::set_changed(bool changed)
{
    is_changed_ = changed;
    save_button_.set_enabled(changed);
    undo_button_.set_enabled(changed);
    frame().set_locked(changed);
    screen().set_closable(!changed);
}

void EditPage::edited()
{
    clear_status();
    set_changed(true);
}

Item EditPage::save_and_undo(std::vector<Item> others)
{
    others.insert(others.end(), {stretch, save_button_, undo_button_});
    return Line(std::move(others));
}

bool EditPage::save_unless_disk_full()
{
    // Stores run in transactions, so nothing of the page was stored, and its entries stay to be saved again.
    try {
        return save();
    } catch (const Error& error) {
        // Other errors pass on to the caller, skipping saved() and set_changed(false), so the page
        // stays changed then too.
        if (!is_disk_full(error))
            throw;
        show_status(1, full_disk_text(fmt("the changes on the '%1' page were not saved", caption())));
        return false;
    }
}

bool EditPage::save()
{
    store();
    return true;
}

void EditPage::undo()
{
    clear_status();
    fill();
    focus_first();
    set_changed(false);
}

void EditPage::activated()
{
    // The qualified call skips a derived undo(), while fill() and set_changed() inside it are
    // still virtual.
    EditPage::undo();
}

} // namespace tw::ui

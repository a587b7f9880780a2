#include "platform/ui/edit_page.h"

#include "platform/ui/screen.h"

namespace tw::ui {

EditPage::EditPage(QString caption)
    : Page(std::move(caption)),
      save_button_(button("Save",
          [this] {
              clear_status();
              if (!save())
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
    EditPage::undo();
}

} // namespace tw::ui

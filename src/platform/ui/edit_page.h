#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/page.h"

namespace tw::ui {

/// A page with the Save/Undo protocol. Any edit makes it changed; it can then be left only through Save or
/// Undo, for its screen's close box and the other pages are off. Activating it fills it afresh.
class EditPage : public Page {
public:
    explicit EditPage(QString caption);

    bool is_changed() const { return is_changed_; }
    /// Override it to enable further buttons by the state.
    virtual void set_changed(bool changed);
    void edited() override;

protected:
    /// The page's last line: any buttons of its own, then "Save" and "Undo" at the right.
    Item save_and_undo(std::vector<Item> others = {});

    /// Shows what is stored.
    virtual void fill() { load(); }
    /// Checks, stores, and shows the outcome. False leaves the page changed.
    virtual bool save();
    /// After a save that succeeded: puts the focus on the first field, or where its outcome points.
    virtual void saved() { focus_first(); }
    virtual void undo();
    void activated() override;

private:
    /// A full disk is told by the page's name.
    bool save_unless_disk_full();

    Button save_button_;
    Button undo_button_;
    bool is_changed_ = false;
};

} // namespace tw::ui

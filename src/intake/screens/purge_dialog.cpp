#include "intake/screens/purge_dialog.h"

#include "forms/form.h"
#include "intake/notice_actions.h"

namespace tw {
namespace {

class PurgeDialog : public Screen {
public:
    explicit PurgeDialog(const QString& reference)
        : Screen({.title = "purge notice confirmation", .status_label = {}})
    {
        place(Stack{
            heading(fmt("Purge reference %1 without undo?", trim_right(reference))),
            never_ask_,
            Line{stretch, keep_,
                button("yes purge it",
                    [this] {
                        purge_ref_flag_ = true;
                        close();
                    })},
        });
    }

    /// False unless the user chose to purge; closing the dialog otherwise leaves it so.
    bool purge_ref_flag() const { return purge_ref_flag_; }

private:
    void opened() override { keep_.focus(); }

    CheckBox never_ask_ =
        check_box("Do not ask for purge reference confirmation any more.").on_change([this] {
            purefcfm(never_ask_.is_checked() ? "no" : "yes");
        });
    Button keep_ = button("no don't do it", [this] {
        purge_ref_flag_ = false;
        close(cancelled);
    }).as_default();
    bool purge_ref_flag_ = false;
};

} // namespace

bool puref_ok(const QString& reference)
{
    PurgeDialog dialog(reference);
    static_cast<void>(dialog.run_modal());
    return dialog.purge_ref_flag();
}

} // namespace tw

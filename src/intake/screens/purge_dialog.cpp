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
            Line{stretch, keep_, button("yes purge it", [this] { close(); })},
        });
    }

private:
    void opened() override { keep_.focus(); }

    CheckBox never_ask_ =
        check_box("Do not ask for purge reference confirmation any more.").on_change([this] {
            purefcfm(never_ask_.is_checked() ? "no" : "yes");
        });
    Button keep_ = button("no don't do it", [this] { close(cancelled); }).as_default();
};

} // namespace

bool puref_ok(const QString& reference)
{
    return PurgeDialog(reference).run_modal() != Screen::cancelled;
}

} // namespace tw

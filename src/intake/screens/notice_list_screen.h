#pragma once

#include "forms/form.h"

namespace tw {

/// What the main screen asks of later folders; the application connects them.
struct NoticeListHooks {
    /// Runs the viewer on the notice table's current row.
    std::function<Completion(const QString& reference)> ref_no_to_sol_form;
    /// Reports on the screen's status line, and closes the screen after a completed download.
    std::function<void(Screen& screen)> download_software;
};

inline NoticeListHooks notice_list_hooks;

/// The main screen, `sol_top`: the notices, and the ways to bring them in, view them and purge them.
/// The run ends when it closes.
class NoticeListScreen : public ManagedScreen {
public:
    explicit NoticeListScreen(QString start_up_text);

private:
    void opened() override;
    void activated() override;
    void closing() override;

    void view();
    void purge();
    void import();
    void download();
    /// Shows the outcome and goes back to the list.
    bool finish(const Completion& outcome);

    QString start_up_text_;
    /// A purged notice is only marked until the screen closes.
    bool pack_ref_tab_ = false;

    Grid notices_;
    Options download_mode_ = options("Download", {"All new", "One new"}).unlabelled().across();
    Page page_;
};

} // namespace tw

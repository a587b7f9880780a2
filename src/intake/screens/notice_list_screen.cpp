#include "intake/screens/notice_list_screen.h"

#include "core/pub.h"
#include "intake/notice_actions.h"
#include "intake/screens/notice_grid.h"
#include "intake/screens/purge_dialog.h"

namespace tw {

NoticeListScreen::NoticeListScreen(QString start_up_text)
    : ManagedScreen("sol_top", {"Tarnwick Solicitation Notices", {860, 560}}),
      start_up_text_(std::move(start_up_text)),
      notices_(notice_grid(*this, [this] { view(); })),
      page_("Solicitations",
          Stack{
              notices_,
              Line{
                  button("View Notice", [this] { view(); }),
                  button("Purge Notice", [this] { purge(); }),
                  button("Import Notice", [this] { import(); }),
                  button("Download Software", [this] { notice_list_hooks.download_software(*this); }),
                  stretch,
                  download_mode_,
                  button("Download Notices", [this] { download(); }),
              },
          })
{
    place(page_frame({&page_}));
}

void NoticeListScreen::opened()
{
    show_start_up_text(*this, start_up_text_);
    begin_ref_tab(notices_);
}

void NoticeListScreen::activated()
{
    if (pub.pub_bku_option == "back it up")
        request_close();
}

void NoticeListScreen::closing()
{
    // The purged rows are hidden all the same, so a disk that cannot take the compacted table must not stop
    // the run from ending in order.
    if (pack_ref_tab_ && pub.pub_ref_tab)
        tolerate([] { pub.pub_ref_tab.pack(); });
}

void NoticeListScreen::view()
{
    if (pub.pub_ref_tab.place() < 0)
        return;
    const Completion viewed = notice_list_hooks.ref_no_to_sol_form(pub.pub_ref_tab.text("ref_no"));
    if (!viewed)
        show_status(1, viewed.text());
}

void NoticeListScreen::purge()
{
    if (!finish(purge_current_notice(puref_ok)))
        return;
    pack_ref_tab_ = true;
    if (!pub.pub_ref_tab.skip())
        pub.pub_ref_tab.go_bottom();
}

void NoticeListScreen::import()
{
    show_status(0, "Searching for Tarnwick import file " + package_name);
    finish(import_notice());
}

void NoticeListScreen::download()
{
    clear_status();
    const DownloadMode mode = download_mode_.chosen() == 1 ? DownloadMode::all_new : DownloadMode::one_new;
    finish(download_notices(mode, [this](const QString& step) { show_status(0, step); }));
}

bool NoticeListScreen::finish(const Completion& outcome)
{
    show_status(outcome ? 0 : 1, outcome.text());
    notices_.focus();
    return static_cast<bool>(outcome);
}

} // namespace tw

#include "admin/screens/downloads_page.h"

#include "core/table_access.h"
#include "forms/grid_sort.h"
#include "intake/download_list.h"

namespace tw {

namespace {

constexpr int solicitations = 1;
constexpr int one_new = 2;

std::vector<GridColumn> file_columns()
{
    return {
        {"Reference No.", "dnrnam_j18", 95},
        {"File Created", "adddte_j18", 125},
        {"Description", "dnldes_j18", 100},
        GridColumn("Size", "bytsiz_j18", 70).masked("###,###,###"),
    };
}

} // namespace

DownloadsPage::DownloadsPage()
    : Page("Downloable Files"),
      files_(grid("Files", file_columns())),
      import_(button("Import Download", [this] {
          clear_status();
          const Completion imported = import_chosen_file();
          show_status(imported ? 0 : 1, imported.text());
      }))
{
    files_.on_header_double_click([this](const GridColumn& column) {
        clear_status();
        sort_from_top(files_, column.source);
    });
    place(Stack{
        files_,
        Line{type_, button("View Downloads", [this] { refresh_download_page(); }), stretch, which_,
            import_.disabled()},
    });
}

void DownloadsPage::activated()
{
    if (!list_)
        refresh_download_page();
    files_.focus();
}

void DownloadsPage::refresh_download_page()
{
    // Contract files build on each other, so they are imported only in their order.
    const bool may_choose = type_.chosen() == solicitations;
    if (!may_choose)
        which_.choose(one_new);
    which_.set_enabled(may_choose);
    files_.set_enabled(may_choose);
    import_.set_enabled(false);
    files_.set_visible(false);

    show_status(0, "Downloading solicitation file information.");
    const Result<Table> fetched = dnltyp_to_dnl_view(may_choose ? solicitation_file : contract_file);
    if (!fetched)
        return show_status(1, fetched.text());
    const Completion shown = or_failure([&] {
        new_dnl_view(*fetched);
        std::ignore = seek_new_download(list_);
        import_.set_enabled(!list_.is_empty());
        return succeed("%1 downloadable files. ", list_.count());
    });
    show_status(shown);
    files_.focus();
}

void DownloadsPage::new_dnl_view(Table list)
{
    for (const char* column : {"dnrnam_j18", "dnldes_j18", "bytsiz_j18"})
        add_tag(list, column);
    add_tag(list, "adddte_j18", {}, Direction::descending);
    list.set_order("adddte_j18");
    list.go_top();
    files_.show(list);
    files_.set_visible(true);
    purge_table(std::exchange(list_, list));
}

Completion DownloadsPage::import_chosen_file()
{
    if (which_.chosen() == one_new) {
        if (Completion found = seek_new_download(list_); !found)
            return found;
    } else if (list_.at_end()) {
        return fail("No download file is selected.");
    }
    return import_downloadable_view(list_);
}

} // namespace tw

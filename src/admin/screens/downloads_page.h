#pragma once

#include "forms/form.h"

namespace tw {

/// The files that the maker's download area offers the account, and the import of one of them.
class DownloadsPage : public Page {
public:
    DownloadsPage();

private:
    void activated() override;
    void refresh_download_page();
    void new_dnl_view(Table list);
    Completion import_chosen_file();

    Table list_;
    Grid files_;
    Options type_ = options("File type", {"Solicitations", "Contracts"}).unlabelled().across();
    Options which_ = options("File to import", {"Selected", "One new"}).unlabelled().across();
    Button import_;
};

} // namespace tw

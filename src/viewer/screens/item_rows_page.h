#pragma once

#include "viewer/screens/viewer_page.h"

namespace tw {

/// A page within the details page. It follows the current item, and has its say on the status line.
class DetailsSubPage : public ViewerPage {
public:
    using ViewerPage::ViewerPage;

    virtual void show_item() = 0;

    /// Runs when the sub-page has become the active one.
    Handler on_activated;

private:
    void activated() override
    {
        show_item();
        on_activated();
    }
};

/// The current item's rows in one of the notice's other tables.
class ItemRowsPage : public DetailsSubPage {
public:
    struct Source {
        Table table;
        std::vector<Row> (*rows_of)(const Table& table, int trn_id);
        QString when_none;
        std::vector<GridColumn> columns;
    };

    ItemRowsPage(const QString& caption, ViewerState& viewer, Source source);
    void show_item() override;

private:
    Source source_;
    Table shown_;
};

ItemRowsPage::Source history_source(const NoticeTables& notice);
ItemRowsPage::Source destinations_source(const NoticeTables& notice);
ItemRowsPage::Source part_numbers_source(const NoticeTables& notice);

} // namespace tw

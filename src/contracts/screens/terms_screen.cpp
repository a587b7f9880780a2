#include "contracts/screens/terms_screen.h"

#include "contracts/payment_terms.h"
#include "contracts/screens/entries.h"
#include "contracts/screens/lists.h"
#include "contracts/screens/selection.h"
#include "core/date_utilities.h"
#include "platform/base/clock.h"

namespace tw {
namespace {

class TermsPage : public EditPage {
public:
    TermsPage() : EditPage("Terms")
    {
        const Form boxes{
            description_,
            terms_.number("Discount Percent", "dis_pc", "##.##"),
            terms_.number("Discount days", "disday", "###"),
            terms_.number("Net due days", "netday", "###"),
        };
        place(Stack{
            grid_.after_move([this](const GridMove&) { fill(); }), Group{"", boxes}, save_and_undo({add_})});
    }

    void fill() override
    {
        terms_.take(list_);
        load();
    }

private:
    void activated() override
    {
        reopen();
        set_changed(false);
        show_status(0, "Push 'add new terms' button or click on payment term to update.");
    }

    void set_changed(bool changed) override
    {
        EditPage::set_changed(changed);
        grid_.set_enabled(!changed);
        add_.set_enabled(!changed);
        if (!changed)
            description_.focus();
    }

    bool save() override
    {
        store();
        const auto entered = [this](const char* column) { return terms_.entered().value(column); };
        const Completion saved = save_terms(list_,
            {entered("trmdes_k06").text(), entered("dis_pc_k06").number(), entered("disday_k06").integer(),
                entered("netday_k06").integer()});
        if (!saved)
            return show_status(saved);
        reopen();
        return true;
    }

    void add()
    {
        clear_status();
        const Result<int> added = add_k06({"New " + time_to_hh_mm_ss(now())});
        if (!added) {
            show_status(added.completion());
            return;
        }
        reopen(*added);
        description_.focus();
        set_changed(true);
    }

    void reopen(int idnk06 = 0)
    {
        list_ = ordered_by(all_terms(), "trmdes_k06");
        go_to_id(list_, "idnk06_k06", idnk06);
        show_list(grid_, list_);
        fill();
    }

    Table list_;
    Entries terms_{ContractTable::k06};
    TextBox description_ = terms_.text("Terms of payment description", "trmdes").chars(32);
    Grid grid_ = grid("Payment terms",
        {{"Description", "trmdes_k06", 260}, {"Percent", "dis_pc_k06", 70}, {"Disc days", "disday_k06", 70},
            {"Net days", "netday_k06", 70}});
    Button add_ = button("Add new terms", [this] { add(); });
};

class TermsScreen : public ListScreen {
public:
    TermsScreen() : ListScreen("terms", {"Terms of Payment", {560, 540}})
    {
        place(page_frame({&page_}).without_tabs());
    }

private:
    void header_double_clicked(Grid& grid, int column) override
    {
        ListScreen::header_double_clicked(grid, column);
        page_.fill();
    }

    TermsPage page_;
};

} // namespace

void open_terms_screen()
{
    desk().open_modeless(std::make_unique<TermsScreen>());
}

} // namespace tw

/*
 * Shows one fill-in block of the clause table with its title, info and clause text. The two check
 * boxes read their columns directly but write through functions that take the whole table, and a
 * change of "Show Clause" runs entered() again to refresh the text.
 */
#include "wizards/screens/quote/clauses_page.h"

#include "wizards/clause_fill_ins.h"

#include <QPlainTextEdit>

namespace tw {

QuoteClausesPage::QuoteClausesPage(QuoteGuide& guide) : QuoteWizardPage("Fillin Clauses", guide)
{
    const Binding as_default{field(blocks_, "dfault_cbb").get,
        [this](const Value& is_on) { use_clause_as_default(blocks_, is_on.flag()); }};
    const Binding is_shown{
        field(blocks_, "scltxt_cbb").get, [this](const Value& is_on) { show_clause(blocks_, is_on.flag()); }};
    place(Stack{
        label("Clause title", computed([this] { return trim(blocks_.text("title_cbb")); })).bold().wide(),
        label("Clause info", computed([this] { return fill_in_block_name(blocks_) + '.'; })).wide(),
        Form{fill_in_,
            Line{check_box("Use as default", as_default).quiet(),
                check_box("Show Clause", is_shown).quiet().on_change([this] { entered(); })},
            clause_},
    });
}

void QuoteClausesPage::entered()
{
    clause_.set_visible(blocks_.flag("scltxt_cbb"));
    clause_.set_text(clause_text(blocks_));
    fill_in_.focus();
    // The cast holds only while the edit box is made of a QPlainTextEdit. With all text selected,
    // typing replaces the old fill-in.
    static_cast<QPlainTextEdit&>(fill_in_.widget()).selectAll();
}

} // namespace tw

/*
 * Walks the rows from the current place and moves the table only once a row passes the filter.
 */
#include "intake/item_steps.h"

#include "platform/base/text.h"
#include "platform/base/word_table.h"

namespace tw {

bool step_to_item(Table& items, StepFilter filter, int step)
{
    if (items.place() < 0)
        return false;
    for (int place = items.place() + step; place >= 0 && place < items.count(); place += step) {
        const Row item = items.row_at(place);
        // The right-hand comparison gives the wanted flag: true for `selected`, false for
        // `not_selected`.
        if (filter == StepFilter::any || item.flag("select") == (filter == StepFilter::selected)) {
            items.go_to(item);
            return true;
        }
    }
    return false;
}

QString no_more_items(StepFilter filter)
{
    static const WordTable<StepFilter> names{{StepFilter::any, "any"}, {StepFilter::selected, "selected"},
        {StepFilter::not_selected, "un-selected"}};
    return fmt("No more '%1' items.", names.text(filter));
}

bool has_item_beyond(const Table& items, int step)
{
    // With three items and place 0, a step of -1 leads to -1 and gives false, while +1 leads to 1
    // and gives true.
    const int place = items ? items.place() : -1;
    return place >= 0 && place + step >= 0 && place + step < items.count();
}

} // namespace tw

#include "intake/item_steps.h"

namespace tw {

bool step_to_item(Table& items, StepFilter filter, int step)
{
    if (items.place() < 0)
        return false;
    for (int place = items.place() + step; place >= 0 && place < items.count(); place += step) {
        const Row item = items.row_at(place);
        if (filter == StepFilter::any || item.flag("select") == (filter == StepFilter::selected)) {
            items.go_to(item);
            return true;
        }
    }
    return false;
}

bool has_item_beyond(const Table& items, int step)
{
    const int place = items ? items.place() : -1;
    return place >= 0 && place + step >= 0 && place + step < items.count();
}

} // namespace tw

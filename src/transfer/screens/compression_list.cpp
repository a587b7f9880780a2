#include "transfer/screens/compression_list.h"

#include "forms/combo_items.h"
#include "transfer/compression.h"

namespace tw {

int zip_sw_to_combo(ui::Combo& combo)
{
    combo.clear();
    for (const QString& choice : zip_sw_choices())
        add_item_to_combo(combo, choice);
    return 0;
}

} // namespace tw

#include "viewer/screens/viewer_page.h"

#include "viewer/idpo_rules.h"

namespace tw {

Binding ViewerPage::item_value(const QString& column) const
{
    return computed([this, column] {
        Value value;
        if (const Attempt read = tolerate([&] { value = has_item() ? items().optional(column) : Value(); });
            !read)
            return Value(read.message());
        return value;
    });
}

TextBox ViewerPage::item_box(const QString& caption, const QString& column) const
{
    return text_box(caption, item_value(column)).read_only();
}

Item ViewerPage::quantity_line() const
{
    const Binding quantity =
        computed([this] { return has_item() ? sol_row_to_solqty_string(items()) : QString(); });
    return Line{text_box("quantity", quantity).read_only().right_aligned().chars(13),
        item_box("unit", "unit").unlabelled().chars(4)};
}

NumberBox ViewerPage::estimated_value() const
{
    return number_box("estimated value", "##,###,###.##", item_value("est_value")).read_only();
}

CheckBox ViewerPage::select_box() const
{
    return check_box("select?", field(items(), "select")).live();
}

Item ViewerPage::current_item(std::vector<Item> more) const
{
    more.insert(more.begin(),
        {
            item_box("item no", "item_no").right_aligned().chars(7),
            item_box("part no", "part_no"),
            item_box("description", "desc"),
            item_box("nsn", "nsn").chars(18),
            item_box("manufacturer", "mfg_name"),
            item_box("agency", "agency").chars(10),
            quantity_line(),
            estimated_value(),
        });
    return Group{"current item", Form(std::move(more))};
}

} // namespace tw

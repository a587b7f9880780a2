/*
 * Makes the boxes through which pages show and edit a contract row. A box made by Entries loads
 * from one set of values and stores into another, so the row itself is untouched until the page
 * saves what was entered. The free functions add blocks and behaviour that pages also use without
 * an Entries object.
 */
#include "contracts/screens/entries.h"

#include "contracts/screens/lists.h"
#include "core/decode_table.h"

namespace tw {
namespace {

/// Room for capitals in a short code, and no more than a name needs in a long text.
int chars_for(int width)
{
    // A width of 8 gives 12 characters; from a width of 20 on, the result stays at 24.
    return std::min(width + 4, 24);
}

} // namespace

Binding Entries::bind(const QString& stem)
{
    // The getter reads shown_ and the setter writes entered_, so storing does not alter what was
    // loaded. The layout supplies the width that text() asks for. The binding refers to members of
    // this object, which must therefore outlive the boxes and is not copyable.
    const QString column = column_of(table_, stem);
    Binding binding = field(shown_, column, layout_of(table_));
    binding.set = field(entered_, column).set;
    return binding;
}

TextBox Entries::text(const QString& caption, const QString& stem)
{
    const Binding binding = bind(stem).trimmed();
    return text_box(caption, binding).chars(chars_for(binding.width()));
}

TextBox Entries::code(const QString& caption, const QString& stem)
{
    return in_upper_case(text(caption, stem));
}

TextBox Entries::shown(const QString& caption, const QString& stem)
{
    return text_box(caption, bind(stem)).read_only();
}

NumberBox Entries::number(const QString& caption, const QString& stem, const QString& mask)
{
    return number_box(caption, mask, bind(stem));
}

CheckBox Entries::request(const QString& caption, const QString& stem)
{
    return check_box(caption, bind(stem).as_flag("y", "n"));
}

Item Entries::ship_to()
{
    return Line{code("Ship To", "st_cod"),
        combo("Ship To type", bind("st_typ")).choices({"ST", "SV"}).unlabelled().chars(5), stretch};
}

Item Entries::product()
{
    return Form{
        Line{text("NSN", "nsn"), code("Mfg's CAGE", "mcage"), code("Part Number", "mpn"), stretch},
        text_box("Description", bind("desc").trimmed()),
    };
}

Item Entries::address(const QString& title, const QString& party)
{
    // The party and the part make the stem: "pr" and "_cod" give "pr_cod". The title goes into the
    // known name, because a page shows several such groups with equal captions, and "Address"
    // occurs twice within one.
    const auto box = [&](const QString& caption, const char* part, const char* name) {
        return shown(caption, party + part).known_as(title + name);
    };
    return Group{title,
        Form{
            box("Code", "_cod", " Code").chars(10),
            box("Name", "_na1", " Name"),
            box("Address", "_na2", " Address"),
            box("Address", "_ad1", " Address line 2"),
            Line{box("City ST Zip", "_cty", " City ST Zip"),
                box("State", "_stt", " State").unlabelled().chars(3),
                box("Zip", "_zip", " Zip").unlabelled().chars(10)},
        }};
}

Item Entries::contacts()
{
    return contact_boxes([this](const QString& caption, const QString& stem) { return text(caption, stem); });
}

TextBox in_upper_case(TextBox box)
{
    box = box.upper_case();
    // What is loaded has not been typed, and may be in lower case. Shown in upper case, it is stored so.
    Binding& binding = box.state().binding;
    // The old getter is copied into the lambda before it is replaced; reading it through the
    // binding at call time would make the new getter call itself. The reference makes the change
    // reach the box's own state.
    binding.get = [load = binding.get] { return Value(upper(load().text())); };
    return box;
}

Item contact_boxes(const std::function<TextBox(const QString&, const QString&)>& box)
{
    return Group{"Contacts",
        Form{
            box("ACO Name", "ac_nam"),
            box("ACO Phone No", "ac_tel"),
            box("Contract Mgr", "cr_nam"),
            box("Phone No", "cr_tel"),
            box("Fax No", "cr_fax"),
        }};
}

Item contract_heading(Table& contracts, std::vector<Item> others)
{
    // Date and value are a fallback: a caller that passes boxes of its own gets those instead.
    if (others.empty()) {
        others = {text_box("Date", field(contracts, "cntdte_k01")).read_only().chars(12),
            number_box("Value", money_mask, field(contracts, "cvalue_k01")).read_only()};
    }
    // Put in front whatever follows: with a CLIN and an NSN box the line reads contract number,
    // release, CLIN, NSN.
    others.insert(others.begin(),
        {text_box("Contract No", field(contracts, "po_no_k01")).read_only().chars(24),
            text_box("Release", field(contracts, "rel_no_k01")).read_only().chars(8)});
    others.push_back(stretch);
    return Group{"", Line(std::move(others))};
}

Combo decode_combo(const QString& caption, const QString& element, Binding binding)
{
    Combo list = combo(caption, std::move(binding));
    // The text comes first and the value second. The code is trimmed, so that what gets stored
    // carries no padding.
    for (const Row row : decode_list(element).rows())
        list.add(row.text("codesc_e08"), trim(row.text("decode_e08")));
    return list;
}

} // namespace tw

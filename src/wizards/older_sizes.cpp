/*
 * Works out how far the older wizard scales to a display, and makes and reads the table that says
 * which objects take part. The builder writes container and object names as separate columns, and
 * the reader joins them again into full names.
 */
#include "wizards/older_sizes.h"

#include "core/table_access.h"
#include "platform/table/transaction.h"
#include "wizards/older_page_rules.h"

namespace tw {
namespace {

constexpr double design_display_width = 800;
constexpr int widest_unscaled_display = 1024;

} // namespace

// A width of 640 gives 0.8, and other widths up to 1024 give 1. At 1280 the factor would be 1.6,
// but a design 600 high in a room of 720 limits it to 1.2.
double older_resize_factor(int display_width, const QSize& design, const QSize& room)
{
    const double factor = display_width / design_display_width;
    if (display_width == smallest_display_width)
        return factor;
    if (display_width <= widest_unscaled_display)
        return 1;
    // Multiplying by 1.0 avoids integer division. The upper bound is above 1 here, as std::clamp
    // requires, because the width exceeds 1024.
    return std::clamp(1.0 * room.height() / design.height(), 1.0, factor);
}

void build_size_table(const Path& file)
{
    Table table = Table::create(file,
        {column::text("con_name", 60), column::text("obj_name", 60), column::text("obj_type", 30),
            column::text("act_name", 20)});
    const auto add = [&](const QString& container, const QString& name, const QString& kind) {
        table.append(
            {{"con_name", container}, {"obj_name", name}, {"obj_type", kind}, {"act_name", "resized"}});
    };
    Transaction transaction;
    add("", "Form1", "FORM");
    // Container names end in a dot, because names_to_resize joins the columns without a separator.
    add("FORM1.", "PageFrame1", "PAGEFRAME");
    for (int page = 1; page <= static_cast<int>(OlderPage::save); ++page)
        add("FORM1.PAGEFRAME1.", fmt("Page%1", page), "PAGE");
    transaction.commit();
}

QStringList names_to_resize(const Path& size_table)
{
    QStringList names;
    tolerate([&] {
        for (const Row row : open_table(size_table, Access::exclusive).rows()) {
            if (row.text("act_name") == "resized")
                names << upper(row.text("con_name") + row.text("obj_name"));
        }
    });
    return names;
}

} // namespace tw

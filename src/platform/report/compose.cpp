/*
 * Sets a report in one recursive walk. compose() reads the layout, and a Composer then goes down
 * the group levels, setting a group's header, then its contents, then its footer. The rows of a
 * band become slices, which go to the paginator together with what a page would need if it opened
 * there. standing_ grows as repeatable rows are set and is cut back when their group or detail row
 * ends.
 */
#include "platform/report/paginator.h"

namespace tw::report {
namespace {

/// A band up to this tall, in points, is not parted.
constexpr double short_band = 160;

/// Walks the groups and rows of a report and hands their bands to the paginator.
class Composer {
public:
    Composer(const ReportLayout& layout, const ReportData& data) : layout_(layout), data_(data), setter_(data)
    {
    }

    std::vector<Marks> pages()
    {
        add_group(0, data_.whole());
        return paginator_.finish();
    }

private:
    void add_group(size_t level, Place place)
    {
        const size_t standing = standing_.size();
        const Group& group = layout_.groups[level];
        add_band(group.header, place, true);
        if (level + 1 < layout_.groups.size())
            add_inner_groups(level + 1, *place.run);
        else
            add_details(place.run);
        // The footer is set on the group's last row, so the run must not be empty; compose()
        // returns early for empty data.
        place.row = place.run->end - 1;
        add_band(group.footer, place, false);
        standing_.resize(standing);
    }

    void add_inner_groups(size_t level, const Run& outer)
    {
        int ordinal = 0;
        for (size_t row = outer.begin; row < outer.end;) {
            // run->end must lie past row, or the loop would not advance. Runs 0 to 4 and 4 to 10
            // of one outer run get the ordinals 1 and 2.
            const auto run = data_.run_from(row, level);
            add_group(level, {row, run, ++ordinal});
            row = run->end;
        }
    }

    void add_details(const std::shared_ptr<Run>& run)
    {
        const size_t standing = standing_.size();
        int ordinal = 0;
        for (size_t row = run->begin; row < run->end; ++row) {
            add_band(layout_.detail, {row, run, ++ordinal}, false);
            standing_.resize(standing);
        }
    }

    void add_band(const Band& band, const Place& place, bool leads_on)
    {
        std::vector<Slices> rows;
        std::vector<Slice*> slices;
        double height = 0;
        for (const BandRow& row : band) {
            for (Slice& slice : rows.emplace_back(setter_.set(row, place))) {
                slices.push_back(&slice);
                height += slice.gap + slice.height;
            }
        }
        // The choice rests on the height of the whole band, so its rows are all set before the
        // first is added. A header of three 50-point slices (150) keeps them together and with
        // what follows; at 200 points only its last slice is marked. The pointers lead into rows,
        // so this must be done before the rows are moved out.
        for (Slice* slice : slices) {
            if (slice == slices.back() ? leads_on : height <= short_band)
                slice->keep_with_next = true;
        }
        for (size_t index = 0; index < band.size(); ++index)
            add_row(band[index], place, std::move(rows[index]));
    }

    void add_row(const BandRow& row, const Place& place, Slices slices)
    {
        if (row.style.new_page && !slices.empty())
            paginator_.break_page(row.style.new_document);
        // Made before the row joins standing_, so that a page which opens with this row does not
        // repeat it as well.
        const auto opening = std::make_shared<const PageOpening>(opening_for(row, place));
        if (row.style.repeat || (row.style.heading && !slices.empty()))
            standing_.push_back({&row, place});
        for (Slice& slice : slices)
            paginator_.add(std::move(slice), opening);
    }

    /// The rows marked to repeat, and then the latest heading of the row's own columns.
    PageOpening opening_for(const BandRow& row, const Place& place) const
    {
        PageOpening opening{.place = data_.whole()};
        opening.place.row = place.row;
        const PlacedRow* heading = nullptr;
        for (const PlacedRow& standing : standing_) {
            if (standing.row->style.repeat)
                opening.repeats.push_back(standing);
            else if (!row.columns.isEmpty() && standing.row->columns == row.columns)
                heading = &standing;
        }
        // A heading takes the place of the earlier one for the same columns, so it does not get
        // that one above it.
        if (heading && !row.style.heading)
            opening.repeats.push_back(*heading);
        return opening;
    }

    const ReportLayout& layout_;
    const ReportData& data_;
    RowSetter setter_;
    Paginator paginator_{layout_, setter_};
    /// The rows that may be repeated, of the groups that are under way.
    std::vector<PlacedRow> standing_;
};

} // namespace
} // namespace tw::report

namespace tw {

Printout compose(const Report& report)
{
    const report::ReportLayout layout = report::read_layout(report.layout);
    const report::ReportData data(report, layout);
    if (data.is_empty())
        return {.paper = layout.paper};
    return {layout.title.fill(report::PlaceScope(data, data.whole())).text, layout.paper,
        report::Composer(layout, data).pages()};
}

} // namespace tw

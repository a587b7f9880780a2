#include "platform/report/paginator.h"

#include "platform/base/error.h"

namespace tw::report {
namespace {

/// Between a page band and the body, in points.
constexpr double band_gap = 8;

} // namespace

void Paginator::add(Slice slice, std::shared_ptr<const PageOpening> opening)
{
    // Mere space and rules go with what follows them, so they never make a page of their own.
    const bool keep = slice.keep_with_next || slice.height == 0;
    waiting_.push_back({std::move(slice), std::move(opening)});
    if (!keep)
        place_waiting();
}

void Paginator::break_page(bool new_document)
{
    place_waiting();
    page_is_open_ = false;
    if (new_document)
        page_number_ = 0;
}

void Paginator::place_waiting()
{
    double height = 0;
    for (const Waiting& waiting : waiting_)
        height += waiting.slice.gap + waiting.slice.height;
    if (y_ + height > bottom_ && height <= (bottom_ - top_) / 2)
        page_is_open_ = false;

    for (auto& [slice, opening] : waiting_) {
        if (!page_is_open_ || y_ + slice.gap + slice.height > bottom_) {
            if (slice.height == 0)
                continue;
            open_page(*opening);
            if (y_ == top_)
                slice.gap = 0;
        }
        put(slice);
    }
    waiting_.clear();
}

/// The number of pages is not known yet, so a page band gets room for being on the last page or not.
double Paginator::tallest(const Band& band, Place place)
{
    double height = 0;
    for (const int pages : {place.page, place.page + 1}) {
        place.pages = pages;
        height = std::max(height, setter_.set_whole(band, place).height);
    }
    return height > 0 ? height + band_gap : 0;
}

void Paginator::open_page(const PageOpening& opening)
{
    Place place = opening.place;
    place.page = ++page_number_;
    pages_.push_back({place});
    page_is_open_ = true;
    y_ = top_ = layout_.margin + tallest(layout_.page_header, place);
    bottom_ = layout_.paper.height() - layout_.margin - tallest(layout_.page_footer, place);

    for (PlacedRow repeat : opening.repeats) {
        repeat.place.continued = true;
        for (Slice& slice : setter_.set(*repeat.row, repeat.place)) {
            if (y_ == top_)
                slice.gap = 0;
            put(slice);
        }
    }
}

void Paginator::put(const Slice& slice)
{
    y_ += slice.gap;
    if (y_ + slice.height > bottom_)
        throw Error(ErrorNumber::bad_layout, "Band is too large to fit on the page.");
    pages_.back().marks.add(slice.marks, {0, y_});
    y_ += slice.height;
}

std::vector<Marks> Paginator::finish()
{
    place_waiting();
    std::vector<Marks> finished(pages_.size());
    int pages = 0;
    for (size_t index = pages_.size(); index-- > 0;) {
        Page page = std::move(pages_[index]);
        // Going backwards, the first page met of each document is its last.
        page.place.pages = pages = std::max(pages, page.place.page);
        const Slice footer = setter_.set_whole(layout_.page_footer, page.place);
        finished[index].add(setter_.set_whole(layout_.page_header, page.place).marks, {0, layout_.margin});
        finished[index].add(page.marks, {});
        finished[index].add(footer.marks, {0, layout_.paper.height() - layout_.margin - footer.height});
        if (page.place.page == 1)
            pages = 0;
    }
    return finished;
}

} // namespace tw::report

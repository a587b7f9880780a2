#pragma once

#include "platform/report/row_setter.h"

namespace tw::report {

struct PlacedRow {
    const BandRow* row = nullptr;
    Place place;
};

/// What a page needs to begin with a certain row.
struct PageOpening {
    /// For the page bands.
    Place place;
    /// Rows of earlier pages to set again above it.
    std::vector<PlacedRow> repeats;
};

/// Fills pages with slices, between the page bands.
class Paginator {
public:
    Paginator(const ReportLayout& layout, RowSetter& setter) : layout_(layout), setter_(setter) {}

    void add(Slice slice, std::shared_ptr<const PageOpening> opening);
    /// What follows begins a page; for a new document that is page 1.
    void break_page(bool new_document);
    std::vector<Marks> finish();

private:
    struct Waiting {
        Slice slice;
        std::shared_ptr<const PageOpening> opening;
    };
    struct Page {
        Place place;
        Marks marks;
    };

    void place_waiting();
    void open_page(const PageOpening& opening);
    void put(const Slice& slice);
    double tallest(const Band& band, Place place);

    const ReportLayout& layout_;
    RowSetter& setter_;
    std::vector<Page> pages_;
    /// Slices that are to stay together.
    std::vector<Waiting> waiting_;
    bool page_is_open_ = false;
    int page_number_ = 0;
    double top_ = 0;
    double y_ = 0;
    double bottom_ = 0;
};

} // namespace tw::report

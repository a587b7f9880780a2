#pragma once

#include "platform/base/path.h"

#include <QRectF>

#include <functional>
#include <vector>

class QPainter;

// Lengths are points, from the paper's top left corner.
namespace tw {

struct Typeface {
    double size = 9.5;
    bool bold = false;
    bool italic = false;
    bool fixed = false;
    bool muted = false;
};

/// One line of text that begins at a point of its baseline.
struct TextMark {
    QPointF start;
    Typeface face;
    QString text;
};

/// A rule or a patch of shading.
struct AreaMark {
    QRectF area;
    /// From 0 for black to 255 for white.
    int grey = 0;
};

/// Everything on a page, or on a slice of one. Areas lie beneath the texts.
struct Marks {
    std::vector<AreaMark> areas;
    std::vector<TextMark> texts;

    void add(const Marks& others, QPointF offset);
};

/// A report set into pages. The preview, the printer and the file all show the same one.
struct Printout {
    QString title;
    QSizeF paper;
    std::vector<Marks> pages;
    /// For a printout of images: paints what lies beneath a page's marks.
    std::function<void(QPainter& painter, int page)> paint_picture;

    int page_count() const { return static_cast<int>(pages.size()); }
    /// Pages count from 0. The painter's unit is the point.
    void paint(QPainter& painter, int page) const;
    /// The page's words, line by line, with two blanks between cells.
    QString text(int page) const;
    /// Replaces the file in one step.
    void write_pdf(const Path& file) const;
};

} // namespace tw

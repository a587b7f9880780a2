/*
 * Draws finished pages, reads them back as plain text and writes them to a PDF. paint() draws a
 * page for the file as well as for the printer classes; its callers scale the painter to points
 * beforehand. On a page the picture comes first, then the shading and rules, then the texts.
 */
#include "platform/report/printout.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/report/type_case.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace tw {
namespace {

const QColor muted_ink(85, 85, 85);

void paint_text(QPainter& painter, const TextMark& mark)
{
    const QTransform page = painter.transform();
    const double scale = mark.face.size / report::master_font_size;
    // Moving must come before scaling, or the start point would be scaled too. The text is drawn
    // in the master font and brought to the face's size by the painter.
    painter.translate(mark.start);
    painter.scale(scale, scale);
    painter.setFont(report::master_font(mark.face));
    painter.setPen(mark.face.muted ? muted_ink : Qt::black);
    painter.drawText(QPointF(), mark.text);
    // Returns to the caller's scale, so that the next mark is again placed in points.
    painter.setTransform(page);
}

} // namespace

void Marks::add(const Marks& others, QPointF offset)
{
    for (const AreaMark& mark : others.areas)
        areas.push_back({mark.area.translated(offset), mark.grey});
    for (const TextMark& mark : others.texts)
        texts.push_back({mark.start + offset, mark.face, mark.text});
}

void Printout::paint(QPainter& painter, int page) const
{
    if (paint_picture)
        paint_picture(painter, page);
    // The lightest first, so that no shading covers a rule.
    std::vector<AreaMark> areas = pages.at(page).areas;
    // Sorts a copy, so the page itself keeps its order; equal greys stay in the order in which
    // they were added.
    std::ranges::stable_sort(areas, std::greater(), &AreaMark::grey);
    for (const AreaMark& mark : areas)
        painter.fillRect(mark.area, QColor(mark.grey, mark.grey, mark.grey));
    for (const TextMark& mark : pages.at(page).texts)
        paint_text(painter, mark);
}

QString Printout::text(int page) const
{
    QStringList lines;
    double baseline = -1;
    for (const TextMark& mark : pages.at(page).texts) {
        // Stores this baseline while comparing the one before. Texts share a line only when they
        // follow one another at exactly the same height.
        if (std::exchange(baseline, mark.start.y()) == mark.start.y())
            lines.back() += "  " + mark.text;
        else
            lines << mark.text;
    }
    return lines.join('\n');
}

void Printout::write_pdf(const Path& file) const
{
    // Made in memory, because Qt's writer does not tell when a write fails.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    QPdfWriter writer(&content);
    writer.setTitle(title);
    writer.setCreator("Tarnwick");
    // Without ExactMatch Qt may take a standard size that is merely close to the paper's.
    writer.setPageSize(QPageSize(paper, QPageSize::Point, {}, QPageSize::ExactMatch));
    writer.setPageMargins({});

    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(ErrorNumber::component, "The PDF writer could not be started.");
    const double dots_per_point = writer.resolution() / 72.0;
    painter.scale(dots_per_point, dots_per_point);
    for (int page = 0; page < page_count(); ++page) {
        // The writer starts with a page already open, so the first one needs no call.
        if (page > 0)
            writer.newPage();
        paint(painter, page);
    }
    // Qt completes the PDF here, so the content must not be read earlier.
    painter.end();
    replace_file(file, content.data());
}

} // namespace tw

/*
 * Paints one page of a document with a caption below it. Changing the document, the page or the
 * turn drops the cached picture and asks for a repaint, and the next paint event renders the page
 * at the size that it needs.
 */
#include "documents/screens/image_view.h"

#include "platform/base/text.h"

#include <QKeyEvent>
#include <QPainter>

namespace tw {

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName("Document");
    setFocusPolicy(Qt::StrongFocus);
}

void ImageView::show_document(ImageDocument document)
{
    // A trial rendering of one pixel makes a damaged first page throw here, before any member has
    // changed, so the earlier document stays on view.
    if (document.page_count() > 0)
        document.image(1, {1, 1});
    document_ = std::move(document);
    page_ = 1;
    set_quarter_turns(0);
}

void ImageView::set_quarter_turns(int turns)
{
    quarter_turns_ = turns;
    shown_ = {};
    update();
}

void ImageView::turn_page(int step)
{
    // The inner maximum keeps the upper bound at 1 for an empty document; `std::clamp` must not
    // get a bound below the lower one.
    page_ = std::clamp(page_ + step, 1, std::max(document_.page_count(), 1));
    set_quarter_turns(quarter_turns_);
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(84, 90, 98));
    if (document_.page_count() == 0)
        return;

    const ImagePage& page = document_.page(page_);
    const int degrees = page.header_rotation + 90 * quarter_turns_;
    const int caption_height = fontMetrics().height() + 6;
    const QRectF room = rect().adjusted(6, 6, -6, -caption_height);
    // A page on its side is fitted into the room with width and height exchanged, because the
    // painter turns it only afterwards.
    const QSizeF size = page.inches().scaled(
        degrees % 180 == 0 ? room.size() : room.size().transposed(), Qt::KeepAspectRatio);
    // Rendered again only when the size in device pixels differs. The cleared picture is 0 by 0
    // and the wanted size is at least 1 by 1, so clearing always forces a rendering.
    if (const QSize pixels = (size * devicePixelRatioF()).toSize().expandedTo({1, 1});
        shown_.size() != pixels)
        shown_ = page.render(pixels);

    painter.setPen(Qt::white);
    painter.drawText(QRect(0, height() - caption_height, width(), caption_height), Qt::AlignCenter,
        fmt(shown_.isNull() ? "Page %1 of %2 cannot be read." : "Page %1 of %2", page_,
            document_.page_count()));
    // With the origin in the middle of the room, the page turns about its own centre.
    painter.translate(room.center());
    painter.rotate(degrees);
    painter.drawImage(QRectF({-size.width() / 2, -size.height() / 2}, size), shown_);
}

void ImageView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier
        && (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp))
        turn_page(event->key() == Qt::Key_PageDown ? 1 : -1);
    else
        event->ignore();
}

void ImageView::wheelEvent(QWheelEvent* event)
{
    // One notch towards the user is -120 and gives step 1, the next page; 240 goes two pages back.
    turn_page(-event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
}

} // namespace tw

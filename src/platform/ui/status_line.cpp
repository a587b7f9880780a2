/*
 * Maps status codes to colours, and paints a label of up to two lines on a rounded background.
 * Painting lays the text out afresh from text() each time, so what is cut short on the screen
 * stays whole in the label.
 */
#include "platform/ui/status_line.h"

#include "platform/ui/look.h"

#include <QPainter>
#include <QTextLayout>

namespace tw::ui {

QColor status_colour(StatusColours colours, int code)
{
    if (code == 0)
        return {192, 192, 192};
    if (code < 0)
        return colours == StatusColours::by_value ? Qt::cyan : Qt::red;
    if (colours == StatusColours::with_notice && code == 2)
        return Qt::cyan;
    // The lowest byte is red, the next green, the third blue: 255 gives pure red and 65280 pure
    // green. Codes 1 to 99 go on to yellow.
    if (colours == StatusColours::by_value && code >= 100)
        return {code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF};
    return Qt::yellow;
}

StatusLine::StatusLine() : background_(status_colour(StatusColours::standard, 0))
{
    setTextFormat(Qt::PlainText);
}

void StatusLine::display(const QColor& background, const QString& text)
{
    if (background == background_ && text == this->text())
        return;
    background_ = background;
    setText(text);
    setAccessibleDescription(text);
    // The paragraph makes the tip rich text, which Qt wraps; the escaping keeps markup characters
    // in the text literal.
    setToolTip(text.trimmed().isEmpty() ? QString() : "<p>" + text.toHtmlEscaped() + "</p>");
    // At once, because the step that the text announces may keep the event loop waiting.
    repaint();
}

QSize StatusLine::sizeHint() const
{
    return {200, 2 * fontMetrics().height() + 3};
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background_);
    painter.drawRoundedRect(rect(), 4, 4);

    const QRect room = rect().adjusted(8, 0, -8, 0);
    const QString whole = text().replace("\r\n", " ").replace('\n', ' ').trimmed();
    QTextLayout layout(whole, font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(room.width());
    // Only the first line is laid out; what it did not take is elided as one piece to form the
    // second.
    const QString rest = whole.mid(first.textLength());
    QString shown = whole.left(first.textLength());
    if (!rest.isEmpty())
        shown += '\n' + fontMetrics().elidedText(rest, Qt::ElideRight, room.width());
    layout.endLayout();

    painter.setPen(text_colour_on(background_));
    painter.drawText(room, Qt::AlignVCenter, shown);
}

} // namespace tw::ui

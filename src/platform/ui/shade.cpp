/*
 * Keeps a translucent sheet right below the front widget, so that what lies under it on the
 * surface looks dimmed. Event filters on the surface and on the front widget tell it when to
 * resize or repaint.
 */
#include "platform/ui/shade.h"

#include <QEvent>
#include <QPainter>

namespace tw::ui {

Shade::Shade(QWidget* surface) : QWidget(surface)
{
    setObjectName("shade");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    surface->installEventFilter(this);
    hide();
}

void Shade::cover_all_but(QWidget* front)
{
    if (front_)
        front_->removeEventFilter(this);
    front_ = front;
    setVisible(front);
    if (!front)
        return;
    front->installEventFilter(this);
    setGeometry(parentWidget()->rect());
    stackUnder(front);
    update();
}

bool Shade::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == parentWidget())
        setGeometry(parentWidget()->rect());
    else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched == front_)
        update();
    return false;
}

void Shade::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 32, 44, 110));
    if (!front_)
        return;
    const QRect edge = front_->geometry();
    for (int step = 1; step <= 8; ++step) {
        painter.setPen(QColor(0, 0, 0, 72 - 8 * step));
        // The outlines sit two pixels low, so the shadow is deeper below than above; their alpha
        // falls from 64 at step 1 to 8 at step 8.
        painter.drawRect(edge.adjusted(-step, 2 - step, step - 1, step + 1));
    }
}

} // namespace tw::ui

#include "platform/base/text.h"
#include "platform/ui/look.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen_frame.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

namespace tw::test {
namespace {

QString name_of(const QWidget& member)
{
    const QString name =
        member.accessibleName().isEmpty() ? member.property("text").toString() : member.accessibleName();
    return '"' + name + "\" (" + member.metaObject()->className() + ')';
}

bool is_clipped(const QWidget& member)
{
    if (const auto* label = qobject_cast<const QLabel*>(&member)) {
        if (dynamic_cast<const ui::StatusLine*>(label))
            return false;
        return label->wordWrap() ? label->heightForWidth(label->width()) > label->height() + 2
                                 : label->sizeHint().width() > label->width() + 1;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&member))
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 6 > button->width();
    if (member.inherits("QAbstractButton") || member.inherits("QTabBar"))
        return member.sizeHint().width() > member.width() + 6;
    if (member.inherits("QLineEdit") || member.inherits("QComboBox"))
        return member.fontMetrics().height() + 2 > member.height();
    return false;
}

void collect_faults(const QWidget& container, QStringList& faults)
{
    std::vector<QWidget*> members = ui::members_of(container);
    std::erase_if(members, [](const QWidget* member) { return !member->isVisible(); });
    for (auto at = members.begin(); at != members.end(); ++at) {
        const QWidget& member = **at;
        const ui::Kind kind = ui::kind_of(member);
        const bool is_leaf = kind == ui::Kind::control || kind == ui::Kind::grid;
        // The foot of a page is empty, so it may reach beyond its frame or under the status line.
        const bool has_free_foot = kind == ui::Kind::page || kind == ui::Kind::page_frame;
        if (!has_free_foot && !container.rect().adjusted(0, 0, 2, 2).contains(member.geometry()))
            faults << name_of(member) + " is cut off";
        if (is_leaf && is_clipped(member))
            faults << name_of(member) + " is too small for its text";
        if (is_leaf && (member.focusPolicy() & Qt::TabFocus) && member.accessibleName().isEmpty())
            faults << name_of(member) + " has no name";
        for (auto other = at + 1; other != members.end() && !has_free_foot; ++other) {
            if (member.geometry().adjusted(1, 1, -1, -1).intersects((*other)->geometry()))
                faults << name_of(member) + " overlaps " + name_of(**other);
        }
        if (!is_leaf)
            collect_faults(member, faults);
    }
}

/// Whether Tab keeps to the reading order: a second column may begin above, to the right of the first, but
/// a Tab to a control wholly above the one before, and not wholly to its right, goes back. The Tab from the
/// last control round to the first is the one turn allowed.
void collect_tab_faults(const QWidget& screen, QStringList& faults)
{
    std::vector<QWidget*> order = ui::tab_stops(screen);
    std::erase_if(order, [](const QWidget* stop) { return !stop->isVisible(); });
    // A box that only shows may be passed over, and so may an option that the arrow keys reach from the
    // chosen one; whatever else acts must be reachable.
    for (const QWidget* widget : screen.findChildren<QWidget*>()) {
        const auto* option = qobject_cast<const QRadioButton*>(widget);
        const bool acts = (widget->inherits("QAbstractButton") || widget->inherits("QComboBox")
                              || widget->inherits("QAbstractItemView"))
            && !widget->testAttribute(Qt::WA_TransparentForMouseEvents) && !(option && !option->isChecked());
        if (acts && ui::kind_of(*widget) != ui::Kind::none && widget->isVisible() && widget->isEnabled()
            && std::ranges::find(order, widget) == order.end())
            faults << name_of(*widget) + " cannot be reached with Tab";
    }
    const auto place = [&](const QWidget* widget) {
        return QRect(widget->mapTo(&screen, QPoint()), widget->size());
    };
    QStringList turns;
    for (std::size_t at = 0; at < order.size(); ++at) {
        const QRect from = place(order[at]);
        const QRect to = place(order[(at + 1) % order.size()]);
        if (to.bottom() < from.top() && to.left() < from.right())
            turns << name_of(*order[at]) + " to " + name_of(*order[(at + 1) % order.size()]);
    }
    if (turns.size() > 1)
        faults << "Tab goes back up " + turns.join("; ");
}

/// Text of every kind, a grid's columns included, is drawn at the readable size or above.
void collect_small_text(const QWidget& screen, QStringList& faults)
{
    const auto is_small = [](const QFont& font) { return font.pointSizeF() < ui::least_readable_points; };
    for (const QWidget* widget : screen.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (is_small(widget->font()))
            faults << name_of(*widget)
                    + fmt(" draws its text at %1 points", QString::number(widget->font().pointSizeF()));
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        const QAbstractItemModel* rows = view ? view->model() : nullptr;
        for (int column = 0; rows && column < rows->columnCount(); ++column) {
            const QVariant font = rows->headerData(column, Qt::Horizontal, Qt::FontRole);
            if (font.isValid() && is_small(font.value<QFont>()))
                faults << name_of(*widget)
                        + fmt(" draws column %1 at %2 points", column + 1,
                            QString::number(font.value<QFont>().pointSizeF()));
        }
    }
}

/// A screen that is larger than the room it is shown in can be scrolled to every part of itself.
void collect_unreachable_parts(const ui::Screen& screen, QStringList& faults)
{
    const auto* view = screen.frame().findChild<const QScrollArea*>({}, Qt::FindDirectChildrenOnly);
    if (!view)
        return faults << "The screen lies in no scrolling view", void();
    const QSize hidden = screen.widget().size() - view->viewport()->size();
    if (hidden.width() > 0 && !view->horizontalScrollBar()->isVisible())
        faults << fmt("%1 pixels of its width can be reached by no scroll bar", hidden.width());
    if (hidden.height() > 0 && !view->verticalScrollBar()->isVisible())
        faults << fmt("%1 pixels of its height can be reached by no scroll bar", hidden.height());
}

/// Another screen's control that is drawn as it is, where it shows beside the front screen, looks as if it
/// were the front screen's: what shows of the screens below must be set apart. Judged by the pixels that the
/// main window shows against those of the control itself.
void collect_show_through(const ui::Screen& front, QStringList& faults)
{
    QWidget& surface = *ui::desk().centralWidget();
    std::vector<const ui::Screen*> stacked;
    for (const QObject* child : surface.children()) {
        for (const ui::Screen* screen : ui::desk().screens()) {
            if (&screen->frame() == child && screen->frame().isVisible())
                stacked.push_back(screen);
        }
    }
    if (stacked.size() < 2)
        return;
    const QImage shown = surface.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (auto below = stacked.begin(); below != stacked.end(); ++below) {
        if (*below == &front)
            continue;
        QRegion covered;
        for (auto above = below + 1; above != stacked.end(); ++above)
            covered += (*above)->frame().geometry();
        const QWidget& view = *(*below)->widget().parentWidget();
        const QRect in_view(view.mapTo(&surface, QPoint()), view.size());
        for (QWidget* control : (*below)->widget().findChildren<QWidget*>()) {
            const ui::Kind kind = ui::kind_of(*control);
            if ((kind != ui::Kind::control && kind != ui::Kind::grid) || !control->isVisible())
                continue;
            const QRect place(control->mapTo(&surface, QPoint()), control->size());
            const QRegion exposed = QRegion(place.intersected(in_view)) - covered;
            if (exposed.isEmpty())
                continue;
            const QImage own = control->grab().toImage();
            int opaque = 0;
            int same = 0;
            for (const QRect& part : exposed) {
                for (int y = part.top(); y <= part.bottom(); ++y) {
                    for (int x = part.left(); x <= part.right(); ++x) {
                        const QPoint inside = (QPoint(x, y) - place.topLeft()) * ratio;
                        const QRgb pixel = own.pixel(inside);
                        if (qAlpha(pixel) < 255)
                            continue;
                        ++opaque;
                        same += shown.pixel(QPoint(x, y) * ratio) == pixel;
                    }
                }
            }
            if (opaque > 0 && same * 2 > opaque)
                faults << name_of(*control) + " of \"" + (*below)->title() + "\" shows beside this screen";
        }
    }
}

} // namespace

QStringList visual_faults(const ui::Screen& screen)
{
    QStringList faults;
    const QSize room = ui::desk().inner_size() + QSize(1, 1);
    if (screen.size().boundedTo(room) != screen.size())
        faults << "The screen is larger than the main window";
    collect_faults(screen.widget(), faults);
    collect_tab_faults(screen.widget(), faults);
    collect_small_text(screen.widget(), faults);
    collect_unreachable_parts(screen, faults);
    collect_show_through(screen, faults);
    return faults;
}

QStringList buttons_out_of_sight(const ui::Screen& screen)
{
    QStringList faults;
    const auto* view = screen.frame().findChild<const QScrollArea*>({}, Qt::FindDirectChildrenOnly);
    if (!view)
        return faults;
    const QWidget& surface = *ui::desk().centralWidget();
    const QWidget& port = *view->viewport();
    const QPoint scrolled = screen.widget().mapTo(&port, QPoint());
    const QRect seen = port.rect().intersected(QRect(port.mapFrom(&surface, QPoint()), surface.size()));
    for (const QAbstractButton* button : screen.widget().findChildren<const QAbstractButton*>()) {
        if (!button->isVisible() || !(button->inherits("QPushButton") || button->inherits("QToolButton")))
            continue;
        // Where the user has scrolled the view, the button is judged where it lies with the bars at rest.
        const QRect place(button->mapTo(&port, QPoint()) - scrolled, button->size());
        if (seen.contains(place))
            continue;
        const QRect shown = place.intersected(seen);
        faults << name_of(*button)
                + (shown.isEmpty()
                        ? QString(" lies out of sight")
                        : fmt(" shows only %1 of its %2 by %3 pixels",
                            fmt("%1 by %2", shown.width(), shown.height()), place.width(), place.height()));
    }
    return faults;
}

} // namespace tw::test

#include "platform/ui/panel.h"
#include "platform/ui/screen_frame.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTabBar>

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

} // namespace

QStringList visual_faults(const ui::Screen& screen)
{
    QStringList faults;
    const QSize room = ui::desk().inner_size() + QSize(1, 1);
    if (screen.size().boundedTo(room) != screen.size())
        faults << "The screen is larger than the main window";
    collect_faults(screen.widget(), faults);
    collect_tab_faults(screen.widget(), faults);
    return faults;
}

} // namespace tw::test

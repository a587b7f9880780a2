#include "platform/ui/members.h"

#include <QLayout>
#include <QVariant>

namespace tw::ui {

void set_kind(QWidget& widget, Kind kind)
{
    static qint64 placed_so_far = 0;
    widget.setProperty("kind", static_cast<int>(kind));
    // Qt's own order of children changes when one is raised.
    widget.setProperty("reading_order", ++placed_so_far);
    // What is hidden at first still needs a place to appear in.
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

Kind kind_of(const QWidget& widget)
{
    return static_cast<Kind>(widget.property("kind").toInt());
}

std::vector<QWidget*> members_of(const QWidget& container)
{
    std::vector<QWidget*> members;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind_of(*child) != Kind::none)
            members.push_back(child);
    }
    std::ranges::sort(
        members, {}, [](const QWidget* member) { return member->property("reading_order").toLongLong(); });
    return members;
}

void freeze(QWidget& container)
{
    QLayout* layout = container.layout();
    if (!layout)
        return;
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->activate();
    layout->setGeometry(container.rect());
    delete layout;

    for (QWidget* member : members_of(container)) {
        note_design(*member);
        member->setMinimumSize(0, 0);
        member->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (kind_of(*member) != Kind::control && kind_of(*member) != Kind::grid)
            freeze(*member);
    }
}

void note_design(QWidget& member)
{
    member.setProperty("design_geometry", member.geometry());
    member.setProperty("design_font_size", member.font().pointSizeF());
}

QRect design_geometry(const QWidget& member)
{
    return member.property("design_geometry").toRect();
}

double design_font_size(const QWidget& member)
{
    return member.property("design_font_size").toDouble();
}

QString full_name(const QWidget& member)
{
    QStringList names;
    for (const QWidget* at = &member; at && kind_of(*at) != Kind::none; at = at->parentWidget()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName().toUpper());
    }
    return names.join('.');
}

void take_tab_stop(QWidget& late, const QWidget& place)
{
    late.setProperty("reading_order", place.property("reading_order"));
}

} // namespace tw::ui

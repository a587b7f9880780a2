/*
 * Walks the widgets of a screen and scales those whose full names the size table lists, the screen
 * itself first.
 */
#include "wizards/screens/older/older_scaling.h"

#include "core/pub.h"
#include "forms/scaling.h"
#include "wizards/older_sizes.h"

namespace tw {
namespace {

void resize_this_control(QWidget& member, double factor)
{
    // Taken before any scaling, because a line edit that shrinks gets its design height back: at a
    // factor of 0.8, a height of 20 stays 20.
    const QRect design = member.geometry();
    if (ui::kind_of(member) != ui::Kind::control)
        return member.setGeometry({design.topLeft() * factor, design.size() * factor});

    scale_control(member, factor);
    if (factor < 1 && member.inherits("QLineEdit"))
        member.resize(member.width(), design.height());
}

/// A member without a name of its own has its container's full name, and so goes with it.
void resize_members(const QWidget& container, const QStringList& names, double factor)
{
    for (QWidget* member : ui::members_of(container)) {
        if (names.contains(ui::full_name(*member)))
            resize_this_control(*member, factor);
        // Goes down even when the member itself is not listed, since its own members may be.
        resize_members(*member, names, factor);
    }
}

} // namespace

void resize_via_siz_tab(ui::Screen& screen, double resize_factor)
{
    const QStringList names = names_to_resize(pub.pub_default_location / size_table_name);
    if (names.contains(ui::full_name(screen.widget())))
        screen.resize(screen.size() * resize_factor);
    resize_members(screen.widget(), names, resize_factor);
}

} // namespace tw

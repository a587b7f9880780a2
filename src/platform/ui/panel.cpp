#include "platform/ui/panel.h"

#include "platform/base/error.h"
#include "platform/ui/screen.h"

namespace tw::ui {
namespace {

bool is_tab_stop(const QWidget& control)
{
    if (!control.isEnabled())
        return false;
    if (!control.inherits("QRadioButton"))
        return control.focusPolicy() & Qt::TabFocus;
    // Of a group of option buttons, only the one that stands for the group is a stop.
    const QWidget* stop = control.parentWidget()->focusProxy();
    return stop && (stop == &control || !stop->isEnabled() || stop->isHidden());
}

void collect_tab_stops(const QWidget& container, const QWidget* also, std::vector<QWidget*>& stops)
{
    for (QWidget* member : members_of(container)) {
        if (member->isHidden() && member->testAttribute(Qt::WA_WState_ExplicitShowHide) && member != also)
            continue;
        if (kind_of(*member) != Kind::control && kind_of(*member) != Kind::grid)
            collect_tab_stops(*member, also, stops);
        else if (member == also || is_tab_stop(*member))
            stops.push_back(member);
    }
}

} // namespace

Panel::Panel() : widget_(new QWidget) {}

Panel::~Panel()
{
    for (const Control& control : controls_)
        control.state().panel = nullptr;
    if (widget_ && !widget_->parent())
        delete widget_;
}

void Panel::place(const Item& content, const QMargins& margins)
{
    controls_ = arrange(content, *widget_, margins);

    // Stored layouts find grids by these names.
    int grids = 0;
    int frames = 0;
    for (const Control& control : controls_) {
        control.state().panel = this;
        if (control.state().kind == Kind::grid)
            control.widget().setObjectName("Grid" + QString::number(++grids));
        if (control.state().kind == Kind::page_frame)
            control.widget().setObjectName("PageFrame" + QString::number(++frames));
    }
}

void Panel::load()
{
    for (Control& control : controls_)
        control.load();
}

void Panel::store()
{
    for (Control& control : controls_)
        control.store();
}

void Panel::focus_first()
{
    const std::vector<QWidget*> stops = tab_stops(*widget_);
    const auto first =
        std::find_if(stops.begin(), stops.end(), [](QWidget* stop) { return !stop->inherits("QTabBar"); });
    if (!stops.empty())
        (first == stops.end() ? stops.front() : *first)->setFocus(Qt::TabFocusReason);
}

bool Panel::focus_on(const QString& name)
{
    for (const Control& control : controls_) {
        QWidget& box = control.widget();
        const QString& bound = control.state().binding.name;
        if (!name.isEmpty() && (bound == name || column_stem(bound) == name) && box.isVisibleTo(widget_)
            && box.isEnabled()) {
            box.setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

void Panel::show_status(int code, const QString& text)
{
    Screen& host = screen();
    host.comp_code_form = code;
    host.comp_text_form = text;
    host.display_comp();
}

void Panel::clear_status()
{
    screen().clear_comp();
    screen().display_comp();
}

Screen* Panel::find_screen()
{
    if (holder_)
        return holder_->panel ? holder_->panel->find_screen() : nullptr;
    return dynamic_cast<Screen*>(this);
}

Screen& Panel::screen()
{
    Screen* host = find_screen();
    if (!host)
        throw Error(ErrorNumber::internal, "The page lies in no screen.");
    return *host;
}

bool Panel::is_open()
{
    const Screen* host = find_screen();
    return host && host->is_open_;
}

std::vector<QWidget*> tab_stops(const QWidget& root, const QWidget* also)
{
    std::vector<QWidget*> stops;
    collect_tab_stops(root, also, stops);
    return stops;
}

} // namespace tw::ui

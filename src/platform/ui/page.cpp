#include "platform/ui/page.h"

#include "platform/base/waiting.h"
#include "platform/ui/look.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QTabBar>

namespace tw::ui {
namespace {

/// A scaled frame grows less than its contents, so each page keeps some room free at its foot.
constexpr int free_at_foot = 22;

class Tabs final : public QTabBar {
public:
    using QTabBar::QTabBar;

private:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(0, height() - 1, width(), 1, line_colour(palette()));
        QTabBar::paintEvent(event);
    }
};

} // namespace

class PageFrameState final : public ControlState, public std::enable_shared_from_this<PageFrameState> {
public:
    explicit PageFrameState(std::vector<Page*> all)
        : ControlState(new QWidget, {}, {}), pages(std::move(all)), tabs(new Tabs(widget))
    {
        kind = Kind::page_frame;
        is_wide = is_tall = true;
        tabs->setAccessibleName("Pages");
        tabs->setDrawBase(false);
        tabs->setExpanding(false);
        tabs->setUsesScrollButtons(false);
        set_kind(*tabs, Kind::control);

        auto* layout = new QGridLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(tabs, 0, 0);
        layout->setRowStretch(1, 1);
        for (Page* page : pages) {
            page->frame_ = this;
            page->holder_ = this;
            page->number_ = tabs->addTab(literal_caption(page->caption_)) + 1;
            page->widget().setObjectName("Page" + QString::number(page->number_));
            set_kind(page->widget(), Kind::page);
            layout->addWidget(&page->widget(), 1, 0);
            page->widget().hide();
        }
        refresh_tabs();
        connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
            // A screen reader chooses a tab without the mouse or the keys that a wait drops, and the page
            // that it would open could start a wait of its own.
            if (Waiting::is_active())
                return refresh_tabs();
            fire([=, this] { enter(index + 1); });
        });
    }

    bool can_choose(const Page& page) const
    {
        return has_tabs && page.is_enabled_ && !page.is_removed_ && !is_locked;
    }

    void refresh_tabs()
    {
        const QSignalBlocker quiet(tabs);
        for (const Page* page : pages) {
            const int index = page->number_ - 1;
            tabs->setTabText(index, literal_caption(page->caption_));
            tabs->setTabTextColor(index, page->caption_colour_);
            tabs->setTabEnabled(index, page->number_ == active || can_choose(*page));
            if (page->is_removed_)
                tabs->setTabVisible(index, false);
        }
        tabs->setCurrentIndex(std::max(active, 1) - 1);
    }

    void enter(int number)
    {
        Page& page = *pages.at(number - 1);
        if (active != 0 && active != number) {
            Page& previous = *pages[active - 1];
            // The box being left has its say while its page is still the active one.
            if (QWidget* focused = QApplication::focusWidget(); previous.widget().isAncestorOf(focused))
                focused->clearFocus();
            previous.left();
            previous.widget().hide();
        }
        active = number;
        refresh_tabs();
        page.screen().page_shown(page);
        page.widget().show();
        for (PageFrame& inner : frames_of(page)) {
            if (inner.active_page() == 0)
                inner.enter_page(1);
        }
        page.activated();
        if (active == number && !page.screen().widget().isAncestorOf(widget->window()->focusWidget()))
            page.is_enabled_ ? page.focus_first() : tabs->setFocus();
    }

    std::vector<Page*> pages;
    QTabBar* tabs;
    int active = 0;
    bool has_tabs = true;
    bool is_locked = false;
};

namespace {

PageFrameState& state_of(const PageFrame& frame)
{
    return static_cast<PageFrameState&>(frame.state());
}

} // namespace

Page::Page(QString caption) : caption_(std::move(caption))
{
    widget().setAccessibleName(caption_);
}

Page::Page(QString caption, const Item& content) : Page(std::move(caption))
{
    place(content);
}

void Page::place(const Item& content)
{
    Panel::place(content, {0, 10, 0, free_at_foot});
}

bool Page::is_active() const
{
    return frame_ && frame_->active == number_;
}

void Page::activate()
{
    frame().show_page(number_);
}

PageFrame Page::frame() const
{
    return PageFrame(frame_->shared_from_this());
}

void Page::set_caption(const QString& caption)
{
    caption_ = caption;
    widget().setAccessibleName(caption);
    if (frame_)
        frame_->refresh_tabs();
}

void Page::set_caption_colour(const QColor& colour)
{
    caption_colour_ = colour;
    if (frame_)
        frame_->tabs->setTabTextColor(number_ - 1, colour);
}

void Page::set_enabled(bool enabled)
{
    is_enabled_ = enabled;
    widget().setEnabled(enabled);
    if (frame_)
        frame_->refresh_tabs();
}

void Page::remove()
{
    is_removed_ = true;
    if (frame_)
        frame_->refresh_tabs();
}

PageFrame PageFrame::without_tabs()
{
    QTabBar& tabs = *state_of(*this).tabs;
    widget().layout()->removeWidget(&tabs);
    set_kind(tabs, Kind::none);
    tabs.hide();
    return with(state_of(*this).has_tabs, false);
}

int PageFrame::page_count() const
{
    return static_cast<int>(state_of(*this).pages.size());
}

Page& PageFrame::page(int number) const
{
    return *state_of(*this).pages.at(number - 1);
}

int PageFrame::active_page() const
{
    return state_of(*this).active;
}

void PageFrame::show_page(int number)
{
    if (number != active_page())
        enter_page(number);
}

void PageFrame::enter_page(int number)
{
    state_of(*this).enter(number);
}

void PageFrame::turn(int step)
{
    const int count = page_count();
    for (int distance = 1; distance < count; ++distance) {
        const int number = (active_page() - 1 + step * distance + count * count) % count + 1;
        if (state_of(*this).can_choose(page(number)))
            return show_page(number);
    }
}

void PageFrame::set_locked(bool locked)
{
    state_of(*this).is_locked = locked;
    state_of(*this).refresh_tabs();
}

PageFrame page_frame(std::vector<Page*> pages)
{
    return PageFrame(std::make_shared<PageFrameState>(std::move(pages)));
}

std::vector<PageFrame> frames_of(const Panel& panel)
{
    std::vector<PageFrame> frames;
    for (const Control& control : panel.controls()) {
        if (auto* state = dynamic_cast<PageFrameState*>(&control.state()))
            frames.emplace_back(state->shared_from_this());
    }
    return frames;
}

} // namespace tw::ui

#pragma once

#include "platform/ui/panel.h"

namespace tw::ui {

class PageFrame;
class PageFrameState;

/// One page of a frame: a class of its own, and a member of its screen. Every page exists from the
/// screen's opening, so its controls can be read before it has been shown.
class Page : public Panel {
public:
    explicit Page(QString caption);
    /// For a page with no behaviour of its own.
    Page(QString caption, const Item& content);

    /// From 1.
    int number() const { return number_; }
    bool is_active() const;
    /// Makes it the active page of its frame.
    void activate();
    PageFrame frame() const;

    const QString& caption() const { return caption_; }
    void set_caption(const QString& caption);
    void set_caption_colour(const QColor& colour);
    /// A disabled page cannot be chosen. Disabled while it is shown, it stays until the user leaves it.
    bool is_enabled() const { return is_enabled_; }
    void set_enabled(bool enabled);
    /// Takes its tab away for good.
    void remove();

protected:
    void place(const Item& content);

    /// It has become the active page, after the layout manager has brought it up to date.
    virtual void activated() {}
    /// Another page is about to become the active one.
    virtual void left() {}

private:
    friend class PageFrameState;

    PageFrameState* frame_ = nullptr;
    QString caption_;
    QColor caption_colour_;
    int number_ = 0;
    bool is_enabled_ = true;
    bool is_removed_ = false;
};

/// Pages of which one is shown. A frame may lie on a page. Unless the screen chooses another as it opens,
/// the first page is activated then.
class PageFrame : public Declared<PageFrame> {
public:
    using Declared::Declared;

    /// For a wizard, whose pages only its buttons turn.
    PageFrame without_tabs();

    int page_count() const;
    Page& page(int number) const;
    /// 0 until the first activation.
    int active_page() const;
    /// Does nothing when that page is the active one.
    void show_page(int number);
    /// Shows the page and runs its activation, also when it is the active one.
    void enter_page(int number);
    /// The next page that can be chosen, in either direction, as Ctrl+Tab does it.
    void turn(int step);
    /// While locked, no other page can be chosen.
    void set_locked(bool locked);
};

PageFrame page_frame(std::vector<Page*> pages);

/// The frames that lie in a panel itself, and not on its pages.
std::vector<PageFrame> frames_of(const Panel& panel);

} // namespace tw::ui

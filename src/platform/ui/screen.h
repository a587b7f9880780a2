#pragma once

#include "platform/ui/page.h"
#include "platform/ui/status_line.h"

class QEventLoop;

namespace tw::ui {

class Grid;
class ScreenFrame;

/// A window inside the main window, with a title, a close box and a status line. Its constructor places its
/// controls; its work begins in `opened`. Most screens derive from `ManagedScreen`, which scales them.
class Screen : public Panel {
public:
    struct Design {
        QString title;
        /// It grows when the controls need more; when not given it is just what they need.
        QSize size;
        /// No status line is shown when this is empty.
        QString status_label = "status";
        StatusColours status_colours = StatusColours::standard;
    };

    explicit Screen(Design design);
    ~Screen() override;

    /// Shows it and waits until it closes; meanwhile the screens below take no input. Returns what was given
    /// to `close`, which is `cancelled` for the close box.
    int run_modal();
    /// The same without showing it, for a screen that works by its timer. Meanwhile the program waits, and
    /// the screen below says `waiting_for`.
    int run_hidden(const QString& waiting_for);
    static constexpr int cancelled = 1;
    void close(int result = 0);
    /// What the close box, Ctrl+W and, on a screen that lies on another, Escape do. False when it stays.
    bool request_close();
    /// Tells, on the status line, why a key did not close it.
    void explain_staying_open();

    QString title() const;
    void set_title(const QString& title);
    bool is_closable() const;
    void set_closable(bool closable);

    // The status line. These two are what the next `display_comp` shows.
    int comp_code_form = 0;
    QString comp_text_form = " ";
    void clear_comp();
    void display_comp();
    const StatusLine& status_line() const { return *status_line_; }
    bool has_status_line() const { return status_line_ != nullptr; }

    /// The page last begun; 0 before the first.
    int on_page_no = 0;

    /// The size of what lies inside its frame, and the frame's place in the main window.
    QSize size() const;
    void resize(const QSize& size);
    QPoint position() const;
    void move(const QPoint& position);
    ScreenFrame& frame() const;

    // What the kit tells a screen; the layout manager's calls hang on these.
    virtual void page_shown(Page& page);
    virtual void grid_set_up(Grid&) {}
    virtual void grid_columns_changed(Grid&) {}
    /// For a column that has no handler of its own.
    virtual void header_double_clicked(Grid&, int /*column*/) {}
    virtual void resized_by_user() {}

protected:
    void place(const Item& content);
    /// Lets the user resize it; `resized_by_user` must then scale it.
    void set_resizable();

    /// It has its design size and is about to be shown. As it is, it goes to the middle of the main window.
    virtual void start_layout();
    /// Sets up grids and loads controls. It may close the screen again.
    virtual void opened() {}
    /// It is the front screen again, after another has closed or the user has clicked on it.
    virtual void activated() {}
    virtual void closing() {}
    virtual void end_layout() {}

private:
    friend class Desk;
    friend class Panel;

    void open(bool is_modal, bool is_shown);
    void reveal();
    int wait_until_closed(bool is_shown);
    /// Shows the text of a wait in place of its own, until the text is empty.
    void show_waiting(const QString& text);

    Design design_;
    StatusLine* status_line_ = nullptr;
    QPointer<ScreenFrame> frame_;
    QEventLoop* loop_ = nullptr;
    int result_ = cancelled;
    bool is_open_ = false;
    bool is_closing_ = false;
    bool is_modal_ = false;
    bool is_hidden_ = false;
    QString waiting_text_;
};

} // namespace tw::ui

#pragma once

#include "platform/ui/guard.h"

#include <QMainWindow>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace tw::ui {

class Screen;
class Shade;
class StatusLine;

struct Menu {
    /// One without a caption is a separator. In captions, "&" marks the access key.
    struct Entry {
        QString caption;
        Handler choose;
    };

    QString caption;
    std::vector<Entry> entries;
};

/// The main window, which holds the menu bar and the screens. There is one at a time. Its own close box
/// does nothing: the run ends when the first screen closes.
class Desk final : public QMainWindow {
public:
    explicit Desk(const QString& title);
    ~Desk() override;

    /// Shows it, as large as the display allows.
    void show_filling_display();
    /// The largest screen that fits.
    QSize inner_size() const;

    /// The menus are off while a modal screen lies on another.
    void set_menus(const std::vector<Menu>& menus);

    /// Shows a screen beside the others and returns at once; it is deleted after it closes. When one of
    /// its class is open already, that one comes to the front instead.
    void open_modeless(std::unique_ptr<Screen> screen);

    /// The open screens, in the order of their opening.
    const std::vector<Screen*>& screens() const { return screens_; }
    Screen* front_screen() const { return front_; }
    void bring_to_front(Screen& screen);

    /// For tests: called from inside the wait of each modal screen that is shown.
    std::function<void(Screen&)> on_modal_shown;

private:
    friend class Screen;

    void add(Screen& screen);
    void remove(Screen& screen);
    /// The first screen takes all others with it. False when one of them must stay.
    bool close_dependants(const Screen& screen);
    void apply_modality();
    void follow_focus(QWidget* focused);
    void show_waiting(const QString& text);
    void tell_waiting();
    void place_shade();

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<Screen*> screens_;
    Screen* front_ = nullptr;
    bool is_waiting_ = false;
    QString waiting_text_;
    QTimer noticing_;
    Screen* waiting_screen_ = nullptr;
    StatusLine* own_status_ = nullptr;
    Shade* shade_ = nullptr;
    /// Each owns a modeless screen, so that Qt can put off the deletion until its handlers have returned.
    std::map<Screen*, QObject*> keepers_;
};

/// Throws when there is none.
Desk& desk();
bool has_desk();

/// Screens by name: for the menus, and for a folder that opens a screen of a later one.
void register_screen(const QString& name, Handler open);
/// False when no screen has that name.
bool open_screen(const QString& name);

} // namespace tw::ui

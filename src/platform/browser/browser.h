#pragma once

#include "platform/base/path.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tw {

class WebView;

/// How an element of the loaded page is found.
struct Element {
    enum class By { id, name, form, form_field, link };

    /// `name` also finds an id, the empty `form` is the first, and a `link` is a number from 0.
    By by;
    QString key;
    QString form;
};

/// `is_password` answers "true" or "false".
enum class ElementAction {
    find,
    read,
    read_unless_password,
    write,
    check,
    click,
    submit,
    tab_index,
    is_password
};

struct ElementOutcome {
    bool is_found = false;
    bool is_done = false;
    QString value;
};

/// An embedded web browser. The engine is loaded at the first navigation. Failures throw.
class Browser {
public:
    Browser();
    ~Browser();

    /// A page has loaded. Its address comes without any login.
    std::function<void(const QString& address)> on_document_complete;
    /// The download that `save_as` began has ended, saved or not.
    std::function<void(bool is_saved)> on_saved;

    /// To be placed with `embedded`.
    QWidget* widget() const;
    /// What takes keystrokes; null before the first navigation.
    QWidget* keyboard() const;

    /// Stops what is loading, and returns at once.
    void navigate(const QString& address);
    void show_file(const Path& file);
    /// A silent browser shows none of a page's own boxes.
    void set_silent(bool silent);

    /// Runs one fixed script, to which names and values are only ever data. It does not throw.
    ElementOutcome act(ElementAction action, const Element& element, const QString& value = {});
    /// The page's HTML as it now stands, without passwords.
    QString page_text();
    QByteArray to_pdf();
    /// Asks for a file, beginning in that folder, and saves the page there. A cancelled dialog is no failure.
    /// False while a page that is not HTML is still being downloaded; `on_saved` tells how that ends.
    bool save_as(const Path& folder);
    QByteArrayList cookies_for(const QString& address) const;

    /// Where the dialog for a download begins, unless it is one of `save_as`.
    Path download_folder;

private:
    WebView& started_view();
    WebView& loaded_view();
    void end_saving(bool is_saved);

    QPointer<QWidget> holder_;
    std::unique_ptr<WebView> view_;
    bool is_silent_ = false;
    /// Where the download of a page being saved goes.
    std::optional<Path> saving_to_;
};

/// The text without the logins that its addresses carry, before the host or as a password parameter.
QString without_logins(QString text);

} // namespace tw

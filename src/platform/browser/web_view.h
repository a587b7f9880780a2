#pragma once

#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace tw {

/// What the plugin with the web engine offers. All views share their logins and cookies, which last for
/// the run and never reach the disk. Nothing here throws, and neither may a listener.
class WebView {
public:
    struct Listener {
        /// A page has loaded, and the server did not refuse it.
        std::function<void(const QUrl& address)> loaded;
        /// Where to save a download; empty to decline it.
        std::function<QString(const QString& suggested_name)> choose_file;
        /// An accepted download has ended, whole or not.
        std::function<void(bool is_complete)> downloaded;
    };

    virtual ~WebView() = default;

    virtual QWidget& widget() = 0;
    virtual QUrl address() const = 0;
    virtual void load(const QUrl& address) = 0;
    virtual void stop() = 0;
    virtual void download(const QUrl& address) = 0;
    virtual void set_silent(bool silent) = 0;

    /// These two wait for the page, and give nothing when it does not answer.
    virtual QVariant run_script(const QString& script) = 0;
    virtual QByteArray to_pdf() = 0;

    /// "name=value" for each cookie that a request for this address would carry.
    virtual QByteArrayList cookies_for(const QUrl& address) const = 0;
};

/// The plugin's entry, "make_web_view".
using MakeWebView = WebView* (*)(const WebView::Listener& listener);

} // namespace tw

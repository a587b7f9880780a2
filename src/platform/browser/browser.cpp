/*
 * Drives an embedded web page through an engine that a plugin supplies, created at the first
 * navigation and kept from then on. Questions to the page are mostly scripts, whose answers are
 * awaited under a plain `Waiting`. The engine reports back through three callbacks: for a loaded
 * page, for a download's file and for its end. `saving_to_` ties the last two to `save_as`: while
 * it holds a folder, a download counts as the page being saved, and its end goes to `on_saved`.
 */
#include "platform/browser/browser.h"

#include "platform/base/dialogs.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/plugins.h"
#include "platform/base/text.h"
#include "platform/base/waiting.h"
#include "platform/browser/web_view.h"
#include "platform/ui/guard.h"

#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <unistd.h>

namespace tw {
namespace {

// The two lists follow the order of `Element::By` and of `ElementAction`.
constexpr auto element_script = R"((([by, key, form, action, value]) => {
    const first = found => found instanceof NodeList || found instanceof HTMLCollection ? found[0] : found;
    const element = [
        () => document.getElementById(key),
        () => first(document.all.namedItem(key)),
        () => key ? document.forms.namedItem(key) : document.forms[0],
        () => first(document.forms.namedItem(form)?.elements.namedItem(key)),
        () => document.links[Number(key)],
    ][by]();
    if (!element)
        return [false, false, ''];
    const held = () => { if (!('value' in element)) throw 'no value'; return element.value; };
    try {
        return [true, true, String([
            () => '',
            held,
            () => element.type === 'password' ? '' : held(),
            () => { held(); element.value = value; },
            () => { if (!('checked' in element)) throw 'no state'; element.checked = true; },
            () => element.click(),
            () => HTMLFormElement.prototype.submit.call(element),
            () => element.tabIndex,
            () => element.type === 'password',
        ][action]() ?? '')];
    } catch {
        return [true, false, ''];
    }
})(%1))";

// `outerHTML` writes the attributes, so a password that the server filled in would show. The
// removal is done on a copy, to leave the live page's boxes as they are.
constexpr auto page_text_script = R"((() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('input[type=password]').forEach(box => box.removeAttribute('value'));
    return copy.outerHTML;
})())";

/// The engine paints in software, so that the program's windows need no OpenGL, and calls nobody by itself.
MakeWebView load_engine()
{
    // The environment must be set before the plugin is loaded, for the engine reads it when it
    // starts.
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
        "--disable-gpu --disable-background-networking --disable-component-update --disable-sync "
        "--disable-quic --log-level=3");
    // It refuses to start its sandbox for the superuser.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return reinterpret_cast<MakeWebView>(plugin_entry("web-engine", "make_web_view"));
}

std::optional<Path> ask_where_to_save(const Path& suggested)
{
    return dialogs().pick_file(
        {.prompt = "Save As", .start = suggested, .button = "Save", .for_saving = true});
}

/// The engine answers in its own time, which a page that hangs stretches to the limit of the wait. The host
/// alone is shown, for the address may carry a login.
Waiting waiting_for(const WebView& view)
{
    // `Waiting` cannot be copied; returned as a fresh value, it is built right in the caller's
    // variable, so a single wait begins here and ends with the caller's scope.
    return Waiting(
        fmt("Waiting for the page from %1 to answer.", view.address().host()), Waiting::Detail::plain);
}

} // namespace

Browser::Browser()
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    (new QVBoxLayout(frame))->setContentsMargins({});
    holder_ = frame;
}

Browser::~Browser()
{
    // The view goes first, since its widget is a child of the holder, which would delete it as
    // well. A holder that has been placed belongs to its parent, so only one without a parent is
    // deleted here.
    view_.reset();
    if (holder_ && !holder_->parent())
        delete holder_;
}

QWidget* Browser::widget() const
{
    return holder_;
}

QWidget* Browser::keyboard() const
{
    return view_ ? &view_->widget() : nullptr;
}

WebView& Browser::started_view()
{
    if (view_)
        return *view_;
    const auto loaded = [this](const QUrl& address) {
        if (on_document_complete)
            ui::guard([&] { on_document_complete(without_logins(address.toString(QUrl::FullyEncoded))); });
    };
    const auto choose_file = [this](const QString& name) {
        std::optional<Path> file;
        ui::guard([&] { file = ask_where_to_save(saving_to_.value_or(download_folder) / name); });
        // An empty path declines the download, so no end will be reported for it and the save must
        // be ended here.
        if (!file && saving_to_)
            end_saving(true);
        return file ? file->resolved() : QString();
    };
    const auto downloaded = [this](bool is_complete) {
        if (saving_to_)
            end_saving(is_complete);
    };
    view_.reset(load_engine()({loaded, choose_file, downloaded}));
    view_->set_silent(is_silent_);
    view_->widget().setAccessibleName(holder_->accessibleName());
    holder_->layout()->addWidget(&view_->widget());
    return *view_;
}

WebView& Browser::loaded_view()
{
    if (!view_)
        throw Error(ErrorNumber::component, "The browser shows no page.");
    return *view_;
}

void Browser::navigate(const QString& address)
{
    started_view().stop();
    view_->load(QUrl(address));
}

void Browser::show_file(const Path& file)
{
    navigate(QUrl::fromLocalFile(file.resolved()).toString(QUrl::FullyEncoded));
}

void Browser::set_silent(bool silent)
{
    is_silent_ = silent;
    if (view_)
        view_->set_silent(silent);
}

ElementOutcome Browser::act(ElementAction action, const Element& element, const QString& value)
{
    if (!view_)
        return {};
    const Waiting waiting = waiting_for(*view_);
    // As JSON, a value with quotes in it stays one string of the script and never becomes code.
    // Writing "x" to the field "user" of the form "login" gives [3,"user","login",3,"x"], where
    // the enumerators' numbers pick from the script's two lists.
    const QJsonArray arguments{
        static_cast<int>(element.by), element.key, element.form, static_cast<int>(action), value};
    const QString json = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    const QVariantList answer = view_->run_script(fmt(element_script, json)).toList();
    // A script that gets no answer gives an empty list, whose missing entries read as false, false
    // and an empty text: not found.
    return {answer.value(0).toBool(), answer.value(1).toBool(), answer.value(2).toString()};
}

QString Browser::page_text()
{
    const Waiting waiting = waiting_for(loaded_view());
    const QString text = view_->run_script(page_text_script).toString();
    if (text.isEmpty())
        throw Error(ErrorNumber::component, "The page cannot be read.");
    return without_logins(text);
}

QByteArray Browser::to_pdf()
{
    const Waiting waiting = waiting_for(loaded_view());
    const QByteArray pdf = view_->to_pdf();
    if (pdf.isEmpty())
        throw Error(ErrorNumber::component, "The page cannot be printed.");
    return pdf;
}

bool Browser::save_as(const Path& folder)
{
    // Left set, the folder of an earlier save would make a later download count as part of it.
    saving_to_.reset();
    // The wait has to end inside the lambda, because the dialog below needs the input that a wait
    // drops. "text/html" and "application/xhtml+xml" count as HTML; "application/pdf", or no
    // answer at all, leads to a download.
    const bool is_html = [this] {
        const Waiting waiting = waiting_for(loaded_view());
        return view_->run_script("document.contentType").toString().contains("html");
    }();
    if (!is_html) {
        // Set before the download starts, as the callbacks read it.
        saving_to_ = folder;
        view_->download(view_->address());
        return false;
    }

    const QString text = page_text();
    const QString name = Path(view_->address().fileName()).stem();
    // The mark at its start says that the file is in UTF-8, whatever the page says of itself.
    if (const auto file = ask_where_to_save(folder / ((is_bare_name(name) ? name : "page") + ".htm")))
        replace_file(*file, "\xEF\xBB\xBF" + text.toUtf8());
    return true;
}

/// A declined dialog ends a save as well: nothing was asked to be saved.
void Browser::end_saving(bool is_saved)
{
    // Cleared before the call, so that an `on_saved` which begins another save keeps the new
    // folder.
    saving_to_.reset();
    if (on_saved)
        ui::guard([&] { on_saved(is_saved); });
}

QByteArrayList Browser::cookies_for(const QString& address) const
{
    return view_ ? view_->cookies_for(QUrl(address)) : QByteArrayList();
}

QString without_logins(QString text)
{
    static const QRegularExpression login(R"((?<=://)[^/?#\s"'<>]*@)");
    // The name stays and the value goes: "?password=abc&x=1" becomes "?password=&x=1". The ";"
    // catches a parameter in HTML, where the ampersand before it is written "&amp;".
    static const QRegularExpression password(
        R"(([?&;]password\w*=)[^&#\s"'<>]*)", QRegularExpression::CaseInsensitiveOption);
    return text.remove(login).replace(password, "\\1");
}

} // namespace tw

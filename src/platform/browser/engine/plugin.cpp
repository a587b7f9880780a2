#include "platform/browser/web_view.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <map>
#include <memory>
#include <optional>

namespace tw {
namespace {

constexpr std::chrono::seconds answer_limit{20};
/// The engine's code for a load that was stopped, or turned out to be a download.
constexpr int load_aborted = -3;
/// The mark of a download whose end is reported.
constexpr char watched[] = "tarnwick_watched";

/// Off the record. The engine cannot be asked for its cookies, so a jar follows them as they come and go.
class Profile final : public QWebEngineProfile {
public:
    static Profile& shared()
    {
        static auto* const profile = new Profile;
        return *profile;
    }

    QNetworkCookieJar jar;

private:
    Profile() : QWebEngineProfile(qApp)
    {
        settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true); // It shows PDF with one.
        // Its own error pages quote the whole address, password included.
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(cookieStore(), &QWebEngineCookieStore::cookieAdded, &jar, &QNetworkCookieJar::insertCookie);
        connect(cookieStore(), &QWebEngineCookieStore::cookieRemoved, &jar, &QNetworkCookieJar::deleteCookie);
    }
};

class SilenceablePage final : public QWebEnginePage {
public:
    SilenceablePage() : QWebEnginePage(&Profile::shared()) {}

    bool is_silent = false;

private:
    void javaScriptAlert(const QUrl& origin, const QString& text) override
    {
        if (!is_silent)
            QWebEnginePage::javaScriptAlert(origin, text);
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& text) override
    {
        return !is_silent && QWebEnginePage::javaScriptConfirm(origin, text);
    }
    bool javaScriptPrompt(
        const QUrl& origin, const QString& text, const QString& offer, QString* answer) override
    {
        return !is_silent && QWebEnginePage::javaScriptPrompt(origin, text, offer, answer);
    }
    // A site's remarks may quote an address with its login.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override
    {
    }
};

/// Makes a request that answers through a callback, and waits for the answer, which may come too late.
template <typename Answer, typename Request>
Answer await(const Request& request)
{
    QEventLoop loop;
    const auto answer = std::make_shared<std::optional<Answer>>();
    request([answer, waiting = QPointer(&loop)](const Answer& given) {
        *answer = given;
        if (waiting)
            waiting->quit();
    });
    QTimer::singleShot(answer_limit, &loop, &QEventLoop::quit);
    // Entered from a posted event, the loop would sleep through the engine's work that is queued behind it.
    QAbstractEventDispatcher::instance()->wakeUp();
    if (!*answer)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer->value_or(Answer());
}

class EngineView final : public WebView {
public:
    explicit EngineView(Listener listener) : listener_(std::move(listener))
    {
        view_.setPage(&page_);
        view_.setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(&page_, &QWebEnginePage::loadFinished, &view_, [this](bool succeeded) {
            // Later, since the listener may wait for the engine that is calling.
            if (succeeded && page_.url().scheme() != "data")
                QTimer::singleShot(0, &view_, [this, loaded = page_.url()] { listener_.loaded(loaded); });
        });
        QObject::connect(&page_, &QWebEnginePage::loadingChanged, &view_,
            [this](const QWebEngineLoadingInfo& load) { explain_failure(load); });
        QObject::connect(&page_, &QWebEnginePage::newWindowRequested, &view_,
            [this](const QWebEngineNewWindowRequest& request) {
                if (request.isUserInitiated() && request.requestedUrl().scheme().startsWith("http"))
                    load(request.requestedUrl());
            });
        QObject::connect(&Profile::shared(), &QWebEngineProfile::downloadRequested, &view_,
            [this](QWebEngineDownloadRequest* request) { offer(*request); });
    }

    QWidget& widget() override { return view_; }
    QUrl address() const override { return page_.url(); }
    void load(const QUrl& address) override { page_.load(address); }
    void stop() override { page_.triggerAction(QWebEnginePage::Stop); }
    void download(const QUrl& address) override { page_.download(address); }
    void set_silent(bool silent) override { page_.is_silent = silent; }

    QVariant run_script(const QString& script) override
    {
        return await<QVariant>([&](auto take) { page_.runJavaScript(script, take); });
    }

    QByteArray to_pdf() override
    {
        const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {});
        return await<QByteArray>([&](auto take) { page_.printToPdf(take, letter); });
    }

    QByteArrayList cookies_for(const QUrl& address) const override
    {
        QByteArrayList cookies;
        for (const QNetworkCookie& cookie : Profile::shared().jar.cookiesForUrl(address))
            cookies << cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
        return cookies;
    }

private:
    /// Where the server sent no page of its own. The explanation's address is a "data" one.
    void explain_failure(const QWebEngineLoadingInfo& load)
    {
        const bool has_no_page = load.status() == QWebEngineLoadingInfo::LoadFailedStatus
            && load.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain
            && load.errorCode() != load_aborted;
        if (!has_no_page || page_.isLoading())
            return;
        page_.setHtml(QString("<body style='font-family: sans-serif; margin: 2em'>"
                              "<h3>The page from %1 could not be loaded.</h3>%2")
                          .arg(load.url().host().toHtmlEscaped(), load.errorString().toHtmlEscaped()));
    }

    void offer(QWebEngineDownloadRequest& request)
    {
        if (request.page() != &page_)
            return;
        // The engine offers a download again when it resumes one that the network cut short.
        const auto [earlier, is_new] = accepted_.try_emplace(request.id());
        if (is_new)
            earlier->second = QFileInfo(listener_.choose_file(request.downloadFileName()));
        const QFileInfo file = earlier->second;
        if (file.fileName().isEmpty())
            return;
        request.setDownloadDirectory(file.path());
        request.setDownloadFileName(file.fileName());
        if (!request.property(watched).toBool()) {
            request.setProperty(watched, true);
            QObject::connect(&request, &QWebEngineDownloadRequest::stateChanged, &view_,
                [this](QWebEngineDownloadRequest::DownloadState state) { report(state); });
        }
        request.accept();
    }

    void report(QWebEngineDownloadRequest::DownloadState state)
    {
        using enum QWebEngineDownloadRequest::DownloadState;
        if (state == DownloadCompleted || state == DownloadCancelled || state == DownloadInterrupted)
            listener_.downloaded(state == DownloadCompleted);
    }

    Listener listener_;
    /// Where each download that the user accepted goes, by its number.
    std::map<quint32, QFileInfo> accepted_;
    SilenceablePage page_;
    QWebEngineView view_;
};

} // namespace
} // namespace tw

extern "C" tw::WebView* make_web_view(const tw::WebView::Listener& listener)
{
    return new tw::EngineView(listener);
}

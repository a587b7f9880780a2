#include "platform/net/server_connection.h"

#include "platform/base/text.h"
#include "platform/base/waiting.h"
#include "platform/base/work_aside.h"
#include "platform/net/curl_library.h"
#include "platform/net/exchange_causes.h"

#include <QElapsedTimer>
#include <QUrl>

#include <mutex>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace tw {
namespace {

/// How long libcurl waits on its sockets at a time; the progress function ends the wait sooner if need be.
constexpr int poll_milliseconds = 50;
/// How long the farewell to a server may take before the line is cut.
constexpr qint64 farewell_milliseconds = 1000;

QString authority_of(const QString& url)
{
    return QUrl(url).adjusted(QUrl::RemoveUserInfo).authority();
}

/// Escapes blanks and what is not ASCII, and leaves the escapes that are there as they are.
QByteArray wire_form(const QString& url)
{
    return url.toUtf8().toPercentEncoding(":/?#[]@!$&'()*+,;=").replace("%25", "%");
}

struct Progress {
    qint64 done = 0;
    qint64 whole = 0;
    Waiting::Direction direction = Waiting::Direction::arriving;
};

/// Where libcurl, aside, leaves its progress for the screens. Only the latest counts, so nothing waits on it.
class LatestProgress {
public:
    void put(const Progress& progress)
    {
        const std::lock_guard lock(mutex_);
        latest_ = progress;
    }
    std::optional<Progress> take()
    {
        const std::lock_guard lock(mutex_);
        return std::exchange(latest_, std::nullopt);
    }

private:
    std::mutex mutex_;
    std::optional<Progress> latest_;
};

} // namespace

/// The sockets that libcurl holds open for a connection. A line is cut by shutting it down, so that whatever
/// awaits it returns at once; libcurl closes it itself, here, so that no number is cut once it means another
/// file.
class OpenLines {
public:
    void cut()
    {
        const std::lock_guard lock(mutex_);
        for (const curl_socket_t line : open_)
            ::shutdown(line, SHUT_RDWR);
    }

    bool is_empty() const
    {
        const std::lock_guard lock(mutex_);
        return open_.empty();
    }

    static curl_socket_t on_open(OpenLines* self, curlsocktype, curl_sockaddr* address)
    {
        const std::lock_guard lock(self->mutex_);
        const curl_socket_t line =
            ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (line != CURL_SOCKET_BAD)
            self->open_.push_back(line);
        return line;
    }

    static int on_close(OpenLines* self, curl_socket_t line)
    {
        const std::lock_guard lock(self->mutex_);
        std::erase(self->open_, line);
        return ::close(line);
    }

private:
    mutable std::mutex mutex_;
    std::vector<curl_socket_t> open_;
};

namespace {

/// An exchange under way: its options, and all that libcurl's callbacks reach.
class Transfer {
public:
    Transfer(CURL* easy, CURLM* multi, OpenLines& lines, const Exchange& exchange)
        : easy_(easy),
          multi_(multi),
          lines_(lines),
          exchange_(exchange),
          waiting_(fmt("Waiting for %1.", authority_of(exchange.url)), Waiting::Detail::plain)
    {
        curl().easy_reset(easy_);
        set_route();
        set_protocol_options();
        set_callbacks();
        curl().multi_add_handle(multi_, easy_);
    }

    ~Transfer()
    {
        curl().multi_remove_handle(multi_, easy_);
        // The farewell to the server comes later, and must find nothing of this object.
        set(CURLOPT_ERRORBUFFER, nullptr);
        set(CURLOPT_HEADERFUNCTION, nullptr);
        set(CURLOPT_HEADERDATA, nullptr);
        set(CURLOPT_NOPROGRESS, 1L);
        curl().slist_free_all(list_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// libcurl awaits the last reply of FTP and SMTP inside a call that does not return for a second at a
    /// time, so it runs aside, and this thread answers the screens meanwhile.
    void run()
    {
        silence_.start();
        since_start_.start();
        aside_.run([this] { perform(); }, [this] { answer_screens(); });
        // A short exchange may end before the screens were first answered.
        if (const std::optional<Progress> latest = progress_.take())
            waiting_.progress(latest->done, latest->whole, latest->direction);
        const CURLcode result = outcome();
        // A line that failed is not kept for the next exchange, and no farewell is to await a server that has
        // stopped answering: libcurl would say goodbye on it later, and wait for the reply.
        if (result != CURLE_OK)
            lines_.cut();
        if (failure_)
            std::rethrow_exception(failure_);
        if (result != CURLE_OK)
            throw network_error(cause_of(failed(result)));
    }

private:
    /// Aside: nothing here touches the program.
    void perform()
    {
        int running = 0;
        while (curl().multi_perform(multi_, &running) == CURLM_OK && running && !aside_.is_given_up())
            curl().multi_poll(multi_, nullptr, 0, poll_milliseconds, nullptr);
    }

    void answer_screens()
    {
        if (const std::optional<Progress> latest = progress_.take())
            waiting_.progress(latest->done, latest->whole, latest->direction);
        waiting_.keep_alive();
    }

    CURLcode outcome()
    {
        int queued = 0;
        const CURLMsg* const end = curl().multi_info_read(multi_, &queued);
        return end ? end->data.result : CURLE_FAILED_INIT;
    }

    FailedExchange failed(CURLcode result) const
    {
        FailedExchange failed{.result = result,
            .url = exchange_.url,
            .is_upload = exchange_.content.has_value(),
            .replies = replies_,
            .limit = exchange_.limit,
            .reason = QString::fromUtf8(reason_[0] ? reason_ : curl().easy_strerror(result))};
        curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &failed.status);
        curl().easy_getinfo(easy_, CURLINFO_OS_ERRNO, &failed.system_error);
        curl().easy_getinfo(easy_, CURLINFO_SSL_VERIFYRESULT, &failed.certificate_verdict);
        failed.passed_limit = exchange_.limit.count() > 0
            && std::chrono::milliseconds(since_start_.elapsed()) >= exchange_.limit;
        return failed;
    }

    template <typename Setting>
    void set(CURLoption option, Setting setting)
    {
        curl().easy_setopt(easy_, option, setting);
    }

    void set_text(CURLoption option, const QString& text) { set(option, text.toUtf8().constData()); }

    void set_list(CURLoption option, const QByteArrayList& items)
    {
        for (const QByteArray& item : items)
            list_ = curl().slist_append(list_, item.constData());
        set(option, list_);
    }

    void set_route()
    {
        set(CURLOPT_URL, wire_form(exchange_.url).constData());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT, static_cast<long>(exchange_.limit.count()));
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(silence_limit().count()));
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(silence_limit().count()));
        if (const QString host = QUrl(exchange_.url).host(); host == "localhost" || host == "127.0.0.1")
            set(CURLOPT_PROXY, "");
        if (qEnvironmentVariableIsSet("SSL_CERT_FILE"))
            set(CURLOPT_CAINFO, qgetenv("SSL_CERT_FILE").constData());
        if (!exchange_.login.isEmpty()) {
            set_text(CURLOPT_USERNAME, exchange_.login);
            set_text(CURLOPT_PASSWORD, exchange_.password);
        }
    }

    void set_protocol_options()
    {
        if (exchange_.url.startsWith("ftp:")) {
            set(CURLOPT_DIRLISTONLY, 1L);
            set_list(CURLOPT_QUOTE, exchange_.commands);
        } else if (exchange_.url.startsWith("smtp")) {
            // "smtps:" is encrypted from the start. Otherwise STARTTLS must come first where there is a
            // password to send: without it, the exchange ends before the login.
            set(CURLOPT_USE_SSL,
                static_cast<long>(exchange_.login.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
            set(CURLOPT_CUSTOMREQUEST, "NOOP");
            if (exchange_.content) {
                set_text(CURLOPT_MAIL_FROM, exchange_.sender);
                set_list(CURLOPT_MAIL_RCPT, {exchange_.recipient.toUtf8()});
            }
        } else {
            set(CURLOPT_PROTOCOLS_STR, "http,https");
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, 20L);
            set(CURLOPT_FAILONERROR, 1L);
            set(CURLOPT_USERAGENT, "Tarnwick");
            if (!exchange_.cookies.isEmpty())
                set_list(CURLOPT_HTTPHEADER, {"Cookie: " + exchange_.cookies.join("; ")});
        }
    }

    void set_callbacks()
    {
        set(CURLOPT_OPENSOCKETFUNCTION, &OpenLines::on_open);
        set(CURLOPT_OPENSOCKETDATA, &lines_);
        set(CURLOPT_CLOSESOCKETFUNCTION, &OpenLines::on_close);
        set(CURLOPT_CLOSESOCKETDATA, &lines_);
        set(CURLOPT_ERRORBUFFER, reason_);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &on_progress);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_HEADERFUNCTION, &on_reply_line);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &on_arrival);
        set(CURLOPT_WRITEDATA, this);
        if (exchange_.content) {
            unsent_ = *exchange_.content;
            set(CURLOPT_UPLOAD, 1L);
            set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(unsent_.size()));
            set(CURLOPT_READFUNCTION, &on_room);
            set(CURLOPT_READDATA, this);
        } else if (!exchange_.receive) {
            set(CURLOPT_NOBODY, 1L);
        }
    }

    // The callbacks below run aside, while `run` waits; only what they hand over touches the program.

    static int on_progress(
        Transfer* self, curl_off_t to_receive, curl_off_t received, curl_off_t to_send, curl_off_t sent)
    {
        if (to_receive + to_send > 0) {
            self->progress_.put({received + sent, to_receive + to_send,
                self->exchange_.content ? Waiting::Direction::leaving : Waiting::Direction::arriving});
        }
        if (std::exchange(self->moved_, received + sent) != received + sent)
            self->silence_.start();
        return self->aside_.is_given_up()
            || std::chrono::milliseconds(self->silence_.elapsed()) > silence_limit();
    }

    static size_t on_reply_line(char* line, size_t, size_t size, Transfer* self)
    {
        self->silence_.start();
        // The last line of an FTP or mail server's reply has a blank after its code.
        if (size > 3 && line[3] == ' ')
            ++self->replies_;
        return size;
    }

    static size_t on_arrival(char* data, size_t, size_t size, Transfer* self)
    {
        if (!self->exchange_.receive)
            return size;
        size_t taken = 0;
        // It may write files, and throw.
        self->aside_.hand_over([&] {
            try {
                self->exchange_.receive(QByteArrayView(data, static_cast<qsizetype>(size)));
                taken = size;
            } catch (...) {
                self->failure_ = std::current_exception();
            }
        });
        return taken;
    }

    static size_t on_room(char* room, size_t, size_t size, Transfer* self)
    {
        const qsizetype count = std::min(static_cast<qsizetype>(size), self->unsent_.size());
        std::copy_n(self->unsent_.data(), count, room);
        self->unsent_ = self->unsent_.sliced(count);
        return static_cast<size_t>(count);
    }

    CURL* easy_;
    CURLM* multi_;
    OpenLines& lines_;
    const Exchange& exchange_;
    curl_slist* list_ = nullptr;
    QByteArrayView unsent_;
    curl_off_t moved_ = 0;
    int replies_ = 0;
    Waiting waiting_;
    WorkAside aside_;
    LatestProgress progress_;
    QElapsedTimer silence_;
    QElapsedTimer since_start_;
    std::exception_ptr failure_;
    char reason_[CURL_ERROR_SIZE] = {};
};

} // namespace

ServerConnection::ServerConnection()
    : easy_(curl().easy_init()), multi_(curl().multi_init()), lines_(std::make_unique<OpenLines>())
{
}

ServerConnection::~ServerConnection()
{
    const auto close = [this] {
        curl().multi_cleanup(multi_);
        curl().easy_cleanup(easy_);
    };
    if (lines_->is_empty()) {
        close();
        return;
    }

    // The farewell awaits the server's reply, so it too goes aside; a server slow to give it is cut off.
    Waiting waiting(fmt("Waiting for %1.", server_), Waiting::Detail::plain);
    QElapsedTimer since;
    since.start();
    WorkAside().run(close, [&] {
        waiting.keep_alive();
        if (since.elapsed() > farewell_milliseconds)
            lines_->cut();
    });
}

void ServerConnection::perform(const Exchange& exchange)
{
    server_ = authority_of(exchange.url);
    Transfer(easy_, multi_, *lines_, exchange).run();
}

int ServerConnection::status() const
{
    long status = 0;
    curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

} // namespace tw

/*
 * Keeps the running waits in a list, the newest last, and tells an observer the text to show
 * whenever one begins, ends or moves on. Constructor and destructor enter and remove each wait;
 * `text()` makes one sentence from the whole list, so the words may come from one wait and the
 * byte count from another.
 */
#include "platform/base/waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <thread>
#include <vector>

namespace tw {
namespace {

/// Progress is shown at most this often, for each repaint costs more than a piece of a transfer.
constexpr qint64 progress_milliseconds = 100;

std::vector<const Waiting*> waits;
std::function<void(const QString&)> tell_observer;
std::function<void(qint64, qint64, Waiting::Direction)> progress_listener;

qint64 elapsed_milliseconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

Waiting::Waiting(QString what, Detail detail) : what_(std::move(what)), detail_(detail)
{
    Q_ASSERT(!what_.trimmed().isEmpty());
    waits.push_back(this);
    tell();
}

Waiting::~Waiting()
{
    // Removed by its address, as waits need not end in the reverse order of their start, and
    // before `tell()`, so that the text no longer counts it. After the last one the observer gets
    // an empty text.
    std::erase(waits, this);
    tell();
}

// Handlers run inside this call, and may begin or end other waits before it returns.
void Waiting::keep_alive()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void Waiting::progress(qint64 done, qint64 whole, Direction direction)
{
    if (done == done_ && whole == whole_ && direction == direction_)
        return;
    const bool is_first = done_ < 0;
    // Stored even when nothing is shown, so that `text()` has the latest count.
    done_ = done;
    whole_ = whole;
    direction_ = direction;
    const qint64 now = elapsed_milliseconds();
    // After a showing at 0 ms, a call at 40 ms is kept quiet and one at 120 ms is shown. The first
    // and the final count are shown at once.
    if (is_first || done == whole || now - last_told_ >= progress_milliseconds) {
        last_told_ = now;
        if (progress_listener)
            progress_listener(done, whole, direction);
        tell();
    }
}

void Waiting::keep_alive(std::chrono::milliseconds pause)
{
    // Without an application no event loop can run, so the thread just sleeps.
    if (!QCoreApplication::instance())
        return std::this_thread::sleep_for(pause);
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Waiting::is_active()
{
    return !waits.empty();
}

QString Waiting::text()
{
    if (waits.empty())
        return {};
    // The newest telling wait gives the words.
    const auto telling = std::find_if(
        waits.rbegin(), waits.rend(), [](const Waiting* wait) { return wait->detail_ == Detail::telling; });
    // Of plain waits alone, the outermost is the nearest to what the user asked for.
    const Waiting* shown = telling == waits.rend() ? waits.front() : *telling;
    // The newest wait with a count gives the bytes: a plain one at 512 of 2048 inside a telling
    // "Loading" shows "Loading 512 of 2,048 bytes."
    const auto moving =
        std::find_if(waits.rbegin(), waits.rend(), [](const Waiting* wait) { return wait->done_ >= 0; });
    if (moving == waits.rend())
        return shown->what_;
    return shown->what_ + ' ' + bytes_done((*moving)->done_, (*moving)->whole_, (*moving)->direction_);
}

void Waiting::set_observer(std::function<void(const QString&)> observer)
{
    tell_observer = std::move(observer);
}

void Waiting::pass_progress_on(std::function<void(qint64, qint64, Direction)> listener)
{
    progress_listener = std::move(listener);
}

void Waiting::tell() const
{
    if (tell_observer)
        tell_observer(text());
}

QString bytes_done(qint64 done, qint64 whole, Waiting::Direction direction)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const auto count = [&](qint64 bytes) {
        return english.toString(bytes) + (bytes == 1 ? " byte" : " bytes");
    };
    // Without a known whole just the count is told: 1500 gives "1,500 bytes."
    if (whole <= 0)
        return count(done) + '.';
    if (direction == Waiting::Direction::leaving && done >= whole) {
        return whole == 1 ? QString("The 1 byte is sent; waiting for the server to take it.")
                          : "All " + count(whole) + " are sent; waiting for the server to take them.";
    }
    return english.toString(done) + " of " + count(whole) + '.';
}

} // namespace tw

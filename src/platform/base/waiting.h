#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace tw {

/// Marks a wait on a server, a transfer or an outside program. While one lives, the screens show a busy
/// cursor and drop all input, so nothing can re-enter the operation that waits, and the status line of the
/// screen that started it says what the program is waiting for. Ask no question meanwhile.
class Waiting {
public:
    /// The status line shows the innermost telling wait. A plain one, such as a wait of the platform that
    /// knows less of its purpose than its caller, lends that one only its progress; without any telling wait,
    /// the outermost plain one shows.
    enum class Detail { telling, plain };
    /// Whether the bytes of a transfer come in or go out. Bytes that have all gone out are not yet taken:
    /// the server may still refuse them.
    enum class Direction { arriving, leaving };

    /// `what` says, as a sentence, what the program waits for and on which server or file.
    explicit Waiting(QString what, Detail detail = Detail::telling);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    /// Lets the screens repaint and timers run. Call it several times a second.
    void keep_alive();
    /// The same for that long, answering whatever arrives meanwhile (a repaint, a screen reader) at once.
    void keep_alive(std::chrono::milliseconds pause);
    /// The bytes done so far, of a whole that is 0 when it is not known.
    void progress(qint64 done, qint64 whole, Direction direction = Direction::arriving);

    static bool is_active();
    /// What the waits under way show; empty when there is none.
    static QString text();
    /// Told when the first wait begins, whenever the text changes, and with an empty text when the last one
    /// ends.
    static void set_observer(std::function<void(const QString& text)> observer);
    /// Hands the progress of every wait on as well, as a program of ours does for the program that runs it.
    static void pass_progress_on(
        std::function<void(qint64 done, qint64 whole, Direction direction)> listener);

private:
    void tell() const;

    QString what_;
    Detail detail_;
    qint64 done_ = -1;
    qint64 whole_ = 0;
    Direction direction_ = Direction::arriving;
    qint64 last_told_ = 0;
};

/// "1,234 of 5,678 bytes.", or "1,234 bytes." when the whole is not known, or, once all have gone out and
/// the other end has yet to take them, "All 5,678 bytes are sent; waiting for the server to take them."
QString bytes_done(qint64 done, qint64 whole, Waiting::Direction direction = Waiting::Direction::arriving);

} // namespace tw

/*
 * Measures how long the real program takes to paint its window and how much memory it then holds,
 * beside an empty Qt window. The first call of costs() does all the measuring: it fills a program
 * folder, starts a virtual display and runs the two programs in turn, nine times each, keeping the
 * lowest figures. measure() handles one process, watching a single pixel in the display's frame
 * buffer file to learn when the window is there.
 */
#include "app/wiring.h"
#include "core/pub.h"
#include "core/run.h"
#include "core/start_up.h"
#include "platform/table/transaction.h"
#include "setup/program_folder_setup.h"
#include "support/bench.h"
#include "support/locations.h"
#include "support/testing.h"

#include <QFile>
#include <QProcess>
#include <QThread>

// The real program is timed from outside, until the display itself shows it.
namespace tw::bench {
namespace {

// Must agree with the screen size given to Xvfb, because wait_for reckons the pixel's place from
// it.
constexpr QSize display_size(1366, 768);
constexpr quint32 black = 0;
constexpr quint32 title_bar = 0x26466E;

/// A virtual display whose pixels lie in a file.
class Display {
public:
    Display()
    {
        // With -displayfd the server picks a free display and writes its number to standard output
        // once it is ready, which is what the wait below relies on. -noreset keeps it from
        // resetting whenever the last window's program is killed.
        server_.start("Xvfb",
            {"-displayfd", "1", "-noreset", "-screen", "0", "1366x768x24", "-fbdir", folder_.path().text()});
        if (!server_.waitForReadyRead())
            qFatal("Xvfb did not start.");
        name = ':' + QString::fromLatin1(server_.readLine().trimmed());
        pixels_.setFileName((folder_ / "Xvfb_screen0").text());
        // Unbuffered, so that each read fetches the pixel as it is now and not an earlier copy.
        pixels_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    ~Display()
    {
        // Stopped before the members are destroyed, since the server's frame buffer file lies in
        // folder_.
        server_.terminate();
        server_.waitForFinished();
    }

    /// Waits for the pixel where the main screen's title bar will be.
    void wait_for(const std::function<bool(quint32)>& is_there)
    {
        constexpr QPoint at(500, 36);
        // Counted from the end because a header of varying length precedes the pixels. At 4 bytes
        // a pixel this is ((768 - 36) * 1366 - 500) * 4 = 3,997,648 bytes.
        const qint64 from_end = ((display_size.height() - at.y()) * display_size.width() - at.x()) * 4;
        // 40,000 tries with pauses of 500 microseconds give a window at least 20 seconds.
        for (int tries = 0; tries < 40'000; ++tries, QThread::usleep(500)) {
            quint32 pixel = 0;
            pixels_.seek(pixels_.size() - from_end);
            pixels_.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
            // At a depth of 24 the top byte carries no colour, so it is masked off.
            if (is_there(pixel & 0xFFFFFF))
                return;
        }
        qFatal("The window was never painted.");
    }

    QString name;

private:
    test::TempFolder folder_;
    QProcess server_;
    QFile pixels_;
};

struct Cost {
    double milliseconds = 1e9;
    double megabytes = 1e9;
};

double resident_megabytes(const QProcess& process)
{
    QFile status(fmt("/proc/%1/status", process.processId()));
    status.open(QIODevice::ReadOnly);
    // The number after VmRSS: is in kilobytes, so 51200 gives 50 megabytes.
    return Decimal::leading(QString::fromLatin1(status.readAll()).section("VmRSS:", 1).trimmed()).to_double()
        / 1024;
}

void measure(
    Cost& best, Display& display, const Path& program, const Path& folder, bool (*is_painted)(quint32))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.text());

    // The window of the process killed before must be gone, or is_painted could succeed on its
    // remains at once.
    display.wait_for([](quint32 pixel) { return pixel == black; });
    const double time = milliseconds([&] {
        process.start(program.text(), {});
        display.wait_for(is_painted);
    });
    // Read while the process still runs, as its status file goes away with it.
    best = {std::min(best.milliseconds, time), std::min(best.megabytes, resident_megabytes(process))};
    process.kill();
    process.waitForFinished();
}

/// A thousand notices and twenty thousand quote lines.
void fill(const Path& folder)
{
    wire_program();
    if (!set_up_program_folder(folder) || !take_program_folder() || !start_up())
        qFatal("%s", qPrintable(pub.pub_comp.text));
    {
        Transaction all;
        for (int number = 1; number <= 1'000; ++number)
            pub.pub_ref_tab.append({{"ref_no", fmt("%1-417", number)}, {"ref_date", today().addDays(-number)},
                {"item_count", 60}});
        // Numbers 2 to 20,001 make twenty thousand lines, a hundred or so to each idnqta_qtb: 200
        // to 299 all get 3.
        for (int number = 2; number <= 20'001; ++number)
            pub.pub_qtb_tab.append({{"idnqtb_qtb", number}, {"idnqta_qtb", number / 100 + 1},
                {"trn_id_qtb", number}, {"hubzsb_qtb", "N"}});
        all.commit();
    }
    // The started program has to take this folder itself, so it must not stay held here.
    release_program_folder();
}

/// Ours and the peer's, measured once for both cases.
const std::pair<Cost, Cost>& costs()
{
    static const auto measured = [] {
        const test::TempFolder folder;
        fill(folder.path());
        Display display;
        const Path peer = Path(QCoreApplication::applicationDirPath()) / "empty-window";
        std::pair<Cost, Cost> best;
        for (int run = 0; run < 9; ++run) {
            measure(best.first, display, test::built_program("tarnwick"), folder.path(),
                [](quint32 pixel) { return pixel == title_bar; });
            measure(best.second, display, peer, folder.path(), [](quint32 pixel) { return pixel != black; });
        }
        return best;
    }();
    return measured;
}

const Case start_time("start.time", [] {
    return Comparison{costs().first.milliseconds, "empty-window", costs().second.milliseconds};
});
const Case start_memory("start.memory", [] {
    return Comparison{costs().first.megabytes, "empty-window", costs().second.megabytes, "MB"};
});

} // namespace
} // namespace tw::bench

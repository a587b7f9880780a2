/*
 * Collects the benchmark cases and runs those whose name begins with the first argument, printing
 * a line for each. The cases are constants at namespace scope, so their constructors fill the list
 * before main starts. Without an argument the prefix is empty and every case runs.
 */
#include "support/bench.h"

#include "platform/base/text.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <iostream>
#include <vector>

namespace tw::bench {
namespace {

auto& cases()
{
    // A local static is built at the first call, so cases in other source files can register
    // whatever the order of initialisation.
    static std::vector<std::pair<QString, std::function<Comparison()>>> all;
    return all;
}

QString figure(double value)
{
    return QString::number(value, 'f', value < 10 ? 2 : 0);
}

} // namespace

Case::Case(QString name, std::function<Comparison()> measure)
{
    cases().emplace_back(std::move(name), std::move(measure));
}

double milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double best_of(int runs, const std::function<void()>& work)
{
    // One run comes before the loop, so even a count of 0 measures once.
    double best = milliseconds(work);
    while (--runs > 0)
        best = std::min(best, milliseconds(work));
    return best;
}

} // namespace tw::bench

int main(int argc, char** argv)
{
    using namespace tw::bench;

    // Set before QApplication is constructed, which reads the platform's name from the
    // environment.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const QString prefix = QApplication::arguments().value(1);
    for (const auto& [name, measure] : cases()) {
        if (!name.startsWith(prefix))
            continue;
        const auto [ours, peer, theirs, unit] = measure();
        // The unit is used twice, as in: table.scan 85 ms sqlite 102 ms ratio 0.83.
        const QString line = tw::fmt("%1 %2 %3 %4 %5 %3 ratio %6", name, figure(ours), unit, peer,
            figure(theirs), QString::number(ours / theirs, 'f', 2));
        std::cout << line.toStdString() << std::endl;
    }
}

#pragma once

#include <QString>

#include <functional>

// Timings are noisy, so every case is measured beside a peer in the same run and judged by the ratio.
namespace tw::bench {

/// Registers a case, which runs when its name begins with the program's argument:
///
///     const Case scan("table.scan", [] { return Comparison{best_of(5, ours), "sqlite", best_of(5, theirs)};
///     });
struct Comparison {
    double ours;
    QString peer;
    double theirs;
    QString unit = "ms";
};

struct Case {
    Case(QString name, std::function<Comparison()> measure);
};

double milliseconds(const std::function<void()>& work);
/// The shortest of several runs.
double best_of(int runs, const std::function<void()>& work);

} // namespace tw::bench

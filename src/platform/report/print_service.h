#pragma once

#include "platform/report/printout.h"

namespace tw {

struct Printer {
    QString name;
    /// Where the system says that it is attached; may be empty.
    QString port;
};

/// The computer's printers, its print dialog and the preview window. A test puts its own in place with
/// `Substitute<PrintService>`. Failures throw.
class PrintService {
public:
    virtual ~PrintService() = default;

    /// In the system's order.
    virtual std::vector<Printer> installed() const;
    /// The empty name is the system's default printer.
    virtual void print(const Printout& printout, const QString& printer);
    /// Shows the print dialog, which starts on that printer. False when the user cancels.
    virtual bool ask_and_print(const Printout& printout, const QString& printer);
    /// Returns when the user closes the window.
    virtual void preview(const Printout& printout, const QString& printer);

    /// The printer that reports go to for the rest of the run; empty for the system's default.
    const QString& current() const { return current_; }
    /// Matches in any letter case, and throws when no such printer is installed.
    void make_current(const QString& printer);
    void make_default_current() { current_.clear(); }

private:
    QString current_;
};

PrintService& print_service();

} // namespace tw

#pragma once

#include "platform/base/path.h"

#include <QStringList>

#include <chrono>
#include <optional>

namespace tw {

enum class Icon { none, information, question, warning, stop };
enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class Answer { ok, cancel, yes, no };

/// A message box. Lines of the text are parted by "\n".
struct Question {
    QString title;
    QString text;
    Icon icon = Icon::none;
    Buttons buttons = Buttons::ok;
    /// The first button when not given.
    std::optional<Answer> preselected;
};

struct FileRequest {
    QString prompt;
    /// Without the point, matched in any case; none offers every file.
    QStringList extensions;
    /// A folder, or the file to suggest.
    Path start;
    QString button = "Open";
    /// The file is to be written, so it need not exist.
    bool for_saving = false;
};

/// The gateway for every message box, file picker and timed notice, so that code without screens can ask
/// and a test can answer. The screen kit and the tests put theirs in place with `Substitute<Dialogs>`;
/// this one, for programs without screens, writes to standard error and declines.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer ask(const Question& question);
    /// Nothing when the user cancels.
    virtual std::optional<Path> pick_file(const FileRequest& request);
    /// Shows a small notice and waits that long, or until a key or a click.
    virtual void show_notice(const QString& text, std::chrono::milliseconds duration);
};

Dialogs& dialogs();

/// A box with an OK button.
void tell(const QString& title, const QString& text, Icon icon = Icon::none);
/// A Yes/No question; true for Yes.
bool confirm(const QString& title, const QString& text, Answer preselected, Icon icon = Icon::question);

} // namespace tw

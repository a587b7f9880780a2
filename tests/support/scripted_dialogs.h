#pragma once

#include "platform/base/dialogs.h"
#include "platform/base/seam.h"

#include <deque>
#include <vector>

namespace tw::test {

/// Answers the boxes and pickers that a test has queued, in order. An unexpected or an unused one fails it.
class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    /// The next box holds this piece in its title or its text.
    void expect(const QString& piece, Answer answer = Answer::ok);
    /// The next picker gives this file; nothing cancels it.
    void expect_picker(std::optional<Path> file);

    /// What has been shown so far.
    std::vector<Question> questions;
    std::vector<FileRequest> pickers;
    QStringList notices;

private:
    Answer ask(const Question& question) override;
    std::optional<Path> pick_file(const FileRequest& request) override;
    void show_notice(const QString& text, std::chrono::milliseconds duration) override;

    std::deque<std::pair<QString, Answer>> answers_;
    std::deque<std::optional<Path>> files_;
    Substitute<Dialogs> in_place_{*this};
};

} // namespace tw::test

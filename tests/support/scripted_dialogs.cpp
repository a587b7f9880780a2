/*
 * Plays the user's part in dialogs from two first-in, first-out queues, one of answers to boxes
 * and one of picked files. `ask` and `pick_file` record each call before they consult their queue,
 * so a test must queue its replies before the step that needs them, and can inspect the requests
 * afterwards.
 */
#include "support/scripted_dialogs.h"

#include "support/testing.h"

namespace tw::test {

ScriptedDialogs::~ScriptedDialogs()
{
    for (const auto& [piece, answer] : answers_)
        ADD_FAILURE() << "No box said: " << piece.toStdString();
    EXPECT_TRUE(files_.empty()) << "An expected file picker never opened.";
}

void ScriptedDialogs::expect(const QString& piece, Answer answer)
{
    answers_.emplace_back(piece, answer);
}

void ScriptedDialogs::expect_picker(std::optional<Path> file)
{
    files_.push_back(std::move(file));
}

Answer ScriptedDialogs::ask(const Question& question)
{
    questions.push_back(question);
    const QString shown = question.title + '\n' + question.text;
    // Only the front entry is compared, so boxes must come in the queued order. A mismatch leaves
    // the entry queued for a later box, or for the destructor to report.
    if (answers_.empty() || !shown.contains(answers_.front().first)) {
        ADD_FAILURE() << "Unexpected box: " << shown.toStdString();
        return Dialogs::ask(question);
    }
    const Answer answer = answers_.front().second;
    answers_.pop_front();
    return answer;
}

std::optional<Path> ScriptedDialogs::pick_file(const FileRequest& request)
{
    pickers.push_back(request);
    if (files_.empty()) {
        ADD_FAILURE() << "Unexpected file picker: " << request.prompt.toStdString();
        return std::nullopt;
    }
    const auto file = files_.front();
    files_.pop_front();
    return file;
}

void ScriptedDialogs::show_notice(const QString& text, std::chrono::milliseconds duration)
{
    notices << text;
    program_clock().sleep(duration);
}

} // namespace tw::test

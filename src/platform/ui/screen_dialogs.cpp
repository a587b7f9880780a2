/*
 * Puts the program's questions, file choices and short notices to the user in Qt dialogs. Each
 * method builds its dialog on the stack over the active window and hands it to `run`, which waits
 * until it closes. The tables turn the program's own answers, icons and button sets into Qt's, and
 * `ask` turns the pressed button back.
 */
#include "platform/ui/screen_dialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace tw::ui {
namespace {

// Read with `at`, which throws for a missing key, so a new answer needs an entry here.
const std::map<Answer, QMessageBox::StandardButton> button_of{{Answer::ok, QMessageBox::Ok},
    {Answer::cancel, QMessageBox::Cancel}, {Answer::yes, QMessageBox::Yes}, {Answer::no, QMessageBox::No}};

const std::map<Icon, QMessageBox::Icon> icon_of{{Icon::none, QMessageBox::NoIcon},
    {Icon::information, QMessageBox::Information}, {Icon::question, QMessageBox::Question},
    {Icon::warning, QMessageBox::Warning}, {Icon::stop, QMessageBox::Critical}};

/// The last of each is what closing the box answers.
const std::map<Buttons, std::vector<Answer>> answers_of{{Buttons::ok, {Answer::ok}},
    {Buttons::ok_cancel, {Answer::ok, Answer::cancel}}, {Buttons::yes_no, {Answer::yes, Answer::no}},
    {Buttons::yes_no_cancel, {Answer::yes, Answer::no, Answer::cancel}}};

class Notice final : public QDialog {
public:
    using QDialog::QDialog;

private:
    // Escape also accepts here, as the key never reaches the dialog's own handling.
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }
};

QString name_filter(const QStringList& extensions)
{
    if (extensions.isEmpty())
        return "All files (*)";
    QStringList patterns;
    // Both cases are listed for file systems that tell them apart: txt and csv give "txt, csv
    // (*.txt *.TXT *.csv *.CSV)".
    for (const QString& extension : extensions)
        patterns << "*." + extension.toLower() << "*." + extension.toUpper();
    return extensions.join(", ") + " (" + patterns.join(' ') + ')';
}

/// Gives the keyboard back to the window that asked, also where no window manager does.
int run(QDialog& dialog)
{
    // Queued, so that it runs once `exec` has shown the dialog.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.activateWindow(); });
    const int result = dialog.exec();
    if (QWidget* asker = dialog.parentWidget())
        asker->activateWindow();
    return result;
}

} // namespace

Answer ScreenDialogs::ask(const Question& question)
{
    const std::vector<Answer>& answers = answers_of.at(question.buttons);
    QMessageBox box(
        icon_of.at(question.icon), question.title, {}, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(question.text);
    for (const Answer answer : answers)
        box.addButton(button_of.at(answer));
    box.setDefaultButton(button_of.at(question.preselected.value_or(answers.front())));

    const int pressed = run(box);
    // A result that matches no button counts as the last answer, such as `no` for `yes_no`.
    const auto found = std::find_if(
        answers.begin(), answers.end(), [&](Answer answer) { return button_of.at(answer) == pressed; });
    return found == answers.end() ? answers.back() : *found;
}

std::optional<Path> ScreenDialogs::pick_file(const FileRequest& request)
{
    QFileDialog picker(QApplication::activeWindow(), request.prompt, request.start.resolved(),
        name_filter(request.extensions));
    picker.setAcceptMode(request.for_saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    picker.setFileMode(request.for_saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added to a name typed without an ending; with no extensions given, `value(0)` is empty and
    // nothing is added.
    picker.setDefaultSuffix(request.for_saving ? request.extensions.value(0) : QString());
    picker.setLabelText(QFileDialog::Accept, request.button);
    if (run(picker) != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return std::nullopt;
    return Path(picker.selectedFiles().front());
}

void ScreenDialogs::show_notice(const QString& text, std::chrono::milliseconds duration)
{
    Notice notice(QApplication::activeWindow(), Qt::SplashScreen);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMargin(8);
    (new QVBoxLayout(&notice))->addWidget(label);
    // Runs out inside `exec`; a notice closed sooner takes the timer with it.
    QTimer::singleShot(duration, &notice, &QDialog::accept);
    run(notice);
}

} // namespace tw::ui

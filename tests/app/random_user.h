#pragma once

#include "platform/base/dialogs.h"
#include "platform/base/seam.h"
#include "support/user.h"

#include <random>

namespace tw::test {

/// Clicks and types at random on whatever screen is in front, and answers every box at random.
/// The same seed takes the same steps.
class RandomUser : private Dialogs {
public:
    RandomUser(User& user, unsigned seed, int steps);
    ~RandomUser() override;

    bool has_steps_left() const { return steps_left_ > 0; }
    /// The titles of the screens that it has been on.
    const QSet<QString>& visited() const { return visited_; }
    /// It goes through every entry of the menu before it chooses one again.
    QStringList entries_not_chosen() const { return QStringList(round_.begin(), round_.end()); }

private:
    Answer ask(const Question& question) override;
    std::optional<Path> pick_file(const FileRequest& request) override;
    void show_notice(const QString&, std::chrono::milliseconds) override {}

    void work_on(ui::Screen& modal);
    void step();
    void use(QWidget& control);
    void click(QWidget& control, QPoint at);
    void choose_from_the_menu();

    int below(qsizetype limit) { return static_cast<int>(random_() % limit); }
    template <typename List>
    auto one_of(const List& list)
    {
        return list[below(std::size(list))];
    }

    User& user_;
    std::mt19937 random_;
    int steps_left_;
    QSet<QString> visited_;
    std::vector<QString> round_;
    bool is_round_started_ = false;
    std::function<void(ui::Screen&)> usual_;
    Substitute<Dialogs> in_place_{*this};
};

} // namespace tw::test

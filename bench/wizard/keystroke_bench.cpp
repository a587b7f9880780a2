/*
 * Times a keystroke in the price box of the quoting screen against one in a bare line edit.
 * RepeatQuote borrows a test fixture to quote one item, then opens the screen for a second and
 * types there. Both sides use time_of_a_key, and their milliseconds are multiplied by 1000 to give
 * microseconds.
 */
#include "support/bench.h"
#include "support/program/quoting.h"
#include "support/user.h"

#include <QTest>

namespace tw::bench {
namespace {

/// With the repaint that follows it.
double time_of_a_key(QWidget& box)
{
    constexpr int keys = 200;
    const double time = best_of(7, [&] {
        for (int key = 0; key < keys; ++key) {
            // Each digit is deleted again by the next key, so the text does not grow over the
            // runs.
            QTest::keyClick(&box, key % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);
            QApplication::processEvents();
        }
    });
    return time / keys;
}

double time_in_a_bare_box()
{
    QLineEdit box;
    box.show();
    std::ignore = QTest::qWaitForWindowActive(&box);
    return time_of_a_key(box);
}

/// Its default quote lets the look-ahead check every page.
class RepeatQuote final : public test::Quoting {
public:
    double time_in_the_price_box()
    {
        add_item(70);
        std::ignore = quote({{"valday_qtb", 90}, {"shpcty_qtb", "Dayton, OH"}, {"sname_qtb", "Valley Supply"},
            {"saddr1_qtb", "12 Mill Road"}, {"scitys_qtb", "Dayton, OH"}, {"s2cage_qtb", "1ABC2"},
            {"s3cage_qtb", "1ABC2"}, {"staxid_qtb", "123456789"}});
        add_item(71);

        double time = 0;
        test::User user;
        // The handler runs while quote_item_function below has the screen open, so time is set
        // once that call returns.
        user.expect_screen("Quoting", [&] {
            time = time_of_a_key(*user.find("unit price 1"));
            if (!user.is_enabled("Finish"))
                qFatal("The look-ahead did not reach the save page.");
            user.click("Cancel");
        });
        std::ignore = quote_item_function(false, notice);
        return time;
    }

private:
    // The fixture's base class leaves this pure, and the object is made directly instead of by a
    // test runner.
    void TestBody() override {}
};

const Case keystroke("wizard.keystroke", [] {
    const double ours = RepeatQuote().time_in_the_price_box();
    return Comparison{1000 * ours, "line edit", 1000 * time_in_a_bare_box(), "us"};
});

} // namespace
} // namespace tw::bench

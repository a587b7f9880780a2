#include "core/pub.h"
#include "intake/screens/notice_list_screen.h"
#include "intake/screens/service_screen.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "quotes/quote_entry.h"
#include "quotes/quote_extension.h"
#include "quotes/quote_store.h"
#include "support/program/program_screens.h"
#include "support/program/sample_notices.h"

namespace tw::test {
namespace {

/// Each screen of the menu, the viewer, the quote wizard, a quote file, the list of them and both main
/// screens, on each of their pages, as small displays show them and after many Ctrl+Minus and as many
/// Ctrl+Plus: nothing of the notice list looks as if it belonged to the screen, no text is too small to read,
/// whatever does not fit can be scrolled to, and every button shows whole without scrolling.
class EveryScreen : public ProgramScreens, public testing::WithParamInterface<QSize> {
protected:
    EveryScreen() : ProgramScreens(GetParam())
    {
        import_sample_notice();
        // The bid board is not asked: the Internet page shows the agency's own text.
        pub.pub_dla_consent_flag = true;
    }

    /// The front screen as it is now.
    void look(const QString& name, const QString& where)
    {
        for (const QString& fault : visual_faults(user.screen()) + buttons_out_of_sight(user.screen()))
            faults << name + ", " + where + ": " + fault;
        save_picture(name + " " + where);
    }

    void look_at_every_page(const QString& name)
    {
        ui::Screen& screen = user.screen();
        look(name, "as it opens");
        for (ui::PageFrame pages : ui::frames_of(screen)) {
            for (int number = 1; number <= pages.page_count(); ++number) {
                const ui::Page& page = pages.page(number);
                if (page.is_enabled() && page.caption() != "Internet") {
                    // The viewer's quote page starts the quote wizard.
                    if (page.caption() == "Quote")
                        user.expect_screen("Quoting", [&] { look_at_every_page("the quote wizard"); });
                    pages.show_page(number);
                    user.settle();
                    look(name, page.caption());
                }
            }
        }
        for (int step = 0; step < 10; ++step)
            user.press(Qt::Key_Minus, Qt::ControlModifier);
        look(name, "after Ctrl+Minus");
        for (int step = 0; step < 10; ++step)
            user.press(Qt::Key_Plus, Qt::ControlModifier);
        look(name, "after Ctrl+Plus");
        screen.close();
    }

    /// Quotes its first item through the viewer, with a wizard that saves at once.
    void quote_the_notice()
    {
        const auto put_back = qScopeGuard([wizard = twx_client_quot] { twx_client_quot = wizard; });
        twx_client_quot = [](QuoteWork& work) {
            get_bcy(work.qb2_tab);
            work.qb2_tab.update({{"scage_qtb", "1ABC2"}, {"up1_qtb", 12.125_dec}, {"defalt_qb2", "yes"}});
            put_bcy(work.qb2_tab);
            return succeed("");
        };
        user.expect_screen("Tarnwick solicitation no", [&] {
            user.click("Quote");
            user.click_close_box();
        });
        user.click("View Notice");
    }

    /// Of the whole main window, as the user sees it, when TARNWICK_SCREENSHOTS names a folder.
    static void save_picture(const QString& name)
    {
        const Path folder = qEnvironmentVariable("TARNWICK_SCREENSHOTS");
        if (folder.is_empty())
            return;
        file_system().make_folder(folder);
        const QString file =
            fmt("%1 %2", GetParam().width(), name).toLower().replace(QRegularExpression("[^a-z0-9]+"), "-")
            + ".png";
        ui::desk().grab().save((folder / file).text());
    }

    QStringList faults;
};

TEST_P(EveryScreen, LetsNothingBelowShowAsItsOwnAndDrawsNoTextTooSmallToRead)
{
    const struct {
        const char* entry;
        bool is_modal;
    } entries[] = {{"Company SetUp", true}, {"Maintenance", true}, {"Diagnostics", true},
        {"Solicitation Query", false}, {"Tarnwick Library", true}, {"Quote Files", true},
        {"Quotation History", false}, {"Older Quote Wizard", true}, {"Contracts Manager", true},
        {"Terms of Payment", false}, {"Contracts Setup", true}};
    user.expect_screen("Tarnwick Solicitation Notices", [&] {
        for (const auto& [entry, is_modal] : entries) {
            // With no quote, the quote files say so, and open no screen.
            const bool opens = QString(entry) != "Quote Files";
            if (!opens)
                dialogs.expect("Quote database is empty.");
            if (is_modal && opens)
                user.expect_screen({}, [&, entry = entry] { look_at_every_page(entry); });
            user.choose_menu(entry);
            if (!is_modal)
                look_at_every_page(entry);
        }
        user.expect_screen("Tarnwick solicitation no", [&] { look_at_every_page("the viewer"); });
        user.click("View Notice");
        // With one quote file, the quote files open on its lines.
        quote_the_notice();
        user.expect_screen("Quotation File Details", [&] {
            look("the quote file", "as it is being added to");
            // Which opens its other pages.
            user.click("Set quote file complete");
            look_at_every_page("the quote file");
        });
        user.choose_menu("Quote Files");
        // Once the first file is complete, a new line begins a second, and the quote files open on their
        // list.
        closeqta(pub.pub_qta_tab.rows().first()->integer("idnqta_qta"));
        add_quote_line({{"trn_id_qtb", 2}, {"scage_qtb", "1ABC2"}});
        user.expect_screen("Tarnwick Quote Files", [&] { look_at_every_page("the quote files"); });
        user.choose_menu("Quote Files");
        look_at_every_page("the notice list");
    });
    NoticeListScreen(" ").run_modal();
    user.expect_screen("Tarnwick Solicitations", [&] { look_at_every_page("the service screen"); });
    ServiceScreen(" ").run_modal();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_P(EveryScreen, KeepsEveryButtonInSightWhereItsSizeWasStoredOnTheOtherDisplay)
{
    const char* const entries[] = {"Company SetUp", "Maintenance", "Diagnostics", "Tarnwick Library",
        "Older Quote Wizard", "Contracts Manager", "Contracts Setup"};
    // On the other display each screen is enlarged as far as the room allows, and stores its size and place
    // as it closes; the program then starts on this one.
    bool is_zooming = true;
    const auto zoom_up = [&] {
        for (int step = 0; step < 3 && is_zooming; ++step)
            user.press(Qt::Key_Plus, Qt::ControlModifier);
    };
    const auto open_each = [&](const QString& when) {
        user.expect_screen("Tarnwick Solicitation Notices", [&] {
            for (const char* entry : entries) {
                user.expect_screen({}, [&, entry = entry] {
                    look(entry, when);
                    zoom_up();
                    user.screen().close();
                });
                user.choose_menu(entry);
            }
            user.expect_screen("Tarnwick solicitation no", [&] {
                look("the viewer", when);
                zoom_up();
                user.screen().close();
            });
            user.click("View Notice");
            look("the notice list", when);
            user.screen().close();
        });
        NoticeListScreen(" ").run_modal();
    };
    desk().resize(GetParam().width() == 1024 ? QSize(1366, 700) : QSize(1024, 700));
    user.settle();
    pub.pub_screen_width = 0;
    open_each("on the other display");
    faults.clear();
    is_zooming = false;
    desk().resize(GetParam());
    user.settle();
    pub.pub_screen_width = 0;
    open_each("after the other display");
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, EveryScreen, testing::Values(QSize(1366, 700), QSize(1024, 700)),
    [](const auto& test) { return fmt("Width%1", test.param.width()).toStdString(); });

} // namespace
} // namespace tw::test

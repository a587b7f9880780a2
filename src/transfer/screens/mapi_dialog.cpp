#include "forms/form.h"
#include "transfer/mail_composing.h"
#include "transfer/screens/mail_dialogs.h"

#include <QScopedValueRollback>

namespace tw {
namespace {

using namespace std::chrono_literals;

class MapiDialog final : public Screen {
public:
    explicit MapiDialog(const Email& email) : Screen({.title = "MAPI", .size = {420, 160}}), email_(email)
    {
        place(page_frame({&mapi_page_, &timer_page_}));
    }

    Completion outcome() const
    {
        return Completion(was_sent_ ? 0 : 1, comp_text_form).knowing_cause(was_sent_ ? QString() : cause_);
    }

private:
    void opened() override
    {
        show_status(0, "Signing on to MAPI profile.");
        if (const Attempt signed_on = tolerate([this] { talk([this] { session_.sign_on(); }); }))
            show_status(0, "Successful login.");
        else
            show_status(1, (cause_ = signed_on.message()) + " (Unable to login to MAPI profile)");
        timer_.start(5s);
    }

    void page_shown(Page& page) override
    {
        if (&page != &mapi_page_)
            return;
        if (comp_code_form == 0)
            send();
        close();
    }

    void send()
    {
        const Attempt sent = tolerate([this] { talk([this] { session_.send(mapi_message(email_)); }); });
        was_sent_ = !sent.error;
        if (!sent)
            show_status(1, "Can't send MAPI message-" + (cause_ = sent.message()));
    }

    void talk(const std::function<void()>& step)
    {
        const QScopedValueRollback busy(is_talking_, true);
        step();
    }

    /// Timers run during a transfer too, and a slow one must be left to finish.
    void time_is_up()
    {
        if (!is_talking_)
            close();
    }

    const Email& email_;
    MailSession session_{mail_server()};
    bool was_sent_ = false;
    QString cause_;
    bool is_talking_ = false;
    Page mapi_page_{"MAPI"};
    Page timer_page_{"Timer"};
    Timer timer_{[this] { time_is_up(); }};
};

} // namespace

Completion send_email_mapi_modal(const Email& email)
{
    MapiDialog dialog(email);
    dialog.run_hidden(fmt("Sending the mail to %1.", email.recipient));
    return dialog.outcome();
}

} // namespace tw

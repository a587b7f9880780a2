#include "forms/form.h"
#include "transfer/mail_composing.h"
#include "transfer/screens/mail_dialogs.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

class OlderMailDialog final : public Screen {
public:
    explicit OlderMailDialog(Email email)
        : Screen({.title = "Tarnwick Send eMail", .size = {420, 90}}), email_(std::move(email))
    {
        place(stretch);
    }

    Completion outcome() const { return {comp_code_form, comp_text_form}; }

private:
    void opened() override
    {
        show_status(send());
        timer_.start(1ms);
    }

    Completion send() const
    {
        MailSession session(mail_server());
        if (!tolerate([&] { session.sign_on(); }))
            return fail("Form Cannot Load: Login Failed");
        return or_failure([&] {
            session.send(mapi_message(email_));
            return started("send_email_modal");
        });
    }

    Email email_;
    Timer timer_{[this] { close(); }};
};

} // namespace

Completion send_email_modal(
    const QString& text, const QString& subject, const Path& attachment, const QString& recipient)
{
    OlderMailDialog dialog({subject, recipient, text, one_attachment(attachment.name(), attachment)});
    dialog.run_modal();
    return dialog.outcome();
}

} // namespace tw

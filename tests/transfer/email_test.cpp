/*
 * Sends mail by MAPI, Outlook and SMTP to a sandboxed server and compares what arrives, or what
 * each way says when it fails. The fixture starts the server, stores its settings and writes the
 * file to attach; tests then change a setting, set a fault or remove a component before sending.
 * Derived fixtures start the server with other encryption options. The last test needs no server
 * and checks only how a server address is read.
 */
#include "platform/base/files.h"
#include "platform/net/mail_session.h"
#include "platform/system/components.h"
#include "support/program/program_folder.h"
#include "support/program/sandbox.h"
#include "support/user.h"
#include "transfer/email.h"
#include "transfer/screens/mail_dialogs.h"

#include <QFile>

namespace tw::test {
namespace {

// Derived fixtures pass server options up through the constructor, and their own constructor
// bodies run only after the settings are stored.
class Mail : public ProgramFolder {
protected:
    explicit Mail(const QStringList& options = {}) : sandbox({"smtp"}, options)
    {
        sandbox.store_settings();
        // With "tls=yes" the certificate is left untrusted, so that a test can first see the
        // refusal and then grant the trust itself.
        if (!options.contains("tls=yes"))
            sandbox.trust_certificate();
        write_file(file, content);
    }

    /// What each way says, in the order MAPI, Outlook, SMTP, when all must fail.
    QStringList failures(const Email& message)
    {
        QStringList texts;
        for (const QString& way : email_ways.texts()) {
            const Completion sent = send_email_via_client_sw(way, message);
            EXPECT_EQ(sent.code(), 1) << way.toStdString();
            // This runs for all three ways on each call, so any test that uses failures also
            // checks that this text stays out of the messages.
            EXPECT_FALSE(sent.text().contains("p@s:w"));
            texts << sent.text();
        }
        return texts;
    }

    Sandbox sandbox;
    // The name on disk differs from the name given to the attachment below, which shows which of
    // the two a way sends. The comma, quotes and accented letter need care in a mail header.
    const Path file = folder / "on, disk.twz";
    // The tail is the sequence that ends a message in SMTP; sent unprotected, it would cut the
    // mail short.
    const QByteArray content = every_byte(100'000) + "\r\n.\r\n";
    Email email{"Quotes", "quotes@tarnwick.invalid", "", one_attachment("a1 \"é\".twz", file)};
};

TEST_F(Mail, EveryWayDeliversTheFileByteForByte)
{
    // The accents and the length force the subject into several encoded words, which must join up
    // again without a gap or a lost letter.
    email.subject = "Devis n° 7 — für die Behörde, with a tail that needs several encoded words";
    putkey("email_x01", "ann@acme.invalid");
    // MAPI and Outlook deliver a single space as the text and use the attachment's given name.
    // SMTP leaves the text empty and uses the file's name on disk.
    for (const auto& [way, text, name] : {std::tuple{"MAPI", " ", "a1 \"é\".twz"},
             {"Outlook Redemption", " ", "a1 \"é\".twz"}, {"SMTP", "", "on, disk.twz"}}) {
        ASSERT_THAT(send_email_via_client_sw(way, email), completes(0, fmt("eMail was sent via '%1'.", way)));
        const ReceivedMail mail = sandbox.mails().back();
        EXPECT_EQ(mail.sender, "ann@acme.invalid");
        EXPECT_EQ(mail.recipients, QStringList{email.recipient});
        EXPECT_EQ(mail.subject, email.subject);
        EXPECT_EQ(mail.text, text);
        EXPECT_EQ(mail.attachments.keys(), QStringList{name});
        EXPECT_TRUE(mail.attachments.value(name) == content);
    }
    EXPECT_THAT(send_email_via_client_sw("", email), completes(1, "Unknown eMail client software ''."));
    // The unknown way has added nothing to the three mails sent above.
    EXPECT_EQ(sandbox.mails().size(), 3u);
}

TEST_F(Mail, EachWayReportsAServerThatFails)
{
    putkey("email_server_password", "wrong");
    const QString refused = "The server refused the login";
    // The server's reason is the same for all three, but each way wraps it in its own words and
    // punctuation.
    EXPECT_EQ(failures(email),
        (QStringList{"Unable to login to MAPI profile. " + refused + '.',
            "Send via Redemption: " + refused + ". ", "SMTP mail failed '" + refused + "'."}));

    // Stores the settings again in place of the wrong password, so that the failures below come
    // from the faults and not from the login.
    sandbox.store_settings();
    const ShortSilenceLimit limit;
    for (const Fault fault : {Fault::refuse, Fault::cut, Fault::stall}) {
        sandbox.set_fault("smtp", fault);
        EXPECT_THAT(failures(email),
            testing::ElementsAre(contains("Unable to send MAPI message-"), contains("Send via Redemption: "),
                contains("SMTP mail failed '")));
    }
    EXPECT_TRUE(sandbox.mails().empty());
}

TEST_F(Mail, NothingIsSentWithAnUnfitHeaderOrWithoutItsFile)
{
    // Taken as it stands, the line break would end the subject and turn the rest into a Bcc header
    // with a further recipient.
    EXPECT_THAT(failures({"Hi\r\nBcc: x@y.invalid", email.recipient}),
        testing::ElementsAre(contains("Unable to send MAPI message-"),
            contains("Set Redemption message subject: "), contains("TarnwickMail send of '' failed: ")));
    // In turn: no address, two in one field, one that closes the bracket and adds an SMTP command,
    // and one whose leading dash a mail program could take for an option. Only Outlook's text, at
    // index 1, is compared, but failures still requires the other two ways to fail.
    for (const char* recipient : {"", "a@b.invalid, c@d.invalid", "a@b.invalid>\r\nRCPT TO:<c@d", "-oQ@b"})
        EXPECT_THAT(failures({"Hi", recipient}).at(1), contains("Set Redemption recipient: "));

    // With the file gone, Outlook and SMTP name the attachment as the step that failed, and no
    // mail goes out without it.
    erase_file(file);
    EXPECT_THAT(failures(email),
        testing::ElementsAre(contains("Unable to send MAPI message-"),
            contains("Add Redemption attachment: "),
            contains(fmt("TarnwickMail attach of '%1' failed: ", file))));
    EXPECT_TRUE(sandbox.mails().empty());
}

TEST_F(Mail, OnlyOneOutlookVersionTriesAgain)
{
    sandbox.set_fault("smtp", Fault::refuse);
    // With this version registered, the failure text gains a further part that names the version
    // and its own failed send.
    register_component(mail_component::outlook, "9.0.0.2711");
    EXPECT_THAT(send_email_outlook_redemption(email).text(), contains(". Outlook 9.0.0.2711 send failed: "));
    // Without the component the call ends before any sending, so the text speaks of the object
    // alone.
    unregister_component(mail_component::safe_mail_item);
    EXPECT_THAT(
        send_email_outlook_redemption(email), completes(1, "Can't create object 'Redemption.SafeMailItem'."));
}

TEST_F(Mail, WithoutAServerItGoesThroughSendmail)
{
    const Path sendmail = folder / "sendmail";
    // This script takes the place of sendmail: it records its arguments and its input, and its
    // last command sets the exit status, which is 1 as soon as a file named broken exists.
    write_file(sendmail, "#!/bin/sh\necho \"$@\" >arguments; cat >message; test ! -e broken\n");
    QFile::setPermissions(sendmail.resolved(), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray search_path = qgetenv("PATH");
    // The folder goes first so that the script is found before any installed sendmail. The
    // variable belongs to the whole process; the checks that follow are EXPECTs, which let a
    // failing test run on to the line that restores it.
    qputenv("PATH", folder.path().resolved().toUtf8() + ':' + search_path);
    putkey("email_server", "");

    EXPECT_TRUE(send_email_mapi(email));
    // The option -i keeps sendmail from taking a line with a single dot as the end of the message.
    EXPECT_EQ(read_file(folder / "arguments"), "-i -f sales@supplier.invalid quotes@tarnwick.invalid\n");
    // Python's own parser decodes the message, so the check does not lean on the code that wrote
    // it. Part 0 is the text and part 1 the attachment.
    EXPECT_EQ(python(R"(import email, sys
attachment = email.message_from_binary_file(open("message", "rb")).get_payload()[1]
print(attachment.get_payload(decode=True) == open(sys.argv[1], "rb").read()))",
                  {file.resolved()}),
        "True\n");

    write_file(folder / "broken", {});
    EXPECT_THAT(
        send_email_mapi(email), completes(1, "Unable to send MAPI message-sendmail failed with status 1"));
    qputenv("PATH", search_path);
}

TEST_F(Mail, TheMapiDialogTakesSeveralFilesAndSucceedsOnlyAfterASend)
{
    const User user;
    // The second entry has a name of its own but points to the same file, and both must arrive.
    email.attachments.append({{"filnam_ccv", "second.twz"}, {"fulnam_ccv", file.text()}});
    EXPECT_THAT(send_email_mapi(email), completes(0, "Successful login."));
    EXPECT_EQ(sandbox.mails().at(0).attachments.size(), 2);

    // The send outlasts the dialog's timer.
    qputenv("TARNWICK_SILENCE_LIMIT", "6");
    sandbox.set_fault("smtp", Fault::stall);
    const Completion stalled = send_email_mapi(email);
    // Lifted right after the send, so that the login below runs with the usual limit.
    qunsetenv("TARNWICK_SILENCE_LIMIT");
    EXPECT_EQ(stalled.code(), 1);
    EXPECT_THAT(stalled.text(), contains("Can't send MAPI message-"));

    putkey("email_server_password", "wrong");
    // Here the server's reason comes first and the failed step follows in brackets, the reverse of
    // the wording that the test of failing servers expects from the same call.
    EXPECT_THAT(send_email_mapi(email),
        completes(1, "The server refused the login (Unable to login to MAPI profile)"));
    EXPECT_EQ(sandbox.mails().size(), 1u);
}

TEST_F(Mail, TheOlderDialogSendsOneFileAndClosesItself)
{
    User user;
    // The empty list gives the user nothing to do on this screen, so the dialog has to finish by
    // itself.
    user.expect_screen("Tarnwick Send eMail", {});
    EXPECT_TRUE(send_email_modal("Hello", "Quotes", file, email.recipient));
    EXPECT_TRUE(sandbox.mails().at(0).attachments.value("on, disk.twz") == content);

    // With the server stopped the same screen is still expected, but the call must end with a
    // failed login.
    sandbox.stop();
    user.expect_screen("Tarnwick Send eMail", {});
    EXPECT_THAT(
        send_email_modal("", "", file, email.recipient), completes(1, "Form Cannot Load: Login Failed"));
}

class SecureMail : public Mail {
protected:
    // SSL_CERT_FILE tells OpenSSL which certificates to trust; clearing it keeps a value from
    // outside this test from vouching for the server.
    SecureMail() : Mail({"tls=yes"}) { qunsetenv("SSL_CERT_FILE"); }
};

TEST_F(SecureMail, ThePasswordGoesOnlyToAServerWithATrustedCertificate)
{
    EXPECT_THAT(failures(email).last(), contains("certificate"));
    // No request at all was recorded, so the refusal came before the login and not after it.
    EXPECT_TRUE(sandbox.requests("smtp").isEmpty());

    sandbox.trust_certificate();
    EXPECT_TRUE(send_email_mapi(email));
    // The list holds just the login and the delivery of this one send, which also shows that the
    // failed attempts left nothing behind.
    EXPECT_EQ(sandbox.requests("smtp"),
        (QStringList{"AUTH sales@supplier.invalid over TLS", "DATA quotes@tarnwick.invalid"}));
}

class MailInTheClear : public Mail {
protected:
    MailInTheClear() : Mail({"smtp=plain"}) {}
};

// The refusal must hold both for a login from the settings and for one handed straight to
// send_email_smtp.
TEST_F(MailInTheClear, NeverCarriesThePassword)
{
    const QString refusal = "The mail server offers no encryption, so the password was not sent";
    EXPECT_EQ(failures(email),
        (QStringList{"Unable to login to MAPI profile. " + refusal + '.',
            "Send via Redemption: " + refusal + ". ", "SMTP mail failed '" + refusal + "'."}));
    EXPECT_THAT(send_email_smtp(email, sandbox.setting("email_server"), "sales@supplier.invalid", "secret"),
        completes(1, "SMTP mail failed '" + refusal + "'."));
    EXPECT_TRUE(sandbox.requests("smtp").isEmpty());

    // Without a login the mail goes unencrypted, here to a server that wants one.
    putkey("email_server_login", "");
    EXPECT_THAT(send_email_via_client_sw("SMTP", email).text(), testing::Not(contains(refusal)));
    EXPECT_TRUE(sandbox.mails().empty());
}

class MailOverTls : public Mail {
protected:
    MailOverTls() : Mail({"smtp=implicit"}) {}
};

TEST_F(MailOverTls, GoesToAServerThatSpeaksOnlyTls)
{
    const QString address = sandbox.setting("email_server").section("://", 1);
    for (const QString& server : {"smtps://" + address, "SMTPS://" + address + '/'}) {
        putkey("email_server", server);
        EXPECT_THAT(send_email_via_client_sw("SMTP", email), completes(0, "eMail was sent via 'SMTP'."));
    }
    const QStringList secure{"AUTH sales@supplier.invalid over TLS", "DATA quotes@tarnwick.invalid"};
    // Two sends, two identical pairs: a capital scheme and a closing slash make no difference.
    EXPECT_EQ(sandbox.requests("smtp"), secure + secure);
    EXPECT_EQ(sandbox.mails().size(), 2u);

    // Spoken to without TLS, it never answers.
    const ShortSilenceLimit limit;
    // Without its scheme the address is no longer marked as TLS. Client and server then wait for
    // each other, and only the silence limit ends the send.
    putkey("email_server", address);
    EXPECT_EQ(send_email_via_client_sw("SMTP", email).code(), 1);
}

TEST(MailServer, TakesAHostOrAnAddress)
{
    // A bare host gets smtp, but port 465 turns it into smtps. Blanks around the address and a
    // closing slash are dropped, the scheme is put in lower case, and a given port stays.
    const std::pair<const char*, const char*> forms[] = {
        {"mail.example.com", "smtp://mail.example.com"},
        {"mail.example.com:587", "smtp://mail.example.com:587"},
        {"smtp://mail.example.com:25/", "smtp://mail.example.com:25"},
        {"mail.example.com:465", "smtps://mail.example.com:465"},
        {" SMTPS://mail.example.com", "smtps://mail.example.com"},
        {"smtps://[::1]:2465", "smtps://[::1]:2465"},
    };
    for (const auto& [given, url] : forms)
        EXPECT_EQ(mail_url(given), url) << given;
    // Another scheme, a user name, a path and an empty address are each refused with an error
    // instead of being trimmed to something usable.
    for (const char* wrong :
        {"http://mail.example.com", "smtp://user@mail.example.com", "mail.example.com/x", ""})
        EXPECT_EQ(error_of([&] { mail_url(wrong); }), ErrorNumber::component) << wrong;
}

} // namespace
} // namespace tw::test

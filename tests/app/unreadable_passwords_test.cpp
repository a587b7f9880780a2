/*
 * Takes the key file away from a set of stored settings and then starts the actions that need a
 * stored password: the download, mail, and upload by FTP and SFTP. The fixture does the damage, a
 * table pairs a settings key with an action, and a loop compares the refusal with
 * unreadable_password(). At the end one password is stored again and its action must work.
 */
#include "intake/notice_actions.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "support/program/program_folder.h"
#include "support/program/sandbox.h"
#include "transfer/email.h"
#include "transfer/upload.h"

namespace tw::test {
namespace {

/// A key store taken to another machine: its passwords were sealed with a key that is not here.
class MovedKeyStore : public ProgramFolder {
protected:
    MovedKeyStore()
    {
        sandbox.store_settings();
        sandbox.trust_certificate();
        write_file(folder / "file.twz", "content");
        // Has to follow store_settings(): the passwords must already be sealed and stored when
        // their key goes.
        erase_file(user_configuration_folder() / "secret.key");
    }

    Sandbox sandbox{{"web", "ftp", "sftp", "smtp"}};
};

TEST_F(MovedKeyStore, EachUseOfAPasswordSaysThatItMustBeEnteredAgain)
{
    const Email email{
        "Quotes", "quotes@tarnwick.invalid", "", one_attachment("file.twz", folder / "file.twz")};
    const std::vector<std::pair<QString, std::function<Completion()>>> uses{
        {"lgpass_x01", [] { return download_notices(DownloadMode::all_new); }},
        {"email_server_password", [&] { return send_email_via_client_sw("SMTP", email); }},
        {"email_server_password", [&] { return send_email_mapi(email); }},
        {"email_server_password", [&] { return send_email_outlook_redemption(email); }},
        {"tarnwick_ftp_password", [&] { return ftp_to_tarnwick_url(folder.path(), "file.twz"); }},
        {"tarnwick_sftp_password",
            [&] {
                // Runs when the action is called, not when the table is built, so the FTP entry
                // above has finished with its own URL by then.
                putkey("tarnwick_ftp_url", "SFTP");
                return ftp_to_tarnwick_url(folder.path(), "file.twz");
            }},
    };
    QStringList tested;
    for (const auto& [name, use] : uses) {
        const QString text = unreadable_password(name);
        EXPECT_THAT(text, contains("password cannot be read here. "));
        EXPECT_THAT(use(), completes(1, text)) << name.toStdString();
        tested << name;
    }
    // The agencies' logins are tried in the browser's tests.
    tested << "dscrpw_x01"
           << "pdmi_password";
    // email_server_password is in the list three times, and the matcher below counts duplicates.
    tested.removeDuplicates();
    // A key that password_keys() has and the lists above lack fails here.
    EXPECT_THAT(tested, testing::UnorderedElementsAreArray(password_keys()));

    for (const char* server : {"web", "ftp", "sftp", "smtp"})
        EXPECT_THAT(sandbox.requests(server), testing::IsEmpty()) << server;
    EXPECT_EQ(unreadable_password("lgpass_x01"),
        "The stored Tarnwick password cannot be read here. Enter it again in the Tarnwick:Company SetUp form.");
    EXPECT_EQ(unreadable_password("tarnwick_ftp_password"),
        "The stored FTP upload password cannot be read here. "
        "Give tarnwick_ftp_password again to tarnwick-setup "
        "--settings.");

    putkey("lgpass_x01", sandbox.setting("lgpass_x01"));
    EXPECT_EQ(unreadable_password("lgpass_x01"), "");
    EXPECT_TRUE(download_notices(DownloadMode::all_new));
}

} // namespace
} // namespace tw::test

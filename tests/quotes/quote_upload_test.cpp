/*
 * Checks that a completed quote file is packed and leaves by the chosen channel, FTP, SFTP or
 * mail, or is put on the desktop when there is none. Sandbox servers receive the package and can
 * be told to refuse it. Each test compares the file's status and the sent marks of its lines,
 * which may change only after a delivery that worked. The package itself is opened by a separate
 * Python script, so its format is judged by other readers than the program's own.
 */
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_store.h"
#include "quotes/quote_upload.h"
#include "support/program/quoting.h"
#include "support/program/sandbox.h"

namespace tw::test {

using testing::ElementsAre;

/// Quote file 1 is completed, with two lines; file 2 is open.
class QuoteUpload : public Quoting {
protected:
    QuoteUpload()
    {
        pub.pub_desktop = desktop.path();
        add_item(71);
        EXPECT_TRUE(quote(
            {{"scage_qtb", "1abc2"}, {"up1_qtb", 2.125_dec}, {"gennte_qtb", "<gennte>a & b</gennte>"}}));
        add_item(72);
        EXPECT_TRUE(quote());
        closeqta(1);
        EXPECT_TRUE(quote());
    }

    void expect_package(const QByteArray& package)
    {
        const TempFolder place;
        write_file(place / "package", package);
        // Needs a Python with the dbfread module. The script prints the archive's names, the
        // column names and then one row per line, which are compared as separate lines of output.
        const QString code = R"(
import dbfread, os, sys, zipfile
os.chdir(sys.argv[1])
archive = zipfile.ZipFile('package')
archive.extractall()
table = dbfread.DBF('qtb_tab.dbf')
print(*sorted(archive.namelist()))
print(*table.field_names)
for line in table:
    print(line['IDNQTB_QTB'], line['UP1_QTB'], line['DONE_QTB'], line['GENNTE_QTB'] or '-')
)";
        QStringList names;
        for (const Column& column : qtb_layout())
            names << upper(column.name);
        ASSERT_EQ(names.size(), 100);
        EXPECT_THAT(python(code, {place.path().text()}).trimmed().split('\n'),
            ElementsAre("qtb_tab.dbf qtb_tab.fpt", names.join(' '), "2 2.125 True <gennte>a & b</gennte>",
                "3 0.0 True -"));
    }

    /// The status of file 1, and the sent marks of all four lines.
    static QString state()
    {
        // The marks stand in line order, so FTTF means that just the two lines of file 1 were
        // sent.
        return quote_file(1).text("stades_qta") + ' ' + columns_of_rows(pub.pub_qtb_tab, "sent_qtb").join("");
    }

    void expect_upload_after_a_failed_one(const QString& server)
    {
        Sandbox sandbox({"web", server});
        sandbox.store_settings();
        sandbox.set_fault(server, Fault::refuse);
        EXPECT_FALSE(idnqta_to_upload(1));
        // A refused upload leaves every mark at F, which lets the same file be sent again below.
        EXPECT_EQ(state(), "preparing export to Tarnwick C FFFF");

        sandbox.set_fault(server, Fault::none);
        const Completion sent = idnqta_to_upload(1);
        ASSERT_TRUE(sent) << qPrintable(sent.text());
        EXPECT_EQ(state(), "FTPed to Tarnwick Corp FTTF");
        // Just the second attempt may have arrived, so one package is expected and not two.
        ASSERT_EQ(sandbox.received(server).size(), 1);
        expect_package(sandbox.received(server).first());
    }

    TempFolder desktop;
};

TEST_F(QuoteUpload, GoesByFtp)
{
    expect_upload_after_a_failed_one("ftp");
}

TEST_F(QuoteUpload, GoesBySftp)
{
    expect_upload_after_a_failed_one("sftp");
}

TEST_F(QuoteUpload, GoesByMailWhenThatIsChosen)
{
    Sandbox sandbox({"web", "smtp"});
    sandbox.store_settings();
    sandbox.trust_certificate();
    // The mail channel has to be switched on; having a mail server in the settings does not choose
    // it.
    putkey("send_eMail_enabled", "yes");
    sandbox.set_fault("smtp", Fault::refuse);
    EXPECT_THAT(idnqta_to_upload(1),
        completes(
            1, "Unable to eMail to Tarnwick Corp. The mail server refused the message with the code 554."));
    EXPECT_EQ(state(), "preparing export to Tarnwick C FFFF");

    sandbox.set_fault("smtp", Fault::none);
    // The second argument is put in front of the standard text of the mail.
    ASSERT_THAT(
        idnqta_to_upload(1, "Please hurry."), completes(0, "a1-1ABC2.twz uploaded to Tarnwick Corp."));
    EXPECT_EQ(state(), "eMailed to Tarnwick Corp FTTF");
    const ReceivedMail mail = sandbox.mails().at(0);
    EXPECT_EQ(mail.subject, "Quote File Upload");
    EXPECT_THAT(mail.recipients, ElementsAre(getkey("zestor_eMail_account")));
    ASSERT_EQ(mail.attachments.size(), 1);
    // Carriage returns are removed because mail lines end with both characters. The count of 2
    // leaves out the default line.
    EXPECT_EQ(QString(mail.text).remove('\r').trimmed(),
        fmt("Please hurry.\n\nTarnwick quote file %1 with 2 items is attached.",
            mail.attachments.firstKey()));
    expect_package(mail.attachments.first());
}

TEST_F(QuoteUpload, WithoutAChannelIsLeftOnTheDesktop)
{
    pub.pub_desktop = desktop / "gone/";
    // No server settings are stored in this test, so the package would go to the desktop, whose
    // folder is missing here.
    EXPECT_FALSE(idnqta_to_upload(1));
    EXPECT_EQ(state(), "preparing export to Tarnwick C FFFF");

    pub.pub_desktop = desktop.path();
    EXPECT_THAT(idnqta_to_upload(1),
        completes(0,
            fmt("a1-1ABC2.twz ready to eMail to Tarnwick Corp. It lies on your desktop, as '%1'.",
                desktop / "a1-1ABC2.twz")));
    // Leaving the package on the desktop counts as sent, and the lines are marked as they are
    // after an upload.
    EXPECT_EQ(state(), "exported to Tarnwick Corp FTTF");
    expect_package(read_file(desktop / "a1-1ABC2.twz"));
}

TEST_F(QuoteUpload, APasswordThatCannotBeReadHereLeavesTheFileUnsent)
{
    Sandbox sandbox({"web", "smtp"});
    sandbox.store_settings();
    // The passwords were stored with this key, so it can be erased only after the settings are in
    // place. They then exist but cannot be read.
    erase_file(user_configuration_folder() / "secret.key");
    for (const auto& [by_mail, password] :
        {std::pair{"no", "lgpass_x01"}, {"yes", "email_server_password"}}) {
        // Each round selects one channel and expects the failure to name the password which that
        // channel needs.
        putkey("send_eMail_enabled", by_mail);
        EXPECT_THAT(idnqta_to_upload(1), completes(1, unreadable_password(password)));
        EXPECT_EQ(state(), "preparing export to Tarnwick C FFFF");
    }
    // An unreadable password must not be taken for a missing channel, or the package would be left
    // on the desktop and marked as sent.
    EXPECT_FALSE((desktop / "a1-1ABC2.twz").exists());
    EXPECT_TRUE(sandbox.requests("smtp").isEmpty());
}

TEST_F(QuoteUpload, NeitherSendsTheDefaultLineNorLetsACageCodeNameAFolder)
{
    EXPECT_FALSE(idnqta_to_upload(0));
    // The cage code becomes part of the file name. Its slashes turn into underscores and its
    // letters into capitals, so the package stays a plain file in the desktop folder.
    line(2).set("scage_qtb", "/../x");
    EXPECT_TRUE(idnqta_to_upload(1));
    EXPECT_TRUE((desktop / "a1-_.._X.twz").is_file());
}

} // namespace tw::test

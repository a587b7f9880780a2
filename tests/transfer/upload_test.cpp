/*
 * Uploads files to FTP and SFTP servers in a sandbox and checks the Completion, what the servers
 * received and what is left in the local folder. The base fixture stores the settings and writes
 * the file to send; its destructor then searches the folder tree for a password left in a file.
 * Failures come from a fault set on the server, from stopping it, or from a changed setting, which
 * failure_with puts back afterwards. The last group selects rows of a table and sends them as a
 * solicitation request, by mail or by FTP according to a setting.
 */
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "support/program/program_folder.h"
#include "support/program/sandbox.h"
#include "transfer/sftp_upload.h"
#include "transfer/solicitation_request.h"
#include "transfer/upload.h"
#include "transfer/upload_script.h"

#include <QDirIterator>

namespace tw::test {
namespace {

// MatchesRegex has to match the whole text, so a pattern for only the end of a message must begin
// with ".*".
MATCHER_P(matches, pattern, "")
{
    return testing::Value(arg.toStdString(), testing::MatchesRegex(pattern));
}

class Upload : public ProgramFolder {
protected:
    explicit Upload(const QStringList& servers) : sandbox(servers)
    {
        sandbox.store_settings();
        write_file(folder / name, content);
        qputenv("TMPDIR", pub.pub_temp.text().toUtf8());
    }

    /// Whatever a test did, no file may be left that holds a password.
    ~Upload() override
    {
        qunsetenv("TMPDIR");
        QDirIterator files(
            folder.path().resolved(), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QByteArray bytes = read_file(files.next());
            // Two spellings are searched: the plain password, and its beginning with "@" written
            // as "%40", the form it takes inside an address.
            EXPECT_FALSE(bytes.contains("p@s:w") || bytes.contains("p%40s"))
                << files.fileName().toStdString();
        }
    }

    Completion upload() { return ftp_to_tarnwick_url(folder.path(), name); }

    /// The same, with what the status line said meanwhile.
    Completion upload(QStringList& said)
    {
        // The observer refers to the caller's list, so it is removed before this returns; a later
        // upload would otherwise write to a list that may be gone.
        Waiting::set_observer([&](const QString& text) { said << text; });
        const Completion sent = upload();
        Waiting::set_observer({});
        return sent;
    }

    /// The text of an upload that must fail.
    QString failure()
    {
        const Completion sent = upload();
        EXPECT_EQ(sent.code(), 1);
        // Being checked here, this holds for each failure that the tests provoke through this
        // method or failure_with.
        EXPECT_FALSE(sent.text().contains("p@s:w"));
        return sent.text();
    }

    /// The same with one setting changed.
    QString failure_with(const QString& setting, const QString& value)
    {
        putkey(setting, value);
        const QString text = failure();
        // Puts back the sandbox's value, not the one that stood before the call. A test that had
        // changed the same setting itself loses its change.
        putkey(setting, sandbox.setting(setting));
        return text;
    }

    // Only a name ending in ".twz" counts as arrived, so bytes stored under some other name do
    // not.
    bool has_arrived(const QString& server) const
    {
        return std::ranges::any_of(
            sandbox.received(server).keys(), [](auto& file) { return file.endsWith(".twz"); });
    }

    Sandbox sandbox;
    // Quotes, blanks and a second dot in the name show whether it passes through commands and
    // messages whole.
    const QString name = "our \"best\" quotes.v2.twz";
    const QByteArray content = every_byte(300'000);
};

class FtpUpload : public Upload {
protected:
    FtpUpload() : Upload({"ftp"}) {}
};

TEST_F(FtpUpload, StoresEveryByteUnderTheRemoteNameWithOneLogin)
{
    putkey("lgnnam_x01", "AB CD");
    putkey("ftp_seq", "41");
    QStringList said;
    EXPECT_THAT(upload(said), completes(0, name + " FTPed to Tarnwick Corp Server."));
    const QString sending =
        fmt("Sending %1 to the upload host %2.", name, sandbox.setting("tarnwick_ftp_url"));
    EXPECT_THAT(said, testing::Contains(sending));
    EXPECT_THAT(said,
        testing::Contains(sending + " All 300,000 bytes are sent; waiting for the server to take them."));

    const ReceivedFiles files = sandbox.received("ftp");
    // ASSERT, because firstKey and first below need an entry to exist.
    ASSERT_EQ(files.size(), 1);
    // The remote name is built from settings: the sequence 41 is raised to 42 and padded to
    // A0000042, the blank in "AB CD" becomes "_", and nine characters follow that the test cannot
    // foresee.
    EXPECT_THAT(files.firstKey(), matches("A0000042_AB_CD_[0-9A-Z]{9}\\.twz"));
    EXPECT_TRUE(files.first() == content);
    EXPECT_EQ(sandbox.requests("ftp").count("PASS"), 1);
    EXPECT_TRUE((folder / name).exists());
}

TEST_F(FtpUpload, NothingPartialEverBearsTheFinalNameAndEachFailureSaysWhy)
{
    const QString host = sandbox.setting("tarnwick_ftp_url");
    const QString unable = fmt("Unable to FTP %1 to Tarnwick Corp Server %2. ", name, host);
    EXPECT_EQ(failure_with("tarnwick_ftp_password", "wrong"), unable + "The server refused the login.");
    // FTP ends a command at a line break, so the rest of such a password would reach the server as
    // a command of its own. The upload has to fail instead.
    EXPECT_EQ(failure_with("tarnwick_ftp_password", getkey("tarnwick_ftp_password") + "\r\nhash"),
        unable + "A command cannot hold a line break.");
    // A login and a password written into the host are shown to nobody.
    EXPECT_EQ(failure_with("tarnwick_ftp_url", "x:p@s:w@" + host),
        unable + fmt("'%1' is not a host name, since it holds a login.", host));
    // The blank is not trimmed, which is why two stand before SFTP in the text. The wording is
    // that of an FTP upload, so this value does not switch to SFTP.
    EXPECT_EQ(failure_with("tarnwick_ftp_url", " SFTP"),
        fmt("Unable to FTP %1 to Tarnwick Corp Server  SFTP. ' SFTP' is not a host name.", name));

    const ShortSilenceLimit limit;
    // In FTP, STOR sends the bytes and RNTO gives the final name. A refused RNTO therefore strikes
    // after the bytes were sent, and has_arrived must still be false at the end.
    for (const auto& [fault, command, cause] :
        {std::tuple{Fault::refuse, "STOR", "The server refused the file with the code 550."},
            {Fault::stall, "STOR", "The server did not answer for 2 seconds."},
            {Fault::refuse, "RNTO", "The server refused a command with the code 550."},
            // libcurl takes this answer, which comes at once, for a time-out.
            {Fault::cut, "PASS", "The server ended the connection with the code 421."}}) {
        sandbox.set_fault("ftp", fault, command);
        EXPECT_EQ(failure(), unable + cause);
    }
    // Whether the refusal of a file cut short is read before the line breaks depends on the timing.
    sandbox.set_fault("ftp", Fault::cut, "STOR");
    EXPECT_THAT(failure().toStdString(),
        testing::AnyOf(unable.toStdString() + "The server refused the file with the code 426.",
            unable.toStdString() + "The server broke off the connection."));
    sandbox.stop();
    EXPECT_EQ(failure(), unable + "The server refused the connection.");
    EXPECT_FALSE(has_arrived("ftp"));
    // Ten uploads have failed by now: four through settings, four in the loop, one cut short and
    // one against the stopped server. Each used up a sequence number, even where the server was
    // not reached.
    EXPECT_EQ(getkey("ftp_seq").toInt(), 10);
}

TEST_F(FtpUpload, AServerSilentUntilTheUploadsOwnLimitIsSaidToBeSilent)
{
    // The silence limit as it stands by default, beyond the least time that an upload is given.
    qunsetenv("TARNWICK_SILENCE_LIMIT");
    sandbox.set_fault("ftp", Fault::stall, "STOR");
    EXPECT_EQ(failure(),
        fmt("Unable to FTP %1 to Tarnwick Corp Server %2. The server did not answer for 55 seconds.", name,
            sandbox.setting("tarnwick_ftp_url")));
}

TEST_F(FtpUpload, TheTestFileNamesTheCompany)
{
    putkey("poc_x01", " Ann ");
    putkey("cage_x01", "1AB23");
    putkey("coname_x01", "Acme");
    EXPECT_THAT(ftp_test_to_tarnwick(), completes(0, "FTP to Tarnwick Corp Server was successful."));
    // The contact name was stored with blanks around it and arrives trimmed. Comparing the whole
    // list also proves that exactly one file came.
    EXPECT_EQ(sandbox.received("ftp").values(),
        QByteArrayList{"FTP test from 'Ann'\r\nCAGE is '1AB23'\r\nCompany name is 'Acme'\r\n"});
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());
}

class SftpUpload : public Upload {
protected:
    SftpUpload() : Upload({"sftp"}) {}

    /// With a console that only writes this log.
    QString outcome_of_log(const QString& log)
    {
        const Path console = folder / "other/winscp.com";
        file_system().make_folder(console.folder());
        // The script stands in for the console: it takes the path from its second argument,
        // "/log=...", and writes the given log there. The verdict can then come only from the log.
        // The log is both a printf format and a text in single quotes, so it must hold neither "%"
        // nor a single quote.
        write_file(console, fmt("#!/bin/sh\nprintf '%1' >\"${2#/log=}\"\n", log).toUtf8());
        // Without the right to execute, the script could not be started.
        QFile::setPermissions(console.resolved(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return upload_file({console.folder().text(), {"host"}}, "/a").text();
    }
};

TEST_F(SftpUpload, StoresEveryByteAndLeavesNoCopy)
{
    // The rest of this name does not matter: the file goes to tarnwick_sftp_host, which is also
    // the host that the messages name.
    putkey("tarnwick_ftp_url", "sftp.anything");
    QStringList said;
    const Completion sent = upload(said);

    const ReceivedFiles files = sandbox.received("sftp");
    ASSERT_EQ(files.size(), 1) << sent.text().toStdString();
    EXPECT_THAT(said,
        testing::Contains(fmt("Sending %1 to the upload host %2. All 300,000 bytes are sent; waiting for the "
                              "server to take them.",
            name, getkey("tarnwick_sftp_host"))));
    EXPECT_THAT(files.firstKey(), matches("A0000001_demo_[0-9A-Z]{9}\\.twz"));
    EXPECT_TRUE(files.first() == content);
    // The success text names a local file with the same name as the remote one. That copy has to
    // be gone once the upload is over.
    const Path copy = folder / files.firstKey();
    EXPECT_THAT(
        sent, completes(0, fmt("'%1' SFTP upload to %2 succeeded.", copy, getkey("tarnwick_sftp_host"))));
    EXPECT_FALSE(copy.exists());
}

TEST_F(SftpUpload, AServerWithAnotherKeyNeverSeesThePassword)
{
    // An empty key must fail as a wrong one does; it does not mean that any host will do.
    for (const char* key : {"ssh-rsa 2048 00:11:22:33:44:55:66:77:88:99:aa:bb:cc:dd:ee:ff", ""})
        EXPECT_THAT(failure_with("tarnwick_sftp_host_key", key), matches(".* failed - log A: .*host key.*"));
    EXPECT_TRUE(sandbox.requests("sftp").isEmpty());
}

TEST_F(SftpUpload, TheHostKeyMustBeOfTheTypeAndHaveTheFingerprintExpected)
{
    // As OpenSSH prints it: "2048 SHA256:base64 no comment (RSA)", or "MD5:" and pairs of digits.
    const auto fingerprint = [&](const char* key, const char* hash) {
        const Path file = sandbox.folder() / "host_keys" / key;
        return output_of("ssh-keygen", {"-l", "-E", hash, "-f", file.resolved()}).section(' ', 1, 1);
    };
    // mid(4) cuts off "MD5:" and leaves the bare pairs of digits. The ed25519 fingerprint keeps
    // its prefix, so both spellings are tried below.
    const QString rsa_md5 = fingerprint("rsa.pub", "md5").mid(4);
    const QString rsa_sha256 = fingerprint("rsa.pub", "sha256");
    const QString ed25519_md5 = fingerprint("ed25519.pub", "md5");
    const QString ed25519_sha256 = fingerprint("ed25519.pub", "sha256");

    // These keys fail because the type and the fingerprint belong to different keys, the type is
    // another one, or the last character is missing, so a matching beginning is not enough. A
    // fingerprint without a type is refused for ed25519, though the RSA one passes below.
    for (const QString& key : {"ssh-ed25519 255 " + rsa_md5, "ssh-ed25519 256 " + rsa_sha256,
             "ssh-rsa 2048 " + ed25519_sha256, "ssh-rsa 2048 " + ed25519_md5, ed25519_sha256,
             "ecdsa-sha2-nistp256 256 " + rsa_sha256, "ssh-dss 1024 " + rsa_md5,
             "ssh-rsa 2048 " + rsa_sha256.chopped(1), "ssh-rsa 2048 " + rsa_md5.chopped(1)}) {
        EXPECT_THAT(failure_with("tarnwick_sftp_host_key", key), matches(".* failed - log A: .*host key.*"))
            << key.toStdString();
    }
    EXPECT_TRUE(sandbox.requests("sftp").isEmpty());

    // Accepted are capital digits, a fingerprint with or without its prefix, and either bit count
    // for ed25519. mid(7) cuts off "SHA256:"; the "=" is the padding that base64 gives a digest of
    // 32 bytes and that OpenSSH leaves out.
    const QStringList accepted{"ssh-rsa 2048 " + upper(rsa_md5), "ssh-rsa 2048 MD5:" + rsa_md5,
        "ssh-rsa 2048 " + rsa_sha256, "ssh-rsa 2048 " + rsa_sha256.mid(7) + '=', rsa_sha256, rsa_md5,
        "ssh-ed25519 255 " + ed25519_sha256, "ssh-ed25519 256 " + ed25519_md5};
    for (const QString& key : accepted) {
        putkey("tarnwick_sftp_host_key", key);
        EXPECT_TRUE(upload()) << key.toStdString();
    }
    EXPECT_EQ(sandbox.requests("sftp").count("login upload"), accepted.size());
}

TEST_F(SftpUpload, EveryFailureShowsTheLog)
{
    // The wrong password is the very text that failure and the destructor look for, so the log
    // shown to the user must not hold it either.
    EXPECT_THAT(failure_with("tarnwick_sftp_password", "p@s:w"),
        matches(".* - log A: .*The server refused the login\\.\r\n"));
    // With no console in that folder nothing starts and there is no log, so the text carries the
    // error code instead.
    EXPECT_THAT(failure_with("dos_program_folder", "/nowhere/"), matches(".* failed - Error code: 2"));
    sandbox.set_fault("sftp", Fault::refuse);
    EXPECT_THAT(failure(), contains(" failed - log C (3):Connecting"));

    const ShortSilenceLimit limit;
    sandbox.set_fault("sftp", Fault::cut);
    EXPECT_THAT(failure(), matches(".* failed - log C \\(7\\):.*Connection lost\r\n"));
    sandbox.set_fault("sftp", Fault::stall);
    EXPECT_THAT(
        failure(), matches(".* failed - log C \\(7\\):.*The server did not answer for 2 seconds\\.\r\n"));
    sandbox.stop();
    EXPECT_THAT(failure(), matches(".* failed - log A: .*The server refused the connection\\.\r\n"));
    EXPECT_FALSE(has_arrived("sftp"));
}

TEST_F(SftpUpload, AServerSilentUntilTheUploadsOwnLimitIsSaidToBeSilent)
{
    qunsetenv("TARNWICK_SILENCE_LIMIT");
    sandbox.set_fault("sftp", Fault::stall);
    EXPECT_THAT(
        failure(), matches(".* failed - log C \\(7\\):.*The server did not answer for 85 seconds\\.\r\n"));
}

TEST_F(SftpUpload, OnlyTheFirstCodeAfterTheCopyingLineCounts)
{
    // The 9 stands before the copying line and must not count. After it, 0 then 4 is a success,
    // and 4 then 0 a failure with code 4, so the first code decides. A word in place of the
    // number, or nothing at all, leaves no code and gives "log B".
    const QString copying = "status code: 9 COPYING \"/a\" to remote directory started. ";
    for (const auto& [rest, verdict] : {std::pair{"Status code: 0, status code: 4", "succeeded."},
             {"status code: 4, status code: 0", "failed - log C (4):status code: 9"},
             {"status code: none", "failed - log B: "}, {"", "failed - log B: "}})
        EXPECT_THAT(outcome_of_log(copying + rest), contains(fmt("'/a' SFTP upload to host %1", verdict)));
}

TEST_F(SftpUpload, TheDispatcherSendsTextAndAddsAccounts)
{
    const QStringList server{"", getkey("tarnwick_sftp_host"), getkey("tarnwick_sftp_host_key"),
        getkey("tarnwick_sftp_login"), getkey("tarnwick_sftp_password")};
    write_file(folder / "note.txt", "a\r\nb");
    EXPECT_TRUE(sftp_function("upload_file", server + QStringList{(folder / "note.txt").text(), "as ASCII"}));
    EXPECT_EQ(sandbox.received("sftp")["note.txt"], "a\nb");

    // The quotes, the semicolon and the blank must neither split the second value nor begin
    // another command: the server sees the command with two arguments.
    EXPECT_TRUE(sftp_function("add_account", server + QStringList{"new", "p@s:w'; rm \"x\""}));
    EXPECT_EQ(sandbox.requests("sftp").last(), "exec ./add_account|new|p@s:w'; rm \"x\"");
    // Function names are compared with their case, so a capital letter makes this one unknown.
    EXPECT_THAT(sftp_function("Upload_file", server), completes(1, "Unknown sftp_function 'Upload_file'."));
}

TEST(UploadTimeLimit, GrowsWithTheFile)
{
    // The second argument acts as the least limit: 100,000 bytes get just the 60 given, while
    // 2,500,000 bytes get 450 and not 90.
    EXPECT_EQ(upload_time_limit(2'500'000, 90), 450);
    EXPECT_EQ(upload_time_limit(100'000, 60), 60);
}

class SolicitationRequest : public Upload {
protected:
    SolicitationRequest() : Upload({"ftp", "smtp"})
    {
        sandbox.trust_certificate();
        putkey("cage_x01", " 1ab23");
        putkey("coname_x01", "Acme");
        // The memo holds the text that the destructor searches for, so a copy of the rows left
        // behind with its memos is noticed.
        for (const char* number : {"S1", "S2", "S3"})
            requests.append({{"sol_no", number}, {"note", "p@s:w"}, {"lgpass_cdj", getkey("lgpass_x01")}});
    }

    // Leaves the table standing on the given record, and leaves rows selected earlier selected.
    void select(int record)
    {
        requests.go_to(record);
        requests.set("selsol_cdj", true);
    }

    Table requests =
        Table::cursor({column::text("sol_no", 13), column::memo("note"), column::flag("selsol_cdj"),
            column::text("lgpass_cdj", 16), column::text("reqref_cdj", 30), column::time("reqtme_cdj")});
};

TEST_F(SolicitationRequest, SendsTheSelectedRowsByEitherRoad)
{
    const TestClock clock;
    select(2);
    putkey("send_eMail_enabled", "yes");
    EXPECT_THAT(
        caj_to_upload(requests), completes(0, "Solicitation request R01-A0000001 has been uploaded."));
    const ReceivedMail mail = sandbox.mails().at(0);
    EXPECT_EQ(mail.recipients, QStringList{"quotes@tarnwick.invalid"});
    EXPECT_EQ(mail.subject, "Solicitation Request R01-A0000001");
    EXPECT_EQ(mail.text, "Solicitation request R01-A0000001 with 1 item is enclosed.\r\n\r\nAcme");
    EXPECT_EQ(mail.attachments.keys(), QStringList{"a1-1AB23.twz"});

    // Row 2 is still selected, so this second request carries S2 and S3 under one new reference.
    select(3);
    putkey("send_eMail_enabled", "no");
    EXPECT_TRUE(caj_to_upload(requests));
    const Path arrived = sandbox.folder() / "received/ftp" / sandbox.received("ftp").keys().value(0);
    // The option lets dbfread open the table even when no memo file lies beside it.
    EXPECT_EQ(python(R"(import dbfread, sys
for row in dbfread.DBF(sys.argv[1], lowernames=True, ignore_missing_memofile=True):
    print(row["sol_no"], row["reqref_cdj"], row["reqtme_cdj"]))",
                  {arrived.resolved()}),
        "S2 R01-A0000002 2026-03-10 09:30:00\nS3 R01-A0000002 2026-03-10 09:30:00\n");
    // Reference and time are written only to what is sent; the caller's row stays empty.
    EXPECT_EQ(requests.text("reqref_cdj"), "");
}

TEST_F(SolicitationRequest, AFailureStillDrawsTheReferenceAndLeavesNoFile)
{
    QString shown;
    const auto show = [&](const QString& reference, const QString& status) {
        shown = reference + '|' + status;
    };
    // With no row selected the request fails, yet its reference has already been drawn and shown.
    EXPECT_THAT(caj_to_upload(requests, show), completes(1, "No solicitation has been selected to upload."));
    EXPECT_EQ(shown, "R01-A0000001|Solicitation upload request R01-A0000001 being processed.");

    select(1);
    putkey("send_eMail_enabled", "yes");
    sandbox.set_fault("smtp", Fault::refuse);
    EXPECT_THAT(caj_to_upload(requests),
        completes(1, "Unable to eMail to Zestor. The mail server refused the message with the code 554."));
    EXPECT_FALSE((folder / "a1-1AB23.twz").exists());

    for (const char* type : {"disabled", "ftp"})
        EXPECT_THAT(
            upload_to_zestor(type, folder / name, {}), completes(1, fmt("Upload type is '%1'.", type)));
    // Neither the refused mail nor the type "ftp" may fall back to the FTP server.
    EXPECT_TRUE(sandbox.requests("ftp").isEmpty());
}

} // namespace
} // namespace tw::test

/*
 * Drives real send and download actions against sandbox servers that have been made to fail, and
 * checks the message that each action ends with. The fixture's constructor starts the servers and
 * stores the settings that select a route, `break_server()` then brings about the failure, and
 * `press_button()` runs the action. The test compares the result with `first_words()` followed by
 * `expected_cause()`. Both the action and the expected text read the stored settings, so the
 * settings must be spoiled before either of them runs. `rows()` decides which pairs of route and
 * failure exist, and some lookups below rely on the pairs that it leaves out.
 */
#include "contracts/batch_processing.h"
#include "contracts/contracts_fixture.h"
#include "intake/notice_actions.h"
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "platform/net/network.h"
#include "quotes/quote_store.h"
#include "quotes/quote_upload.h"
#include "support/program/quoting.h"
#include "support/program/sandbox.h"
#include "transfer/solicitation_request.h"
#include "viewer/item_export.h"

// Every upload that fails on the network keeps its own first words and then says why, in one sentence, and
// never shows a password. Each row is one road that a button takes, against a server that fails in one way.
namespace tw::test {
namespace {

// The order is that of `roads` in `name_of()`, which is indexed by the enumerator's value. A new
// road needs its name at the same position there.
enum class Road {
    quote_by_mail,
    batch_by_mail,
    request_by_mail,
    quote_by_ftp,
    batch_by_ftp,
    quote_by_sftp,
    feedback_by_ftp,
    feedback_by_sftp,
    notices_by_http
};
// Indexes `failures` in `name_of()` in the same way, so the two lists must stay in step.
enum class Failure {
    no_encryption,
    refused_encryption,
    refused_login,
    silence,
    refused_connection,
    untrusted_certificate,
    broken_connection,
    unknown_host,
    login_in_address,
    login_in_host,
    overrun,
    refused_greeting
};

struct Row {
    Road road;
    Failure failure;
};

// Builds the test's name from the two enumerators: `quote_by_sftp` is 5 and `silence` is 3, which
// gives "QuoteBySftpSilence". GoogleTest needs these names to be unique and free of spaces and
// punctuation.
std::string name_of(const testing::TestParamInfo<Row>& row)
{
    static const char* const roads[] = {"QuoteByMail", "BatchByMail", "RequestByMail", "QuoteByFtp",
        "BatchByFtp", "QuoteBySftp", "FeedbackByFtp", "FeedbackBySftp", "NoticesByHttp"};
    static const char* const failures[] = {"NoEncryption", "RefusedEncryption", "RefusedLogin", "Silence",
        "RefusedConnection", "UntrustedCertificate", "BrokenConnection", "UnknownHost", "LoginInAddress",
        "LoginInHost", "Overrun", "RefusedGreeting"};
    return std::string(roads[static_cast<int>(row.param.road)])
        + failures[static_cast<int>(row.param.failure)];
}

bool goes_by_mail(Road road)
{
    return road == Road::quote_by_mail || road == Road::batch_by_mail || road == Road::request_by_mail;
}

// The result is both the name under which the sandbox knows the server and the key into the maps
// of `break_server()`. The three plain FTP roads have no test of their own and fall through to
// "ftp".
QString server_of(Road road)
{
    if (goes_by_mail(road))
        return "smtp";
    if (road == Road::quote_by_sftp || road == Road::feedback_by_sftp)
        return "sftp";
    return road == Road::notices_by_http ? "web" : "ftp";
}

// These are whole sentences, except for `login_in_host`, whose text continues after the quoted
// host that the test puts before it. The name in the `unknown_host` text must match the one that
// `break_server()` stores.
QString expected_cause(Failure failure)
{
    switch (failure) {
    case Failure::no_encryption: return "The mail server offers no encryption, so the password was not sent.";
    case Failure::refused_encryption:
        return "The mail server refused encryption, so the password was not sent.";
    case Failure::refused_login: return "The server refused the login.";
    case Failure::silence: return "The server did not answer for 2 seconds.";
    case Failure::refused_connection: return "The server refused the connection.";
    case Failure::untrusted_certificate:
        return "The server's certificate is not one that this machine trusts.";
    case Failure::broken_connection: return "The server broke off the connection.";
    case Failure::unknown_host: return "No server is known by the name nosuch.invalid.";
    case Failure::login_in_address: return "The address is not written in a form that can be used.";
    case Failure::login_in_host: return "is not a host name, since it holds a login.";
    case Failure::overrun: return "The download did not end within 15 seconds.";
    case Failure::refused_greeting: return "The server refused the connection with the code 554.";
    }
    return {};
}

class NetworkFailure : public Quoting, public testing::WithParamInterface<Row> {
protected:
    // A mail server without encryption has to be started that way, so this failure is an option of
    // the sandbox here and not a fault that is set later.
    NetworkFailure()
        : sandbox({"web", server_of(GetParam().road)},
            GetParam().failure == Failure::no_encryption ? QStringList{"smtp=plain"} : QStringList{})
    {
        sandbox.store_settings();
        // Leaving this step out is the whole of the `untrusted_certificate` failure, which is why
        // its case in `break_server()` is empty.
        if (GetParam().failure != Failure::untrusted_certificate)
            sandbox.trust_certificate();
        // The three quote roads call the same function, and so do the two feedback roads. Only
        // this setting and the next one tell them apart.
        putkey("send_eMail_enabled", goes_by_mail(GetParam().road) ? "yes" : "no");
        if (server_of(GetParam().road) == "sftp")
            putkey("tarnwick_ftp_url", "SFTP");
    }

    /// Makes the server fail in the row's way.
    void break_server()
    {
        const QString server = server_of(GetParam().road);
        // There is no entry for "web", and `at()` throws on a missing key. `rows()` must therefore
        // not pair `notices_by_http` with `refused_login`.
        const std::map<QString, QString> login_steps{{"smtp", "AUTH"}, {"ftp", "PASS"}, {"sftp", "login"}};
        const std::map<QString, QString> data_steps{
            {"smtp", "DATA"}, {"ftp", "STOR"}, {"sftp", "open"}, {"web", "get_view_download"}};
        switch (GetParam().failure) {
        case Failure::no_encryption: break;
        case Failure::refused_encryption: sandbox.set_fault(server, Fault::refuse, "STARTTLS"); break;
        case Failure::refused_login: sandbox.set_fault(server, Fault::refuse, login_steps.at(server)); break;
        case Failure::silence: sandbox.set_fault(server, Fault::stall, data_steps.at(server)); break;
        case Failure::refused_connection: sandbox.stop(); break;
        case Failure::untrusted_certificate: break;
        case Failure::broken_connection: sandbox.set_fault(server, Fault::cut, data_steps.at(server)); break;
        // Each server reads its host from a different setting. For SFTP it cannot be
        // `tarnwick_ftp_url`, which holds the word "SFTP" on those roads. The top-level domain
        // `.invalid` is reserved, so the name never resolves.
        case Failure::unknown_host: {
            const std::map<QString, std::pair<QString, QString>> hosts{
                {"smtp", {"email_server", "nosuch.invalid"}}, {"ftp", {"tarnwick_ftp_url", "nosuch.invalid"}},
                {"sftp", {"tarnwick_sftp_host", "nosuch.invalid"}},
                {"web", {"tarnwick_web_query_url", "http://nosuch.invalid/"}}};
            putkey(hosts.at(server).first, hosts.at(server).second);
            break;
        }
        case Failure::refused_greeting: sandbox.set_fault(server, Fault::refuse, "greeting"); break;
        case Failure::overrun:
            // It stalls, but for less than the silence limit: so does a server that sends a byte at a time.
            qputenv("TARNWICK_SILENCE_LIMIT", "60");
            // The 60 seconds must stay above the 15 seconds that `expected_cause()` names for an
            // overrun. With a lower limit the silence would be reported first.
            sandbox.set_fault(server, Fault::stall, data_steps.at(server));
            break;
        // Turns the host into "demo:", the password, "@" and the sandbox's own host. The map has
        // no "web" entry, since the web road has `login_in_address` instead.
        case Failure::login_in_host: {
            const std::map<QString, QString> hosts{
                {"smtp", "email_server"}, {"ftp", "tarnwick_ftp_url"}, {"sftp", "tarnwick_sftp_host"}};
            const QString host = hosts.at(server);
            putkey(host, "demo:" + sandbox.setting("lgpass_x01") + '@' + sandbox.setting(host));
            break;
        }
        case Failure::login_in_address: {
            // The password as it is typed, with its "@", ":" and "/".
            const QString address = sandbox.setting("tarnwick_web_query_url");
            // `replace()` changes the string that it is called on, hence the copy of the constant
            // address.
            putkey("tarnwick_web_query_url",
                QString(address).replace("://", "://demo:" + sandbox.setting("lgpass_x01") + '@'));
            break;
        }
        }
    }

    /// What the button does, on data that it can send.
    Completion press_button()
    {
        switch (GetParam().road) {
        case Road::quote_by_mail:
        case Road::quote_by_ftp:
        case Road::quote_by_sftp: return upload_quote_file();
        case Road::batch_by_mail: return send_batch(Channel::email);
        case Road::batch_by_ftp: return send_batch(Channel::ftp);
        case Road::request_by_mail: return request_solicitation();
        case Road::notices_by_http: return download_notices(DownloadMode::all_new);
        case Road::feedback_by_ftp:
        case Road::feedback_by_sftp: return send_feedback();
        }
        return {1, {}};
    }

    /// The text that the road gives of its own, before the cause.
    QString first_words() const
    {
        // Reads the setting as it stands now, so after `break_server()` the expected text names
        // the spoiled host and not the sandbox's.
        const QString host = shown_host(getkey("tarnwick_ftp_url"));
        switch (GetParam().road) {
        case Road::quote_by_mail: return "Unable to eMail to Tarnwick Corp.";
        case Road::batch_by_mail: return "Unable to upload to Zestor.";
        case Road::request_by_mail: return "Unable to eMail to Zestor.";
        case Road::quote_by_ftp: return "Unable to FTP a1-1ABC2.twz to Tarnwick Corp Server " + host + '.';
        case Road::batch_by_ftp: return "Unable to FTP Invoice.twz to Tarnwick Corp Server " + host + '.';
        case Road::quote_by_sftp:
            return "SFTP upload to " + shown_host(getkey("tarnwick_sftp_host")) + " failed - ";
        case Road::feedback_by_ftp:
        case Road::feedback_by_sftp: return "Unable to FTP chosen.twz to Tarnwick Corp Server.";
        case Road::notices_by_http:
            // For an unknown host the message shows the address as changed. For `login_in_address`
            // it is compared with the sandbox's original address, so the test demands that the
            // login is left out of what is shown.
            return fmt("Unable to connect to  %1. Is the Internet connection working?",
                GetParam().failure == Failure::unknown_host ? getkey("tarnwick_web_query_url")
                                                            : sandbox.setting("tarnwick_web_query_url"));
        }
        return {};
    }

    Sandbox sandbox;

private:
    // The cage is stored in lower case, while `first_words()` expects "a1-1ABC2.twz", so the
    // file's name must come out in upper case.
    Completion upload_quote_file()
    {
        add_item(71);
        EXPECT_TRUE(quote({{"scage_qtb", "1abc2"}}));
        closeqta(1);
        return idnqta_to_upload(1);
    }

    Completion send_batch(Channel channel)
    {
        EXPECT_TRUE(import_awards({award(1, 1)}));
        EXPECT_TRUE(add_to_edi_batch({1, 10}));
        return process_batch(1, channel);
    }

    /// The viewer's selection of items, sent back to the maker.
    Completion send_feedback()
    {
        // The upload is named after this table: "chosen.dbf" is expected as "chosen.twz" in
        // `first_words()`. Rename both together.
        Table items = Table::create(folder / "chosen.dbf",
            {column::text("ref_no", 15), column::integer("item_no"), column::flag("select"),
                column::text("nsn", 16), column::text("vpn", 32)});
        items.append({{"ref_no", "101-417"}, {"item_no", 1}, {"select", true}});
        return upload_selections(items);
    }

    Completion request_solicitation()
    {
        putkey("cage_x01", "1ab23");
        Table requests = Table::cursor({column::text("sol_no", 13), column::flag("selsol_cdj"),
            column::text("lgpass_cdj", 16), column::text("reqref_cdj", 30), column::time("reqtme_cdj")});
        requests.append({{"sol_no", "S1"}, {"selsol_cdj", true}});
        return caj_to_upload(requests);
    }
};

TEST_P(NetworkFailure, KeepsItsOwnWordsFirstAndThenSaysWhy)
{
    // Must come before `break_server()`, so that the longer limit of the overrun row is the last
    // one set.
    const ShortSilenceLimit limit;
    break_server();
    QStringList told;
    // The observer holds a reference to `told`, so it is removed as soon as the action is over.
    // The texts collected are searched for the password further down.
    Waiting::set_observer([&](const QString& text) { told << text; });
    const Completion sent = press_button();
    Waiting::set_observer({});
    const QString cause = expected_cause(GetParam().failure);

    EXPECT_EQ(sent.code(), 1);
    if (GetParam().road == Road::quote_by_sftp) {
        // The console's whole log follows its words, and the cause is the log's last line.
        const QString text = sent.text();
        // A host that holds a login gives a text that ends with the cause itself, without the line
        // break that ends a log line.
        const QString ending = GetParam().failure == Failure::login_in_host ? cause : cause + "\r\n";
        EXPECT_TRUE(text.startsWith('\'') && text.contains(first_words()) && text.endsWith(ending))
            << text.toStdString();
    } else if (GetParam().failure == Failure::login_in_host) {
        const QString host =
            shown_host(getkey(goes_by_mail(GetParam().road) ? "email_server" : "tarnwick_ftp_url"));
        // Gives, for example, "Unable to eMail to Zestor. '<host>' is not a host name, since it
        // holds a login."
        EXPECT_EQ(sent.text(), first_words() + fmt(" '%1' ", host) + cause);
    } else {
        // Gives, for example, "Unable to eMail to Zestor. The server refused the login."
        EXPECT_EQ(sent.text(), first_words() + ' ' + cause);
    }
    EXPECT_EQ(pub.pub_comp.text, sent.text());

    // Passwords that are not set are skipped, because every text contains the empty string and the
    // check would fail on them.
    for (const char* password :
        {"email_server_password", "tarnwick_ftp_password", "tarnwick_sftp_password", "lgpass_x01"})
        if (const QString given = sandbox.setting(password); !given.isEmpty()) {
            EXPECT_THAT(sent.text(), testing::Not(contains(given))) << password;
        }
    EXPECT_THAT(sent.text(), testing::Not(contains("p@s:w")));
    EXPECT_THAT(told.join('\n'), testing::Not(contains("p@s:w")));
    // Looks at what the server received and not only at what the user was told: without encryption
    // no login command may have been sent at all.
    if (GetParam().failure == Failure::no_encryption || GetParam().failure == Failure::refused_encryption) {
        for (const QString& request : sandbox.requests("smtp"))
            EXPECT_FALSE(request.startsWith("AUTH")) << request.toStdString();
    }
    // "%40" is "@" in percent-encoding, so a password that was escaped for an address is found
    // too.
    EXPECT_THAT(sent.text(), testing::Not(contains("p%40s")));
}

// Makes 30 mail rows, 4 for spoiled hosts, 15 for the common FTP and SFTP failures and 5 for the
// web, 54 in all. `quote_by_ftp` and `quote_by_sftp` occur in two loops, whose failures must not
// overlap, or two tests would get the same name.
std::vector<Row> rows()
{
    std::vector<Row> rows;
    for (const Road road : {Road::quote_by_mail, Road::batch_by_mail, Road::request_by_mail}) {
        for (const Failure failure :
            {Failure::no_encryption, Failure::refused_encryption, Failure::refused_login, Failure::silence,
                Failure::refused_connection, Failure::untrusted_certificate, Failure::broken_connection,
                Failure::unknown_host, Failure::refused_greeting, Failure::login_in_host})
            rows.push_back({road, failure});
    }
    for (const Road road : {Road::quote_by_ftp, Road::quote_by_sftp}) {
        for (const Failure failure : {Failure::unknown_host, Failure::login_in_host})
            rows.push_back({road, failure});
    }
    for (const Road road : {Road::quote_by_ftp, Road::batch_by_ftp, Road::quote_by_sftp,
             Road::feedback_by_ftp, Road::feedback_by_sftp}) {
        for (const Failure failure : {Failure::refused_login, Failure::silence, Failure::refused_connection})
            rows.push_back({road, failure});
    }
    for (const Failure failure : {Failure::silence, Failure::refused_connection, Failure::unknown_host,
             Failure::login_in_address, Failure::overrun})
        rows.push_back({Road::notices_by_http, failure});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, NetworkFailure, testing::ValuesIn(rows()), name_of);

} // namespace
} // namespace tw::test

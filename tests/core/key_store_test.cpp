#include "core/table_access.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

class KeyStore : public ProgramFolder {
protected:
    static void add_row(const QString& name, const QString& value)
    {
        pub.pub_inf_tab.append({{"info_type", name}, {"info_value", value}, {"ssmemo_q01", Value()}});
    }

    static Row row_of(const QString& name)
    {
        return pub.pub_inf_tab.find([&](const Fields& row) { return row.text("info_type") == name; }).value();
    }
};

TEST_F(KeyStore, MatchesNamesWholeAndTakesTheFirstLiveRow)
{
    putkey("email_server_login", "me");
    EXPECT_EQ(getkey("email_server"), "");
    putkey("email_server", "  first  ");
    add_row("email_server", "second");

    EXPECT_EQ(getkey("email_server  "), "  first");
    EXPECT_EQ(getkey("EMAIL_SERVER"), "");
    row_of("email_server").mark_deleted();
    EXPECT_EQ(getkey("email_server"), "second");

    putkey("Tarnwick3 getkey version", "9");
    EXPECT_EQ(getkey("Tarnwick3 getkey version"), "1.1");
}

TEST_F(KeyStore, MovesALongValueIntoTheMemoAndBack)
{
    const QString longest_short(250, 'x');
    const QString long_one = QString("a") + QChar(0) + QString(248, 'x') + ' ';
    for (const QString& value : {longest_short, long_one, QString("short")}) {
        putkey("layout", value);
        EXPECT_EQ(getkey("layout"), value);
        EXPECT_EQ(row_of("layout").value("ssmemo_q01").is_null(), value != long_one);
        EXPECT_EQ(row_of("layout").text("info_value").isEmpty(), value == long_one);
    }
    putkey("layout", long_one);
    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("layout"), long_one);
    EXPECT_EQ(get_ss_value_ss_tid("layout").size(), 250);
}

TEST_F(KeyStore, StampsAndCountsWrites)
{
    TestClock clock;
    const QDate first_day = today();
    putkey("counter", "abc");
    clock.advance(std::chrono::hours(48));
    EXPECT_EQ(newkey("counter"), 1);
    putkey("counter", " 41 left");
    EXPECT_EQ(newkey("counter"), 42);

    EXPECT_EQ(getkey("counter"), "42");
    EXPECT_EQ(row_of("counter").date("date_added"), first_day);
    EXPECT_EQ(row_of("counter").integer("upd_count"), 4);
    EXPECT_EQ(getkey_uptime("counter"), now());
    EXPECT_EQ(getkey_uptime("no such").date().year(), 1945);
}

TEST_F(KeyStore, GivesDefaultsForBlankAndUnknownValues)
{
    putkey("flag", " NO");
    EXPECT_FALSE(getkey_flag("flag", true));
    putkey("flag", "T");
    EXPECT_TRUE(getkey_flag("flag"));
    EXPECT_TRUE(getkey_flag("no such", true));
    EXPECT_EQ(getkey_or("incomplete process name", "none"), "none");
}

TEST_F(KeyStore, KeepsPasswordsOutOfTheFiles)
{
    const QString password = "s3cret-Ω";
    putkey("lgpass_x01", password);
    EXPECT_EQ(getkey("lgpass_x01"), password);
    EXPECT_FALSE(read_file(folder / "trninfo.dbf").contains("s3cret"));

    add_row("pdmi_password", "from of old");
    EXPECT_EQ(getkey("pdmi_password"), "from of old");

    erase_folder(user_configuration_folder());
    EXPECT_EQ(getkey("lgpass_x01"), "");
}

TEST_F(KeyStore, NamesEachPasswordThatThisUsersKeyCannotOpen)
{
    for (const QString& name : password_keys())
        putkey(name, "s3cret");
    putkey("email_server_login", "ann");
    erase_folder(user_configuration_folder());

    QStringList accounts;
    for (const QString& name : password_keys()) {
        EXPECT_EQ(getkey(name), "") << name.toStdString();
        const QString text = unreadable_password(name);
        EXPECT_THAT(text.toStdString(),
            testing::MatchesRegex("The stored .* password cannot be read here\\. .* again .*\\."));
        accounts << text.section(" password", 0, 0);
    }
    accounts.removeDuplicates();
    EXPECT_EQ(accounts.size(), password_keys().size());

    // A value stored in the clear, as by an older release, or anew on this machine is read.
    row_of("pdmi_password").set("info_value", "from of old");
    putkey("lgpass_x01", "new");
    for (const char* readable : {"pdmi_password", "lgpass_x01", "email_server_login", "no such"})
        EXPECT_EQ(unreadable_password(readable), "") << readable;
}

TEST_F(KeyStore, RunsWithoutTheMemoColumnUntilItCanBeAdded)
{
    const Path file = folder / key_store_name;
    const QString long_one(300, 'x');
    pub.pub_inf_tab.close();
    trninfo();
    {
        const Table other_user = open_table(file);
        open_key_store(file);
        putkey("layout", long_one);
        EXPECT_EQ(getkey("layout").size(), 250);
    }
    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("table sub_directory"), "database");
    putkey("layout", long_one);
    EXPECT_EQ(getkey("layout"), long_one);
}

} // namespace
} // namespace tw::test

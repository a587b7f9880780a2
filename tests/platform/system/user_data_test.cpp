/*
 * Checks what is kept for the user: protected texts, registry values and registered controls. The
 * tests store something through one function and read it back through its counterpart, with names
 * in another case, a damaged text or a key that is gone. Protected texts depend on a key file in
 * the user's configuration folder, which must exist by the time its mode is inspected.
 */
#include "platform/base/files.h"
#include "platform/system/components.h"
#include "platform/system/machine.h"
#include "platform/system/registry.h"
#include "platform/system/secrets.h"
#include "support/testing.h"

namespace tw::test {

TEST(Secrets, OpenOnlyWithThisUsersKey)
{
    const QString password = "p@s:w/\"d é";
    const QString stored = protect_secret(password);
    const Path key = user_configuration_folder() / "secret.key";

    EXPECT_NE(stored, protect_secret(password));
    EXPECT_EQ(reveal_secret(stored), password);
    EXPECT_EQ(reveal_secret("never protected"), "never protected");
    EXPECT_EQ(reveal_secret(stored.chopped(8)), "");
    EXPECT_EQ(output_of("stat", {"-c", "%a", key.resolved()}).trimmed(), "600");

    erase_file(key);
    EXPECT_EQ(reveal_secret(stored), "");
    // Protecting works again after the key was erased, so a new key is made, but it does not open
    // the older text.
    EXPECT_EQ(reveal_secret(protect_secret("new")), "new");
    EXPECT_EQ(reveal_secret(stored), "");
}

TEST(Registry, MatchesKeysByWholeLevelsInAnyCase)
{
    write_registry(TopKey::current_user, R"(Software\Maker\Main\)", "Save Directory", "");

    EXPECT_EQ(read_registry(TopKey::current_user, R"(SOFTWARE\maker\main)", "save directory"), "");
    EXPECT_EQ(read_registry(TopKey::current_user, R"(Software\Maker\Main)", ""), std::nullopt);
    EXPECT_TRUE(has_registry_key(TopKey::current_user, R"(Software\Maker)"));
    // Make begins the name Maker but is not a whole level of the key.
    EXPECT_FALSE(has_registry_key(TopKey::current_user, R"(Software\Make)"));
    EXPECT_FALSE(has_registry_key(TopKey::local_machine, "Software"));
}

TEST(Components, AControlIsFiledButNotRegisteredAsAClass)
{
    const TempFolder folder;
    write_file(folder / "VIEW.OCX", "control");
    register_control(folder / "VIEW.OCX");

    EXPECT_EQ(read_file(registered_control("view.ocx")), "control");
    EXPECT_EQ(error_of([] { require_component("VIEW.OCX"); }), ErrorNumber::component);
}

} // namespace tw::test

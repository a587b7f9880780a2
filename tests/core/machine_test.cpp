#include "core/installed_software.h"
#include "core/interpreter.h"
#include "core/machine_facts.h"
#include "core/outside_programs.h"
#include "platform/base/files.h"
#include "platform/system/components.h"
#include "support/program/program_folder.h"

namespace tw::test {

using Machine = ProgramFolder;

TEST_F(Machine, RunApplicationJudgesTheEndAndNotTheStatus)
{
    EXPECT_THAT(run_application("false"), completes(0, "Process completed"));
    EXPECT_FALSE(run_for_exit_status("false").succeeded());
    EXPECT_THAT(run_application("no-such-program x"), completes(1, "Error code: 2"));
    EXPECT_THAT(run_application("true", 0), completes(1, "Process timed out."));
    EXPECT_THAT(run_application("sleep 3", 1), completes(1, "Process timed out."));
}

TEST_F(Machine, WritesBatchFilesAndFindsTheCommandInterpreter)
{
    const QString first = create_bat("echo one");
    EXPECT_NE(create_bat("echo two"), first);
    EXPECT_EQ(read_file(first), "echo one\r\n");

    const QByteArray held = qgetenv("COMSPEC");
    qputenv("COMSPEC", R"( "/bin/sh")");
    EXPECT_EQ(get_comspec(), "/bin/sh");
    qunsetenv("COMSPEC");
    EXPECT_EQ(get_comspec(), "");
    EXPECT_EQ(pub.pub_comp.text, "get_comspec started.");
    if (!held.isNull())
        qputenv("COMSPEC", held);
}

TEST_F(Machine, InstalledSoftwareFollowsTheComponents)
{
    register_component("Excel.Application", "14.0");
    EXPECT_THAT(is_sw_installed("Excel"), completes(0, "14.0"));
    unregister_component("Excel.Application");
    EXPECT_THAT(
        is_sw_installed("Excel"), completes(1, "0 Unable to create Excel object 'Excel.Application'."));
    EXPECT_THAT(is_sw_installed("excel"), completes(1, "Unknown software 'excel' for is_sw_installed."));

    register_component("SpicerDocument.DocCtrl.1");
    unregister_component("SpicerEdit.SpicerEditCtrl.1");
    EXPECT_THAT(is_sw_installed("spicer"),
        completes(1, "Unable to create spicer edit object 'SpicerEdit.SpicerEditCtrl.1'."));

    software_probes.printer_names = [] { return QStringList{"Office", "ACROBAT PDFWriter"}; };
    EXPECT_THAT(is_sw_installed("Acrobat 5.0"), completes(0, "is_sw_installed started."));
}

TEST_F(Machine, AHomeFolderComesFromTheRegistry)
{
    const QString key = R"(SYSTEM\CurrentControlSet\Control\Print\Monitors\PDF995 Monitor\Ports\PDF995PORT)";
    const auto put = [&](const QString& value) {
        return registry_function("putkey", TopKey::local_machine, key, "command", value);
    };
    const QString no_key = fmt("No registry entry found for '%1' entry 'command'.", key);
    EXPECT_THAT(put("x"), completes(1, no_key));
    EXPECT_THAT(is_sw_installed("PDF995 Printer"), completes(1, no_key));

    write_registry(TopKey::local_machine, key, "other", "");
    EXPECT_THAT(is_sw_installed("PDF995 Printer"), completes(1, "RegQueryvalueEx failed."));
    ASSERT_TRUE(put(R"(D:\Else\save.exe)"));
    EXPECT_FALSE(is_sw_installed("PDF995 Printer"));
    ASSERT_TRUE(put(R"(D:\PDF995\Res\save.exe)"));
    EXPECT_THAT(is_sw_installed("PDF995 Printer"), completes(0, R"(PDF995 installed in 'D:\PDF995\Res\'.)"));
}

TEST_F(Machine, AScriptsArgumentOfAnotherKindMeansTheDefault)
{
    const auto call = [](const QString& name, const std::vector<Value>& arguments) {
        return interpreter().operations.call(name, arguments);
    };
    write_registry(TopKey::current_user, "Software", "a", "user");
    write_registry(TopKey::local_machine, "Software", "a", "machine");

    EXPECT_EQ(call("registry_key_to_registry_value", {false, "Software", "a"}), Value("machine"));
    EXPECT_EQ(call("registry_key_to_registry_value", {0x80000001u, "Software", "a"}), Value("user"));
    EXPECT_EQ(call("numeric_comma", {1234, false, 2}), Value("1,234.00"));
    EXPECT_EQ(call("field_to_string", {}), Value("undefined"));
}

} // namespace tw::test

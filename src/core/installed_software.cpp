/*
 * Answers whether a named piece of software can be used on this machine, and where some of it is
 * installed. `is_sw_installed` looks the name up in a map of probes and runs the one it finds: a
 * probe may try a component's class, read the registry, look for a file or printer, or pack a
 * small test file. Some probes go through the hooks in `software_probes`, which must be connected
 * before the question is asked. `program_name_to_home_folder` reads from a map of its own, and the
 * `home_folder` probes build on it.
 */
#include "core/installed_software.h"

#include "core/file_utilities.h"
#include "core/machine_facts.h"
#include "platform/system/components.h"
#include "platform/system/machine.h"

namespace tw {
namespace {

using Probe = std::function<Completion()>;

// The success text of probes that have nothing more to tell.
constexpr auto start_text = "is_sw_installed started.";

/// "%1" in the texts is the class name, and "%2" its version.
Probe component(const char* class_name, const char* present, const char* missing)
{
    // Captured by value, because the probe is kept in a static map and runs after this call has
    // returned. The pointers stay good since the map passes string literals.
    return [=] {
        const auto version = component_version(class_name);
        return version ? succeed(present, class_name, *version) : fail(missing, class_name);
    };
}

Probe home_folder(const char* name, const char* present)
{
    return [=] {
        // A failed lookup hands on its own completion, whose text says what went wrong.
        const auto folder = program_name_to_home_folder(name);
        return folder ? succeed(present, *folder) : folder.completion();
    };
}

Completion no_compression()
{
    return fail("Decompress software not installed.");
}

Completion ask(const Probe& compression_probe)
{
    // Calling an empty `std::function` would throw, so an unconnected probe is turned into an
    // ordinary failure here.
    return compression_probe ? compression_probe() : no_compression();
}

Completion test_compression(const QString& tool)
{
    if (!software_probes.skeleton_to_zip)
        return no_compression();
    const PrivateFolder folder;
    const Path file = folder / "is_zip.txt";
    const Path archive = folder / "is_zip.zip";
    // The result can be dropped because a failed write throws. The tool's name merely gives the
    // file some content to pack.
    static_cast<void>(string_to_text_file(file, tool));
    if (const auto packed = software_probes.skeleton_to_zip(tool, file, archive, folder / "is_zip.bat");
        !packed)
        return packed;
    // The packer's own success is not enough; the archive has to be there.
    if (!archive.exists())
        return fail("Unable to create '%1' using %2.", archive, tool);
    return succeed("'%1' created by %2.", archive, tool);
}

Completion find_pdf_converter()
{
    const QString program = get_program_folder() + "pdf2img.exe";
    return on_this_machine(program).is_file() ? succeed("%1 found.", program)
                                              : fail("%1 not found.", program);
}

Completion find_acrobat_printer()
{
    const QStringList printers =
        software_probes.printer_names ? software_probes.printer_names() : QStringList();
    // Any printer with "Acrobat" in its name will do, in upper or lower case, not just the one
    // that the message names. An unconnected printer list is empty and fails here too.
    if (printers.filter("Acrobat", Qt::CaseInsensitive).isEmpty())
        return fail("Unable to find 'Acrobat Distiller' printer.");
    return succeed(start_text);
}

Completion find_spicer()
{
    const Completion controls = is_spicer_installed();
    return controls ? succeed("Spicer object 'SpicerDocument.DocCtrl.1' is registered.") : controls;
}

const std::map<QString, Probe>& probes()
{
    // Built at the first question and then kept. The entries that use `software_probes` read it
    // only when they run, so a hook connected after the map was built still counts.
    static const std::map<QString, Probe> by_name{
        {"WinFaxPro",
            component(
                "WinFax.SDKFXConverter", "%1 is registered.", "Unable to connect to WinFax converter.")},
        {"PDFconverter/pdf-to-image", find_pdf_converter},
        {"eMail To Fax", [] { return succeed(start_text); }},
        {"FaxFinder", home_folder("FaxFinder", "FaxFinder folder '%1' found.")},
        {"WinZip", [] { return test_compression("WinZip"); }},
        {"PKZIP", [] { return test_compression("PKZIP"); }},
        {zip_library_name, [] { return ask(software_probes.is_zip_library_installed); }},
        {"7Zip", [] { return ask(software_probes.is_seven_zip_installed); }},
        {"spicer", find_spicer},
        {"PDF995 Printer", home_folder("PDF995 Printer", "PDF995 installed in '%1'.")},
        // The "0" lets a caller read either text as a version number.
        {"Excel", component("Excel.Application", "%2", "0 Unable to create Excel object '%1'.")},
        {"Word", component("Word.Application", "%2", "0 Unable to create word object '%1'.")},
        {"Outlook", component("Outlook.Application", "%2", "Unable to create Outlook object '%1'.")},
        {"Outlook Redemption",
            component("Redemption.SafeMailItem", "%1 object created.",
                "Unable to create Outlook Redemption object '%1'.")},
        {"MAPI", component("MSMAPI.MAPISession.1", start_text, "Unable to create MAPI Session object '%1'.")},
        {"Acrobat 5.0", find_acrobat_printer},
        {"Neevia docCreator",
            component(
                "docCreator.docCreatorClass", start_text, "Unable to create Neevia docCreator object '%1'.")},
        {"Postscript Printer", [] { return succeed("No software required for 'Postscript Printer'."); }},
    };
    return by_name;
}

/// An installer's entry under HKEY_LOCAL_MACHINE, and how the folder is read from it, if it can be.
struct InstallEntry {
    const char* sub_key;
    const char* entry;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    std::optional<QString> (*folder_in)(const QString& value);
};

std::optional<QString> pdf995_folder_in(const QString& command)
{
    const QString marker = R"(\pdf995\res\)";
    // Cuts off the program name and arguments after the marker, whose 12 characters stay: in
    // "C:\pdf995\res\x.exe -a" it is found at 2, and the first 14 characters give
    // "C:\pdf995\res\".
    const qsizetype place = command.indexOf(marker, 0, Qt::CaseInsensitive);
    return place < 0 ? std::nullopt : std::optional(command.left(place + marker.size()));
}

// Each entry turns its registry value into a folder in its own way. `remove` minds upper and lower
// case, so "spicer" and "FaxFinder" lower the value first and give their folder in lower case:
// "C:\Apps\Detail.ocx" becomes "c:\apps\". The "WinFaxPro" value gets a closing separator added,
// so that a file name can follow it directly.
const std::map<QString, InstallEntry> install_entries{
    {"spicer",
        {R"(SOFTWARE\Classes\CLSID\{A6B77A76-0A96-11D2-81BB-0000D1108734}\InprocServer32)", "",
            [](const QString& value) { return std::optional(lower(value).remove("detail.ocx")); }}},
    {"WinFaxPro",
        {R"(SOFTWARE\SYMANTEC\INSTALLEDAPPS)", "WINFAX",
            [](const QString& value) { return std::optional(value + '\\'); }}},
    {"PDF995 Printer",
        {R"(SYSTEM\CurrentControlSet\Control\Print\Monitors\PDF995 Monitor\Ports\PDF995PORT)", "command",
            pdf995_folder_in}},
    {"FaxFinder",
        {R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Components\)"
         "DF5B1FB5CF1DFD44CBC269A357969E65",
            "B1D5EC5201792D641BD21DFC485D3C9F",
            [](const QString& value) { return std::optional(lower(value).remove("ffsend.exe")); }}},
};

} // namespace

Completion is_sw_installed(const QString& name)
{
    const auto found = probes().find(name);
    if (found == probes().end())
        return fail("Unknown software '%1' for is_sw_installed.", name);
    // Run under `or_failure`, so that a probe that throws, as writing the test file may, still
    // gives the caller a completion.
    return or_failure(found->second);
}

Completion is_spicer_installed()
{
    // The role only serves the message; the class name is what is tested.
    static constexpr std::pair<const char*, const char*> controls[]{
        {"doc", "SpicerDocument.DocCtrl.1"},
        {"edit", "SpicerEdit.SpicerEditCtrl.1"},
        {"view", "SpicerView.SpicerViewCtrl.1"},
    };
    // The first control that is missing ends the check and is the one named in the text.
    for (const auto& [role, class_name] : controls) {
        if (!has_component(class_name))
            return fail("Unable to create spicer %1 object '%2'.", role, class_name);
    }
    return started("is_spicer_installed");
}

Result<QString> program_name_to_home_folder(const QString& name)
{
    const auto found = install_entries.find(name);
    if (found == install_entries.end())
        return {QString(), fail("Unknown software '%1'.", name)};
    const InstallEntry& install = found->second;
    const auto value = registry_key_to_registry_value(TopKey::local_machine, install.sub_key, install.entry);
    if (!value)
        return value;
    const auto folder = install.folder_in(*value);
    // A value in which no folder is found, as can happen for "PDF995 Printer", gives code 1 but
    // keeps the registry lookup's text, so a caller must go by the code.
    return {folder.value_or(QString()), Completion(folder ? 0 : 1, value.text())};
}

} // namespace tw

/*
 * Asks a server which release is on offer and fetches its package. The reply yields a version and
 * a sub-folder; the sub-folder becomes part of the download address, so it is checked before use.
 * The full errand runs in order: query, consent, download and test of the package, then for one
 * compression tool the replacement of the launcher, and last the request to restart. Each step's
 * failure ends the errand.
 */
#include "admin/releases.h"

#include "core/file_utilities.h"
#include "core/folder_listing.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "core/text_utilities.h"
#include "intake/staged_package.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "platform/zip/zip_archive.h"
#include "transfer/compression_tools.h"
#include "transfer/http_download.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace tw {

namespace {

const QString release_package = "tarnwick.twz";
constexpr std::chrono::seconds release_download_limit{240};

Completion cancelled()
{
    return fail("Tarnwick software download request cancelled.");
}

/// Whether the sub-folder leaves the rest of an address as it is.
bool fits_in_address(const QString& sub_folder)
{
    // Two dots could climb out of the releases folder, and a question mark or number sign would
    // cut the address short; control characters do not belong in one.
    static const QRegularExpression misleading(R"(\.\.|[?#\x00-\x1f\x7f])");
    return !sub_folder.contains(misleading);
}

/// "Tarnwick,product=Tarnwick3,version=3.00.061513,folder=V3"
Result<Release> read_version_reply(QString reply, const QString& running_version)
{
    if (!reply.startsWith("Tarnwick"))
        return fail("An error occured connecting to Tarnwick Corp Server.");
    // This must come before the splitting, as such a reply need not have the four items. Code 2
    // keeps it apart from a failure.
    if (reply.contains("unknown"))
        return Completion(2, fmt("No upgrade for version '%1' is currently available.", running_version));

    // The folder is the last item, so a line end left on it would make fits_in_address refuse the
    // reply.
    while (reply.endsWith('\r') || reply.endsWith('\n'))
        reply.chop(1);
    // The example above splits into four items; the third gives version 3.00.061513 and the fourth
    // sub-folder V3. A missing item reads as empty text, so building the release before counting
    // the items does no harm.
    const QStringList items = parse_string_to_array(reply, ",");
    const Release release{parse_b_from_a_eq_b(items.value(2)), parse_b_from_a_eq_b(items.value(3))};
    if (items.size() < 4 || !fits_in_address(release.sub_folder))
        return fail("Tarnwick version no cannot be determined.");
    return release;
}

bool user_wants(const Release& release, const QString& running_version)
{
    const QString question = release.version == running_version
        ? fmt("You are running Tarnwick %1. It is the current version. Proceed with download anyway?",
            running_version)
        : fmt("Upgrade Tarnwick from %1 to %2?", running_version, release.version);
    return confirm("Confirm Tarnwick software download request", question, Answer::no);
}

/// The launcher cannot wait for the import: it is what starts the program that imports.
Completion replace_launcher(const Path& package)
{
    const Path unpacked = client_path("/");
    // Set up before unpacking, so the folder is cleared on every way out, including a refusal by
    // the user.
    const auto clear_away = qScopeGuard([&] { purge_dir(unpacked, true, true); });
    const Completion unzipped = wunzip_file(package, unpacked);
    set_current_folder(pub.pub_default_location);

    // A package without a launcher is no failure: the successful unzipping is returned and the
    // present launcher stays.
    const Path launcher = unpacked / "tarnwk1.ex_";
    if (!unzipped || !launcher.is_file())
        return unzipped;
    if (!user_accepts_code({launcher.name()}))
        return cancelled();
    return copy_file_to(launcher, pub.pub_default_location / "tarnwk1.exe");
}

} // namespace

Result<Release> get_tarnwick_dnl_version(const QString& running_version, const QString& query_url)
{
    // The query address is joined on as it is, so it has to end with its own slash.
    const QString request = query_url + "Queries/getver_10.asp?ver=" + running_version;
    const WorkFile reply(client_path(".txt"));
    const Completion fetched = http_download(request, reply.path());
    const Result<Release> release = fetched
        ? read_version_reply(filename_to_data(reply.path()), running_version)
        : with_cause(
            fail("Unable to connect to  %1. Is the Internet connection working?", shown_url(query_url)),
            fetched.cause());

    // Set before the result is looked at, so a failed request also clears the sub-folder of an
    // earlier one.
    pub.pub_comp.extra = release.value_or({}).sub_folder;
    if (!release)
        return release;
    return {*release, succeed("Requesting current Tarnwick version from %1", request)};
}

Result<Path> download_tarnwick_sw_release(
    const QString& home_url, const QString& sub_folder, const Path& local_folder)
{
    const QString address = fmt("%1Releases/%2/%3", home_url, sub_folder, release_package);
    const Path package = local_folder / release_package;
    const auto discard = [&] { return tolerate([&] { erase_file(package); }); };

    // An older package has to go first, or it could pass for the new one after a failed fetch.
    if (!discard())
        return {package, fail("Unable to complete the download.")};
    // A disk that filled meanwhile, or a package that came damaged or cut short, is named; the other
    // failures of the fetch are the server's.
    QString cause;
    if (const Completion fetched = http_download(address, package, release_download_limit); !fetched) {
        // A full disk is recognised by the completion's own mark or by its text; any other failure
        // leaves the cause empty.
        if (fetched.is_disk_full() || reports_full_disk(fetched.text()))
            cause = no_room_on_disk_of(package.folder());
    } else if (const Attempt tested = tolerate([&] { cause = zip_fault(package); }); !tested)
        cause = tested.message();
    else if (cause.isEmpty())
        return {package, succeed("Downloading Tarnwick version from %1", address)};
    // Whatever arrived is unusable, and the caller is promised that no such file remains.
    discard();
    return {package, with_cause(fail("Unable to complete the download."), cause)};
}

QString get_tarnwick_www_home_url()
{
    note_started("get_tarnwick_www_home_url");
    return trim(getkey("tarnwick_home_url"));
}

namespace {

Completion look_for_and_download_software(const std::function<void(const QString&)>& show_step)
{
    const QString running_version = getkey("Tarnwick version");
    const QString home_url = get_tarnwick_www_home_url();
    const QString query_url = trim(getkey("tarnwick_web_query_url"));

    show_step("Requesting current Tarnwick version from " + query_url);
    const Result<Release> release = get_tarnwick_dnl_version(running_version, query_url);
    // The code becomes 1 for every outcome here, including code 2 for no upgrade.
    if (!release)
        return {1, release.text()};
    if (!user_wants(*release, running_version))
        return cancelled();

    show_step(fmt("Downloading Tarnwick version %1 from %2", release->version, home_url));
    const Result<Path> package = download_tarnwick_sw_release(
        home_url, release->sub_folder, getkey_or("zip file directory", pub.pub_default_location.text()));
    if (!package)
        return package.completion();
    // This comes before the closing message, so the user is told to restart only once the launcher
    // is dealt with.
    if (zip_tools.find(getkey("zip_sw")) == ZipTool::winzip) {
        if (const Completion replaced = replace_launcher(*package); !replaced)
            return {1, replaced.text()};
    }
    tell("Tarnwick software download complete",
        "Push 'OK' to exit Tarnwick. Restart Tarnwick to install version " + release->version, Icon::warning);
    return package.completion();
}

} // namespace

Completion download_software(const std::function<void(const QString&)>& show_step)
{
    // The request itself needs a work file, whose name is counted in the key store.
    const Completion done = unless_disk_full([&] { return look_for_and_download_software(show_step); });
    return on_full_disk(done, "Tarnwick's software was not downloaded");
}

} // namespace tw

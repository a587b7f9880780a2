#include "transfer/compression_operations.h"

#include "core/loose_arguments.h"
#include "transfer/compression.h"

namespace tw {
namespace {

/// In both dispatchers the first argument is a form, which means nothing to any operation.
Completion zip_library_function(const QString& operation, Any, Any from, Any to, Any flat, Any password, Any)
{
    if (operation == "unzip_file")
        return zip_library_unzip_file(text_or(from), text_or(to), flag_or(flat), text_or(password));
    if (operation == "zip_folder")
        return zip_library_zip_folder(text_or(from), text_or(to), flag_or(flat), text_or(password));
    if (operation == "is_zip_library_installed")
        return is_zip_library_installed();
    return fail("Unknown zip_library_function '%1'.", operation);
}

Completion seven_zip_function(const QString& operation, Any, Any from, Any to, Any flat, Any password)
{
    if (const Completion found = find_seven_zip(); !found)
        return found;
    if (operation == "unzip_file")
        return seven_zip_unzip_file(text_or(from), text_or(to), flag_or(flat), text_or(password));
    if (operation == "zip_folder")
        return seven_zip_zip_folder(text_or(from), text_or(to), text_or(password));
    if (operation == "is_seven_zip_installed")
        return is_seven_zip_installed();
    return fail("Unknown seven_zip_function '%1'.", operation);
}

} // namespace

void add_compression_operations(Operations& operations)
{
    operations.add("compression_software_to_compression_software",
        [](const Any& tool) { return compression_software_to_compression_software(given_text(tool)); });
    operations.add("folder_to_twz_fullname", folder_to_twz_fullname);
    operations.add(
        "folder_to_zip_filename", [](QString tool, Path source, bool recurse, Path archive, Any batch) {
            return folder_to_zip_filename(tool, source, recurse, archive, text_or(batch));
        });
    operations.add("test_decompress", test_decompress);

    operations.add("zip_library_function", zip_library_function);
    operations.add("seven_zip_function", seven_zip_function);
    operations.add("get_winzip_exe_folder",
        [](const Any& folder) { return get_winzip_exe_folder(text_or(folder, usual_winzip_folder)); });
    operations.add("wzip_function", [](Path archive, Path files, bool recurse, Any folder, Any limit) {
        return wzip_function(archive, files, recurse, text_or(folder, usual_winzip_folder),
            given_integer(limit).value_or(winzip_limit));
    });
    operations.add("wunzip_file", [](Path archive, Path destination, Any keep_folders, Any folder) {
        return bool(
            wunzip_file(archive, destination, flag_or(keep_folders), text_or(folder, usual_winzip_folder)));
    });
    operations.add("skeleton_to_zip", [](QString tool, Path files, bool recurse, Path archive, Any batch) {
        return skeleton_to_zip(tool, files, recurse, archive, text_or(batch));
    });
}

} // namespace tw

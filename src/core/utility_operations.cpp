#include "core/utility_operations.h"

#include "core/date_utilities.h"
#include "core/file_names.h"
#include "core/file_utilities.h"
#include "core/folder_listing.h"
#include "core/installed_software.h"
#include "core/interpreter.h"
#include "core/loose_arguments.h"
#include "core/machine_facts.h"
#include "core/outside_programs.h"
#include "core/selecting.h"
#include "core/text_utilities.h"
#include "core/value_utilities.h"

namespace tw {
namespace {

TopKey top_key(const Any& number)
{
    // The roots are known by their signed and by their unsigned numbers.
    return is_given(number, Value::Kind::number) ? static_cast<TopKey>(number->number().to_int64())
                                                 : TopKey::local_machine;
}

void add_text_operations(Operations& operations)
{
    operations.add("parse_a_from_a_eq_b", parse_a_from_a_eq_b);
    operations.add("parse_b_from_a_eq_b", parse_b_from_a_eq_b);
    operations.add("parse_embedded_string", [](QString start, QString text, Any length, Any end) {
        return parse_embedded_string(start, text, given_integer(length).value_or(0), text_or(end));
    });
    operations.add("string_to_digits", [](QString text, Any stop, Any keep_point) {
        return string_to_digits(text, flag_or(stop), flag_or(keep_point));
    });
    operations.add("digit_count", digit_count);
    operations.add("sol_no_to_type_letter", sol_no_to_type_letter);
    operations.add("string_to_http_parm", string_to_http_parm);
    operations.add("char_to_hex", char_to_hex);
    operations.add("rfc2396_translation", rfc2396_translation);
    operations.add(
        "string_to_hex", [](QString text, Any separator) { return string_to_hex(text, text_or(separator)); });
    operations.add("strip_unwanted_characters", strip_unwanted_characters);
    operations.add("random_string", random_string);
    operations.add("repeat_string", repeat_string);
    operations.add("double_string_quotes", double_string_quotes);
}

void add_value_operations(Operations& operations)
{
    operations.add("numeric_comma", [](Decimal number, Any width, Any decimals, Any right_justify) {
        return numeric_comma(
            number, given_integer(width), given_integer(decimals).value_or(0), flag_or(right_justify));
    });
    operations.add("round_decimal_number", [](Decimal number, int decimals, Any up) {
        return round_decimal_number(number, decimals, flag_or(up));
    });
    operations.add("bytesize_to_desc", bytesize_to_desc);
    operations.add_untyped("field_to_string", [](std::span<const Value> values) {
        return values.empty() ? field_to_string("undefined") : field_to_string(values.front());
    });
    operations.add("string_to_flag",
        [](QString text, Any otherwise) { return string_to_flag(text, flag_or(otherwise)); });
    operations.add("char_tf_to_logical", char_tf_to_logical);
    operations.add("logical_to_char_tf", logical_to_char_tf);
    operations.add("color_name_to_rgb_function", color_name_to_rgb_function);
}

void add_date_operations(Operations& operations)
{
    operations.add(
        "dtoc_mm_dd_yy", [](QDate date, Any mark) { return dtoc_mm_dd_yy(date, text_or(mark, "/")); });
    operations.add(
        "dtoc_mm_dd_yyyy", [](QDate date, Any mark) { return dtoc_mm_dd_yyyy(date, text_or(mark, "/")); });
    operations.add("mmddyy_to_date", mmddyy_to_date);
    operations.add("ctod_yyyy", ctod_yyyy);
    operations.add("adjust_century", adjust_century);
    operations.add("time_to_hh_mm_ss", time_to_hh_mm_ss);
    operations.add("extention_to_dtoc_time_sys2015_filename", extention_to_dtoc_time_sys2015_filename);
    operations.add("gmt_to_local_time", gmt_to_local_time);
}

void add_file_operations(Operations& operations)
{
    operations.add("fullname_to_filename", fullname_to_filename);
    operations.add("filename_to_folder", filename_to_folder);
    operations.add("fq_name_to_fq_folder", fq_name_to_fq_folder);
    operations.add("filename_to_name", filename_to_name);
    operations.add("filename_to_extention", filename_to_extention);
    operations.add("filename_to_unqualified_name", filename_to_unqualified_name);
    operations.add(
        "adj_filename", [](QString text, Any mark) { return adj_filename(text, text_or(mark, "_")); });

    operations.add("filename_to_data", filename_to_data);
    operations.add("string_to_text_file", string_to_text_file);
    operations.add("data_to_file", [](QString data, Any file) { return data_to_file(data, text_or(file)); });
    operations.add("file_name_to_size", file_name_to_size);
    operations.add("copy_file_to", copy_file_to);
    operations.add("copy_file_wait_retry", [](Path source, Path target, Any stop) {
        return copy_file_wait_retry(source, target, flag_or(stop));
    });
    operations.add("copy_file_to_local_filename", copy_file_to_local_filename);
    operations.add("copy_file", [](Path source, Any target) { return copy_file(source, text_or(target)); });
    operations.add("build_cuw_tab", [](Any file) { return selecting(build_cuw_tab(text_or(file))); });
    operations.add("build_cyw_tab", [](Any file) { return selecting(build_cyw_tab(text_or(file))); });
}

void add_folder_operations(Operations& operations)
{
    operations.add("build_c79", [](Any file) { return selecting(build_c79(text_or(file))); });
    operations.add("folder_to_c79_tab", [](Path folder, Any recurse, Any file) {
        return selecting(folder_to_c79_tab(folder, flag_or(recurse), text_or(file)));
    });
    operations.add("adir_to_c79_tab", [](Path folder, Any recurse, Any file, Any pattern) {
        return selecting(adir_to_c79_tab(folder, flag_or(recurse), text_or(file), text_or(pattern, "*.*")));
    });
    operations.add("purge_dir", [](Path folder, Any sub_folders, Any remove) {
        purge_dir(folder, flag_or(sub_folders), flag_or(remove));
    });
}

void add_machine_operations(Operations& operations)
{
    operations.add("run_application",
        [](QString line, Any limit) { return run_application(line, given_integer(limit)); });
    operations.add("create_bat", create_bat);
    operations.add("get_comspec", get_comspec);
    operations.add("run_msdos", run_msdos);

    operations.add("is_sw_installed", is_sw_installed);
    operations.add("is_spicer_installed", is_spicer_installed);
    operations.add("program_name_to_home_folder", program_name_to_home_folder);
    operations.add("registry_key_to_registry_value", [](Any top, QString sub_key, QString entry) {
        return registry_key_to_registry_value(top_key(top), sub_key, entry);
    });
    operations.add("registry_function", [](QString operation, Any top, Any sub_key, Any entry, Any value) {
        return registry_function(operation, top_key(top), text_or(sub_key), text_or(entry), text_or(value));
    });
    operations.add("get_windows_os_version_no", get_windows_os_version_no);
    operations.add("get_runtime_version_no", get_runtime_version_no);
    operations.add("get_program_folder", get_program_folder);
    operations.add("filename_exe_to_code_folder", filename_exe_to_code_folder);
    operations.add(
        "program_filename_to_compiled_datetime_string", program_filename_to_compiled_datetime_string);
    operations.add("get_windows_domain_name", get_windows_domain_name);
    operations.add("computer_name_to_windows_domain_name", computer_name_to_windows_domain_name);
}

} // namespace

void add_utility_operations(Operations& operations)
{
    add_text_operations(operations);
    add_value_operations(operations);
    add_date_operations(operations);
    add_file_operations(operations);
    add_folder_operations(operations);
    add_machine_operations(operations);
}

} // namespace tw

/*
 * Registers the agencies' address routines and the HTML-to-text routines in an operations table
 * under string names, directly except for two that go through small adapters.
 */
#include "web/page_operations.h"

#include "core/interpreter.h"
#include "core/script_types.h"
#include "web/agency_addresses.h"
#include "web/document_folders.h"
#include "web/html_conversion.h"
#include "web/html_text.h"

namespace tw {

void add_web_page_operations(Operations& operations)
{
    operations.add("get_dibbs_home_url", get_dibbs_home_url);
    operations.add("get_dibbs2_home_url", get_dibbs2_home_url);
    operations.add("get_progate_home_url", get_progate_home_url);
    operations.add("sol_no_to_dibbs_tdp_url", sol_no_to_dibbs_tdp_url);
    // The registered routine takes two arguments, and the second has no effect on the address.
    operations.add(
        "sol_no_to_rfq_url", [](QString sol_no, QString /*web_host*/) { return sol_no_to_rfq_url(sol_no); });
    operations.add("pr_num_to_rfq_url", pr_num_to_rfq_url);
    operations.add("username_password_to_login_url", username_password_to_login_url);
    operations.add("sol_no_to_pdmi_doc_list_url", sol_no_to_pdmi_doc_list_url);

    operations.add("htm_filename_to_txt_filename", htm_filename_to_txt_filename);
    operations.add("drop_non_ascii", drop_non_ascii);
    // The defaults apply only where a delimiter is absent: a left of "[" with no right gives "["
    // and ">", while an empty string counts as given.
    operations.add("html_to_text",
        [](QString html, bool drop, std::optional<QString> left, std::optional<QString> right) {
            return html_to_text(html, drop, left.value_or("<"), right.value_or(">"));
        });
    operations.add("html_to_field", html_to_field);
    operations.add("build_c74", build_c74);
    operations.add("string_to_c74_tab", string_to_c74_tab);
}

} // namespace tw

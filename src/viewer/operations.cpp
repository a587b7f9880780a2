#include "viewer/operations.h"

#include "core/script_types.h"
#include "viewer/agencies.h"
#include "viewer/idpo_rules.h"
#include "viewer/solicitation_numbers.h"
#include "viewer/stock_numbers.h"

namespace tw {

namespace {

void add_number_rules(Operations& operations)
{
    operations.add("string_to_nsn", string_to_nsn);
    operations.add("nsn_to_niin", nsn_to_niin);
    operations.add("is_nsn", is_nsn);
    operations.add("is_niin", is_niin);
    operations.add("hyphenate_soliciatation_no", hyphenate_soliciatation_no);
    operations.add("is_bsm_sol_no", is_bsm_sol_no);
    operations.add("ref_no_to_eprocurement_flag", ref_no_to_eprocurement_flag);
    operations.add("sol_no_to_dla_type_letter", sol_no_to_dla_type_letter);
    operations.add("adj_agc", adj_agc);
    operations.add("agency_to_web_host", agency_to_web_host);
    operations.add("sol_parms_to_idpo_flag", sol_parms_to_idpo_flag);
    operations.add("sol_no_to_idpo_flag", sol_no_to_idpo_flag);
    operations.add("sol_no_to_dla_auto_idpo_flag", sol_no_to_dla_auto_idpo_flag);
}

} // namespace

void add_viewer_operations(Operations& operations)
{
    add_number_rules(operations);
}

} // namespace tw

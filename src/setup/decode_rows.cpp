#include "setup/decode_rows.h"

#include "core/decode_table.h"
#include "platform/table/transaction.h"

namespace tw {
namespace {

struct Code {
    const char* element;
    const char* code;
    const char* description;
};

constexpr Code codes[] = {
    // Reasons for an alternate bid
    {"371", "AQ", "Other quantity or unit offered"},
    {"371", "DC", "Other delivery date offered"},
    {"371", "PS", "Other product offered"},
    {"371", "QP", "Offered by the full pack"},
    {"371", "ZZ", "Other reason, see the notes"},
    // Ways of shipping
    {"91", "7", "Mail"},
    {"91", "A", "Air freight"},
    {"91", "AE", "Air express"},
    {"91", "D", "Parcel post"},
    {"91", "H", "Collected by the customer"},
    {"91", "LT", "Truck, part load"},
    {"91", "M", "Truck, common carrier"},
    {"91", "R", "Rail"},
    {"91", "S", "Ocean freight"},
    {"91", "SR", "Supplier's own truck"},
    {"91", "T", "Shipper's choice"},
    {"91", "U", "Parcel service"},
    // Units of weight
    {"355", "GR", "Grams"},
    {"355", "KG", "Kilograms"},
    {"355", "LB", "Pounds"},
    {"355", "OZ", "Ounces"},
    {"355", "TN", "Tons of 2,000 pounds"},
};

} // namespace

void build_decode_table(const Path& file)
{
    Table table = Table::create(file, decode_table_layout());
    Transaction transaction;
    for (const auto& [element, code, description] : codes)
        table.append({{"elenam_e06", element}, {"decode_e08", code}, {"codesc_e08", description}});
    transaction.commit();
}

} // namespace tw

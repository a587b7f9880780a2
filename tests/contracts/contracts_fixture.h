/*
 * Puts awards through the real import and reads stored columns back as texts, so that tests can
 * compare whole columns with plain lists.
 */
#pragma once

#include "contracts/award_import.h"
#include "contracts/contract_database.h"
#include "contracts/contract_views.h"
#include "contracts/invoice_assembly.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "support/program/program_folder.h"
#include "support/program/sample_awards.h"

namespace tw::test {

using enum ContractTable;

inline Completion import_awards(const std::vector<Values>& awards)
{
    // A test may import repeatedly; the same file name is used again.
    const Path file = pub.pub_default_location / "C6600001.DBF";
    write_award_table(file, awards);
    return c66_to_db(file);
}

/// One column of a whole table, as texts.
inline QStringList stored(ContractTable table, const QString& stem)
{
    QStringList texts;
    for (const Row row : stored_table(table).rows()) {
        const Value value = row.value(column_of(table, stem));
        // Numbers keep their decimals as text, as in 375.00.
        texts << (value.kind() == Value::Kind::number ? value.number().to_string() : value.text());
    }
    return texts;
}

} // namespace tw::test

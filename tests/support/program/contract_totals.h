#pragma once

namespace tw::test {

/// Adds up the stored contract tables afresh, and fails the test where a total, a count or a status differs.
void expect_totals_agree();

} // namespace tw::test

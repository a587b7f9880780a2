#pragma once

#include "platform/expression/tokens.h"
#include "platform/script/interpreter.h"

namespace tw {

/// Which rows a statement takes: a scope, a FOR condition and a WHILE condition, in any order.
class ScanClause {
public:
    enum class Among { live_rows, all_records };

    /// Takes as much of a clause as stands at the front, which may be nothing.
    explicit ScanClause(Tokens& tokens);

    bool is_empty() const { return !extent_ && !for_ && !while_; }
    /// As `Interpreter::scan`. The rows are settled beforehand, so a visit may change keys or append rows.
    /// Returns whether a visit ended it.
    bool scan(
        Interpreter& interpreter, const std::function<bool()>& visit, Among among = Among::live_rows) const;

private:
    enum class Extent { all, rest, next, record };

    bool take_extent(Tokens& tokens);
    Extent extent() const { return extent_.value_or(while_ ? Extent::rest : Extent::all); }
    std::vector<int> records_in_extent(Interpreter& interpreter, Among among) const;

    std::optional<Extent> extent_;
    /// Of NEXT and RECORD.
    std::optional<Expression> number_;
    std::optional<Expression> for_;
    std::optional<Expression> while_;
};

} // namespace tw

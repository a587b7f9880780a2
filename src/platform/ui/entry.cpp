/*
 * Turns values into display text and decides, keystroke by keystroke, which text may be typed. The
 * admits functions judge unfinished input, so they check form and length, not whether the entry is
 * complete. make_validator() wraps such a test for Qt.
 */
#include "platform/ui/entry.h"

#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"

#include <QRegularExpression>

namespace tw::ui {
namespace {

int count_places(const QString& picture)
{
    return static_cast<int>(picture.count('#') + picture.count('9'));
}

class Validator final : public QValidator {
public:
    Validator(std::function<bool(QString&)> admits, QObject* owner)
        : QValidator(owner), admits_(std::move(admits))
    {
    }

    // Intermediate is never returned, so the test must accept every partial text on the way to a
    // good one, or that could not be typed.
    State validate(QString& text, int&) const override { return admits_(text) ? Acceptable : Invalid; }

private:
    std::function<bool(QString&)> admits_;
};

} // namespace

Mask Mask::parse(const QString& picture)
{
    // "###,###.##" gives 6 whole digits, 2 decimals and commas; a picture without a point gives 0
    // decimals.
    return {count_places(picture.section('.', 0, 0)), count_places(picture.section('.', 1)),
        picture.contains(',')};
}

QString Mask::show(const Decimal& number) const
{
    return has_commas ? number.with_commas(decimals) : number.to_string(decimals);
}

bool Mask::admits(const QString& typed) const
{
    static const QRegularExpression form(R"(\A *(-?[0-9,]*)(\.[0-9]*)? *\z)");
    const auto match = form.match(typed);
    // The capture includes the point, hence decimals + 1 below: with 2 decimals ".56" passes and
    // ".567" does not. A minus sign uses up one of the whole digits.
    const qsizetype fraction = match.capturedLength(2);
    return match.hasMatch() && match.captured(1).remove(',').size() <= whole_digits
        && (fraction == 0 || (decimals > 0 && fraction <= decimals + 1));
}

Decimal Mask::read(QString typed)
{
    return Decimal::leading(typed.remove(','));
}

QString display_text(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::null: return {};
    case Value::Kind::flag: return value.flag() ? "yes" : "no";
    case Value::Kind::number: return value.number().to_string();
    case Value::Kind::text: return value.text();
    case Value::Kind::date: return short_date(value.date());
    case Value::Kind::time: return short_date_time(value.time());
    }
    return {};
}

bool admits_text(const QString& typed, int limit)
{
    return fits_code_page(typed) && (limit == 0 || typed.size() <= limit);
}

bool admits_date(const QString& typed)
{
    // Only characters and length count here, so "99/99/9999" passes.
    static const QRegularExpression form(R"(\A[-/. 0-9]{0,10}\z)");
    return form.match(typed).hasMatch();
}

QValidator* make_validator(std::function<bool(QString&)> admits, QObject* owner)
{
    return new Validator(std::move(admits), owner);
}

} // namespace tw::ui

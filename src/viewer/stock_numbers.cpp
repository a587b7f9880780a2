#include "viewer/stock_numbers.h"

#include "platform/base/text.h"

#include <QRegularExpression>

namespace tw {

namespace {

bool is_niin_of_an_nsn(const QString& text)
{
    static const QRegularExpression niin(R"(\A[0-9]{2}-([0-9]{3}|PA[DEF])-[0-9]{4}\z)");
    return niin.match(text).hasMatch() && text != "00-000-0000";
}

} // namespace

QString string_to_nsn(const QString& text)
{
    static const QRegularExpression other_characters("[^A-Z0-9]");
    const QString nsn = upper(text).remove(other_characters).right(13).rightJustified(13, '0');
    return fmt("%1-%2-%3-%4", nsn.left(4), nsn.mid(4, 2), nsn.mid(6, 3), nsn.mid(9));
}

QString nsn_to_niin(const QString& nsn)
{
    return nsn.mid(5, 11);
}

bool is_nsn(const QString& text)
{
    static const QRegularExpression supply_class(R"(\A[0-9]{4}-)");
    return supply_class.match(text).hasMatch() && is_niin_of_an_nsn(text.mid(5));
}

bool is_niin(const QString& text)
{
    return is_niin_of_an_nsn(text) && text != "99-999-9999";
}

} // namespace tw

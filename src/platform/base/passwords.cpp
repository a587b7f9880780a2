#include "platform/base/passwords.h"

#include <QRegularExpression>

namespace tw {

QString without_passwords(QString text)
{
    // A value in braces may hold semicolons. A quote ends no value, since a password may hold one.
    static const QRegularExpression password(R"(\b((?:pwd|password)\s*=)\s*(?:\{(?:[^}]|\}\})*\})?[^;]*)",
        QRegularExpression::CaseInsensitiveOption);
    // A script line that stores a password: putkey("lgpass_x01", ...).
    static const QRegularExpression stored(R"((\bput\w*\s*\(.*?["'[]\w*(?:pass|pw)\w* *["'\]]\s*,).*)",
        QRegularExpression::CaseInsensitiveOption);
    return text.replace(stored, "\\1 ***)").replace(password, "\\1***");
}

} // namespace tw

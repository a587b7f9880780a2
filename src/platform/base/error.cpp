/*
 * Builds the program's exception, with the place it arose, and the sentences that tell the user
 * about a failure.
 */
#include "platform/base/error.h"

namespace tw {

// what_ keeps the UTF-8 bytes so that the pointer from what() lasts as long as the error. It is
// made from message_, which is declared, and so filled, before it.
Error::Error(ErrorNumber number, QString message, std::source_location where)
    : number_(number), message_(std::move(message)), what_(message_.toUtf8()), where_(where)
{
}

QString Error::procedure() const
{
    const QString signature = QString::fromUtf8(where_.function_name());
    // "bool tw::FileSystem::remove(const tw::Path&)" becomes "FileSystem::remove".
    return signature.section('(', 0, 0).section(' ', -1).remove("tw::").remove("{anonymous}::");
}

QString Error::statement() const
{
    return statement_.isEmpty() ? QString::fromUtf8(where_.file_name()).section('/', -1) : statement_;
}

QString full_disk_text(const QString& unsaved, const QString& then)
{
    return QString("The disk is full, so %1. %2").arg(unsaved, then);
}

QString with_cause(const QString& failure, const QString& cause)
{
    if (cause.isEmpty())
        return failure;
    const auto is_ended = [](const QString& said) {
        return said.endsWith('.') || said.endsWith('?') || said.endsWith('!');
    };
    return (is_ended(failure) ? failure : failure + '.') + ' ' + (is_ended(cause) ? cause : cause + '.');
}

} // namespace tw

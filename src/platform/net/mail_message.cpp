#include "platform/net/mail_message.h"

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/net/network.h"

#include <QRegularExpression>
#include <QUuid>

namespace tw {
namespace {

constexpr auto line_end = "\r\n";
/// Every part is in base 64, which has no underscore, so no content can hold this.
const QByteArray boundary = "=_tarnwick";

QString checked_address(const QString& address)
{
    if (!is_mail_address(address.trimmed()))
        throw network_error(fmt("'%1' is not an e-mail address", address.simplified()));
    return address.trimmed();
}

QString checked_line(const QString& text)
{
    if (text.contains('\r') || text.contains('\n'))
        throw network_error("A mail header cannot hold a line break");
    return text;
}

bool is_printable_ascii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar character) { return character >= ' ' && character <= '~'; });
}

QByteArray header(const char* name, const QByteArray& value)
{
    return name + (": " + value) + line_end;
}

/// Plain where that is safe, else as encoded words that are short enough for a line each.
QByteArray subject_words(const QString& subject)
{
    if (is_printable_ascii(subject) && subject.size() < 900 && !subject.contains("=?"))
        return subject.toLatin1();
    const std::u32string characters = subject.toStdU32String();
    QByteArrayList words;
    for (size_t start = 0; start < characters.size(); start += 10)
        words << "=?utf-8?B?" + QString::fromStdU32String(characters.substr(start, 10)).toUtf8().toBase64()
                + "?=";
    return words.join("\r\n ");
}

QByteArray name_parameter(const QByteArray& parameter, const QString& name)
{
    if (is_printable_ascii(name) && !name.contains('"') && !name.contains('\\'))
        return parameter + "=\"" + name.toLatin1() + '"';
    return parameter + "*=utf-8''" + name.toUtf8().toPercentEncoding();
}

QByteArray part(const QByteArray& headers, const QByteArray& content)
{
    constexpr int bytes_in_a_line = 57;
    QByteArray lines = "--" + boundary + line_end + headers + header("Content-Transfer-Encoding", "base64");
    lines += line_end;
    for (qsizetype start = 0; start < content.size(); start += bytes_in_a_line)
        lines += content.mid(start, bytes_in_a_line).toBase64() + line_end;
    return lines + line_end;
}

} // namespace

void MailMessage::set_sender(const QString& address)
{
    sender_ = checked_address(address);
}

void MailMessage::set_recipient(const QString& address)
{
    recipient_ = checked_address(address);
}

void MailMessage::set_subject(const QString& subject)
{
    subject_ = checked_line(subject);
}

void MailMessage::attach(const QString& shown_name, const Path& file)
{
    attachments_.push_back({checked_line(shown_name), read_file(file)});
}

QStringList MailMessage::attachment_names() const
{
    QStringList names;
    for (const Attachment& attachment : attachments_)
        names << attachment.name;
    return names;
}

QByteArray MailMessage::encoded() const
{
    const QByteArray id =
        QUuid::createUuid().toByteArray(QUuid::Id128) + '@' + sender_.section('@', -1).toUtf8();
    QByteArray message = header("Date", now().toString(Qt::RFC2822Date).toLatin1())
        + header("From", sender_.toUtf8()) + header("To", recipient_.toUtf8())
        + header("Subject", subject_words(subject_)) + header("Message-ID", '<' + id + '>')
        + header("MIME-Version", "1.0")
        + header("Content-Type", "multipart/mixed; boundary=\"" + boundary + '"') + line_end;

    message += part(header("Content-Type", "text/plain; charset=utf-8"), text_.toUtf8());
    for (const auto& [name, content] : attachments_) {
        message += part(header("Content-Type", "application/octet-stream; " + name_parameter("name", name))
                + header("Content-Disposition", "attachment; " + name_parameter("filename", name)),
            content);
    }
    return message + "--" + boundary + "--" + line_end;
}

bool is_mail_address(const QString& text)
{
    static const QRegularExpression form(R"(\A[\w.!#$%&'*+=?^`{}~][\w.!#$%&'*+/=?^`{|}~-]*@[\w.-]+\z)");
    return form.match(text).hasMatch();
}

} // namespace tw

#pragma once

#include "platform/base/path.h"

#include <QStringList>

#include <vector>

namespace tw {

/// One message to one recipient. Each setter throws on a value that could smuggle in a header or a second
/// address.
class MailMessage {
public:
    void set_sender(const QString& address);
    void set_recipient(const QString& address);
    void set_subject(const QString& subject);
    void set_text(const QString& text) { text_ = text; }
    /// Reads the file at once.
    void attach(const QString& shown_name, const Path& file);

    const QString& sender() const { return sender_; }
    const QString& recipient() const { return recipient_; }
    /// The names that the attached files go by, in the order attached.
    QStringList attachment_names() const;
    /// As it travels: MIME, in lines ended by CR LF.
    QByteArray encoded() const;

private:
    struct Attachment {
        QString name;
        QByteArray content;
    };

    QString sender_;
    QString recipient_;
    QString subject_;
    QString text_;
    std::vector<Attachment> attachments_;
};

/// Whether the text is one plain address, such as "sales@example.com".
bool is_mail_address(const QString& text);

} // namespace tw

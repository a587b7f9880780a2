#include "transfer/screens/operations.h"

#include "transfer/screens/mail_dialogs.h"

namespace tw {

void add_mail_dialog_operations(Operations& operations)
{
    operations.add("send_email_mapi_modal", [](QString subject, QString recipient, QString text, Table list) {
        return send_email_mapi_modal({subject, recipient, text, list});
    });
    operations.add("send_email_modal", send_email_modal);
}

} // namespace tw

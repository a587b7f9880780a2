#include "transfer/operations.h"

#include "core/loose_arguments.h"
#include "core/pub.h"
#include "transfer/compression_operations.h"
#include "transfer/email.h"
#include "transfer/ftp_upload.h"
#include "transfer/http_download.h"
#include "transfer/maker_addresses.h"
#include "transfer/sftp_upload.h"
#include "transfer/solicitation_request.h"
#include "transfer/upload.h"

namespace tw {
namespace {

void add_download_operations(Operations& operations)
{
    const auto with_limit = [](auto download) {
        return [download](const QString& url, const Path& file, const Any& seconds) {
            return download(url, file, seconds_or(seconds, default_download_limit));
        };
    };
    operations.add("http_download", with_limit(http_download));
    operations.add("try_http_download", with_limit(try_http_download));
    operations.add("http_get_page", with_limit(http_get_page));
    operations.add("http_get_urlmon", http_get_urlmon);
    operations.add(
        "tear_download", [](const QString& url, const Path& file, const Path& folder, const Any& seconds) {
            return tear_download(url, file, folder, seconds_or(seconds, default_download_limit));
        });
}

void add_address_operations(Operations& operations)
{
    operations.add("tarnwick_client_hostname_setup", tarnwick_client_hostname_setup);
    operations.add("get_tarnwick_ftp_url", get_tarnwick_ftp_url);
    operations.add("get_tarnwick_root_url", get_tarnwick_root_url);
    operations.add("set_tarnwick_home_url", set_tarnwick_home_url);
    operations.add("get_tarnwick_query_parms", [] {
        const auto [address, login, password] = get_tarnwick_query_parms();
        pub.pub_comp = {.text = login, .extra = password, .text_for_code = address};
        return 0;
    });
}

void add_upload_operations(Operations& operations)
{
    operations.add("ftp_to_tarnwick_url", ftp_to_tarnwick_url);
    operations.add("nftp_to_tarnwick_url", nftp_to_tarnwick_url);
    operations.add(
        "sftp_to_tarnwick_url", [](Value, const Path& folder, const QString& name, const QString& remote) {
            return sftp_to_tarnwick_url(folder, name, remote);
        });
    operations.add("ftp_put",
        [](QString host, QString user, QString password, QString folder, QString name, const Any& remote) {
            return ftp_put({host, user, password}, Path(trim(folder)) / trim(name), text_or(remote));
        });
    operations.add("upload_file",
        [](QString folder, QString host, QString user, QString password, QString key, Path file,
            Any options) {
            return upload_file({folder, {host, user, password}, key}, file, text_or(options));
        });
    operations.add_untyped("sftp_function", [](std::span<const Value> values) {
        QStringList texts;
        for (const Value& value : values)
            texts << text_or(value);
        return sftp_function(texts.value(0), texts.mid(1)).code();
    });
    // The message type, and the attachment's type and id, mean nothing to this edition.
    operations.add(
        "upload_to_zestor", [](QString type, Path file, Any name, Any, Any subject, Any text, Any, Any) {
            return upload_to_zestor(type, file, {text_or(name), text_or(subject), text_or(text)});
        });
    operations.add(
        "caj_to_upload", [](Value, const Table& requests, Any) { return caj_to_upload(requests); });
    operations.add("ftp_test_to_tarnwick", ftp_test_to_tarnwick);
}

/// Every sender takes subject, recipient, text and attachment list, and then perhaps a time, the recipient's
/// name, the sender's address and the sender's name, of which only the address counts.
void add_email_operations(Operations& operations)
{
    const auto sender = [](auto send) {
        return [send](QString subject, QString to, QString text, Table list, Any, Any, Any from, Any) {
            return send({subject, to, text, list, text_or(from)});
        };
    };
    operations.add("build_ccv", [](const Any& file) { return build_ccv(text_or(file)); });
    operations.add("send_email_mapi", sender(send_email_mapi));
    operations.add("send_email_outlook_redemption", sender(send_email_outlook_redemption));
    operations.add("send_email_via_client_sw",
        [](QString way, QString subject, QString to, QString text, Table list, Any, Any, Any from, Any) {
            return send_email_via_client_sw(way, {subject, to, text, list, text_or(from)});
        });
    operations.add("send_email_smtp",
        [](QString subject, QString to, QString text, Table list, Any, Any, Any from, Any, Any host,
            Any login, Any password) {
            return send_email_smtp(
                {subject, to, text, list, text_or(from)}, text_or(host), text_or(login), text_or(password));
        });
}

} // namespace

void add_transfer_operations(Operations& operations)
{
    add_download_operations(operations);
    add_address_operations(operations);
    add_upload_operations(operations);
    add_email_operations(operations);
    add_compression_operations(operations);
}

} // namespace tw

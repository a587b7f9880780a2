/*
 * Sends one file to the maker, either to the upload host or as an e-mail attachment.
 * upload_to_zestor reads the type and takes one of the two roads; ftp_to_tarnwick_url makes the
 * remote name and lets the host's address decide between SFTP and FTP. The connection test takes
 * that same road with a small text file.
 */
#include "transfer/upload.h"

#include "core/file_names.h"
#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "transfer/email.h"
#include "transfer/ftp_upload.h"
#include "transfer/maker_addresses.h"
#include "transfer/sftp_upload.h"
#include "transfer/upload_script.h"

namespace tw {
namespace {

/// Such as "A0000042_AB_CD_0MKQ3F2XA.twz": no two customers' files ever meet on the server.
QString remote_upload_name(const QString& file_name)
{
    // Only the part from the last dot is kept: "a1-1AB23.twz" gives ".twz", and a name without a
    // dot gives nothing.
    const qsizetype dot = file_name.lastIndexOf('.');
    const QString extension = dot < 0 ? QString() : trim(file_name.mid(dot));
    const QString login = adj_filename(getkey("lgnnam_x01"));
    // unique_name begins with its own underscore, so none is added after the login.
    return client_name("ftp_seq") + '_' + login + unique_name() + extension;
}

Completion email_to_zestor(const Path& file, const CoverNote& note)
{
    const Completion sent = send_email_mapi(
        {note.subject, quote_mailbox(), note.text, one_attachment(note.attachment_name, file)});
    if (!sent)
        return with_cause(fail("Unable to eMail to Zestor."), sent.cause());
    return started("upload_to_zestor");
}

} // namespace

// Callers may turn a type into its words here and upload_to_zestor turns them back, so both
// directions rest on these texts.
const WordTable<UploadType> upload_types{
    {UploadType::disabled, "disabled"},
    {UploadType::ftp, "FTP"},
    {UploadType::email_from_workstation, "eMail from each workstation"},
    {UploadType::email_from_central_pc, "eMail from one central PC"},
};

Completion ftp_to_tarnwick_url(const Path& folder, const QString& file_name)
{
    const QString remote_name = remote_upload_name(file_name);
    const QString host = get_tarnwick_ftp_url();
    // The address serves only as a switch here, for the SFTP upload reads its host from a key of
    // its own.
    if (host.startsWith("SFTP", Qt::CaseInsensitive))
        return sftp_to_tarnwick_url(folder, file_name, remote_name);
    return nftp_to_tarnwick_url(host, folder, file_name, remote_name);
}

Completion ftp_test_to_tarnwick()
{
    const QString lines = fmt("FTP test from '%1'\r\nCAGE is '%2'\r\nCompany name is '%3'\r\n",
        trim(getkey("poc_x01")), trim(getkey("cage_x01")), trim(getkey("coname_x01")));
    const Path file = client_path(".txt");
    if (const Completion written = or_failure([&] { return string_to_text_file(file, lines); }); !written)
        return written;
    if (const Completion sent = ftp_to_tarnwick_url(file.folder(), file.name()); !sent)
        return sent;
    // A file that cannot be erased does not spoil a test that has succeeded.
    tolerate([&] { erase_file(file); });
    return succeed("FTP to Tarnwick Corp Server was successful.");
}

Completion upload_to_zestor(const QString& upload_type, const Path& file, const CoverNote& note)
{
    // An unknown word counts as disabled, and the failure repeats it: "fax" gives "Upload type is
    // 'fax'."
    const UploadType type = upload_types.find(upload_type).value_or(UploadType::disabled);
    if (type == UploadType::disabled)
        return fail("Upload type is '%1'.", upload_type);
    // Both e-mail types are sent alike.
    if (type != UploadType::ftp)
        return email_to_zestor(file, note);
    const Completion sent = ftp_to_tarnwick_url(file.folder(), file.name());
    return sent ? started("upload_to_zestor") : sent;
}

QString quote_mailbox()
{
    return trim(getkey("zestor_eMail_account"));
}

} // namespace tw

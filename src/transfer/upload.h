#pragma once

#include "core/completion.h"
#include "platform/base/path.h"
#include "platform/base/word_table.h"

// Sending one file to the maker, in one attempt. The caller's file stays where it is.
namespace tw {

/// By SFTP or FTP, as the upload host chooses, under a new remote upload name.
Completion ftp_to_tarnwick_url(const Path& folder, const QString& file_name);
/// Sends a few lines that name the company, to prove the road.
Completion ftp_test_to_tarnwick();

enum class UploadType { disabled, ftp, email_from_workstation, email_from_central_pc };
extern const WordTable<UploadType> upload_types;

/// What goes with a file that travels by e-mail.
struct CoverNote {
    QString attachment_name;
    QString subject;
    QString text;
};

/// To the upload host or to the maker's quote mailbox, as one of the `upload_types` says.
Completion upload_to_zestor(const QString& upload_type, const Path& file, const CoverNote& note);

/// The recipient of every upload that goes by e-mail.
QString quote_mailbox();

} // namespace tw

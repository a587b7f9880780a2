/*
 * Opens an archive through libzip and turns a failure into an Error, with a number of its own for
 * a missing file.
 */
#include "platform/zip/zip_handle.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QFile>

namespace tw {

ZipHandle open_zip(const Path& archive, int flags)
{
    int code = 0;
    if (zip_t* zip = zip_open(QFile::encodeName(archive.resolved()).constData(), flags, &code))
        return {zip, zip_discard};
    if (code == ZIP_ER_NOENT)
        throw Error(ErrorNumber::file_missing, fmt("File '%1' does not exist.", archive));

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to error, so it goes into the message before zip_error_fini frees it.
    const QString message = fmt("Cannot open archive '%1': %2.", archive, zip_error_strerror(&error));
    zip_error_fini(&error);
    throw Error(ErrorNumber::file_damaged, message);
}

} // namespace tw

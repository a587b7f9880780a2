#pragma once

#include <QStringList>

// The programs that move files to and from servers. Each takes its arguments and returns its exit status.
namespace tw {

/// "TEAR h": fetches the address in tearparm.txt into html.fil, both in the current folder. html.fil appears
/// only when it is whole; it is empty when the server has no such page. Any other failure says why in one
/// line on the standard output.
int run_tear(const QStringList& arguments);

/// "getpage FILE": the same for a parameter file of two lines, the address and the output file.
int run_getpage(const QStringList& arguments);

/// "ftp -n -i -s:SCRIPT HOST". It stops at the first step that fails, so nothing partial is ever renamed, and
/// says why in one line on its standard output, which never holds the password.
int run_ftp(const QStringList& arguments);

/// "winscp.com /script=SCRIPT /log=LOG". The log gives each transfer's status code, and never a password.
int run_sftp_console(const QStringList& arguments);

} // namespace tw

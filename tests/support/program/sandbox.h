#pragma once

#include "core/key_store.h"
#include "support/testing.h"

#include <QMap>
#include <QProcess>

namespace tw::test {

enum class Fault { none, refuse, stall, cut, mute };

/// Contents by file name.
using ReceivedFiles = QMap<QString, QByteArray>;

struct ReceivedMail {
    QString sender;
    QStringList recipients;
    QString subject;
    QString text;
    ReceivedFiles attachments;
};

/// The servers of sandbox/, running for as long as this lives.
///
///     Sandbox sandbox({"web", "ftp"});
///     sandbox.store_settings();
class Sandbox {
public:
    /// Servers go by the names of their modules: "web", "ftp", "sftp", "smtp" and the sites. With both "ftp"
    /// and "sftp", the settings choose FTP. An option reads "name=value".
    explicit Sandbox(const QStringList& servers, const QStringList& options = {});
    ~Sandbox();

    Path folder() const { return folder_.path(); }
    /// For `tarnwick-setup --settings`.
    Path settings_file() const { return folder_ / "settings.txt"; }
    QString setting(const QString& name) const { return settings_.value(name); }
    /// Puts the addresses and accounts into the open key store.
    void store_settings() const
    {
        for (const auto& [name, value] : settings_.asKeyValueRange())
            putkey(name, value);
    }

    /// From now on the site answers this path, such as "Queries/getver_10.asp", with these bytes.
    void serve(const QString& path, const QByteArray& content, const QString& site = "web");
    /// From now on the server misbehaves, for the requests whose line holds the piece.
    void set_fault(const QString& server, Fault fault, const QString& piece = {});
    /// With the option "tls=yes": from now on the program takes the servers' certificate.
    void trust_certificate() const;
    /// Ends the servers, so that connections are refused. What they kept can still be read.
    void stop();

    /// One line each; a site's read "GET /path?query" or "POST /path form", as they were sent.
    QStringList requests(const QString& server = "web") const;
    /// What lies on the "ftp" or the "sftp" server.
    ReceivedFiles received(const QString& server) const;
    std::vector<ReceivedMail> mails() const;

private:
    TempFolder folder_;
    QProcess process_;
    QMap<QString, QString> settings_;
};

/// While it lives, a stalled connection counts as dead after two seconds.
struct ShortSilenceLimit {
    ShortSilenceLimit() { qputenv("TARNWICK_SILENCE_LIMIT", "2"); }
    ~ShortSilenceLimit() { qunsetenv("TARNWICK_SILENCE_LIMIT"); }
};

/// Content that shows any conversion or loss on the way: all 256 bytes, in no short cycle.
QByteArray every_byte(int size);

} // namespace tw::test

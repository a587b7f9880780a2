#include "tool/sftp_session.h"

#include "platform/base/text.h"
#include "platform/base/waiting.h"

#include <QRegularExpression>
#include <QUrl>

#include <csignal>
#include <fcntl.h>
#include <libssh/libssh.h>
#include <libssh/sftp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw {
namespace {

/// The most that every server must take in one packet.
constexpr qsizetype packet_size = 32'000;

void hang_up(ssh_session ssh)
{
    ssh_disconnect(ssh);
    ssh_free(ssh);
}

template <typename Handle>
auto owned(Handle* handle, void (*release)(Handle*))
{
    return std::unique_ptr<Handle, void (*)(Handle*)>(handle, release);
}

/// libssh's own time limit ends at the login: for a reply after that it waits for ever. While this lives, an
/// alarm shuts the socket when the server stays silent, so that the step under way fails.
class SilenceAlarm {
public:
    explicit SilenceAlarm(ssh_session ssh)
    {
        socket_ = ssh_get_fd(ssh);
        has_rung_ = 0;
        std::signal(SIGALRM, [](int) {
            has_rung_ = 1;
            ::shutdown(socket_, SHUT_RDWR);
        });
        restart();
    }
    ~SilenceAlarm() { ::alarm(0); }

    void restart() { ::alarm(static_cast<unsigned>(silence_limit().count())); }
    /// Whether the last step failed because the server fell silent.
    static bool has_rung() { return has_rung_ != 0; }

private:
    static inline volatile std::sig_atomic_t socket_ = -1;
    static inline volatile std::sig_atomic_t has_rung_ = 0;
};

QString silence_text()
{
    return fmt("The server did not answer for %1 seconds", silence_limit().count());
}

/// What the setting expects of the server's key: its type, if it names one, and a fingerprint.
struct ExpectedKey {
    /// Such as "ssh-rsa"; empty when the setting gives the fingerprint alone.
    QString type;
    QString fingerprint;

    explicit ExpectedKey(const QString& setting)
    {
        const QStringList words = trim(setting).split(' ', Qt::SkipEmptyParts);
        fingerprint = words.value(words.size() - 1);
        if (words.size() > 1)
            type = words.first();
    }

    /// The host key algorithms to ask for: those of the type, or RSA's when no type is named.
    QByteArray algorithms() const
    {
        if (type.isEmpty() || type == "ssh-rsa")
            return "rsa-sha2-512,rsa-sha2-256,ssh-rsa";
        static const QStringList others{
            "ssh-ed25519", "ecdsa-sha2-nistp256", "ecdsa-sha2-nistp384", "ecdsa-sha2-nistp521"};
        if (!others.contains(type))
            throw network_error(fmt("'%1' is not a type of host key", type));
        return type.toLatin1();
    }
};

QByteArray hash_of(ssh_key key, ssh_publickey_hash_type kind)
{
    unsigned char* hash = nullptr;
    size_t size = 0;
    if (ssh_get_publickey_hash(key, kind, &hash, &size) != 0)
        return {};
    QByteArray bytes = QByteArrayView(hash, static_cast<qsizetype>(size)).toByteArray();
    ssh_clean_pubkey_hash(&hash);
    return bytes;
}

/// Whether the key is the one expected. The fingerprint may be the MD5 hash in pairs of hexadecimal digits,
/// or the SHA-256 hash in base 64 as OpenSSH prints it, with "SHA256:" in front, or without as WinSCP does.
bool is_expected(ssh_key key, const ExpectedKey& expected)
{
    if (!expected.type.isEmpty()
        && expected.type != QLatin1StringView(ssh_key_type_to_char(ssh_key_type(key))))
        return false;
    QString given = expected.fingerprint;
    static const QRegularExpression md5_pairs(
        R"(\A(MD5:)?[[:xdigit:]]{2}(:[[:xdigit:]]{2}){15}\z)", QRegularExpression::CaseInsensitiveOption);
    if (md5_pairs.match(given).hasMatch()) {
        const QByteArray md5 = hash_of(key, SSH_PUBLICKEY_HASH_MD5).toHex(':');
        return !md5.isEmpty() && same_ignoring_case(given.right(47), QString::fromLatin1(md5));
    }
    if (given.startsWith("SHA256:", Qt::CaseInsensitive))
        given = given.mid(7);
    while (given.endsWith('='))
        given.chop(1);
    const QByteArray sha256 =
        hash_of(key, SSH_PUBLICKEY_HASH_SHA256).toBase64(QByteArray::OmitTrailingEquals);
    return !sha256.isEmpty() && given == QLatin1StringView(sha256);
}

/// As OpenSSH shows it.
QString shown_key(ssh_key key)
{
    const QByteArray sha256 =
        hash_of(key, SSH_PUBLICKEY_HASH_SHA256).toBase64(QByteArray::OmitTrailingEquals);
    return fmt("%1 SHA256:%2", QLatin1StringView(ssh_key_type_to_char(ssh_key_type(key))),
        QString::fromLatin1(sha256));
}

void check_host_key(ssh_session ssh, const ExpectedKey& expected)
{
    ssh_key key = nullptr;
    if (ssh_get_server_publickey(ssh, &key) != SSH_OK)
        throw network_error("The server showed no host key.");
    const auto key_owner = owned(key, ssh_key_free);
    if (!is_expected(key, expected))
        throw network_error(fmt("The server's host key %1 is not the one expected.", shown_key(key)));
}

int failure_code(sftp_session sftp)
{
    const int code = sftp_get_error(sftp);
    return code > 0 ? code : SSH_FX_CONNECTION_LOST;
}

int write_whole(sftp_session sftp, const char* name, QByteArrayView content, SilenceAlarm& alarm)
{
    const sftp_file file = sftp_open(sftp, name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file)
        return failure_code(sftp);
    Waiting sending(fmt("Sending %1.", QString::fromUtf8(name)), Waiting::Detail::plain);
    const qsizetype whole = content.size();
    while (!content.isEmpty()) {
        const auto size = static_cast<size_t>(std::min(content.size(), packet_size));
        const ssize_t written = sftp_write(file, content.data(), size);
        if (written <= 0) {
            const int code = failure_code(sftp);
            sftp_close(file);
            return code;
        }
        content = content.sliced(written);
        sending.progress(whole - content.size(), whole, Waiting::Direction::leaving);
        alarm.restart();
    }
    return sftp_close(file) == SSH_OK ? SSH_FX_OK : failure_code(sftp);
}

/// The server hands the line to its shell, which must take each word as it is.
QByteArray shell_line(QStringList words)
{
    for (QString& word : words)
        word = '\'' + word.replace('\'', R"('\'')") + '\'';
    return words.join(' ').toUtf8();
}

} // namespace

SftpSession::SftpSession(const ServerAccount& account, const QString& host_key) : ssh_(ssh_new(), hang_up)
{
    const ExpectedKey expected(host_key);
    connect(account, expected.algorithms());
    check_host_key(ssh_.get(), expected);
    if (ssh_userauth_password(ssh_.get(), nullptr, account.password.toUtf8().constData()) != SSH_AUTH_SUCCESS)
        throw network_error("The server refused the login");
}

void SftpSession::connect(const ServerAccount& account, const QByteArray& host_key_algorithms)
{
    const QUrl url("sftp://" + checked_host(account.host));
    const int port = url.port(22);
    const long timeout = silence_limit().count();
    const bool read_users_configuration = false;
    const int no_delay = 1;

    const auto set = [&](ssh_options_e option, const void* value) {
        if (ssh_options_set(ssh_.get(), option, value) != SSH_OK)
            throw network_error(reason());
    };
    set(SSH_OPTIONS_PROCESS_CONFIG, &read_users_configuration);
    set(SSH_OPTIONS_HOST, url.host().toUtf8().constData());
    set(SSH_OPTIONS_PORT, &port);
    set(SSH_OPTIONS_USER, account.login.toUtf8().constData());
    set(SSH_OPTIONS_TIMEOUT, &timeout);
    set(SSH_OPTIONS_NODELAY, &no_delay);
    // Only the key of the type expected can be compared, whichever others the server has.
    set(SSH_OPTIONS_HOSTKEYS, host_key_algorithms.constData());
    if (ssh_connect(ssh_.get()) != SSH_OK) {
        const QString said = reason();
        if (said.contains("Connection refused", Qt::CaseInsensitive))
            throw network_error("The server refused the connection");
        if (said.contains("Failed to resolve hostname", Qt::CaseInsensitive))
            throw network_error(fmt("No server is known by the name %1", url.host()));
        if (said.contains("timeout", Qt::CaseInsensitive) || said.contains("timed out", Qt::CaseInsensitive))
            throw network_error(silence_text());
        throw network_error(said);
    }
}

QString SftpSession::silence() const
{
    return SilenceAlarm::has_rung() ? silence_text() : QString();
}

int SftpSession::put(QByteArrayView content, const QString& remote_name)
{
    SilenceAlarm alarm(ssh_.get());
    const auto sftp = owned(sftp_new(ssh_.get()), sftp_free);
    if (!sftp || sftp_init(sftp.get()) != SSH_OK)
        return SSH_FX_NO_CONNECTION;

    const QByteArray name = remote_name.toUtf8();
    const QByteArray partial = name + ".filepart";
    if (const int code = write_whole(sftp.get(), partial.constData(), content, alarm))
        return code;
    const auto rename = [&] {
        return sftp_rename(sftp.get(), partial.constData(), name.constData()) == SSH_OK;
    };
    // The protocol renames over no file, so one of that name has to go first.
    if (rename() || (sftp_unlink(sftp.get(), name.constData()) == SSH_OK && rename()))
        return SSH_FX_OK;
    return failure_code(sftp.get());
}

int SftpSession::call(const QStringList& words)
{
    const SilenceAlarm alarm(ssh_.get());
    const auto channel = owned(ssh_channel_new(ssh_.get()), ssh_channel_free);
    if (!channel || ssh_channel_open_session(channel.get()) != SSH_OK
        || ssh_channel_request_exec(channel.get(), shell_line(words).constData()) != SSH_OK)
        throw network_error(reason());
    return ssh_channel_get_exit_status(channel.get());
}

QString SftpSession::reason() const
{
    return QString::fromUtf8(ssh_get_error(ssh_.get()));
}

} // namespace tw

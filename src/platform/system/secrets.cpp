/*
 * Seals secrets with libsodium's secretbox under one key per user and turns them into printable
 * text. protect_secret() makes the key file when there is no usable one, while the reading side
 * only looks for it and treats a missing key as a secret that cannot be opened. The mark at the
 * front decides which path a stored text takes: without it, reveal_secret() returns the text
 * untouched.
 */
#include "platform/system/secrets.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"

#include <optional>
#include <sodium.h>

namespace tw {
namespace {

// A protected secret is this mark and, in base 64, a nonce followed by the sealed UTF-8 text.
constexpr QLatin1StringView mark("{protected:1}");
constexpr qsizetype key_size = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype seal_size = crypto_secretbox_MACBYTES;

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

// Cheap to repeat: sodium_init() returns 1 when the library is already set up, and only a negative
// result is a failure.
void start_library()
{
    if (sodium_init() < 0)
        throw Error(ErrorNumber::component, "Passwords cannot be protected on this machine.");
}

QByteArray random_bytes(qsizetype count)
{
    QByteArray drawn(count, Qt::Uninitialized);
    randombytes_buf(drawn.data(), count);
    return drawn;
}

Path key_file()
{
    return user_configuration_folder() / "secret.key";
}

QByteArray stored_key()
{
    return key_file().is_file() ? read_file(key_file()) : QByteArray();
}

QByteArray stored_or_new_key()
{
    QByteArray key = stored_key();
    // A file of any other size counts as no key and is replaced.
    if (key.size() == key_size)
        return key;
    key = random_bytes(key_size);
    make_private_folder(user_configuration_folder());
    replace_file(key_file(), key, OpenMode::create_private);
    return key;
}

std::optional<QString> opened(QByteArray sealed, QByteArray key)
{
    // Too short a text would make the size below negative; a key of the wrong size would be read
    // past its end.
    if (key.size() != key_size || sealed.size() < nonce_size + seal_size)
        return std::nullopt;
    QByteArray plain(sealed.size() - nonce_size - seal_size, Qt::Uninitialized);
    // The seal is checked as well, so a wrong key or altered bytes are refused and do not come out
    // as garbled text.
    const int refused = crypto_secretbox_open_easy(
        bytes(plain), bytes(sealed) + nonce_size, sealed.size() - nonce_size, bytes(sealed), bytes(key));
    return refused ? std::nullopt : std::optional(QString::fromUtf8(plain));
}

} // namespace

QString protect_secret(const QString& secret)
{
    if (secret.isEmpty())
        return {};
    start_library();
    QByteArray key = stored_or_new_key();
    // A fresh nonce for each sealing, since using one twice under the same key would betray the
    // texts. It is not secret and travels in front of the seal.
    QByteArray nonce = random_bytes(nonce_size);
    QByteArray plain = secret.toUtf8();
    QByteArray sealed(plain.size() + seal_size, Qt::Uninitialized);
    crypto_secretbox_easy(bytes(sealed), bytes(plain), plain.size(), bytes(nonce), bytes(key));
    // A secret of 5 bytes becomes 24 + 16 + 5 = 45 bytes, which are 60 characters in base 64 after
    // the mark.
    return mark + QString::fromLatin1((nonce + sealed).toBase64());
}

/// Empty when the key does not open it.
std::optional<QString> opened_secret(const QString& stored)
{
    try {
        start_library();
        return opened(QByteArray::fromBase64(stored.mid(mark.size()).toLatin1()), stored_key());
    } catch (const Error&) {
        // A library that does not start or a key file that fails to read counts as not opened, so
        // that callers need no handler.
        return std::nullopt;
    }
}

QString reveal_secret(const QString& stored)
{
    if (!is_protected_secret(stored))
        return stored;
    return opened_secret(stored).value_or(QString());
}

bool is_unreadable_secret(const QString& stored)
{
    return is_protected_secret(stored) && !opened_secret(stored);
}

bool is_protected_secret(const QString& stored)
{
    return stored.startsWith(mark);
}

} // namespace tw

/*
 * Runs the test servers as one Python process and talks to it through a shared folder. The pages
 * to serve and the faults to show are files written there; the settings, requests, uploads and
 * mails are files read from there. The process lives until its input is closed, which `stop` does,
 * and the folder outlasts it, so results can be read afterwards.
 */
#include "support/program/sandbox.h"

#include "platform/base/files.h"
#include "platform/base/word_table.h"
#include "support/locations.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tw::test {
namespace {

// `Fault::none` has no word, because `set_fault` expresses it by erasing the file.
const WordTable<Fault> faults{
    {Fault::refuse, "refuse"}, {Fault::stall, "stall"}, {Fault::cut, "cut"}, {Fault::mute, "mute"}};

QStringList lines_of(const Path& file)
{
    // A file that does not exist reads as no lines, so a server without a request file gives an
    // empty list.
    return file.exists() ? QString::fromUtf8(read_file(file)).split('\n', Qt::SkipEmptyParts) : QStringList();
}

void write_with_folder(const Path& file, const QByteArray& content)
{
    file_system().make_folder(file.folder());
    write_file(file, content);
}

ReceivedMail read_mail(const Path& file)
{
    const QVariantMap parts = QJsonDocument::fromJson(read_file(file)).object().toVariantMap();
    ReceivedMail mail{parts["sender"].toString(), parts["recipients"].toStringList(),
        parts["subject"].toString(), parts["text"].toString()};
    const QVariantMap attachments = parts["attachments"].toMap();
    // Attachments come as Base64, since JSON text cannot carry raw bytes.
    for (const auto& [name, content] : attachments.asKeyValueRange())
        mail.attachments[name] = QByteArray::fromBase64(content.toByteArray());
    return mail;
}

} // namespace

Sandbox::Sandbox(const QStringList& servers, const QStringList& options)
{
    QStringList arguments{"-m", "sandbox", folder().resolved(), "--until-input-ends"};
    for (const QString& server : servers)
        arguments << "--server" << server;
    for (const QString& option : options)
        arguments << "--option" << option;

    process_.setWorkingDirectory(source_folder().resolved());
    // Errors of the servers show among the test's own, while standard output stays with `process_`
    // for the wait below.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("/usr/bin/python3", arguments);
    // The first output is the sign that the servers are up, and the settings are read only after
    // it. The wait ends after two minutes at the latest.
    if (!process_.waitForReadyRead(120'000))
        throw std::runtime_error("The sandbox did not start.");
    for (const QString& line : lines_of(settings_file()))
        settings_[line.section('=', 0, 0)] = line.section('=', 1);
}

Sandbox::~Sandbox()
{
    stop();
}

void Sandbox::serve(const QString& path, const QByteArray& content, const QString& site)
{
    write_with_folder(folder_ / "pages" / site / path, content);
}

void Sandbox::set_fault(const QString& server, Fault fault, const QString& piece)
{
    const Path file = folder_ / "faults" / server;
    if (fault == Fault::none)
        erase_file(file);
    else
        write_with_folder(file, (faults.text(fault) + ' ' + piece).toUtf8());
}

void Sandbox::trust_certificate() const
{
    qputenv("SSL_CERT_FILE", (folder_ / "certificate.pem").resolved().toUtf8());
}

void Sandbox::stop()
{
    // The end of its input is what tells the process to finish. A second call, as from the
    // destructor after a test's own, finds nothing running and returns at once.
    process_.closeWriteChannel();
    process_.waitForFinished();
}

QStringList Sandbox::requests(const QString& server) const
{
    return lines_of(folder_ / "requests" / server);
}

ReceivedFiles Sandbox::received(const QString& server) const
{
    ReceivedFiles files;
    for (const FolderEntry& entry : list_folder(folder_ / "received" / server))
        files[entry.path.name()] = read_file(entry.path);
    return files;
}

std::vector<ReceivedMail> Sandbox::mails() const
{
    std::vector<ReceivedMail> mails;
    for (const FolderEntry& entry : list_folder(folder_ / "received/smtp")) {
        if (entry.path.has_extension("json"))
            mails.push_back(read_mail(entry.path));
    }
    return mails;
}

QByteArray every_byte(int size)
{
    QByteArray bytes(size, '\0');
    for (int place = 0; place < size; ++place)
        bytes[place] = static_cast<char>(place + place / 251);
    return bytes;
}

} // namespace tw::test

/*
 * Gives GoogleTest readable forms of Qt and program values for its failure messages, and holds
 * helpers that tests share: a temporary folder, the number of a thrown `Error`, and runs of
 * outside programs. `declare_member_size` goes through `python`, and that through `output_of`, so
 * one place decides whether an outside program has succeeded.
 */
#include "support/testing.h"

#include <QDir>
#include <QProcess>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDate& date, std::ostream* out)
{
    PrintTo(date.toString(Qt::ISODate), out);
}

void PrintTo(const QDateTime& time, std::ostream* out)
{
    PrintTo(time.toString(Qt::ISODate), out);
}

namespace tw {

void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.to_string().toStdString();
}

void PrintTo(const Value& value, std::ostream* out)
{
    switch (value.kind()) {
    case Value::Kind::null: *out << "null"; break;
    case Value::Kind::flag: *out << std::boolalpha << value.flag(); break;
    case Value::Kind::number: PrintTo(value.number(), out); break;
    // Text is printed in quotes, so the text "null" can be told from a null value.
    case Value::Kind::text: ::PrintTo(value.text(), out); break;
    case Value::Kind::date: ::PrintTo(value.date(), out); break;
    case Value::Kind::time: ::PrintTo(value.time(), out); break;
    }
}

void PrintTo(const Path& path, std::ostream* out)
{
    ::PrintTo(path.text(), out);
}

namespace test {

TempFolder::TempFolder() : folder_(QDir::tempPath() + "/tarnwick test-XXXXXX")
{
    EXPECT_TRUE(folder_.isValid());
}

std::optional<ErrorNumber> error_of(const std::function<void()>& step)
{
    // Only an `Error` is turned into a result; any other exception passes on to the caller.
    try {
        step();
        return std::nullopt;
    } catch (const Error& error) {
        return error.number();
    }
}

QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits two minutes at most. A program that could not start makes `waitForFinished` return
    // false, so its missing exit code is not taken for a success.
    const bool succeeded = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    EXPECT_TRUE(succeeded) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString python(const QString& code, const QStringList& arguments)
{
    // With `-c`, `sys.argv[0]` is "-c" itself, so the first of the arguments is `sys.argv[1]`.
    return output_of(
        "/usr/bin/python3", QStringList{"-B", "-X", "utf8", "-c", "import sys\n" + code} + arguments);
}

// No member is added, so `_didModify` must be set by hand for zipfile to write the directory on
// closing. The member's data and its local header stay as they were.
void declare_member_size(const Path& archive, const QString& member, qint64 size)
{
    // Appending rewrites the central directory, with a ZIP64 entry where the size needs one.
    python("import zipfile\n"
           "with zipfile.ZipFile(sys.argv[1], 'a') as archive:\n"
           "    archive.getinfo(sys.argv[2]).file_size = int(sys.argv[3])\n"
           "    archive._didModify = True\n",
        {archive.resolved(), member, QString::number(size)});
}

} // namespace test
} // namespace tw

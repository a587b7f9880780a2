#include "core/temporary_names.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "platform/base/files.h"

#include <QRegularExpression>

namespace tw {
namespace {

constexpr qint64 ten_million = 10'000'000;
/// The first number that a letter and seven digits cannot spell.
constexpr qint64 beyond_one_letter = 26 * ten_million;
constexpr qint64 six_base_36_digits = 2'176'782'336;

QString seven_digits(qint64 number)
{
    return QString::number(number % ten_million).rightJustified(7, '0');
}

QChar letter(qint64 number)
{
    return QLatin1Char(static_cast<char>('A' + number % 26));
}

} // namespace

QString session_name()
{
    return seq_no_to_local_name(get_session_seq_no());
}

QString client_name(const QString& counter)
{
    return seq_no_to_dta_name(newkey(counter));
}

Path client_path(const QString& ending, const QString& counter)
{
    return pub.pub_temp / (client_name(counter) + ending);
}

QString get_unused_view_name()
{
    for (int number = 1;; ++number) {
        const QString name = "__" + seven_digits(number);
        if (!find_table(name))
            return name;
    }
}

// A session name costs no write to the key store, and no rolled-back transaction can hand it out twice.
Table work_table(const Layout& layout, const QString& alias)
{
    const QString name = session_name();
    return Table::create_work(pub.pub_temp / (name + ".dbf"), layout, alias.isEmpty() ? name : alias);
}

WorkFile::~WorkFile()
{
    try {
        erase_file(path_);
    } catch (const Error&) {
        // The exit clears away what is left, and the owner's outcome must stay in the completion record.
    }
}

Value name_function(const QString& operation, const QString& counter)
{
    note_started("name_function");
    if (operation == "session")
        return session_name();
    if (operation == "client")
        return client_path({}, counter).text();
    if (operation == "client_name" || operation == "server")
        return client_name(counter);
    if (operation == "seq_no")
        return newkey(counter);
    if (operation == "unused")
        return get_unused_view_name();
    return 0;
}

int get_session_seq_no()
{
    int& counter = pub.pub_session_seq_no;
    counter = counter == 0 ? beyond_one_letter : counter - 1;
    return counter;
}

QString seq_no_to_dta_name(qint64 number)
{
    if (number < beyond_one_letter)
        return letter(number / ten_million) + seven_digits(number);
    const qint64 letters = number / six_base_36_digits;
    return letter(letters / 26) + (letter(letters) + seq_no_to_string(number, 6));
}

QString seq_no_to_local_name(qint64 number)
{
    return '_' + seven_digits(number);
}

QString seq_no_to_string(qint64 number, int length)
{
    length = std::max(length, 0);
    return QString::number(number, 36).toUpper().rightJustified(length, '0').right(length);
}

int unique_integer()
{
    return ++pub.pub_seq_int;
}

QString tmp_name(const QString& name)
{
    return fmt("%1_%2", name, unique_integer());
}

bool is_temporary_file_name(const QString& name)
{
    static const QRegularExpression shape(R"(\A[_A-Z][0-9]{7}\.[^.]{3}\z)");
    return shape.match(name).hasMatch();
}

} // namespace tw

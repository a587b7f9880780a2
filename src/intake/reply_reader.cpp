#include "intake/reply_reader.h"

#include "core/temporary_names.h"
#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/base/files.h"

#include <QRegularExpression>

namespace tw {
namespace {

constexpr QByteArrayView header_word = "Tarnwick_view_out";
constexpr QByteArrayView end_word = "Tarnwick_view_out_end";
constexpr QByteArrayView completion_word = "plus";
constexpr int longest_name = 10;
constexpr int most_columns = 255;

/// The numbers by which the maker's support knows a malformed reply.
enum class Flaw {
    no_header = 1,
    no_comma = 2,
    no_columns = 3,
    cut_short = 4,
    empty_name = 5,
    long_name = 6,
    empty_format = 7,
    unknown_format = 8,
    wrong_body_length = 10,
    no_end_word = 11,
    bad_completion = 15,
};

[[noreturn]] void reject(Flaw flaw, const QString& detail = {})
{
    throw Error(ErrorNumber::file_damaged, fmt("Get_view exception %1%2.", static_cast<int>(flaw), detail));
}

/// The number that the text begins with; one of more digits than any column holds must not pass for 0.
Decimal to_number(const QString& text)
{
    static const QRegularExpression not_zero("^ *[+-]?0*[1-9]");
    const Decimal number = Decimal::leading(text);
    if (number.is_zero() && not_zero.match(text).hasMatch())
        throw Error(ErrorNumber::overflow, "Numeric overflow.");
    return number;
}

class Scanner {
public:
    explicit Scanner(QByteArrayView text) : text_(text) {}

    /// How many characters have been read.
    qsizetype offset() const { return offset_; }
    QByteArrayView rest() const { return text_.sliced(offset_); }

    QByteArrayView take(qsizetype length)
    {
        if (length > rest().size())
            reject(Flaw::cut_short);
        return text_.sliced(std::exchange(offset_, offset_ + length), length);
    }

    int coded_integer()
    {
        QByteArrayView digits = take(3);
        if (digits.compare("993") >= 0)
            digits = take(digits[2] >= '0' && digits[2] <= '9' ? digits[2] - '0' : 0);
        const Decimal number = Decimal::leading(from_code_page(digits));
        if (number < 0)
            reject(Flaw::cut_short);
        return number.to_int();
    }

    QString text(int length) { return from_code_page(take(length)); }
    QString value() { return text(coded_integer()); }

private:
    QByteArrayView text_;
    qsizetype offset_ = 0;
};

struct Counts {
    int columns;
    int rows;
};

Counts view_out_begin(Scanner& reply, QByteArrayView word)
{
    if (!reply.rest().startsWith(word))
        reject(Flaw::no_header);
    const qsizetype comma = reply.rest().indexOf(',');
    if (comma < 0)
        reject(Flaw::no_comma);
    reply.take(comma + 1);
    const int columns = reply.coded_integer();
    if (columns == 0)
        reject(Flaw::no_columns);
    return {columns, reply.coded_integer()};
}

struct Definition {
    QString name;
    QString format;
};

Definition read_definition(Scanner& reply)
{
    const int name_length = reply.coded_integer();
    const int format_length = reply.coded_integer();
    if (name_length == 0)
        reject(Flaw::empty_name);
    if (name_length > longest_name)
        reject(Flaw::long_name);
    if (format_length == 0)
        reject(Flaw::empty_format);
    Definition definition{reply.text(name_length), reply.text(format_length)};
    if (!QStringView(u"ITCNM").contains(definition.format.front()))
        reject(Flaw::unknown_format, fmt(" '%1'", definition.format));
    return definition;
}

Column to_column(const Definition& definition)
{
    const auto& [name, format] = definition;
    const bool has_width = format.startsWith('C') || format.startsWith('N');
    if (const auto column = Column::from_format(trim(name), has_width ? format : format.left(1)))
        return *column;
    throw Error(ErrorNumber::bad_layout, fmt("Get_view cannot make a column of '%1 %2'.", name, format));
}

Table view_out_build(Scanner& reply, int columns)
{
    std::vector<Definition> definitions;
    while (std::ssize(definitions) < columns)
        definitions.push_back(read_definition(reply));
    if (columns > most_columns)
        throw Error(ErrorNumber::bad_layout, fmt("Get_view cannot make a table of %1 columns.", columns));
    Layout layout;
    std::ranges::transform(definitions, std::back_inserter(layout), to_column);
    return work_table(layout);
}

Value to_value(const QString& text, ColumnType type)
{
    if (type == ColumnType::integer || type == ColumnType::number)
        return to_number(text);
    if (type == ColumnType::time)
        return parse_short_date_time(text);
    return text;
}

void view_out_populate(Scanner& reply, Table& table, int rows)
{
    for (int row = 0; row < rows; ++row) {
        Values values;
        for (const Column& column : table.layout())
            values.set(column.name, to_value(reply.value(), column.type));
        table.append(values);
    }
}

/// Returns what follows the end word.
QByteArrayView view_out_end(Scanner& reply)
{
    const qsizetype body_length = reply.offset();
    const int stated_length = reply.coded_integer();
    const int trailer_length = reply.coded_integer();
    const QByteArrayView rest = reply.rest();
    const QByteArrayView trailer = reply.take(trailer_length);
    if (stated_length != body_length)
        reject(Flaw::wrong_body_length,
            fmt(" ( trailer_index=%1, body_length=%2)", body_length + 1, stated_length));
    if (!trailer.startsWith(end_word))
        reject(Flaw::no_end_word);
    return rest.sliced(end_word.size());
}

/// The service's own text of failure; nothing when it reports success.
std::optional<QString> plus_string_to_asp_comp(Scanner block)
{
    try {
        const Counts counts = view_out_begin(block, completion_word);
        if (counts.columns == 1 && counts.rows == 2) {
            const bool succeeded = to_number(block.value()).is_zero();
            const QString text = block.value();
            return succeeded ? std::nullopt : std::optional(text);
        }
    } catch (const Error&) {
        // Every flaw of the block goes by one number.
    }
    reject(Flaw::bad_completion);
}

} // namespace

Result<Table> tarnwick_query_result_to_view(QByteArrayView text)
{
    Table table;
    const Completion outcome = or_failure([&] {
        Scanner reply(text);
        const Counts counts = view_out_begin(reply, header_word);
        table = view_out_build(reply, counts.columns);
        view_out_populate(reply, table, counts.rows);
        if (const QByteArrayView block = view_out_end(reply); !block.isEmpty()) {
            if (const auto failure = plus_string_to_asp_comp(Scanner(block)))
                return Completion(1, *failure);
        }
        table.go_top();
        return started("tarnwick_query_result_to_view");
    });
    return table ? Result(table, outcome) : outcome;
}

Result<Table> tarnwick_url_to_view(const QString& url)
{
    const Result<QString> reply = url_to_string(url);
    if (!reply)
        return reply.completion();
    const Result<Table> table = tarnwick_query_result_to_view(to_code_page(*reply));
    return table ? Result(*table, started("tarnwick_url_to_view")) : table;
}

Result<QString> url_to_string(const QString& url, std::chrono::seconds limit)
{
    std::optional<QString> page;
    QString cause;
    tolerate([&] {
        const WorkFile file(client_path(".txt"));
        erase_file(file.path());
        if (const Completion fetched = http_download(url, file.path(), limit); fetched)
            page = from_code_page(read_file(file.path()));
        else
            cause = fetched.cause();
    });
    if (!page)
        return with_cause(fail("Unable to download Web page-%1", shown_url(url)), cause);
    return {*page, started("url_to_string")};
}

} // namespace tw

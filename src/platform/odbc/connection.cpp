/*
 * Runs SQL on ODBC data sources through Qt's named connections, with the handle as the key: handle
 * 3 is Qt's "odbc 3". A `Connection` holds only that number, so its copies share one data source,
 * and the set of manual handles is kept beside it for the whole program. `connect` registers the
 * name, `execute` binds the parameters and reads the rows into columns, and `disconnect` removes
 * the name, after which the handle is refused.
 */
#include "platform/odbc/connection.h"

#include "platform/base/code_page.h"
#include "platform/base/passwords.h"
#include "platform/base/text.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tw {
namespace {

/// A handle is never given twice, so that a stale one cannot reach another data source.
int last_handle = 0;
std::set<int> manual_handles;

QString name_of(int handle)
{
    return fmt("odbc %1", handle);
}

QSqlDatabase database_of(int handle)
{
    if (!QSqlDatabase::contains(name_of(handle)))
        throw Error(ErrorNumber::bad_argument, "Connection handle is invalid.");
    // With false, Qt hands over the connection as it is and does not try to reopen a closed one.
    return QSqlDatabase::database(name_of(handle), false);
}

bool open(int handle, const QString& source)
{
    // This object must be gone before `connect` removes the name after a refusal, so it stays
    // local to this function.
    QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", name_of(handle));
    // The driver puts "DSN=" before a source itself.
    database.setDatabaseName(source.startsWith("DSN=", Qt::CaseInsensitive) ? source.mid(4) : source);
    // Decimals then come as text, and keep every digit.
    database.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return database.open();
}

Value::Kind kind_of(const QSqlField& field)
{
    switch (field.metaType().id()) {
    case QMetaType::Bool: return Value::Kind::flag;
    case QMetaType::QDate: return Value::Kind::date;
    case QMetaType::QDateTime: return Value::Kind::time;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return Value::Kind::number;
    default: return Value::Kind::text;
    }
}

Decimal number_of(const QVariant& cell)
{
    // The text comes first, since a double could lose digits that the source sent.
    if (const auto exact = Decimal::parse(cell.toString()))
        return *exact;
    bool is_number = false;
    const double binary = cell.toDouble(&is_number);
    if (const auto number = Decimal::from_double(binary, 10); number && is_number)
        return number->simplified();
    throw Error(ErrorNumber::overflow, "Numeric overflow.");
}

Value value_of(const QVariant& cell, Value::Kind kind)
{
    // Without this a null flag would read as false and a null text as an empty one.
    if (cell.isNull())
        return {};
    switch (kind) {
    case Value::Kind::flag: return cell.toBool();
    case Value::Kind::number: return number_of(cell);
    case Value::Kind::date: return cell.toDate();
    case Value::Kind::time: return cell.toDateTime();
    default:
        // Qt would read raw bytes as UTF-8, so they go through the code page instead.
        return cell.typeId() == QMetaType::QByteArray ? from_code_page(cell.toByteArray()) : cell.toString();
    }
}

QVariant parameter_of(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::null: break;
    case Value::Kind::flag: return value.flag();
    case Value::Kind::number: return value.number().to_string();
    case Value::Kind::text: return value.text();
    case Value::Kind::date: return value.date();
    case Value::Kind::time: return value.time();
    }
    // A null still carries the text type, so the driver has a type to bind it with.
    return QVariant(QMetaType::fromType<QString>());
}

SqlResult read_result(QSqlQuery& query)
{
    SqlResult result;
    if (!query.isSelect()) {
        // Qt gives -1 when the count is unknown, which becomes 0 here.
        result.row_count = std::max(query.numRowsAffected(), 0);
        return result;
    }
    const QSqlRecord record = query.record();
    for (int at = 0; at < record.count(); ++at)
        result.columns.push_back({record.fieldName(at), kind_of(record.field(at))});
    // Each row adds one value to every column, so all columns end up `row_count` long.
    for (; query.next(); ++result.row_count) {
        for (int at = 0; at < record.count(); ++at)
            result.columns[at].values.push_back(value_of(query.value(at), result.columns[at].kind));
    }
    return result;
}

} // namespace

Connection Connection::connect(const QString& source)
{
    const int handle = ++last_handle;
    if (!is_blank(source) && open(handle, trim(source)))
        return Connection(handle);
    // Qt keeps the name registered even when opening fails, and `is_open` asks only for the name.
    // After a blank source there is nothing to remove.
    QSqlDatabase::removeDatabase(name_of(handle));
    return Connection(-1);
}

bool Connection::is_open() const
{
    return QSqlDatabase::contains(name_of(handle_));
}

void Connection::disconnect()
{
    if (is_manual())
        rollback();
    manual_handles.erase(handle_);
    // The temporary database object ends with this statement, so none is left here when the name
    // is removed.
    database_of(handle_).close();
    QSqlDatabase::removeDatabase(name_of(handle_));
}

SqlResult Connection::execute(const QString& statement, const std::vector<Value>& parameters)
{
    QSqlQuery query(database_of(handle_));
    // Rows are read once from first to last, so Qt need not keep those already passed.
    query.setForwardOnly(true);
    if (parameters.empty()) {
        query.exec(statement);
    } else if (query.prepare(statement)) {
        for (const Value& parameter : parameters)
            query.addBindValue(parameter_of(parameter));
        query.exec();
    }
    // Reading can fail half way, so the error is looked at afterwards.
    SqlResult result = read_result(query);
    if (!query.isActive() || query.lastError().isValid())
        throw Error(odbc_refusal, without_passwords(query.lastError().databaseText().trimmed()));
    return result;
}

bool Connection::is_manual() const
{
    return database_of(handle_).isValid() && manual_handles.contains(handle_);
}

bool Connection::set_manual()
{
    return database_of(handle_).transaction() && manual_handles.insert(handle_).second;
}

bool Connection::commit()
{
    // The handle leaves the set only after the source has agreed, so a refused commit leaves the
    // connection manual and `rollback` still possible.
    return database_of(handle_).commit() && manual_handles.erase(handle_);
}

bool Connection::rollback()
{
    return database_of(handle_).rollback() && manual_handles.erase(handle_);
}

} // namespace tw

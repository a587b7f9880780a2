#pragma once

#include <QByteArray>

#include <bit>

namespace tw::sheet {

/// Bytes put together as the older spreadsheet formats want them, the least significant first.
class Packed {
public:
    Packed& byte(qint64 value) { return add(value, 1); }
    Packed& word(qint64 value) { return add(value, 2); }
    Packed& long_word(qint64 value) { return add(value, 4); }
    Packed& real(double value) { return add(std::bit_cast<qint64>(value), 8); }
    Packed& zeros(qsizetype count) { return bytes(QByteArray(count, '\0')); }
    /// After its length in one byte.
    Packed& short_text(QByteArrayView text) { return byte(text.size()).bytes(text); }

    Packed& words(std::initializer_list<int> values)
    {
        for (const int value : values)
            word(value);
        return *this;
    }

    Packed& bytes(QByteArrayView more)
    {
        content_.append(more);
        return *this;
    }

    const QByteArray& content() const { return content_; }

private:
    Packed& add(qint64 value, int size)
    {
        for (int place = 0; place < size; ++place)
            content_.append(static_cast<char>(value >> (8 * place)));
        return *this;
    }

    QByteArray content_;
};

/// All these formats are a row of records: a type, a length and the body.
inline QByteArray record(int type, const Packed& body = {})
{
    return Packed().word(type).word(body.content().size()).bytes(body.content()).content();
}

} // namespace tw::sheet

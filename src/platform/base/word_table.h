#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace tw {

/// The one table of texts for a closed set of words.
///
///     const WordTable<Scope> scopes{{Scope::complete, "complete"}, {Scope::partial, "partial"}};
template <typename Word>
class WordTable {
public:
    using Entry = std::pair<Word, QString>;

    WordTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    QString text(Word word) const
    {
        for (const auto& entry : entries_) {
            if (entry.first == word)
                return entry.second;
        }
        return {};
    }

    /// Matches whole, letter case included.
    std::optional<Word> find(const QString& text) const
    {
        for (const auto& entry : entries_) {
            if (entry.second == text)
                return entry.first;
        }
        return std::nullopt;
    }

    QStringList texts() const
    {
        QStringList all;
        for (const auto& entry : entries_)
            all << entry.second;
        return all;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace tw

#pragma once

#include <QStringList>

#include <vector>

// The agency's short codes for a quote's declarations, and the descriptions that the wizard's lists show.
namespace tw {

/// Both directions compare whole texts, letter case included, and give the default row for any other.
struct CodeTable {
    struct Entry {
        QString code;
        QString description;
    };

    QString description(const QString& code) const;
    QString code(const QString& description) const;
    QStringList descriptions() const;

    QString default_code;
    std::vector<Entry> entries;
};

extern const CodeTable translate_orgtyp; ///< Organisation type
extern const CodeTable translate_sub_eo; ///< Equal opportunity
extern const CodeTable translate_sub_aa; ///< Affirmative action
extern const CodeTable translate_adclin; ///< Additive contract line
extern const CodeTable translate_altadr; ///< Alternative disputes resolution
extern const CodeTable translate_chlbor; ///< Child labour
/// What `idpo_qtb` meant before it came to hold "Quoting As".
extern const CodeTable translate_idpo;

} // namespace tw

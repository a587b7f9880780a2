/*
 * Builds a Style from the words of a layout. Each word is looked up in tables that tie it to a
 * flag or an alignment, or is read as a measure such as "size=12"; words that imply others then
 * bring those in by the same path. Words apply in order, so a later one overrides an earlier one
 * where both set the same thing.
 */
#include "platform/report/style.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace tw::report {
namespace {

/// Small enough for lines of 100 characters on upright Letter paper.
constexpr double fixed_size = 8.5;

// These words only switch a flag on. As no word switches it off, a cell cannot shed the bold that
// its row has.
const std::map<QString, bool Typeface::*> face_words{
    {"bold", &Typeface::bold}, {"italic", &Typeface::italic}, {"muted", &Typeface::muted}};

const std::map<QString, Align> align_words{
    {"left", Align::left}, {"center", Align::center}, {"right", Align::right}};

const std::map<QString, bool Style::*> switch_words{{"shade", &Style::shade}, {"stripe", &Style::stripe},
    {"over", &Style::over}, {"under", &Style::under}, {"box", &Style::box}, {"keep", &Style::keep},
    {"repeat", &Style::repeat}, {"heading", &Style::heading}, {"always", &Style::always},
    {"new-page", &Style::new_page}, {"new-document", &Style::new_document}};

/// What a word brings with it, so that all layouts look alike.
const std::map<QString, QStringList> implied_words{
    {"title", {"bold", "size=17"}},
    {"large", {"size=12"}},
    {"small", {"size=8"}},
    {"label", {"small", "muted"}},
    {"heading", {"small", "bold", "shade", "under", "keep"}},
    {"section", {"bold", "size=10.5", "under", "keep", "space=10"}},
    {"total", {"bold", "over"}},
    {"rule", {"over"}},
    {"new-document", {"new-page"}},
};

// Reads "space=10", "size=10.5" or "span=2". A value out of range, such as "span=0", returns false
// and so ends up reported as an unknown word. Refusing a span below 1 also keeps the reader of
// rows moving on from cell to cell.
bool apply_measure(Style& style, const QString& word)
{
    const QString name = word.section('=', 0, 0);
    const auto amount = Decimal::parse(word.section('=', 1));
    if (!amount || *amount < 0)
        return false;
    if (name == "space")
        style.space = amount->to_double();
    else if (name == "size" && *amount >= 1)
        style.face.size = amount->to_double();
    else if (name == "span" && *amount >= 1)
        style.span = amount->clamped_int();
    else
        return false;
    return true;
}

bool apply_plain(Style& style, const QString& word)
{
    if (face_words.contains(word)) {
        style.face.*face_words.at(word) = true;
    } else if (switch_words.contains(word)) {
        style.*switch_words.at(word) = true;
    } else if (align_words.contains(word)) {
        style.align = align_words.at(word);
    } else if (word == "fixed") {
        style.face.fixed = true;
        // Comes with the word, so "fixed size=10" gives 10 but "size=10 fixed" gives 8.5.
        style.face.size = fixed_size;
    } else {
        return apply_measure(style, word);
    }
    return true;
}

} // namespace

Style Style::with(const QStringList& words) const
{
    Style style = *this;
    for (const QString& word : words) {
        // Not yet an error when false: "title" and "label" are in none of the plain tables and
        // have only implied words.
        const bool known = apply_plain(style, word);
        if (implied_words.contains(word))
            style = style.with(implied_words.at(word));
        else if (!known)
            throw Error(ErrorNumber::syntax, fmt("Unknown word '%1'.", word));
    }
    return style;
}

} // namespace tw::report

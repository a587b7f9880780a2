#pragma once

#include "wizards/quote_draft.h"

// Where the parts come from, and the questions about duty that follow from it.
namespace tw {

/// Which of the duty questions are open to the user.
struct DutyQuestions {
    bool entry = false;
    /// "Foreign Supplies in US" and "Duty Has Been Paid".
    bool details = false;
    bool amount = false;
};

DutyQuestions duty_questions(const QuoteDraft& quote);
/// Clears the answers to the later questions where those are not open.
void settle_duty(QuoteDraft& quote);

/// After "Foreign Parts" has changed: puts the fitting country in, and applies it.
void foreign_parts_changed(QuoteDraft& quote);
/// Works out the end-product code for the quote's country. A new code resets the duty answers.
void cuntor_to_defaults(QuoteDraft& quote);
QString end_product_description(const QuoteDraft& quote);

void load_origin_and_duty(QuoteDraft& quote);
/// The four duty columns of the work row.
Values saved_duty(const QuoteDraft& quote);

} // namespace tw

#pragma once

#include "platform/base/error.h"
#include "platform/base/text.h"

// Failures that several parts of the table engine raise or meet.
namespace tw {

inline Error damaged(
    const QString& file, const QString& fault, std::source_location where = std::source_location::current())
{
    return {ErrorNumber::file_damaged, fmt("File '%1' is damaged: %2.", file, fault), where};
}

inline Error in_use(const QString& file, std::source_location where = std::source_location::current())
{
    return {ErrorNumber::file_in_use, fmt("File '%1' is in use.", file), where};
}

/// Runs a step whose failure harms no data and has nobody to hear of it, as in a destructor.
template <typename Step>
bool best_effort(const Step& step) noexcept
{
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tw

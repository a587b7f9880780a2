#pragma once

#include "core/completion.h"

namespace tw {

/// What trying out a choice of compression tool has shown.
struct CompressionCheck {
    /// The tool that "Automatic" stands for, once it has passed; otherwise the choice itself.
    QString tool;
    /// Code 1 when there is something to tell the user: a failure, or the tool that was detected.
    Completion note;
};

CompressionCheck check_compression(const QString& choice);

} // namespace tw

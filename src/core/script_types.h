#pragma once

#include "core/completion.h"
#include "platform/script/operations.h"

// What a folder includes to offer its operations to scripts.
namespace tw {

/// A script gets the code; the text is in `pub_comp(1,2)`.
template <>
struct ScriptType<Completion> {
    static Value to_value(const Completion& completion) { return completion.code(); }
};

/// A script gets the value, or its blank after a failure, and tests `pub_comp(1,1)`.
template <typename T>
struct ScriptType<Result<T>> {
    static Value to_value(const Result<T>& result) { return ScriptType<T>::to_value(result.value_or(T())); }
};

} // namespace tw

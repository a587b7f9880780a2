// Whatever the query service answers, the reader gives a readable table or a failure.

#include "intake/reply_reader.h"
#include "scratch_program.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    static const tw::fuzz::ScratchProgram program;
    const auto table = tw::tarnwick_query_result_to_view(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (table.has_value()) {
        for (tw::Row row : table->rows())
            row.values();
    }
    return 0;
}

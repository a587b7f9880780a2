/*
 * Resolves a choice of compression tool and tries the result out in the program folder; a failure
 * names the choice, a changed tool is reported as detected.
 */
#include "admin/compression_check.h"

#include "core/pub.h"
#include "transfer/compression.h"

namespace tw {

CompressionCheck check_compression(const QString& choice)
{
    const QString tool = compression_software_to_compression_software(choice).value_or(choice);
    const Completion tested = test_decompress(pub.pub_default_location, tool);
    if (!tested)
        return {choice, Completion(1, tested.text())};
    return {tool, tool == choice ? tested : fail("Compression software '%1' has been detected.", tool)};
}

} // namespace tw

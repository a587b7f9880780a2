/*
 * Finds a C function in a plugin by name, loading the library on the way.
 */
#include "platform/base/plugins.h"

#include "platform/base/error.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tw {

QFunctionPointer plugin_entry(const QString& plugin, const char* function)
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/tarnwick/" + plugin + ".so");
    const QFunctionPointer entry = library.resolve(function);
    if (!entry)
        throw Error(ErrorNumber::component, library.errorString());
    // The pointer outlives `library`, because QLibrary's destructor does not unload.
    return entry;
}

} // namespace tw

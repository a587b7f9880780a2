#include "support/testing.h"

#include <QApplication>

// The desktop libraries keep what they load until the process ends, and Qt PDF what it could not read.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libQt6Pdf\nleak:libQt6WebEngineCore\n";
}

// GCC 12's leak checker misjudges the thread-local storage of libraries loaded at run time, and crashes.
// The web engine deletes one of its own objects through the wrong type. Tests that fork slow down with
// the amount of freed memory that is held back.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0:new_delete_type_mismatch=0:quarantine_size_mb=32:malloc_context_size=12";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No test sees the user's display, language, desktop or configuration.
    const tw::test::TempFolder home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("HOME", home.path().resolved().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().resolved().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");

    // The offscreen platform remarks on everything that it has no need to do.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            std::cerr << message.toStdString() << '\n';
    });
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

// The peer of the start benchmarks: the least that a Qt program does to fill the display.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
    return QApplication::exec();
}

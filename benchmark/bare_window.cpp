// The yardstick: the least that a Qt program with an input box can be.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    const QLineEdit box(&window);
    window.show();
    return QApplication::exec();
}

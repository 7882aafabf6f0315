// The bare window as a program of its own, the reference of the start-up benchmark.

#include "bench/BareWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return application.exec();
}

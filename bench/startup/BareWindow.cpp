// The reference of the start-up benchmark: a bare Qt Widgets program that shows a main window and writes one line
// to its output once the window has been shown.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.show();
    QTimer::singleShot(0, &Window, [] {
        std::puts("shown");
        std::fflush(stdout);
    });
    return App.exec();
}

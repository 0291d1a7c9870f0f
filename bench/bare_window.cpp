// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up measurement: a bare Qt 6 Widgets window, a
// QMainWindow with a QTabWidget of three pages of three QLineEdits, started
// and shown the way Pegulator is.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget(&window);
    for (int page = 0; page < 3; ++page) {
        auto* widget = new QWidget(tabs);
        auto* layout = new QVBoxLayout(widget);
        for (int entry = 0; entry < 3; ++entry)
            layout->addWidget(new QLineEdit(widget));
        tabs->addTab(widget, QStringLiteral("Page %1").arg(page + 1));
    }
    window.setCentralWidget(tabs);
    window.show();
    return QApplication::exec();
}

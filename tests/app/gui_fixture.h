// A fresh main window per test, with recorded boxes and help requests, the
// German separator pinned, on the offscreen platform.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Unit1.h"
#include "core/separator.h"
#include "recorder.h"
#include "startup.h"

namespace peg::test {

struct Window {
    RecordingBoxes boxes;
    RecordingHelp help;
    int localeReads = 0;
    std::unique_ptr<TForm1> form;

    explicit Window(const std::string& separator = ",")
    {
        SetDecimalSeparator(separator);
        form = std::make_unique<TForm1>(Platform{boxes, help, [this] { ++localeReads; }});
        form->show();
        form->activateWindow();
        QApplication::processEvents();
    }

    template <class T = QWidget>
    T* find(const char* name) const
    {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
};

// A modal box that nobody expected would block the test forever: close it
// and fail instead.
class ModalWatchdog {
public:
    ModalWatchdog()
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = modal->windowTitle();
                modal->close();
            }
        });
        timer_.start(200);
    }
    QString seen;

private:
    QTimer timer_;
};

}  // namespace peg::test

// Runs the test class on the offscreen platform unless a platform is set.
#define PEG_GUI_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        peg::InitApplication();                                                                                        \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

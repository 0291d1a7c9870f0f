// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke through the real widgets on the offscreen platform: the key
// press into Edit18 until every label of the page is written (the change
// event runs synchronously inside it), and the same with the repaint that
// follows. Each iteration types "1" and takes it back with Backspace, so the
// entry alternates between two texts that both compute.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "recorder.h"
#include "startup.h"

namespace {

peg::TForm1* form = nullptr;

void Press(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void Keystroke(benchmark::State& state, bool repaint)
{
    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("Edit18"));
    edit->setFocus();
    edit->setText(QStringLiteral("2"));
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            Press(edit, Qt::Key_Backspace, {});
        else
            Press(edit, Qt::Key_1, QStringLiteral("1"));
        typed = !typed;
        if (repaint)
            QApplication::processEvents();
    }
}

void BM_Keystroke(benchmark::State& state) { Keystroke(state, false); }
void BM_KeystrokeAndRepaint(benchmark::State& state) { Keystroke(state, true); }
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    peg::PreferOffscreen();
    QApplication app(argc, argv);
    peg::InitApplication(",");
    peg::RecordingBoxes boxes;
    peg::RecordingHelp help;
    const auto window = peg::StartMainWindow({boxes, help, nullptr});
    form = window.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

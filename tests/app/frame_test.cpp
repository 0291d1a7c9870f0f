// SPDX-License-Identifier: GPL-3.0-or-later
// The window frames: the main window fixed in size with minimize and close
// only, the About box with a close button only, first shown centred on the
// screen and afterwards where it was left.
#include <QScreen>

#include "Unit2.h"
#include "gui_fixture.h"

using peg::test::Window;

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowHasMinimizeAndCloseOnly()
    {
        Window w;
        const Qt::WindowFlags flags = w.form->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);  // the buttons named below and no others
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
        QCOMPARE(w.form->size(), w.form->maximumSize());
    }

    void aboutBoxHasACloseButtonOnly()
    {
        Window w;
        const Qt::WindowFlags flags = w.form->AboutBox()->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.form->AboutBox()->minimumSize(), QSize(298, 213));
        QCOMPARE(w.form->AboutBox()->maximumSize(), QSize(298, 213));
    }

    void aboutBoxOpensCentredAndKeepsItsPlace()
    {
        Window w;
        peg::TAboutBox* about = w.form->AboutBox();
        w.form->move(20, 30);  // the box goes to the screen's centre, not the window's
        w.form->Info1()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QPointF centre = QRectF(about->screen()->availableGeometry()).center();
        const QPointF box = QRectF(about->frameGeometry()).center();
        QVERIFY2(
            qAbs(box.x() - centre.x()) <= 1 && qAbs(box.y() - centre.y()) <= 1,
            qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(box.x()).arg(box.y()).arg(centre.x()).arg(centre.y())));
        about->hide();
        about->move(about->pos() + QPoint(40, 25));
        const QPoint left = about->pos();
        w.form->Info1()->trigger();
        QCOMPARE(about->pos(), left);
    }
};

PEG_GUI_TEST_MAIN(FrameTest)
#include "frame_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it is drawn: colours and grounds, the focus mark, captions
// and list items inside their boxes, the sine chart and the S-meter scale,
// and message box buttons without pictures. Checked on the rendered pixels
// where the look is the point.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QProxyStyle>

#include "desktop.h"
#include "gui_fixture.h"
#include "widgets/classic_style.h"
#include "widgets/fit_text.h"
#include "widgets/page_control.h"
#include "widgets/radio_group.h"
#include "widgets/sine_chart.h"

using peg::test::Window;

namespace {

bool Near(QColor a, QColor b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of `image` within `area` near `colour`.
int Count(const QImage& image, const QRect& area, QColor colour, int tolerance = 40)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Near(image.pixelColor(x, y), colour, tolerance))
                ++n;
    return n;
}

QImage Shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

const QColor kMark(0, 0, 160);

class ButtonsWithIcons : public QProxyStyle {
public:
    ButtonsWithIcons() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        window_ = std::make_unique<Window>();
        // Grabs render at one device pixel per pixel, so pixel places match.
        QCOMPARE(window_->form->devicePixelRatio(), 1.0);
    }

    // Tab captions in the red base font: red ink, and none near black.
    void tabCaptionsAreRed()
    {
        const QImage tabs = Shot(window_->form->PageControl1()->RowOfTabs());
        QVERIFY(Count(tabs, tabs.rect(), QColor(255, 0, 0), 60) > 100);
        QCOMPARE(Count(tabs, tabs.rect(), QColor(0, 0, 0), 60), 0);
    }

    // Pages stand on the button face; an empty white result stands out of it.
    void pagesStandOnTheButtonFace()
    {
        peg::PageControl* pages = window_->form->PageControl1();
        const QColor face = QApplication::palette().color(QPalette::Button);
        QVERIFY(face != QColor(Qt::white));
        for (int i = 0; i < pages->Count(); ++i) {
            pages->SetCurrentIndex(i);
            const QImage page = Shot(pages->Page(i));
            QCOMPARE(page.pixelColor(2, page.height() - 3), face);
        }
        pages->SetCurrentIndex(3);
        QWidget* result = window_->Find("Label130");
        const QImage page = Shot(pages->Page(3));
        QCOMPARE(page.pixelColor(result->geometry().center()), QColor(Qt::white));
        QCOMPARE(page.pixelColor(result->geometry().topLeft() - QPoint(2, 2)), face);
    }

    // Lists flat yellow from top to bottom, with no gradient, closed and
    // open.
    void listsAreFlatYellow()
    {
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
            auto* list = window_->Find<QComboBox>(name);
            window_->form->PageControl1()->SetCurrentIndex(list->objectName() < "ComboBox3" ? 5 : 6);
            const QImage shot = Shot(list);
            for (int y = 3; y < shot.height() - 3; ++y)
                QVERIFY2(shot.pixelColor(4, y) == QColor(255, 255, 0), name);
            list->showPopup();
            const QImage open = Shot(list->view()->viewport());
            QCOMPARE(open.pixelColor(open.width() - 3, open.height() - 3), QColor(255, 255, 0));
            list->hidePopup();
        }
    }

    // The focus mark: a bold dark blue frame on an entry, a list and a
    // radio group, while their grounds stay lime, yellow and their own.
    void focusIsMarkedBoldly_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("page");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("entry") << "Edit23" << 3 << QColor(0, 255, 0);
        QTest::newRow("list") << "ComboBox3" << 6 << QColor(255, 255, 0);
        QTest::newRow("radio group") << "RadioGroup3" << 1 << QColor(255, 255, 225);
    }
    void focusIsMarkedBoldly()
    {
        QFETCH(QString, control);
        QFETCH(int, page);
        QFETCH(QColor, ground);
        window_->form->PageControl1()->SetCurrentIndex(page);
        QWidget* w = window_->Find(control.toLatin1());
        window_->form->PageControl1()->RowOfTabs()->setFocus();
        const QImage before = Shot(w);
        w->setFocus();
        const QImage after = Shot(w);
        // Down the middle of the left edge, two pixels of the mark, then
        // the control's own ground.
        const int y = w->height() * 3 / 4;
        QCOMPARE(Count(before, w->rect(), kMark, 10), 0);
        QCOMPARE(after.pixelColor(0, y), kMark);
        QCOMPARE(after.pixelColor(1, y), kMark);
        QVERIFY(Count(after, w->rect(), kMark, 10) >= 2 * (w->width() + w->height()));
        QCOMPARE(after.pixelColor(w->width() / 2, y), ground);
    }

    // Every caption in the substitute face fits its box by that face's own
    // metrics: labels do not run under the controls beside them, group box
    // captions stay inside their frames, and the longest item of a list
    // fits beside its drop-down button.
    void captionsFitTheirBoxes()
    {
        for (QGroupBox* box : window_->form->PageControl1()->findChildren<QGroupBox*>())
            QVERIFY2(QFontMetricsF(box->font()).horizontalAdvance(box->title()) <= peg::CaptionRoom(box),
                     qPrintable(box->objectName()));
        for (QComboBox* list : window_->form->PageControl1()->findChildren<QComboBox*>())
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(QFontMetricsF(list->font()).horizontalAdvance(list->itemText(i)) <= peg::ItemRoom(list),
                         qPrintable(list->objectName() + ' ' + list->itemText(i)));
        for (const char* arrow : {"Label28", "Label55"}) {
            auto* label = window_->Find<QLabel>(arrow);
            QVERIFY2(QFontMetricsF(label->font()).horizontalAdvance(label->text()) <= 39, arrow);
            QVERIFY(label->width() <= 39);
        }
        // The arrows keep their heads: the red ">" is drawn on the page.
        window_->form->PageControl1()->SetCurrentIndex(6);
        QWidget* page = window_->form->PageControl1()->Page(6);
        const QImage shot = Shot(page);
        for (const char* arrow : {"Label28", "Label55"}) {
            const QRect place = window_->Find(arrow)->geometry();
            QVERIFY2(Count(shot, QRect(place.right() - 5, place.top(), 6, place.height()), QColor(255, 0, 0), 260) > 4,
                     arrow);
        }
        // The radio group's caption ends inside its frame: its last letter,
        // ")", is blue ink left of the frame's right end.
        auto* group = window_->Find<peg::RadioGroup>("RadioGroup1");
        const QImage frame = Shot(group);
        QVERIFY(Count(frame, QRect(group->width() - 14, 0, 10, 12), QColor(0, 0, 255), 120) > 2);
    }

    // The chart is drawn whole in the part of it its page shows, and
    // "Ueff" stands clear of the blue curve.
    void sineChartIsWhole()
    {
        window_->form->PageControl1()->SetCurrentIndex(0);
        auto* chart = window_->Find<peg::SineChart>("Image1");
        const QRect shown = chart->ShownArea();
        QVERIFY(shown.height() < chart->height());  // the page cuts the chart's box
        const QImage image = Shot(chart);
        const QColor ground(192, 192, 192);
        // Below the shown part nothing but the ground.
        QCOMPARE(
            Count(image, QRect(0, shown.bottom() + 1, image.width(), image.height() - shown.bottom() - 1), ground, 0),
            image.width() * (image.height() - shown.bottom() - 1));
        // The troughs of the curve and the "-1" mark lie inside it, with a
        // margin of ground below them.
        QVERIFY(Count(image, QRect(0, shown.bottom() - 18, image.width(), 10), QColor(0, 0, 255), 60) > 10);
        QVERIFY(Count(image, QRect(0, shown.bottom() - 16, 30, 14), QColor(0, 0, 0), 200) > 5);
        QCOMPARE(Count(image, QRect(0, shown.bottom() - 1, image.width(), 2), ground, 0), image.width() * 2);
        // "Ueff": black ink and no blue in its box.
        const QRect ueff = chart->UeffCaption();
        QVERIFY(Count(image, ueff, QColor(0, 0, 0), 200) > 10);
        QCOMPARE(Count(image, ueff.adjusted(-2, -2, 2, 2), QColor(0, 0, 255), 150), 0);
    }

    // The S-meter scale draws its ticks and no slider knob: the left end
    // carries no more ink than any other 30-pixel step.
    void sMeterScaleHasNoKnob()
    {
        window_->form->PageControl1()->SetCurrentIndex(4);
        QWidget* scale = window_->Find("TrackBar1");
        const QImage image = Shot(scale);
        const QColor ground = image.pixelColor(image.width() / 2 + 15, 0);
        const auto ink = [&](int left) {
            return image.width() * 0 + 10 * image.height() -
                   Count(image, QRect(left, 0, 10, image.height()), ground, 24);
        };
        for (int step = 1; step < 15; ++step)
            QVERIFY2(ink(0) <= ink(step * 30), qPrintable(QString::number(step)));
    }

    // The S-meter's ticks keep their colour from one paint to the next,
    // whether the style draws the groove afresh or takes it from the pixmap
    // cache.
    void sMeterTicksKeepTheirColour()
    {
        window_->form->PageControl1()->SetCurrentIndex(4);
        QWidget* scale = window_->Find("TrackBar1");
        const int limit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(10240);
        const QImage drawn = Shot(scale);
        const QImage cached = Shot(scale);
        QPixmapCache::setCacheLimit(limit);
        QCOMPARE(cached, drawn);
    }

    // The OK button of the fault and warning boxes has no picture, also on
    // a desktop whose style puts pictures on dialog buttons.
    void messageBoxButtonsHaveNoIcons()
    {
        QApplication::setStyle(new peg::ClassicStyle(new ButtonsWithIcons));
        peg::DesktopBoxes boxes;
        bool bare = false;
        int width = 0;
        peg::test::ModalWatchdog::Instance().Expect([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            bare = box->button(QMessageBox::Ok)->icon().isNull();
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        boxes.Show(QStringLiteral("Wertebereich überschritten"), QStringLiteral("s darf nicht kleiner 1 sein!"), false);
        QVERIFY(bare);
        // The short message alone would give a box too narrow for its caption
        // in the title bar.
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(QStringLiteral("Wertebereich überschritten")) + 100,
                 QByteArray::number(width));
    }

    // The menu bar's extension button gets its picture only when it is drawn,
    // and then the one the base style gives.
    void extensionButtonPictureIsTheBaseStyles()
    {
        peg::ClassicStyle style;
        for (const auto which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QImage drawn = style.standardIcon(which).pixmap(QSize(16, 16)).toImage();
            const QImage base = style.baseStyle()->standardIcon(which).pixmap(QSize(16, 16)).toImage();
            QVERIFY(!base.isNull());
            QCOMPARE(drawn, base);
            QCOMPARE(style.standardIcon(which).availableSizes(),
                     style.baseStyle()->standardIcon(which).availableSizes());
        }
    }

    void cleanupTestCase() { window_.reset(); }

private:
    std::unique_ptr<Window> window_;
};

PEG_GUI_TEST_MAIN(LookTest)
#include "look_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: hard-edged pictures in the classic 16 colours at every
// size and scale, laid out as described (grey ground, blue arrow at the top
// left, red "dB", "dBm" in yellow and "dBµ" in green below), and installed as
// the very pictures the program draws.
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include "gui_fixture.h"
#include "widgets/program_icon.h"

namespace {

QString IconFolder()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../data/icons/hicolor"));
}

const QString kName = QStringLiteral("io.github.pegulator.Pegulator");

// The 16 colours of the classic palette.
bool InClassicPalette(QRgb pixel)
{
    static const QRgb kPalette[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
                                    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
    return std::find(std::begin(kPalette), std::end(kPalette), pixel & 0xffffff) != std::end(kPalette) &&
           qAlpha(pixel) == 255;
}

// The smallest rectangle holding every pixel of `colour`.
QRect Extent(const QImage& image, QRgb colour)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == colour)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// The scalable icon drawn by hand from its rectangles.
QImage RasteriseSvg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QImage image;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        auto number = [&](const char* name) { return attributes.value(QLatin1String(name)).toInt(); };
        if (xml.name() == QLatin1String("svg")) {
            image = QImage(number("width"), number("height"), QImage::Format_RGB32);
        } else if (xml.name() == QLatin1String("rect")) {
            const QRgb fill = QColor::fromString(attributes.value(QLatin1String("fill"))).rgb();
            const QRect rect(number("x"), number("y"), number("width"), number("height"));
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    image.setPixel(x, y, fill);
        }
    }
    return xml.hasError() ? QImage() : image;
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreHardEdgedInSixteenColours_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("ratio");
        for (int size : {16, 32, 48})
            QTest::addRow("%d", size) << size << 1.0;
        // The About box's image at scale 1 and 2, the window icon at scale 2.
        QTest::addRow("33 at 1") << 33 << 1.0;
        QTest::addRow("33 at 2") << 33 << 2.0;
        QTest::addRow("32 at 2") << 32 << 2.0;
        QTest::addRow("16 at 3") << 16 << 3.0;
    }
    void picturesAreHardEdgedInSixteenColours()
    {
        QFETCH(int, size);
        QFETCH(double, ratio);
        const QPixmap pixmap = peg::ProgramPixmap(size, ratio);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size, size));
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        const QImage image = pixmap.toImage();
        QCOMPARE(image.size(), QSize(qRound(size * ratio), qRound(size * ratio)));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(InClassicPalette(image.pixel(x, y)), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    }

    void pictureIsLaidOutAsDescribed_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48})
            QTest::addRow("%d", size) << size;
    }
    void pictureIsLaidOutAsDescribed()
    {
        QFETCH(int, size);
        const QImage image = peg::ProgramImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        const QRect whole = image.rect();
        // Grey ground: the corners and most of the picture.
        for (const QPoint corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft()})
            QCOMPARE(image.pixel(corner) & 0xffffff, 0xc0c0c0u);
        QVERIFY(Extent(image, 0xc0c0c0).size() == whole.size());

        const QRect arrow = Extent(image, 0x0000ff);
        const QRect dB = Extent(image, 0xff0000);
        const QRect dBm = Extent(image, 0xffff00);
        const QRect dBmu = Extent(image, 0x008000);
        for (const QRect& part : {arrow, dB, dBm, dBmu})
            QVERIFY(!part.isEmpty());
        // The arrow at the top left, the large red letters to its right.
        QVERIFY(arrow.right() < size / 2 && arrow.bottom() < size / 2);
        QVERIFY(dB.left() > arrow.right() && dB.bottom() < size / 2);
        QVERIFY(dB.height() > dBm.height());
        // Below them the yellow line, and under it the green one.
        QVERIFY(dBm.top() > dB.bottom() - 1 && dBmu.top() > dBm.top() + dBm.height() / 2);
        QVERIFY(dBmu.bottom() >= size - 2);
    }

    void installedIconsAreThePicturesTheProgramDraws_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64})
            QTest::addRow("%d", size) << size;
    }
    void installedIconsAreThePicturesTheProgramDraws()
    {
        QFETCH(int, size);
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(IconFolder()).arg(size).arg(kName);
        const QImage installed = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!installed.isNull(), qPrintable(path));
        QCOMPARE(installed, peg::ProgramImage(size));
    }

    void scalableIconIsTheThirtyTwoPixelPicture()
    {
        const QImage svg = RasteriseSvg(QStringLiteral("%1/scalable/apps/%2.svg").arg(IconFolder(), kName));
        QVERIFY(!svg.isNull());
        QCOMPARE(svg, peg::ProgramImage(32));
    }

    void windowIconOffersTheDrawnSizes()
    {
        const QList<QSize> sizes = peg::ProgramIcon().availableSizes();
        for (int size : {16, 32, 48, 64})
            QVERIFY(sizes.contains(QSize(size, size)));
        // At 64 pixels the window icon is the 32-pixel picture, every pixel doubled.
        const QImage doubled = peg::ProgramImage(32).scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(peg::ProgramIcon().pixmap(64).toImage().convertToFormat(QImage::Format_RGB32), doubled);
    }
};

PEG_GUI_TEST_MAIN(IconTest)
#include "icon_test.moc"

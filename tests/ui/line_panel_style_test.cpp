// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines' panels copied from a drawing kept for their size, state and palette: the same
// pixels as the style draws, whatever changed since the last drawing.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionFrame>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "offscreen_default.h"
#include "ui/calculator/line_panel_style.h"

class LinePanelStyleTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { UseTheOffscreenPlatformByDefault(); }

private slots:
    void drawsWhatTheStyleDraws_data();
    void drawsWhatTheStyleDraws();
};

namespace {

QPalette darkPalette()
{
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

// The panel drawn where a line stands, over the window's colour.
QImage drawn(const QStyle &style, const QStyleOptionFrame &panel, qreal scale)
{
    QImage image(QSize(500, 100) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(panel.palette.color(QPalette::Window));
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, nullptr);
    return image;
}

// The largest difference of a colour channel between the two images: a copy blends its
// antialiased edge once, the style blends its fill and frame one on the other.
int largestDifference(const QImage &one, const QImage &other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            largest = std::max({largest, std::abs(a.red() - b.red()),
                                std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    }
    return largest;
}

}  // namespace

void LinePanelStyleTest::drawsWhatTheStyleDraws_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("scale");
    const int shown = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Sunken;
    for (const qreal scale : {1.0, 2.0, 1.5}) {
        const QByteArray at = " at " + QByteArray::number(scale);
        QTest::newRow("a line" + at) << shown << false << scale;
        QTest::newRow("a focused line" + at) << (shown | QStyle::State_HasFocus) << false << scale;
        QTest::newRow("a disabled line" + at) << int(QStyle::State_Sunken) << false << scale;
        QTest::newRow("a line in an inactive window" + at)
            << int(QStyle::State_Enabled | QStyle::State_Sunken) << false << scale;
        QTest::newRow("a dark line" + at) << shown << true << scale;
        QTest::newRow("a focused dark line" + at)
            << (shown | QStyle::State_HasFocus) << true << scale;
    }
}

// Each row after a first of the same size: a drawing kept for another state or palette is
// never copied. The first drawing and the copy both equal the style's.
void LinePanelStyleTest::drawsWhatTheStyleDraws()
{
    QFETCH(int, state);
    QFETCH(bool, dark);
    QFETCH(qreal, scale);
    QStyleOptionFrame panel;
    panel.rect = QRect(16, 73, 459, 28);  // where the entry line stands in the window
    panel.state = QStyle::State(state);
    panel.palette = dark ? darkPalette() : QApplication::palette();
    panel.lineWidth = 1;
    const LinePanelStyle cached;
    const QImage expected = drawn(*QApplication::style(), panel, scale);
    QCOMPARE_LE(largestDifference(drawn(cached, panel, scale), expected), 2);
    QCOMPARE_LE(largestDifference(drawn(cached, panel, scale), expected), 2);
}

QTEST_MAIN(LinePanelStyleTest)
#include "line_panel_style_test.moc"

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "app/app_icon.h"
#include "offscreen_default.h"

// Checks that the application icon carries square images from 16 to 256 pixels, and that a pixmap
// asked for between two sizes is shrunk to fit while one beyond the largest is not enlarged.
class AppIconTest : public QObject {
    Q_OBJECT

public:
    // QTest calls this before QTEST_MAIN constructs the application, while the platform can still
    // be chosen.
    static void initMain() { UseTheOffscreenPlatformByDefault(); }

private slots:
    // The window system is handed one image per available size, each drawn, not empty.
    void offersSixDrawnSizes()
    {
        const QIcon icon = AppIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes,
                 (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        for (const QSize &size : sizes) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            QVERIFY2(image.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0,
                     qPrintable(QStringLiteral("%1 pixels").arg(size.width())));
        }
    }

    void scalesTheNextLargerImageDown()
    {
        QCOMPARE(AppIcon().pixmap(QSize(20, 20)).size(), QSize(20, 20));
        // A square image is bound by the shorter side, so 40 x 24 gives 24 x 24.
        QCOMPARE(AppIcon().pixmap(QSize(40, 24)).size(), QSize(24, 24));
        QCOMPARE(AppIcon().pixmap(QSize(512, 512)).size(), QSize(256, 256));
    }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_icon.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kSizes{16, 32, 48, 64, 128, 256};

// Decodes an image each time one is asked for and keeps none: the window system copies the
// window icon's six images once, and a QIcon of files would hold them decoded for the whole
// run. Every mode and state shows the same images.
class AppIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        const auto found =
            std::find_if(kSizes.begin(), kSizes.end(), [wanted](int s) { return s >= wanted; });
        const int stored = found != kSizes.end() ? *found : kSizes.back();
        // QImage rather than QPixmap::load, which would keep a copy in QPixmapCache.
        QImage image(QStringLiteral(":/icons/ambrel-%1.png").arg(stored));
        if (stored > wanted)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), kSizes.back()});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int s : kSizes)
            sizes << QSize(s, s);
        return sizes;
    }

    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new AppIconEngine; }
};

}  // namespace

QIcon AppIcon() { return QIcon(new AppIconEngine); }

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/line_panel_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionFrame>
#include <QWidget>

#include <cmath>

namespace {

// All that the style reads to draw a line's panel.
QString panelKey(const QStyleOptionFrame &panel, qreal scale)
{
    // The panel's position is left out, so equal panels at different places share one copy; a 300
    // x 40 panel at scale 2 begins "ambrel-line-panel-300x40@2-".
    return QStringLiteral("ambrel-line-panel-%1x%2@%3-%4-%5-%6-%7-%8-%9")
        .arg(panel.rect.width())
        .arg(panel.rect.height())
        .arg(scale)
        .arg(panel.state.toInt())
        .arg(panel.palette.cacheKey())
        .arg(panel.lineWidth)
        .arg(panel.midLineWidth)
        .arg(panel.features.toInt())
        .arg(static_cast<int>(panel.direction));
}

}  // namespace

// The base style is made anew by name because a QProxyStyle owns its base: handed the
// application's own style object, it would take that over.
LinePanelStyle::LinePanelStyle()
    : QProxyStyle(QApplication::style()->name()),
      copied_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
{
}

void LinePanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    // Null for an option of another type, so it is tested below before its rectangle is read.
    const auto *panel = qstyleoption_cast<const QStyleOptionFrame *>(option);
    const qreal scale = painter->device()->devicePixelRatio();
    // At scale 1.5 a panel 75 wide would need 112.5 pixels; an empty one would give a pixmap that
    // cannot be painted on.
    if (element != PE_PanelLineEdit || !panel || panel->rect.isEmpty() || !copied_ ||
        scale != std::round(scale)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QString key = panelKey(*panel, scale);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        // Sized in device pixels, 600 x 80 for 300 x 40 at scale 2; the ratio set next keeps the
        // drawing in logical coordinates.
        drawn = QPixmap(panel->rect.size() * scale);
        drawn.setDevicePixelRatio(scale);
        // A new pixmap's pixels are undefined, and whatever the style leaves unpainted must let
        // the background through.
        drawn.fill(Qt::transparent);
        QStyleOptionFrame atTheOrigin = *panel;
        atTheOrigin.rect.moveTopLeft({0, 0});
        QPainter onTheCopy(&drawn);
        QProxyStyle::drawPrimitive(element, &atTheOrigin, &onTheCopy, widget);
        // Painting ends before the cache shares the pixmap.
        onTheCopy.end();
        QPixmapCache::insert(key, drawn);
    }
    painter->drawPixmap(panel->rect.topLeft(), drawn);
}

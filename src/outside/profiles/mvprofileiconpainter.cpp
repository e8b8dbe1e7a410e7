/*
 * Draws a profile's icon as a rounded, coloured badge with white text in it. Both icon functions
 * build on badge(), which sizes its parts in proportion to the side it is given; largeSide()
 * supplies a side scaled to the screen's DPI. Painting needs a QGuiApplication, so without one
 * canPaint() makes the results null images and a zoom factor of 1.
 */
#include "profiles/mvprofileiconpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

bool canPaint()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QColor badgeColor(const QColor& color)
{
    return color.isValid() ? color : QColor(0x6b, 0x72, 0x80);
}

// The largest font that fits the text into the badge, bold, at most a third of the side.
QFont fittedFont(const QString& text, qreal width, qreal side)
{
    QFont font;
    font.setBold(true);
    // At side 48 the size starts at 16 pixels and falls in half steps until the text fits or 4 is
    // reached; a text still too wide is drawn at that last size.
    qreal size = side / 3.0;
    font.setPixelSize(qMax(1, int(size)));
    while (size > 4.0 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        size -= 0.5;
        font.setPixelSize(qMax(1, int(size)));
    }
    return font;
}

} // namespace

QIcon MvProfileIconPainter::smallIcon(const QString& text, const QColor& color)
{
    if (!canPaint())
        return QIcon();
    QIcon icon;
    // Several sizes let QIcon choose a close match instead of scaling a single image.
    for (int side : {16, 24, 32})
        icon.addPixmap(badge(text, color, side));
    return icon;
}

QIcon MvProfileIconPainter::largeIcon(const QString& text, const QColor& color)
{
    if (!canPaint())
        return QIcon();
    return QIcon(badge(text, color, largeSide()));
}

QPixmap MvProfileIconPainter::badge(const QString& text, const QColor& color, int side)
{
    if (!canPaint() || side <= 0)
        return QPixmap();
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // For a side of 48 the margin is 3, the body 42 and the corner radius 8, and the text gets a
    // width of 36.
    const qreal margin = side / 16.0;
    const QRectF body(margin, margin, side - 2 * margin, side - 2 * margin);
    const qreal radius = side / 6.0;
    const QColor base = badgeColor(color);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, base.lighter(125));
    fill.setColorAt(1.0, base.darker(115));
    painter.setPen(QPen(base.darker(140), qMax<qreal>(1.0, side / 32.0)));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);

    if (!text.isEmpty()) {
        const QRectF textRect = body.adjusted(margin, margin, -margin, -margin);
        painter.setFont(fittedFont(text, textRect.width(), side));
        painter.setPen(Qt::white);
        painter.drawText(textRect, Qt::AlignCenter, text);
    }
    return pixmap;
}

qreal MvProfileIconPainter::zoomFactor()
{
    if (!canPaint())
        return 1.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->logicalDotsPerInch() <= 0)
        return 1.0;
    // At 120 DPI the factor is 1.25, which makes largeSide() 60.
    return screen->logicalDotsPerInch() / 96.0;
}

int MvProfileIconPainter::largeSide()
{
    return qMax(1, int(kLargeSide * zoomFactor()));
}

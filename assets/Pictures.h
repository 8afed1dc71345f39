// The program's pictures, drawn from the SVG sources in pictures.qrc.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace assets {

// Side of a sign picture, in pixels.
inline constexpr int kSignSize = 200;

// The banner's own size in pixels; other sizes of the same shape scale it.
inline constexpr int kBannerWidth = 640;
inline constexpr int kBannerHeight = 110;

// The keys of the sign image list: the English sign names, alphabetical.
QStringList SignKeys();

// The picture whose key is exactly `key` (case-sensitive), `side` logical
// pixels square, drawn at the screen's pixel `ratio` so it stays sharp at
// any scale; a null pixmap when no key matches.
QPixmap Sign(const QString& key, int side = kSignSize, qreal ratio = 1.0);

// The picture a result window shows until a sign's picture replaces it.
QPixmap Default(int side = kSignSize, qreal ratio = 1.0);

// The product picture of the about box and the about tab, at `side` pixels.
QPixmap Product(int side = 96);

// The banner across the top of the main window, at the given size.
QPixmap Banner(const QSize& size);

// The banner drawn from its SVG source at any size (what the shipped
// drawings are made from).
QPixmap RenderBannerSvg(const QSize& size);

// The words of the banner's lettering in the language in use (its line
// under the product's name; the name stays as it is).
QString BannerWords();

// The banner ships drawn ahead of time in each language, at its own size and
// twice that, so that no start renders its SVG (scripts/render-pictures.sh
// --banner): in kBannerDrawings, <code>.argb holds the words it was drawn
// with in UTF-8 and a line feed, zero bytes up to a multiple of four, then
// the raw premultiplied ARGB32 pixels; <code>@2x.png carries its words as
// the text kBannerWordsKey. A drawing stands for the SVG only where its
// words are BannerWords().
inline constexpr char kBannerDrawings[] = ":/pictures/banners";
inline constexpr char kBannerWordsKey[] = "Words";

// The application's icon.
QIcon AppIcon();

// The sizes a window manager is handed the icon at; they ship drawn ahead of
// time (icon.argb: raw premultiplied ARGB32, these sides one after another).
inline constexpr int kIconSides[] = {16, 32, 64, 128};
QPixmap RenderIconSvg(const QSize& size);

// Renders an SVG resource at the given size (device pixels), transparent
// where the picture is not. A size of another shape than the picture's keeps
// the picture's proportions, centred; a resource that does not load gives a
// null pixmap.
QPixmap Render(const QString& resource, const QSize& size);

}  // namespace assets

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tovel {

namespace {

// Finds the icons for toolbar buttons in a constant table and draws the main window's picture from
// SVG. A row's file is a bare name, which resource() turns into the path of a built-in SVG, so a
// new button picture needs both a row and a resource of that name.
struct ToolbarPicture {
    const char* window;  // empty: the key in any window
    const char* key;
    const char* file;
};

// A window's own entry comes before the shared one of the same key.
constexpr ToolbarPicture kPictures[] = {
    {"frmTree", "Open", "open-view"},
    {"frmTree", "Save", "save-view"},
    {"", "Open", "open"},
    {"", "Find", "find"},
    {"", "Top", "keep-on-top"},
    {"", "Back", "back"},
    {"", "Forward", "forward"},
    {"", "ListAll", "list-all"},
    {"", "FamTree", "family-tree"},
    {"", "Charts", "charts"},
    {"", "Repositories", "repositories"},
    {"", "Media", "media"},
    {"", "Previous", "previous"},
    {"", "Next", "next"},
    {"", "Select", "select-all"},
    {"", "Copy", "copy"},
    {"", "Fonts", "fonts"},
    {"", "GoBack", "go-back"},
    {"", "UpArrow", "up"},
    {"", "DownArrow", "down"},
};

QString resource(const char* file) { return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file)); }

}  // namespace

QIcon toolbarIcon(const QString& window, const QString& key) {
    // The first pass takes rows of this very window, the second the shared ones: "Open" gives
    // open-view in frmTree, but open in frmList.
    for (bool own : {true, false}) {
        for (const ToolbarPicture& p : kPictures) {
            const bool windowMatches = own ? window == QLatin1String(p.window) : *p.window == '\0';
            if (windowMatches && key == QLatin1String(p.key)) return QIcon(resource(p.file));
        }
    }
    return {};
}

QIcon applicationIcon() { return QIcon(resource("tovel")); }

QPixmap familyTreePicture(int size, qreal devicePixelRatio) {
    // Drawn straight from the SVG at the screen's own pixel count.
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pm(pixels, pixels);
    // A new pixmap's contents are undefined, so it must be cleared before drawing.
    pm.fill(Qt::transparent);
    QSvgRenderer svg(resource("tree-picture"));
    QPainter p(&pm);
    svg.render(&p);
    p.end();
    // With a size of 100 and a ratio of 1.5, the 150 pixels drawn are shown as 100 logical ones.
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

}  // namespace tovel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tovel {

// The program's own pictures, drawn as SVG (data/icons/, built in as
// resources), so that they stay sharp at any size and screen scale.

// The picture of a toolbar button, by the window's object name and the
// button's key: toolbarIcon("frmList", "Back"), toolbarIcon("frmTree", "Open").
// Keys shared by several windows ("Find", "Top") look the same everywhere.
// A key without a picture gives a null icon.
QIcon toolbarIcon(const QString& window, const QString& key);

// The program's icon, for its windows and the desktop.
QIcon applicationIcon();

// The main window's picture: a small family tree, size logical pixels square,
// drawn for a screen of the given device pixel ratio.
QPixmap familyTreePicture(int size, qreal devicePixelRatio);

}  // namespace tovel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QLabel;

namespace tovel {

// Qt names a combo box by its current item, so that a screen reader would
// say only "English" for the language choice. The box takes the caption of
// what it chooses as its name (the & mark and a closing colon left out, its
// label made its buddy), and a description of what the choice does; a
// screen reader then says "Language, combo box, English".
void nameComboBox(QComboBox* box, QLabel* label, const QString& description);
// The property that marks a box so named, for its accessible interface.
inline constexpr const char* kNamedComboProperty = "tovelNamedCombo";
void nameComboBox(QComboBox* box, const QString& caption, const QString& description);

}  // namespace tovel

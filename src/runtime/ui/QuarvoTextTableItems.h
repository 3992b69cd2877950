// Lists of enumeration values filled from a table of value and text number: every item shows its numbered text
// and carries its value (Qt::UserRole), so that a handler writes the value of the chosen item, not its position.
#pragma once

#include <QtGlobal>

#include <span>

class QComboBox;

namespace quarvo {

struct TTextTableItem {
    int Value;
    quint16 TextId;
};

// Clears the list and adds one item per row in table order; selects the item of AValue and returns its index, or
// selects nothing and returns -1 when no row has that value.
int FillItemsFromTextTable(QComboBox* AList, std::span<const TTextTableItem> ATable, int AValue);
// The value of the selected item; AOtherwise without a selection.
int SelectedItemValue(const QComboBox* AList, int AOtherwise);

} // namespace quarvo

/*
 * Fills a combo box with numbered texts that carry integer values, and reads the chosen value
 * back.
 */
#include "runtime/ui/QuarvoTextTableItems.h"

#include "base/QuarvoTexts.h"

#include <QComboBox>

namespace quarvo {

int FillItemsFromTextTable(QComboBox* AList, std::span<const TTextTableItem> ATable, int AValue) {
    AList->clear();
    int found = -1;
    for (const TTextTableItem& row : ATable) {
        if (row.Value == AValue && found < 0) found = AList->count();
        AList->addItem(GetText(row.TextId), row.Value);
    }
    // Set explicitly even for -1, because Qt makes the first item added to an empty box current.
    AList->setCurrentIndex(found);
    return found;
}

int SelectedItemValue(const QComboBox* AList, int AOtherwise) {
    return AList->currentIndex() < 0 ? AOtherwise : AList->currentData().toInt();
}

} // namespace quarvo

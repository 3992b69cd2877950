// Helpers shared by the classes of the grain-size configuration.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo::grainconf {

// Marks the check result invalid with the text; false.
bool Invalid(TTQ_ValidInfo& ValidInfo, quint16 AText);
// The collection options of the configuration's lists: item class, frame option, hint text and least count.
void CollectionInfo(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass, quint64 AFrameOption, quint16 AHint,
                    quint16 AMinItems);
// The answer of a class that offers no clipboard format.
void NoClipboard(TTG_ClipboardInfo& ClipboardInfo);
// The property's text, else the numbered text.
QString NameOrText(const QString& AName, quint16 AText);
// The item at Index as T; nullptr outside the list or for another class.
template <class T> T* ItemOf(const TQ_Quarvo* AList, int Index) {
    return Index >= 0 && Index < AList->Count() ? dynamic_cast<T*>(AList->At(Index)) : nullptr;
}

} // namespace quarvo::grainconf

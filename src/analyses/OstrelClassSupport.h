// Small declaration helpers shared by the classes of the kernel catalogue and of an object's analyses.
#pragma once

#include "base/QuarvoIdentifiers.h"
#include "core/TQ_Property.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Ostrel_Config;
class TXmlNode;

// A text property whose default is a new GUID text.
inline void InitGUIDProperty(TQ_Quarvo& AClass, int AIdent) {
    if (AClass.InitProperty<TQ_PropertyString>(AIdent)) AClass.SetPVString(AIdent, NewGUIDText());
}

// A Boolean stored as a byte.
inline void InitBooleanProperty(TQ_Quarvo& AClass, int AIdent, bool ADefault) {
    if (AClass.InitProperty<TQ_PropertyByte>(AIdent)) AClass.SetPVBoolean(AIdent, ADefault);
}

// The collection options of the catalogue's lists: all buttons but the work button, no change message, no hint, at
// least 0 items, property 1 unique when AUniqueProperty is 1.
inline void CatalogueCollectionOptions(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass,
                                       quint8 AUniqueProperty) {
    AOptions.CollectionClass = AItemClass;
    AOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                      TCollectionFrameOption::tcfb_hideworkbutton};
    AOptions.PropsMsg = 0;
    AOptions.HintRes = 0;
    AOptions.MinItemCount = 0;
    AOptions.MaxItemCount = 0;
    AOptions.CheckUniqueProperty = AUniqueProperty;
}

// The kernel element of a site object's class data, appended to the parent: AResultName with "variation",
// "tree-name" and "full-name" for a result, else AResultName + "Generator" with "use-in-object-ids" = "yes" when
// AUseInObjectIds; then "name" and "guid".
struct TOstrelElementNames {
    QString Variation, TreeName, FullName, Name, GUID;
};
TXmlNode* AddOstrelObjectElement(TXmlNode* AParent, const QString& AResultName, bool AWriteResult,
                                 bool AUseInObjectIds, const TOstrelElementNames& ANames);

// The kernel configuration an object belongs to: the one it lies in, else the program's global one; none.
TQClass_Ostrel_Config* OstrelConfigOf(const TQ_Quarvo* AObject);

} // namespace quarvo

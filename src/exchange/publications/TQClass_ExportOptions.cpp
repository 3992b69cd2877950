/*
 * Sets up the stored properties of the three export option objects and implements the list of real
 * numbers. Each InitProperties first runs the inherited one, then creates its own numbered
 * properties and sets a default only where InitProperty answers true. The setters address the
 * properties by the same numbers, so a number and its setter must stay paired.
 */
#include "exchange/publications/TQClass_ExportOptions.h"

#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ExportOptions_Excel)
QUARVO_CLASS_IMPL(TQClass_ExportOptions_Access)
QUARVO_CLASS_IMPL(TQClass_ExportOptions_CSV)
QUARVO_CLASS_IMPL(TQClass_FloatList)

void TQClass_ExportOptions_Excel::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetOutFileName(QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetHeaderType(TExportHeaderType::meh_Shortname);
    if (InitProperty<TQ_PropertyByte>(3)) SetMesPointWorkSheets(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetStartExcel(true);
}

void TQClass_ExportOptions_Access::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetOutFileName(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetTablename(QString());
}

void TQClass_ExportOptions_CSV::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetOutFileName(QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetHeaderType(TExportHeaderType::meh_Shortname);
}

void TQClass_FloatList::InitProperties() {
    inherited::InitProperties();
    InitPropertyCollection(TQ_PropertyReal::Class());
}

void TQClass_FloatList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.PropertyClass = TQ_PropertyReal::Class();
}

// The cast is unchecked and relies on the new item being of the class passed to the call.
void TQClass_FloatList::AddFloatValue(double AValue) {
    static_cast<TQ_PropertyReal*>(AddPropertyCollectionItem(TQ_PropertyReal::Class(), -1))->SetValue(AValue);
}

double TQClass_FloatList::GetFloatValue(int AIndex) const {
    // With three items the valid indexes are 0 to 2, so 3 and -1 both read 0, which a caller
    // cannot tell from a stored 0.
    if (AIndex < 0 || AIndex >= Count()) return 0;
    const auto* item = dynamic_cast<const TQ_PropertyReal*>(At(AIndex));
    return item ? item->Value() : 0;
}

void TQClass_FloatList::SetFloatValue(int AIndex, double AValue) {
    if (AIndex < 0 || AIndex >= Count()) return;
    if (auto* item = dynamic_cast<TQ_PropertyReal*>(At(AIndex))) item->SetValue(AValue);
}

} // namespace quarvo

#include "exchange/import/TQClass_MesImportOptions.h"

#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QMesImportOptionsRecords)
QUARVO_CLASS_IMPL(TQClass_MesImportParam)
QUARVO_CLASS_IMPL(TQClass_MesImportParams)

void TQClass_QMesImportOptionsRecords::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetAddRecords(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetUpdateRecords(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpDate);
    if (InitProperty<TQ_PropertyByte>(4)) SetUpdateType(TQMesImportRecordUpdateType::qmirup_Replace);
}

void TQClass_MesImportParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyReal>(3)) SetFactor(1.0);
    InitProperty<TQ_PropertyString>(4);
}

QString TQClass_MesImportParam::GetUserClassName() const {
    return SourceField();
}

void TQClass_MesImportParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesImportParam::Class());
}

void TQClass_MesImportParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MesImportParam::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_MesImportParam* TQClass_MesImportParams::Param(int Index) const {
    return dynamic_cast<TQClass_MesImportParam*>(CollectionItemClass(Index));
}

} // namespace quarvo

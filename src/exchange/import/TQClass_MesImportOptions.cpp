/*
 * Gives the persisted import option classes their numbered properties, start values and child
 * objects. Each InitProperties runs the inherited set-up first, then creates its own slots by
 * number, and the typed accessors later read the same numbers, so a number has to agree in the
 * registration table, InitProperties and the accessor. The job options form a small tree of two
 * children, while the older definition is a deeper tree whose lists are collections of one item
 * class each.
 */
#include "exchange/import/TQClass_MesImportOptions.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"

namespace quarvo {

// The names in these tables belong to the numbers used in InitProperties below; a property added
// or renumbered there needs the same change here. The type column has to agree too: Booleans and
// enums are both registered as TQ_PropertyByte. The classes registered without a table have only
// their numbers.
QUARVO_CLASS_IMPL_EX(TQClass_QMesImportOptionsRecords,
                     {{1, "AddRecords", "TQ_PropertyByte"},
                      {2, "UpdateRecords", "TQ_PropertyByte"},
                      {3, "SearchBy", "TQ_PropertyByte"},
                      {4, "UpdateType", "TQ_PropertyByte"}})
QUARVO_CLASS_IMPL_EX(TQClass_QMesImportOptionsValidation,
                     {{2, "CutText", "TQ_PropertyByte"},
                      {3, "IgnorePlausibilityErrors", "TQ_PropertyByte"},
                      {4, "UseAutoDate", "TQ_PropertyByte"},
                      {5, "AutoDate", "TQ_PropertyDateTime"},
                      {6, "UseAutoName", "TQ_PropertyByte"},
                      {7, "AutoName", "TQ_PropertyString"},
                      {8, "DetailProtocol", "TQ_PropertyByte"},
                      {9, "CalcRecordChanges", "TQ_PropertyByte"}})
QUARVO_CLASS_IMPL_EX(TQClass_QMesImportOptions,
                     {{1, "Validation", "TQClass_QMesImportOptionsValidation"},
                      {2, "Records", "TQClass_QMesImportOptionsRecords"}})
QUARVO_CLASS_IMPL(TQClass_MesImportParam)
QUARVO_CLASS_IMPL(TQClass_MesImportParams)
QUARVO_CLASS_IMPL(TQClass_MesImportOptions)
QUARVO_CLASS_IMPL(TQClass_MesImportInvid)
QUARVO_CLASS_IMPL(TQClass_MesImportInvidlist)
QUARVO_CLASS_IMPL(TQClass_MesImportInvids)
QUARVO_CLASS_IMPL(TQClass_MesImport)

void TQClass_QMesImportOptionsRecords::InitProperties() {
    inherited::InitProperties();
    // The default is written only when InitProperty returns true, so a false result leaves the
    // property's value as it is.
    if (InitProperty<TQ_PropertyByte>(1)) SetAddRecords(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetUpdateRecords(false);
    // Stored as the enum's ordinal, here 0; qmirsb_SmpID would be 2. Reordering the enum members
    // would change the meaning of values already stored.
    if (InitProperty<TQ_PropertyByte>(3)) SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpDate);
    if (InitProperty<TQ_PropertyByte>(4)) SetUpdateType(TQMesImportRecordUpdateType::qmirup_Replace);
}

void TQClass_QMesImportOptionsValidation::InitProperties() {
    inherited::InitProperties();
    // Numbering starts at 2; moving the properties down to close the gap would part them from the
    // registered numbers and the accessors.
    if (InitProperty<TQ_PropertyByte>(2)) SetCutText(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetIgnorePlausibilityErrors(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetUseAutoDate(false);
    // Evaluated when the default is set, so two objects created at different moments start with
    // different dates.
    if (InitProperty<TQ_PropertyDateTime>(5)) SetAutoDate(Now());
    if (InitProperty<TQ_PropertyByte>(6)) SetUseAutoName(false);
    // No default is set, and the result of InitProperty is not needed.
    InitProperty<TQ_PropertyString>(7);
    if (InitProperty<TQ_PropertyByte>(8)) SetDetailProtocol(false);
    if (InitProperty<TQ_PropertyByte>(9)) SetCalcRecordChanges(false);
}

void TQClass_QMesImportOptions::InitProperties() {
    inherited::InitProperties();
    // The child numbers are the ones Validation() and Records() ask for; swapping them would make
    // each getter request the wrong class.
    InitQuarvoClass(TQClass_QMesImportOptionsValidation::Class(), 1);
    InitQuarvoClass(TQClass_QMesImportOptionsRecords::Class(), 2);
}

QString TQClass_QMesImportOptions::GetUserClassName() const {
    return GetText(2303);
}

TQClass_QMesImportOptionsValidation* TQClass_QMesImportOptions::Validation() const {
    return GetObjectAs<TQClass_QMesImportOptionsValidation>(1);
}

TQClass_QMesImportOptionsRecords* TQClass_QMesImportOptions::Records() const {
    return GetObjectAs<TQClass_QMesImportOptionsRecords>(2);
}

void TQClass_MesImportParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyReal>(3)) SetFactor(1.0);
    InitProperty<TQ_PropertyString>(4);
}

QString TQClass_MesImportParam::GetUserClassName() const {
    // The caption follows the link's column name and is empty as long as no source field is set.
    return SourceField();
}

void TQClass_MesImportParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesImportParam::Class());
}

void TQClass_MesImportParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call so that these values have the last word. The item class must be
    // the one passed to LoadClassCollection above and cast to in Param().
    CollectionOptions.CollectionClass = TQClass_MesImportParam::Class();
    // A list without any links is valid.
    CollectionOptions.MinItemCount = 0;
}

TQClass_MesImportParam* TQClass_MesImportParams::Param(int Index) const {
    // The cast gives null for an item of another class, so callers have to check the result.
    return dynamic_cast<TQClass_MesImportParam*>(CollectionItemClass(Index));
}

// ---------------------------------------------------------------------------------------------------------------
// Older definitions

void TQClass_MesImportOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDoUpdate(false);
    // IV_upExistChange is stored as 0 and IV_upImportParams as 4; the order of IV_upMode is
    // therefore part of the stored format.
    if (InitProperty<TQ_PropertyByte>(2)) SetRecordHandlingType(IV_upMode::IV_upExistChange);
    if (InitProperty<TQ_PropertyByte>(3)) SetRecordHandlingIgnore(false);
    InitProperty<TQ_PropertyString>(4);
    // The search keys are two independent flags here, so both or neither can be set, unlike the
    // single SearchBy value of the job's record options.
    if (InitProperty<TQ_PropertyByte>(5)) SetSearchDateTime(true);
    if (InitProperty<TQ_PropertyByte>(6)) SetSearchSmpName(false);
}

void TQClass_MesImportInvid::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_MesImportInvidlist::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesImportInvid::Class());
}

void TQClass_MesImportInvidlist::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MesImportInvid::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_MesImportInvid* TQClass_MesImportInvidlist::Invid(int Index) const {
    return dynamic_cast<TQClass_MesImportInvid*>(CollectionItemClass(Index));
}

void TQClass_MesImportInvids::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The assignments sit one level down, in a collection of their own, because this object also
    // holds the source column.
    InitQuarvoClass(TQClass_MesImportInvidlist::Class(), 2);
}

TQClass_MesImportInvidlist* TQClass_MesImportInvids::MesImportInvidList() const {
    return GetObjectAs<TQClass_MesImportInvidlist>(2);
}

void TQClass_MesImport::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_MesImportOptions::Class(), 1);
    InitQuarvoClass(TQClass_MesImportParams::Class(), 2);
    InitQuarvoClass(TQClass_MesImportInvids::Class(), 3);
    // Same class as child 2; only the number tells the two parameter lists apart, so
    // MesImportParams() must keep reading 2 and MesImportParamExt() 4.
    InitQuarvoClass(TQClass_MesImportParams::Class(), 4);
}

TQClass_MesImportOptions* TQClass_MesImport::MesImportOptions() const {
    return GetObjectAs<TQClass_MesImportOptions>(1);
}

TQClass_MesImportParams* TQClass_MesImport::MesImportParams() const {
    return GetObjectAs<TQClass_MesImportParams>(2);
}

TQClass_MesImportInvids* TQClass_MesImport::MesImportInvids() const {
    return GetObjectAs<TQClass_MesImportInvids>(3);
}

TQClass_MesImportParams* TQClass_MesImport::MesImportParamExt() const {
    return GetObjectAs<TQClass_MesImportParams>(4);
}

} // namespace quarvo

// The input-mask editor's records: the record count and the versions of category tables, moving between records,
// adding, duplicating and deleting them, removing an empty last layer, and the texts of the variable labels.
#include "editors/objectdata/TQuarvoMaskEditor.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Mask.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QSet>

namespace quarvo {

namespace {

// For the three kinds named here RecordCount is 1, CategorieTable is false, and records can be
// neither added nor deleted.
bool TableBound(TTITEdType AKind) {
    return AKind != TTITEdType::MSKEdGeneralData && AKind != TTITEdType::MSKEdSingleRecord &&
           AKind != TTITEdType::MSKEdGroundDescription;
}

// The field of a record that holds its version, by category.
QString VersionField(TCategorieTableType ACategory) {
    switch (ACategory) {
    case TCategorieTableType::CatT_Piezometer: return QStringLiteral("TOURID");
    case TCategorieTableType::CatT_DataSequence: return QStringLiteral("SNDID");
    case TCategorieTableType::CatT_Pumpingtest: return QStringLiteral("SUBID");
    case TCategorieTableType::CatT_LayerDescription:
    case TCategorieTableType::CatT_SaveWellDesign: return QStringLiteral("INTV");
    }
    return QString();
}

// The delete question of a category and its caption.
std::pair<int, int> DeleteQuestion(TCategorieTableType ACategory) {
    // The first number is the question and the second its caption, the order in which AskYes takes
    // them: a layer description asks 2309 under caption 2307.
    switch (ACategory) {
    case TCategorieTableType::CatT_Piezometer: return {5172, 5623};
    case TCategorieTableType::CatT_DataSequence: return {5172, 2176};
    case TCategorieTableType::CatT_LayerDescription: return {2309, 2307};
    case TCategorieTableType::CatT_Pumpingtest: return {2765, 2766};
    case TCategorieTableType::CatT_SaveWellDesign: return {5172, 5623};
    }
    return {5172, 5623};
}

// The text of every field of the record in field order.
QStringList RecordValues(const TQClass_Table& ATable, const TQClass_Record& ARecord) {
    QStringList Values;
    const int Count = ATable.TableStructure()->GetFieldDefs()->Count();
    Values.reserve(Count);
    // MakeRecord stores this list and RecordUntyped compares a later one with it, so both must be
    // built in the same field order.
    for (int i = 0; i < Count; ++i) Values << ARecord.GetValue(i);
    return Values;
}

// A main layer of a table whose layers have components, with at least one component.
bool HasSubLayers(const TQClass_Table& ATable, const TQClass_Record& ARecord) {
    const TQClass_TableStructure* Structure = ATable.TableStructure();
    const int IDField = Structure->GetDepthLayerIDFld();
    const int CountField = Structure->GetDepthLayerCntFld();
    // A counter of 0 marks a main layer. A component with counter 1, say, is answered with false
    // here, before anything is counted.
    if (!Structure->GetDescription()->IsLayerDataTableWithComponents() || IDField < 0 || CountField < 0 ||
        ARecord.GetValueInt(CountField) != 0)
        return false;
    // Components are counted by the ID of their layer: a main layer with ID 3 and two components
    // gives 2 > 0, so true.
    return ATable.GetTypeDependedRecordCount(ARecord.GetValueInt(IDField)) > 0;
}

// Any answer other than Yes counts as a refusal. Both numbers are narrowed to quint16 and must fit
// into it.
bool AskYes(int AText, int ACaption) {
    return MsgDlgButtonsRes(quint16(AText), quint16(ACaption), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                            TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation) == mrYes;
}

} // namespace

// ---- record access

TQClass_Record* TQuarvoMaskEditor::LayerRecord(int AIndex) const {
    // ActLayerID takes part only in the layer editor, where -1 stands for the main layers and
    // another value for the components of that layer. The other kinds always pass -1.
    if (!QuarvoObject || AIndex < 0) return nullptr;
    return QuarvoObject->TABLES_GetRecord(FTableDescriptor, AIndex,
                                          EdType == TTITEdType::MSKEdLayers ? ActLayerID : -1);
}

// Kinds without a table of their own count as one record, which leaves CanNavigate nowhere to go
// from index 0. For the rest the count follows ActLayerID, so inside a layer its components are
// counted.
int TQuarvoMaskEditor::RecordCount() const {
    if (!TableBound(EdType) || !QuarvoObject) return 1;
    return QuarvoObject->TABLES_GetTypeDependedRecordCount(FTableDescriptor, ActLayerID);
}

QString TQuarvoMaskEditor::CurrentStructureDescriptor() const {
    const TQClass_TableStructure* Structure = EditTableStructure();
    return Structure ? Structure->GetStructureDescriptor() : QString();
}

// ACategory may be read only after a true result. Without an object or a bound table the lookup is
// skipped and the caller's variable stays unset.
bool TQuarvoMaskEditor::CategorieTable(TCategorieTableType& ACategory) const {
    return QuarvoObject && TableBound(EdType) && QuarvoObject->CATTABS_GetCategorieTableType(FTableDescriptor, ACategory);
}

// Not the plain opposite of WellWithVersions: both are false without an object and for all kinds
// but MSKEdWellGeneralData.
bool TQuarvoMaskEditor::WellWithoutVersions() const {
    return EdType == TTITEdType::MSKEdWellGeneralData && QuarvoObject && !QuarvoObject->WELL_HasVersions();
}

bool TQuarvoMaskEditor::WellWithVersions() const {
    return EdType == TTITEdType::MSKEdWellGeneralData && QuarvoObject && QuarvoObject->WELL_HasVersions();
}

// Takes the version from one of three places: the table descriptor, the position of the record, or
// the version field of the record. A result of -1 means that there is none.
int TQuarvoMaskEditor::CurrentCategorieVersion() const {
    if (!QuarvoObject) return -1;
    if (const TQClass_TableStructure* Structure = EditTableStructure()) {
        const int Type = Structure->GetDescription()->Tab_Type();
        // These two table types have their version in the descriptor. They are handled before the
        // record is looked up, so an empty table gives its version too.
        if (Type == 19 || Type == 23) return TQClass_QuarvoObject::CATTABS_GetTableVersion(FTableDescriptor);
    }
    TCategorieTableType Category;
    const TQClass_Record* Record = CurrentRecord();
    if (!CategorieTable(Category) || !Record) return -1;
    // A saved well design is looked up by the position of its record, not by a field value.
    if (Category == TCategorieTableType::CatT_SaveWellDesign)
        return QuarvoObject->WELL_GetVersionByRecordCnt(FCurrentRecordIndex);
    return Record->GetValueInt(VersionField(Category));
}

// ---- what the record tools may do

bool TQuarvoMaskEditor::State_CanAddRecord() const {
    // Table option 4 blocks adding and deleting alike, while 7 blocks adding only and 6 deleting
    // only.
    if (!FInEditMode || !QuarvoObject || !TableBound(EdType)) return false;
    const TQClass_TableStructure* Structure = EditTableStructure();
    return Structure && !Structure->HasTableOption(4) && !Structure->HasTableOption(7);
}

bool TQuarvoMaskEditor::State_CanDuplicateRecord() const {
    return State_CanAddRecord() && !VUKEAbf();
}

bool TQuarvoMaskEditor::State_CanDeleteRecord() const {
    if (!FInEditMode || !QuarvoObject || !TableBound(EdType)) return false;
    const TQClass_TableStructure* Structure = EditTableStructure();
    const TQClass_Table* Table = DataTable();
    if (!Structure || !Table || Structure->HasTableOption(4) || Structure->HasTableOption(6)) return false;
    // LayerRecord's index is not enough to tell whether a record exists, so an empty table is
    // ruled out by its own count.
    if (Table->RecordCount() == 0) return false;
    // In the general data of a well the first record cannot be deleted: index 0 gives false, index
    // 1 and above true.
    return EdType != TTITEdType::MSKEdWellGeneralData || FCurrentRecordIndex > 0;
}

// True for a record of a Vuke object type whose field 44 is filled; such a record may not be
// duplicated. The field is addressed by position, so this depends on the field order of those
// structures.
bool TQuarvoMaskEditor::VUKEAbf() const {
    const TQClass_Record* Record = CurrentRecord();
    return Record && IsVukeObjectType(CurrentStructureDescriptor()) && !Record->GetValue(44).isEmpty();
}

bool TQuarvoMaskEditor::SubLayerEnabled() const {
    const TQClass_Record* Record = CurrentRecord();
    if (!Record) return true;
    const QString Descriptor = CurrentStructureDescriptor();
    // In these two structures a main layer can have components only while its field 7 is empty.
    // Inside a layer (ActLayerID other than -1) the field is not looked at.
    if (SameText(Descriptor, QStringLiteral("TARVSD")) || SameText(Descriptor, QStringLiteral("NIFASD")))
        return ActLayerID != -1 || Record->GetValue(7).isEmpty();
    if (!IsVukeObjectType(Descriptor)) return true;
    // For Vuke types one HBS1 code of type 1 or 2 is enough to close the sublayers. Structures
    // that are neither of these nor the two above have returned true already.
    return !Record->GetValueHasCodeType(QStringLiteral("HBS1"), 1) &&
           !Record->GetValueHasCodeType(QStringLiteral("HBS1"), 2);
}

bool TQuarvoMaskEditor::CanNavigate(TEditorNavigation ANavigation) const {
    const int Count = RecordCount();
    switch (ANavigation) {
    case TEditorNavigation::engd_GotoFirst:
    case TEditorNavigation::engd_GotoPrev:
        return FCurrentRecordIndex > 0;
    case TEditorNavigation::engd_GotoLast:
        return FCurrentRecordIndex < Count - 1;
    case TEditorNavigation::engd_GotoNext:
        // Next stays available on the last layer because Navigate appends one there. With five
        // layers and index 4, Last is off (4 < 4 fails) while Next is on, provided that a record
        // can be added.
        return FCurrentRecordIndex < Count - 1 ||
               (FInEditMode && EdType == TTITEdType::MSKEdLayers && State_CanAddRecord());
    case TEditorNavigation::engd_Create:
        // New records come from InsertRecord, not from navigation; Navigate ignores this value for
        // plain tables as well.
        return false;
    }
    return false;
}

// ---- moving

void TQuarvoMaskEditor::Navigate(TEditorNavigation ANavigation) {
    // Nothing moves while the syntax check fails. Category tables then let the site object find
    // the version to go to, and other tables move by index.
    if (!QuarvoObject || !CheckSyntax(false)) return;
    TCategorieTableType Category;
    if (CategorieTable(Category)) {
        auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject);
        if (!Edit) return;
        int Index = FCurrentRecordIndex;
        // A result of -1 means that no other version was reached. Nothing has been posted or moved
        // by then.
        if (Edit->EDIT_NavigateVersion(Category, ANavigation, Index) == -1) return;
        // Posting works on the record at FCurrentRecordIndex, so it has to come before the index
        // changes; otherwise the typed text would go into the version being entered.
        PostDataEdit();
        SetCurrentRecordIndex(Index);
        ShowData(true);
        return;
    }
    const int Count = RecordCount();
    switch (ANavigation) {
    case TEditorNavigation::engd_GotoLast:
        if (FCurrentRecordIndex >= Count - 1) return;
        PostDataEdit();
        // The count is taken again, so that the index fits the table as posting and its handler
        // left it.
        SetCurrentRecordIndex(RecordCount() - 1);
        break;
    case TEditorNavigation::engd_GotoNext:
        if (FInEditMode) {
            // An empty layer is not left forwards: it would stay behind as an empty layer among filled ones.
            if (EdType == TTITEdType::MSKEdLayers && NothingTyped()) return;
            PostDataEdit();
            // On the last of three layers (index 2) the step forward makes a record at index 3,
            // and the index follows below. Other kinds of table stop here, but their input has
            // been posted.
            if (FCurrentRecordIndex >= RecordCount() - 1) {
                if (EdType != TTITEdType::MSKEdLayers || !State_CanAddRecord()) return;
                MakeRecord(FCurrentRecordIndex + 1, true);
                SwitchToMask(0, true);
            }
        } else if (FCurrentRecordIndex >= Count - 1) {
            return;
        }
        SetCurrentRecordIndex(FCurrentRecordIndex + 1);
        break;
    case TEditorNavigation::engd_GotoFirst:
    case TEditorNavigation::engd_GotoPrev: {
        if (FCurrentRecordIndex <= 0) return;
        // A removed empty last layer has stepped back already.
        const bool Removed = PostDataEdit();
        // If the empty last layer was at index 4, PostDataEdit has already set the index to 3. One
        // more step back would land on 2 and skip a layer.
        if (ANavigation == TEditorNavigation::engd_GotoFirst)
            SetCurrentRecordIndex(0);
        else if (!Removed)
            SetCurrentRecordIndex(FCurrentRecordIndex - 1);
        break;
    }
    case TEditorNavigation::engd_Create:
        return;
    }
    ShowData(true);
}

// Makes the record at the index if it is missing, and so can be called for a place that has none
// yet. MakeRecord gets the index as SetCurrentRecordIndex left it, and the mask is chosen again
// only if a record was made.
void TQuarvoMaskEditor::SetLayerRecord(int AIndex, bool ATrySetFocus) {
    SetCurrentRecordIndex(AIndex);
    if (QuarvoObject && TableBound(EdType) && MakeRecord(FCurrentRecordIndex, false)) SwitchToMask(0, true);
    ShowData(ATrySetFocus);
}

// ---- adding

// The first step of adding a record: a new version, or a new layer at the current index. False when nothing was
// added.
bool TQuarvoMaskEditor::AddRecordStep() {
    if (!State_CanAddRecord() || !CheckSyntax(false)) return false;
    TCategorieTableType Category;
    if (CategorieTable(Category)) {
        auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject);
        int Index = FCurrentRecordIndex;
        // Index is filled by the call, and -1 means that no version was created. The post that
        // follows still concerns the old record, because FCurrentRecordIndex has not changed yet.
        if (!Edit || Edit->EDIT_NavigateVersion(Category, TEditorNavigation::engd_Create, Index) == -1) return false;
        PostDataEdit();
        SetCurrentRecordIndex(Index);
        if (OnAfterInsertRecord) OnAfterInsertRecord(DataTable(), CurrentRecord(), false);
        return true;
    }
    // A layer without input blocks the next one, so repeated calls do not pile up empty layers.
    if (EdType != TTITEdType::MSKEdLayers || NothingTyped()) return false;
    // Must come before the insertion. The new layer takes over the current index, and text
    // committed later would end up in it and not in the layer where it was typed.
    PostDataEdit();
    if (!QuarvoObject->LAYERS_RecordNeeded(FTableDescriptor, FCurrentRecordIndex, ActLayerID, true)) return false;
    // The last argument tells the handler whether the record is a copy: false here, true from
    // DuplicateRecord.
    if (OnAfterInsertRecord) OnAfterInsertRecord(DataTable(), CurrentRecord(), false);
    SwitchToMask(0, true);
    return true;
}

void TQuarvoMaskEditor::InsertRecord() {
    // AddRecordStep leaves showing the record to its caller, since AppendBarCodeRecord has to fill
    // it first.
    if (AddRecordStep()) ShowData(true);
}

void TQuarvoMaskEditor::AppendBarCodeRecord(const QString& ABarCode) {
    if (!OnAddBarCodeRecord || !AddRecordStep()) return;
    // -1 stands for no field to focus; 0 is a valid field.
    int FocusField = -1;
    bool Complete = false;
    OnAddBarCodeRecord(DataTable(), CurrentRecord(), ABarCode, FocusField, Complete);
    // The record is shown after the handler has run, so the values it took from the bar code
    // appear at once.
    ShowData(true);
    const TQClass_Table* Table = DataTable();
    if (FocusField < 0 || !Table || !FInputMask) return;
    const QString Name = Table->TableStructure()->GetFieldDefs()->GetFieldName(FocusField);
    if (TQClass_MaskItem_Edit* Item = FInputMask->FindItem_Edit(Name))
        if (auto* Control = qobject_cast<QWidget*>(Item->EditComponent)) {
            // The focus moves for the program and not because the user has finished a field, so
            // validation is skipped during the move.
            ScopedValue<bool> Guard(FSkipValidation, true);
            Control->setFocus();
        }
}

// ADestinationIndex counts for layers only. For a category table the site object copies the
// version and supplies the index of the copy.
bool TQuarvoMaskEditor::DuplicateRecord(int ADestinationIndex) {
    if (!State_CanDuplicateRecord() || NothingTyped() || !QuarvoObject) return false;
    // The text in the focused field has to reach the record before it is copied. NothingTyped was
    // tested above, so this call does not remove the source as an empty last layer.
    PostDataEdit();
    TCategorieTableType Category;
    if (CategorieTable(Category)) {
        const int Version = CurrentCategorieVersion();
        int Index = -1;
        if (Category == TCategorieTableType::CatT_LayerDescription) {
            if (QuarvoObject->LAYERS_CopyVersion(Version, Index) == -1) return false;
        } else if (Category == TCategorieTableType::CatT_SaveWellDesign) {
            int Copy = QuarvoObject->WELL_CopyVersion(Version);
            auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject);
            if (Copy == -1 || !Edit) return false;
            // WELL_CopyVersion gives a version number, which is turned into a record index here;
            // LAYERS_CopyVersion fills the index itself.
            Edit->EDIT_PrepareVersion(Category, Copy, Index);
        } else {
            return false;
        }
        SetCurrentRecordIndex(Index);
        ShowData(true);
        return true;
    }
    TQClass_Table* Table = DataTable();
    // The source is fetched before the insertion because its index may shift: copying layer 2 to
    // index 2 moves the source to 3, while the pointer still names it.
    const TQClass_Record* Source = CurrentRecord();
    if (EdType != TTITEdType::MSKEdLayers || !Source || !Table) return false;
    if (!QuarvoObject->LAYERS_RecordNeeded(FTableDescriptor, ADestinationIndex, ActLayerID, true)) return false;
    TQClass_Record* Copy = LayerRecord(ADestinationIndex);
    if (!Copy) return false;
    const TQClass_TableStructure* Structure = Table->TableStructure();
    const int IDField = Structure->GetDepthLayerIDFld();
    const int CountField = Structure->GetDepthLayerCntFld();
    // A component keeps the place in its layer that the site object gave it.
    const QString OwnID = IDField >= 0 ? Copy->GetValue(IDField) : QString();
    const QString OwnCount = CountField >= 0 ? Copy->GetValue(CountField) : QString();
    // Copies the keys of the source along with its values, which is why the copy's own keys were
    // read before. If the copy was given ID 7 and the source has ID 4, the copy now has 4 and is
    // set back to 7. Components are counted by this ID, so two layers with the same ID would both
    // claim them.
    Copy->AssignValues(Source);
    if (IDField >= 0) Copy->SetValue(IDField, OwnID);
    if (CountField >= 0) Copy->SetValue(CountField, OwnCount);
    Copy->SetRecordState(TRecordState::trst_update);
    Table->Edit_AfterRecordDuplicate(Copy);
    // A main layer's copy would end where its source ends: its depth-to is entered anew.
    if (ActLayerID == -1 && Structure->GetDepthToFldNr() >= 0) Copy->SetValue(Structure->GetDepthToFldNr(), QString());
    SetCurrentRecordIndex(ADestinationIndex);
    SwitchToMask(0, true);
    ShowData(true);
    if (OnAfterInsertRecord) OnAfterInsertRecord(Table, Copy, true);
    return true;
}

// ---- deleting

void TQuarvoMaskEditor::DeleteRecord() {
    // The order matters: first the cases that refuse deletion, then the question to the user, then
    // the veto of OnBeforeDeleteRecord, and only then the deletion.
    if (!State_CanDeleteRecord()) return;
    TCategorieTableType Category;
    const bool IsCategory = CategorieTable(Category);
    // Read at the start, while the current record still exists to tell its version.
    const int Version = CurrentCategorieVersion();
    if (IsCategory) {
        if (Category == TCategorieTableType::CatT_LayerDescription &&
            QuarvoObject->LAYERS_SEP3SchichtVersionIsERST(Version)) {
            MsgDlgRes(4455, 2307, TMsgDlgType::mtInformation);
            return;
        }
        if (Category == TCategorieTableType::CatT_SaveWellDesign && QuarvoObject->WELL_VersionHasMeasurements()) {
            MsgDlgResFmt(2682, {GetText(2441)}, 2159, TMsgDlgType::mtInformation);
            return;
        }
        const auto [Text, Caption] = DeleteQuestion(Category);
        if (!AskYes(Text, Caption)) return;
    } else if (!AskYes(2145, 2144)) {
        return;
    }
    TQClass_Table* Table = DataTable();
    bool Allow = true;
    if (OnBeforeDeleteRecord) OnBeforeDeleteRecord(Table, CurrentRecord(), Allow);
    // The handler gets Allow as true and stops the deletion by clearing it. Nothing has been
    // changed up to here.
    if (!Allow) return;
    if (IsCategory) {
        // Deleting returns the version to show next. EDIT_PrepareVersion turns it into a record
        // index; Index stays 0 if the object is not an edit object.
        int Next = Category == TCategorieTableType::CatT_SaveWellDesign
                       ? QuarvoObject->WELL_DeleteVersion(Version)
                       : QuarvoObject->CATTABS_DeleteVersion(Category, Version);
        int Index = 0;
        if (auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject))
            Edit->EDIT_PrepareVersion(Category, Next, Index);
        SetCurrentRecordIndex(Index);
        ShowData(true);
    } else {
        if (Table) Table->DeleteObjectRecord(CurrentRecord());
        int Index = FCurrentRecordIndex;
        // The count is taken after the deletion. With the last of five layers gone, index 4 is
        // greater than 3 and steps back to 3; after deleting index 2 the index stays and shows the
        // layer that followed.
        if (Index > RecordCount() - 1) --Index;
        SwitchToMask(0, true);
        SetLayerRecord(Index, true);
    }
    if (OnAfterDeleteRecord) OnAfterDeleteRecord(DataTable());
}

// Finishes the input of the current record before it is left. The result is true only if the
// record was removed as an empty last one; false also covers a normal post, so it does not signal
// failure.
bool TQuarvoMaskEditor::PostDataEdit() {
    if (!FInEditMode) return false;
    // Only the last record may go this way, and only in the layer editor or for a well without
    // versions. Defaults alone do not count as input, because NothingTyped sees through them.
    if (QuarvoObject && (EdType == TTITEdType::MSKEdLayers || WellWithoutVersions()) && CurrentRecord() &&
        FCurrentRecordIndex == RecordCount() - 1 && NothingTyped()) {
        QuarvoObject->LAYERS_DeleteRecord(FTableDescriptor, FCurrentRecordIndex, ActLayerID);
        // Keeps the index on an existing record: from 4 it goes to 3. At 0 it stays.
        if (FCurrentRecordIndex > 0) SetCurrentRecordIndex(FCurrentRecordIndex - 1);
        ShowRecordTexts();
        return true;
    }
    if (!HasData()) return false;
    // The focused field is committed first, so that OnRecordPost sees the text typed last.
    CommitFocusedField();
    if (OnRecordPost && CurrentRecord()) OnRecordPost(DataTable(), CurrentRecord());
    return false;
}

void TQuarvoMaskEditor::ReleaseData() {
    if (!QuarvoObject || (EdType != TTITEdType::MSKEdLayers && !WellWithoutVersions())) return;
    // Records with nothing but defaults are not empty, so they are dropped by comparison first.
    // The call after it then handles a last record that is really empty.
    DropUntypedRecords();
    QuarvoObject->TABLES_DeleteLastEmptyRecord(FTableDescriptor, ActLayerID);
}

// ---- records made for showing

// A record made to be shown gets the defaults of its fields (and a layer its keys, a version layer its version and
// group), so it is not empty: what it was given is remembered, and while it holds just that, nobody typed into it.

bool TQuarvoMaskEditor::MakeRecord(int AIndex, bool AInsert) {
    // The records before and after the call are compared by address, so records made along the way
    // are noted too. The caller must have checked QuarvoObject.
    const TQClass_Table* Before = DataTable();
    QSet<const TQClass_Record*> Known;
    for (int i = 0; Before && i < Before->RecordCount(); ++i) Known.insert(Before->GetRecord(i));
    if (!QuarvoObject->LAYERS_RecordNeeded(FTableDescriptor, AIndex, ActLayerID, AInsert)) return false;
    // The table is fetched again because there may have been none before the call.
    if (const TQClass_Table* Table = DataTable())
        for (int i = 0; i < Table->RecordCount(); ++i)
            if (const TQClass_Record* Record = Table->GetRecord(i); !Known.contains(Record))
                FMadeRecords.push_back({Record->RecordID, RecordValues(*Table, *Record)});
    return true;
}

bool TQuarvoMaskEditor::RecordUntyped(const TQClass_Record* ARecord) const {
    const TQClass_Table* Table = ARecord ? DataTable() : nullptr;
    // The lookup by ID must lead back to the same record, which rules out a record that is not in
    // this table. A layer with components counts as used, whatever its own fields hold.
    if (!Table || Table->FindRecordByRecordID(ARecord->RecordID) != ARecord || HasSubLayers(*Table, *ARecord))
        return false;
    // Compares the values with the noted ones. If a depth was preset to 1.50, typing 2.00 makes
    // the record typed, and typing 1.50 again makes it untyped. A record that is not in the list
    // was not made for showing and is never untyped.
    for (const TMadeRecord& Made : FMadeRecords)
        if (Made.RecordID == ARecord->RecordID) return RecordValues(*Table, *ARecord) == Made.Values;
    return false;
}

bool TQuarvoMaskEditor::NothingTyped() const {
    // A blank mask is enough by itself; a mask that shows something still counts as untyped if the
    // record holds just what it was given when made.
    return MaskIsEmpty() || RecordUntyped(CurrentRecord());
}

void TQuarvoMaskEditor::DropUntypedRecords() {
    std::vector<TMadeRecord> Made;
    // The list is taken over and left empty even if the method returns early, so old entries
    // cannot be applied to a table shown later.
    Made.swap(FMadeRecords);
    TQClass_Table* Table = QuarvoObject ? DataTable() : nullptr;
    if (!Table || (EdType != TTITEdType::MSKEdLayers && !WellWithoutVersions())) return;
    bool Dropped = false;
    // Runs from the newest to the oldest. A component made after its layer is dropped first; the
    // layer then has no components left and can be dropped in the same pass.
    for (auto It = Made.rbegin(); It != Made.rend(); ++It) {
        TQClass_Record* Record = Table->FindRecordByRecordID(It->RecordID);
        // Leaves out records that are already gone, layers that have components, and records whose
        // values have changed since they were made.
        if (!Record || HasSubLayers(*Table, *Record) || RecordValues(*Table, *Record) != It->Values) continue;
        Table->DeleteObjectRecord(Record);
        Dropped = true;
    }
    if (!Dropped) return;
    // Moves an index beyond the end back to the last record: index 3 with two records left becomes
    // 1.
    if (FCurrentRecordIndex > 0 && FCurrentRecordIndex >= RecordCount()) SetCurrentRecordIndex(RecordCount() - 1);
    // while a mask choice runs the mask shown may be freed already: the views are built again on the mask read
    if (!InSelectNewMask) ShowRecordTexts();
}

// ---- variable labels

QString TQuarvoMaskEditor::VarLabelText(const QString& AMacro) {
    // These two macros need no record, so they are answered before one is looked up. The index
    // counts from 0 but is shown from 1.
    if (SameText(AMacro, QStringLiteral("$RecCount$"))) return QString::number(RecordCount());
    if (SameText(AMacro, QStringLiteral("$RecIdx$"))) return QString::number(FCurrentRecordIndex + 1);
    static const char* const Tokens[] = {"$Prev$", "$Next$", "$MainPetro$", "$MainFrom$", "$MainTo$", "$SubCount$"};
    int Token = -1;
    // The position in Tokens is the case number in the switch below, so the two must be changed
    // together.
    for (int i = 0; i < 6; ++i)
        if (SameText(AMacro, QLatin1String(Tokens[i]))) Token = i;
    TQClass_Record* Record = CurrentRecord();
    if (Token < 0) {
        if (!QuarvoObject || !Record) return QString();
        // A text that is none of the known macros is translated by the site object with the data
        // of the current record.
        return QuarvoObject->TRANSLATE_RecordData(AMacro, GlobalTranslationLanguage, GetQuarvoCurrentUnitSystem(),
                                                  Record, EditTableStructure(),
                                                  TSVO_TransOpts{TSVO_TransOpt::to_UseInputLanguage});
    }
    const TQClass_Table* Table = QuarvoObject ? QuarvoObject->TABLES_FindTable(FTableDescriptor) : nullptr;
    if (!Table || !Record) return QString();
    const TQClass_TableStructure* Structure = Table->TableStructure();
    const int IDField = Structure->GetDepthLayerIDFld();
    const int CountField = Structure->GetDepthLayerCntFld();
    const bool Components = Structure->GetDescription()->LayerHasComponents() && IDField >= 0 && CountField >= 0;
    const TQClass_FieldDef* DepthTo = Structure->GetDepthToFld();
    // Depths arrive in the basic unit and are shown in the current unit system; a structure
    // without a depth-to field gives an empty text.
    const auto Depth = [&](double AValue) {
        return DepthTo ? DepthTo->UnitConvertFromBasicValue(AValue, TFieldUnitType::FieldUnitSystemUnit,
                                                            GetQuarvoCurrentUnitSystem(), true)
                       : QString();
    };
    switch (Token) {
    case 0:
    case 1: {
        // Looks at the neighbour on the same level: from index 2, $Prev$ reads 1 and $Next$ reads
        // 3, and with components only within ActLayerID. If there is no neighbour, the label stays
        // empty.
        const TQClass_Record* Other = Components ? Table->FindRecord(FCurrentRecordIndex + (Token == 0 ? -1 : 1),
                                                                     ActLayerID, IDField, CountField)
                                                 : Table->FindRecord(FCurrentRecordIndex + (Token == 0 ? -1 : 1));
        if (!Other || !DepthTo) return QString();
        return DepthTo->UnitConvertFromBasic(Other->GetValue(Structure->GetDepthToFldNr()),
                                             TFieldUnitType::FieldUnitSystemUnit, GetQuarvoCurrentUnitSystem(), true);
    }
    case 2:
    case 3:
    case 4: {
        // The main layer macros make sense only while the components of a layer are shown; among
        // the main layers they are empty.
        if (ActLayerID == -1 || !Components) return QString();
        double From = 0;
        double To = 0;
        // One call returns the text and fills both depths. The PETRO field is named only for
        // $MainPetro$; the depth macros use just From or To.
        const QString Petro = QuarvoObject->LAYERS_GetMainFromTo(
            Table, ActLayerID, Token == 2 ? QStringLiteral("PETRO") : QString(), From, To);
        if (Token == 2) return Petro;
        return Depth(Token == 3 ? From : To);
    }
    case 5:
        // The reverse of the macros above: components are counted only for a main layer, by the ID
        // of the current record.
        if (ActLayerID != -1 || !Components) return QString();
        return QString::number(Table->GetTypeDependedRecordCount(Record->GetValueInt(IDField)));
    }
    return QString();
}

// A negative APage refreshes all pages, otherwise only the page with that number. Labels with
// fixed text and labels without a control are passed over.
void TQuarvoMaskEditor::RefreshVarLabels(int APage) {
    if (!FInputMask) return;
    const TQClass_TableStructure* Structure = EditTableStructure();
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p) {
        if (APage >= 0 && p != APage) continue;
        const TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(p);
        for (int i = 0; i < Page->MaskItems()->Count(); ++i) {
            auto* Label = dynamic_cast<TQClass_MaskItem_Label*>(Page->MaskItem(i));
            if (!Label || !Label->IsVarText()) continue;
            auto* Control = qobject_cast<TQuarvoLabel*>(Label->LabelComponent);
            if (!Control) continue;
            // The macro itself depends on the language: it is read from the label's texts in the
            // data input language and then evaluated.
            QString Text = VarLabelText(Label->LabelLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
            // The unit placeholder is replaced in the finished text. If the label names no field,
            // or one the structure does not have, the placeholder stays as it is.
            if (!Label->Field_Name().isEmpty() && Structure)
                if (const TQClass_FieldDef* Field = Structure->GetFieldDefs()->FindFieldDef(Label->Field_Name()))
                    Text.replace(QStringLiteral("$%U$"),
                                 Field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, CurrentUnitSystem));
            Control->SetCaption(Text);
        }
    }
}

} // namespace quarvo

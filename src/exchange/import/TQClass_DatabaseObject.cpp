/*
 * Merges a changed version of an object's data tables into this object and writes the result to a
 * site object. Compare_Reduce strips identity fields and record states, Compare_HandleAllChanges
 * pairs the tables by descriptor and lets Compare_HandleSimpleTable merge the records, and
 * SyncBack copies the outcome. Record states and the tables' WasUpdateC marks carry the news of a
 * change from one step to the next. Measurements take a separate path: CheckLoadMeasurements must
 * fill FLoadedMeasurements before CheckAddMeasurements can move its tables into a record.
 */
#include "exchange/import/TQClass_DatabaseObject.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "reports/TQ_MesdataInvidList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <array>
#include <map>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DatabaseObject)

namespace {

using enum TClassCompareState;

// The fields that name a record's identity rather than its content.
constexpr std::array<const char*, 5> KeyFields{"INVID", "QUARVOGUID", "PRJ_ID", "LOCID", "RECID"};
// Type given to the measurement tables that CheckAddMeasurements attaches to a record. It lies
// outside IsSimpleTableType, so a table of this type is neither merged nor written back as a whole
// table.
constexpr int MeasurementTableType = 36;

// A table without structure or description yields 0, which no type test below accepts, so merging
// and writing back pass over it.
int TableType(const TQClass_Table& ATable) {
    const TQClass_TableStructure* Structure = ATable.TableStructure();
    const TQClass_TableDescription* Description = Structure ? Structure->GetDescription() : nullptr;
    return Description ? Description->Tab_Type() : 0;
}

// Tables compared and written back as whole tables.
bool IsSimpleTableType(int AType) {
    // Between 1 and 37 the types 17, 20, 21, 23, 24, 35 and 36 are refused.
    return (AType >= 1 && AType <= 16) || AType == 18 || AType == 19 || AType == 22 || (AType >= 25 && AType <= 34) ||
           AType == 37;
}

// Master tables whose records own a nested table: data sequences and layer descriptions.
bool IsCategoryMasterType(int AType) {
    // Both types also pass IsSimpleTableType: a master table is handled as a whole table first,
    // and its nested tables need a second step on top.
    return AType == 10 || AType == 18;
}

TQClass_Table* NestedTable(const TQClass_Record& ARecord) {
    // The cast gives null both for a record without class data and for class data that is not a
    // single table, so callers have to test the result.
    return dynamic_cast<TQClass_Table*>(ARecord.RecordClassData());
}

void SetAllRecordsRead(TQClass_Table& ATable) {
    for (int i = 0; i < ATable.RecordCount(); ++i) ATable.GetRecord(i)->SetRecordState(TRecordState::trst_read);
}

// The compared object behind a result element on the other side; none without compare information.
TQ_Quarvo* ComparedPartner(const TQ_Quarvo* AElement) {
    const TQ_QuarvoCompare* Info = AElement ? AElement->Compare_CompareInfo() : nullptr;
    return Info ? Info->FCompareClass : nullptr;
}

// The compared object behind a result element on its own side: the partner of its counterpart element.
TQ_Quarvo* ComparedSelf(const TQ_Quarvo* AElement) {
    // Takes two hops: from the element to its counterpart in the other result tree, then to the
    // object that the counterpart names as its partner. Both result trees must therefore still
    // exist when this is called.
    const TQ_QuarvoCompare* Info = AElement ? AElement->Compare_CompareInfo() : nullptr;
    return Info ? ComparedPartner(Info->FCompareResultClass) : nullptr;
}

} // namespace

TQClass_DatabaseObject::~TQClass_DatabaseObject() = default;

// The slot numbers 1 to 4 are the ones the accessors Params, ObjectTypeDefinitions,
// MeasurementDescription and DataTables read; a number changed here has to change there too.
void TQClass_DatabaseObject::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QuarvoObjectParams::Class(), 1);
    InitQuarvoClass(TQClass_ObjectTypeDefinitions::Class(), 2);
    InitQuarvoClass(TQClass_MeasurementDescription::Class(), 3);
    InitQuarvoClass(TQClass_Tables::Class(), 4);
}

void TQClass_DatabaseObject::InitRuntime() {
    inherited::InitRuntime();
    FDisplayName.clear();
    FLoadedMeasurements = CreateRuntime<TQClass_MesdataInvidList>(this);
}

// This class passes on its display name but not FLoadedMeasurements, so measurements loaded by the
// source are not handed over here.
void TQClass_DatabaseObject::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* Other = dynamic_cast<const TQClass_DatabaseObject*>(Source)) FDisplayName = Other->FDisplayName;
}

QString TQClass_DatabaseObject::GetUserClassName() const {
    return TextOrDefault(FDisplayName, 1042);
}

bool TQClass_DatabaseObject::GetTreeViewUI_NodeHasChildren() const {
    const TQClass_Tables* Tables = DataTables();
    return Tables && Tables->Count() > 0;
}

void TQClass_DatabaseObject::TreeViewUI_CreateChildNodes() {
    const TQClass_Tables* Tables = DataTables();
    for (int i = 0; Tables && i < Tables->Count(); ++i)
        if (TQClass_Table* Table = Tables->Table(i)) TreeViewUI_AddChildClass(Table);
}

TQClass_QuarvoObjectParams* TQClass_DatabaseObject::Params() const {
    return GetObjectAs<TQClass_QuarvoObjectParams>(1);
}

TQClass_ObjectTypeDefinitions* TQClass_DatabaseObject::ObjectTypeDefinitions() const {
    return GetObjectAs<TQClass_ObjectTypeDefinitions>(2);
}

TQClass_MeasurementDescription* TQClass_DatabaseObject::MeasurementDescription() const {
    return GetObjectAs<TQClass_MeasurementDescription>(3);
}

TQClass_Tables* TQClass_DatabaseObject::DataTables() const {
    return GetObjectAs<TQClass_Tables>(4);
}

// Reads text property 1 of the first object type and ignores further types; the result is empty
// when the definitions, their list or the first entry is absent.
QString TQClass_DatabaseObject::ObjectDescriptor() const {
    const TQClass_ObjectTypeDefinitions* Definitions = ObjectTypeDefinitions();
    const TQ_Quarvo* Types = Definitions ? Definitions->ObjectTypes() : nullptr;
    const TQ_Quarvo* First = Types ? Types->CollectionItemClass(0) : nullptr;
    return First ? First->GetPVString(1) : QString();
}

// ---- measurement data

void TQClass_DatabaseObject::CheckLoadMeasurements(TQClass_Database& CurrentDatabase,
                                                   TQClass_QuarvoObject& QuarvoObject) {
    // Each of the three table types is loaded by itself and skipped when it has no investigation
    // type, no ids or no data types, so one empty type does not stop the others. The results
    // gather in FLoadedMeasurements, where CheckAddMeasurements looks them up by INVID.
    const TQClass_MeasurementDescription* Description = MeasurementDescription();
    if (!Description) return;
    for (const int Type : {1, 9, 8}) {
        const QString InvType = QuarvoObject.INVID_GetTableInvType(Type);
        if (InvType.isEmpty()) continue;
        TStringList Ids;
        QuarvoObject.INVID_PrepareINVIDs(Type, Ids);
        if (Ids.Count() == 0) continue;
        TStringList DataTypes;
        Description->InvTypes()->API_GetDataTypesForInvType(InvType, DataTypes, TMesPointRegType::mprt_Unknown);
        if (DataTypes.Count() == 0) continue;
        FLoadedMeasurements->LoadDataGraphic(CurrentDatabase.DatabaseName(), Ids, DataTypes,
                                             {TInvIDList_LoadOption::ivllo_LoadComplexSubDatTypes}, QString());
    }
}

// Table type 1 takes the INVID of the location, types 8 and 9 that of the destination record, and
// any other type ends without a change. For 8 and 9 the record must still hold its INVID field,
// which Compare_Reduce removes from this object's tables.
void TQClass_DatabaseObject::CheckAddMeasurements(TQClass_Database& CurrentDatabase, TQClass_QuarvoObject& QuarvoObject,
                                                  int TableType, TQClass_Record& DestinationRecord) {
    Q_UNUSED(CurrentDatabase);
    const TQClass_MeasurementDescription* Description = MeasurementDescription();
    const QString InvType = QuarvoObject.INVID_GetTableInvType(TableType);
    if (!Description || InvType.isEmpty()) return;
    QString Invid;
    if (TableType == 1)
        Invid = QuarvoObject.INVID_GetLocationINVID();
    else if (TableType == 8 || TableType == 9)
        Invid = DestinationRecord.GetValue(QStringLiteral("INVID"));
    if (Invid.isEmpty()) return;
    const TQClass_DBData_Measurements* Measurements = FLoadedMeasurements->GetInvidMesdataData(Invid);
    if (!Measurements) return;

    TStringList DataTypes;
    Description->InvTypes()->API_GetDataTypesForInvType(InvType, DataTypes, TMesPointRegType::mprt_Unknown);
    std::vector<std::pair<QString, TQClass_Table*>> Loaded;
    for (int i = 0; i < DataTypes.Count(); ++i) {
        const TQClass_DBData_DataType* Entry = Measurements->DBData_DataTypes()->FindMesdataDataType(DataTypes[i]);
        TQClass_Table* Table = Entry ? Entry->LoadedDataTypeTable() : nullptr;
        if (Table && Table->RecordCount() > 0) Loaded.emplace_back(DataTypes[i], Table);
    }
    // Leaving before the container is created keeps the record's present class data when there is
    // nothing to attach.
    if (Loaded.empty()) return;

    auto Tables = CreateRoot<TQClass_Tables>();
    for (const auto& [DataType, Table] : Loaded) {
        // The records move: the copy takes them, and the loaded table keeps none.
        auto* Moved = static_cast<TQClass_Table*>(Tables->AddClassCopyToCollection(Table));
        // A second call for the same INVID finds these tables empty and attaches nothing. With
        // table type 1, where the INVID does not depend on the record, the tables thus go to the
        // first record that asks.
        Table->ClearRecords();
        if (TQClass_TableDescription* TabDescription = Moved->TableStructure()->GetDescription()) {
            TabDescription->SetTab_Desc(DataType);
            TabDescription->SetTab_Type(MeasurementTableType);
        }
    }
    DestinationRecord.SetRecordClassData(std::move(Tables));
}

// ---- comparison

void TQClass_DatabaseObject::Compare_Reduce() {
    // The identity columns and record states would make records with equal content compare as
    // different. In master tables the states of the nested records are reset as well, while the
    // nested columns stay.
    const TQClass_Tables* Tables = DataTables();
    for (int t = 0; Tables && t < Tables->Count(); ++t) {
        TQClass_Table* Table = Tables->Table(t);
        if (!Table) continue;
        // The index is looked up anew for each name because a removal shifts the later columns:
        // with INVID at 0 and LOCID at 3, LOCID is at 2 once INVID is gone.
        for (const char* Name : KeyFields)
            if (const int Field = Table->FindFieldIndex(QLatin1String(Name)); Field >= 0) Table->RemoveColumn(Field);
        SetAllRecordsRead(*Table);
        if (!IsCategoryMasterType(TableType(*Table))) continue;
        for (int r = 0; r < Table->RecordCount(); ++r)
            if (TQClass_Table* Nested = NestedTable(*Table->GetRecord(r))) SetAllRecordsRead(*Nested);
    }
}

// Only tables found on both sides by descriptor are merged; a table that just one version has is
// neither added nor removed here.
void TQClass_DatabaseObject::Compare_HandleAllChanges(TQClass_DatabaseObject& MyChangedVersion) {
    const TQClass_Tables* Own = DataTables();
    const TQClass_Tables* Changed = MyChangedVersion.DataTables();
    for (int t = 0; Own && Changed && t < Changed->Count(); ++t) {
        TQClass_Table* ChangedTable = Changed->Table(t);
        if (!ChangedTable) continue;
        TQClass_Table* OwnTable = Own->FindTableByDescriptor(ChangedTable->TableDescriptor());
        if (!OwnTable || !IsSimpleTableType(TableType(*ChangedTable))) continue;
        if (!IsCategoryMasterType(TableType(*ChangedTable))) {
            Compare_HandleSimpleTable(*OwnTable, *ChangedTable);
            continue;
        }
        // The master table takes a differing nested table over as a copy of the changed one, whose records all
        // read as unchanged. So each nested table as it was is kept aside and takes the changes of the new one
        // record by record: edited and added records become trst_update and removed ones go, which is what a
        // save writes.
        std::map<int, std::unique_ptr<TQ_Quarvo>> Before;
        // The copies must be taken before the merge below, which can replace the nested tables.
        // They are keyed by RecordID, and emplace keeps the first copy if an id occurs twice.
        for (int r = 0; r < OwnTable->RecordCount(); ++r)
            if (const TQClass_Table* Nested = NestedTable(*OwnTable->GetRecord(r)))
                Before.emplace(OwnTable->GetRecord(r)->RecordID, Nested->CreateCopy());
        Compare_HandleSimpleTable(*OwnTable, *ChangedTable);
        for (int r = 0; r < OwnTable->RecordCount(); ++r) {
            TQClass_Record& Record = *OwnTable->GetRecord(r);
            TQClass_Table* Taken = NestedTable(Record);
            const auto Previous = Before.find(Record.RecordID);
            // Nothing is left to do for a record without a nested table, for one that had none
            // before the merge, or for one whose nested table is the same as before.
            if (!Taken || Previous == Before.end() || Taken->Compare_ClassIdenticalWith(Previous->second.get()))
                continue;
            auto& Table = static_cast<TQClass_Table&>(*Previous->second);
            // The roles are old copy as target and taken table as modification. This has to come
            // before SetRecordClassData, since the record owns the taken table and replacing its
            // class data would leave the reference invalid.
            Compare_HandleSimpleTable(Table, *Taken);
            Table.TableData()->WasUpdateC = true;
            Record.SetRecordClassData(std::move(Previous->second));
            // The pointer in this entry has been moved out and is null; without the erase, a later
            // record with the same RecordID would dereference it.
            Before.erase(Previous);
        }
    }
}

// Suppose the target holds A and B, the modified table holds an edited A and a new C, and the
// comparison pairs the two A records. A then receives the new values and trst_update, C is
// appended with trst_update, and B is marked trst_delete and removed at the end. AModifiedTable is
// only read.
void TQClass_DatabaseObject::Compare_HandleSimpleTable(TQClass_Table& ATargetTable, TQClass_Table& AModifiedTable) {
    TQClass_TableData& TargetData = *ATargetTable.TableData();
    auto LeftResult = CreateRoot<TQClass_QuarvoCompareResult>();
    auto RightResult = CreateRoot<TQClass_QuarvoCompareResult>();
    // The target is the left side and the modified table the right. Both results have to outlive
    // the loop below, because ComparedSelf goes from a right element through its left counterpart.
    TargetData.Compare_CompareClasses(AModifiedTable.TableData(), LeftResult.get(), RightResult.get());

    // The target's fields in the modified table, by name.
    std::vector<int> FieldMap;
    // Entry f holds the position of target field f in the modified table, or -1 when that table
    // lacks it. Target fields NAME, DEPTH, REMARK against modified fields DEPTH, NAME give 1, 0,
    // -1, so column order does not matter and REMARK keeps its value.
    if (const TQClass_FieldDefs* Fields = ATargetTable.TableStructure()->GetFieldDefs())
        for (int f = 0; f < Fields->Count(); ++f) {
            const TQClass_FieldDef* Def = Fields->FieldDef(f);
            FieldMap.push_back(Def ? AModifiedTable.FindFieldIndex(Def->Field_Name()) : -1);
        }
    const auto WriteMapped = [&FieldMap](TQClass_Record& ATarget, const TQClass_Record& AModified) {
        for (int f = 0; f < int(FieldMap.size()); ++f)
            if (FieldMap[size_t(f)] >= 0) ATarget.SetValue(f, AModified.GetValue(FieldMap[size_t(f)]));
    };
    const auto MappedDiffer = [&FieldMap](const TQClass_Record& ATarget, const TQClass_Record& AModified) {
        for (int f = 0; f < int(FieldMap.size()); ++f)
            if (FieldMap[size_t(f)] >= 0 && ATarget.GetValue(f) != AModified.GetValue(FieldMap[size_t(f)])) return true;
        return false;
    };

    // The right result's first child holds the elements of the records; an element without compare
    // information is passed over and its record stays as it is.
    const TQ_Quarvo* ResultData = RightResult->CollectionItemClass(0);
    for (int i = 0; ResultData && i < ResultData->Count(); ++i) {
        const TQ_Quarvo* Element = ResultData->CollectionItemClass(i);
        if (!Element || !Element->Compare_HasCompareInfo()) continue;
        switch (Element->Compare_GetCompareState()) {
        case ccmpst_SameClassChildsDifferent:
        case ccmpst_SameClassPropsDifferent: {
            // changed; only the record state can make the properties differ, and it does not hide a change
            auto* Target = dynamic_cast<TQClass_Record*>(ComparedPartner(Element));
            const auto* Modified = dynamic_cast<const TQClass_Record*>(ComparedSelf(Element));
            if (!Target || !Modified) break;
            if (Modified->RecordClassData()) {
                TQClass_Table* ModifiedNested = NestedTable(*Modified);
                TQ_Quarvo* TargetClassData = Target->RecordClassData();
                if (ModifiedNested &&
                    (!TargetClassData || !TargetClassData->Compare_ClassIdenticalWith(ModifiedNested))) {
                    // The target gets its own copy, so the modified table keeps its nested one.
                    // The mark is set before the move, after which Copy is null.
                    std::unique_ptr<TQ_Quarvo> Copy = ModifiedNested->CreateCopy();
                    static_cast<TQClass_Table*>(Copy.get())->TableData()->WasUpdateC = true;
                    Target->SetRecordClassData(std::move(Copy));
                }
            } else if (MappedDiffer(*Target, *Modified)) {
                WriteMapped(*Target, *Modified);
            }
            // Reached from both branches, so a record whose only change lies in its nested table
            // is marked as well.
            Target->SetRecordState(TRecordState::trst_update);
            TargetData.WasUpdateC = true;
            break;
        }
        case ccmpst_NewClass: {
            const auto* Modified = dynamic_cast<const TQClass_Record*>(ComparedSelf(Element));
            if (!Modified) break;
            TQClass_Record* Added = ATargetTable.AppendObjectRecord();
            WriteMapped(*Added, *Modified);
            Added->SetRecordState(TRecordState::trst_update);
            TargetData.WasUpdateC = true;
            break;
        }
        case ccmpst_MissingClass:
            if (auto* Target = dynamic_cast<TQClass_Record*>(ComparedPartner(Element))) {
                // Only marked here: deleting the row inside the loop would leave the result
                // elements pointing at a record that is gone.
                Target->SetRecordState(TRecordState::trst_delete);
                TargetData.WasUpdateC = true;
            }
            break;
        default:
            break;
        }
    }
    // Runs backwards because a deletion moves the later rows up. With rows 1 and 2 marked, an
    // ascending loop would delete row 1 and step past the other, now at 1. Once the rows are gone,
    // WasUpdateC is what still tells of the deletion.
    for (int r = ATargetTable.RecordCount() - 1; r >= 0; --r)
        if (ATargetTable.GetRecord(r)->RecordState() == TRecordState::trst_delete) ATargetTable.DeleteRecord(r);
}

// ---- writing back

void TQClass_DatabaseObject::SyncBack(TQClass_QuarvoObject& QuarvoObject) {
    // Whole tables are copied first; for master tables each nested table then goes into a
    // temporary table of the site object, tied to its record by RecordID.
    const TQClass_Tables* Tables = DataTables();
    TQClass_Tables* SiteTables = QuarvoObject.DataTables();
    for (int t = 0; Tables && SiteTables && t < Tables->Count(); ++t) {
        const TQClass_Table* Table = Tables->Table(t);
        if (!Table) continue;
        const int Type = TableType(*Table);
        if (IsSimpleTableType(Type)) {
            SiteTables->AddClassCopyToCollection(Table);
            // The mark is set on the table that the descriptor lookup returns, which is the first
            // match and not necessarily the copy just added.
            if (TQClass_Table* First = SiteTables->FindTableByDescriptor(Table->TableDescriptor()))
                First->TableData()->WasUpdateC = Table->TableData()->WasUpdateC;
        }
        // Filled by the call in the condition below; when that call returns false the loop moves
        // on before the value is read.
        TCategorieTableType Category;
        if (!IsCategoryMasterType(Type) || !TQClass_QuarvoObject::CATTABS_GetCategorieTableType(Type, Category))
            continue;
        for (int r = 0; r < Table->RecordCount(); ++r) {
            const TQClass_Record& Record = *Table->GetRecord(r);
            const TQClass_Table* Nested = NestedTable(Record);
            if (!Nested) continue;
            TQClass_Table* Temp = QuarvoObject.TTABS_AddTempTable(Category, Record.RecordID, QString());
            if (!Temp) continue;
            // The temporary table's own descriptor is saved because AssignClass takes over the
            // content of the nested table, and it is put back right afterwards.
            const QString Descriptor = Temp->DataDescriptor();
            Temp->AssignClass(Nested);
            Temp->SetDataDescriptor(Descriptor);
            Temp->TableData()->WasUpdateC = Nested->TableData()->WasUpdateC;
        }
        // Runs once per master table, after the loop, so that the temporary tables of all its
        // records are in place.
        QuarvoObject.TTABS_UpdateSummaryTable(Category);
    }
}

} // namespace quarvo

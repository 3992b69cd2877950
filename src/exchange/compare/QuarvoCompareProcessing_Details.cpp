// The details of the compare tree that a view opens (the record pairs of a table, the values of a record pair, the
// comparison of a ground-description borehole), and what the engine does when such a view closes. Every detail
// loads both objects afresh from their databases, with only the table type it needs.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "exchange/compare/QuarvoCompareRules.h"
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QCollator>

#include <algorithm>
#include <limits>

namespace quarvo {

using enum TClassCompareState;

namespace {

constexpr quint16 GroundDescriptionClassID = 1270;
// Stands in the load restriction for a side that has no table. An empty descriptor would not do,
// because empty means no restriction, as LoadCompareObjects uses it.
const QString NoTable = QStringLiteral("$-");

// The stored load restriction is 16 bits wide while record ids are 32 bits: an id that does not fit loads the whole
// table, and the record is found there by its full id from the record element.
qint16 LoadRecordID(qint32 ARecordID) {
    // Id 32767 still fits and is loaded alone. Id 40000 would narrow to -25536 and name a wrong
    // record, so it becomes 0.
    if (ARecordID < std::numeric_limits<qint16>::min() || ARecordID > std::numeric_limits<qint16>::max()) return 0;
    return qint16(ARecordID);
}

// Must run before LoadCompareObjects, which loads by these two fields. A side in state
// ccmpst_MissingClass gets the NoTable marker and record id 0, whatever descriptor and id are
// passed.
void Restrict(TQClass_QuarvoObject& AObject, TClassCompareState AState, const QString& ADescriptor, int ARecordID) {
    AObject.LoadSingleTableDescriptor = AState == ccmpst_MissingClass ? NoTable : ADescriptor;
    AObject.LoadSingleTableRecordID = AState == ccmpst_MissingClass ? 0 : ARecordID;
}

// Returns null when the object has no class data of this id or the data is of another type. The
// caller has to check for it.
TQClass_UGL_Boreholes* Boreholes(const TQClass_QuarvoObject& AObject) {
    auto* description =
        dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(AObject.TABLES_FindTableClassData(GroundDescriptionClassID));
    return description ? description->UGL_Boreholes() : nullptr;
}

} // namespace

// Fills both objects with the same table types, each from its own database and under its own
// project and object id. The callers pass newly created objects and set their restrictions
// beforehand.
void TQClass_QuarvoCompareProcessing::LoadCompareObjects(TQClass_QuarvoCompareObject& ACompareObject,
                                                         TQClass_QuarvoObject& ADestination,
                                                         TQClass_QuarvoObject& ASource,
                                                         const TLTO_TabSet& ATableTypes) {
    // A copy, so that the type added below does not change the caller's set.
    TLTO_TabSet types = ATableTypes;
    if (types.Contains(19)) {
        // the layers of a version come with its title; a single-table restriction cannot name a version table
        types.Include(18);
        ADestination.LoadSingleTableDescriptor.clear();
        ADestination.LoadSingleTableRecordID = 0;
        ASource.LoadSingleTableDescriptor.clear();
        ASource.LoadSingleTableRecordID = 0;
    }
    const TObjectLoadOptions options{TObjectLoadOption::oblopt_WithoutGeneralDataDefaults};
    FDestinationDBData_Object->OBJECT_LoadData(*FDestinationDatabase, ADestination, ACompareObject.DestProjectID(),
                                               ACompareObject.DestObjectID(), types, {}, options, QString());
    FSourceDBData_Object->OBJECT_LoadData(*FSourceDatabase, ASource, ACompareObject.SourceProjectID(),
                                          ACompareObject.SourceObjectID(), types, {}, options, QString());
}

// Gives the caller a table on both sides or raises. A table that one object lacks is created from
// the structure descriptor, so a table that exists on one side can be compared with an empty one.
// The last letter of the error text tells the sides apart: A for the destination, B for the
// source.
void TQClass_QuarvoCompareProcessing::LookUpTables(TQClass_QuarvoObject& ADestination, TQClass_QuarvoObject& ASource,
                                                   const TQClass_QuarvoCompareElementTable& ATable,
                                                   TQClass_Table*& ADestinationTable, TQClass_Table*& ASourceTable) {
    ADestinationTable = ADestination.TABLES_FindTable(ATable.DestinationDescriptor());
    if (!ADestinationTable) ADestinationTable = ADestination.TABLES_CreateObjectTable(ATable.StructureDescriptor());
    if (!ADestinationTable) throw Exception(QStringLiteral("IERR:QZ2017A"));
    ASourceTable = ASource.TABLES_FindTable(ATable.SourceDescriptor());
    if (!ASourceTable) ASourceTable = ASource.TABLES_CreateObjectTable(ATable.StructureDescriptor());
    if (!ASourceTable) throw Exception(QStringLiteral("IERR:QZ2017B"));
}

// Chooses the detail by the type of the element and returns the object the view is to show: the
// record or table element itself, now with fresh children, or the first node of a class
// comparison. Null means that there is nothing to open.
TQ_Quarvo* TQClass_QuarvoCompareProcessing::PrepareElementDetails(TQClass_QuarvoCompareObject* AQuarvoCompareObject,
                                                                  TQClass_QuarvoCompareElement* AQuarvoCompareElement) {
    if (!AQuarvoCompareObject || !AQuarvoCompareElement || !FDestinationDatabase || !FSourceDatabase) return nullptr;
    if (auto* record = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(AQuarvoCompareElement)) {
        // General data takes its own path because its values come from a table built out of both
        // objects, not from a table element above the record.
        if (record->RecordType() == TCompareElementRecordType::CmpRecType_GeneralData)
            return PrepareGeneralDataDetails(*AQuarvoCompareObject, *record);
        return PrepareRecordDetails(*AQuarvoCompareObject, *record);
    }
    if (auto* table = dynamic_cast<TQClass_QuarvoCompareElementTable*>(AQuarvoCompareElement)) {
        // a layer version holds its master record and layer table: it has no record pairs of its own
        if (table->ElementType() != TCompareElementType::CmpEl_DataTable) return nullptr;
        return PrepareTableDetails(*AQuarvoCompareObject, *table);
    }
    if (auto* element = dynamic_cast<TQClass_QuarvoCompareElementClass*>(AQuarvoCompareElement))
        return PrepareClassDetails(*AQuarvoCompareObject, *element);
    return nullptr;
}

// Finds the two records an element stands for. A side that is missing by its compare state yields
// null, unless AWithAction is set and the element's action fills records; then a new record is
// created and its id is stored in the element. PrepareRecordDetails passes false, so opening a
// view creates no records.
void TQClass_QuarvoCompareProcessing::FindRecords(TQClass_QuarvoObject& ADestination, TQClass_QuarvoObject& ASource,
                                                  TQClass_QuarvoCompareElementRecord& ARecord,
                                                  TQClass_Table& ADestinationTable, TQClass_Table& ASourceTable,
                                                  TQClass_Record*& ADestinationRecord, TQClass_Record*& ASourceRecord,
                                                  bool AWithAction) const {
    const TCompareElementAction action = ARecord.ElementAction();
    // Any other action leaves a missing side null, even with AWithAction.
    const bool creates = AWithAction && (action == TCompareElementAction::CmpElAction_Source2Dest ||
                         action == TCompareElementAction::CmpElAction_Assign ||
                         action == TCompareElementAction::CmpElAction_UpdateDetails);
    // A record of the element on one side: the one of its id, a new one where it is missing and the action fills
    // it, and an error where the database lost it since the comparison.
    const auto find = [&](TQClass_QuarvoObject& AObject, TQClass_Table& ATable, qint32 AID, TClassCompareState AState,
                          const TQClass_Database* ADatabase, bool ADestinationSide) -> TQClass_Record* {
        // Id 0 means that the element has no record on this side, so no search is made.
        TQClass_Record* record = AID != 0 ? ATable.FindRecordByRecordID(AID) : nullptr;
        if (record) return record;
        // The comparison saw a record here but the fresh load has none. Going on would treat a
        // lost record as one that never existed, so the error names the database instead.
        if (AState != ccmpst_MissingClass) {
            const QString name = ADatabase ? ADatabase->DatabaseName() : QString();
            throw EQuarvoError::Create(6156, Format(GetText(6156), {QLatin1Char('"') + name + QLatin1Char('"')}) +
                                                 QStringLiteral("\r\n\r\n") + GetText(6163));
        }
        if (!creates) return nullptr;
        record = NewRecordForElement(AObject, ATable, ARecord, ADestinationSide);
        // The new id has to go into the element: NewRecordForElement finds the main layer of a sub
        // layer by the id stored in the parent element. A main layer must therefore be handled
        // before its sub layers.
        if (ADestinationSide)
            ARecord.SetDestinationRecordID(record->RecordID);
        else
            ARecord.SetSourceRecordID(record->RecordID);
        return record;
    };
    // The destination is handled first. If its record is lost, the error is raised before anything
    // is created on the source side.
    ADestinationRecord = find(ADestination, ADestinationTable, ARecord.DestinationRecordID(),
                              ARecord.DestinationCompareState(), FDestinationDatabase, true);
    ASourceRecord = find(ASource, ASourceTable, ARecord.SourceRecordID(), ARecord.SourceCompareState(),
                         FSourceDatabase, false);
}

// Creates the record in the way its type needs. Main layers and sub layers come from
// CreateLayerRecord, all other types from AppendObjectRecord.
TQClass_Record* TQClass_QuarvoCompareProcessing::NewRecordForElement(TQClass_QuarvoObject& AObject,
                                                                     TQClass_Table& ATable,
                                                                     const TQClass_QuarvoCompareElementRecord& ARecord,
                                                                     bool ADestinationSide) {
    TQClass_Record* record = nullptr;
    switch (ARecord.RecordType()) {
    case TCompareElementRecordType::CmpRecType_ComponentMainLayer: record = ATable.CreateLayerRecord(-1, -1); break;
    case TCompareElementRecordType::CmpRecType_ComponentSubLayer: {
        // A sub layer belongs to the main layer above it in the compare tree. Without a record
        // element as parent, or without that parent's record in this table, there is no layer to
        // attach it to and the call raises.
        auto* main = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(COMPARE_ParentElement(ARecord));
        if (!main) throw Exception(QStringLiteral("IERR:QZ2017C"));
        const qint32 mainID = ADestinationSide ? main->DestinationRecordID() : main->SourceRecordID();
        const TQClass_Record* mainRecord = mainID != 0 ? ATable.FindRecordByRecordID(mainID) : nullptr;
        if (!mainRecord) throw Exception(QStringLiteral("IERR:QZ2017D"));
        // The first argument ties the new sub layer to its main layer through that record's
        // LAYERID; a main layer is created with -1 there.
        record = ATable.CreateLayerRecord(mainRecord->GetValueInt(QStringLiteral("LAYERID")), -1);
        break;
    }
    // Returns at once, so the id step below applies to layer records alone. In a table of type 19
    // that step replaces the id by a free one of the summary table, unless the summary is missing
    // or is this same table.
    default: return ATable.AppendObjectRecord();
    }
    // The layers of a version share the record ids of the summary table of versioned layers. Other tables keep the
    // free id of their own records that CreateLayerRecord gave.
    if (ATable.TableStructure()->GetDescription()->Tab_Type() == 19)
        if (const TQClass_TableStructure* structure = AObject.TABLES_FindDataStructure(19))
            if (TQClass_Table* summary = AObject.TABLES_TableNeeded(structure->GetStructureDescriptor());
                summary && summary != &ATable)
                record->RecordID = summary->TableData()->RecordIDs_GetFreeRecordID();
    return record;
}

// Loads the record of each side and rebuilds the value elements under ARecord. Both objects are
// local and freed on return, so the elements carry texts and field numbers instead of references
// to the records. Null is returned when no table element lies above the record.
TQ_Quarvo* TQClass_QuarvoCompareProcessing::PrepareRecordDetails(TQClass_QuarvoCompareObject& ACompareObject,
                                                                 TQClass_QuarvoCompareElementRecord& ARecord) {
    TQClass_QuarvoCompareElementTable* table = COMPARE_TableAbove(ARecord);
    if (!table) return nullptr;
    std::unique_ptr<TQClass_QuarvoObject> destination = TQClass_QuarvoObject::Database_Create(FDestinationDatabase);
    std::unique_ptr<TQClass_QuarvoObject> source = TQClass_QuarvoObject::Database_Create(FSourceDatabase);
    // The ids pass through the table element, and Restrict reads them back from there. A record
    // missing on one side has id 0, which loads that side's whole table; FindRecords then still
    // yields null for it.
    table->SetLoadDestinationRecordID(LoadRecordID(ARecord.DestinationRecordID()));
    table->SetLoadSourceRecordID(LoadRecordID(ARecord.SourceRecordID()));
    // The state of the table decides here, not that of the record: a table can exist on a side
    // where this one record is missing.
    Restrict(*destination, table->DestinationCompareState(), table->DestinationDescriptor(),
             table->LoadDestinationRecordID());
    Restrict(*source, table->SourceCompareState(), table->SourceDescriptor(), table->LoadSourceRecordID());
    TLTO_TabSet types;
    types.Include(quint8(table->TableType()));
    LoadCompareObjects(ACompareObject, *destination, *source, types);
    TQClass_Table* destinationTable = nullptr;
    TQClass_Table* sourceTable = nullptr;
    // the mask's dictionary display is prepared in the destination table's own structure
    destination->TakeOwnObjectTypeDefinitions();
    LookUpTables(*destination, *source, *table, destinationTable, sourceTable);
    TQClass_Record* destinationRecord = nullptr;
    TQClass_Record* sourceRecord = nullptr;
    FindRecords(*destination, *source, ARecord, *destinationTable, *sourceTable, destinationRecord, sourceRecord,
                false);
    BuildValueElements(ARecord, *destination, *destinationTable, destinationRecord, sourceRecord);
    return &ARecord;
}

TQ_Quarvo* TQClass_QuarvoCompareProcessing::PrepareGeneralDataDetails(TQClass_QuarvoCompareObject& ACompareObject,
                                                                      TQClass_QuarvoCompareElementRecord& ARecord) {
    std::unique_ptr<TQClass_QuarvoObject> destination = TQClass_QuarvoObject::Database_Create(FDestinationDatabase);
    std::unique_ptr<TQClass_QuarvoObject> source = TQClass_QuarvoObject::Database_Create(FSourceDatabase);
    TLTO_TabSet types;
    types.Include(1);
    LoadCompareObjects(ACompareObject, *destination, *source, types);
    // One table holds both sides, the destination in record 0 and the source in record 1. This
    // lets BuildValueElements work with a single structure, as it does for ordinary records.
    const std::unique_ptr<TQClass_Table> table = COMPARE_GeneralDataTable(*destination, *source);
    BuildValueElements(ARecord, *destination, *table, table->GetRecord(0), table->GetRecord(1));
    return &ARecord;
}

// Compares two records field by field and adds one value element for each field that is not
// excluded. Either record may be null and then counts as empty in every field. Field numbers come
// from the destination's structure and are used for the source record as well, so both records
// must have the same field order.
void TQClass_QuarvoCompareProcessing::BuildValueElements(TQClass_QuarvoCompareElementRecord& ARecord,
                                                         TQClass_QuarvoObject& ADestination,
                                                         TQClass_Table& ADestinationTable,
                                                         const TQClass_Record* ADestinationRecord,
                                                         const TQClass_Record* ASourceRecord) {
    // Reopening a view would otherwise list every field twice.
    ARecord.RemoveChildCompareElements(TQClass_QuarvoCompareElementRecordValue::Class());
    TQClass_TableStructure& structure = *ADestinationTable.TableStructure();
    // Sub layers have exclusions of their own, so the record type has to be passed along.
    const std::vector<int> exclusions = COMPARE_GetExclusions(
        structure, ARecord.RecordType() == TCompareElementRecordType::CmpRecType_ComponentSubLayer);
    // Has to come before the values are turned into display text below, because that conversion
    // works with this structure.
    ADestination.QuarvoObjectDefinitions()->PrepareMaskDictionaryDisplayType(structure);
    // the fields by their listing text, "long name (FIELDNAME)", in alphabetical order
    const TQClass_FieldDefs& fields = *structure.GetFieldDefs();
    // The field number travels with the text, since after sorting the position in the list no
    // longer tells the field.
    std::vector<std::pair<QString, int>> listed;
    for (int i = 0; i < fields.Count(); ++i)
        if (std::find(exclusions.begin(), exclusions.end(), i) == exclusions.end())
            listed.emplace_back(fields.FieldDef(i)->Field_Long() + QStringLiteral(" (") +
                                    fields.FieldDef(i)->Field_Name() + QLatin1Char(')'),
                                i);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator orders by the rules of the locale and ignores case. Texts it holds equal stay
    // in field order, so the list looks the same at each opening.
    std::stable_sort(listed.begin(), listed.end(),
                     [&](const auto& A, const auto& B) { return collator.compare(A.first, B.first) < 0; });
    for (const auto& [text, index] : listed) {
        const TQClass_FieldDef* field = fields.FieldDef(index);
        auto* value = ARecord.AddChildElement<TQClass_QuarvoCompareElementRecordValue>();
        value->SetElementName(text);
        value->SetFieldIndex(qint16(index));
        value->SetFieldName(field->Field_Name());
        value->SetFieldLong(field->Field_Long());
        // The stored contents decide the compare state, while the elements show the display text.
        // Stored texts "1.0" and "1.00" therefore count as different, even if both were displayed
        // alike.
        const QString destinationStored = ADestinationRecord ? ADestinationRecord->GetValue(index) : QString();
        const QString sourceStored = ASourceRecord ? ASourceRecord->GetValue(index) : QString();
        if (!destinationStored.isEmpty())
            value->SetDestValue(ADestinationTable.Edit_ContentToEditControl(ADestinationRecord, index));
        if (!sourceStored.isEmpty())
            value->SetSourceValue(ADestinationTable.Edit_ContentToEditControl(ASourceRecord, index));
        // With an empty destination and a source of "5", the destination is marked missing and the
        // source new; the reverse case swaps the two. Two empty fields count as the same, so a
        // record that exists on one side alone shows differences just in its filled fields.
        if (destinationStored.isEmpty() && sourceStored.isEmpty())
            value->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
        else if (destinationStored.isEmpty())
            value->SetCompareStates(ccmpst_MissingClass, ccmpst_NewClass);
        else if (sourceStored.isEmpty())
            value->SetCompareStates(ccmpst_NewClass, ccmpst_MissingClass);
        else if (destinationStored != sourceStored)
            value->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
        else
            value->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
    }
}

// Rebuilds the record pairs below a table element from a fresh load of both whole tables.
TQ_Quarvo* TQClass_QuarvoCompareProcessing::PrepareTableDetails(TQClass_QuarvoCompareObject& ACompareObject,
                                                                TQClass_QuarvoCompareElementTable& ATable) {
    std::unique_ptr<TQClass_QuarvoObject> destination = TQClass_QuarvoObject::Database_Create(FDestinationDatabase);
    std::unique_ptr<TQClass_QuarvoObject> source = TQClass_QuarvoObject::Database_Create(FSourceDatabase);
    // Opening a record earlier may have left its id in the element. With 0 the whole table is
    // loaded.
    ATable.SetLoadDestinationRecordID(0);
    ATable.SetLoadSourceRecordID(0);
    Restrict(*destination, ATable.DestinationCompareState(), ATable.DestinationDescriptor(), 0);
    Restrict(*source, ATable.SourceCompareState(), ATable.SourceDescriptor(), 0);
    TLTO_TabSet types;
    types.Include(quint8(ATable.TableType()));
    LoadCompareObjects(ACompareObject, *destination, *source, types);
    TQClass_Table* destinationTable = nullptr;
    TQClass_Table* sourceTable = nullptr;
    LookUpTables(*destination, *source, ATable, destinationTable, sourceTable);
    // The old pairs go only after loading and table lookup have succeeded. If one of those raises,
    // the element keeps its former children.
    ATable.ChildCompareElements()->FreeAll();
    const TQClass_TableStructure& structure = *destinationTable->TableStructure();
    // Layer tables with components need main layers with their sub layers beneath, which the flat
    // pairing below cannot give. ATable is passed to receive the elements.
    if (structure.GetDescription()->IsLayerDataTableWithComponents()) {
        COMPARE_ComponentTablesIdentical(*destination, *source, *destinationTable, *sourceTable, &ATable);
        return &ATable;
    }
    const std::vector<int> exclusions = COMPARE_GetExclusions(structure, false);
    const int fieldCount = structure.GetFieldDefs()->Count();
    TCollectionSyncItems pairs;
    COMPARE_PairRecords(*destination, *destinationTable, *sourceTable, false, COMPARE_LayerCaptionMacro(structure),
                        pairs);
    // A negative result means that the structure has no depth field; the pairs then stay in the
    // order COMPARE_PairRecords gave them.
    if (COMPARE_GetDepthField(structure) >= 0) pairs.ReSort();
    for (int i = 0; i < pairs.Count(); ++i) {
        const TCollectionSyncItem& pair = *pairs.At(i);
        // The pairs carry untyped items, which are records here because COMPARE_PairRecords was
        // given two tables. The cast passes a null item on as null.
        COMPARE_AddRecordElement(ATable, pair.FDisplayName, static_cast<const TQClass_Record*>(pair.FDestinationItem),
                                 static_cast<const TQClass_Record*>(pair.FSourceItem), fieldCount, exclusions);
    }
    return &ATable;
}

// Compares one ground-description borehole of both objects. Unlike the other details it keeps the
// loaded objects and both results in members, so they outlive this call and stay until
// CloseClassCompareView or the next class detail.
TQ_Quarvo* TQClass_QuarvoCompareProcessing::PrepareClassDetails(TQClass_QuarvoCompareObject& ACompareObject,
                                                                TQClass_QuarvoCompareElementClass& AClass) {
    CloseClassCompareView();
    FDetailDestinationQuarvoClass = TQClass_QuarvoObject::Database_Create(FDestinationDatabase);
    FDetailSourceQuarvoClass = TQClass_QuarvoObject::Database_Create(FSourceDatabase);
    TQClass_QuarvoObject& destination = *FDetailDestinationQuarvoClass;
    TQClass_QuarvoObject& source = *FDetailSourceQuarvoClass;
    // A temporary table element that is not part of the compare tree. It carries the type and
    // descriptor so that Restrict and LookUpTables can be used as for a real table.
    auto table = CreateRoot<TQClass_QuarvoCompareElementTable>();
    table->SetTableType(AClass.TableType());
    table->SetDestinationDescriptor(AClass.Descriptor());
    table->SetSourceDescriptor(AClass.Descriptor());
    Restrict(destination, table->DestinationCompareState(), table->DestinationDescriptor(), 0);
    Restrict(source, table->SourceCompareState(), table->SourceDescriptor(), 0);
    TLTO_TabSet types;
    types.Include(quint8(AClass.TableType()));
    LoadCompareObjects(ACompareObject, destination, source, types);
    TQClass_Table* destinationTable = nullptr;
    TQClass_Table* sourceTable = nullptr;
    // The two table pointers are not used afterwards. The call makes sure that both objects have
    // the table before their boreholes are sought.
    LookUpTables(destination, source, *table, destinationTable, sourceTable);
    TQClass_UGL_Boreholes* destinationBoreholes = Boreholes(destination);
    if (!destinationBoreholes) throw Exception(QStringLiteral("IERR:QZ2017H"));
    TQClass_UGL_Boreholes* sourceBoreholes = Boreholes(source);
    if (!sourceBoreholes) throw Exception(QStringLiteral("IERR:QZ2017I"));
    const auto borehole = [&](TQClass_UGL_Boreholes& ABoreholes) {
        // A borehole missing on one side is added to the loaded object, so the comparison has a
        // partner on both sides. BuildGUIDS runs for found and added boreholes alike, before they
        // are compared.
        TQClass_UGL_Borehole* found = ABoreholes.FindByDescriptionTypeMacro(AClass.SearchID());
        if (!found) found = ABoreholes.AddClassToCollection<TQClass_UGL_Borehole>();
        found->BuildGUIDS(true);
        return found;
    };
    TQClass_UGL_Borehole* destinationBorehole = borehole(*destinationBoreholes);
    TQClass_UGL_Borehole* sourceBorehole = borehole(*sourceBoreholes);
    FCompareDestinationClass = CreateRoot<TQClass_QuarvoCompareResult>();
    FCompareSourceClass = CreateRoot<TQClass_QuarvoCompareResult>();
    destinationBorehole->Compare_CompareClasses(sourceBorehole, FCompareDestinationClass.get(),
                                                FCompareSourceClass.get());
    // The returned node belongs to FCompareDestinationClass and becomes invalid when the class
    // view is closed. An empty result gives null.
    return FCompareDestinationClass->Count() > 0 ? dynamic_cast<TQ_Quarvo*>(FCompareDestinationClass->At(0)) : nullptr;
}

void TQClass_QuarvoCompareProcessing::AfterUpdateRecords(TQClass_QuarvoCompareElementTable* AQuarvoCompareTable) {
    if (!AQuarvoCompareTable) return;
    // Deleted children are removed first, so that the state of the table is worked out from the
    // remaining ones.
    AQuarvoCompareTable->RemoveDeletedDestChilds();
    AQuarvoCompareTable->CheckCompareState();
}

// Drops the value elements, which PrepareRecordDetails or PrepareGeneralDataDetails builds again
// at the next opening. The record may be freed here, so the caller must not use the pointer
// afterwards.
void TQClass_QuarvoCompareProcessing::CloseRecordCompareView(TQClass_QuarvoCompareElementRecord* AQuarvoCompareRecord) {
    if (!AQuarvoCompareRecord) return;
    AQuarvoCompareRecord->RemoveChildCompareElements(TQClass_QuarvoCompareElementRecordValue::Class());
    AQuarvoCompareRecord->TreeViewUI_RefreshImage();
    // The element stays as long as one side still has the record. It goes when both are missing,
    // for example after a record without a source was deleted from the destination.
    if (AQuarvoCompareRecord->DestinationCompareState() != ccmpst_MissingClass ||
        AQuarvoCompareRecord->SourceCompareState() != ccmpst_MissingClass)
        return;
    // The tree node is removed while the element still exists; the parent list frees the element
    // afterwards.
    AQuarvoCompareRecord->TreeViewUI_RemoveClass();
    if (TQ_Quarvo* list = AQuarvoCompareRecord->ParentQuarvo) list->FreeI(AQuarvoCompareRecord);
}

// Releases the results before the objects whose boreholes they were made from. Calling it with no
// class view open does nothing, so PrepareClassDetails can begin with it every time.
void TQClass_QuarvoCompareProcessing::CloseClassCompareView() {
    FCompareDestinationClass.reset();
    FCompareSourceClass.reset();
    FDetailDestinationQuarvoClass.reset();
    FDetailSourceQuarvoClass.reset();
}

} // namespace quarvo

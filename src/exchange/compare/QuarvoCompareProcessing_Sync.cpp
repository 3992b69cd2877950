// The synchronisation of the compare tree: the actions chosen on the elements carried over into the destination
// object, which is then calculated and saved in one transaction. Both objects are loaded afresh with the master data
// and the table types of the chosen elements; an error anywhere before the save leaves the destination database as
// it was.
#include "base/QuarvoIdentifiers.h"
#include "database/object/TQClass_Database.h"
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

namespace quarvo {

using enum TClassCompareState;
using enum TCompareElementAction;

namespace {

// Carries chosen differences from the source object into an in-memory copy of the destination
// object and saves that copy once. UpdateCompareElement wraps a single element into a list for
// UpdateCompareObject, which loads both objects into a TSyncObjects and hands each element to the
// method for its kind: general data, record, table or ground description. Those methods share the
// two loaded objects, so an element sees what earlier ones in the list changed. Records pass
// through UpdateLayerVersion first, because a layer needs its version in the destination before
// its table can be looked up. Formulas and the save follow after the last element.
constexpr quint16 GroundDescriptionClassID = 1270;
constexpr TCategorieTableType LayerVersions = TCategorieTableType::CatT_LayerDescription;

// Groups the three actions that need data from the source. Deleting and doing nothing are left
// out, so the version and ground description code can tell filling from removing with one test.
bool FillsDestination(TCompareElementAction AAction) {
    return AAction == CmpElAction_Source2Dest || AAction == CmpElAction_Assign ||
           AAction == CmpElAction_UpdateDetails;
}

// The fields a full record update leaves alone besides the two key fields.
bool KeptField(const TQClass_FieldDefs& AFields, int AIndex) {
    // The names are compared without regard to case. These fields keep the destination's own
    // values when a record is overwritten from the source; key fields 0 and 1 are not tested here,
    // since the calling loop starts at index 2.
    const QString name = AFields.FieldDef(AIndex)->Field_Name();
    return name.compare(QLatin1String("QUARVOGUID"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("INTV"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("LAYERID"), Qt::CaseInsensitive) == 0;
}

// The record action of the element on the destination record D from the source record S of the table.
void ApplyRecordAction(TQClass_QuarvoCompareElementRecord& ARecord, TQClass_Table& ATable, TQClass_Record* D,
                       const TQClass_Record* S) {
    // Changes the record in memory and then brings the compare element into line with it. Either
    // record may be null: a detail update without D changes no value, and a full update copies
    // only when both exist.
    switch (ARecord.ElementAction()) {
    case CmpElAction_UpdateDetails:
        for (TQ_Quarvo* child : ARecord.ChildClassElements<TQClass_QuarvoCompareElementRecordValue>()) {
            auto* value = static_cast<TQClass_QuarvoCompareElementRecordValue*>(child);
            if (!D) break;
            if (value->ElementAction() == CmpElAction_Source2Dest) {
                // Without a source record the stored text is empty, so the destination field is
                // cleared rather than left at its old value.
                const QString stored = S ? S->GetValue(value->FieldIndex()) : QString();
                D->SetValue(value->FieldIndex(), stored);
                D->SetRecordState(TRecordState::trst_update);
                value->SetDestValue(stored);
                value->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
            } else if (value->ElementAction() == CmpElAction_DeleteDest) {
                // Deleting a detail empties this one field and keeps the record. The record is
                // therefore marked as updated, not removed from the table.
                D->SetValue(value->FieldIndex(), QString());
                D->SetRecordState(TRecordState::trst_update);
                value->SetDestValue(QString());
                value->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
            }
        }
        // The state of the whole record depends on its values, so it is worked out only after the
        // loop has settled the chosen ones. Values with other actions keep their difference.
        ARecord.CheckRecordSameClassState();
        break;
    case CmpElAction_Source2Dest:
    case CmpElAction_Assign: {
        if (D && S) {
            // Fields 0 and 1 are the keys and stay as they are. With six fields the loop visits 2
            // to 5 and skips those that KeptField names, so the record keeps its identity and
            // takes over the remaining content.
            const TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
            for (int i = 2; i < fields.Count(); ++i)
                if (!KeptField(fields, i)) D->SetValue(i, S->GetValue(i));
            D->SetRecordState(TRecordState::trst_update);
        }
        ARecord.AfterFullUpdateRecord(ccmpst_SameClass);
        break;
    }
    case CmpElAction_DeleteDest:
        if (D) ATable.DeleteObjectRecord(D);
        // After a deletion the destination side counts as missing, unlike the full update above,
        // which ends as the same on both sides.
        ARecord.AfterFullUpdateRecord(ccmpst_MissingClass);
        break;
    case CmpElAction_Nothing: break;
    }
}

// The destination table emptied and filled with copies of the source records; with a version number the copies
// carry it in field 2.
void CopyTable(const TQClass_Table& ASource, TQClass_Table& ADestination, bool ASameDatabase, int AVersion = -1) {
    // The old records go first, so the result has as many records as the source table, and an
    // empty source leaves an empty destination. Field indices are used for both tables alike,
    // which requires the same field order in both.
    ADestination.ClearRecords();
    const int guidField = ADestination.FindFieldIndex(QStringLiteral("QUARVOGUID"));
    const int fieldCount = ADestination.TableStructure()->GetFieldDefs()->Count();
    for (int r = 0; r < ASource.RecordCount(); ++r) {
        const TQClass_Record* source = ASource.GetRecord(r);
        TQClass_Record* copy = ADestination.AppendObjectRecord();
        // the two key fields stay those of the destination object's new record
        for (int i = 2; i < fieldCount; ++i) copy->SetValue(i, source->GetValue(i));
        // Within one database a plain copy would give two records the same QUARVOGUID, so each
        // copy gets a new one. Between two databases the source's value is kept.
        if (guidField >= 0 && ASameDatabase) copy->SetValue(guidField, NewGUIDText());
        // This must follow the field loop, which has just copied the source's number into field 2.
        // If the source layers belong to version 3 and the destination's version is 5, the loop
        // writes 3 and this line replaces it with 5. The default of -1 leaves the copied value
        // alone, while 0 counts as a number.
        if (AVersion >= 0 && fieldCount > 2) copy->SetValue(2, QString::number(AVersion));
        copy->SetRecordState(TRecordState::trst_update);
    }
    ADestination.TableData()->WasUpdateC = true;
}

// Gives null for a null table and for class data of another type, so the caller has one check for
// both cases.
TQClass_UGL_Boreholes* Boreholes(const TQClass_Table* ATable) {
    auto* description = ATable ? dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(ATable->TableClassData()) : nullptr;
    return description ? description->UGL_Boreholes() : nullptr;
}

} // namespace

// The working copies of one UpdateCompareObject call. The unique pointers free both objects when
// that call ends, also through an exception, so no compare element may keep a pointer into them.
// SameDatabase decides whether copied data needs new GUIDs.
struct TQClass_QuarvoCompareProcessing::TSyncObjects {
    std::unique_ptr<TQClass_QuarvoObject> Destination;
    std::unique_ptr<TQClass_QuarvoObject> Source;
    bool SameDatabase = false;
};

// Searches upwards from the element's parent for the compare object that owns it, since that
// object identifies the pair to load. A null element, or one outside any compare object, is
// ignored without an error.
void TQClass_QuarvoCompareProcessing::UpdateCompareElement(TQClass_QuarvoCompareElement* ACompareElement) {
    if (!ACompareElement) return;
    TQClass_QuarvoCompareObject* compare = nullptr;
    for (TQ_Quarvo* p = ACompareElement->ParentQuarvo; p && !compare; p = p->ParentQuarvo)
        compare = dynamic_cast<TQClass_QuarvoCompareObject*>(p);
    if (!compare) return;
    UpdateCompareObject(compare, TCompareElementList{ACompareElement});
}

// Works in a fixed order: collect table types, load, apply the actions in list order, calculate,
// save. A null compare object or a database that is not set ends the call before anything is
// loaded. An exception from any step before the save skips the save, and the changed copy is
// dropped.
void TQClass_QuarvoCompareProcessing::UpdateCompareObject(TQClass_QuarvoCompareObject* AQuarvoCompareObject,
                                                          const TCompareElementList& AUpdateElements) {
    if (!AQuarvoCompareObject || !FDestinationDatabase || !FSourceDatabase) return;
    TLTO_TabSet types;
    // Type 1 is loaded whatever was chosen. A general data element hangs directly under the
    // compare object without a table above it, so it adds no type of its own in the loop below.
    types.Include(1);
    const auto include = [&](int AType) {
        // The range is tested before narrowing to quint8. Without the test -1 would turn into 255
        // and 256 into 0, and an unrelated table type would be loaded.
        if (AType >= 0 && AType <= 255) types.Include(quint8(AType));
    };
    for (const TQClass_QuarvoCompareElement* element : AUpdateElements) {
        if (auto* record = dynamic_cast<const TQClass_QuarvoCompareElementRecord*>(element)) {
            // A record element carries no table type here; it takes the type of the table element
            // above it.
            if (const TQClass_QuarvoCompareElementTable* parent = COMPARE_TableAbove(*record)) include(parent->TableType());
        } else if (auto* table = dynamic_cast<const TQClass_QuarvoCompareElementTable*>(element)) {
            include(table->TableType());
        } else if (auto* element_ = dynamic_cast<const TQClass_QuarvoCompareElementClass*>(element)) {
            include(element_->TableType());
        }
    }
    // a version's title goes with its layers: deleting a version empties its layer table first
    if (types.Contains(18)) types.Include(19);

    TSyncObjects objects;
    objects.Destination = TQClass_QuarvoObject::Database_Create(FDestinationDatabase);
    objects.Source = TQClass_QuarvoObject::Database_Create(FSourceDatabase);
    // Compares the two pointers, so it is true when the same database object serves as both source
    // and destination.
    objects.SameDatabase = FDestinationDatabase == FSourceDatabase;
    LoadCompareObjects(*AQuarvoCompareObject, *objects.Destination, *objects.Source, types);
    for (TQClass_QuarvoCompareElement* element : AUpdateElements) {
        if (auto* record = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(element)) {
            // General data has no table element above it, and UpdateRecord would return without
            // doing anything, so it takes its own path.
            if (record->RecordType() == TCompareElementRecordType::CmpRecType_GeneralData)
                UpdateGeneralData(objects, *record);
            else
                UpdateRecord(objects, *record);
        } else if (auto* table = dynamic_cast<TQClass_QuarvoCompareElementTable*>(element)) {
            UpdateTable(objects, *table);
        } else if (auto* element_ = dynamic_cast<TQClass_QuarvoCompareElementClass*>(element)) {
            UpdateGroundDescription(objects, *element_);
        }
    }
    // Formulas run after all actions, so that their results are based on the carried-over values
    // and are saved together with them.
    objects.Destination->TABLES_CalculateObjectFormulas(
        {TFormulaCalculationOption::trecfcopt_ObjectTable, TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields});
    FDestinationDBData_Object->OBJECT_SaveData(*FDestinationDatabase, *objects.Destination,
                                               {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
}

// General data is handled through a temporary table of two records, 0 for the destination and 1
// for the source. The action changes record 0, which is then written back into the destination
// object.
void TQClass_QuarvoCompareProcessing::UpdateGeneralData(TSyncObjects& AObjects,
                                                        TQClass_QuarvoCompareElementRecord& ARecord) {
    const std::unique_ptr<TQClass_Table> table = COMPARE_GeneralDataTable(*AObjects.Destination, *AObjects.Source);
    // the temporary table is no object table: a deletion would remove the destination's general data record
    if (ARecord.ElementAction() == CmpElAction_DeleteDest) return;
    ApplyRecordAction(ARecord, *table, table->GetRecord(0), table->GetRecord(1));
    // The temporary table is freed on return, so the changed values have to reach the destination
    // object here.
    AObjects.Destination->GENDATA_UpdateRecord(table.get(), nullptr);
}

// Finds the record on both sides through the parent table element and applies the action to the
// destination's one. A record without a table above it is ignored.
void TQClass_QuarvoCompareProcessing::UpdateRecord(TSyncObjects& AObjects, TQClass_QuarvoCompareElementRecord& ARecord) {
    TQClass_QuarvoCompareElementTable* parent = COMPARE_TableAbove(ARecord);
    if (!parent) return;
    // Has to come before the table lookup: it may add a version and give the parent elements a new
    // destination descriptor, which LookUpTables then works with. A result of true means that the
    // record is already dealt with.
    if (UpdateLayerVersion(AObjects, ARecord, *parent)) return;
    TQClass_Table* destinationTable = nullptr;
    TQClass_Table* sourceTable = nullptr;
    LookUpTables(*AObjects.Destination, *AObjects.Source, *parent, destinationTable, sourceTable);
    TQClass_Record* destination = nullptr;
    TQClass_Record* source = nullptr;
    FindRecords(*AObjects.Destination, *AObjects.Source, ARecord, *destinationTable, *sourceTable, destination,
                source, true);
    ApplyRecordAction(ARecord, *destinationTable, destination, source);
    // Changes to layers of type 19 also affect the summary of the layer versions, which is brought
    // up to date at once so that later elements in the list find it current.
    if (parent->TableType() == 19) AObjects.Destination->TTABS_UpdateSummaryTable(LayerVersions);
    parent->CheckCompareState();
}

// Prepares the destination's layer version for a record action. It returns true only when adding
// the version has already carried out the action, as for the title record of a missing version.
// With false, UpdateRecord goes on with the record itself.
bool TQClass_QuarvoCompareProcessing::UpdateLayerVersion(TSyncObjects& AObjects,
                                                         TQClass_QuarvoCompareElementRecord& ARecord,
                                                         TQClass_QuarvoCompareElementTable& AParent) {
    const TCompareElementAction action = ARecord.ElementAction();
    if (action == CmpElAction_DeleteDest) {
        if (AParent.TableType() == 18 && ARecord.RecordType() == TCompareElementRecordType::CmpRecType_Master)
            if (TQClass_QuarvoCompareElementTable* layers = AParent.GetLayerVersionTable()) {
                // UpdateTable reads its action from the element, so the deletion is set for this
                // one call and reset afterwards. Returning false then lets UpdateRecord delete the
                // title record itself.
                layers->SetElementAction(CmpElAction_DeleteDest);
                UpdateTable(AObjects, *layers);
                layers->SetElementAction(CmpElAction_Nothing);
            }
        return false;
    }
    if (!FillsDestination(action)) return false;
    TQClass_QuarvoCompareElementTable* version = nullptr;
    bool handled = false;
    // A missing title record means that the whole version is missing. Adding the version also
    // brings its title, so nothing remains for UpdateRecord to do.
    if (AParent.TableType() == 18 && ARecord.DestinationCompareState() == ccmpst_MissingClass) {
        version = &AParent;
        handled = true;
    } else if (AParent.TableType() == 19) {
        // A layer record needs its version in the destination first. If the version's master
        // record is already there, for instance because an earlier layer in the list added it,
        // nothing is added again. The layer record itself is still open, so handled stays false.
        version = COMPARE_TableAbove(AParent);
        if (version && AObjects.Destination->LAYERS_FindLayerVersionMasterRecord(version->DestinationLayerVersionDesc()))
            version = nullptr;
    }
    if (version) {
        const QString added = AObjects.Destination->LAYERS_AddSourceVersion(*AObjects.Source,
                                                                           version->SourceLayerVersionDesc());
        // The destination numbers the added version with its next free number, which need not be the source's:
        // the version and its layer table element name the destination's new version from now on.
        if (!added.isEmpty()) version->SetDestinationLayerVersionDesc(added);
        if (TQClass_QuarvoCompareElementTable* layers = version->GetLayerVersionTable())
            layers->SetDestinationDescriptor(added);
        if (TQClass_QuarvoCompareElementRecord* master = version->GetLayerVersionMasterRecord())
            master->AfterFullUpdateRecord(ccmpst_SameClass);
        version->CheckCompareState();
    }
    // A component sub layer depends on its main layer. If that is missing in the destination, it
    // is carried over first through a nested UpdateRecord call, with its action set for that call
    // only, and the sub layer follows when this method returns.
    if (ARecord.RecordType() == TCompareElementRecordType::CmpRecType_ComponentSubLayer &&
        AParent.TableType() == 19)
        if (auto* main = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(COMPARE_ParentElement(ARecord));
            main && main->DestinationCompareState() == ccmpst_MissingClass) {
            main->SetElementAction(CmpElAction_Source2Dest);
            UpdateRecord(AObjects, *main);
            main->SetElementAction(CmpElAction_Nothing);
        }
    return handled;
}

// Replaces the content of a whole table. Layer tables of type 19 are found through the version
// element above them and need that version in the destination; other tables are looked up directly
// by their own element.
void TQClass_QuarvoCompareProcessing::UpdateTable(TSyncObjects& AObjects, TQClass_QuarvoCompareElementTable& ATable) {
    TQClass_QuarvoObject& destination = *AObjects.Destination;
    if (ATable.TableType() == 19) {
        TQClass_QuarvoCompareElementTable* version = COMPARE_TableAbove(ATable);
        if (ATable.ElementAction() == CmpElAction_DeleteDest) {
            if (!version) throw Exception(QStringLiteral("IERR:QZ2017G"));
            // Only the records are removed; the title record of the version stays. A version
            // without a table in the destination has nothing to clear.
            if (TQClass_Table* table = destination.TABLES_FindTable(version->DestinationLayerVersionDesc()))
                table->ClearRecords();
        } else if (FillsDestination(ATable.ElementAction())) {
            if (!version) throw Exception(QStringLiteral("IERR:QZ2017E"));
            // When the version is missing, its title record is carried over first. That
            // UpdateRecord call ends in UpdateLayerVersion, which adds the version and renames the
            // destination descriptor.
            if (!destination.LAYERS_FindLayerVersionMasterRecord(version->DestinationLayerVersionDesc())) {
                TQClass_QuarvoCompareElementRecord* master = version->GetLayerVersionMasterRecord();
                if (!master) throw Exception(QStringLiteral("IERR:QZ2017F"));
                master->SetElementAction(CmpElAction_Source2Dest);
                UpdateRecord(AObjects, *master);
                master->SetElementAction(CmpElAction_Nothing);
            }
            // The descriptor is read again here, after the step above may have changed it. The
            // number taken from it is the destination's own and goes into each copied layer.
            const int number = TQClass_QuarvoObject::CATTABS_GetTableVersion(
                destination.TABLES_GetDataTableDescriptorFromDisplayDataSource(version->DestinationLayerVersionDesc()));
            TQClass_Table* destinationTable = nullptr;
            TQClass_Table* sourceTable = nullptr;
            LookUpTables(destination, *AObjects.Source, ATable, destinationTable, sourceTable);
            CopyTable(*sourceTable, *destinationTable, AObjects.SameDatabase, number);
        }
        destination.TTABS_UpdateSummaryTable(LayerVersions);
    } else {
        TQClass_Table* destinationTable = nullptr;
        TQClass_Table* sourceTable = nullptr;
        LookUpTables(destination, *AObjects.Source, ATable, destinationTable, sourceTable);
        CopyTable(*sourceTable, *destinationTable, AObjects.SameDatabase);
    }
    // The child elements described differences of single records, which have no meaning once the
    // whole table is replaced. They are destroyed here, so pointers to them end with this call.
    ATable.ChildCompareElements()->FreeAll();
    ATable.SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
}

// Carries over or removes one borehole description, matched by its type macro and not by its
// position. Both sides must have a borehole collection, even for a deletion, otherwise an
// exception stops the run before the save.
void TQClass_QuarvoCompareProcessing::UpdateGroundDescription(TSyncObjects& AObjects,
                                                              TQClass_QuarvoCompareElementClass& AClass) {
    // LookUpTables expects a table element, but this element is a class element. A temporary one
    // with the same type and descriptor stands in for it and is not added to the compare tree.
    auto lookup = CreateRoot<TQClass_QuarvoCompareElementTable>();
    lookup->SetTableType(AClass.TableType());
    lookup->SetDestinationDescriptor(AClass.Descriptor());
    lookup->SetSourceDescriptor(AClass.Descriptor());
    TQClass_Table* destinationTable = nullptr;
    TQClass_Table* sourceTable = nullptr;
    LookUpTables(*AObjects.Destination, *AObjects.Source, *lookup, destinationTable, sourceTable);
    TQClass_UGL_Boreholes* destinationBoreholes = Boreholes(destinationTable);
    if (!destinationBoreholes) throw Exception(QStringLiteral("IERR:QZ2017H"));
    TQClass_UGL_Boreholes* sourceBoreholes = Boreholes(sourceTable);
    if (!sourceBoreholes) throw Exception(QStringLiteral("IERR:QZ2017I"));
    TQClass_UGL_Borehole* destination = destinationBoreholes->FindByDescriptionTypeMacro(AClass.SearchID());
    if (FillsDestination(AClass.ElementAction())) {
        // If the source has no description with this macro, the destination is left unchanged. An
        // existing destination description is overwritten in place, and a new one is added only
        // when none was found, so no second one with the same macro arises.
        if (const TQClass_UGL_Borehole* source = sourceBoreholes->FindByDescriptionTypeMacro(AClass.SearchID())) {
            if (!destination) destination = destinationBoreholes->AddClassToCollection<TQClass_UGL_Borehole>();
            destination->AssignClass(source);
            // The identifiers are rebuilt after the assignment, because only then does the
            // destination hold the source's content. Between different databases this step is left
            // out.
            if (AObjects.SameDatabase) destination->BuildGUIDS(false);
        }
    } else if (AClass.ElementAction() == CmpElAction_DeleteDest && destination) {
        destinationBoreholes->FreeI(destination);
    }
    // The change was made in the table's class data and not through its records, so the table is
    // marked as changed here explicitly.
    destinationTable->TableData()->WasUpdateC = true;
    AClass.SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
}

} // namespace quarvo

// The WELL_ operations of the site object that read and change the well design as a whole: which design tables
// exist and hold data, copying and deleting well-design versions, and the filter records that follow the
// measuring-point codes of the pipes and installations.
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QSet>
#include <algorithm>
#include <iterator>
#include <span>

namespace quarvo {

namespace {

// The version twin of a plain table is found by arithmetic from here: WELL_UpdateDataFromVersion
// adds the index in PlainDesignTypes to 26. Type 6 has index 3 and gives 29, type 8 has index 5
// and gives 31. Reordering that array or changing this number would send records to the wrong
// version table.
constexpr int VersionTitleType = 26;
constexpr int PipesType = 6;
constexpr int PipeVersionsType = 29;
constexpr int FilterVersionsType = 31;
// The plain well-design tables in the order of their version twins 26 to 32.
constexpr int PlainDesignTypes[] = {3, 4, 5, 6, 7, 8, 15};
// Plain types and their version twins, without the filters (8 and 31): a site that has only a
// filter table does not count as having well-design tables.
constexpr int DesignTableTypes[] = {3, 26, 4, 27, 15, 32, 5, 28, 6, 29, 7, 30};
// Only plain types are asked here. Records that exist solely in version tables, or only in the
// filter table 8, do not make WELL_HasData true.
constexpr int DataTableTypes[] = {4, 15, 5, 6, 7, 3};
// The version tables a copied version takes along: not the filters (31), whose ids belong to measurements.
constexpr int CopiedVersionTypes[] = {27, 28, 29, 30, 32};
// Unlike a copy, a deletion takes the filters (31) along. The titles (26) are absent from both
// lists because the two version methods treat them separately.
constexpr int DeletedVersionTypes[] = {27, 28, 29, 30, 31, 32};

const QString VersionField = QStringLiteral("INTV");
const QString PositionField = QStringLiteral("INTCNT");
const QString INVIDField = QStringLiteral("INVID");

// Tests one type only. Two types may exchange data when both pass this test, so the list acts as a
// single group. Case is ignored.
bool SameObjectTypeGroup(const QString& AType) {
    static const QStringList exchange = {
        QStringLiteral("SSGKRZV1"), QStringLiteral("SSGSTDV1"), QStringLiteral("SSGBENV1"), QStringLiteral("SSGD4022"),
        QStringLiteral("SSGALTLA"), QStringLiteral("SSGALTLB"), QStringLiteral("SSGROHST"), QStringLiteral("SSGHYDRB"),
        QStringLiteral("WWKBRUNN"), QStringLiteral("ORLD4022"), QStringLiteral("ABDBSEP3")};
    return exchange.contains(AType, Qt::CaseInsensitive);
}

// Any lock type other than rlockt_None counts. WELL_CheckINVIDs relies on this to leave ids and
// filters alone while something still refers to them.
bool IsLocked(const TQClass_Record* ARecord) {
    return ARecord->RecordLockType != TRecordLockType::rlockt_None;
}

// A copy of the record appended to its table under a free record id, written as a new row.
TQClass_Record* AppendDuplicate(TQClass_Table& ATable, const TQClass_Record* ASource) {
    // The free id is taken before the copy joins the table and then replaces whatever id AddRecord
    // left in it.
    const int freeID = ATable.TableData()->RecordIDs_GetFreeRecordID();
    TQClass_Record* copy = ATable.AddRecord(ASource);
    copy->RecordID = freeID;
    // A lock belongs to the source record. If the copy kept it, WELL_CheckINVIDs would treat the
    // copy as locked too and never remove its id or filter.
    copy->RecordLockType = TRecordLockType::rlockt_None;
    ATable.Edit_AfterRecordDuplicate(copy);
    copy->SetRecordState(TRecordState::trst_update);
    return copy;
}

// The positions of "INTV" and "INTCNT" in the version title table; false without the table or either field.
bool FindTitleFields(const TQClass_Table* ATitles, int& AVersionField, int& APositionField) {
    // The outputs stay untouched without a table, but both are written when a table exists, even
    // if the result is false. A caller may use the positions only after true.
    if (!ATitles) return false;
    AVersionField = ATitles->FindFieldIndex(VersionField);
    APositionField = ATitles->FindFieldIndex(PositionField);
    return AVersionField >= 0 && APositionField >= 0;
}

// Returns the first match of a linear search, or -1. The comparison is exact and case-sensitive,
// and an empty AValue matches the first record whose field is empty. AFieldIndex must be a valid
// position, which the callers check beforehand.
int FindRecordByValue(const TQClass_Table& ATable, int AFieldIndex, const QString& AValue) {
    for (int i = 0; i < ATable.RecordCount(); ++i)
        if (ATable.GetRecord(i)->GetValue(AFieldIndex) == AValue) return i;
    return -1;
}

// The fields of the boreholes (4) and of the pipes and installations (6) whose codes differ between SEP3 and the
// other standards, with their SEP3 dictionaries.
struct TRecodedField {
    // Plain character pointers keep the two tables below constexpr; they are wrapped as
    // QLatin1String at the lookup.
    const char* Field;
    const char* Dictionary;
};
constexpr TRecodedField RecodedBoreholeFields[] = {{"BLVERF", "S3ASBBV"}, {"BLWERK", "S3ASBBW"}};
constexpr TRecodedField RecodedInstallationFields[] = {{"ELMAT", "S3ASBRM"}};

// Each record of ADestination takes the recoded value of the record of ASource at its position: a SEP3 code
// becomes its default long text, a text from an object without SEP3 the SEP3 code whose default long text it is.
// A field is passed over while its dictionary is not registered or either table lacks it.
void RecodeSEP3Fields(const TQClass_Table& ASource, TQClass_Table& ADestination, bool ASourceIsSEP3,
                      std::span<const TRecodedField> AFields) {
    // Without the registry nothing is recoded, and the destination keeps the values it already
    // took over by field name.
    if (!QuarvoDictionaryRegistration) return;
    for (const TRecodedField& field : AFields) {
        const TQClass_Dictionary* dictionary =
            QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QLatin1String(field.Dictionary));
        // The position is looked up in both tables because their structures may place the same
        // field differently.
        const int sourceField = ASource.FindFieldIndex(QLatin1String(field.Field));
        const int destinationField = ADestination.FindFieldIndex(QLatin1String(field.Field));
        if (!dictionary || sourceField < 0 || destinationField < 0) continue;
        // The loop runs over the destination but reads the source at the same index, so both
        // tables must have equally many records in the same order. WELL_AssignData compares the
        // counts before calling.
        for (int i = 0; i < ADestination.RecordCount(); ++i) {
            const QString value = ASource.GetRecord(i)->GetValue(sourceField);
            // The value comes from the source, not from the destination, so this overwrites what
            // the copy by field name had put there.
            ADestination.GetRecord(i)->SetValue(destinationField,
                                                ASourceIsSEP3 ? dictionary->SEARCH_DefaultLong(value, false)
                                                              : dictionary->SEARCH_CodeStringByDefaultLong(value));
        }
    }
}

// Taken-over records lose what a duplicate loses (GUIDs, automatic ids), but the installations keep their inventory
// ids: their filters are taken over with the same ids, and an installation without one would lose its filter.
void AdjustTakenOverRecords(TQClass_Table& ATable) {
    // For tables other than the installations the position stays -1. The id list then remains
    // empty, and the saving and restoring steps do nothing.
    const int idField = ATable.TableStructure()->GetDescription()->Tab_Type() == PipesType
                            ? ATable.FindFieldIndex(INVIDField)
                            : -1;
    // The ids are saved by position before the duplicate step and put back by position after it.
    // This holds only as long as Edit_AfterRecordsDuplicate neither reorders nor removes records.
    QStringList ids;
    if (idField >= 0)
        for (int i = 0; i < ATable.RecordCount(); ++i) ids << ATable.GetRecord(i)->GetValue(idField);
    ATable.Edit_AfterRecordsDuplicate();
    for (int i = 0; i < ids.size(); ++i) ATable.GetRecord(i)->SetValue(idField, ids[i]);
}

} // namespace

// One existing structure is enough, plain or version, whether or not it contains records.
// WELL_HasData answers the question about records.
bool TQClass_QuarvoObject::WELL_HasDesignTables(bool AIgnoreUnvisible) const {
    for (int type : DesignTableTypes)
        if (TABLES_HasDataStructure(type, AIgnoreUnvisible)) return true;
    return false;
}

// Picks the descriptor of the table that stands for the well design, by a fixed preference: the
// version titles if the object has versions, then types 4, 15, 5, then 6, then 7, 3. The result is
// an empty string if none is found.
QString TQClass_QuarvoObject::WELL_FindWellDesignTableDesc() const {
    // Stops at the first type that has a structure. An empty string tells the caller to go on with
    // the next group.
    const auto first = [this](std::initializer_list<int> ATypes) {
        for (int type : ATypes)
            if (TABLES_HasDataStructure(type)) return TABLES_FindDataStructureDesc(type);
        return QString();
    };
    if (WELL_HasVersions())
        if (QString descriptor = first({VersionTitleType}); !descriptor.isEmpty()) return descriptor;
    for (std::initializer_list<int> group : {std::initializer_list<int>{4, 15, 5}, {6}, {7, 3}})
        if (QString descriptor = first(group); !descriptor.isEmpty()) return descriptor;
    return QString();
}

bool TQClass_QuarvoObject::WELL_HasData(bool& AHasLockedINV) const {
    // Reset first so that the output is defined when there is no data. It can become true only
    // together with a true result, since measurements are asked about only after a table with data
    // was found.
    AHasLockedINV = false;
    for (int type : DataTableTypes)
        if (TABLES_HasDataInSepzTable(quint8(type))) {
            AHasLockedINV = WELL_VersionHasMeasurements();
            return true;
        }
    return false;
}

// An object type always accepts its own kind. Different types must both belong to the exchange
// group: WWKBRUNN accepts ORLD4022, while a type outside the list accepts nothing but itself.
bool TQClass_QuarvoObject::WELL_CanAssignData(const QString& ASourceObjectType) const {
    const QString own = ObjectDescriptor();
    return SameText(own, ASourceObjectType) || (SameObjectTypeGroup(own) && SameObjectTypeGroup(ASourceObjectType));
}

// Asks the plain installations (6), not their version twin (29). Without that table the answer is
// false.
bool TQClass_QuarvoObject::WELL_VersionHasMeasurements() const {
    const TQClass_Table* pipes = TABLES_FindTableByType(PipesType);
    return pipes && pipes->TableData()->HasUsedMesINV();
}

// Duplicates the title of ACurrentVersion and its rows in the version tables under a new version
// number, which is returned. If the title table, one of its two fields or the version itself is
// missing, the result is -1 and no record has been changed.
int TQClass_QuarvoObject::WELL_CopyVersion(int ACurrentVersion) {
    TQClass_Table* titles = TABLES_FindTableByType(VersionTitleType);
    int versionField = -1;
    int positionField = -1;
    if (!FindTitleFields(titles, versionField, positionField)) return -1;
    const int sourceIndex = FindRecordByValue(*titles, versionField, QString::number(ACurrentVersion));
    if (sourceIndex < 0) return -1;

    // Drawn only after the source title was found, so that a failed call does not request a
    // number.
    const int newVersion = CATTABS_GetNewVersionNumber(TCategorieTableType::CatT_SaveWellDesign);
    TQClass_Record* title = AppendDuplicate(*titles, titles->GetRecord(sourceIndex));
    title->SetValueInt(versionField, newVersion);
    // The count already includes the copy. With three titles before, it is now four, and the copy
    // gets position 3, the last one in the zero-based order that WELL_DeleteVersion also keeps.
    title->SetValueInt(positionField, titles->RecordCount() - 1);
    titles->TableData()->WasUpdateC = true;

    for (int type : CopiedVersionTypes) {
        TQClass_Table* table = TABLES_FindTableByType(type);
        // each table's own position of the version field: the structures need not agree
        const int field = table ? table->FindFieldIndex(VersionField) : -1;
        if (field < 0) continue;
        // Fixed before the loop because AppendDuplicate lengthens the table. The appended copies
        // are therefore not visited.
        const int count = table->RecordCount();
        for (int i = 0; i < count; ++i) {
            if (table->GetRecord(i)->GetValueInt(field) != ACurrentVersion) continue;
            AppendDuplicate(*table, table->GetRecord(i))->SetValueInt(field, newVersion);
            table->TableData()->WasUpdateC = true;
        }
    }
    return newVersion;
}

// Deletes a version with its rows and returns the number of the version before it. With the titles
// 1, 4, 7 in order, deleting 4 returns 1 and moves 7 from position 2 to 1. The result is 0 if
// nothing was deleted and -1 if the title table or its fields are missing.
int TQClass_QuarvoObject::WELL_DeleteVersion(int AIntV) {
    TQClass_Table* titles = TABLES_FindTableByType(VersionTitleType);
    int versionField = -1;
    int positionField = -1;
    if (!FindTitleFields(titles, versionField, positionField)) return -1;
    // Sorting by position makes the record index equal to the place in the version order. Both the
    // choice of the previous version and the renumbering below depend on it.
    titles->SortByField(positionField, -1, false, false);
    int index = -1;
    for (int i = 0; i < titles->RecordCount() && index < 0; ++i)
        if (titles->GetRecord(i)->GetValueInt(versionField) == AIntV) index = i;
    // An index of -1 means an unknown version, 0 the first one. The first version is never
    // deleted, so the index - 1 below is always valid.
    if (index <= 0) return 0;

    const int previous = titles->GetRecord(index - 1)->GetValueInt(versionField);
    titles->DeleteRecord(index);
    for (int type : DeletedVersionTypes) {
        TQClass_Table* table = TABLES_FindTableByType(type);
        const int field = table ? table->FindFieldIndex(VersionField) : -1;
        if (field < 0) continue;
        // Runs backwards, so a deletion does not shift records that are still to be checked.
        for (int i = table->RecordCount() - 1; i >= 0; --i)
            if (table->GetRecord(i)->GetValueInt(field) == AIntV) {
                table->DeleteRecord(i);
                table->TableData()->WasUpdateC = true;
            }
    }
    // The titles after the gap move up by one. Those before it keep their positions and are not
    // marked for update.
    for (int i = index; i < titles->RecordCount(); ++i) {
        TQClass_Record* record = titles->GetRecord(i);
        record->SetValueInt(positionField, i);
        record->SetRecordState(TRecordState::trst_update);
    }
    titles->TableData()->WasUpdateC = true;
    return previous;
}

// Looks up the filter in the version filters (31). The two outputs are set only on success, the
// structure being the one that describes the fields of the returned record. That record is the
// table's own, not a copy, so changes to it reach the table.
bool TQClass_QuarvoObject::WELL_FindFilterByInvID(const QString& ASearchInvID, TQClass_Record*& AnFilDS,
                                                  TQClass_TableStructure*& AFilTabDef) const {
    const TQClass_Table* filters = TABLES_FindWellTableByType(FilterVersionsType);
    const int field = filters ? filters->FindFieldIndex(INVIDField) : -1;
    if (field < 0) return false;
    const int index = FindRecordByValue(*filters, field, ASearchInvID);
    if (index < 0) return false;
    AnFilDS = filters->GetRecord(index);
    AFilTabDef = filters->TableStructure();
    return true;
}

// Replaces the plain design tables with those of ASource, adapts codes and ids to this object and
// finally builds the temporary table set. WELL_CanAssignData is not consulted here, so the caller
// has to decide whether the object types fit.
void TQClass_QuarvoObject::WELL_AssignData(const TQClass_QuarvoObject& ASource) {
    for (int type : {3, 4, 5, 6, 7, 8, 15}) {
        // Clearing comes before the check for a source table: a type that the source lacks ends up
        // empty here instead of keeping old records.
        if (TQClass_Table* own = TABLES_FindTableByType(type)) own->ClearRecords();
        const TQClass_Table* source = ASource.TABLES_FindTableByType(type);
        if (!source) continue;
        TABLES_AssignDataByFieldName(ASource, source->TableDescriptor(), TABLES_FindDataStructureDesc(type), nullptr);
        // Looked up again because the table may have come into being only through the assignment
        // above.
        TQClass_Table* own = TABLES_FindTableByType(type);
        if (!own) continue;
        AdjustTakenOverRecords(*own);
        // Recoding is needed only if exactly one of the two objects is SEP3. Equal record counts
        // are required because the records are paired by position; otherwise the values stay as
        // copied.
        if (ASource.IsSEP3() != IsSEP3() && (type == 4 || type == 6) && own->RecordCount() == source->RecordCount())
            RecodeSEP3Fields(*source, *own, ASource.IsSEP3(),
                             type == 4 ? std::span<const TRecodedField>(RecodedBoreholeFields)
                                       : std::span<const TRecodedField>(RecodedInstallationFields));
    }
    // The installations and their filters share their ids; both move to this object the same way, whatever
    // investigation types their structures name, so that each filter stays with its installation.
    for (int type : {PipesType, 8, PipeVersionsType, FilterVersionsType})
        for (const TQClass_TableStructure* structure :
             QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), type)) {
            // Found by descriptor and not by type, because an object type can have several
            // structures of the same type.
            TQClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor());
            const int field = table ? table->FindFieldIndex(INVIDField) : -1;
            if (field < 0) continue;
            for (int i = 0; i < table->RecordCount(); ++i) {
                TQClass_Record* record = table->GetRecord(i);
                const QString id = record->GetValue(field);
                // Ids that already belong to this object convert to themselves. Skipping them
                // keeps unchanged records from being marked for update.
                if (id.isEmpty() || id == INVID_ChangeObject(id)) continue;
                record->SetValue(field, INVID_ChangeObject(id));
                record->SetRecordState(TRecordState::trst_update);
                table->TableData()->WasUpdateC = true;
            }
        }
    TTABS_CreateTempTableSet(TCategorieTableType::CatT_Piezometer);
}

// True if each id of this object's filters also occurs in the import, so that an import would
// leave none of them without a counterpart. Additional imported ids do not matter: own A, B
// against imported a, b, c gives true, against a, c false.
bool TQClass_QuarvoObject::WELL_CheckFilters(TQClass_QuarvoObject& AImportObject) {
    TStringList own;
    INVID_PrepareINVIDs(WELL_GetFILTabType(), own);
    // Without own ids there is nothing to lose, so the import object is not even asked for its
    // ids.
    if (own.Count() == 0) return true;
    TStringList imported;
    AImportObject.INVID_PrepareINVIDs(AImportObject.WELL_GetFILTabType(), imported);
    // The imported ids are first converted to this project and object; unconverted ids of another
    // object would not match the own ones.
    INVID_ListChangeObject(imported, ProjectID(), int(ObjectID()));
    imported.SetCaseSensitive(false);
    for (int i = 0; i < own.Count(); ++i)
        if (imported.IndexOf(own[i]) < 0) return false;
    return true;
}

// Carries the plain table over into its version twin under AVersion. For types 3 and 6 it then
// lets WELL_CheckINVIDs bring the filters into line and returns the resulting ids to the plain
// installations.
void TQClass_QuarvoObject::WELL_UpdateDataFromVersion(int AVersion, int APlainTableType) {
    const auto twin = std::find(std::begin(PlainDesignTypes), std::end(PlainDesignTypes), APlainTableType);
    // A type without a version twin is ignored.
    if (twin == std::end(PlainDesignTypes)) return;
    const int versionType = VersionTitleType + int(twin - std::begin(PlainDesignTypes));
    TQClass_Table* plain = TABLES_FindTableByType(APlainTableType);
    // An unchanged plain table leaves its version twin as it is. The filter part further down runs
    // regardless of this.
    if (plain && plain->STATE_CalculateUpdated()) {
        TQClass_Table* versions = TABLES_FindTableByType(versionType);
        if (!versions) {
            TABLES_CreateSpezialTables(versionType);
            versions = TABLES_FindTableByType(versionType);
        }
        const int field = versions ? versions->FindFieldIndex(VersionField) : -1;
        if (field >= 0) {
            // The title table describes the versions themselves, so it is replaced as a whole and
            // its records keep their own numbers. In the other tables only the rows of AVersion
            // are replaced, and the new ones are stamped with that number.
            const bool titles = versionType == VersionTitleType;
            for (int i = versions->RecordCount() - 1; i >= 0; --i)
                if (titles || versions->GetRecord(i)->GetValueInt(field) == AVersion) versions->DeleteRecord(i);
            const int plainField = plain->FindFieldIndex(VersionField);
            for (int i = 0; i < plain->RecordCount(); ++i) {
                const TQClass_Record* record = plain->GetRecord(i);
                // No fresh record id is assigned here, unlike in AppendDuplicate. The last loop of
                // this method pairs installations with their version rows by RecordID, so the two
                // must agree.
                TQClass_Record* copy = versions->AddRecord(record);
                copy->SetRecordState(TRecordState::trst_update);
                if (titles)
                    copy->SetValue(field, plainField >= 0 ? record->GetValue(plainField) : QString());
                else
                    copy->SetValueInt(field, AVersion);
            }
            versions->TableData()->WasUpdateC = true;
            versions->TableData()->RecordIDs()->Clear();
        }
    }
    // Only titles and installations supply data to the filters, so a change in another table needs
    // no check.
    if (APlainTableType != 3 && APlainTableType != PipesType) return;
    TQClass_Table* pipeVersions = TABLES_FindTableByType(PipeVersionsType);
    // The check returns false both when it could not run and when no filter changed. In either
    // case the steps below are skipped.
    if (!pipeVersions || !WELL_CheckINVIDs(pipeVersions->TableDescriptor())) return;
    if (TQClass_Table* filters = TABLES_FindTableByType(FilterVersionsType)) {
        filters->TableData()->WasUpdateC = true;
        filters->TableData()->RecordIDs()->Clear();
    }
    // Has to follow the check, which may just have added, altered or deleted version filters.
    WELL_CopyVersionRecords(AVersion, FilterVersionsType, 8);
    TQClass_Table* pipes = TABLES_FindTableByType(PipesType);
    const int versionField = pipeVersions->FindFieldIndex(VersionField);
    const int idField = pipeVersions->FindFieldIndex(INVIDField);
    const int pipeIdField = pipes ? pipes->FindFieldIndex(INVIDField) : -1;
    if (versionField < 0 || idField < 0 || pipeIdField < 0) return;
    // The check may have given or removed ids in the version rows only. Here the plain
    // installations receive the same ids, limited to the rows of AVersion.
    for (int i = 0; i < pipeVersions->RecordCount(); ++i) {
        const TQClass_Record* version = pipeVersions->GetRecord(i);
        if (version->GetValueInt(versionField) != AVersion) continue;
        for (int p = 0; p < pipes->RecordCount(); ++p)
            if (TQClass_Record* pipe = pipes->GetRecord(p); pipe->RecordID == version->RecordID)
                pipe->SetValue(pipeIdField, version->GetValue(idField));
    }
}

// Aligns an installation table with its filter table, 6 with 8 or 29 with 31, in three passes:
// drop ids from installations that are no measuring points, complete the filters of the measuring
// points, then delete filters without an installation. True means that a filter was added, altered
// or deleted; false covers both no such change and a missing table, field or dictionary.
bool TQClass_QuarvoObject::WELL_CheckINVIDs(const QString& ARTDesc) {
    TQClass_Table* pipes = TABLES_FindTable(ARTDesc);
    if (!pipes) return false;
    const int pipesType = pipes->TableStructure()->GetDescription()->Tab_Type();
    if (pipesType != PipesType && pipesType != PipeVersionsType) return false;
    const int filterType = pipesType == PipesType ? 8 : FilterVersionsType;

    const int codeField = pipes->FindFieldIndex(QStringLiteral("ELCODE"));
    const int idField = pipes->FindFieldIndex(INVIDField);
    if (codeField < 0 || idField < 0) return false;
    // without its dictionary no code would count as a measuring point, and every filter would go
    const QString dictionary = pipes->TableStructure()->GetFieldDefs()->FieldDef(codeField)->Field_Dic();
    if (!QuarvoDictionaryRegistration || !QuarvoDictionaryRegistration->GetDictionaryByDescriptor(dictionary))
        return false;
    const auto isMeasuringPoint = [&](const TQClass_Record* ARecord) {
        return QuarvoDictionaryRegistration->CODEIsMeasurementPointCode(ARecord->GetValue(codeField), dictionary);
    };

    TQClass_Table* filters = TABLES_FindTableByType(filterType);
    // A missing filter table is created, since the measuring points need a place for their
    // filters. The second lookup shows whether that succeeded.
    if (!filters) {
        TABLES_CreateSpezialTables(filterType);
        filters = TABLES_FindTableByType(filterType);
    }
    const int filterIdField = filters ? filters->FindFieldIndex(INVIDField) : -1;
    if (filterIdField < 0) return false;

    bool changed = false;
    // Called for filters only. Changes to the installations set their own marks and do not
    // influence the result of the method.
    const auto markChanged = [&changed](TQClass_Table& ATable, TQClass_Record* ARecord) {
        ARecord->SetRecordState(TRecordState::trst_update);
        ATable.TableData()->WasUpdateC = true;
        changed = true;
    };

    // installations that are no measuring points give up their ids and filters
    for (int i = 0; i < pipes->RecordCount(); ++i) {
        TQClass_Record* pipe = pipes->GetRecord(i);
        const QString id = pipe->GetValue(idField);
        if (id.isEmpty() || isMeasuringPoint(pipe) || IsLocked(pipe)) continue;
        // A locked filter survives here and in the last pass, although its installation gives up
        // the id just below.
        if (const int filter = FindRecordByValue(*filters, filterIdField, id);
            filter >= 0 && !IsLocked(filters->GetRecord(filter))) {
            filters->DeleteRecord(filter);
            filters->TableData()->WasUpdateC = true;
            changed = true;
        }
        pipe->SetValue(idField, QString());
        pipe->SetRecordState(TRecordState::trst_update);
        pipes->TableData()->WasUpdateC = true;
    }

    // every measuring point has an id and a filter with the depths and the version's title data
    const int pipeVersionField = pipes->FindFieldIndex(VersionField);
    const int filterVersionField = filters->FindFieldIndex(VersionField);
    const TQClass_Table* titles = TABLES_FindTableByType(VersionTitleType);
    const int titleVersionField = titles ? titles->FindFieldIndex(VersionField) : -1;
    const TQClass_FieldDefs* titleFields = titles ? titles->TableStructure()->GetFieldDefs() : nullptr;
    const TQClass_FieldDefs* filterFields = filters->TableStructure()->GetFieldDefs();
    // The ids still in use, gathered in the second pass. The last pass deletes unlocked filters
    // whose id is not in this set, so an id left out here would cost its filter.
    QSet<QString> pipeIDs;
    for (int i = 0; i < pipes->RecordCount(); ++i) {
        TQClass_Record* pipe = pipes->GetRecord(i);
        if (!isMeasuringPoint(pipe)) {
            // a locked installation keeps its id, and with it its filter
            if (!pipe->GetValue(idField).isEmpty()) pipeIDs.insert(pipe->GetValue(idField));
            continue;
        }
        if (pipe->GetValue(idField).isEmpty()) {
            // The id must exist before the filter is looked up: searching with an empty id could
            // hit an unrelated filter without one.
            pipe->SetValue(idField, TABLES_GetNewInvID(pipes, idField));
            pipe->SetRecordState(TRecordState::trst_update);
            pipes->TableData()->WasUpdateC = true;
        }
        const QString id = pipe->GetValue(idField);
        pipeIDs.insert(id);
        const QString version = pipeVersionField >= 0 ? pipe->GetValue(pipeVersionField) : QString();
        TQClass_Record* filter = nullptr;
        if (const int index = FindRecordByValue(*filters, filterIdField, id); index >= 0) {
            filter = filters->GetRecord(index);
        } else {
            filter = filters->AppendObjectRecord();
            filter->SetValue(filterIdField, id);
            // Only version filters (31) get a version number here; a new plain filter (8) does
            // not.
            if (filterType == FilterVersionsType && filterVersionField >= 0) filter->SetValue(filterVersionField, version);
            markChanged(*filters, filter);
        }
        // Needs the version field in both tables. Installations without it cannot be tied to a
        // title, so their filters get no title data.
        if (titleVersionField >= 0 && pipeVersionField >= 0)
            if (const int index = FindRecordByValue(*titles, titleVersionField, version); index >= 0) {
                const TQClass_Record* title = titles->GetRecord(index);
                // Title fields are matched to filter fields by name, and fields unknown to the
                // filter are passed over. The version number itself is among them, so an existing
                // filter with a version field also takes over the number of its installation's
                // version.
                for (int f = 0; f < titleFields->Count(); ++f) {
                    const QString name = titleFields->FieldDef(f)->Field_Name();
                    if (SameText(name, QStringLiteral("LOCID")) || SameText(name, QStringLiteral("RECID"))) continue;
                    const int target = filterFields->FindFieldIndex(name);
                    // Writing only differing values keeps an up-to-date filter unmarked and lets a
                    // repeated run report no change.
                    if (target < 0 || filter->GetValue(target) == title->GetValue(f)) continue;
                    filter->SetValue(target, title->GetValue(f));
                    markChanged(*filters, filter);
                }
            }
        // The depths follow the installation: with ELBEG 12.5 and INVZBEG 12.0 the filter gets
        // 12.5, and the next run finds both equal and writes nothing. The values are compared as
        // text.
        for (const auto& [from, to] : {std::pair{QStringLiteral("ELBEG"), QStringLiteral("INVZBEG")},
                                       std::pair{QStringLiteral("ELEND"), QStringLiteral("INVZEND")}}) {
            const int source = pipes->FindFieldIndex(from);
            const int target = filters->FindFieldIndex(to);
            if (source < 0 || target < 0 || filter->GetValue(target) == pipe->GetValue(source)) continue;
            filter->SetValue(target, pipe->GetValue(source));
            markChanged(*filters, filter);
        }
    }

    // filters of no installation go, unless measurements or documents refer to them
    for (int i = filters->RecordCount() - 1; i >= 0; --i) {
        const TQClass_Record* filter = filters->GetRecord(i);
        if (pipeIDs.contains(filter->GetValue(filterIdField)) || IsLocked(filter)) continue;
        filters->DeleteRecord(i);
        filters->TableData()->WasUpdateC = true;
        changed = true;
    }
    return changed;
}

} // namespace quarvo

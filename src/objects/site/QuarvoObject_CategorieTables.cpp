// The CATTABS_, TTABS_ and WELL_ operations of the site object: the versioned data of the five categories
// (piezometer tours, data sequences, layer-description versions, pumping tests, well-design versions) with their
// master and detail tables, the temporary table of each series and the well tables shown one version at a time.
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/Q3_TCConstants.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

// FindTempTableAnyCategory tries these categories by prefix. The well-design versions are left out
// because they have no detail table, so no numbered temporary table is ever added for them.
constexpr TCategorieTableType TempTableCategories[] = {
    TCategorieTableType::CatT_DataSequence, TCategorieTableType::CatT_LayerDescription,
    TCategorieTableType::CatT_Piezometer, TCategorieTableType::CatT_Pumpingtest};

// The piezometer tours have fixed numbers 1 to 9. CreateTempTableSet prepares all nine of them
// whatever the master table holds, so a tour without records still has its empty table.
constexpr int PiezometerCount = 9;
// WELL_ShowVersion pairs the types by position: version type 26 + i fills the plain type at index
// i, so 26 goes to 3, 27 to 4, 31 to 8 and 32 to 15. Reordering the list or inserting a type would
// send records into the wrong table. WELL_GetFILTabType names the pair 31 and 8 directly and has
// to stay in step.
constexpr int FirstWellVersionType = 26;
constexpr int PlainWellTableTypes[] = {3, 4, 5, 6, 7, 8, 15};

// The whole-number value of a text as the version fields hold it; 0 when it is none.
int VersionValue(const QString& AValue) {
    bool ok = false;
    const int value = AValue.trimmed().toInt(&ok);
    // A text that is no number and the text "0" both give 0, and 0 is a version number in its own
    // right for layer descriptions. PrepareDetailTable and CreateTempTableSet therefore test for
    // an empty text before they call this.
    return ok ? value : 0;
}

} // namespace

// ---- the detail view

TObjectDetailTables::Iterator TObjectDetailTables::begin() const {
    // The collection is null as long as the category has no temporary tables. end() then uses a
    // count of 0, so begin and end stand at the same index and a loop runs zero times.
    return Iterator(FObject.CategorieTables(Category), 0);
}

TObjectDetailTables::Iterator TObjectDetailTables::end() const {
    const TQClass_Tables* tables = FObject.CategorieTables(Category);
    return Iterator(tables, tables ? tables->Count() : 0);
}

// ---- category tables

const TCategorieTableDef& TQClass_QuarvoObject::CategorieDef(TCategorieTableType ACategory) const {
    // The enum value is the index into the definitions, and CATTABS_GetCategorieTableType casts an
    // index back to the enum. The order of the definitions must therefore follow the order of the
    // enum.
    return CategorieTableDefs()[size_t(ACategory)];
}

TQClass_TableStructure* TQClass_QuarvoObject::DetailStructure(TCategorieTableType ACategory) const {
    // the well-design versions have no detail table (-1 would ask for a structure of any type)
    const int type = CategorieDef(ACategory).DetailTableType;
    return type < 0 ? nullptr : TABLES_FindDataStructure(type);
}

TObjectDetailTables& TQClass_QuarvoObject::CATTABS_CategorieTables(TCategorieTableType ACategory) {
    // There is one view per object, and a call merely switches its category. A reference kept from
    // an earlier call shows the category that was asked for last, so take begin and end before
    // asking for another category.
    FObjectDetailTables->Category = ACategory;
    return *FObjectDetailTables;
}

int TQClass_QuarvoObject::CATTABS_GetTableVersion(const QString& ADescriptor) {
    // A descriptor is a prefix of four characters followed by the number in four digits:
    // "SV_V0012" gives 12, while "SV_VERST" has no number and gives -1. Callers use the -1 to tell
    // a numbered table from other descriptors.
    if (ADescriptor.size() < 5) return -1;
    bool ok = false;
    const int number = ADescriptor.mid(4, 4).toInt(&ok);
    return ok ? number : -1;
}

QString TQClass_QuarvoObject::CATTABS_GetTableDescriptor(TCategorieTableType ACategory, int ANumber) {
    // The number is padded to four digits, so 12 becomes "0012". CATTABS_GetTableVersion reads
    // exactly four characters back from position 4, which makes the round trip exact for 0 to 9999
    // and for prefixes of four characters.
    return CategorieTableDefs()[size_t(ACategory)].DetailTablePrefix +
           QStringLiteral("%1").arg(ANumber, 4, 10, QLatin1Char('0'));
}

QString TQClass_QuarvoObject::CATTABS_GetMasterTableDescriptor(TCategorieTableType ACategory) const {
    return TABLES_FindDataStructureDesc(CategorieDef(ACategory).MasterTableType);
}

TQClass_Table* TQClass_QuarvoObject::CATTABS_FindMasterTable(TCategorieTableType ACategory) const {
    return TABLES_FindTableByType(CategorieDef(ACategory).MasterTableType);
}

TQClass_Table* TQClass_QuarvoObject::CATTABS_MasterTableNeeded(TCategorieTableType ACategory) {
    return TABLES_TableNeeded(CategorieDef(ACategory).MasterTableType);
}

TQClass_Record* TQClass_QuarvoObject::CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategory, int ANumber,
                                                                       int& ARecordIndex) const {
    // The index is reset first, so it is -1 on every path that returns null. With duplicate
    // version numbers the first record in list order wins. CATTABS_DeleteVersion needs the index
    // to delete the record, and CATTABS_VersionNeeded hands it on to its caller.
    ARecordIndex = -1;
    const TQClass_Table* master = CATTABS_FindMasterTable(ACategory);
    if (!master) return nullptr;
    const int field = master->FindFieldIndex(CategorieDef(ACategory).MasterTableIDField);
    if (field < 0) return nullptr;
    for (int i = 0; i < master->RecordCount(); ++i)
        if (TQClass_Record* record = master->GetRecord(i); record->GetValueInt(field) == ANumber) {
            ARecordIndex = i;
            return record;
        }
    return nullptr;
}

TQClass_Record* TQClass_QuarvoObject::CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategory,
                                                                       int ANumber) const {
    int index = -1;
    return CATTABS_GetMasterRecordByVersion(ACategory, ANumber, index);
}

int TQClass_QuarvoObject::CATTABS_GetNewVersionNumber(TCategorieTableType ACategory) {
    const TQClass_Table* master = CATTABS_MasterTableNeeded(ACategory);
    if (!master) return -1;
    const int field = master->FindFieldIndex(CategorieDef(ACategory).MasterTableIDField);
    // Gaps are not filled again: versions 1, 2 and 5 give 6. An empty master table, or one that
    // holds just version 0, gives 1. The result is -1 when there is no master table.
    int highest = 0;
    for (int i = 0; i < master->RecordCount(); ++i)
        highest = std::max(highest, master->GetRecord(i)->GetValueInt(field));
    return highest + 1;
}

QString TQClass_QuarvoObject::CATTABS_GetNewVersionDescriptor(TCategorieTableType ACategory) {
    return CATTABS_GetTableDescriptor(ACategory, CATTABS_GetNewVersionNumber(ACategory));
}

TQClass_Table* TQClass_QuarvoObject::CATTABS_VersionNeeded(TCategorieTableType ACategory, int ANumber,
                                                           int& ARecordIndex) {
    TQClass_Table* master = CATTABS_MasterTableNeeded(ACategory);
    // On return the index points at the master record of the version, whether it was found or has
    // just been appended. It stays -1 when there is no master table.
    ARecordIndex = -1;
    if (!master) return nullptr;
    const bool wellDesign = ACategory == TCategorieTableType::CatT_SaveWellDesign;
    if (!CATTABS_GetMasterRecordByVersion(ACategory, ANumber, ARecordIndex)) {
        TQClass_Record* record = master->AppendObjectRecord();
        ARecordIndex = master->RecordCount() - 1;
        // The version number is written first because it is the key by which
        // CATTABS_GetMasterRecordByVersion finds the record again. Without it the next call for
        // the same number would append a second record.
        record->SetValueInt(master->FindFieldIndex(CategorieDef(ACategory).MasterTableIDField), ANumber);
        const QString structure = master->StructureDescriptor();
        if (SameText(structure, QStringLiteral("S3SCHTIT"))) {
            // Version 0 becomes the ERST group. TABLES_GetDisplayName treats that group specially,
            // and the data source "SV_VERST" is resolved through it. Any other number gets no
            // group here, so its table keeps its own display name.
            if (ANumber == 0) {
                record->SetValue(QStringLiteral("INTGRUPPE"), QStringLiteral("ERST"));
                record->SetValue(QStringLiteral("INTNEU"), QStringLiteral("1"));
            } else {
                record->SetValue(QStringLiteral("INTNEU"), QStringLiteral("2"));
            }
            record->SetValue(QStringLiteral("INTBASIS"), QStringLiteral("0"));
        } else if (SameText(structure, QStringLiteral("PUS2SVST"))) {
            record->SetValue(8, FormatDateTime(QStringLiteral("dd.mm.yyyy"), QuarvoObjectClock()));
            record->SetValue(7, GetObjectOwner());
        }
        // INTCNT takes the zero-based position of the new record, so the third title record gets
        // 2.
        if (wellDesign) record->SetValueInt(QStringLiteral("INTCNT"), ARecordIndex);
    }
    if (wellDesign) {
        // The version must be shown before the look-up, because showing it is what fills the plain
        // well tables, creating those that do not exist yet. The caller gets a plain table here
        // and not a temporary one, since this category has no detail table.
        WELL_ShowVersion(ANumber);
        return TABLES_FindTable(QStringLiteral("$%ABST"));
    }
    // A table that is already there is returned with its records untouched. A new one starts
    // empty; stored records come in through PrepareDetailTable and not here.
    if (TQClass_Table* table = TTABS_FindTempTable(ACategory, ANumber)) return table;
    return TTABS_AddTempTable(ACategory, ANumber, QString());
}

int TQClass_QuarvoObject::CATTABS_DeleteVersion(TCategorieTableType ACategory, int ANumber) {
    TQClass_Table* master = CATTABS_FindMasterTable(ACategory);
    if (!master) return -1;
    int index = -1;
    if (CATTABS_GetMasterRecordByVersion(ACategory, ANumber, index)) master->DeleteRecord(index);
    // The temporary table is emptied but stays in the list. This has to come before the summary is
    // rebuilt, because the summary is collected from the temporary tables and would otherwise
    // bring the deleted records back.
    if (TQClass_Table* table = TTABS_FindTempTable(ACategory, ANumber)) table->ClearRecords();
    TTABS_UpdateSummaryTable(ACategory);
    // The caller receives a version it can show next, or -1 when none is left.
    return CATTABS_GetFirstVersion(ACategory);
}

int TQClass_QuarvoObject::CATTABS_GetFirstVersion(TCategorieTableType ACategory) const {
    const TQClass_Table* master = CATTABS_FindMasterTable(ACategory);
    // First means first in record order and not the lowest number: records with the versions 3, 1
    // and 2 give 3.
    if (!master || master->RecordCount() == 0) return -1;
    return master->GetRecord(0)->GetValueInt(CategorieDef(ACategory).MasterTableIDField);
}

bool TQClass_QuarvoObject::CATTABS_DetailTabEmpty(int AMasterTableType, const TQClass_Record* AMasterRecord) const {
    // As long as the data sequences are not loaded, an empty temporary table proves nothing, so
    // the answer is "not empty". This test has to stay ahead of the look-up.
    if (AMasterTableType == 10 && !DataSeqDataLoaded) return false;
    TCategorieTableType category;
    // The category is set only when the look-up succeeds, so it may be used only after this test.
    // An unknown master type or a missing record counts as empty.
    if (!CATTABS_GetCategorieTableType(AMasterTableType, category) || !AMasterRecord) return true;
    const TQClass_Table* table =
        TTABS_FindTempTable(category, AMasterRecord->GetValueInt(CategorieDef(category).MasterTableIDField));
    if (!table || table->RecordCount() == 0) return true;
    // A single record without values counts as empty too; two records count as content even if
    // both are blank.
    return table->RecordCount() == 1 && table->GetRecord(0)->IsEmpty();
}

bool TQClass_QuarvoObject::CATTABS_GetCategorieTableType(int AMasterTableType, TCategorieTableType& ACategory) {
    // When no definition has this master type, ACategory is left as it was, so callers must look
    // at the result before they use it.
    const auto& defs = CategorieTableDefs();
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].MasterTableType == AMasterTableType) {
            ACategory = TCategorieTableType(i);
            return true;
        }
    return false;
}

bool TQClass_QuarvoObject::CATTABS_GetCategorieTableType(const QString& AMasterDescriptor,
                                                         TCategorieTableType& ACategory) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(AMasterDescriptor);
    if (!structure) return false;
    const int type = structure->GetDescription()->Tab_Type();
    // With well versions, the plain table of type 3 is a view that WELL_ShowVersion fills from the
    // version titles. Its descriptor therefore leads to the well-design category, ahead of the
    // search by master type.
    if (type == 3 && WELL_HasVersions()) {
        ACategory = TCategorieTableType::CatT_SaveWellDesign;
        return true;
    }
    return CATTABS_GetCategorieTableType(type, ACategory);
}

TQClass_Table* TQClass_QuarvoObject::CATTABS_GetDetailTabByRegisterRecord(int AMasterTableType,
                                                                          const TQClass_Record* AMasterRecord) {
    TCategorieTableType category;
    if (!AMasterRecord || !CATTABS_GetCategorieTableType(AMasterTableType, category)) return nullptr;
    return TTABS_FindTempTable(category, AMasterRecord->GetValueInt(CategorieDef(category).MasterTableIDField));
}

TQClass_Table* TQClass_QuarvoObject::CATTABS_CheckPrepareDetailTable(TCategorieTableType ACategory, int ANumber) {
    const TQClass_TableStructure* structure = DetailStructure(ACategory);
    // Structure and stored detail table are looked up here for one version. CreateTempTableSet
    // looks them up once and passes them to PrepareDetailTable for all its numbers, which saves
    // the repeated search.
    return PrepareDetailTable(ACategory, ANumber, structure,
                              structure ? DataTables()->FindTableByDescriptor(structure->GetStructureDescriptor())
                                        : nullptr);
}

TQClass_Table* TQClass_QuarvoObject::PrepareDetailTable(TCategorieTableType ACategory, int ANumber,
                                                        const TQClass_TableStructure* AStructure,
                                                        const TQClass_Table* ADetail) {
    TQClass_Table* table = TTABS_FindTempTable(ACategory, ANumber);
    if (!table && AStructure) table = AddTempTable(ACategory, ANumber, AStructure, QString());
    if (!table) return nullptr;
    // The table is refilled from the stored detail records, so records that exist only in the
    // temporary table are lost. The table object itself is kept, so pointers to it stay valid.
    // Without a stored detail table it ends up empty.
    table->ClearRecords();
    if (ADetail) {
        const int field = ADetail->FindFieldIndex(CategorieDef(ACategory).DetailTableIDField);
        for (int i = 0; i < ADetail->RecordCount(); ++i) {
            const TQClass_Record* record = ADetail->GetRecord(i);
            const QString version = field >= 0 ? record->GetValue(field) : QString();
            // A record without a version belongs to version 1. The text "2" goes to version 2, and
            // a text that is no number counts as 0 and so goes to version 0.
            if ((version.isEmpty() && ANumber == 1) || (!version.isEmpty() && VersionValue(version) == ANumber))
                table->AddRecord(record);
        }
    }
    // The id list is built after the records are in, because TTABS_UpdateSummaryTable asks it
    // which records were loaded. A record added later is not in the list and is treated as new.
    table->TableData()->RecordIDs_Create();
    return table;
}

// ---- temporary tables

void TQClass_QuarvoObject::TTABS_CreateTempTableSet(TCategorieTableType ACategory) {
    CreateTempTableSet(ACategory, TABLES_FindDataStructure(CategorieDef(ACategory).MasterTableType),
                       DetailStructure(ACategory));
}

void TQClass_QuarvoObject::CreateTempTableSet(TCategorieTableType ACategory, const TQClass_TableStructure* AMaster,
                                              const TQClass_TableStructure* ADetail) {
    auto& slot = FCategorieTables[size_t(ACategory)];
    if (!slot) slot = CreateRuntime<TQClass_Tables>(this);
    std::vector<int> existing;
    // The numbers are collected in list order before any table is added, so existing[i] belongs to
    // the table at index i. The clearing loop below relies on that.
    for (int i = 0; i < slot->Count(); ++i) existing.push_back(CATTABS_GetTableVersion(slot->Table(i)->DataDescriptor()));
    std::vector<int> wanted;
    if (ACategory == TCategorieTableType::CatT_Piezometer) {
        for (int n = 1; n <= PiezometerCount; ++n) wanted.push_back(n);
    } else if (const TQClass_Table* master =
                   AMaster ? DataTables()->FindTableByDescriptor(AMaster->GetStructureDescriptor()) : nullptr) {
        const int field = master->FindFieldIndex(CategorieDef(ACategory).MasterTableIDField);
        // Master records without a version are skipped, as they would otherwise count as version
        // 0. A number that occurs twice does no harm: the second pass finds the table of the first
        // and fills it again with the same records.
        for (int i = 0; i < master->RecordCount(); ++i)
            if (const QString value = master->GetRecord(i)->GetValue(field); !value.isEmpty())
                wanted.push_back(VersionValue(value));
        // Sorting makes missing tables get appended in ascending order of their numbers.
        std::sort(wanted.begin(), wanted.end());
    }
    // Tables whose version is no longer wanted are emptied and not removed. Their records thus
    // stay out of the next summary, while the table objects and their positions remain.
    for (size_t i = 0; i < existing.size(); ++i)
        if (std::find(wanted.begin(), wanted.end(), existing[i]) == wanted.end()) slot->Table(int(i))->ClearRecords();
    const TQClass_Table* detail =
        ADetail ? DataTables()->FindTableByDescriptor(ADetail->GetStructureDescriptor()) : nullptr;
    for (int number : wanted) PrepareDetailTable(ACategory, number, ADetail, detail);
}

TQClass_Table* TQClass_QuarvoObject::TTABS_FindTempTable(TCategorieTableType ACategory, int ANumber) const {
    // The version number is not stored on its own; it is read from each table's descriptor. Null
    // means either that the category has no collection yet or that the number is not in it.
    const TQClass_Tables* tables = CategorieTables(ACategory);
    if (!tables) return nullptr;
    for (int i = 0; i < tables->Count(); ++i)
        if (TQClass_Table* table = tables->Table(i); CATTABS_GetTableVersion(table->DataDescriptor()) == ANumber)
            return table;
    return nullptr;
}

TQClass_Table* TQClass_QuarvoObject::TTABS_FindTempTable(TCategorieTableType ACategory,
                                                         const QString& ADescriptor) const {
    return TTABS_FindTempTable(ACategory, CATTABS_GetTableVersion(ADescriptor));
}

TQClass_Table* TQClass_QuarvoObject::TTABS_AddTempTable(TCategorieTableType ACategory, int ANumber,
                                                        const QString& AName) {
    const TQClass_TableStructure* structure = DetailStructure(ACategory);
    return structure ? AddTempTable(ACategory, ANumber, structure, AName) : nullptr;
}

TQClass_Table* TQClass_QuarvoObject::AddTempTable(TCategorieTableType ACategory, int ANumber,
                                                  const TQClass_TableStructure* AStructure, const QString& AName) {
    auto& slot = FCategorieTables[size_t(ACategory)];
    if (!slot) slot = CreateRuntime<TQClass_Tables>(this);
    auto* table = slot->AddClassToCollection<TQClass_Table>();
    // The descriptor is the only place that ties the table to its version. TTABS_FindTempTable and
    // TTABS_UpdateSummaryTable read the number back from it.
    table->SetDataDescriptor(CATTABS_GetTableDescriptor(ACategory, ANumber));
    // A shared structure that already exists for this descriptor goes before the other cases, so
    // the table gets no structure of its own and AName is not applied.
    if (FindSharedTableStructure(AStructure->GetStructureDescriptor())) {
        table->ClearTableStructureInstance();
    } else if (ACategory == TCategorieTableType::CatT_Piezometer && AName.isEmpty()) {
        // the numbered piezometer tables of every object share the type's structure; versions, sequences and
        // pumping tests keep their own, whose display name names them
        SetNewTableStructure(*table, AStructure);
    } else {
        table->TableStructure()->AssignClass(AStructure);
        if (!AName.isEmpty())
            table->TableStructure()->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(AName);
    }
    return table;
}

TQClass_Table* TQClass_QuarvoObject::TTABS_TempTablesAt(TCategorieTableType ACategory, int AIndex) const {
    const TQClass_Tables* tables = CategorieTables(ACategory);
    return tables ? static_cast<TQClass_Table*>(tables->At(AIndex)) : nullptr;
}

std::unique_ptr<TQClass_Table> TQClass_QuarvoObject::TTABS_DeleteTempTableReference(TCategorieTableType ACategory,
                                                                                  TQClass_Table* ATable) {
    TQClass_Tables* tables = CategorieTables(ACategory);
    // A table that is not in this category's collection is refused, so the caller never becomes
    // owner of a table held elsewhere.
    if (!tables || !ATable || tables->IndexOf(ATable) < 0) return nullptr;
    // The table is taken out of the collection and passes to the caller, who then decides how long
    // it lives. The summary is not rebuilt here.
    return std::unique_ptr<TQClass_Table>(static_cast<TQClass_Table*>(tables->Delete(ATable)));
}

void TQClass_QuarvoObject::TTABS_RemoveTempTables(TCategorieTableType ACategory) {
    // The whole collection is dropped, so pointers to its tables must not be used afterwards.
    // CreateTempTableSet and AddTempTable create a new collection when one is needed.
    FCategorieTables[size_t(ACategory)].reset();
}

void TQClass_QuarvoObject::TTABS_UpdateSummaryTable(TCategorieTableType ACategory) {
    const TCategorieTableDef& def = CategorieDef(ACategory);
    if (!DetailStructure(ACategory)) return;
    TQClass_Table* detail = TABLES_TableNeeded(def.DetailTableType);
    if (!detail) return;
    // The summary is rebuilt from nothing on each call, so changes made directly in it do not
    // survive. The temporary tables are the source.
    detail->ClearRecords();
    const TQClass_Tables* tables = CategorieTables(ACategory);
    const int tableCount = tables ? tables->Count() : 0;
    // the temporary record of each summary record, in summary order
    std::vector<TQClass_Record*> origins;
    // loaded records first, then the new ones, each group in list order
    for (int pass = 0; pass < 2; ++pass)
        for (int t = 0; t < tableCount; ++t) {
            const TQClass_Table* table = tables->Table(t);
            const int number = CATTABS_GetTableVersion(table->DataDescriptor());
            const QString numberText = QString::number(number);
            const int field = table->FindFieldIndex(def.DetailTableIDField);
            for (int i = 0; i < table->RecordCount(); ++i) {
                TQClass_Record* record = table->GetRecord(i);
                const bool loaded = table->TableData()->RecordIDs_RecordIdInList(record->RecordID);
                if (pass == 0) {
                    // The first pass writes the version into every record, new ones included, so
                    // the records copied in the second pass already carry it.
                    record->SetValue(field, numberText);
                    if (loaded) {
                        detail->AddRecord(record);
                        origins.push_back(record);
                    }
                } else if (!loaded) {
                    // a data-sequence value keeps its own id: the search for a free one (a pass over the whole
                    // summary) is made only for the categories that use it
                    const bool newID = ACategory != TCategorieTableType::CatT_DataSequence;
                    // The free id is fetched before the record is added, so the search runs over
                    // the summary without the new copy.
                    const int freeID = newID ? detail->TableData()->RecordIDs_GetFreeRecordID() : 0;
                    TQClass_Record* copy = detail->AddRecord(record);
                    origins.push_back(record);
                    // Only the copy gets the new id. The record in the temporary table keeps its
                    // own, so it still counts as new at the next rebuild.
                    if (newID) copy->RecordID = freeID;
                }
            }
        }
    // the pipes of a well without versions: ids and filters follow the measuring-point codes
    // the pipes of a well without versions: ids and filters follow the measuring-point codes. The ids go back into
    // the temporary tables too, or the next rebuild would give the same pipe a new id and a new filter.
    if (ACategory == TCategorieTableType::CatT_Piezometer && !WELL_HasVersions() &&
        WELL_CheckINVIDs(detail->TableDescriptor()))
        if (const int idField = detail->FindFieldIndex(QStringLiteral("INVID")); idField >= 0)
            for (size_t i = 0; i < origins.size(); ++i) {
                const QString id = detail->GetRecord(int(i))->GetValue(idField);
                // Only records whose id really differs are written and marked as updated; the
                // others keep their state.
                if (origins[i]->GetValue(idField) != id) {
                    origins[i]->SetValue(idField, id);
                    origins[i]->SetRecordState(TRecordState::trst_update);
                }
            }
    const TQClass_TableStructure* structure = detail->TableStructure();
    // Data sequences are sorted by fields 2 and 3, layers by their lower depth and then the layer
    // count, pumping tests by field 3. Piezometer records keep the order of the two passes.
    switch (ACategory) {
    case TCategorieTableType::CatT_DataSequence: detail->SortByField(2, 3, false, false); break;
    case TCategorieTableType::CatT_LayerDescription:
        detail->SortByField(structure->GetDepthToFldNr(), structure->GetDepthLayerCntFld(), false, false);
        break;
    case TCategorieTableType::CatT_Pumpingtest: detail->SortByField(3, -1, false, false); break;
    default: break;
    }
}

bool TQClass_QuarvoObject::TTABS_HasLayerTab(QString& ADescriptor) const {
    // Type 2 goes before type 19. ADescriptor is filled even when the result is false, since the
    // structure may be known while the table does not exist.
    ADescriptor = TABLES_FindDataStructureDesc(2);
    if (ADescriptor.isEmpty()) ADescriptor = TABLES_FindDataStructureDesc(19);
    return TABLES_FindTable(ADescriptor) != nullptr;
}

TQClass_Table* TQClass_QuarvoObject::FindTempTableAnyCategory(const QString& ADescriptor) const {
    // Descriptors without a number are turned away first; "SV_VERST" would otherwise match a
    // prefix although it names a group and not a version.
    if (CATTABS_GetTableVersion(ADescriptor) < 0) return nullptr;
    for (TCategorieTableType category : TempTableCategories)
        if (ADescriptor.startsWith(CategorieDef(category).DetailTablePrefix, Qt::CaseInsensitive))
            return TTABS_FindTempTable(category, ADescriptor);
    return nullptr;
}

// ---- display names of layer versions

QString TQClass_QuarvoObject::TABLES_GetDisplayName(const TQClass_Table* ATable, bool AProvideERST,
                                                    QString& ADataSource) const {
    QString name = ATable->DisplayName();
    ADataSource = ATable->TableDescriptor();
    if (!SameText(ATable->StructureDescriptor(), QStringLiteral("S3SCHDAT"))) return name;
    const TQClass_Record* master = CATTABS_GetMasterRecordByVersion(TCategorieTableType::CatT_LayerDescription,
                                                                    CATTABS_GetTableVersion(ADataSource));
    const QString group = master ? master->GetValue(QStringLiteral("INTGRUPPE")) : QString();
    // Layer versions without a group keep the table's name and descriptor. The group ERST does so
    // too, unless the caller asks for it with AProvideERST.
    if (group.isEmpty() || (group == QLatin1String("ERST") && !AProvideERST)) return name;
    const QString dictionary = QStringLiteral("S3INTGRP");
    // the translation writes a code it lacks as it stands: a group that the dictionary lacks keeps the table's name
    const TQClass_Dictionary* groups =
        QuarvoDictionaryRegistration ? QuarvoDictionaryRegistration->GetDictionaryByDescriptor(dictionary) : nullptr;
    if (groups && groups->Codes()->FindCode(group, false))
        if (const QString text = QuarvoDictionaryRegistration->TRANSLATE_Content(group, dictionary, 0, 2, 0, false, -1);
            !text.isEmpty())
            name = text;
    // The data source names the group even when the dictionary has no text for it.
    // TABLES_GetDataTableDescriptorFromDisplayDataSource turns it back into the numbered
    // descriptor.
    ADataSource = QStringLiteral("SV_V") + group;
    return name;
}

QString TQClass_QuarvoObject::TABLES_GetDataTableDescriptorFromDisplayDataSource(const QString& ADataSource) const {
    // the cheap tests first: this runs for every table look-up
    if (!ADataSource.startsWith(QLatin1String("SV_V")) || CATTABS_GetTableVersion(ADataSource) >= 0 ||
        !SameText(ObjectDescriptor(), QStringLiteral("ABDBSEP3")) || TABLES_HasDataStructure(ADataSource))
        return ADataSource;
    const QString group = ADataSource.mid(4, 4);
    const TQClass_Table* master = CATTABS_FindMasterTable(TCategorieTableType::CatT_LayerDescription);
    if (!master) return ADataSource;
    const TCategorieTableDef& def = CategorieDef(TCategorieTableType::CatT_LayerDescription);
    const int groupField = master->FindFieldIndex(QStringLiteral("INTGRUPPE"));
    if (groupField < 0) return ADataSource;
    // The first master record with this group decides. For "SV_VERST" the group is ERST; if its
    // record has version 0, the result is the detail prefix followed by "0000". A group that is
    // not found returns the source as it came.
    for (int i = 0; i < master->RecordCount(); ++i)
        if (const TQClass_Record* record = master->GetRecord(i); record->GetValue(groupField) == group)
            return CATTABS_GetTableDescriptor(TCategorieTableType::CatT_LayerDescription,
                                              record->GetValueInt(def.MasterTableIDField));
    return ADataSource;
}

// ---- well-design versions

void TQClass_QuarvoObject::WELL_AddVersionNames(TStringList& AList) const {
    const TQClass_Table* titles = WELL_HasVersions() ? TABLES_FindTableByType(FirstWellVersionType) : nullptr;
    if (!titles || titles->RecordCount() == 0) return;
    AList.BeginUpdate();
    for (int i = 0; i < titles->RecordCount(); ++i) {
        const TQClass_Record* record = titles->GetRecord(i);
        // One entry per title record in record order, for example a version named "Plan" with
        // number 3 as "Plan [3]".
        AList.Add(record->GetValue(QStringLiteral("INTVNAME")) + QStringLiteral(" [") +
                  record->GetValue(QStringLiteral("INTV")) + QLatin1Char(']'));
    }
    AList.EndUpdate();
}

int TQClass_QuarvoObject::WELL_GetVersionByName(const QString& AName) const {
    const TQClass_Table* titles = WELL_HasVersions() ? TABLES_FindTableByType(FirstWellVersionType) : nullptr;
    if (!titles || titles->RecordCount() == 0) return -1;
    if (!AName.isEmpty())
        for (int i = 0; i < titles->RecordCount(); ++i)
            if (const TQClass_Record* record = titles->GetRecord(i);
                record->GetValue(QStringLiteral("INTVNAME")) == AName)
                return record->GetValueInt(QStringLiteral("INTV"));
    // An empty or unknown name falls back to the first title record, so -1 comes back only when
    // the well has no versions or no titles. Callers cannot tell the fallback from a match.
    return titles->GetRecord(0)->GetValueInt(QStringLiteral("INTV"));
}

int TQClass_QuarvoObject::WELL_GetVersionByRecordCnt(int ARecordNumber) const {
    const TQClass_Table* titles = WELL_HasVersions() ? TABLES_FindTableByType(FirstWellVersionType) : nullptr;
    const TQClass_Record* record = titles ? titles->FindRecord(ARecordNumber) : nullptr;
    return record ? record->GetValueInt(QStringLiteral("INTV")) : -1;
}

QString TQClass_QuarvoObject::WELL_GetVersionNameByDesc(const QString& ADescriptor) const {
    if (!ADescriptor.isEmpty()) return ADescriptor;
    const TQClass_Table* titles = TABLES_FindTableByType(FirstWellVersionType);
    return titles && titles->RecordCount() > 0 ? titles->GetRecord(0)->GetValue(QStringLiteral("INTVNAME"))
                                               : QString();
}

void TQClass_QuarvoObject::WELL_CopyVersionRecords(int AVersion, int AVersionTableType, int APlainTableType) {
    const TQClass_Table* source = TABLES_FindTableByType(AVersionTableType);
    // Without version records the plain table is left as it is; it is cleared only once there is
    // something to look through.
    if (!source || source->RecordCount() == 0) return;
    TQClass_Table* plain = TABLES_FindTableByType(APlainTableType);
    if (plain) {
        plain->ClearRecords();
    } else {
        TABLES_CreateSpezialTables(APlainTableType);
        plain = TABLES_FindTableByType(APlainTableType);
        if (!plain) return;
    }
    const int versionField = source->FindFieldIndex(QStringLiteral("INTV"));
    for (int i = 0; i < source->RecordCount(); ++i) {
        const TQClass_Record* record = source->GetRecord(i);
        // The title table is copied whole, with the titles of all versions, while every other
        // table is reduced to the version that is shown.
        if (AVersionTableType != FirstWellVersionType && record->GetValueInt(versionField) != AVersion) continue;
        // The id is the record's position in the version table plus one and not a running number
        // of the plain table. If records 2 and 5 belong to the version, they get the ids 2 and 5
        // and so still point to their source.
        plain->AddRecord(record)->RecordID = i + 1;
    }
    if (plain->FindFieldIndex(QStringLiteral("INTCNT")) >= 0) plain->SortByField(1, -1, false, false);
    // The ids are registered after they have been set above, so that the list holds the final
    // values.
    plain->TableData()->RecordIDs_Create();
}

void TQClass_QuarvoObject::WELL_ShowVersion(int AVersion) {
    if (!WELL_HasVersions()) return;
    for (size_t i = 0; i < std::size(PlainWellTableTypes); ++i)
        WELL_CopyVersionRecords(AVersion, FirstWellVersionType + int(i), PlainWellTableTypes[i]);
    // The tour tables are rebuilt after the copies, because they are filled from the detail table
    // as it stands at that moment. Records that exist only in the temporary tour tables are
    // dropped by this.
    TTABS_CreateTempTableSet(TCategorieTableType::CatT_Piezometer);
}

bool TQClass_QuarvoObject::WELL_AssignVersionTitle(const QString& AVersion, const TQClass_Record* ARecord,
                                                   const TQClass_FieldDefs* AFieldDefs) {
    TQClass_Table* titles = TABLES_FindTableByType(FirstWellVersionType);
    if (!titles || !ARecord || !AFieldDefs) return false;
    TQClass_Record* title = nullptr;
    for (int i = 0; i < titles->RecordCount() && !title; ++i)
        if (titles->GetRecord(i)->GetValueInt(QStringLiteral("INTV")) == VersionValue(AVersion))
            title = titles->GetRecord(i);
    if (!title) return false;
    bool changed = false;
    const TQClass_FieldDefs* titleFields = titles->TableStructure()->GetFieldDefs();
    for (int i = 0; i < titleFields->Count(); ++i) {
        const QString name = titleFields->FieldDef(i)->Field_Name();
        // LOCID and RECID identify the title record itself and must not be taken over from another
        // record. The other fields are matched by name, so the two tables may order them
        // differently.
        if (SameText(name, QStringLiteral("LOCID")) || SameText(name, QStringLiteral("RECID"))) continue;
        const int source = AFieldDefs->FindFieldIndex(name);
        if (source < 0) continue;
        const QString value = ARecord->GetValue(source);
        // Equal values are skipped, so the record is marked as updated, and true returned, only
        // after a real change. An empty source value does overwrite a filled one.
        if (value == title->GetValue(i)) continue;
        title->SetValue(i, value);
        title->SetRecordState(TRecordState::trst_update);
        changed = true;
    }
    return changed;
}

std::unique_ptr<TQClass_Table> TQClass_QuarvoObject::WELL_CreateFILREGTable(const TQClass_Table* ASourceTable) {
    auto table = CreateRoot<TQClass_Table>();
    // The work is done on a copy that passes to the caller; the source table stays unchanged.
    table->AssignClass(ASourceTable);
    const int versionField = table->FindFieldIndex(QStringLiteral("INTV"));
    for (int i = 0; i < table->RecordCount(); ++i) {
        TQClass_Record* record = table->GetRecord(i);
        // The version is emptied before the shift, or its value would move into the field in front
        // of it.
        if (versionField >= 0) record->SetValue(versionField, QString());
        // every remaining value one field lower, kept in stored order
        for (int v = 0; v < record->ValueCount(); ++v)
            if (TMEMClass_RecordValue* value = record->GetRecordValueAt(v); value->FieldIndex > 0) --value->FieldIndex;
    }
    return table;
}

QString TQClass_QuarvoObject::WELL_GetStmTabDesc() const {
    return TABLES_FindDataStructureDesc(WELL_HasVersions() ? FirstWellVersionType : 3);
}

QString TQClass_QuarvoObject::WELL_GetFILTabDesc() const {
    return TABLES_FindDataStructureDesc(WELL_GetFILTabType());
}

int TQClass_QuarvoObject::WELL_GetFILTabType() const {
    // The pair matches the one in WELL_ShowVersion: version type 26 + 5 is 31, and the plain type
    // at index 5 is 8.
    return WELL_HasVersions() ? 31 : 8;
}

} // namespace quarvo

// The LAYERS_ operations on versions of the layer description: one temporary table per version ("SV_V" + number)
// and one master record per version (table type 18: field 2 the version, field 3 the name of the named-version
// tables, field 6 the rank). Nothing raises: a missing master table, record or version table gives an empty text,
// false, -1 or SourceNotFound.
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

constexpr TCategorieTableType LayerVersions = TCategorieTableType::CatT_LayerDescription;
// Holds for the master records and for the layer records in the version tables alike; both are
// written through this constant and have to carry the same version.
constexpr int VersionFieldNr = 2;
constexpr int NameFieldNr = 3;
constexpr int RankFieldNr = 6;

// The master tables whose versions carry a name in field 3.
bool HasVersionNames(const TQClass_Table* AMaster) {
    // Callers must have found the master table before. With other master tables field 3 is not to
    // be read as a name, and the version number serves instead.
    const QString descriptor = AMaster->StructureDescriptor();
    return SameText(descriptor, QStringLiteral("VARNOTYP")) || SameText(descriptor, QStringLiteral("TOLMATYP"));
}

// The destination record takes every value of the source whose field name it has; field 2 becomes the version.
void AssignByFieldName(const TQClass_Record* ASource, const TQClass_FieldDefs* ASourceFields,
                       TQClass_Record* ADestination, const TQClass_FieldDefs* ADestinationFields, int AVersion) {
    // Fields are matched by name because the two structures may differ in order and extent. A
    // source field unknown to the destination is dropped, and a destination field without a
    // counterpart is not touched.
    for (int f = 0; f < ASourceFields->Count(); ++f)
        if (const int target = ADestinationFields->FindFieldIndex(ASourceFields->FieldDef(f)->Field_Name());
            target >= 0)
            ADestination->SetValue(target, ASource->GetValue(f));
    // Must follow the loop, which may just have copied the source's version number into this
    // field.
    ADestination->SetValueInt(VersionFieldNr, AVersion);
    ADestination->SetRecordState(TRecordState::trst_update);
}

// The version of the object's layer description that the code names: the version whose master record carries the
// code as its interpretation group ("INTGRUPPE", case ignored), else the number of the descriptor "SV_V" + code;
// -1 when neither names a version of the object.
int VersionOfCode(const TQClass_QuarvoObject& AObject, const QString& AVersionCode) {
    const TQClass_Table* master = AObject.CATTABS_FindMasterTable(LayerVersions);
    if (!master) return -1;
    const QString code = AVersionCode.trimmed();
    // An empty code skips this search, as it would otherwise match the first record without a
    // group. The group goes before the number, and among equal groups the first record wins.
    if (const int group = master->FindFieldIndex(QStringLiteral("INTGRUPPE")); group >= 0 && !AVersionCode.isEmpty())
        for (int i = 0; i < master->RecordCount(); ++i)
            if (const TQClass_Record* record = master->GetRecord(i); SameText(record->GetValue(group).trimmed(), code))
                return record->GetValueInt(VersionFieldNr);
    const int number = TQClass_QuarvoObject::CATTABS_GetTableVersion(QStringLiteral("SV_V") + AVersionCode);
    // A number read from the descriptor is not enough: it counts only if the object has a master
    // record for it.
    return number >= 0 && AObject.CATTABS_GetMasterRecordByVersion(LayerVersions, number) ? number : -1;
}

} // namespace

int TQClass_QuarvoObject::LAYERS_GetSVVersionCount() const {
    const TQClass_Table* master = CATTABS_FindMasterTable(LayerVersions);
    // An object without a master table counts as having one version, while an empty master table
    // gives 0.
    return master ? master->RecordCount() : 1;
}

QString TQClass_QuarvoObject::LAYERS_GetSVDescByVersionName(const QString& ASVVersionName) const {
    const TQClass_Table* master = CATTABS_FindMasterTable(LayerVersions);
    if (!master || !HasVersionNames(master)) return QString();
    // Only blanks at the end of the name asked for are removed. The comparison respects case and
    // takes the stored name as it stands.
    const QString name = TrimRight(ASVVersionName);
    for (int i = 0; i < master->RecordCount(); ++i)
        if (const TQClass_Record* record = master->GetRecord(i); record->GetValue(NameFieldNr) == name)
            return CATTABS_GetTableDescriptor(LayerVersions, record->GetValueInt(VersionFieldNr));
    return QString();
}

QString TQClass_QuarvoObject::LAYERS_GetVersionNameBySVDesc(const QString& ADescriptor) const {
    const int version = CATTABS_GetTableVersion(ADescriptor);
    const TQClass_Record* record = CATTABS_GetMasterRecordByVersion(LayerVersions, version);
    if (!record) return QString();
    // Tables without names answer with the bare version number, such as "2". Such a text cannot be
    // turned back by LAYERS_GetSVDescByVersionName, which returns nothing for these tables.
    return HasVersionNames(CATTABS_FindMasterTable(LayerVersions)) ? record->GetValue(NameFieldNr)
                                                                   : QString::number(version);
}

bool TQClass_QuarvoObject::LAYERS_SEP3SchichtVersionIsERST(int AVersion) const {
    const TQClass_Record* record = CATTABS_GetMasterRecordByVersion(LayerVersions, AVersion);
    return record && SameText(record->GetValue(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
}

QString TQClass_QuarvoObject::LAYERS_GetBestPUSN2() const {
    const TQClass_Table* master = CATTABS_FindMasterTable(LayerVersions);
    if (!master || master->RecordCount() == 0) return LAYERS_GetSEPTabDesc();
    // The search starts with the first record and a rank of 0, so ranks that are all 0 or less
    // choose that record. Ranks 0, 3, 3 choose the second one, since a later equal rank does not
    // replace it.
    int best = 0;
    int highest = 0;
    for (int i = 0; i < master->RecordCount(); ++i)
        if (const int rank = master->GetRecord(i)->GetValueInt(RankFieldNr); rank > highest) {
            highest = rank;
            best = i;
        }
    return CATTABS_GetTableDescriptor(LayerVersions, master->GetRecord(best)->GetValueInt(VersionFieldNr));
}

// Duplicates the master record first and then the layers, both under a new version number, which
// is returned. The index handed back is that of the new master record.
int TQClass_QuarvoObject::LAYERS_CopyVersion(int AActVersion, int& AVersionRecordIndex) {
    // Set before the first return, so a missing source or version number does not leave an old
    // index with the caller.
    AVersionRecordIndex = -1;
    TQClass_Table* master = CATTABS_MasterTableNeeded(LayerVersions);
    const TQClass_Record* source = master ? CATTABS_GetMasterRecordByVersion(LayerVersions, AActVersion) : nullptr;
    if (!source) return -1;
    const int version = CATTABS_GetNewVersionNumber(LayerVersions);
    if (version < 0) return -1;
    const int freeID = master->TableData()->RecordIDs_GetFreeRecordID();
    TQClass_Record* copy = master->AddRecord(source);
    // The copy must have an ID of its own, otherwise it could not be told from its source. The
    // free ID is asked for before the record is added.
    copy->RecordID = freeID;
    master->Edit_AfterRecordDuplicate(copy);
    // Relies on AddRecord placing the new record at the end of the table.
    AVersionRecordIndex = master->RecordCount() - 1;
    // The group is emptied because VersionOfCode looks versions up by it: a copy with the same
    // group would make the code ambiguous.
    if (const int group = master->FindFieldIndex(QStringLiteral("INTGRUPPE")); group >= 0)
        copy->SetValue(group, QString());
    if (SameText(master->StructureDescriptor(), QStringLiteral("S3SCHTIT"))) {
        copy->SetValue(QStringLiteral("INTNEU"), QStringLiteral("2"));
        copy->SetValue(QStringLiteral("INTBASIS"), QStringLiteral("0"));
    }
    // Set after the duplication steps, so that nothing they do can leave the source's version in
    // the copy.
    copy->SetValueInt(VersionFieldNr, version);
    copy->SetRecordState(TRecordState::trst_update);
    master->TableData()->WasUpdateC = true;

    const TQClass_Table* layers = TTABS_FindTempTable(LayerVersions, AActVersion);
    // A version without layers is still copied successfully: the new master record exists, but no
    // layer table is made for it here.
    if (!layers || layers->RecordCount() == 0) return version;
    TQClass_Table* target = TTABS_FindTempTable(LayerVersions, version);
    if (!target) target = TTABS_AddTempTable(LayerVersions, version, QString());
    if (!target) return -1;
    // A table already present under the new number is used again but emptied, so no older layers
    // mix with the copied ones.
    target->ClearRecords();
    for (int i = 0; i < layers->RecordCount(); ++i) {
        TQClass_Record* record = target->AddRecord(layers->GetRecord(i));
        target->Edit_AfterRecordDuplicate(record);
        record->SetValueInt(VersionFieldNr, version);
        record->SetRecordState(TRecordState::trst_update);
    }
    target->TableData()->WasUpdateC = true;
    // Comes after the last layer was written, so that the summary is built from the complete
    // version.
    TTABS_UpdateSummaryTable(LayerVersions);
    return version;
}

// Brings the version named by the code from another object into this one, replacing the own
// version of that code if there is one. Source and destination numbers may differ, for example 1
// there and 3 here; the records written get the number of this object.
TAssignLayerVersionResult TQClass_QuarvoObject::LAYERS_BORV_AssignVersion(const TQClass_QuarvoObject& ASource,
                                                                          const QString& AVersionCode,
                                                                          bool ACopyLayers) {
    // each object finds the version of the code on its own: the two may hold it under different numbers
    const int sourceVersion = VersionOfCode(ASource, AVersionCode);
    const TQClass_Table* sourceMaster = ASource.CATTABS_FindMasterTable(LayerVersions);
    const TQClass_Record* sourceRecord = sourceMaster && sourceVersion >= 0
                                             ? ASource.CATTABS_GetMasterRecordByVersion(LayerVersions, sourceVersion)
                                             : nullptr;
    // The own master table is requested only after the source record was found, so a code unknown
    // to the source changes nothing here.
    TQClass_Table* master = sourceRecord ? CATTABS_MasterTableNeeded(LayerVersions) : nullptr;
    if (!master) return TAssignLayerVersionResult::SourceNotFound;

    TAssignLayerVersionResult result = TAssignLayerVersionResult::DestinationAdd;
    int version = -1;
    if (const int ownVersion = VersionOfCode(*this, AVersionCode); ownVersion >= 0) {
        CATTABS_DeleteVersion(LayerVersions, ownVersion);
        // The replaced version keeps its number, so descriptors built from it stay valid; only a
        // version new to this object gets a fresh number.
        version = ownVersion;
        result = TAssignLayerVersionResult::DestinationReplace;
    } else {
        version = CATTABS_GetNewVersionNumber(LayerVersions);
    }
    // The layer table is provided even when no layers are to be copied, so the version then has a
    // table without layers taken from the source.
    TQClass_Table* layers = TTABS_FindTempTable(LayerVersions, version);
    if (!layers) layers = TTABS_AddTempTable(LayerVersions, version, QString());
    TQClass_Record* record = master->AppendObjectRecord();
    AssignByFieldName(sourceRecord, sourceMaster->TableStructure()->GetFieldDefs(), record,
                      master->TableStructure()->GetFieldDefs(), version);
    master->TableData()->WasUpdateC = true;
    const TQClass_Table* sourceLayers = ASource.TTABS_FindTempTable(LayerVersions, sourceVersion);
    if (ACopyLayers && layers && sourceLayers) {
        for (int i = 0; i < sourceLayers->RecordCount(); ++i)
            AssignByFieldName(sourceLayers->GetRecord(i), sourceLayers->TableStructure()->GetFieldDefs(),
                              layers->AppendObjectRecord(), layers->TableStructure()->GetFieldDefs(), version);
        layers->TableData()->WasUpdateC = true;
    }
    return result;
}

TQClass_Record* TQClass_QuarvoObject::LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc,
                                                                          QString& ALayerVersionDesc) const {
    // The descriptor is handed back only together with a record. It is cleared when no master
    // record belongs to it, so callers may test either of the two.
    ALayerVersionDesc = TABLES_GetDataTableDescriptorFromDisplayDataSource(ADisplayDataSourceDesc);
    TQClass_Record* record =
        CATTABS_GetMasterRecordByVersion(LayerVersions, CATTABS_GetTableVersion(ALayerVersionDesc));
    if (!record) ALayerVersionDesc.clear();
    return record;
}

TQClass_Record* TQClass_QuarvoObject::LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc) const {
    QString descriptor;
    return LAYERS_FindLayerVersionMasterRecord(ADisplayDataSourceDesc, descriptor);
}

// Takes over only the master record; the layer table is created, but no layers are copied. An
// empty result means that the source version or the own master table was missing.
QString TQClass_QuarvoObject::LAYERS_AddSourceVersion(const TQClass_QuarvoObject& ASource,
                                                      const QString& AVersionDesc) {
    const TQClass_Table* sourceMaster = ASource.CATTABS_FindMasterTable(LayerVersions);
    const TQClass_Record* sourceRecord =
        sourceMaster ? ASource.CATTABS_GetMasterRecordByVersion(LayerVersions, CATTABS_GetTableVersion(AVersionDesc))
                     : nullptr;
    TQClass_Table* master = sourceRecord ? CATTABS_MasterTableNeeded(LayerVersions) : nullptr;
    if (!master) return QString();
    const int version = CATTABS_GetNewVersionNumber(LayerVersions);
    TTABS_AddTempTable(LayerVersions, version, QString());
    AssignByFieldName(sourceRecord, sourceMaster->TableStructure()->GetFieldDefs(), master->AppendObjectRecord(),
                      master->TableStructure()->GetFieldDefs(), version);
    master->TableData()->WasUpdateC = true;
    return CATTABS_GetTableDescriptor(LayerVersions, version);
}

bool TQClass_QuarvoObject::LAYERS_TableHasIntKlassen(int AnSvzID) const {
    const TQClass_Table* layers = TTABS_FindTempTable(LayerVersions, AnSvzID);
    const int field = layers ? layers->FindFieldIndex(QStringLiteral("INTKLASSE")) : -1;
    if (field < 0) return false;
    // One layer with a value is enough. A missing table, a missing field or only empty values give
    // false.
    for (int i = 0; i < layers->RecordCount(); ++i)
        if (!layers->GetRecord(i)->GetValue(field).isEmpty()) return true;
    return false;
}

// Writes the group into the layer records alone; the master record of the version, by which
// VersionOfCode searches, stays as it is.
void TQClass_QuarvoObject::LAYERS_SetIntGruppe(int AnSvzID, const QString& AnIntGrp) {
    TQClass_Table* layers = TTABS_FindTempTable(LayerVersions, AnSvzID);
    const int field = layers ? layers->FindFieldIndex(QStringLiteral("INTGRUPPE")) : -1;
    // Leaves before the table is marked, so a call without anything to change causes neither an
    // update nor a new summary.
    if (field < 0 || layers->RecordCount() == 0) return;
    for (int i = 0; i < layers->RecordCount(); ++i) {
        layers->GetRecord(i)->SetValue(field, AnIntGrp);
        layers->GetRecord(i)->SetRecordState(TRecordState::trst_update);
    }
    layers->TableData()->WasUpdateC = true;
    TTABS_UpdateSummaryTable(LayerVersions);
}

void TQClass_QuarvoObject::LAYERS_RemoveVersions(const TStringList& ARemoveLayerVersions) {
    for (int i = 0; i < ARemoveLayerVersions.Count(); ++i) {
        // a code is a version number ("0001") or, in a SEP3 object, the version's interpretation group ("HSM_")
        QString descriptor;
        if (!LAYERS_FindLayerVersionMasterRecord(QStringLiteral("SV_V") + ARemoveLayerVersions[i], descriptor))
            continue;
        // The number is read from the descriptor the search returned, not from the code: for a
        // group such as "HSM_" only the resolved descriptor contains it. Codes without a master
        // record were passed over above.
        CATTABS_DeleteVersion(LayerVersions, CATTABS_GetTableVersion(descriptor));
    }
}

} // namespace quarvo

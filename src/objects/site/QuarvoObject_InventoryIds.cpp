// Inventory ids of a site object, its filters and samples, and the text languages of its tables.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStringLists.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "platform/StringList.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>
#include <vector>

namespace quarvo {

namespace {

// Builds, looks up and rewrites the ids of an object and of the records in its filter and sample
// tables. The cuts in the code fix the layout: project id at positions 0 to 5, object number at 6
// to 9, investigation type at 10 to 12 and the record's own three characters at 13 to 15.
// INVID_ChangeINVID moves the whole object, first its parameters, then the well tables, then the
// samples; links are changed separately by INVID_ChangeLinks. The look-ups choose a table by its
// type number and read the field INVID. The last methods give a table's language or, without the
// table, that of the object.
const QString INVIDField = QStringLiteral("INVID");
constexpr int FilterType = 8;
constexpr int SampleType = 9;
constexpr int LinkType = 12;

// Project id + object number in four digits (more when it has more).
QString ObjectPart(const QString& AProjectID, int AObjectID) {
    // ABC123 and 42 give ABC1230042. The cuts at 10 and 13 in the other methods presume a project
    // id of six characters and a number of at most four digits.
    return AProjectID + IntToStrZeroPad(AObjectID, 4);
}

// Name B1 with the depths 2.0 and 5.0 gives B1 (2.0 - 5.0).
QString MeasuringPointName(const TQClass_Record* ARecord) {
    return ARecord->GetValue(QStringLiteral("INVNAME")) + QStringLiteral(" (") +
           ARecord->GetValue(QStringLiteral("INVZBEG")) + QStringLiteral(" - ") +
           ARecord->GetValue(QStringLiteral("INVZEND")) + QLatin1Char(')');
}

} // namespace

QString TQClass_QuarvoObject::INVID_GetLocationInvType() const {
    const TQClass_TableStructure* structure = TABLES_FindGenDataStructure();
    // The three question marks fill the three places of the type in an id; INVID_GetTableInvType
    // gives an empty text instead.
    return structure ? structure->GetDescription()->Tab_InvestigationType() : QStringLiteral("???");
}

QString TQClass_QuarvoObject::INVID_GetTableInvType(int ATableType) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableType);
    return structure ? structure->GetDescription()->Tab_InvestigationType() : QString();
}

// Positions count from 1, records from 0. For type 1 the position is ignored, since the object has
// a single id. Other types, a missing table and a missing record give an empty text.
QString TQClass_QuarvoObject::INVID_GetINVIDByDataSourcePosition(int ADataSourceType, int APosition) const {
    if (ADataSourceType == 1) return INVID_GetLocationINVID();
    if (ADataSourceType != FilterType && ADataSourceType != SampleType && ADataSourceType != 31) return QString();
    const TQClass_Table* table = TABLES_FindTableByType(ADataSourceType);
    const TQClass_Record* record = table ? table->FindRecord(APosition - 1) : nullptr;
    return record ? record->GetValue(INVIDField) : QString();
}

TQClass_Record* TQClass_QuarvoObject::WELL_FindFilterByInvID(const QString& AINVID) const {
    // the version filters, else the plain filter table, as the look-up with the structure has it
    TQClass_Record* filter = nullptr;
    // Needed only to call the overload; the structure found is dropped.
    TQClass_TableStructure* structure = nullptr;
    return WELL_FindFilterByInvID(AINVID, filter, structure) ? filter : nullptr;
}

// Starts with the object's name, so an unknown id gives that name and not an empty text. A sample
// is looked up last and wins over a filter with the same id.
QString TQClass_QuarvoObject::INVID_GetLongName(const QString& AINVID) {
    QString result = GENDATA_GetLongName();
    if (AINVID == INVID_GetLocationINVID()) return result;
    if (const TQClass_Record* filter = WELL_FindFilterByInvID(AINVID)) result = MeasuringPointName(filter);
    if (const TQClass_Record* sample = SAMPLES_FindSampleByInvID(AINVID)) result = MeasuringPointName(sample);
    return result;
}

QString TQClass_QuarvoObject::INVID_GetLongNameByDataSourcePosition(int ADataSourceType, int APosition) {
    const QString id = INVID_GetINVIDByDataSourcePosition(ADataSourceType, APosition);
    // An empty id must stop here, because INVID_GetLongName would fall back to the object's name
    // for a position without record.
    return id.isEmpty() ? QString() : INVID_GetLongName(id);
}

// Rewrites the ids in all tables of the type ASpezTab. An ANewLOCID of -1 keeps the object's
// number, and an empty ANewINVT takes the investigation type of each table's own description.
void TQClass_QuarvoObject::INVID_ChangeTableINVID(int ASpezTab, const QString& ANewPRJID, const QString& ANewINVT,
                                                  int ANewLOCID) {
    std::vector<const TQClass_TableStructure*> structures;
    for (const TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), ASpezTab))
        structures.push_back(structure);
    const int objectID = ANewLOCID == -1 ? int(ObjectID()) : ANewLOCID;
    for (const TQClass_TableStructure* structure : structures) {
        TQClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor());
        const int field = table ? table->FindFieldIndex(INVIDField) : -1;
        // Skips structures without a table in this object and tables without ids.
        if (field < 0) continue;
        const QString prefix = ObjectPart(ANewPRJID, objectID) +
                               (ANewINVT.isEmpty() ? structure->GetDescription()->Tab_InvestigationType() : ANewINVT);
        for (int i = 0; i < table->RecordCount(); ++i) {
            TQClass_Record* record = table->GetRecord(i);
            const QString old = record->GetValue(field);
            // A record without id stays without one; otherwise it would get a prefix with no
            // characters of its own behind it.
            if (old.isEmpty()) continue;
            // Only the last three characters survive. ABC1230042GWM001 moved to project XYZ789 and
            // number 7, with type GWM, becomes XYZ7890007GWM001.
            record->SetValue(field, prefix + old.mid(13, 3));
            record->SetRecordState(TRecordState::trst_update);
        }
    }
}

void TQClass_QuarvoObject::INVID_ChangeASBINVID(const QString& ANewPRJID, int ANewLOCID) {
    // The empty type text lets each table keep the investigation type of its description.
    for (const int type : {6, 8, 29, 31}) INVID_ChangeTableINVID(type, ANewPRJID, QString(), ANewLOCID);
}

void TQClass_QuarvoObject::INVID_ChangePRBINVID(const QString& ANewPRJID, int ANewLOCID) {
    INVID_ChangeTableINVID(SampleType, ANewPRJID, QString(), ANewLOCID);
    // The samples of a ground description keep the sample ids of their own.
    if (auto* description = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
            TABLES_FindTableClassData(GroundDescriptionClassID));
        description && description->UGL_Boreholes())
        description->UGL_Boreholes()->ChangeSamplesINVID(ANewPRJID, ANewLOCID);
}

// The new project and number are stored before INVID_GetLocationINVID supplies the id to store.
// With -1 the number in the parameters stays, and the table changes below use ObjectID().
void TQClass_QuarvoObject::INVID_ChangeINVID(const QString& ANewPRJID, int ANewLOCID) {
    Params()->SetProjectID(ANewPRJID);
    if (ANewLOCID != -1) Params()->SetLocationID(quint32(ANewLOCID));
    Params()->SetINVID(INVID_GetLocationINVID());
    INVID_ChangeASBINVID(ANewPRJID, ANewLOCID);
    INVID_ChangePRBINVID(ANewPRJID, ANewLOCID);
}

// Exchanges project and number and keeps the six characters of type and record number from
// position 10. Here -1 has no special meaning; the number is used as it is.
QString TQClass_QuarvoObject::INVID_ChangeObject(const QString& AINVID, const QString& ANewPRJID, int ANewLOCID) {
    return ObjectPart(ANewPRJID, ANewLOCID) + AINVID.mid(10, 6);
}

QString TQClass_QuarvoObject::INVID_ChangeObject(const QString& AINVID) const {
    return INVID_ChangeObject(AINVID, ProjectID(), int(ObjectID()));
}

void TQClass_QuarvoObject::INVID_ListChangeObject(TStringList& AINVIDs, const QString& ANewPRJID, int ANewLOCID) {
    for (int i = 0; i < AINVIDs.Count(); ++i)
        AINVIDs.SetStrings(i, INVID_ChangeObject(AINVIDs.Strings(i), ANewPRJID, ANewLOCID));
}

// Appends the ids that pass every filter given; an empty filter text lets all through. The list is
// not cleared first.
void TQClass_QuarvoObject::INVID_PrepareINVIDs(int AINVIDType, const QString& AFrameINVID, const QString& AINVArten,
                                               const QString& AINVArtenField, bool AINVArtenExcl,
                                               const QString& AOptionalSelection, TStringList& AINVIDList) {
    // The filters may lie in a table of another type than 8, so the type is replaced before
    // structure and table are looked up.
    const int type = AINVIDType == FilterType ? WELL_GetFILTabType() : AINVIDType;
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(type);
    const TQClass_Table* table = TABLES_FindTableByType(type);
    if (!structure || !table || table->RecordCount() == 0) return;
    const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    int kindField = -1;
    if (!AINVArtenField.isEmpty())
        kindField = fields->FindFieldIndex(AINVArtenField);
    else
        kindField = fields->GetFirstPrimarySignField();
    TStringList kinds;
    SplitTextByChar(AINVArten, QLatin1Char(','), kinds, true, true);
    // With the kinds A,B a record of kind A passes and C does not; AINVArtenExcl turns both
    // answers round.
    const auto passes = [&](const QString& AKind) { return (IndexOfTextExact(kinds, AKind) >= 0) != AINVArtenExcl; };

    if (type == 1) {
        // The object itself has one id and no table loop. Its kind is tested only when a kind
        // field is named too, AOptionalSelection is not applied, and the id is added without a
        // record.
        const QString own = INVID_GetLocationINVID();
        if (!AFrameINVID.isEmpty() && AFrameINVID != own) return;
        if (!AINVArten.isEmpty() && !AINVArtenField.isEmpty() && !passes(GENDATA_GetFieldContent(AINVArtenField)))
            return;
        AINVIDList.Add(own);
        return;
    }
    if (type != FilterType && type != SampleType && type != 31) return;
    const int field = table->FindFieldIndex(INVIDField);
    if (field < 0) return;
    for (int i = 0; i < table->RecordCount(); ++i) {
        TQClass_Record* record = table->GetRecord(i);
        const QString id = record->GetValue(field);
        if (id.isEmpty() || (!AFrameINVID.isEmpty() && AFrameINVID != id)) continue;
        if (!AINVArten.isEmpty() && !passes(record->GetValue(kindField))) continue;
        if (!AOptionalSelection.isEmpty() && !RecordMatchesCondition(AOptionalSelection, record, fields)) continue;
        // The record goes along as the entry's object. It still belongs to the table, so the list
        // must not be used for it after the table is gone.
        AINVIDList.AddObject(id, record);
    }
}

void TQClass_QuarvoObject::INVID_PrepareINVIDs(int AINVIDType, TStringList& AINVIDList) {
    INVID_PrepareINVIDs(AINVIDType, QString(), QString(), QString(), false, QString(), AINVIDList);
}

// Field 2 holds an id of this object and gets the new project and number. Field 3 holds the linked
// id and gets the new project only.
void TQClass_QuarvoObject::INVID_ChangeLinks(const QString& ANewPrjID, qint16 ANewLocID) {
    std::vector<const TQClass_TableStructure*> structures;
    for (const TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), LinkType))
        structures.push_back(structure);
    for (const TQClass_TableStructure* structure : structures) {
        TQClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor());
        if (!table) continue;
        for (int i = 0; i < table->RecordCount(); ++i) {
            TQClass_Record* record = table->GetRecord(i);
            if (const QString owner = record->GetValue(2); !owner.isEmpty())
                record->SetValue(2, ObjectPart(ANewPrjID, ANewLocID) + owner.mid(10, 6));
            // Keeps everything from position 6 on: ABC1230042GWM001 becomes XYZ7890042GWM001 for
            // project XYZ789.
            if (const QString linked = record->GetValue(3); !linked.isEmpty())
                record->SetValue(3, ANewPrjID + linked.mid(6, 10));
        }
    }
}

// AWhatInvs is 1 for the object itself, 2 for the filters and 3 for the samples; other values add
// nothing.
void TQClass_QuarvoObject::INVID_GetInvIDList(quint8 AWhatInvs, TStringList& AInvIDList) {
    AInvIDList.BeginUpdate();
    // Ends the update on each of the returns below, which would otherwise leave the list in its
    // updating state.
    const auto end = qScopeGuard([&] { AInvIDList.EndUpdate(); });
    const auto line = [](const QString& AName, const QString& AINVID) {
        // A tab separates the name from the id in square brackets.
        return AName + QLatin1Char('\t') + QLatin1Char('[') + AINVID + QLatin1Char(']');
    };
    if (AWhatInvs == 1) {
        AInvIDList.Add(line(GENDATA_GetLongName(), INVID_GetLocationINVID()));
        return;
    }
    if (AWhatInvs != 2 && AWhatInvs != 3) return;
    const TQClass_Table* table = TABLES_FindTableByType(AWhatInvs == 2 ? WELL_GetFILTabType() : SampleType);
    if (!table) return;
    for (int i = 0; i < table->RecordCount(); ++i) {
        const QString id = table->GetRecord(i)->GetValue(INVIDField);
        AInvIDList.Add(line(INVID_GetLongName(id), id));
    }
}

quint8 TQClass_QuarvoObject::TRC_GetPRBDrvNumb() const {
    return TRC_GetDrvNumb(TABLES_FindDataStructureDesc(SampleType));
}

quint8 TQClass_QuarvoObject::TRC_GetASBDrvNumb() const {
    return TRC_GetDrvNumb(WELL_FindWellDesignTableDesc());
}

// An empty description or one without a structure gives the object's language, so callers need not
// test whether the table exists.
quint8 TQClass_QuarvoObject::TRC_GetDrvNumb(const QString& TabDesc) const {
    const TQClass_TableStructure* structure = TabDesc.isEmpty() ? nullptr : TABLES_FindDataStructure(TabDesc);
    return quint8(structure ? structure->GetDescription()->Tab_Language() : GetLanguageID());
}

} // namespace quarvo

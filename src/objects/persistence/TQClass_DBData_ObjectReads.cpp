// Reads and edits of single objects that other parts of the program call: lock marks, measuring-point names,
// general data replaced and saved.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStringLists.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_ObjectTables.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>

namespace quarvo {

namespace {

// Reads, marks and edits objects given by project and object number, mostly through a temporary
// TQClass_QuarvoObject that is loaded, used and, for edits, saved again within the call. Loads are
// often limited to the table types a method needs, given as numbers: type 1 is the general data,
// type 9 the samples. Most edits share the save options below, which ask for calculated update
// flags and history. Lock marks go into the object that the caller passes, and names of measuring
// points are built from registry rows. Lists and vectors for results belong to the caller.
const TPJO_SaveLOCOptions EditSaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History};

// The numbers are stored as quint8, so one outside 0 to 255 would wrap to another type.
TLTO_TabSet TableTypes(std::initializer_list<int> ATypes) {
    TLTO_TabSet set;
    for (const int type : ATypes) set.Include(quint8(type));
    return set;
}

// A number text with the decimals, the trailing zeros of its fraction dropped (and its separator with them), an
// exponent part kept.
QString ShortDepth(double AValue, int ADecimals) {
    QString text = FloatToStrFixedLocal(AValue, ADecimals).trimmed();
    QString exponent;
    // The exponent is cut off first; otherwise the loop that drops zeros would turn 1.5E10 into
    // 1.5E1.
    if (const int e = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive); e >= 0) {
        exponent = text.mid(e);
        text.truncate(e);
    }
    // The last point or comma counts as the decimal separator, since the text is in local format.
    // Without one the zeros belong to the whole number and stay: 100 remains 100, while 12.50
    // becomes 12.5.
    const int separator = qMax(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
    if (separator >= 0) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        // 12.00 without its zeros has the separator at index 2 and a length of 3, so the separator
        // goes too and 12 is left.
        if (text.size() == separator + 1) text.chop(1);
    }
    return (text + exponent).trimmed();
}

// The sample ids (third field) of the object's samples whose primary sign is a code of the sample type in the
// dictionary of the sign field; nothing without sample table, sign field or loadable dictionary.
void CollectSampleIdsOfType(TQClass_DBData_Object& AService, TQClass_Database& ADatabase, const QString& AProjectID,
                            int AObjectID, int ASampleTypeNumber, TStringList& AIDs) {
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    AService.OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, TableTypes({9}), {});
    const TQClass_Table* samples = object->TABLES_FindTableByType(9);
    if (!samples) return;
    const int sign = samples->TableStructure()->GetFieldDefs()->GetFirstPrimarySignField();
    const TQClass_FieldDef* signField = sign >= 0 ? samples->TableStructure()->GetFieldDefs()->FieldDef(sign) : nullptr;
    if (!signField || signField->Field_Dic().isEmpty()) return;
    const TQClass_Dictionary* dictionary = ADatabase.DICTIONARY_LoadDictionary(signField->Field_Dic(), {});
    if (!dictionary) return;
    TStringList types;
    types.Add(QString::number(ASampleTypeNumber));
    TStringList codes;
    // Turns the type number into the codes that stand for it, because the sign field of a sample
    // holds a code and not the type number.
    dictionary->TYPES_GetCodesByTypeList(0, types, codes, true);
    for (int i = 0; i < samples->RecordCount(); ++i) {
        const TQClass_Record* sample = samples->GetRecord(i);
        if (IndexOfTextExact(codes, sample->GetValue(sign)) >= 0) AIDs.Add(sample->GetValue(2));
    }
}

} // namespace

// Sets the marks on the records in memory and saves nothing. Both id lists are read once, before
// the tables are walked, and not again for each record.
void TQClass_DBData_Object::OBJECT_MarkLockedINV(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                                 TPJO_LockInvMode ALockInvMode) {
    const QString projectID = AQuarvoObject.ProjectID();
    const int objectID = int(AQuarvoObject.ObjectID());
    TStringList measured;
    TStringList documented;
    const TQClass_MeasurementDescription* description = ADatabase.MeasurementDescription();
    // Without measurement types the list stays empty, and no record is marked as measured.
    if (description && description->DataTypes() && description->DataTypes()->Count() > 0)
        ADatabase.INFO_ObjectDetailsINVIDs(projectID, objectID, measured);
    if (ADatabase.HasDocumentTables()) ADatabase.INFO_ObjectDetailsADCIDs(projectID, objectID, documented);
    // Measurements come before documents: an id in both lists gets rlockt_HasMeasurements. Records
    // with no id, or with one in neither list, are set back to rlockt_None, so a repeated call
    // also removes marks that no longer apply.
    const auto mark = [&](TQClass_Record* ARecord, int AField) {
        const QString id = ARecord->GetValue(AField);
        if (id.isEmpty())
            ARecord->RecordLockType = TRecordLockType::rlockt_None;
        else if (IndexOfTextExact(measured, id) >= 0)
            ARecord->RecordLockType = TRecordLockType::rlockt_HasMeasurements;
        else if (IndexOfTextExact(documented, id) >= 0)
            ARecord->RecordLockType = TRecordLockType::rlockt_HasDocuments;
        else
            ARecord->RecordLockType = TRecordLockType::rlockt_None;
    };
    const auto markTable = [&](TQClass_Table* ATable, int AField) {
        // A table without the id field is passed over, and its records keep the lock type they
        // had.
        if (AField < 0) return;
        for (int i = 0; i < ATable->RecordCount(); ++i) mark(ATable->GetRecord(i), AField);
    };
    for (TQClass_Table* table : AQuarvoObject.ObjectDataTables()) {
        if (!table) continue;
        const int type = table->TableStructure()->GetDescription()->Tab_Type();
        // Types 6 and 29 have the id in a field found by name; the sample table has it in its
        // third field, the one CollectSampleIdsOfType reads too.
        if (type == 6 || type == 29) markTable(table, table->FindFieldIndex(QStringLiteral("INVID")));
        if (type == 9) markTable(table, 2);
    }
    if (ALockInvMode == TPJO_LockInvMode::lim_OnRuntime)
        for (TQClass_Table* table : AQuarvoObject.CATTABS_CategorieTables(TCategorieTableType::CatT_Piezometer))
            if (table) markTable(table, table->FindFieldIndex(QStringLiteral("INVID")));
}


// For filters and samples INVIDs is input as well as output: its first entry, if there is one,
// goes to the register read as the selection, and the list is then emptied for the results.
// INVIDNames is cleared at the start, so a call that finds nothing leaves it empty.
void TQClass_DBData_Object::OBJECT_ReadMesPointNames(TQClass_Database& ADatabase, const QString& AProjectID,
                                                     int AObjectID, TMesPointRegType InvTypeRegType,
                                                     int SampleTypeNumber, TStringList& INVIDs,
                                                     TStringList& INVIDNames,
                                                     TMesPointNameListType MesPointNameListType) {
    INVIDNames.Clear();
    TObjectLOCRegistry registry;
    ADatabase.OBJECT_ReadLOCREG(AProjectID, AObjectID, registry, QString());
    const bool simple = MesPointNameListType == TMesPointNameListType::mponlt_simple;
    if (InvTypeRegType == TMesPointRegType::mprt_LocReg) {
        INVIDs.Add(registry.INVID);
        INVIDNames.Add(simple ? registry.LONGNAME
                              : registry.INVID + QLatin1Char('\t') + registry.LONGNAME + QLatin1Char('\t') +
                                    registry.SHORTNAME);
        return;
    }
    if (InvTypeRegType != TMesPointRegType::mprt_FilReg && InvTypeRegType != TMesPointRegType::mprt_PrbReg) return;
    const bool samples = InvTypeRegType == TMesPointRegType::mprt_PrbReg;
    // Samples of a type: only those whose primary sign is a code of that type in the sign's dictionary.
    TStringList allowed;
    const bool byType = samples && SampleTypeNumber != 0;
    if (byType) {
        CollectSampleIdsOfType(*this, ADatabase, AProjectID, AObjectID, SampleTypeNumber, allowed);
        // Without a sample of this type no row could pass the test below, so the register is not
        // read.
        if (allowed.Count() == 0) return;
    }
    QString select;
    if (INVIDs.Count() > 0) {
        select = INVIDs.Strings(0);
        INVIDs.Clear();
    }
    auto rows = CreateRoot<TQClass_Table>();
    ADatabase.OBJECT_ReadREGTable(samples ? QStringLiteral("LOC_PRBREG") : QStringLiteral("LOC_FILREG"), *rows,
                                  AProjectID, AObjectID, {TReadTableContentOption::rtcoo_ExpandStructure}, select);
    const int invid = rows->FindFieldIndex(QStringLiteral("INVID"));
    if (rows->RecordCount() == 0 || invid < 0) return;
    const int name = rows->FindFieldIndex(QStringLiteral("INVNAME"));
    const int top = rows->FindFieldIndex(QStringLiteral("INVZBEG"));
    const int bottom = rows->FindFieldIndex(QStringLiteral("INVZEND"));
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
    // The depth field depends on the object type in the registry, with 9 for samples and 8 for
    // filters. It supplies decimals, unit symbol and conversion together.
    const TQClass_FieldDef* depth =
        definitions ? definitions->FindINVZInfoField(registry.LOCTYPE, samples ? 9 : 8) : nullptr;
    const TFieldUnitType unitType = TFieldUnitType::FieldUnitSystemUnit;
    // without the object type's depth field the depths show as stored, with the registry's two decimals
    const int decimals = depth ? depth->GetNumericDisplayDecimals(unitType, CurrentUnitSystem) : 2;
    const QString unit = depth ? depth->GetUnitSymbol(unitType, CurrentUnitSystem) : QString();
    const auto depthText = [&](const TQClass_Record* ARow, int AField) {
        const QString text = ARow->GetValue(AField);
        if (text.isEmpty()) return QString();
        const double stored = text.toDouble();
        return ShortDepth(depth ? depth->UnitConvertFromBasic(stored, unitType, CurrentUnitSystem) : stored, decimals);
    };
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record* row = rows->GetRecord(i);
        const QString id = row->GetValue(invid);
        if (byType && IndexOfTextExact(allowed, id) < 0) continue;
        const QString plain = row->GetValue(name);
        QString padded = plain;
        // Names that begin with a digit are filled with zeros to three characters: 7 becomes 007
        // and 7a becomes 07a, while 1234 and B7 stay as they are.
        if (!padded.isEmpty() && padded.at(0).isDigit()) padded = padded.rightJustified(3, QLatin1Char('0'));
        // With short name BH1, name 2, stored depths 1.50 and 3.00 and no depth field, this gives
        // BH1 : 002 (1.5 - 3).
        const QString text = registry.SHORTNAME + QStringLiteral(" : ") + padded + QStringLiteral(" (") +
                             depthText(row, top) + QStringLiteral(" - ") + depthText(row, bottom) + unit +
                             QLatin1Char(')');
        // Id and name are added together, so entry n of one list belongs to entry n of the other.
        // The long form puts the id in front and the unpadded name behind, parted by tabs.
        INVIDs.Add(id);
        INVIDNames.Add(simple ? text : id + QLatin1Char('\t') + text + QLatin1Char('\t') + plain);
    }
}

QString TQClass_DBData_Object::OBJECT_GetGUID(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID) {
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    // The GUID is a general-data field, so the other table types are not asked for.
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, TableTypes({1}), {});
    return object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID"));
}

void TQClass_DBData_Object::OBJECT_ReplaceObjectGeneralData(TQClass_Database& ADatabase, const QString& AProjectID,
                                                            int AObjectID, const TStringList& Replaces) {
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, TableTypes({1}), {});
    for (int i = 0; i < Replaces.Count(); ++i) {
        const QString line = Replaces.Strings(i);
        // Split at the first equals sign, so a value may contain more of them: CLIENT=A=B sets
        // CLIENT to A=B. A line without the sign passes an empty name and an empty value.
        const int equals = line.indexOf(QLatin1Char('='));
        object->GENDATA_SetFieldContent(equals < 0 ? QString() : line.left(equals),
                                        equals < 0 ? QString() : line.mid(equals + 1), true);
    }
    // One save for the whole list; an exception before it leaves the stored object as it was.
    OBJECT_SaveData(ADatabase, *object, EditSaveOptions);
}

// Puts the project's parameters into the general data of its Q1BORLOG objects. They are loaded and
// saved one after another, so a cancel or an exception leaves those already done with the new
// values and the others with the old.
void TQClass_DBData_Object::OBJECT_ReplaceKOVRAEGeneralData(TQClass_Database& ADatabase,
                                                            const TQClass_ProjectParams& AProjectParams) {
    TStringList replaces;
    replaces.Add(QStringLiteral("PROJNAME=") + AProjectParams.PrjName());
    replaces.Add(QStringLiteral("AUTHOR=") + AProjectParams.PrjAuthor());
    const TQClass_StringList* enhanced = AProjectParams.EnhancedProjectParams();
    const char* fields[] = {"REPORTNO=", "PROJTITLE=", "CLIENT=", "GEOGRZONE="};
    // Texts are matched to names by position. A shorter list leaves the later names out of the
    // replacements, and the objects keep their values there.
    for (int i = 0; enhanced && i < 4 && i < enhanced->Count(); ++i)
        replaces.Add(QLatin1String(fields[i]) + enhanced->GetString(i));
    const bool progress = QAction != nullptr;
    if (progress) QAction->Start(3295, 100, {TQDActionOption::qdaOpt_AllowCancel});
    // Covers the early return for an empty list and exceptions as well as the normal end.
    const auto stop = qScopeGuard([progress] {
        if (progress) QAction->Stop();
    });
    auto objects = CreateRoot<TQClass_Table>();
    ADatabase.PROJECT_GetLocationList(AProjectParams.PrjID(), *objects);
    if (objects->RecordCount() == 0) return;
    if (progress) QAction->SetMax(objects->RecordCount() + 1);
    for (int i = 0; i < objects->RecordCount() && !ProgressCancelled; ++i) {
        const TQClass_Record* row = objects->GetRecord(i);
        // Advances before the type test, so that skipped objects count too and the progress keeps
        // pace with the record count.
        if (progress) QAction->SetActionTxtInc(row->GetValue(QStringLiteral("LONGNAME")));
        if (!SameText(row->GetValue(QStringLiteral("LOCTYPE")).trimmed(), QStringLiteral("Q1BORLOG"))) continue;
        const QString projectID = row->GetValue(QStringLiteral("PRJ_ID")).trimmed();
        const int objectID = row->GetValueInt(objects->FindFieldIndex(QStringLiteral("LOCID")));
        // objects that may not be written keep their general data
        if (ADatabase.PROJECT_IsReadOnly(projectID) ||
            (ADatabase.OBJECT_LOCRegistryItemNeeded(projectID, objectID)->ObjectOpt() & 1) != 0)
            continue;
        // Reached only in a writable project and with bit 0 of the registry options clear:
        // ObjectOpt 2 passes, 1 and 3 are skipped.
        OBJECT_ReplaceObjectGeneralData(ADatabase, projectID, objectID, replaces);
    }
}

void TQClass_DBData_Object::OBJECT_CalculateFormulas(TQClass_Database& ADatabase, const QString& AProjectID,
                                                     int AObjectID) {
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID);
    object->TABLES_CalculateObjectFormulas(
        {TFormulaCalculationOption::trecfcopt_ObjectTable, TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields});
    // Set after loading and calculating, so it affects just the save.
    const ScopedValue silent(ProgressWindowEnabled, false);
    OBJECT_SaveData(ADatabase, *object, EditSaveOptions);
}

void TQClass_DBData_Object::OBJECT_ConvertSndToBlob(TQClass_Database& ADatabase, const QString& AProjectID,
                                                    int AObjectID) {
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, TableTypes({10, 11}), TableTypes({10}));
    TQClass_Table* reg = object->TABLES_FindTableByType(10);
    if (!reg) return;
    // No value is changed here. The mark makes the save treat the records as updated and write
    // them again although nothing was edited.
    reg->TableData()->RecordIDs_SetAllRecordsAsUpdated();
    // The shared edit options are left out: the update marks were set by hand above and need no
    // calculation, and no history is asked for.
    OBJECT_SaveData(ADatabase, *object, {});
}

void TQClass_DBData_Object::OBJECT_CalculateGeolDesc(TQClass_Database& ADatabase, const QString& AProjectID,
                                                     int AObjectID, bool AOverwriteUser) {
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID);
    // a borehole description of the layer data, else the object ground description with all its boreholes
    QString descriptor;
    // The cast gives null both when no class data is found and when it is of another class, so
    // either case goes on to the second lookup. The lookup that succeeds leaves the name of its
    // table in descriptor, which is used below.
    if (auto* borehole = dynamic_cast<TQClass_UGL_Borehole*>(object->TABLES_FindTableClassData(539, descriptor))) {
        borehole->GenerateDescriptionComplete(AOverwriteUser);
    } else if (auto* description = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
                   object->TABLES_FindTableClassData(GroundDescriptionClassID, descriptor));
               description && description->UGL_Boreholes()) {
        description->UGL_Boreholes()->GenerateDescriptionComplete(AOverwriteUser);
    } else {
        return; // nothing to recalculate
    }
    // The texts were generated in the class data and not by editing records, so the table is
    // flagged by hand for the save to take them up.
    if (TQClass_Table* table = object->TABLES_FindTable(descriptor); table && table->TableData())
        table->TableData()->WasUpdateC = true;
    const ScopedValue silent(ProgressWindowEnabled, false);
    OBJECT_SaveData(ADatabase, *object, EditSaveOptions);
}

QString TQClass_DBData_Object::OBJECT_ReadSEP3LayerVersions(TQClass_Database& ADatabase, const QString& AProjectID,
                                                            int AObjectID, TStringList& AVersionList,
                                                            const QString& AIdentFieldName) {
    // Object number -1 asks for the whole project: the values come from a query, no object is
    // loaded, and the result is empty even if AIdentFieldName is given.
    if (AObjectID == -1) {
        ADatabase.SQL_GetValueList(AProjectID, QStringLiteral("LOC_"), QStringLiteral("S3SCHTIT.INTGRUPPE"), {}, true,
                                   AVersionList);
        return QString();
    }
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    // The general data is loaded just when an identification field is named, since the return
    // value is read from it.
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID,
                    AIdentFieldName.isEmpty() ? TableTypes({18}) : TableTypes({1, 18}), {});
    const QString ident = AIdentFieldName.isEmpty() ? QString() : object->GENDATA_GetFieldContent(AIdentFieldName);
    if (const TQClass_Table* titles = object->TABLES_FindTableByType(18)) {
        const int field = titles->FindFieldIndex(QStringLiteral("INTGRUPPE"));
        // Does not run if the field is missing, as its index is then negative. Empty groups and
        // those already listed are passed over: 1, 1, empty, 2 adds 1 and 2 to an empty list.
        for (int i = 0; field >= 0 && i < titles->RecordCount(); ++i)
            if (const QString group = titles->GetRecord(i)->GetValue(field);
                !group.isEmpty() && AVersionList.IndexOf(group) < 0)
                AVersionList.Add(group);
    }
    return ident;
}

// Appends to Objects in one of two forms: whole loaded objects with QuarvoObjectsInResult,
// otherwise copies of the class data in their general data. An unknown object type adds nothing.
void TQClass_DBData_Object::OSTREL_ReadObjects(TQClass_Database& ADatabase, const QString& ProjectID,
                                               const QString& Descriptor,
                                               std::vector<std::unique_ptr<TQ_Quarvo>>& Objects, int OstrelObjectOpt,
                                               const QString& ObjectGUID, bool QuarvoObjectsInResult) {
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
    if (!definitions || !definitions->HasObjectType(Descriptor, false)) return;
    auto rows = CreateRoot<TQClass_Table>();
    QDO_ReadKernelObjects(ADatabase.Connection(), ProjectID, Descriptor, OstrelObjectOpt, ObjectGUID, *rows);
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record* row = rows->GetRecord(i);
        const QString projectID = row->GetValue(0).trimmed();
        const int objectID = row->GetValueInt(1);
        auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        if (QuarvoObjectsInResult) {
            OBJECT_LoadData(ADatabase, *object, projectID, objectID);
            Objects.push_back(std::move(object));
            continue;
        }
        OBJECT_LoadData(ADatabase, *object, projectID, objectID, TableTypes({1}), {});
        const TQClass_Table* classTable = object->GENDATA_GetQuarvoClassTable();
        const TQ_Quarvo* classData = classTable ? classTable->TableClassData() : nullptr;
        if (!classData) continue;
        // The class data is reached through the temporary object, which is destroyed at the end of
        // this pass, so the result gets a copy of its own.
        std::unique_ptr<TQ_Quarvo> copy = classData->CreateRootClassCopy();
        // Taken before the copy is added, so the first one in an empty vector gets 1. Entries the
        // caller already had count too, and objects skipped for lack of class data leave no gap.
        copy->SortID = int(Objects.size()) + 1;
        Objects.push_back(std::move(copy));
    }
}

bool TQClass_DBData_Object::OSTREL_HasResultObject(TQClass_Database& ADatabase, const QString& ResultGUID) {
    // Counts rows by GUID without loading an object; a single match is enough for true.
    return ADatabase.Connection().GetRecordCountPrefix(
               QStringLiteral("LOC_Q1GROOPT"), QStringLiteral("*"),
               QDO_ClauseWithValue({}, QStringLiteral("(OBJECTGUID = %1)"), ResultGUID)) > 0;
}

} // namespace quarvo

/*
 * Writes one site object with layers, samples, a reading per sample and a stored document into a
 * database, and turns it back into text lines that can be compared with the lines a whole object
 * should give. PrepareSiteObjectTypes has to run first, because AddSiteObject relies on the object
 * type, the reading type and the document tables being there. A content number selects the values,
 * and the writer and the expectation derive them from the same constants and small functions, so
 * the two must be changed together. OrphanRows looks at the tables directly instead, for rows
 * whose owner is gone, which reading an object by its name would not reveal. Failures are thrown
 * as TJobCheckFailure.
 */
#include "CrashSiteObject.h"

#include "CrashJobFixture.h"

#include "core/TQuarvoStream.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>

#include <map>

namespace quarvo::crash {

namespace {

const QString ReadingType = QStringLiteral("SIX");
const QString LayerTable = QStringLiteral("QVBLAYER");
const QString SampleTable = QStringLiteral("QVBSMPL");
// The writer and the expected lines count with these two constants, while SiteObjectLines lists
// whatever rows it finds. A lost or an extra row therefore shows up as a difference in the lines.
constexpr int Layers = 6;
constexpr int Samples = 3;

// Content 0 gives 1.50, 3.00 and so on to 9.00, content 1 gives 1.25, 2.50 and so on to 7.50. At
// the same index the two contents always differ, and each depth is exact with the two decimals
// used in the lines.
double LayerDepth(int AContent, int ALayer) {
    return (ALayer + 1) * (AContent == 0 ? 1.5 : 1.25);
}
// The text is repeated 40 times for content 0 and 47 times for content 1, so the number of repeats
// changes along with the text.
QString DocumentBytes(int AContent) {
    return ContentText(AContent, 0).repeated(40 + AContent * 7);
}

// The records of a SIX reading table of every sample: sample name -> "WCONT|WLIQ".
std::map<QString, QString> Readings(TQClass_Database& ADatabase, const std::map<QString, QString>& ASampleNames) {
    std::map<QString, QString> readings;
    const TQClass_MeasurementDataType* type =
        ADatabase.MeasurementDescription() ? ADatabase.MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(ReadingType)
                                           : nullptr;
    // Without the data type or without samples the result is empty rather than an error; the
    // caller then has no reading lines, which shows in the comparison.
    if (!type || ASampleNames.empty()) return readings;
    TStringList ids;
    // The map is keyed by INVID, and these keys limit the load to the samples of the one object.
    for (const auto& [invid, name] : ASampleNames) ids.Add(invid);
    auto entries = CreateRoot<TQClass_DBData_DataTypes>();
    TQClass_DBData_DataType& entry = *entries->NeedMesdataDataType(*type, true);
    if (!entry.LoadDataType(ADatabase, *type, ids, {})) throw TJobCheckFailure("the readings did not load");
    const TQClass_Table& table = *entry.LoadedDataTypeTable();
    for (int r = 0; r < table.RecordCount(); ++r) {
        const TQClass_Record& record = *table.GetRecord(r);
        // Column 0 is taken as the sample's INVID. An id that is not in the map stands in for the
        // name, so that such a reading is still listed instead of being dropped.
        const auto sample = ASampleNames.find(record.GetValue(0));
        const QString name = sample == ASampleNames.end() ? record.GetValue(0) : sample->second;
        // The result holds one entry per name, so a second reading would silently overwrite the
        // first; throwing keeps a doubled row visible.
        if (readings.count(name)) throw TJobCheckFailure("a sample has two readings: " + name.toStdString());
        readings[name] = QString::number(record.GetValueReal(table.FindFieldIndex(QStringLiteral("WCONT"))), 'f', 2) +
                         u'|' + QString::number(record.GetValueReal(table.FindFieldIndex(QStringLiteral("WLIQ"))), 'f', 2);
    }
    return readings;
}

// The digest keeps a document's line short, however long the document is, and still changes when
// its bytes do.
QString Hash(const QByteArray& ABytes) {
    return QString::fromLatin1(QCryptographicHash::hash(ABytes, QCryptographicHash::Sha1).toHex());
}

} // namespace

// Sets up what AddSiteObject uses without checking again: it dereferences the result of looking up
// the reading type in the database's own description.
void PrepareSiteObjectTypes(TQClass_Database& ADatabase) {
    if (!ADatabase.OBJECTTYPE_Register(SiteObjectType, nullptr, {})) throw TJobCheckFailure("no object type QVBORE");
    const TQClass_MeasurementDataType* reading = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(ReadingType);
    if (!reading) throw TJobCheckFailure("the system library has no data type SIX");
    // The readings written later carry this same value in their INV_TYPE field.
    TStringList invTypes;
    invTypes.Add(QStringLiteral("PRB"));
    // The definition is taken over from QuarvoMeasurementDescription only when the database does
    // not have it yet.
    if (!ADatabase.MeasurementDescription()->DATATYPE_ROOT_FindDataType(ReadingType) &&
        !ADatabase.MEASUREMENTS_ROOT_AddDataType(*reading, {}, invTypes, nullptr))
        throw TJobCheckFailure("the data type SIX was not added");
    ADatabase.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
}

// Works in three steps that build on each other: the object with its tables, then the readings
// tied to the samples' ids, then the document tied to the INVID registered for the object. The
// number returned is the one AddJobObject gave.
int AddSiteObject(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AName, int AContent) {
    // Filled inside the callback and read after it, so the callback must have run by the time
    // AddJobObject returns.
    QStringList sampleIds;
    const int number = AddJobObject(ADatabase, AProjectID, SiteObjectType, [&](TQClass_QuarvoObject& AObject) {
        AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
        // Index 99 lies outside the layer indices 0 to 5, so the remark does not share an index
        // with a soil name. ExpectedSiteObjectLines uses the same 99.
        AObject.GENDATA_SetFieldContent(QStringLiteral("REMARKS"), ContentText(AContent, 99), true);
        TQClass_Table& layers = *AObject.TABLES_TableNeeded(LayerTable);
        for (int i = 0; i < Layers; ++i) {
            TQClass_Record& layer = *layers.TableData()->AppendRecord(layers.TableData()->RecordIDs_GetFreeRecordID(), true);
            layer.SetValueReal(layers.FindFieldIndex(QStringLiteral("DEPTH")), LayerDepth(AContent, i));
            layer.SetValue(layers.FindFieldIndex(QStringLiteral("SOILNAME")), ContentText(AContent, i));
        }
        layers.TableData()->WasUpdateC = true;
        TQClass_Table& samples = *AObject.TABLES_TableNeeded(SampleTable);
        for (int i = 0; i < Samples; ++i) {
            // The row before already carries its INVID when the next one is asked for, because
            // each row is filled completely within its own pass.
            const QString invid = AObject.TABLES_GetNewInvID(&samples);
            TQClass_Record& sample = *samples.TableData()->AppendRecord(samples.TableData()->RecordIDs_GetFreeRecordID(), true);
            sample.SetValue(samples.FindFieldIndex(QStringLiteral("INVID")), invid);
            // The depths and names of the samples do not depend on AContent: S1 spans 0.50 to 0.75
            // and S3 2.50 to 2.75 in both contents. Only the other lines tell the contents apart.
            sample.SetValueReal(samples.FindFieldIndex(QStringLiteral("INVZBEG")), i + 0.5);
            sample.SetValueReal(samples.FindFieldIndex(QStringLiteral("INVZEND")), i + 0.75);
            sample.SetValue(samples.FindFieldIndex(QStringLiteral("INVNAME")), QStringLiteral("S%1").arg(i + 1));
            sampleIds << invid;
        }
        samples.TableData()->WasUpdateC = true;
    });
    // a reading of each sample
    const TQClass_MeasurementDataType& type = *ADatabase.MeasurementDescription()->DATATYPE_ROOT_FindDataType(ReadingType);
    auto table = CreateRoot<TQClass_Table>();
    type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *table->TableStructure()->GetFieldDefs());
    // The date field is switched before the first record is appended; the loop below then asks the
    // field itself which kind of value it takes.
    if (type.INFO_UseTimeStamp()) table->TableStructure()->GetFieldDefs()->MES_ChangeSMPDateField(true);
    for (int i = 0; i < sampleIds.size(); ++i) {
        TQClass_Record& record = *table->TableData()->AppendRecord();
        record.SetValue(QStringLiteral("INVID"), sampleIds[i]);
        record.SetValue(QStringLiteral("INV_TYPE"), QStringLiteral("PRB"));
        record.SetValue(QStringLiteral("SMPNAME"), QStringLiteral("S%1").arg(i + 1));
        const int date = table->FindFieldIndex(QStringLiteral("SMPDATE"));
        if (table->TableStructure()->GetFieldDefs()->FieldDef(date)->IsTimeStampField())
            record.SetValueTimeStamp(date, EncodeDate(2024, 5, i + 1));
        else
            record.SetValueDate(date, EncodeDate(2024, 5, i + 1));
        // For S2 (i = 1) content 0 gives 11.00 and 31.00, content 1 gives 11.50 and 31.25. The
        // steps are multiples of a quarter, so two decimals show them without rounding.
        record.SetValueReal(table->FindFieldIndex(QStringLiteral("WCONT")), 10 + i + AContent * 0.5);
        record.SetValueReal(table->FindFieldIndex(QStringLiteral("WLIQ")), 30 + i + AContent * 0.25);
        record.SetRecordState(TRecordState::trst_new);
    }
    if (!CreateRoot<TQClass_DBData_Measurements>()->InsertMesTableData(ADatabase, type, *table, 2393,
                                                                      {TMESSaveOption::msop_NewSMPID}))
        throw TJobCheckFailure("the readings were not written");
    // a document stored in the database, in the folder "Reports"
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = AProjectID;
    TObjectLOCRegistry row;
    // The documents hang on the object's INVID, not on its number, so the registry row has to be
    // read back first.
    ADatabase.OBJECT_ReadLOCREG(AProjectID, number, row, QString());
    set->INVID = row.INVID;
    set->LinkType = TADC_TreeEntryType::AdcTet_Location;
    ADatabase.DOCUMENTS_ReadDocumentsOfObject(*set);
    auto document = CreateRoot<TQClass_DocumentItem>();
    document->SetADC_NAME(QStringLiteral("Log ") + AName);
    document->SetADC_TYPE(QStringLiteral("TXT"));
    document->SetADC_DATETIME(EncodeDateTime(2026, 5, 4, 10, 30, 0, 0));
    document->SetADCLink_PRJID(AProjectID);
    document->SetADCLink_INVID(row.INVID);
    // The stream and the size below come from this one array, so the stored size matches the data.
    const QByteArray bytes = DocumentBytes(AContent).toUtf8();
    document->ADC_DATA = std::make_unique<TQuarvoStream>(bytes);
    document->SetADC_SIZE(int(bytes.size()));
    ADatabase.DOCUMENTS_AddDocumentToFolder(*document, *set, QStringLiteral("Reports"));
    return number;
}

// Finds the object by its long name and lists it in the fixed order name, remark, layers, samples,
// readings, documents, which ExpectedSiteObjectLines repeats. An object that is not there gives an
// empty list, with AObjectID at -1 and AProjectID left as it was; two objects of one name throw.
// Both pointers may be null.
QStringList SiteObjectLines(TQClass_Database& ADatabase, const QString& AName, QString* AProjectID, int* AObjectID) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    QSqlQuery query(connection.QDO_SqlDatabase());
    query.prepare(QStringLiteral("SELECT PRJ_ID, LOCID FROM ") +
                  connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                  QStringLiteral(" WHERE LONGNAME = ?"));
    query.addBindValue(AName);
    if (!query.exec()) throw TJobCheckFailure(query.lastError().text().toStdString());
    // The rows are collected before judging their number, so that none, one and several can be
    // told apart. Trimming keeps blanks that pad the project id out of the later calls.
    QList<QPair<QString, int>> found;
    while (query.next()) found << qMakePair(query.value(0).toString().trimmed(), query.value(1).toInt());
    if (AObjectID) *AObjectID = -1;
    if (found.isEmpty()) return {};
    if (found.size() > 1) throw TJobCheckFailure("the object " + AName.toStdString() + " is there twice");
    const auto [projectID, objectID] = found.first();
    if (AProjectID) *AProjectID = projectID;
    if (AObjectID) *AObjectID = objectID;
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(ADatabase, *object, projectID, objectID);
    QStringList lines = {QStringLiteral("name ") + object->GENDATA_GetLongName(),
                         QStringLiteral("remark ") + object->GENDATA_GetFieldContent(QStringLiteral("REMARKS"))};
    // A table that is absent adds no lines. The layers are listed in record order, so rows that
    // come back in another order count as a difference too.
    if (const TQClass_Table* layers = object->TABLES_FindTable(LayerTable))
        for (int i = 0; i < layers->RecordCount(); ++i)
            lines << QStringLiteral("layer %1 %2")
                         .arg(layers->GetRecord(i)->GetValueReal(layers->FindFieldIndex(QStringLiteral("DEPTH"))), 0, 'f', 2)
                         .arg(layers->GetRecord(i)->GetValue(QStringLiteral("SOILNAME")));
    // Collected while the samples are listed, because the readings know a sample only by its
    // INVID.
    std::map<QString, QString> sampleNames;
    if (const TQClass_Table* samples = object->TABLES_FindTable(SampleTable))
        for (int i = 0; i < samples->RecordCount(); ++i) {
            const TQClass_Record& sample = *samples->GetRecord(i);
            lines << QStringLiteral("sample %1 %2 %3")
                         .arg(sample.GetValue(QStringLiteral("INVNAME")))
                         .arg(sample.GetValueReal(samples->FindFieldIndex(QStringLiteral("INVZBEG"))), 0, 'f', 2)
                         .arg(sample.GetValueReal(samples->FindFieldIndex(QStringLiteral("INVZEND"))), 0, 'f', 2);
            sampleNames[sample.GetValue(QStringLiteral("INVID"))] = sample.GetValue(QStringLiteral("INVNAME"));
        }
    // The map hands the readings out sorted by name, whatever order the database returned them in.
    for (const auto& [name, values] : Readings(ADatabase, sampleNames)) lines << QStringLiteral("reading ") + name + u' ' + values;
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = projectID;
    set->INVID = object->INVID_GetLocationINVID();
    set->LinkType = TADC_TreeEntryType::AdcTet_Location;
    ADatabase.DOCUMENTS_ReadDocumentsOfObject(*set);
    TQClass_DocumentItems& items = *set->GetDocumentItems();
    for (int i = 0; i < items.Count(); ++i) {
        TQClass_DocumentItem& item = *items.Item(i);
        // The content must be read before the next line, which dereferences ADC_DATA to hash it.
        ADatabase.DOCUMENTS_ReadDocumentData(item, true);
        lines << QStringLiteral("document %1 %2 %3").arg(item.ADC_NAME(), item.ADC_TYPE(), Hash(item.ADC_DATA->Bytes()));
    }
    return lines;
}

// Computes the lines from the constants alone, without a database. Wording, order and number
// formats must match SiteObjectLines exactly; the third reading of content 1, for example, is
// "reading S3 12.50|32.25".
QStringList ExpectedSiteObjectLines(const QString& AName, int AContent) {
    QStringList lines = {QStringLiteral("name ") + AName, QStringLiteral("remark ") + ContentText(AContent, 99)};
    for (int i = 0; i < Layers; ++i)
        lines << QStringLiteral("layer %1 %2").arg(LayerDepth(AContent, i), 0, 'f', 2).arg(ContentText(AContent, i));
    for (int i = 0; i < Samples; ++i)
        lines << QStringLiteral("sample S%1 %2 %3").arg(i + 1).arg(i + 0.5, 0, 'f', 2).arg(i + 0.75, 0, 'f', 2);
    // Index order equals the name order of the readings read back only while the names have one
    // digit: "S10" would sort before "S2".
    for (int i = 0; i < Samples; ++i)
        lines << QStringLiteral("reading S%1 %2|%3").arg(i + 1).arg(10 + i + AContent * 0.5, 0, 'f', 2)
                     .arg(30 + i + AContent * 0.25, 0, 'f', 2);
    lines << QStringLiteral("document Log %1 TXT %2").arg(AName, Hash(DocumentBytes(AContent).toUtf8()));
    return lines;
}

// Follows the ownership step by step: layers, samples and measuring points need a registry row,
// readings a measuring point, document data a link, and a link both its data and its object. Data
// whose object is gone but whose link remains is thus reported through the link. An empty list
// means that no check counted a row.
QStringList OrphanRows(TQClass_Database& ADatabase) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    const auto name = [&](const char* ATable) { return connection.QDO_GetSchemaPrefixTabName(QLatin1String(ATable)); };
    const QString registry = name("LOC_LOCREG");
    // each with the rows that no object owns
    const QStringList checks = {
        QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE NOT EXISTS (SELECT 1 FROM %2 R WHERE R.PRJ_ID = T.PRJ_ID AND "
                       "R.LOCID = T.LOCID)")
            .arg(name("LOC_QVBLAYER"), registry),
        QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE NOT EXISTS (SELECT 1 FROM %2 R WHERE R.PRJ_ID = T.PRJ_ID AND "
                       "R.LOCID = T.LOCID)")
            .arg(name("LOC_QVBSMPL"), registry),
        // a measuring point's INVID begins with its object's project id (6) and number (4 digits)
        QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE NOT EXISTS (SELECT 1 FROM %2 R WHERE R.PRJ_ID = "
                       "SUBSTR(T.INVID, 1, 6) AND R.LOCID = CAST(SUBSTR(T.INVID, 7, 4) AS INTEGER))")
            .arg(name("MES_MESREG"), registry),
        QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE NOT EXISTS (SELECT 1 FROM %2 M WHERE M.SMPID = T.SMPID)")
            .arg(name("MES_SIXTAB01"), name("MES_MESREG")),
        QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE NOT EXISTS (SELECT 1 FROM %2 L WHERE L.ADC_ID = T.ADC_ID)")
            .arg(name("ADC_ADCDATA"), name("ADC_ADCLINK")),
        QStringLiteral("SELECT COUNT(*) FROM %1 L WHERE NOT EXISTS (SELECT 1 FROM %2 T WHERE T.ADC_ID = L.ADC_ID) OR "
                       "NOT EXISTS (SELECT 1 FROM %3 R WHERE R.INVID = L.INVID)")
            .arg(name("ADC_ADCLINK"), name("ADC_ADCDATA"), registry),
    };
    QStringList orphans;
    for (const QString& check : checks) {
        QSqlQuery query(connection.QDO_SqlDatabase());
        if (!query.exec(check)) {
            // a table that was never made has no rows
            if (query.lastError().text().contains(QLatin1String("no such table"), Qt::CaseInsensitive) ||
                query.lastError().text().contains(QLatin1String("does not exist"), Qt::CaseInsensitive))
                continue;
            throw TJobCheckFailure(query.lastError().text().toStdString() + " in " + check.toStdString());
        }
        // The table name is cut out of the statement itself: the part after the first " FROM ", up
        // to the next blank. Two readings without a measuring point give "MES_SIXTAB01 2", with
        // the schema prefix in front if there is one.
        if (query.next() && query.value(0).toInt() > 0)
            orphans << check.section(QLatin1String(" FROM "), 1, 1).section(QLatin1Char(' '), 0, 0) + u' ' +
                           QString::number(query.value(0).toInt());
    }
    return orphans;
}

} // namespace quarvo::crash

/*
 * Builds a whole project in a database from one JSON source, and separately writes the layer
 * queries of such a source as files. CreateDemoProject runs its steps inside one save batch:
 * system library, project, objects, defaults, measurements, grain-size analyses. The order is
 * needed, because the objects get their inventory ids while they are filled, and the readings
 * written later find those ids through a hash keyed by object, table and point name. Helpers throw
 * on the first mistake in the source, and the exception leaves through the batch.
 */
#include "shell/QuarvoDemoProject.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TLongJobMemoryScope.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "queries/layerqueries/LayerQuerySources.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QJsonArray>
#include <QJsonObject>
#include <QTime>

namespace quarvo {

namespace {

// An error of the source: its file and what is wrong with it.
[[noreturn]] void SourceError(const QString& ASourceFile, const QString& AWhat) {
    throw Exception(ASourceFile + QStringLiteral(": ") + AWhat);
}

// An empty text or an impossible day, such as a thirtieth of February, gives an invalid QDate and
// ends here, so the narrowing to quint16 below sees only the parts of a valid date.
TDateTime SourceDate(const QString& ASourceFile, const QString& AText) {
    const QDate Date = QDate::fromString(AText, Qt::ISODate);
    if (!Date.isValid()) SourceError(ASourceFile, QStringLiteral("\"%1\" is no date yyyy-mm-dd").arg(AText));
    return EncodeDate(quint16(Date.year()), quint16(Date.month()), quint16(Date.day()));
}

// A source value in the record form of the field: numbers with a ".", dates dd.mm.yyyy, texts as they are.
QString RecordText(const QString& ASourceFile, const TQClass_FieldDef& AField, const QJsonValue& AValue) {
    // A JSON number is converted before the kind of field is looked at, so the date branch below
    // deals with JSON strings only.
    if (AValue.isDouble()) return FloatToStrGeneralPoint(AValue.toDouble());
    // Null, true, false, arrays and objects all end here. SourceError does not return, so the
    // lines below can rely on a string.
    if (!AValue.isString())
        SourceError(ASourceFile, QStringLiteral("the value of %1 is neither a number nor a text").arg(AField.Field_Name()));
    if (AField.IsDateField()) return DateToDMY(SourceDate(ASourceFile, AValue.toString()));
    return AValue.toString();
}

// Turns the negative "not found" index into an error, so callers can use the result as a column
// without a test of their own, and a misspelt field name stops the job instead of losing its
// value.
int SourceFieldIndex(const QString& ASourceFile, const TQClass_Table& ATable, const QString& AName) {
    const int Index = ATable.FindFieldIndex(AName);
    if (Index < 0)
        SourceError(ASourceFile, QStringLiteral("the table %1 has no field %2").arg(ATable.StructureDescriptor(), AName));
    return Index;
}

// The index has to be a valid one, as the definition is dereferenced without a test. The reference
// points into the table's own structure and must not outlive it.
const TQClass_FieldDef& FieldAt(const TQClass_Table& ATable, int AIndex) {
    return *ATable.TableStructure()->GetFieldDefs()->FieldDef(AIndex);
}

// The measuring points of the saved objects: object name, table and INVNAME → inventory id and investigation type.
using TMeasuringPoints = QHash<QString, QPair<QString, QString>>;

// The tabs keep the three parts apart: without them object "B1" with table "1X" would share a key
// with object "B" and table "11X". Only the table name is upper-cased, so object and point names
// have to match letter for letter.
QString PointKey(const QString& AObject, const QString& ATable, const QString& AName) {
    return AObject + QLatin1Char('\t') + ATable.toUpper() + QLatin1Char('\t') + AName;
}

// The boreholes of a ground description from the rows of its class-data table: per row one borehole of the
// standard and description type, its main layers with their ground type and property values, their texts and their
// sub-layers (at a depth, or from and to).
void FillGroundDescription(const QString& ASourceFile, TQClass_Table& ATable, const QJsonArray& ARows) {
    // The layers live in a class tree attached to the table, not in its records. The cast also
    // gives null when the table has no class data at all, so both cases end in the same error.
    auto* Data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(ATable.TableClassData());
    if (!Data) SourceError(ASourceFile, QStringLiteral("the table %1 holds no ground description").arg(ATable.StructureDescriptor()));
    for (const QJsonValue& RowValue : ARows) {
        const QJsonObject Row = RowValue.toObject();
        auto* Borehole = Data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        // A key that the source leaves out is no error in this method: value() then gives an
        // undefined value, which becomes 0 as a number and an empty text as a string.
        Borehole->SetStandardID(quint16(Row.value(QLatin1String("standard")).toInt()));
        Borehole->SetDescriptionTypeMacro(Row.value(QLatin1String("descriptionType")).toString());
        for (const QJsonValue& LayerValue : Row.value(QLatin1String("layers")).toArray()) {
            const QJsonObject LayerSource = LayerValue.toObject();
            auto* Layer = Borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
            // The source gives a layer by its bottom alone; no top is set here.
            Layer->SetBottom(LayerSource.value(QLatin1String("bottom")).toDouble());
            Layer->SetDescription(LayerSource.value(QLatin1String("description")).toString());
            Layer->SetUserDefinedDescription(true);
            Layer->SetGroundUnit(LayerSource.value(QLatin1String("groundUnit")).toString());
            // a layer that is not interbedded has its one ground type from its making
            TQClass_UGL_GroundType* Ground = Layer->UGL_Description()->MainGroundType();
            if (!Ground) Ground = Layer->UGL_Description()->UGL_GroundTypes()->AddClassToCollection<TQClass_UGL_GroundType>();
            Ground->SetGroundTypeID(quint16(LayerSource.value(QLatin1String("groundType")).toInt()));
            const QJsonObject Properties = LayerSource.value(QLatin1String("properties")).toObject();
            // The keys of "properties" are the property numbers written as text: "12": "x" sets
            // number 12 to "x". A key that is no number would become 0, and the values have to be
            // JSON strings, since toString gives an empty text for a number.
            for (auto It = Properties.begin(); It != Properties.end(); ++It) {
                auto* Property = Ground->UGL_Properties()->AddClassToCollection<TQClass_UGL_Property>();
                Property->SetPropertyGUID(quint16(It.key().toInt()));
                Property->SetPropValue(It.value().toString());
            }
            for (const QJsonValue& SubValue : LayerSource.value(QLatin1String("subLayers")).toArray()) {
                const QJsonObject SubSource = SubValue.toObject();
                auto* Sub = Layer->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
                // A sub-layer with "at": 2.5 gets 2.5 as top and as bottom, with the bottom marked
                // as not defined. One with "from": 1.0 and "to": 1.4 gets both depths, both marked
                // as defined. When "at" is present, "from" and "to" are not read.
                const bool At = SubSource.contains(QLatin1String("at"));
                Sub->SetAtDefined(At);
                Sub->SetTop(SubSource.value(QLatin1String(At ? "at" : "from")).toDouble());
                Sub->SetTopDefined(true);
                Sub->SetBottom(SubSource.value(QLatin1String(At ? "at" : "to")).toDouble());
                Sub->SetBottomDefined(!At);
                Sub->SetDescription(SubSource.value(QLatin1String("description")).toString());
                Sub->SetUserDefinedDescription(true);
            }
        }
    }
}

// Fills the new object's tables from the source: the general data through the object's general-data fields (so
// that the register takes over its name and coordinates), every other record appended as new.
void FillObject(const QString& ASourceFile, TQClass_QuarvoObject& AObject, const QJsonObject& ATables) {
    // QJsonObject hands out its keys sorted by name, not in the order of the source text, so the
    // filling of one table must not depend on another having been filled before it.
    for (auto It = ATables.begin(); It != ATables.end(); ++It) {
        TQClass_Table* Table = AObject.TABLES_TableNeeded(It.key());
        if (!Table)
            SourceError(ASourceFile, QStringLiteral("the object type %1 has no table %2")
                                         .arg(AObject.ObjectDescriptor(), It.key()));
        const int Type = Table->TableStructure()->GetDescription()->Tab_Type();
        const QJsonArray Rows = It.value().toArray();
        if (Type == 1) {
            // An empty array is refused just as two records are; first() below relies on there
            // being one.
            if (Rows.size() != 1) SourceError(ASourceFile, QStringLiteral("the general data %1 take one record").arg(It.key()));
            const QJsonObject Row = Rows.first().toObject();
            for (auto Value = Row.begin(); Value != Row.end(); ++Value) {
                // The field definition is needed for the conversion of the value, and looking it
                // up also rejects an unknown field name before anything is set.
                const TQClass_FieldDef& Field = FieldAt(*Table, SourceFieldIndex(ASourceFile, *Table, Value.key()));
                AObject.GENDATA_SetFieldContent(Value.key(), RecordText(ASourceFile, Field, Value.value()), true);
            }
            continue;
        }
        if (Table->TableStructure()->GetDescription()->IsObjectGroundDescription()) {
            FillGroundDescription(ASourceFile, *Table, Rows);
            // The layers went into the class tree without touching a record, so the table's update
            // flag is set by hand.
            Table->TableData()->WasUpdateC = true;
            continue;
        }
        // Only tables of type 8 and 9 get a generated inventory id. For other types, and for such
        // a table without an INVID field, the index is -1, which switches off both uses of it in
        // the loop.
        const int InvIDField = (Type == 8 || Type == 9) ? Table->FindFieldIndex(QStringLiteral("INVID")) : -1;
        for (const QJsonValue& RowValue : Rows) {
            const QJsonObject Row = RowValue.toObject();
            // The id is fetched before the record is appended, so the table does not yet hold the
            // new, still empty record when the id is formed.
            const QString InvID = InvIDField >= 0 ? AObject.TABLES_GetNewInvID(Table) : QString();
            TQClass_Record* Record = Table->TableData()->AppendRecord(Table->TableData()->RecordIDs_GetFreeRecordID(), true);
            // Set before the values of the source, so an INVID given in the source would replace
            // the generated one.
            if (InvIDField >= 0) Record->SetValue(InvIDField, InvID);
            for (auto Value = Row.begin(); Value != Row.end(); ++Value) {
                const int Index = SourceFieldIndex(ASourceFile, *Table, Value.key());
                Record->SetValue(Index, RecordText(ASourceFile, FieldAt(*Table, Index), Value.value()));
            }
        }
        Table->TableData()->WasUpdateC = true;
    }
}

// Stores the project's defaults of an object type from an entry of the source's "defaults", as the object data
// editor stores the defaults a user edits: the type's general data filled from the entry's general-data tables, put
// into the database's definitions and written as the project's defaults, which every new object of the type in the
// project then takes.
void StoreDefaults(const QString& ASourceFile, TQClass_Database& ADatabase, const QString& AProjectID,
                   TQClass_DBData_Object& AObjects, const QJsonObject& ASource) {
    const QString ObjectType = ASource.value(QLatin1String("objectType")).toString();
    // A working object that is never added to the project: it carries the default values from the
    // loading below to LOCDEF_SetDefaults and is released at the end of the method.
    auto Defaults = TQClass_QuarvoObject::Database_Create(&ADatabase);
    // none stored yet: the type's defaults as the definitions give them; an object without type was not initialised
    AObjects.LOCDEF_LoadDefaults(ADatabase, AProjectID, ObjectType, *Defaults);
    if (Defaults->ObjectDescriptor().isEmpty())
        SourceError(ASourceFile, QStringLiteral("the defaults of the object type %1 cannot be made").arg(ObjectType));
    // The tables are checked in a pass of their own, so a table of the wrong kind is reported
    // before any value is set. A name the object type does not know passes this loop and is
    // reported by FillObject.
    const QJsonObject Tables = ASource.value(QLatin1String("tables")).toObject();
    for (auto It = Tables.begin(); It != Tables.end(); ++It)
        if (const TQClass_Table* Table = Defaults->TABLES_TableNeeded(It.key());
            Table && Table->TableStructure()->GetDescription()->Tab_Type() != 1)
            SourceError(ASourceFile, QStringLiteral("the defaults of %1 hold general data only, not the table %2")
                                         .arg(ObjectType, It.key()));
    FillObject(ASourceFile, *Defaults, Tables);
    AObjects.LOCDEF_SetDefaults(ADatabase, AProjectID, *Defaults, true);
}

// Notes the inventory ids of the saved object's sample and filter records under their INVNAME.
void NoteMeasuringPoints(const QString& AName, const TQClass_QuarvoObject& AObject, const QJsonObject& ATables,
                         TMeasuringPoints& APoints) {
    for (auto It = ATables.begin(); It != ATables.end(); ++It) {
        const TQClass_Table* Table = AObject.TABLES_FindTable(It.key());
        // Names without a table are passed over quietly, as FillObject has already raised an error
        // for them on the same source entry.
        if (!Table) continue;
        const QString InvType = Table->TableStructure()->GetDescription()->Tab_InvestigationType();
        const int InvID = Table->FindFieldIndex(QStringLiteral("INVID"));
        const int InvName = Table->FindFieldIndex(QStringLiteral("INVNAME"));
        // A table is a source of measuring points only if it has an investigation type and both
        // fields; general data and other tables drop out here.
        if (InvType.isEmpty() || InvID < 0 || InvName < 0) continue;
        // The records are read from the object and not from the JSON, because the ids were
        // generated during filling and the source does not hold them. If two records of one table
        // share an INVNAME, the later one replaces the earlier in the hash.
        for (int r = 0; r < Table->RecordCount(); ++r) {
            const TQClass_Record* Record = Table->GetRecord(r);
            if (!Record->GetValue(InvID).isEmpty())
                APoints.insert(PointKey(AName, It.key(), Record->GetValue(InvName)), {Record->GetValue(InvID), InvType});
        }
    }
}

// The data type of the source's "dataType", and its measuring point ("object", "table", "measuringPoint").
const TQClass_MeasurementDataType& SourceDataType(const QString& ASourceFile, TQClass_Database& ADatabase,
                                                   const QString& ADescriptor) {
    // The search is in the description of the database, not in that of the system library, so
    // InstallSystemLibrary has to run first. The reference returned belongs to the database's
    // description.
    const TQClass_MeasurementDataType* DataType = ADatabase.MeasurementDescription()->DATATYPE_ROOT_FindDataType(ADescriptor);
    if (!DataType) SourceError(ASourceFile, QStringLiteral("the database has no data type %1").arg(ADescriptor));
    return *DataType;
}

QPair<QString, QString> SourcePoint(const QString& ASourceFile, const QJsonObject& ASource, const TMeasuringPoints& APoints) {
    const QString PointName = ASource.value(QLatin1String("measuringPoint")).toString();
    const auto Point = APoints.constFind(PointKey(ASource.value(QLatin1String("object")).toString(),
                                                  ASource.value(QLatin1String("table")).toString(), PointName));
    if (Point == APoints.constEnd()) SourceError(ASourceFile, QStringLiteral("no measuring point %1").arg(PointName));
    return *Point;
}

// An empty table of all fields of the data type, its sampling date a time stamp where the type keeps one.
std::unique_ptr<TQClass_Table> DataTypeTable(const TQClass_MeasurementDataType& ADataType) {
    auto Table = CreateRoot<TQClass_Table>();
    // The fields are filled in first and the sampling date is changed afterwards, since the change
    // works on a field that must already be in the list. Both happen before the first record is
    // appended, so all records share one structure.
    TQClass_FieldDefs& Fields = *Table->TableStructure()->GetFieldDefs();
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, Fields);
    if (ADataType.INFO_UseTimeStamp()) Fields.MES_ChangeSMPDateField(true);
    return Table;
}

// A new record of the measuring point at that date and time of day.
TQClass_Record& AppendReading(TQClass_Table& ATable, const QPair<QString, QString>& APoint, const QString& APointName,
                              TDateTime ADate, TDateTime ATimeOfDay) {
    // The table has to come from a data type with an SMPDATE field, because its definition is read
    // below by this index.
    const int DateField = ATable.FindFieldIndex(QStringLiteral("SMPDATE"));
    TQClass_Record& Record = *ATable.TableData()->AppendRecord();
    Record.SetValue(QStringLiteral("INVID"), APoint.first);
    Record.SetValue(QStringLiteral("INV_TYPE"), APoint.second);
    Record.SetValue(QStringLiteral("SMPNAME"), APointName);
    // Date and time of day are added as days: 06:00 is 0.25, so the sum is the day plus a quarter.
    // A type without time stamp gets them in two fields, and if it has no SMPTIME field the time
    // of day is left out.
    if (FieldAt(ATable, DateField).IsTimeStampField()) {
        Record.SetValueTimeStamp(DateField, ADate + ATimeOfDay);
    } else {
        Record.SetValueDate(DateField, ADate);
        if (const int TimeField = ATable.FindFieldIndex(QStringLiteral("SMPTIME")); TimeField >= 0)
            Record.SetValueTime(TimeField, ATimeOfDay);
    }
    Record.SetRecordState(TRecordState::trst_new);
    return Record;
}

// Writes all records of the table in one call and lets the writer give new sample ids. An
// unsuccessful end has to become an exception: with a plain return the surrounding batch would go
// on and keep a project without these readings.
void InsertReadings(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType, TQClass_Table& ATable) {
    auto Writer = CreateRoot<TQClass_DBData_Measurements>();
    // a cancel of its progress window ends the demo as an error does
    if (!Writer->InsertMesTableData(ADatabase, ADataType, ATable, 2393, {TMESSaveOption::msop_NewSMPID}))
        throw EQuarvoError::CreateRes(8955);
}

void WriteMeasurements(const QString& ASourceFile, TQClass_Database& ADatabase, const QJsonObject& ASource,
                       const TMeasuringPoints& APoints) {
    // One entry holds the readings of one measuring point for one data type, all at the same time
    // of day. Type, point and time are settled once here, and each row then adds only its date and
    // values.
    const TQClass_MeasurementDataType& DataType =
        SourceDataType(ASourceFile, ADatabase, ASource.value(QLatin1String("dataType")).toString());
    const QString PointName = ASource.value(QLatin1String("measuringPoint")).toString();
    const QPair<QString, QString> Point = SourcePoint(ASourceFile, ASource, APoints);
    const QTime Time = QTime::fromString(ASource.value(QLatin1String("time")).toString(), QStringLiteral("hh:mm"));
    // A missing "time" also ends here, as an empty text gives an invalid QTime.
    if (!Time.isValid()) SourceError(ASourceFile, QStringLiteral("the time of %1 is not hh:mm").arg(PointName));

    std::unique_ptr<TQClass_Table> Table = DataTypeTable(DataType);
    // Turns the names in "fields" into column numbers once, before any record exists. The order
    // counts: the name at position p belongs to the value at position p + 1 of each row, as
    // position 0 holds the date.
    QList<int> Parameters;
    for (const QJsonValue& Name : ASource.value(QLatin1String("fields")).toArray())
        Parameters << SourceFieldIndex(ASourceFile, *Table, Name.toString());
    const TDateTime TimeOfDay = EncodeTime(quint16(Time.hour()), quint16(Time.minute()), 0, 0);
    for (const QJsonValue& RowValue : ASource.value(QLatin1String("values")).toArray()) {
        const QJsonArray Row = RowValue.toArray();
        if (Row.size() != Parameters.size() + 1)
            SourceError(ASourceFile, QStringLiteral("a reading of %1 has not a date and %2 values").arg(PointName).arg(Parameters.size()));
        TQClass_Record& Record =
            AppendReading(*Table, Point, PointName, SourceDate(ASourceFile, Row.at(0).toString()), TimeOfDay);
        for (int p = 0; p < Parameters.size(); ++p) Record.SetValueReal(Parameters[p], Row.at(p + 1).toDouble());
    }
    InsertReadings(ADatabase, DataType, *Table);
}

// Each analysis in the sample's grain-size record, the class text of the analysis and its soil group.
void WriteGrainAnalyses(const QString& ASourceFile, TQClass_Database& ADatabase, const QJsonArray& ASources,
                        const TMeasuringPoints& APoints) {
    // Leaves before the data type and the registered maker are asked for, so a source without
    // analyses needs neither of them.
    if (ASources.isEmpty()) return;
    const TQClass_MeasurementDataType& DataType = SourceDataType(ASourceFile, ADatabase, QStringLiteral("G78"));
    std::unique_ptr<TQClass_Table> Table = DataTypeTable(DataType);
    const int Result = SourceFieldIndex(ASourceFile, *Table, QStringLiteral("GRZRESULT"));
    const int Soil = SourceFieldIndex(ASourceFile, *Table, QStringLiteral("GRZSOIL"));
    for (const QJsonValue& Value : ASources) {
        const QJsonObject Source = Value.toObject();
        // The calculation itself is not done here but by a function registered through
        // DemoGrainAnalysisMaker. It has to be registered before the first project with analyses
        // is made.
        if (!DemoGrainAnalysisMaker())
            throw EQuarvoError::CreateStr(QStringLiteral("IERR:the grain-size analyses are not registered"));
        const TDemoGrainAnalysis Analysis = DemoGrainAnalysisMaker()(ASourceFile, Source);
        const QString PointName = Source.value(QLatin1String("measuringPoint")).toString();
        // Each analysis names its own measuring point and date, so both are looked up per entry.
        // The time of day is 0, the start of the day, as no time is read from the source.
        TQClass_Record& Record =
            AppendReading(*Table, SourcePoint(ASourceFile, Source, APoints), PointName,
                          SourceDate(ASourceFile, Source.value(QLatin1String("date")).toString()), 0);
        Record.SetValue(Result, Analysis.ClassText);
        Record.SetValue(Soil, Analysis.SoilGroup);
    }
    // The analyses of all points are collected in one table and written together, so a mistake in
    // a later entry ends the method before any of them is passed to the writer.
    InsertReadings(ADatabase, DataType, *Table);
}

// The object types of the system library, and its root data types for the investigation types that list them.
void InstallSystemLibrary(TQClass_Database& ADatabase) {
    // Both global descriptions are dereferenced without a test in this method; CreateDemoProject
    // checks them just before the call.
    const TQClass_ObjectTypes& ObjectTypes = *QuarvoObjectTypeDefinitions->ObjectTypes();
    for (int i = 0; i < ObjectTypes.Count(); ++i) ADatabase.OBJECTTYPE_Register(ObjectTypes.ObjectType(i)->Descriptor(), nullptr, {});
    const TQClass_MeasurementDescription& System = *QuarvoMeasurementDescription;
    const TQClass_MeasurementDataTypes& Roots = *System.DataTypes();
    for (int i = 0; i < Roots.Count(); ++i) {
        const TQClass_MeasurementDataType& Root = *Roots.DataType(i);
        // A root data type the database already has is left as it is and not added a second time.
        if (ADatabase.MeasurementDescription()->DATATYPE_ROOT_FindDataType(Root.Descriptor())) continue;
        // Collects the investigation types that list this data type: if two of them have it, the
        // data type is added once with both descriptors. The list can stay empty.
        TStringList InvTypes;
        for (int t = 0; t < System.InvTypes()->Count(); ++t)
            if (System.InvTypes()->InvType(t)->HasDataType(Root.Descriptor()))
                InvTypes.Add(System.InvTypes()->InvType(t)->Descriptor());
        ADatabase.MEASUREMENTS_ROOT_AddDataType(Root, {}, InvTypes, nullptr);
    }
}

} // namespace

TDemoGrainAnalysisMaker& DemoGrainAnalysisMaker() {
    // Created on the first call, so another source file can register its maker during static
    // initialisation without depending on the order of the files. The same reference serves for
    // setting and for reading; until it is set, WriteGrainAnalyses raises its error.
    static TDemoGrainAnalysisMaker Maker;
    return Maker;
}

QString CreateDemoProject(TQClass_Database& ADatabase, const QString& ASourceFile) {
    // ends last: the memory of the parsed source and of the objects made from it goes back to the system
    const TLongJobMemoryScope Memory;
    // Read before the try block, so a source that cannot be read raises its own error, without the
    // text about the project that the handler below puts on errors.
    const QJsonObject Source = ReadJsonSource(ASourceFile);
    const QJsonObject ProjectSource = Source.value(QLatin1String("project")).toObject();
    const auto Text = [&](const char* AKey) { return ProjectSource.value(QLatin1String(AKey)).toString(); };
    // From here on this variable stands for the project, in the objects, the defaults, the error
    // text and the result; the "id" of the source is not read again.
    QString ProjectID = Text("id");
    auto Objects = CreateRoot<TQClass_DBData_Object>();
    try {
        // the whole project as one batch of the object writer: one transaction, each statement parsed once
        Objects->OBJECT_SaveBatch(ADatabase, [&] {
            // Tested inside the batch, so this error too gets the project's id and name from the
            // handler below.
            if (!QuarvoObjectTypeDefinitions || !QuarvoMeasurementDescription)
                throw EQuarvoError::CreateStr(QStringLiteral("IERR:the system library is not loaded"));
            InstallSystemLibrary(ADatabase);
            auto Params = CreateRoot<TQClass_ProjectParams>();
            QString Error;
            if (!ADatabase.PRJMAN_PrepareProjectParams(*Params, ProjectID, Text("name"), Text("author"), {}, {}, Text("title"),
                                                       Text("client"), {}, {}, {}, {}, Error))
                throw EQuarvoError::CreateStr(Error);
            // The project has to exist before the objects and defaults below are stored under its
            // id. A refusal by the preparation came back as a text and was raised above.
            ADatabase.PROJECT_Create(*Params);

            // Filled object by object in the first loop and read by the measurements and analyses
            // at the end. It lives only as long as the batch.
            TMeasuringPoints Points;
            // each object type made known to the database once
            QSet<QString> PreparedTypes;
            const auto Prepare = [&](const QString& AObjectType) {
                if (PreparedTypes.contains(AObjectType)) return;
                ADatabase.OBJECT_PrepareLinkedObjectTypes(AObjectType, nullptr, ProjectID,
                                                          {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries},
                                                          nullptr, nullptr);
                PreparedTypes.insert(AObjectType);
            };
            for (const QJsonValue& ObjectValue : Source.value(QLatin1String("objects")).toArray()) {
                const QJsonObject ObjectSource = ObjectValue.toObject();
                const QJsonObject Tables = ObjectSource.value(QLatin1String("tables")).toObject();
                // made in memory, filled and written once, as an import adds its objects: the object is never
                // written empty and read back
                const QString ObjectType = ObjectSource.value(QLatin1String("objectType")).toString();
                Prepare(ObjectType);
                auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
                // The initialisation gives the object its type and project, and FillObject can
                // find tables only once the type is known. That is why the filling comes after
                // both runtime calls.
                Object->RUNTIME_InitialisationNewInProject(Params->PrjGUID(), ProjectID, quint32(-1),
                                                           ADatabase.ObjectTypeDefinitions(), ObjectType);
                Object->RUNTIME_PrepareAfterCreate();
                FillObject(ASourceFile, *Object, Tables);
                Objects->OBJECT_Add(nullptr, ADatabase, *Object, ProjectID, {},
                                    {TFormulaCalculationOption::trecfcopt_ObjectTable,
                                     TFormulaCalculationOption::trecfcopt_ObjectEdit,
                                     TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields},
                                    TStringList());
                // The key uses the "name" of the source entry, not a name field of the general
                // data. An entry under "measurements" or "grainAnalyses" has to repeat exactly
                // this text as its "object".
                NoteMeasuringPoints(ObjectSource.value(QLatin1String("name")).toString(), *Object, Tables, Points);
            }
            // the project's defaults, for the objects a user makes later: the demo's own objects hold their values
            for (const QJsonValue& DefaultsValue : Source.value(QLatin1String("defaults")).toArray()) {
                const QJsonObject DefaultsSource = DefaultsValue.toObject();
                // A type can have defaults without any object of it in the source, so it is
                // prepared here too; for a type already met above the call returns at once.
                Prepare(DefaultsSource.value(QLatin1String("objectType")).toString());
                StoreDefaults(ASourceFile, ADatabase, ProjectID, *Objects, DefaultsSource);
            }
            // Has to follow the loop over the objects, since a point that is not yet in Points
            // would be reported as missing.
            for (const QJsonValue& Measurements : Source.value(QLatin1String("measurements")).toArray())
                WriteMeasurements(ASourceFile, ADatabase, Measurements.toObject(), Points);
            WriteGrainAnalyses(ASourceFile, ADatabase, Source.value(QLatin1String("grainAnalyses")).toArray(), Points);
        });
    } catch (const std::exception& E) {
        // the batch's transaction is rolled back: nothing of the project stays
        ReRaiseWithMessageRes(E, 2, 1990, {ProjectID, Text("name")}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    return ProjectID;
}

// Works without a database or transaction: if one query of the source fails, the files written
// before it stay.
void WriteDemoLayerQueries(const QString& ASourceFile, const QString& AFolder) {
    const QJsonArray Queries = ReadJsonSource(ASourceFile).value(QLatin1String("layerQueries")).toArray();
    for (const QJsonValue& QueryValue : Queries) {
        const QJsonObject Source = QueryValue.toObject();
        const auto Text = [&](const char* AKey) { return Source.value(QLatin1String(AKey)).toString(); };
        const QString File = IncludeTrailingPathDelimiter(AFolder) + Text("file") + QStringLiteral(".QLQ");
        // A file that is already there is never overwritten, so changes made to it survive and a
        // second run adds only what is missing. A query for an object type the program does not
        // know is passed over without an error.
        if (QFileInfo::exists(File) || !QuarvoObjectTypeDefinitions ||
            !QuarvoObjectTypeDefinitions->FindObjectType(Text("objectType"), false))
            continue;
        std::unique_ptr<TQClass_SVQ_LayerQuery> Query = LayerQueryFromSource(Source, ASourceFile);
        // Made only when there is a query to write, so a source whose queries are all passed over
        // leaves no empty folder. mkpath also makes missing parent folders and accepts a folder
        // that already exists.
        QDir().mkpath(AFolder);
        Query->SaveQuarvoClassToFile(File);
    }
}

} // namespace quarvo

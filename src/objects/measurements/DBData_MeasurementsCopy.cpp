// Copying the measurement records of one object to another object, of the same database or of another one.
#include "objects/measurements/TQClass_DBData_Measurements.h"

#include "base/EQuarvoError.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/StringList.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <functional>
#include <vector>

namespace quarvo {

using namespace MeasurementRecordLayout;

namespace {

// Appends the records of the source's loaded table to ADestination, a table of the destination's complete field
// list of the data type: the numbers in the units of the destination's same-named fields, the fields matched by
// name (a parameter only the source has is left out, one only the destination has stays empty) and the sample date
// and time in the destination's form (one time stamp, or date and time). The source's values are converted in
// place.
void FitToDestination(TQClass_Table& ASource, const TQClass_MeasurementDataType& ASourceType,
                      TQClass_Table& ADestination, const TQClass_MeasurementDataType& ADestinationType) {
    ADestination.UNITSYSTEM_ConvertSourceValues(&ASource);
    ASource.TableData()->CheckTransformMeasurementTimeStamp(ASourceType.INFO_UseTimeStamp(),
                                                            ADestinationType.INFO_UseTimeStamp());
    ADestination.AppendTableByStructure(&ASource);
}

} // namespace

void TQClass_DBData_Measurements::COMPLEX_CopyObjectMeasurements(
    TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase, const QString& SourceObjectType,
    const QString& SourceProjectID, const QString& DestinationProjectID, int SourceObjectID, int DestinationObjectID,
    const TStringList& ObjectTypes, TAddObjectOptions AOptions) {
    CopyObjectMeasurements(ASourceDatabase, ADestinationDatabase, SourceObjectType, SourceProjectID,
                           DestinationProjectID, SourceObjectID, DestinationObjectID, ObjectTypes, AOptions, true);
}

bool TQClass_DBData_Measurements::COMPLEX_PrepareCopyObjectMeasurements(
    TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase, const QString& SourceObjectType,
    const QString& SourceProjectID, int SourceObjectID, const TStringList& ObjectTypes, TAddObjectOptions AOptions) {
    // the destination object plays no part in the preparation
    return CopyObjectMeasurements(ASourceDatabase, ADestinationDatabase, SourceObjectType, SourceProjectID,
                                  SourceProjectID, SourceObjectID, SourceObjectID, ObjectTypes, AOptions, false);
}

bool TQClass_DBData_Measurements::CopyObjectMeasurements(
    TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase, const QString& SourceObjectType,
    const QString& SourceProjectID, const QString& DestinationProjectID, int SourceObjectID, int DestinationObjectID,
    const TStringList& ObjectTypes, TAddObjectOptions AOptions, bool ACopy) {
    using enum TAddObjectOption;
    // the project ids go into LIKE patterns: only the project form, so that no wildcard reaches other projects
    if (!IsMeasurementProjectID(SourceProjectID) || !IsMeasurementProjectID(DestinationProjectID))
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20261218P"));
    const bool sameDatabase = &ASourceDatabase == &ADestinationDatabase;
    const TQClass_MeasurementDescription* source = ASourceDatabase.MeasurementDescription();
    const TQClass_MeasurementDescription* destination = ADestinationDatabase.MeasurementDescription();
    if (!source || !destination) return true;

    TStringList descriptors;
    descriptors.SetSorted(true);
    descriptors.SetDuplicates(TDuplicates::dupIgnore);
    // each database's list of its own: the look-up drops from the list the data types its database lacks
    const auto addDataTypes = [&](const TQClass_MeasurementDescription& ADescription, TQClass_Database& ADatabase) {
        TStringList found;
        ADescription.DATATYPE_ROOT_ObjectTypesDataTypes(*ADatabase.ObjectTypeDefinitions(), SourceObjectType, found);
        for (int i = 0; i < found.Count(); ++i) descriptors.Add(found[i]);
    };
    addDataTypes(*source, ASourceDatabase);
    if (!sameDatabase) addDataTypes(*destination, ADestinationDatabase);
    const QString pattern = SourceProjectID + QStringLiteral("%1").arg(SourceObjectID, 4, 10, QLatin1Char('0')) +
                            ASourceDatabase.Connection().QDO_SingleJoker(6);
    const QString prefix =
        DestinationProjectID + QStringLiteral("%1").arg(DestinationObjectID, 4, 10, QLatin1Char('0'));
    const TMESLoadOptions loadOptions{TMESLoadOption::mlopt_LoadExtMesVal};

    // Between databases the records reach the destination as loaded entries of the destination's definitions,
    // held by a writer of their own: the own entries keep the source's definitions.
    std::unique_ptr<TQClass_DBData_Measurements> fitted;
    TQClass_DBData_Measurements* writer = this;
    if (!sameDatabase) {
        fitted = CreateRoot<TQClass_DBData_Measurements>();
        fitted->OnFreeIDRead = OnFreeIDRead;
        writer = fitted.get();
    }
    // The writer's entry of the destination's definition of the data type, loaded: with the source's loaded
    // records of ASourceType fitted to it, empty for a data type the source lacks (so that a walk of the
    // destination's tree goes on past it).
    const auto fit = [&](const TQClass_MeasurementDataType* ASourceType,
                         const TQClass_MeasurementDataType& ADestinationType) -> TQClass_Table& {
        TQClass_DBData_DataType& entry = *writer->DBData_DataTypes()->NeedMesdataDataType(ADestinationType, true);
        entry.StateLoaded = true;
        if (TQClass_DBData_DataType* loaded =
                ASourceType ? DBData_DataTypes()->FindLoadedMesdataDataType(ASourceType->Descriptor()) : nullptr)
            FitToDestination(*loaded->LoadedDataTypeTable(), *ASourceType, *entry.LoadedDataTypeTable(),
                             ADestinationType);
        return *entry.LoadedDataTypeTable();
    };

    // Before anything is written, as the table changes of both steps are not taken back with a transaction on
    // every server: a data type the destination lacks is added with MeasurementOption_SkipEmptyDataTypes for the
    // investigation types of ObjectTypes when the source object has records of it; the destination's tables of
    // every data type to copy are checked. False when the user cancelled a load.
    const auto prepareDataType = [&](const QString& ADescriptor) -> bool {
        TQClass_MeasurementDataType* root = source->DATATYPE_ROOT_FindDataType(ADescriptor);
        if (!root) return true;
        TQClass_MeasurementDataType* target = destination->DATATYPE_ROOT_FindDataType(ADescriptor);
        if (!target) {
            if (!AOptions.Contains(MeasurementOption_SkipEmptyDataTypes) || ObjectTypes.Count() == 0) return true;
            TQClass_DBData_DataType& entry = *DBData_DataTypes()->NeedMesdataDataType(*root, true);
            if (!entry.LoadDataType(ASourceDatabase, *root, pattern, {})) return false;
            if (entry.LoadedDataTypeTable()->RecordCount() == 0) return true;
            TStringList invTypes;
            ADestinationDatabase.ObjectTypeDefinitions()->GetObjectInvTypes(ObjectTypes, invTypes);
            ADestinationDatabase.MEASUREMENTS_ROOT_AddDataType(*root, {}, invTypes, nullptr);
            target = destination->DATATYPE_ROOT_FindDataType(ADescriptor);
            if (!target) return true;
        }
        std::vector<TQClass_MeasurementDataType*> tree;
        target->COMPLEX_GetPointer(tree);
        for (const TQClass_MeasurementDataType* type : tree) ADestinationDatabase.MEASUREMENTS_CheckDataTypeStructures(*type);
        return true;
    };

    // The records of the data type copied; false when the user cancelled a load or the insert.
    const auto copyDataType = [&](const QString& ADescriptor) -> bool {
        TQClass_MeasurementDataType* root = source->DATATYPE_ROOT_FindDataType(ADescriptor);
        if (!root) return true;
        TQClass_MeasurementDataType* target = destination->DATATYPE_ROOT_FindDataType(ADescriptor);
        if (!target) return true;
        TQClass_DBData_DataType& entry = *DBData_DataTypes()->NeedMesdataDataType(*root, true);
        if (!entry.LoadDataType(ASourceDatabase, *root, pattern, loadOptions)) return false;
        TQClass_Table& loaded = *entry.LoadedDataTypeTable();
        if (loaded.RecordCount() == 0) return true;
        if (root->INFO_HasSubDataTypes()) {
            if (COMPLEX_LoadSubDataTypes(ASourceDatabase, *root, pattern, loadOptions)) return true;
            TQClass_Table* roots = &loaded;
            if (!sameDatabase) {
                // the collection below walks the destination's tree over the fitted entries
                std::vector<TQClass_MeasurementDataType*> tree;
                target->COMPLEX_GetPointer(tree);
                for (const TQClass_MeasurementDataType* type : tree) {
                    TQClass_Table& table =
                        fit(type == target ? root : source->DATATYPE_COMPLEX_FindDataType(type->Descriptor()), *type);
                    if (type == target) roots = &table;
                }
            }
            for (int r = 0; r < roots->RecordCount(); ++r) {
                TQClass_Record& record = *roots->GetRecord(r);
                TComplexDataTypeRecordReferences references;
                writer->COMPLEX_CollectSubDataTypeRecords(*target, record, references);
                // the same records in the same database take new GUIDs; another database takes them over
                TMESInsertDetailRecordOptions options;
                if (sameDatabase) options.Include(TMESInsertDetailRecordOption::midro_ClearGuid);
                writer->COMPLEX_InsertComplexDataTypeRecords(ADestinationDatabase, *target, record, references,
                                                             prefix + record.GetValue(RecINVID).mid(10, 6), options,
                                                             0);
            }
            return true;
        }
        if (SourceProjectID != DestinationProjectID || SourceObjectID != DestinationObjectID)
            loaded.ChangeINVID(DestinationProjectID, DestinationObjectID);
        TQClass_Table* records = &loaded;
        if (sameDatabase) {
            // new GUIDs are drawn for the copies
            if (root->Option_QuarvoGUID())
                for (int r = 0; r < loaded.RecordCount(); ++r) loaded.GetRecord(r)->SetValue(RecQUARVOGUID, QString());
        } else {
            records = &fit(root, *target);
        }
        return writer->InsertMesTableData(ADestinationDatabase, *target, *records, 2393,
                                          {TMESSaveOption::msop_NewSMPID});
    };

    // Each data type in order, the loaded entries unloaded after each; false when one step was cancelled.
    const auto forEachDataType = [&](const std::function<bool(const QString&)>& AStep) {
        const auto unload = [&] {
            DBData_DataTypes()->UnloadMesdataDataTypes();
            if (fitted) fitted->DBData_DataTypes()->UnloadMesdataDataTypes();
        };
        for (int i = 0; i < descriptors.Count(); ++i) {
            bool goOn = false;
            try {
                goOn = AStep(descriptors[i]);
            } catch (...) {
                unload();
                throw;
            }
            unload();
            if (!goOn) return false;
        }
        return true;
    };

    if (!forEachDataType(prepareDataType)) return false;
    if (!ACopy) return true;
    // The copy is one unit: inside the caller's transaction the caller commits or rolls back; otherwise it runs in
    // a transaction of its own, which a failure or a cancel rolls back.
    TQDOBASDatabase& connection = ADestinationDatabase.Connection();
    if (connection.QDO_InTransaction()) return forEachDataType(copyDataType);
    connection.QDO_FreeIDWriteReady();
    return RunInOwnTransaction(connection, [&] { return forEachDataType(copyDataType); });
}

} // namespace quarvo

// Copying the measurement records of one object to another object of the same database.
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

namespace quarvo {

using namespace MeasurementRecordLayout;

void TQClass_DBData_Measurements::COMPLEX_CopyObjectMeasurements(
    TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase, const QString& SourceObjectType,
    const QString& SourceProjectID, const QString& DestinationProjectID, int SourceObjectID, int DestinationObjectID,
    const TStringList& ObjectTypes, TAddObjectOptions AOptions) {
    using enum TAddObjectOption;
    // the project ids go into LIKE patterns: only the project form, so that no wildcard reaches other projects
    if (!IsMeasurementProjectID(SourceProjectID) || !IsMeasurementProjectID(DestinationProjectID))
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20261218P"));
    const bool sameDatabase = &ASourceDatabase == &ADestinationDatabase;
    const TQClass_MeasurementDescription* source = ASourceDatabase.MeasurementDescription();
    const TQClass_MeasurementDescription* destination = ADestinationDatabase.MeasurementDescription();
    if (!source || !destination) return;

    TStringList descriptors;
    descriptors.SetSorted(true);
    descriptors.SetDuplicates(TDuplicates::dupIgnore);
    {
        TStringList found;
        source->DATATYPE_ROOT_ObjectTypesDataTypes(*ASourceDatabase.ObjectTypeDefinitions(), SourceObjectType, found);
        if (!sameDatabase)
            destination->DATATYPE_ROOT_ObjectTypesDataTypes(*ADestinationDatabase.ObjectTypeDefinitions(),
                                                             SourceObjectType, found);
        for (int i = 0; i < found.Count(); ++i) descriptors.Add(found[i]);
    }
    const QString pattern = SourceProjectID + QStringLiteral("%1").arg(SourceObjectID, 4, 10, QLatin1Char('0')) +
                            ASourceDatabase.Connection().QDO_SingleJoker(6);
    const QString prefix =
        DestinationProjectID + QStringLiteral("%1").arg(DestinationObjectID, 4, 10, QLatin1Char('0'));
    const TMESLoadOptions loadOptions{TMESLoadOption::mlopt_LoadExtMesVal};

    // false when the user cancelled a load: the copy ends
    const auto copyDataType = [&](const QString& ADescriptor) -> bool {
        TQClass_MeasurementDataType* root = source->DATATYPE_ROOT_FindDataType(ADescriptor);
        if (!root) return true;
        TQClass_MeasurementDataType* target = destination->DATATYPE_ROOT_FindDataType(ADescriptor);
        if (!target && !AOptions.Contains(MeasurementOption_SkipEmptyDataTypes)) return true;
        TQClass_DBData_DataType& entry = *DBData_DataTypes()->NeedMesdataDataType(*root, true);
        if (!entry.LoadDataType(ASourceDatabase, *root, pattern, loadOptions)) return false;
        TQClass_Table& loaded = *entry.LoadedDataTypeTable();
        if (loaded.RecordCount() == 0) return true;
        if (!target) {
            if (ObjectTypes.Count() == 0) return true;
            TStringList invTypes;
            ADestinationDatabase.ObjectTypeDefinitions()->GetObjectInvTypes(ObjectTypes, invTypes);
            ADestinationDatabase.MEASUREMENTS_ROOT_AddDataType(*root, {}, invTypes, nullptr);
            target = destination->DATATYPE_ROOT_FindDataType(ADescriptor);
            if (!target) return true;
        }
        // between databases the records must first be fitted to the destination's definitions (units, fields,
        // date forms), which this program does not do yet
        if (!sameDatabase)
            throw EQuarvoError::CreateStr(
                QStringLiteral("IERR:QZ20261218C: measurements cannot be copied between databases yet"));
        if (root->INFO_HasSubDataTypes()) {
            if (COMPLEX_LoadSubDataTypes(ASourceDatabase, *root, pattern, loadOptions)) return true;
            for (int r = 0; r < loaded.RecordCount(); ++r) {
                TQClass_Record& record = *loaded.GetRecord(r);
                TComplexDataTypeRecordReferences references;
                COMPLEX_CollectSubDataTypeRecords(*target, record, references);
                COMPLEX_InsertComplexDataTypeRecords(ADestinationDatabase, *target, record, references,
                                                     prefix + record.GetValue(RecINVID).mid(10, 6),
                                                     {TMESInsertDetailRecordOption::midro_ClearGuid}, 0);
            }
            return true;
        }
        if (SourceProjectID != DestinationProjectID || SourceObjectID != DestinationObjectID)
            loaded.ChangeINVID(DestinationProjectID, DestinationObjectID);
        // new GUIDs are drawn for the copies
        if (root->Option_QuarvoGUID())
            for (int r = 0; r < loaded.RecordCount(); ++r) loaded.GetRecord(r)->SetValue(RecQUARVOGUID, QString());
        InsertMesTableData(ADestinationDatabase, *target, loaded, 2393, {TMESSaveOption::msop_NewSMPID});
        return true;
    };
    for (int i = 0; i < descriptors.Count(); ++i) {
        bool goOn = false;
        try {
            goOn = copyDataType(descriptors[i]);
        } catch (...) {
            DBData_DataTypes()->UnloadMesdataDataTypes();
            throw;
        }
        DBData_DataTypes()->UnloadMesdataDataTypes();
        if (!goOn) return;
    }
}

} // namespace quarvo

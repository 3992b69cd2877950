/*
 * Connects the site-object classes to the rest of the program in one call: it installs the
 * function that translates the rows of object queries, and it enters each class in the class
 * registry under a fixed number. The translation goes through a temporary site object, so a query
 * row gets the same texts as the object itself would give.
 */
#include "objects/RegisterClassIds_objects.h"

#include "base/QuarvoLanguages.h"
#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_Database.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/graphics/TQClass_WESKGeothermic.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/sql/QuarvoQueryRecordNames.h"

namespace quarvo {

namespace {

// A result row of an object query named by its text macro: a site object of the row's project and number, bound to
// the database, translates the row in the user-interface language.
QString TranslateQueryRecord(IQuarvoQueryDatabase& ADatabase, const QString& AMacro, const QString& AUnitSystem,
                             TQClass_Record& ARecord, TQClass_TableStructure& AStructure, const QString& APrjID,
                             int AObjectID) {
    // The query layer knows the database just by its interface, while the site object needs the
    // concrete class. With another implementation of the interface the cast gives null and the
    // row's text stays empty.
    auto* database = dynamic_cast<TQClass_Database*>(&ADatabase);
    if (!database) return {};
    auto object = TQClass_QuarvoObject::Database_Create(database);
    // A negative number is raised to 0 before the conversion to unsigned; -1 would otherwise
    // become 4294967295 and name a very different object.
    object->RUNTIME_Initialisation(APrjID, quint32(qMax(AObjectID, 0)), database->ObjectTypeDefinitions(), QString());
    return object->TRANSLATE_RecordData(AMacro, GlobalTranslationLanguage, AUnitSystem, &ARecord, &AStructure,
                                        {TSVO_TransOpt::to_UseUILanguage});
}

} // namespace

void RegisterClassIds_objects() {
    // The hook lets query code translate records without depending on the object classes. It has
    // to be set before a query asks for a translation.
    QuarvoQueryTranslateRecordData() = TranslateQueryRecord;
    // The number identifies the class in the registry, so each class needs one of its own, and
    // renumbering a class would break whatever refers to it by its number.
    RegisterQuarvoClass(TQClass_WellGraphicOptions::Class(), 267);
    RegisterQuarvoClass(TQClass_WellTextOptions::Class(), 268);
    RegisterQuarvoClass(TQClass_WellTableText::Class(), 269);
    RegisterQuarvoClass(TQClass_WellText::Class(), 270);
    RegisterQuarvoClass(TQClass_WellGraphicLines::Class(), 282);
    RegisterQuarvoClass(TQClass_Piezometer::Class(), 271);
    RegisterQuarvoClass(TQClass_Piezometers::Class(), 272);
    RegisterQuarvoClass(TQClass_Tables::Class(), 342);
    RegisterQuarvoClass(TQClass_QuarvoObjectParams::Class(), 347);
    RegisterQuarvoClass(TQClass_QuarvoObject::Class(), 569);
    RegisterQuarvoClass(TQClass_DynamicMeasurementData::Class(), 897);
    RegisterQuarvoClass(TQClass_LoadedQuarvoObject::Class(), 1002);
    RegisterQuarvoClass(TQClass_LoadedQuarvoObjects::Class(), 1003);
    RegisterQuarvoClass(TQClass_QuarvoObjectGraphics::Class(), 1041);
    RegisterQuarvoClass(TQClass_WESKGeothermic::Class(), 1079);
    RegisterQuarvoClass(TQClass_DBData_DataType::Class(), 1101);
    RegisterQuarvoClass(TQClass_DBData_DataTypes::Class(), 1102);
    RegisterQuarvoClass(TQClass_DBData_Measurements::Class(), 1103);
    RegisterQuarvoClass(TQClass_ObjectTypeDefinitionsCache::Class(), 1174);
    RegisterQuarvoClass(TQClass_DBData_Object::Class(), 1340);
    RegisterQuarvoClass(TQClass_QuarvoObjectsCache::Class(), 1450);
    RegisterQuarvoClass(TQClass_ObjectTypeDefinitionsCacheItem::Class(), 1451);
    RegisterQuarvoClass(TQClass_QuarvoEditObject::Class(), 1452);
}

} // namespace quarvo

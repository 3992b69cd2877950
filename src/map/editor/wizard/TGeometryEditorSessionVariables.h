// The state of the new-object wizard, carried from step to step (TGeometryEditorSessionVariables), and the
// serializer that creates the new site object in the map's database and saves it (TQuarvoObjectSerialize).
//
// The field mappings are lines "display text=layer.field"; the display text ends with the field name in square
// brackets and a blank. They are kept in the user registry below "ChildWindows\VYRA", key "LastUsedFieldMapping",
// as the values FLD0, FLD1, ...
//
// Failures: PrepareGeneralData raises what went wrong while the new object is filled, after it deleted the object
// again; the object number stays set, so a later call does not create another one. Without a database, an object
// type or a created object the serializer's operations do nothing.
#pragma once

#include "base/Q3_TC.h"
#include "platform/StringList.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_DBData_Object;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_TableStructure;
class TQClass_VYRA_Map;

// The registry key of the wizard's settings.
inline const char* const VYRAWizardRegKey = "ChildWindows\\VYRA";

class TQuarvoObjectSerialize {
public:
    TQuarvoObjectSerialize();
    ~TQuarvoObjectSerialize();
    TQuarvoObjectSerialize(const TQuarvoObjectSerialize&) = delete;
    TQuarvoObjectSerialize& operator=(const TQuarvoObjectSerialize&) = delete;

    // Only while no object was created (the number is -1): OBJECT_New in the project (a project id it hands back
    // changed, compared without case, replaces AssignedPRJID), the site object made for the database, then
    // initialised as new in the project, the replace list written into its general data, saved and loaded again.
    // A failure after OBJECT_New deletes the object (OBJECT_Delete), drops the site object (so SaveFinal then does
    // nothing) and raises again.
    void PrepareGeneralData();
    // The text into "GEOWKT" of the only record of the object's geometry table (state trst_update), then the object
    // saved and DataSaved set. Nothing without object, or when the type's geometry table is missing from the object;
    // a table of no record or of several keeps its records and the object is still saved. A point object (no
    // geometry table structure: its place went into its general data) is saved as it stands.
    void SaveFinal(const QString& AWKTString);
    // Deletes the created object from the database; nothing when none was created. The number becomes -1 again, so
    // that PrepareGeneralData makes a new object; after a fill that failed (and deleted the object) only that.
    void RemoveObject();
    // The first record of the object's general-data table; none before the object exists.
    TQClass_Record* GENDATA_Record() const;

    TQClass_Database* Database = nullptr;
    QString OTDescriptor;
    QString AssignedPRJID;
    int ObjectID = -1;
    bool DataSaved = false;
    // Lines NAME=VALUE; none when no list was handed over. Not owned.
    const TStringList* ValueReplaceList = nullptr;
    TQClass_TableStructure* GeometryTableStructure = nullptr;
    TQClass_TableStructure* GeneralDataTableStructure = nullptr;

    TQClass_QuarvoObject* QuarvoObject() const { return FQuarvoObject.get(); }
    TQClass_DBData_Object* DBDataObject() const { return FDBDataObject.get(); }

private:
    std::unique_ptr<TQClass_QuarvoObject> FQuarvoObject;
    std::unique_ptr<TQClass_DBData_Object> FDBDataObject;
    bool FDeletedAfterFailure = false;
};

class TGeometryEditorSessionVariables {
public:
    TGeometryEditorSessionVariables();
    ~TGeometryEditorSessionVariables();
    TGeometryEditorSessionVariables(const TGeometryEditorSessionVariables&) = delete;
    TGeometryEditorSessionVariables& operator=(const TGeometryEditorSessionVariables&) = delete;

    TQClass_VYRA_Map* QuarvoMap() const { return FQuarvoMap; }
    // Also the serializer's database: the map's (none without map).
    void SetQuarvoMap(TQClass_VYRA_Map* AMap);

    // Kept in the serializer.
    QString OTDescriptor() const { return FSerialize->OTDescriptor; }
    void SetOTDescriptor(const QString& AValue) { FSerialize->OTDescriptor = AValue; }
    TQClass_TableStructure* GeneralDataTableStructure() const { return FSerialize->GeneralDataTableStructure; }
    void SetGeneralDataTableStructure(TQClass_TableStructure* AValue) {
        FSerialize->GeneralDataTableStructure = AValue;
    }
    // Setting it also takes the structure's supported geometries (empty for none).
    TQClass_TableStructure* GeometryTableStructure() const { return FSerialize->GeometryTableStructure; }
    void SetGeometryTableStructure(TQClass_TableStructure* AValue);
    // A point object has no map-geometry table: its place is XCOORD and YCOORD of its general data, and a point is
    // the only geometry it supports. Setting it drops the geometry table structure.
    bool PointObject() const { return FPointObject; }
    void SetPointObject(bool AValue);
    // The EPSG code of the map viewer's system, in which the geometry is drawn; 0 without map or viewer.
    int ViewerEPSG() const;
    // DefaultEPSG := the EPSG code that a new object of the type takes from the project's defaults (the value the
    // defaults give its general-data field EPSG); 0 when they name none, or without database, type or project.
    // Never raises.
    void ReadDefaultEPSG();
    // The drawn geometry as the new object stores it, with the EPSG code of its system: converted from the viewer's
    // system into DefaultEPSG when that names another system and the geometry converts there; otherwise as drawn,
    // with the viewer's code.
    QString StoredWKTString(int& AEPSG) const;

    // FieldMappings := the list, and the list into the registry (the key erased first).
    void SaveFieldMappings(const TStringList& AList);
    // FieldMappings := the registry's list: at most 255 lines, up to the first empty one.
    void InitFieldMappingsFromRegistry();
    // One line NAME=VALUE per line of FieldValues whose value is not empty and holds no ";" (the name is the text
    // inside the last square brackets of the line's name part); for a point object the drawn point as XCOORD and
    // YCOORD (when it is a point); then "EPSG" with the code of the system the geometry is stored in
    // (StoredWKTString: the defaults' system, else the viewer's). The drawn place and its system win over mapped
    // values of those names.
    void GetReplaceList(TStringList& AList) const;

    TQuarvoObjectSerialize& QuarvoObjectSerialize() const { return *FSerialize; }

    QString WKTString;
    TStringList FieldMappings;
    TStringList FieldValues;
    TProjectAssignment ProjectAssignment = TProjectAssignment::pa_Manuel;
    QString PRJIDFieldInMap;
    TSupportedGeometries SupportedGeometries;
    int DefaultEPSG = 0;

private:
    TQClass_VYRA_Map* FQuarvoMap = nullptr;
    bool FPointObject = false;
    std::unique_ptr<TQuarvoObjectSerialize> FSerialize;
};

// The text inside the last pair of square brackets; empty when there is none.
QString LastBracketContent(const QString& AText);

} // namespace quarvo

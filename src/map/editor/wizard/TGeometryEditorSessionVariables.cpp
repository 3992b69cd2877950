/*
 * Holds what the new-object wizard collects and turns it into a saved object. The session feeds
 * map, database, object type and table structures to its serializer, and builds the replace list
 * from the mapped values and the drawn geometry. PrepareGeneralData then creates and fills the
 * object, SaveFinal writes the geometry and saves, and RemoveObject takes the object back.
 * ReadDefaultEPSG has to run before StoredWKTString and GetReplaceList if the project's coordinate
 * system is to count, as both go by DefaultEPSG.
 */
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"

#include "base/QuarvoNumberTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

const QString MappingSection = QStringLiteral("LastUsedFieldMapping");
const QString MappingPrefix = QStringLiteral("FLD");
// Change flags computed, with history.
const TPJO_SaveLOCOptions SaveOption3 = TPJO_SaveLOCOptions::FromUInt64(3);

} // namespace

// Looks for the last "]" and then backwards for its "[". "Name [of site] [NAME] " gives "NAME";
// "[A] [B" gives "A", because the open bracket behind the last "]" is not considered.
QString LastBracketContent(const QString& AText) {
    const int close = AText.lastIndexOf(QLatin1Char(']'));
    if (close < 0) return {};
    const int open = AText.lastIndexOf(QLatin1Char('['), close);
    if (open < 0) return {};
    return AText.mid(open + 1, close - open - 1);
}

// ---- the serializer ----

TQuarvoObjectSerialize::TQuarvoObjectSerialize() : FDBDataObject(CreateRoot<TQClass_DBData_Object>()) {}

TQuarvoObjectSerialize::~TQuarvoObjectSerialize() = default;

void TQuarvoObjectSerialize::PrepareGeneralData() {
    // The number guards against a second object: once OBJECT_New has given one, later calls return
    // here until RemoveObject sets it back to -1.
    if (ObjectID != -1 || !Database) return;
    QString projectID = AssignedPRJID;
    // This stands outside the try block: if OBJECT_New raises, the number stays -1 and there is
    // nothing to delete. It gets a copy of the project id, which it may change.
    ObjectID = FDBDataObject->OBJECT_New(*Database, OTDescriptor, projectID);
    // An id that differs just in case leaves the assigned spelling untouched.
    if (projectID.compare(AssignedPRJID, Qt::CaseInsensitive) != 0) AssignedPRJID = projectID;
    FQuarvoObject = TQClass_QuarvoObject::Database_Create(Database);
    try {
        const QString projectGUID = Database->PROJECT_ProjectGUID(AssignedPRJID);
        FQuarvoObject->RUNTIME_InitialisationNewInProject(projectGUID, AssignedPRJID, 0,
                                                          Database->ObjectTypeDefinitions(), OTDescriptor);
        if (ValueReplaceList)
            FDBDataObject->OBJECT_ReplaceObjectGeneralData(*Database, AssignedPRJID, ObjectID, *ValueReplaceList);
        FDBDataObject->OBJECT_SaveData(*Database, *FQuarvoObject, SaveOption3);
        // The load comes last, so that GENDATA_Record and SaveFinal work on the object as read
        // back from the database.
        FDBDataObject->OBJECT_LoadData(*Database, *FQuarvoObject, AssignedPRJID, ObjectID);
    } catch (...) {
        // The object goes again, and with it the site object: nothing of it may be saved later. A failing delete
        // does not hide the error that caused it.
        FQuarvoObject.reset();
        try {
            FDBDataObject->OBJECT_Delete(*Database, AssignedPRJID, ObjectID, {});
            // Set only once the delete has gone through. If the delete raises, the flag stays
            // false and RemoveObject tries it again.
            FDeletedAfterFailure = true;
        } catch (...) {
        }
        // The inner handler has ended by now, so this raises the error of the fill again and not
        // that of the delete.
        throw;
    }
}

void TQuarvoObjectSerialize::SaveFinal(const QString& AWKTString) {
    // After a failed fill the site object is gone although the number is still set, so this test
    // on the object is what stops the save.
    if (!FQuarvoObject || !Database) return;
    if (GeometryTableStructure) {
        TQClass_Table* table = FQuarvoObject->TABLES_FindTable(GeometryTableStructure->GetDescription()->Tab_Desc());
        // Leaves without saving, and DataSaved stays as it was.
        if (!table) return;
        const int field = table->FindFieldIndex(QStringLiteral("GEOWKT"));
        if (table->RecordCount() == 1 && field >= 0) {
            TQClass_Record* record = table->GetRecord(0);
            // Record state, value and the table's update flag are set together; a change to how
            // the geometry is written has to keep all three.
            record->SetRecordState(TRecordState::trst_update);
            record->SetValue(field, AWKTString);
            table->TableData()->WasUpdateC = true;
        }
    }
    FDBDataObject->OBJECT_SaveData(*Database, *FQuarvoObject, SaveOption3);
    DataSaved = true;
}

void TQuarvoObjectSerialize::RemoveObject() {
    if (ObjectID == -1 || !Database) return;
    // a fill that failed deleted the object already: only its number goes
    if (!FDeletedAfterFailure) FDBDataObject->OBJECT_Delete(*Database, AssignedPRJID, ObjectID, {});
    FQuarvoObject.reset();
    ObjectID = -1;
    DataSaved = false;
    FDeletedAfterFailure = false;
}

TQClass_Record* TQuarvoObjectSerialize::GENDATA_Record() const {
    if (!FQuarvoObject) return nullptr;
    // A structure set from outside goes before the one the object finds for itself.
    const TQClass_TableStructure* structure =
        GeneralDataTableStructure ? GeneralDataTableStructure : FQuarvoObject->TABLES_FindGenDataStructure();
    if (!structure) return nullptr;
    const TQClass_Table* table = FQuarvoObject->TABLES_FindTable(structure->GetDescription()->Tab_Desc());
    return table && table->RecordCount() > 0 ? table->GetRecord(0) : nullptr;
}

// ---- the wizard state ----

TGeometryEditorSessionVariables::TGeometryEditorSessionVariables()
    : FSerialize(std::make_unique<TQuarvoObjectSerialize>()) {}

TGeometryEditorSessionVariables::~TGeometryEditorSessionVariables() = default;

void TGeometryEditorSessionVariables::SetQuarvoMap(TQClass_VYRA_Map* AMap) {
    FQuarvoMap = AMap;
    // The serializer's database follows the map, so without a map its operations return at their
    // first check.
    FSerialize->Database = AMap ? AMap->Database() : nullptr;
}

void TGeometryEditorSessionVariables::SetGeometryTableStructure(TQClass_TableStructure* AValue) {
    FSerialize->GeometryTableStructure = AValue;
    const TQClass_TableExtOptions* options =
        AValue && AValue->GetDescription() ? AValue->GetDescription()->Tab_ExtOptions() : nullptr;
    SupportedGeometries = options ? options->GetSupportedGeometries() : TSupportedGeometries();
}

void TGeometryEditorSessionVariables::SetPointObject(bool AValue) {
    FPointObject = AValue;
    if (!AValue) return;
    // This call empties SupportedGeometries, so the point mode must be assigned after it. Setting
    // the flag back to false leaves the supported geometries as they are until a geometry table
    // structure is set.
    SetGeometryTableStructure(nullptr);
    SupportedGeometries = {TGeometryMode::gmPoint};
}

int TGeometryEditorSessionVariables::ViewerEPSG() const {
    const IGIS_Viewer* viewer = FQuarvoMap ? FQuarvoMap->GISView() : nullptr;
    return viewer ? viewer->EPSG() : 0;
}

void TGeometryEditorSessionVariables::ReadDefaultEPSG() {
    // Reset first, so that an early return or a failure leaves 0 and not the code of an earlier
    // type or project.
    DefaultEPSG = 0;
    TQuarvoObjectSerialize& serialize = *FSerialize;
    TQClass_ObjectTypeDefinitions* definitions =
        serialize.Database ? serialize.Database->ObjectTypeDefinitions() : nullptr;
    if (!definitions || serialize.OTDescriptor.isEmpty()) return;
    try {
        // The project's defaults become the values of the type's definitions, which a new object takes as
        // OBJECT_New makes it. The type's tables are checked first, as for "New object": the defaults' tables are
        // read only then.
        serialize.DBDataObject()->LOCDEF_NeedDefaults(*serialize.Database, serialize.OTDescriptor,
                                                      serialize.AssignedPRJID);
        // A temporary object that is never saved: it is initialised like a new one just to read
        // the EPSG code it would get.
        const auto object = TQClass_QuarvoObject::Database_Create(serialize.Database);
        object->RUNTIME_InitialisationNewInProject(serialize.Database->PROJECT_ProjectGUID(serialize.AssignedPRJID),
                                                   serialize.AssignedPRJID, quint32(-1), definitions,
                                                   serialize.OTDescriptor);
        DefaultEPSG = object->GENDATA_GetEPSG();
    } catch (const std::exception&) {
        // no defaults to go by: the object keeps the viewer's system; the creation reports what is wrong
    }
}

QString TGeometryEditorSessionVariables::StoredWKTString(int& AEPSG) const {
    // Text and code must name the same system on every path. Drawn in 25832 with default 31467, a
    // successful conversion returns the new text with 31467; a failed one returns the drawn text
    // with 25832.
    AEPSG = ViewerEPSG();
    if (DefaultEPSG == 0 || DefaultEPSG == AEPSG || WKTString.isEmpty()) return WKTString;
    const QString converted = ConvertGeometryWKT(WKTString, AEPSG, DefaultEPSG);
    // a geometry outside what the defaults' system takes stays as drawn, named by the viewer's code
    if (converted.isEmpty()) return WKTString;
    AEPSG = DefaultEPSG;
    return converted;
}

void TGeometryEditorSessionVariables::SaveFieldMappings(const TStringList& AList) {
    FieldMappings.Assign(AList);
    UserRegWriteStringList(QLatin1String(VYRAWizardRegKey), MappingSection, MappingPrefix, AList);
}

void TGeometryEditorSessionVariables::InitFieldMappingsFromRegistry() {
    TStringList stored;
    UserRegReadStringList(QLatin1String(VYRAWizardRegKey), MappingSection, MappingPrefix, stored, 255);
    FieldMappings.Clear();
    // Reading stops at the first empty line, so "A=x", "", "B=y" leaves one mapping.
    for (int i = 0; i < stored.Count() && !stored[i].isEmpty(); ++i) FieldMappings.Add(stored[i]);
}

// AList is not cleared: lines already in it stay unless a name set here replaces them.
void TGeometryEditorSessionVariables::GetReplaceList(TStringList& AList) const {
    for (int i = 0; i < FieldValues.Count(); ++i) {
        // a line the geometry step could not resolve still holds its "layer.field" text: no data
        if (FieldValues.ObjectInt(i) == 0) continue;
        const QString value = FieldValues.ValueFromIndex(i);
        if (value.isEmpty() || value.contains(QLatin1Char(';'))) continue;
        // A line "Well name [NAME] =W1" has the name part "Well name [NAME] " and so yields
        // NAME=W1. A name part without brackets yields nothing.
        const QString name = LastBracketContent(FieldValues.Names(i));
        if (!name.isEmpty()) AList.SetValues(name, value);
    }
    const auto setLast = [&AList](const QString& AName, const QString& AValue) {
        // The index is looked up again after each delete, so duplicates of the name go too. With
        // "EPSG=4326", "NAME=W1" in the list and code 25832, the result is "NAME=W1",
        // "EPSG=25832".
        for (int i = AList.IndexOfName(AName); i >= 0; i = AList.IndexOfName(AName)) AList.Delete(i);
        AList.Add(AName + QLatin1Char('=') + AValue);
    };
    int epsg = 0;
    // One call gives both the text and its code, so the coordinates and the EPSG entry written
    // below belong to the same system.
    const QString stored = StoredWKTString(epsg);
    // a point object's place is the drawn point, in the system it is stored in
    if (FPointObject)
        if (const TGIS_Geometry point = GisGeometryFromText(stored);
            point && GisGeometryShapeType(point.get()) == TGIS_ShapeType::Point) {
            // The centroid of a single point is the point itself; the shape test above keeps other
            // geometries from being reduced to one.
            const QPointF at = GisGeometryCentroid(point.get());
            setLast(QStringLiteral("XCOORD"), FloatToStrGeneralPoint(at.x()));
            setLast(QStringLiteral("YCOORD"), FloatToStrGeneralPoint(at.y()));
        }
    // that system wins over a mapped value, and its entry ends the list
    setLast(QStringLiteral("EPSG"), QString::number(epsg));
}

} // namespace quarvo

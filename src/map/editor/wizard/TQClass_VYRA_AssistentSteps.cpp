/*
 * Carries a new map object through four persisted steps that hand data on through the session
 * owned by the assistant parent. The first step puts the object type, its table structures and the
 * project choice there, and the second stores the field mappings. The geometry step keeps
 * WKTString in line with the drawing and, when left forward, looks the mappings up on the map to
 * fill FieldValues. The last step gives the serializer a replace list to prepare the object and
 * finally saves it with its geometry. Each step relies on what the earlier ones left in the
 * session, so their order matters.
 */
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "map/editor/TGeometryEditor.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <QWidget>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_AssistentStep_SelectObjectType)
QUARVO_CLASS_IMPL(TQClass_VYRA_AssistentStep_FieldMapping)
QUARVO_CLASS_IMPL(TQClass_VYRA_AssistentStep_Geometrie)
QUARVO_CLASS_IMPL(TQClass_VYRA_AssistentStep_MainDataMask)

namespace {

// BeforeStep and AfterStep of the first step must use the same section and value name; changing
// either leaves choices that users have already stored unread.
const QString StepSection = QStringLiteral("DigiToolSettings");
const QString StepValue = QStringLiteral("Step1");

// "layer.field" split at the first ".".
struct TLayerField {
    QString Layer;
    QString Field;
};
// "Parcels.Use.Code" gives layer "Parcels" and field "Use.Code", because later points stay in the
// field. "Parcels" alone gives an empty field, which MapFieldValue treats as no map field.
TLayerField SplitLayerField(const QString& AText) {
    const int point = AText.indexOf(QLatin1Char('.'));
    if (point < 0) return {AText, {}};
    return {AText.left(point), AText.mid(point + 1)};
}

// The value of the map field at the shape; nullopt when the layer is missing or no vector layer, or the field
// name is empty.
std::optional<QString> MapFieldValue(const TQClass_VYRA_Map& AMap, const TGIS_Shape& AShape, const QString& AText) {
    const TLayerField parts = SplitLayerField(AText);
    const TQClass_VYRA_LayerElementarVector* layer = AMap.GetQuarvoLayerVector(parts.Layer);
    // A mapping text without a point ends here even if a layer has that name, so AfterStep of the
    // geometry step keeps it as plain text.
    if (!layer || parts.Field.isEmpty()) return std::nullopt;
    return layer->GetFieldValuesByMatchingShape(AShape, parts.Field);
}

// The drawn geometry as a shape of a layer of its own (the kernel's shapes live in a layer).
struct TDrawnShape {
    // Layer must stay declared before Shape: members are built in this order and destroyed in
    // reverse, so the layer exists when the shape is made from it and outlives the shape. Shape
    // may be null, so users test it first.
    TGIS_LayerVector Layer;
    std::unique_ptr<TGIS_Shape> Shape;
    explicit TDrawnShape(const QString& AWKTString) : Shape(Layer.AddShapeFromText(AWKTString)) {}
};

} // namespace

// ---- step 1: object type and project ----

void TQClass_VYRA_AssistentStep_SelectObjectType::InitProperties() {
    // Slot 1 belongs to the base class, so the step's own properties begin at 2. The numbers must
    // match those in the getters and setters.
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVByte(3, quint8(TProjectAssignment::pa_Manuel));
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyString>(5);
}

// The property is written first because ApplyDescriptor reads the value back through Descriptor().
void TQClass_VYRA_AssistentStep_SelectObjectType::SetDescriptor(const QString& AValue) {
    SetPVString(2, AValue);
    ApplyDescriptor();
}

// The property is what gets stored with the step, the session is what the later steps read;
// writing both keeps them equal while the page is being edited.
void TQClass_VYRA_AssistentStep_SelectObjectType::SetProjectAssignment(TProjectAssignment AValue) {
    SetPVByte(3, quint8(AValue));
    if (TGeometryEditorSessionVariables* session = EditorSession()) session->ProjectAssignment = AValue;
}

void TQClass_VYRA_AssistentStep_SelectObjectType::SetAssignedPRJID(const QString& AValue) {
    SetPVString(4, AValue);
    if (TGeometryEditorSessionVariables* session = EditorSession())
        session->QuarvoObjectSerialize().AssignedPRJID = AValue;
}

void TQClass_VYRA_AssistentStep_SelectObjectType::SetPRJIDFieldInMap(const QString& AValue) {
    SetPVString(5, AValue);
    if (TGeometryEditorSessionVariables* session = EditorSession()) session->PRJIDFieldInMap = AValue;
}

// Without a database only the descriptor reaches the session; the structures and the point flag
// stay as they were. Otherwise the point flag is set on each run, so changing from a point-only
// type to one with a geometry table turns it off again.
void TQClass_VYRA_AssistentStep_SelectObjectType::ApplyDescriptor() {
    TGeometryEditorSessionVariables* session = EditorSession();
    if (!session) return;
    session->SetOTDescriptor(Descriptor());
    const TQClass_Database* database = session->QuarvoObjectSerialize().Database;
    const TQClass_ObjectTypeDefinitions* definitions = database ? database->ObjectTypeDefinitions() : nullptr;
    if (!definitions) return;
    TQClass_TableStructure* geometry = definitions->FindObjectTypeDataStructure(Descriptor(), 34, false, -1);
    TQClass_TableStructure* general = definitions->FindObjectTypeDataStructure(Descriptor(), 1, false, -1);
    if (geometry) session->SetGeometryTableStructure(geometry);
    if (general) session->SetGeneralDataTableStructure(general);
    // a type without map-geometry table has its place in its general data: a point is its only geometry
    session->SetPointObject(!geometry && general && TQClass_ObjectTypeDefinitions::HoldsPointPosition(*general));
}

void TQClass_VYRA_AssistentStep_SelectObjectType::ApplyProjectChoice() {
    TGeometryEditorSessionVariables* session = EditorSession();
    if (!session) return;
    session->ProjectAssignment = ProjectAssignment();
    session->PRJIDFieldInMap = PRJIDFieldInMap();
    session->QuarvoObjectSerialize().AssignedPRJID = AssignedPRJID();
}

// Only the project choice is passed on after loading. A loaded descriptor reaches the session when
// SetDescriptor is called or when the step is left forward.
void TQClass_VYRA_AssistentStep_SelectObjectType::BeforeStep() {
    try {
        LoadQuarvoClassFromStreamRegistry(QLatin1String(VYRAWizardRegKey), StepSection, StepValue);
    } catch (const std::exception&) {
        // a damaged stored step leaves the defaults
    }
    // the page shows what was loaded: the wizard state holds the same choice
    ApplyProjectChoice();
}

// The descriptor is applied here again because the user may have kept the loaded one, which
// BeforeStep does not hand to the session.
void TQClass_VYRA_AssistentStep_SelectObjectType::AfterStep() {
    SaveQuarvoClassToStreamRegistry(QLatin1String(VYRAWizardRegKey), StepSection, StepValue);
    ApplyProjectChoice();
    ApplyDescriptor();
}

bool TQClass_VYRA_AssistentStep_SelectObjectType::StepValid() {
    Messages().Clear();
    // The assignment decides which entry counts: with pa_FromMap a filled AssignedPRJID does not
    // help if PRJIDFieldInMap is empty, and the other way round. Only emptiness is tested here;
    // for pa_FromMap the geometry step checks that the project exists, since its id depends on the
    // drawn place.
    const bool project = ProjectAssignment() == TProjectAssignment::pa_FromMap ? !PRJIDFieldInMap().isEmpty()
                                                                               : !AssignedPRJID().isEmpty();
    if (!project) Messages().Add(GetText(11001));
    if (Descriptor().isEmpty()) Messages().Add(GetText(11000));
    return project && !Descriptor().isEmpty();
}

// ---- step 2: field mapping ----

bool TQClass_VYRA_AssistentStep_FieldMapping::StepValid() {
    Messages().Clear();
    const TGeometryEditorSessionVariables* session = EditorSession();
    // One non-empty value is enough: with "Name=" and "Street=Roads.NAME" the second line ends the
    // loop and no hint appears. Without a session nothing counts as mapped.
    bool mapped = false;
    if (session)
        for (int i = 0; i < session->FieldMappings.Count() && !mapped; ++i)
            mapped = !session->FieldMappings.ValueFromIndex(i).isEmpty();
    if (!mapped) Messages().Add(GetText(11004));
    // The result does not depend on the message, so the wizard can go on without any mapping.
    return true;
}

// Names are appended; the caller clears AList if it must hold only these.
void TQClass_VYRA_AssistentStep_FieldMapping::GetFieldNames(TStringList& AList) const {
    const TGeometryEditorSessionVariables* session = EditorSession();
    const TQClass_TableStructure* structure = session ? session->GeneralDataTableStructure() : nullptr;
    const TQClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    if (!fields) return;
    for (int i = 0; i < fields->Count(); ++i) {
        const auto* field = dynamic_cast<const TQClass_FieldDef*>(fields->At(i));
        if (!field || field->IsIDField()) continue;
        // GetQuarvoFieldDef finds the field again by the name in the brackets, so a change to this
        // format must be matched there.
        AList.Add(field->Field_Long() + QStringLiteral(" [") + field->Field_Name() + QStringLiteral("] "));
    }
}

TQClass_FieldDef* TQClass_VYRA_AssistentStep_FieldMapping::GetQuarvoFieldDef(const QString& ADescriptor) const {
    const TGeometryEditorSessionVariables* session = EditorSession();
    const TQClass_TableStructure* structure = session ? session->GeneralDataTableStructure() : nullptr;
    const TQClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    if (!fields) return nullptr;
    // "Street name [STREET] " is looked up as "STREET"; a text without bracket content, such as "
    // STREET ", is trimmed and used as the name itself.
    const QString inBrackets = LastBracketContent(ADescriptor);
    return fields->FindFieldDef(inBrackets.isEmpty() ? ADescriptor.trimmed() : inBrackets);
}

void TQClass_VYRA_AssistentStep_FieldMapping::SaveCurrentMappingToSession(const TStringList& AList) {
    if (TGeometryEditorSessionVariables* session = EditorSession()) session->SaveFieldMappings(AList);
}

// ---- step 3: geometry ----

TQClass_VYRA_AssistentStep_Geometrie::~TQClass_VYRA_AssistentStep_Geometrie() {
    // After DoneRuntime this does nothing more, since EndRuntime resets both pointers; it matters
    // when the step is destroyed without that call.
    EndRuntime();
}

void TQClass_VYRA_AssistentStep_Geometrie::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, quint8(TGeometryMode::gmPoint));
    InitProperty<TQ_PropertyString>(3);
}

// Only the display settings are made here. The editor needs ParentGIS and therefore waits for
// SetupComponents.
void TQClass_VYRA_AssistentStep_Geometrie::InitRuntime() {
    inherited::InitRuntime();
    FEditorBehavior = CreateRoot<TQClass_GeoEditor_Behavior>();
    FEditorBehavior->LoadFromUserRegistry(QLatin1String(GeoEditorRegistrySection),
                                          QLatin1String(GeoEditorRegistryIdent));
}

void TQClass_VYRA_AssistentStep_Geometrie::DoneRuntime() {
    EndRuntime();
    inherited::DoneRuntime();
}

// May run twice, from DoneRuntime and from the destructor. ParentGIS is a plain pointer that is
// used here while an editor exists, so the viewer window must still be alive then.
void TQClass_VYRA_AssistentStep_Geometrie::EndRuntime() {
    if (FEditorBehavior) {
        try {
            FEditorBehavior->SaveToUserRegistry(QLatin1String(GeoEditorRegistrySection),
                                                QLatin1String(GeoEditorRegistryIdent));
        } catch (const std::exception&) {
            // the settings stay as they were stored; the step ends all the same
        }
        // Resetting it keeps a second call from writing the settings again.
        FEditorBehavior.reset();
    }
    if (FEditor) {
        FEditor->ClearLayer();
        // the drawing leaves the map window too
        if (ParentGIS) ParentGIS->update();
    }
    FEditor.reset();
}

// The value is kept even without an editor, but SetupComponents does not read it: a new editor
// starts with gmPoint until a mode is set.
void TQClass_VYRA_AssistentStep_Geometrie::SetLastUsedGeometryType(TGeometryMode AValue) {
    SetPVByte(2, quint8(AValue));
    if (FEditor) FEditor->SetGeometryMode(AValue);
}

// ParentGIS must be set before this call. The map's editing layers are created before the editor
// because lnNo leaves them to the map. A repeated call replaces the editor.
void TQClass_VYRA_AssistentStep_Geometrie::SetupComponents() {
    if (!ParentGIS) return;
    if (TQClass_VYRA_Map* map = QuarvoMap()) map->CreateRuntimeEditorLayer();
    FEditor = std::make_unique<TGeometryEditor>(ParentGIS, TLayerNeeds::lnNo);
    // Capturing this is sound because the step owns the editor and so outlives it.
    FEditor->OnChangeGeometryEvent = [this](const QString& AText) { GeometryChanged(AText); };
    FEditor->SetGeometryMode(TGeometryMode::gmPoint);
    // Has to follow the creation of the editor, and takes effect only if InitRuntime has made the
    // behavior object.
    SetShapeProperties();
}

// The three mouse methods pass the viewer's events on to the editor; before SetupComponents and
// after the runtime has ended they are ignored.
void TQClass_VYRA_AssistentStep_Geometrie::GISMouseDown(QObject* Sender, Qt::MouseButton Button,
                                                        Qt::KeyboardModifiers Shift, int X, int Y) {
    if (FEditor) FEditor->GISMouseDown(Sender, Button, Shift, X, Y);
}

void TQClass_VYRA_AssistentStep_Geometrie::GISMouseMove(QObject* Sender, Qt::MouseButtons AHeld,
                                                        Qt::KeyboardModifiers Shift, int X, int Y) {
    if (FEditor) FEditor->GISMouseMove(Sender, AHeld, Shift, X, Y);
}

void TQClass_VYRA_AssistentStep_Geometrie::GISMouseUp(QObject* Sender, Qt::MouseButton Button,
                                                      Qt::KeyboardModifiers Shift, int X, int Y) {
    if (FEditor) FEditor->GISMouseUp(Sender, Button, Shift, X, Y);
}

void TQClass_VYRA_AssistentStep_Geometrie::SetEditMode(TEditMode AMode) {
    if (FEditor) FEditor->SetEditMode(AMode);
}

// Passing true keeps the present drawing and only sets the mode; false empties the drawing first,
// so that no shape of the former mode remains. LastUsedGeometryType is not changed here.
void TQClass_VYRA_AssistentStep_Geometrie::ClearLayerAndSetNewMode(bool aItemIsChecked, TGeometryMode aGeometryMode) {
    if (!FEditor) return;
    if (!aItemIsChecked) ClearLayer();
    FEditor->SetGeometryMode(aGeometryMode);
}

void TQClass_VYRA_AssistentStep_Geometrie::ClearLayer() {
    if (!FEditor) return;
    FEditor->ClearLayer();
    // The text is read back from the editor instead of being set to empty, so the session holds
    // exactly what the editor reports after clearing.
    if (TGeometryEditorSessionVariables* session = EditorSession()) session->WKTString = FEditor->GetWKTString();
}

void TQClass_VYRA_AssistentStep_Geometrie::SetShapeProperties() {
    if (FEditor && FEditorBehavior) FEditor->SetShapeProperties(FEditorBehavior.get());
}

void TQClass_VYRA_AssistentStep_Geometrie::SetSnapping(bool aSnappingEnable, const QString& aLayerName) {
    if (FEditor) FEditor->SnappingOnOff(aSnappingEnable, aLayerName);
}

void TQClass_VYRA_AssistentStep_Geometrie::GeometryChanged(const QString& AWKTString) {
    if (TGeometryEditorSessionVariables* session = EditorSession()) session->WKTString = AWKTString;
}

// Builds a temporary shape from the session's text and asks the layer for the value there. An
// empty result does not tell whether the drawing, the layer or the value was missing.
QString TQClass_VYRA_AssistentStep_Geometrie::ProjectIDFromMap() const {
    const TGeometryEditorSessionVariables* session = EditorSession();
    const TQClass_VYRA_Map* map = QuarvoMap();
    if (!session || !map || session->WKTString.isEmpty()) return {};
    const TDrawnShape drawn(session->WKTString);
    if (!drawn.Shape) return {};
    return MapFieldValue(*map, *drawn.Shape, session->PRJIDFieldInMap).value_or(QString());
}

bool TQClass_VYRA_AssistentStep_Geometrie::StepValid() {
    Messages().Clear();
    const TGeometryEditorSessionVariables* session = EditorSession();
    // a polygon of fewer than three distinct vertices or a line of fewer than two is no geometry to store
    bool valid = session && GeometryTextCountsAsGeometry(session->WKTString);
    if (!valid) Messages().Add(GetText(11002));
    // With any other assignment the project was already chosen in the first step, so the geometry
    // alone decides.
    if (!session || session->ProjectAssignment != TProjectAssignment::pa_FromMap) return valid;
    const QString projectID = ProjectIDFromMap();
    TQClass_Database* database = session->QuarvoObjectSerialize().Database;
    // Runs even if the geometry was refused, so both messages can appear together. With nothing
    // drawn the id looked up is empty.
    if (!database || !database->PRJMAN_PrjIdExists(projectID)) {
        Messages().Add(GetTextFmt(2466, {projectID}));
        valid = false;
    }
    return valid;
}

void TQClass_VYRA_AssistentStep_Geometrie::AfterStep() {
    TGeometryEditorSessionVariables* session = EditorSession();
    TQClass_VYRA_Map* map = QuarvoMap();
    if (!session || !map || session->WKTString.isEmpty()) return;
    // Held until the method returns, so it covers all the map lookups below.
    const TGIS_ViewerLock lock(map->GISView());
    const TDrawnShape drawn(session->WKTString);
    // A copy of the mappings whose lines take the map's value at the geometry: such a line gets 1 in its number
    // slot. A line that finds no layer keeps its "layer.field" text and 0, so it is never written as data.
    session->FieldValues.Clear();
    // Each mapping adds exactly one line, so FieldValues keeps the count and order of
    // FieldMappings. If the map gives "Forest" for "Use=Parcels.USE", the line becomes "Use
    // =Forest" with 1; "Use=Garden" names no map field and is copied unchanged with 0.
    for (int i = 0; i < session->FieldMappings.Count(); ++i) {
        const QString value = session->FieldMappings.ValueFromIndex(i);
        const std::optional<QString> found =
            drawn.Shape && !value.isEmpty() ? MapFieldValue(*map, *drawn.Shape, value) : std::nullopt;
        if (found)
            session->FieldValues.AddObjectInt(session->FieldMappings.Names(i) + QStringLiteral(" =") + *found, 1);
        else
            session->FieldValues.AddObjectInt(session->FieldMappings[i], 0);
    }
    // Without a shape the lines above were all copied with 0, and the project id in the serializer
    // stays as it was.
    if (!drawn.Shape) return;
    // Replaces the id in the serializer only; the first step's AssignedPRJID property keeps its
    // own value. The shape already built is used again, which spares the second parse that
    // ProjectIDFromMap would need.
    if (session->ProjectAssignment == TProjectAssignment::pa_FromMap)
        session->QuarvoObjectSerialize().AssignedPRJID =
            MapFieldValue(*map, *drawn.Shape, session->PRJIDFieldInMap).value_or(QString());
}

// ---- step 4: general data ----

void TQClass_VYRA_AssistentStep_MainDataMask::BeforeStep() {
    TGeometryEditorSessionVariables* session = EditorSession();
    if (!session) return;
    TQuarvoObjectSerialize& serialize = session->QuarvoObjectSerialize();
    // the system the object is stored in comes with the object: a later entry keeps it
    if (serialize.ObjectID == -1) session->ReadDefaultEPSG();
    // Built anew on each entry, so mappings or geometry changed after going back are taken into
    // account.
    TStringList replaces;
    session->GetReplaceList(replaces);
    // The serializer gets the address of a local list, so the pointer has to be cleared on both
    // the normal and the exception path; otherwise it would point to a destroyed list after this
    // method.
    serialize.ValueReplaceList = &replaces;
    try {
        serialize.PrepareGeneralData();
    } catch (...) {
        serialize.ValueReplaceList = nullptr;
        throw;
    }
    serialize.ValueReplaceList = nullptr;
}

void TQClass_VYRA_AssistentStep_MainDataMask::DoStep() {
    // Must come before SaveFinal, because the handler writes the mask's entries into the object
    // that is then saved. It is called even when there is no session.
    if (OnFinalGetMaskData) OnFinalGetMaskData(this);
    TGeometryEditorSessionVariables* session = EditorSession();
    int epsg = 0;
    // Without an object from the serializer nothing is saved and no message is given.
    if (session && session->QuarvoObjectSerialize().QuarvoObject())
        session->QuarvoObjectSerialize().SaveFinal(session->StoredWKTString(epsg));
}

// Looks the mask up by the session's object type on each call and does not set the Mask field.
TQClass_Mask* TQClass_VYRA_AssistentStep_MainDataMask::GetMask() const {
    const TGeometryEditorSessionVariables* session = EditorSession();
    if (!session || !QuarvoInputMaskRegistration) return nullptr;
    return QuarvoInputMaskRegistration->PrepareSpecificMask(
        session->OTDescriptor(), TQuarvoMaskType::qmaskt_GeneralData, QString(), {TSpecificMaskOption::smo_MapsModule});
}

} // namespace quarvo

// The four steps of the new-object wizard, in the order of their captions: the object type and target project
// (1550), the field mapping (1553), the geometry drawn in the map window (1551) and the general-data mask (1552).
// Each step's page (a property frame) shows it and calls the operations here; the host moves between the steps with
// the assistant (TQClass_Assistent.h).
//
// Validation reports only through Messages. Without an assistant parent (and so without wizard state) the setters
// keep only the property, and the operations that need the state or the map do nothing.
#pragma once

#include "map/editor/TGeometryEditor.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"
#include "map/editor/wizard/TQClass_Assistent.h"

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace quarvo {

class TQClass_FieldDef;
class TQClass_Mask;

// Class 1550: 2 Descriptor, 3 ProjectAssignment (byte, pa_Manuel), 4 AssignedPRJID, 5 PRJIDFieldInMap.
class TQClass_VYRA_AssistentStep_SelectObjectType : public TQClass_AssistentStepElementar {
    QUARVO_CLASS(TQClass_VYRA_AssistentStep_SelectObjectType, TQClass_AssistentStepElementar)
public:
    static constexpr quint16 ClassNumber = 1550;
    void InitProperties() override;
    QString GetFrameMainCaption() const override { return StepCaption(1, 11006); }
    // The step as it was saved last (registry errors are ignored); its choices reach the wizard state.
    void BeforeStep() override;
    // Saves the step, then applies the descriptor and the project choice to the wizard state.
    void AfterStep() override;
    // 11001 without project choice, then 11000 without object type.
    bool StepValid() override;

    QString Descriptor() const { return GetPVString(2); }
    void SetDescriptor(const QString& AValue);
    TProjectAssignment ProjectAssignment() const { return TProjectAssignment(GetPVByte(3)); }
    void SetProjectAssignment(TProjectAssignment AValue);
    QString AssignedPRJID() const { return GetPVString(4); }
    void SetAssignedPRJID(const QString& AValue);
    QString PRJIDFieldInMap() const { return GetPVString(5); }
    void SetPRJIDFieldInMap(const QString& AValue);

private:
    // The wizard state's object type with its general-data and geometry structures.
    void ApplyDescriptor();
    void ApplyProjectChoice();
};

// Class 1553: no own properties.
class TQClass_VYRA_AssistentStep_FieldMapping : public TQClass_AssistentStepElementar {
    QUARVO_CLASS(TQClass_VYRA_AssistentStep_FieldMapping, TQClass_AssistentStepElementar)
public:
    static constexpr quint16 ClassNumber = 1553;
    QString GetFrameMainCaption() const override { return StepCaption(2, 11007); }
    // Always valid; 11004 as a hint while no mapping has a value.
    bool StepValid() override;

    // The display texts (long name, " [", name, "] ") of the general-data fields that are no id fields.
    void GetFieldNames(TStringList& AList) const;
    // The general-data field of that display text (or name); none without one.
    TQClass_FieldDef* GetQuarvoFieldDef(const QString& ADescriptor) const;
    void SaveCurrentMappingToSession(const TStringList& AList);
};

// Class 1551: 2 LastUsedGeometryType (byte, gmPoint), 3 SnapLayer. At run time EditorBehavior holds the user's
// display settings of the editing layers (registry GeoEditorRegistrySection, value GeoEditorRegistryIdent), read when
// the step is made and written back at its end.
class TQClass_VYRA_AssistentStep_Geometrie : public TQClass_AssistentStepElementar {
    QUARVO_CLASS(TQClass_VYRA_AssistentStep_Geometrie, TQClass_AssistentStepElementar)
public:
    static constexpr quint16 ClassNumber = 1551;
    ~TQClass_VYRA_AssistentStep_Geometrie() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetFrameMainCaption() const override { return StepCaption(3, 11008); }
    // With a geometry: the mappings resolved at it into FieldValues, and with pa_FromMap the project id taken.
    void AfterStep() override;
    // 11002 without a geometry to store (GeometryTextCountsAsGeometry); with pa_FromMap 2466 when the map's database
    // lacks the project there.
    bool StepValid() override;

    TGeometryMode LastUsedGeometryType() const { return TGeometryMode(GetPVByte(2)); }
    void SetLastUsedGeometryType(TGeometryMode AValue);
    // The name of the layer to snap to: its GUID, the name the map viewer knows it by (a caption in older steps).
    QString SnapLayer() const { return GetPVString(3); }
    void SetSnapLayer(const QString& AValue) { SetPVString(3, AValue); }

    // The editor on ParentGIS (lnNo: the map builds its editing layers there first), in point mode with the user's
    // display settings; its changes become the wizard state's WKTString. Nothing without ParentGIS. The step's end
    // clears the editor's layers, so the wizard ends before the viewer.
    void SetupComponents();
    void GISMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void GISMouseMove(QObject* Sender, Qt::MouseButtons AHeld, Qt::KeyboardModifiers Shift, int X, int Y);
    void GISMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void SetEditMode(TEditMode AMode);
    // Unless aItemIsChecked the drawing is cleared (and WKTString with it); then the editor takes the mode.
    void ClearLayerAndSetNewMode(bool aItemIsChecked, TGeometryMode aGeometryMode);
    void ClearLayer();
    void SetShapeProperties();
    // Snapping on or off, to the viewer's layer of that name (a layer's GUID).
    void SetSnapping(bool aSnappingEnable, const QString& aLayerName);
    // The editor's change event: the text becomes the wizard state's WKTString.
    void GeometryChanged(const QString& AWKTString);
    TGeometryEditor* GeometryEditor() const { return FEditor.get(); }
    TQClass_GeoEditor_Behavior* EditorBehavior() const { return FEditorBehavior.get(); }

    // The value of PRJIDFieldInMap ("layer.field") at the drawn geometry; empty when the layer is missing or no
    // vector layer, or nothing is drawn.
    QString ProjectIDFromMap() const;

    // The map viewer window (TQuarvo_GisViewerWnd) of the open map that the editor is put on; not owned.
    QWidget* ParentGIS = nullptr;

private:
    void EndRuntime();
    std::unique_ptr<TQClass_GeoEditor_Behavior> FEditorBehavior;
    std::unique_ptr<TGeometryEditor> FEditor;
};

// Class 1552: no own properties.
class TQClass_VYRA_AssistentStep_MainDataMask : public TQClass_AssistentStepElementar {
    QUARVO_CLASS(TQClass_VYRA_AssistentStep_MainDataMask, TQClass_AssistentStepElementar)
public:
    static constexpr quint16 ClassNumber = 1552;
    QString GetFrameMainCaption() const override { return StepCaption(4, 11009); }
    // The replace list of the wizard state handed to the serializer, which creates the object once; before it is
    // made, the system of the type's project defaults is read (ReadDefaultEPSG).
    void BeforeStep() override;
    // OnFinalGetMaskData (the page writes the mask into the object), then the geometry saved, in the system the
    // object is stored in (the wizard state's StoredWKTString).
    void DoStep() override;

    // The first general-data mask of the object type marked for the maps module that loads; none otherwise.
    TQClass_Mask* GetMask() const;

    std::function<void(TObject* Sender)> OnFinalGetMaskData;
    TQClass_Mask* Mask = nullptr;
};

} // namespace quarvo

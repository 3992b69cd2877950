// The four steps of the new-object wizard, in the order of their captions: the object type and target project
// (1550), the field mapping (1553), the geometry drawn in the map window (1551) and the general-data mask (1552).
// Each step's page (a property frame) shows it and calls the operations here; the host moves between the steps with
// the assistant (TQClass_Assistent.h).
//
// Validation reports only through Messages. Without an assistant parent (and so without wizard state) the setters
// keep only the property, and the operations that need the state or the map do nothing.
#pragma once

#include "map/editor/wizard/TGeometryEditorSessionVariables.h"
#include "map/editor/wizard/TQClass_Assistent.h"

#include <QPointF>

#include <functional>
#include <memory>

namespace quarvo {

class IGIS_Viewer;
class TQClass_FieldDef;
class TQClass_Mask;

// What a click of the geometry editor does. The editor declares the same ordinals.
enum class TEditMode : quint8 { emEmpty, emNew, emModify };

// What the geometry step asks of the geometry editor on the map's viewer. The editor's unit supplies it through
// WizardGeometryEditorFactory; the step forwards the viewer's mouse events and its choices to it.
class IWizardGeometryEditor {
public:
    virtual ~IWizardGeometryEditor() = default;
    // Empties the editing layers; the text is then empty.
    virtual void ClearLayers() = 0;
    virtual QString WKTString() const = 0;
    virtual void SetGeometryMode(TGeometryMode AMode) = 0;
    virtual void SetEditMode(TEditMode AMode) = 0;
    virtual void SetSnapping(bool AEnabled, const QString& ALayerName) = 0;
    // The display settings of the user (registry "ChildWindows\GeometryEditor") applied to the editing layers.
    virtual void ApplyUserSettings() = 0;
    virtual void MouseDown(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY) = 0;
    virtual void MouseMove(Qt::KeyboardModifiers AShift, int AX, int AY) = 0;
    virtual void MouseUp(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY) = 0;
};

// An editor on the viewer (without layers of its own) whose geometry changes are passed to AOnChangeGeometry.
using TWizardGeometryEditorFactory = std::function<std::unique_ptr<IWizardGeometryEditor>(
    IGIS_Viewer& AViewer, std::function<void(const QString& AWKTString)> AOnChangeGeometry)>;
// Set once by the geometry editor's registration; empty until then (the step then has no editor).
inline TWizardGeometryEditorFactory WizardGeometryEditorFactory;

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

// Class 1551: 2 LastUsedGeometryType (byte, gmPoint), 3 SnapLayer.
class TQClass_VYRA_AssistentStep_Geometrie : public TQClass_AssistentStepElementar {
    QUARVO_CLASS(TQClass_VYRA_AssistentStep_Geometrie, TQClass_AssistentStepElementar)
public:
    static constexpr quint16 ClassNumber = 1551;
    ~TQClass_VYRA_AssistentStep_Geometrie() override;
    void InitProperties() override;
    void DoneRuntime() override;
    QString GetFrameMainCaption() const override { return StepCaption(3, 11008); }
    // With a geometry: the mappings resolved at it into FieldValues, and with pa_FromMap the project id taken.
    void AfterStep() override;
    // 11002 without a usable geometry; with pa_FromMap 2466 when the map's database lacks the project there.
    bool StepValid() override;

    TGeometryMode LastUsedGeometryType() const { return TGeometryMode(GetPVByte(2)); }
    void SetLastUsedGeometryType(TGeometryMode AValue);
    QString SnapLayer() const { return GetPVString(3); }
    void SetSnapLayer(const QString& AValue) { SetPVString(3, AValue); }

    // The editor on the map's viewer (whose editing layers the map builds first), in point mode with the user's
    // display settings. Nothing without map, viewer or editor factory. The step's end clears the editor's layers,
    // so the wizard ends before the map's viewer.
    void SetupComponents();
    void GISMouseDown(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY);
    void GISMouseMove(Qt::KeyboardModifiers AShift, int AX, int AY);
    void GISMouseUp(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY);
    void SetEditMode(TEditMode AMode);
    void ClearLayerAndSetNewMode(bool aItemIsChecked, TGeometryMode aGeometryMode);
    void ClearLayer();
    void SetShapeProperties();
    void SetSnapping(bool aSnappingEnable, const QString& aLayerName);
    // The editor's change event: the text becomes the wizard state's WKTString.
    void GeometryChanged(const QString& AWKTString);
    IWizardGeometryEditor* GeometryEditor() const { return FEditor.get(); }

    // The value of PRJIDFieldInMap ("layer.field") at the drawn geometry; empty when the layer is missing or no
    // vector layer, or nothing is drawn.
    QString ProjectIDFromMap() const;
    IGIS_Viewer* ParentGIS() const;

private:
    std::unique_ptr<IWizardGeometryEditor> FEditor;
};

// Class 1552: no own properties.
class TQClass_VYRA_AssistentStep_MainDataMask : public TQClass_AssistentStepElementar {
    QUARVO_CLASS(TQClass_VYRA_AssistentStep_MainDataMask, TQClass_AssistentStepElementar)
public:
    static constexpr quint16 ClassNumber = 1552;
    QString GetFrameMainCaption() const override { return StepCaption(4, 11009); }
    // The replace list of the wizard state handed to the serializer, which creates the object once.
    void BeforeStep() override;
    // OnFinalGetMaskData (the page writes the mask into the object), then the geometry saved.
    void DoStep() override;

    // The first general-data mask of the object type marked for the maps module that loads; none otherwise.
    TQClass_Mask* GetMask() const;

    std::function<void(TObject* Sender)> OnFinalGetMaskData;
    TQClass_Mask* Mask = nullptr;
};

// A polygon needs three distinct vertices, a line two: with fewer the text counts as no geometry, as does a text
// that does not read. Points and multipoints count as they are.
bool IsUsableGeometryText(const QString& AWKTString);

} // namespace quarvo

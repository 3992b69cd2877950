// The map preview of the object data editor: a panel under the general-data mask that shows the object's geometry
// on a map. The map user interface sits above the editors and makes the panel; it fills GeometrieEditorPanelFactory
// from its registration function. While the factory is empty no map preview can be made: the editor keeps its map
// button disabled and the preview panel hidden.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_QuarvoObject;

class IQuarvoGeometrieEditorPanel {
public:
    virtual ~IQuarvoGeometrieEditorPanel() = default;
    // The panel as a widget, to be placed in the editor's preview area.
    virtual QWidget* Widget() = 0;
    virtual void SetupControls() = 0;
    // Shows the object's geometry.
    virtual void SetupEdits(TQClass_QuarvoObject* AObject) = 0;
    virtual void PostDataEdit() = 0;
    // Takes input only while the editor is in edit mode.
    virtual void SetInputEnabled(bool AEnabled) = 0;
    virtual void UpdateDisplaySettings() = 0;
    virtual void UpdateCoordinatesByQuarvoObject(TQClass_QuarvoObject* AObject) = 0;
    virtual void LanguageChanged() = 0;
    virtual bool Busy() const = 0;

    // The point the user set on the map or in the coordinate strip, in the coordinate system of AEPSG.
    std::function<void(double AX, double AY, int AEPSG)> FOnCoordinateChanged;
    // The user asks for the full geometry editor.
    std::function<void()> FOnActivateGeometryEditor;
};

// Makes the panel in the parent; empty until the map user interface registers.
inline std::function<std::unique_ptr<IQuarvoGeometrieEditorPanel>(QWidget* AParent)> GeometrieEditorPanelFactory;

} // namespace quarvo

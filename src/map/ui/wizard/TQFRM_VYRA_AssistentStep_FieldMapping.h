// The page of the new-object wizard's second step (class 1553): one row per general-data field of the chosen
// object type (its display text ends with the field name in square brackets), whose value names the map content
// ("layer.field") that fills it. The pick button of a row opens the fields-matching dialog for that field; a row
// whose key names no field ignores its button. The mapping can be saved to and loaded from a text file of lines
// "key=value" (filter 10394, last folder under the registry key "ExportFieldMapping"); on loading, rows whose key
// the file lacks become empty and lines without a row are ignored. Read and write errors raise. Changes report 316.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_AssistentStep_FieldMapping;
class TQuarvoPanel;
class TQuarvoToolbar;
class TQuarvoValueListEditor;
class TStringList;

class TQFRM_VYRA_AssistentStep_FieldMapping : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_AssistentStep_FieldMapping, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_AssistentStep_FieldMapping(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_AssistentStep_FieldMapping* Step() const;

    // The grid row (1 for the first field).
    void FVLEditorEditButtonClick(int ARow);
    void FVLEditorStringsChange();
    void LoadFieldMappingClick();
    void SaveFieldMappingClick();
    void ControlBarResize();
    // The mapping file's lines into the rows, then into the wizard state.
    void LoadFieldMapping(const QString& AFileName);
    void SaveFieldMapping(const QString& AFileName) const;

    TQuarvoPanel* ControlBar;
    TQuarvoToolbar* FToolbar;
    TQuarvoPanel* Panel_Main;
    TQuarvoValueListEditor* FVLEditor;

private:
    // Every row's value from the lines "key=value" (empty for a key they lack).
    void ApplyMappings(const TStringList& AMappings);
    bool FInCreate = true;
};

} // namespace quarvo

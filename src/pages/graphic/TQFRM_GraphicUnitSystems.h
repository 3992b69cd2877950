// The unit systems of a graphic document: the default unit system, the switch and the check list of a fixed list
// of allowed unit systems, and the quick-setting switch. In a quick layout the page is a plain chooser among the
// allowed unit systems: the graphic is recalculated at once, and when the page goes the stored default is put back
// and only the mark QVCDefaultUnitSystemChanged tells that the quick setting differs.
//
// Code 291 when the default changed; the switches and the check list post none. A default or a listed GUID that
// names no unit system shows as "unknown" (text 2893); such a check-list node has no unit system, and unchecking it
// changes nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicUnitSystems;
class TQClass_UnitSystem;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_GraphicUnitSystems : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicUnitSystems, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicUnitSystems(QWidget* AOwner);
    // In a quick layout: the flag set and the stored default put back.
    ~TQFRM_GraphicUnitSystems() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_GraphicUnitSystems* UnitSystems() const;
    // The unit system of the drop-down entry; none for "unknown".
    TQClass_UnitSystem* EntrySystem(int AIndex) const;
    void BuildTree();
    void DefaultChosen(int AIndex);
    void FixedClick();
    void NodeChecked(TQuarvoCxTreeListNode* ANode);

    TQuarvoLabel* lbl_Default = nullptr;
    TQuarvoCBDropDownList* ddl_Default = nullptr;
    TQuarvoCheckBox* cbx_AllowQuickConfig = nullptr;
    TQuarvoCheckBox* cbx_Fixed = nullptr;
    TQuarvoPanel* pan_Systems = nullptr;
    TQuarvoCxTreeList* FTree = nullptr;
    bool FInBuildTree = false;
    bool FIsQuickLayout = false;
    QString FSaveUnitSystem;

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

void RegisterGraphicUnitSystemsPage();

} // namespace quarvo

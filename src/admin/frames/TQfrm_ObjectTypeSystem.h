// The property page of an object type in the system tree: its name and version, the two creation options (objects
// may be created; the measurement data-type structures may be created with the type) and the tree of what the type
// depends on (dictionaries, input forms, fill-pattern and symbol tables). The creation options can be changed only
// where the system configuration may be changed (SystemEdit), whatever the edit mode.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QCheckBox;
class QLabel;

namespace quarvo {

class TQClass_ObjectType;
class TQuarvoCxTreeList;

class TQfrm_ObjectTypeSystem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQfrm_ObjectTypeSystem, TQ3PropertyFrame)
public:
    explicit TQfrm_ObjectTypeSystem(QWidget* AOwner);

    // Name, version and the dependency tree of the object type.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    TQClass_ObjectType* ObjectType() const;

    void CB1Click();
    void CB2Click();

    QLabel* Picture = nullptr;
    QLabel* LTName = nullptr;
    QLabel* lbl_Version = nullptr;
    QLabel* TracingLabel = nullptr;
    QCheckBox* CB1 = nullptr;
    QLabel* LB2 = nullptr;
    QCheckBox* CB2 = nullptr;
    TQuarvoCxTreeList* Dependencies = nullptr;

private:
    void RebuildDependencies();
};

} // namespace quarvo

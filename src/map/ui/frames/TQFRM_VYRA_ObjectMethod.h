// The property frame of one click method of a map layer (class 688): the method chosen from the fixed method table.
// The tree node shows the method's name; no change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_ObjectMethod;
class TQuarvoCBDropDownList;
class TQuarvoLabel;

class TQFRM_VYRA_ObjectMethod : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_ObjectMethod, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_ObjectMethod(QWidget* AOwner);
    // Selects the method of the stored id; an id outside the table keeps the selection.
    void SetupEdits() override;
    TQClass_VYRA_ObjectMethod* ObjectMethod() const;
    // The method of the selected row, then the tree caption refreshed.
    void CB1Change();

    TQuarvoLabel* LB1;
    TQuarvoCBDropDownList* CB1;

private:
    QList<quint8> FMethodIDs;
};

} // namespace quarvo

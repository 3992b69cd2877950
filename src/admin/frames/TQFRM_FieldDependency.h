// The pages of a field dependency chain (its name) and of one data field of it (the field's name). A typed name is
// stored without trailing blanks and gives the tree node its caption at once.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQuarvoEdit;
class TQuarvoLabel;

// The one edit of both pages: property 1 of the object.
class TQFRM_FieldDependencyName : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_FieldDependencyName, TQ3PropertyFrame)
public:
    // The label shows text ALabel with a colon.
    TQFRM_FieldDependencyName(QWidget* AOwner, quint16 ALabel);
    void SetupEdits() override;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;

    void EDNameChange();
};

// A chain: the label "Name".
class TQFRM_FieldDependencyDef : public TQFRM_FieldDependencyName {
    QUARVO_FRAME_CLASS(TQFRM_FieldDependencyDef, TQFRM_FieldDependencyName)
public:
    explicit TQFRM_FieldDependencyDef(QWidget* AOwner);
};

// A data field of a chain: the label "Database field name".
class TQFRM_FieldDependency : public TQFRM_FieldDependencyName {
    QUARVO_FRAME_CLASS(TQFRM_FieldDependency, TQFRM_FieldDependencyName)
public:
    explicit TQFRM_FieldDependency(QWidget* AOwner);
};

} // namespace quarvo

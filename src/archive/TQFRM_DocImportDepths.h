// The read-only page of a document import's matches: one group row per run of items of the same object (by object
// name without regard to case), below it the files with the values the rule took from their names, one column per
// parameter of the first item.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

class QLabel;

namespace quarvo {

class TQClass_DocImportDepths;
class TQuarvoCxTreeList;
class TQuarvoPanel;

class TQFRM_DocImportDepths : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DocImportDepths, TQ3PropertyFrame)
public:
    explicit TQFRM_DocImportDepths(QWidget* AOwner);
    ~TQFRM_DocImportDepths() override;
    void SetupEdits() override {}
    // The parameter columns of the first item, then the rows.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // All rows anew; an empty tree shows 5583 in place of the hint.
    void FillTree();

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoPanel* pan_Client = nullptr;
    QLabel* lbl_Hint = nullptr;
    std::unique_ptr<TQuarvoCxTreeList> DocTree;
};

} // namespace quarvo

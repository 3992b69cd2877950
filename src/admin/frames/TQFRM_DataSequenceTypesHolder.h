// The overview page of the data-sequence types of an object type: a tree of the three groups, their types and the
// names of each type, filtered by a search text in one of the four columns or by "Show empty elements" (only the
// names whose text in the chosen column is empty). A double click on a name selects its node in the system tree.
// The search text is kept in the holder while the program runs.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quarvo {

class TQClass_DataSequenceTypesHolder;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;

class TQFRM_DataSequenceTypesHolder : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSequenceTypesHolder, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSequenceTypesHolder(QWidget* AOwner);

    // A Q1 holder shows two more columns; the search categories are filled and the tree built.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_DataSequenceTypesHolder* Holder() const;

    void BuildTree();
    // Whether a name row passes the filter.
    bool NameVisible(const TQuarvoCxTreeListNode& ANode) const;

    QLabel* lbl_SearchCategory = nullptr;
    QComboBox* ddl_SearchCategory = nullptr;
    QLineEdit* tbx_search = nullptr;
    QCheckBox* cbx_ShowEmpty = nullptr;
    TQuarvoCxTreeList* Tree = nullptr;

private:
    void FillTree(bool AFiltered);
    bool FIsQ1 = false;
};

} // namespace quarvo

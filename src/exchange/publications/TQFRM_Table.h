// The frames of in-memory tables, records and a table description's project options: a table in the data grid
// (TQFRM_Table), the same with its cells coloured by a comparison (TQFRM_TableCompareView), one record field by
// field with the fields that differ from its comparison partner marked (TQFRM_SingleRecordView), and the project
// options of a table description (TQfrm_TableExtOption_MainTab).
//
// The view frames edit nothing. A frame bound to an object of another class, or to none, shows nothing.
#pragma once

#include "platform/Types.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Record;
class TQClass_Table;
class TQClass_TableExtOption_MainTab;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoCxTreeList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

// The colours of a compared table's cells: a record equal on both sides, a value that differs from the partner's
// (compared as text, ignoring case), and an equal value in a record that differs.
inline constexpr TColor TableCompareSameRecordColor = 12379351;
inline constexpr TColor TableCompareDifferentValueColor = 9803737;
inline constexpr TColor TableCompareEqualValueColor = 12106214;

// The table of the frame in the data grid, units in the column headers and the columns fitted to their content.
class TQFRM_Table : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Table, TQ3PropertyFrame)
public:
    explicit TQFRM_Table(QWidget* AOwner);
    ~TQFRM_Table() override;
    // A grid shown before is released and freed; a new one shows the table.
    void SetupEdits() override;
    TQClass_Table* Table() const;

    TQuarvoPanel* GridPanel;
    TQuarvoCxGrid* EditGrid = nullptr;

protected:
    // Called on the new grid before it shows the table.
    virtual void PrepareGrid(TQuarvoCxGrid&) {}

private:
    void ReleaseGrid();
};

// The colour of a cell of the compared record: the record's compare state and the partner's value of the field.
TColor TableCompareCellColor(const TQClass_Record& ARecord, int AFieldIndex);

class TQFRM_TableCompareView : public TQFRM_Table {
    QUARVO_FRAME_CLASS(TQFRM_TableCompareView, TQFRM_Table)
public:
    explicit TQFRM_TableCompareView(QWidget* AOwner);

protected:
    void PrepareGrid(TQuarvoCxGrid& AGrid) override;
};

// One row per field name of the record's structure and then of the partner's (each name once): image 423, the name
// and the record's value (empty for a field it lacks). In a comparison frame the rows of differing fields show 452.
class TQFRM_SingleRecordView : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SingleRecordView, TQ3PropertyFrame)
public:
    explicit TQFRM_SingleRecordView(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_Record* Record() const;
    // The comparison partner of the record; none without comparison information.
    static TQClass_Record* Partner(const TQClass_Record& ARecord);

    TQuarvoCxTreeList* FRecordView;
};

// Property 1 in the check box, property 2 in the edit, which is enabled only while property 1 is set.
class TQfrm_TableExtOption_MainTab : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQfrm_TableExtOption_MainTab, TQ3PropertyFrame)
public:
    explicit TQfrm_TableExtOption_MainTab(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_TableExtOption_MainTab* Options() const;
    void CBShowProjectsClick();
    void EDProjectNameFieldChange();

    TQuarvoCheckBox* CBShowProjects;
    TQuarvoLabel* LBProjectNameField;
    TQuarvoEdit* EDProjectNameField;
};

void RegisterTableFrames();

} // namespace quarvo

// The parameters of a measurement data type installed in a project database. TQFRM_MeasurementParameterGroupsDB
// lists the database's parameters merged with those the system configuration defines for the data type (group by
// group in the system's order, then the database's own groups), marks used parameters with or without a system
// definition and whether they differ from it, counts stored values lazily, filters by use, measurement program and
// search text, and adds (check) or removes (uncheck) parameters. Check changes within 200 ms form one batch; the
// additions and the removals of a batch are confirmed and applied separately, each in its own direction. Every
// database change goes through the database's measurement operations, which undo their own partial work; a refused
// or failed change puts the check boxes back.
//
// TQFRM_MeasurementParameterGroup edits one group's descriptor and the automatic-language entry of its name.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>
#include <vector>

class QTimer;

namespace quarvo {

class TQClass_Database;
class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_MeasurementDataType;
class TQClass_MeasurementDescription;
class TQClass_MeasurementParameterGroup;
class TQClass_MeasurementParameterGroups;
class TQClass_MesProgram;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

// The user registry key of the data-type manager's settings (JumpToParam, ConfirmSysConfig).
inline constexpr const char* DataTypeManagerRegistryKey = "ChildWindows";
inline constexpr const char* DataTypeManagerRegistrySection = "DATATYPEMANAGER";

enum class TParamFilterMode : quint8 {
    dispmo_all,
    dispmo_used,
    dispmo_notused,
    dispmo_usedwithmes,
    dispmo_usedwithoutmes,
    dispmo_usedwithoutsysconfig,
    dispmo_useddifferentsys,
};
// The caption text of each mode, in enumeration order.
quint16 ParamFilterModeText(TParamFilterMode AMode);

// Whether a parameter row passes the mode: AField is the database definition of a used row, the system definition
// of an unused one; ASysField the system definition or none.
bool ParamFilterModePasses(TParamFilterMode AMode, const TQClass_FieldDef& AField, const TQClass_FieldDef* ASysField,
                           bool AUsed);

class TQFRM_MeasurementParameterGroupsDB : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementParameterGroupsDB, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementParameterGroupsDB(QWidget* AOwner);
    ~TQFRM_MeasurementParameterGroupsDB() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* PNTop;
    TQuarvoLabel* LBProg;
    TQuarvoCBDropDownList* CBProg;
    TQuarvoLabel* LBSearch;
    TQuarvoEdit* EDSearch;
    TQuarvoLabel* LBFilter;
    TQuarvoCBDropDownList* CBFilter;
    TQuarvoCheckBox* CBQuery;
    TQuarvoSpeedButton* btn_Expand;
    TQuarvoSpeedButton* btn_Collapse;
    TQuarvoSpeedButton* btn_Count;
    TQuarvoSpeedButton* btn_EditParam;
    TQuarvoSpeedButton* btn_Order;
    TQuarvoLabel* LBSys;
    TQuarvoPanel* PNFields;
    TQuarvoPanel* PNLegend;
    TQuarvoImage* LI1;
    TQuarvoLabel* LBL1;
    TQuarvoImage* LI2;
    TQuarvoLabel* LBL2;
    TQuarvoImage* LI3;
    TQuarvoLabel* LBL3;
    TQuarvoImage* LI4;
    TQuarvoLabel* LBL4;
    TQuarvoCxTreeList* Parameters;

    TQClass_MeasurementDataType* DataType = nullptr;
    TQClass_MeasurementDataType* SysDataType = nullptr;
    TQClass_MeasurementDescription* MeasurementDescription = nullptr;
    TQClass_Database* Database = nullptr;
    TQClass_MesProgram* MesProgram = nullptr;
    TParamFilterMode FilterMode = TParamFilterMode::dispmo_all;
    QString SearchCondition;
    QTimer* FCheckStateTimer;

    // The rows anew from the data type and the system data type; a pending batch of check changes is dropped.
    void FillParameterTree();
    bool ParameterPassesFilter(const TQClass_FieldDef& AField, const TQClass_FieldDef* ASysField, bool AUsed) const;
    // Counts the stored values of the database parameters without a count (only those the list names, when
    // given); false when cancelled. A failed count marks the parameter -2, shows 5294 and counting goes on.
    bool CountParameterValues(const TQClass_FieldDefs* AFields = nullptr);
    // The collected check changes: the removals, then the additions, each confirmed and applied on its own.
    void ApplyCheckChanges();
    // The number of check changes waiting for the timer.
    int PendingCheckChanges() const { return int(FCheckRows.size()); }

    void CBProgChange();
    void CBFilterChange();
    void EDSearchChange();
    void ParametersNodeCheckChanged(TQuarvoCxTreeListNode* ANode);
    void OnSelectionChanged();
    void OnParameterDblClick();
    void btn_ExpandClick();
    void btn_CollapseClick();
    void btn_CountClick();
    void btn_EditParamClick();
    void btn_OrderClick();

    // The parameter row of that field name (ignoring case), none without.
    TQuarvoCxTreeListNode* FindParameterRow(const QString& AFieldName) const;
    // A used parameter row (in the database).
    static bool RowIsUsed(const TQuarvoCxTreeListNode* ANode);

private:
    TQClass_MeasurementParameterGroups* Groups() const;
    // Database definition first, else the system's; none without.
    TQClass_FieldDef* FindDefinition(const QString& AFieldName) const;
    TQClass_FieldDef* FindSysDefinition(const QString& AFieldName) const;
    TQuarvoCxTreeListNode* AddGroupRow(TQuarvoCxTreeListNode* AParent, TQClass_MeasurementParameterGroup* AGroup);
    void AddUsedRow(TQuarvoCxTreeListNode* AGroupRow, TQClass_FieldDef* AField, TQClass_FieldDef* ASysField);
    void AddUnusedRow(TQuarvoCxTreeListNode* AGroupRow, TQClass_FieldDef* ASysField);
    void SetRowTexts(TQuarvoCxTreeListNode* ARow, const TQClass_FieldDef& AField) const;
    // A user change of a row with children changes them all.
    void CollectCheckChange(TQuarvoCxTreeListNode* ANode);
    // Each collected row back to its state before the batch.
    void RevertRows(const std::vector<TQuarvoCxTreeListNode*>& ARows);
    void ClearBatch();
    // Confirms and applies one direction of a batch; false when refused or cancelled (the rows are reverted).
    bool ApplyRemovals(const std::vector<TQuarvoCxTreeListNode*>& ARows);
    bool ApplyAdditions(const std::vector<TQuarvoCxTreeListNode*>& ARows);
    // After database work: the tree anew with its expansion, the buttons, the main tree's child nodes.
    void AfterDatabaseWork();
    bool IsSystemObject() const;

    std::unique_ptr<TQClass_FieldDefs> CheckParameters;
    std::vector<TQuarvoCxTreeListNode*> FCheckRows;
    bool CheckState = false;
};

class TQFRM_MeasurementParameterGroup : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementParameterGroup, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementParameterGroup(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* lbl_ShortName;
    TQuarvoEdit* tbx_ShortName;
    TQuarvoLabel* lbl_LongName;
    TQuarvoEdit* tbx_LongName;

    void tbx_ShortNameChange();
    void tbx_LongNameChange();

private:
    TQClass_MeasurementParameterGroup* Group() const;
};

} // namespace quarvo

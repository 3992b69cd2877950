// The property pages of an object query, its configuration and the queries of an object frame: the kind and name
// of a system query (TQFRM_QQQuery), the conditions a database must meet (TQFRM_QQConfig), where an executable
// system query is placed in the object manager (TQFRM_QQConfigSysExecute), how its nodes behave there
// (TQFRM_QQConfigQOM), and the single queries of an object frame (TQFRM_QQFrameQueries). Every edit is written into
// the object at once and reported with change code 305 (292 for the refresh of the frame queries); the pages
// validate nothing. A command-id list that does not read as ids raises its conversion error to the error display.
#pragma once

#include "queries/ui/QueryPageSupport.h"

namespace quarvo {

class TQClass_QQConfig;
class TQClass_QQConfigQOM;
class TQClass_QQConfigSysExecute;
class TQClass_QQQuery;
class TQFRM_Collection;
class TQuarvoBevel;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// The change code of the object-query pages, and of the refresh of an object frame's queries.
inline constexpr quint16 QueryPageChangeCode = 305;
inline constexpr quint16 FrameQueriesRefreshCode = 292;

class TQFRM_QQQuery : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQQuery, TQ3PropertyFrame)
public:
    explicit TQFRM_QQQuery(QWidget* AOwner);
    void SetupEdits() override;
    // The panel half as wide again, an executable query of objects named text 5488 + " 1".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQQuery* Query() const;

    TQuarvoPanel* FramePanel;
    TQuarvoGroupBox* GBQueryType;
    TQuarvoRadioButton* RBTSys;
    TQuarvoCheckBox* CBSeq;
    TQuarvoRadioButton* RBTSysTemplate;
    TQuarvoGroupBox* GBResultType;
    TQuarvoRadioButton* RBResLoc;
    TQuarvoRadioButton* RBResMes;
    TQuarvoCheckBox* CBAllowForeignObjects;
    TQuarvoGroupBox* GBName;
    TQuarvoEdit* EDName;
    TQuarvoCheckBox* CBReplaceDefQuery;
    TQuarvoLabel* LBRepName;
    TQuarvoEdit* EDRepName;

    void RBTSysClick();
    void RBResultClick();
    void EDNameChange();
    void CBAllowForeignObjectsClick();
    void CBSeqClick();
    void CBReplaceDefQueryClick();
    void EDRepNameChange();

private:
    // Shown disabled: name, sequence and replacement controls off; else name and sequence only for an executable
    // query, the replacement name only while the default query is replaced.
    void EnableEdits();
};

class TQFRM_QQConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_QQConfig(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQConfig* Config() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBLocTypes;
    TQuarvoMemo* EDLocTypes;

    void EDLocTypesChange();
};

class TQFRM_QQConfigSysExecute : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQConfigSysExecute, TQ3PropertyFrame)
public:
    explicit TQFRM_QQConfigSysExecute(QWidget* AOwner);
    // A stored node type above 4 checks RB6.
    void SetupEdits() override;
    TQClass_QQConfigSysExecute* Config() const;

    TQuarvoPanel* FramePanel;
    TQuarvoGroupBox* GBNodeType;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoRadioButton* RB3;
    TQuarvoRadioButton* RB4;
    TQuarvoRadioButton* RB5;
    TQuarvoRadioButton* RB6;
    TQuarvoLabel* LBCondition;
    TQuarvoMemo* EDCondition;
    TQuarvoLabel* LBE;
    TQuarvoCheckBox* CBResE;
    TQuarvoLabel* LBSo;
    TQuarvoSpinEdit* EDSortOrder;

    // The first checked of RB1 to RB5 (0 to 4), else 5.
    void RBNodeClick();
    void EDConditionChange();
    void CBResEClick();
    void EDSortOrderChange();

private:
    TQuarvoRadioButton* NodeButton(int AIndex) const;
};

class TQFRM_QQConfigQOM : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQConfigQOM, TQ3PropertyFrame)
public:
    explicit TQFRM_QQConfigQOM(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQConfigQOM* Config() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBG;
    TQuarvoCheckBox* CBAllowOpenChildNodes;
    TQuarvoLabel* LBD;
    TQuarvoCheckBox* CBDetailsForChildsNodes;
    TQuarvoGroupBox* GBMethods;
    TQuarvoLabel* LBQ;
    TQuarvoEdit* EDListQ;
    TQuarvoLabel* LBR;
    TQuarvoEdit* EDListR;

    void CheckBoxClick();
    // The text read as ids separated by "," in the given order; a part that is no id raises EConvertError.
    void EDListQChange();
    void EDListRChange();
};

// Edits the single queries (child 1 "Queries", found by number) of the queries of an object frame.
class TQFRM_QQFrameQueries : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQFrameQueries, TQ3PropertyFrame)
public:
    explicit TQFRM_QQFrameQueries(QWidget* AOwner);
    // Inherited, then the object's single queries go to the collection page.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* FramePanel;
    TQuarvoButton* BTRefresh;
    TQuarvoBevel* BV;
    TQFRM_Collection* CollectionFrame;

    void BTRefreshClick();
};

} // namespace quarvo

// The property pages of a single query and its parts: name, kind and condition layout (TQFRM_QQSingleQuery), one
// condition with its parameter preferences (TQFRM_QQAnd), display columns and their text macros (TQFRM_QQVisual,
// TQFRM_QQVisuals), sort columns (TQFRM_QQOrder), result fields (TQFRM_QQResultField), the template with its
// FROM text, restriction and destination fields (TQFRM_QQTemplateDef, TQFRM_QQTemplateJoin,
// TQFRM_QQTemplateWhereFields, TQFRM_QQTemplateDestFields), and the alternative command with its field mapping
// (TQFRM_QQUserSQL, TQFRM_UserSQLFieldMapping). Every edit is written into the object at once and reported with
// change code 304 (the single query's name), 305 or 306; the pages validate nothing.
#pragma once

#include "queries/ui/QueryPageSupport.h"

namespace quarvo {

class TQClass_QQAnd;
class TQClass_QQOrder;
class TQClass_QQResultField;
class TQClass_QQSingleQuery;
class TQClass_QQTemplateDef;
class TQClass_QQTemplateDestFields;
class TQClass_QQTemplateJoin;
class TQClass_QQTemplateWhereFields;
class TQClass_QQUserSQL;
class TQClass_QQVisual;
class TQClass_UserSQLFieldMapping;
class TQFRM_Collection;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TQuarvoValueListEditor;

inline constexpr quint16 SingleQueryNameChangeCode = 304;
inline constexpr quint16 SingleQueryLayoutChangeCode = 305;
inline constexpr quint16 SingleQueryPartChangeCode = 306;

class TQFRM_QQSingleQuery : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQSingleQuery, TQ3PropertyFrame)
public:
    explicit TQFRM_QQSingleQuery(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQSingleQuery* SingleQuery() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoGroupBox* GBType;
    TQuarvoRadioButton* RBTemplate;
    TQuarvoRadioButton* RBUserSQL;
    TQuarvoGroupBox* GBTree;
    TQuarvoRadioButton* RBOr;
    TQuarvoRadioButton* RBAnd;
    TQuarvoLabel* LBDescription;
    TQuarvoMemo* EDDescription;
    TQuarvoButton* BTSQL1;

    void EDNameChange();
    // qqsqt_UserTemplate or qqsqt_UserSQL; the single query's nodes are rebuilt for the new kind.
    void RBTypeClick();
    void RBTreeClick();
    void EDDescriptionChange();
    // The template statements at project and database level in a run protocol (title text 1951, caption text 3467
    // ": " and the name); errors of the builder reach the error display.
    void BTSQL1Click();

private:
    // The condition layout and the preview only for a structured template.
    void EnableEdits();
};

class TQFRM_QQAnd : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQAnd, TQ3PropertyFrame)
public:
    explicit TQFRM_QQAnd(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQAnd* Condition() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBFieldName;
    TQuarvoEdit* EDFieldName;
    TQuarvoLabel* LBCondition;
    TQuarvoEdit* EDCondition;
    TQuarvoGroupBox* GBParam;
    TQuarvoCheckBox* CBParamRequired;
    TQuarvoLabel* LBDefault;
    TQuarvoEdit* EDDefaultValue;
    TQuarvoLabel* LBFormat;
    TQuarvoCheckBox* CBDistance;
    TQuarvoSpinEdit* EDDistance;

    void EDFieldNameChange();
    void EDConditionChange();
    void CBParamRequiredClick();
    // The default value as typed; then the values of every condition of the where tree are cleared.
    void EDDefaultValueChange();
    void CBDistanceClick();
    void EDDistanceChange();

private:
    // The parameter controls only for a parameter condition (IsParam), the interval only while it is ticked.
    void EnableEdits();
};

class TQFRM_QQVisual : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQVisual, TQ3PropertyFrame)
public:
    explicit TQFRM_QQVisual(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQVisual* Visual() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBFieldName;
    TQuarvoEdit* EDFieldName;
    TQuarvoLabel* LBExtendText;
    TQuarvoEdit* EDExtendText;
    TQuarvoGroupBox* GBSort;
    TQuarvoRadioButton* RBAsc;
    TQuarvoRadioButton* RBDesc;
    TQuarvoRadioButton* RBUn;

    void EDFieldNameChange();
    void EDExtendTextChange();
    void RBSortClick();
};

// The display columns in an embedded collection page, with the single query's text macros above it.
class TQFRM_QQVisuals : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQVisuals, TQ3PropertyFrame)
public:
    explicit TQFRM_QQVisuals(QWidget* AOwner);
    // Inherited, the collection page bound too, and the single query above the list looked up.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBMacro;
    TQuarvoMemo* MemoMacro;
    TQuarvoLabel* LBMacroUpdate;
    TQuarvoMemo* MemoMacroUpdate;
    TQFRM_Collection* CollectionFrame;

    // Without a single query above the list nothing is stored; the change is posted all the same.
    void MemoMacroChange();
    void MemoMacroUpdateChange();

private:
    TQClass_QQSingleQuery* FSingleQuery = nullptr;
};

class TQFRM_QQOrder : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQOrder, TQ3PropertyFrame)
public:
    explicit TQFRM_QQOrder(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QQOrder* Order() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBFieldName;
    TQuarvoEdit* EDFieldName;
    TQuarvoGroupBox* GBSort;
    TQuarvoRadioButton* RBAsc;
    TQuarvoRadioButton* RBDesc;
    TQuarvoGroupBox* GBUse;
    TQuarvoCheckBox* CBQOM;
    TQuarvoCheckBox* CBDB;

    void EDFieldNameChange();
    void RBSortClick();
    void CBUseClick();
};

class TQFRM_QQResultField : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQResultField, TQ3PropertyFrame)
public:
    explicit TQFRM_QQResultField(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QQResultField* ResultField() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBFieldName;
    TQuarvoEdit* EDFieldName;

    void EDFieldNameChange();
};

class TQFRM_QQTemplateDef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQTemplateDef, TQ3PropertyFrame)
public:
    explicit TQFRM_QQTemplateDef(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QQTemplateDef* TemplateDef() const;

    TQuarvoPanel* FramePanel;
    TQuarvoCheckBox* CBDistinct;
    TQuarvoLabel* LB1;
    TQuarvoCheckBox* CBIgnoreSQLE;

    void CBDistinctClick();
    void CBIgnoreSQLEClick();
};

class TQFRM_QQTemplateJoin : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQTemplateJoin, TQ3PropertyFrame)
public:
    explicit TQFRM_QQTemplateJoin(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQTemplateJoin* TemplateJoin() const;

    TQuarvoPanel* FramePanel;
    TQuarvoMemo* EDFrom;

    // The text on one line: every line break a blank, then trimmed.
    void EDFromChange();
};

class TQFRM_QQTemplateWhereFields : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQTemplateWhereFields, TQ3PropertyFrame)
public:
    explicit TQFRM_QQTemplateWhereFields(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQTemplateWhereFields* WhereFields() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBProjectIDField;
    TQuarvoEdit* EDProjectIDField;
    TQuarvoLabel* LBLocationIDField;
    TQuarvoEdit* EDLocationIDField;
    TQuarvoLabel* LBInvIDField;
    TQuarvoEdit* EDInvIDField;

    void EDFieldChange();
};

class TQFRM_QQTemplateDestFields : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQTemplateDestFields, TQ3PropertyFrame)
public:
    explicit TQFRM_QQTemplateDestFields(QWidget* AOwner);
    // The eight rows PRJ_ID, LOCID, INVID, XCOORD, YCOORD, GEOWKT, OID and EPSG with their fields.
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQTemplateDestFields* DestFields() const;

    TQuarvoPanel* FramePanel;
    TQuarvoValueListEditor* ValueList;

    // All eight fields from the rows, trimmed; one change reported.
    void ValueListChange();
};

class TQFRM_QQUserSQL : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQUserSQL, TQ3PropertyFrame)
public:
    explicit TQFRM_QQUserSQL(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QQUserSQL* UserSQL() const;

    TQuarvoPanel* FramePanel;
    TQuarvoMemo* EDSQL;

    void EDSQLChange();
};

// Loads the mapping when bound; every grid change stores the whole grid text. Posts no change.
class TQFRM_UserSQLFieldMapping : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UserSQLFieldMapping, TQ3PropertyFrame)
public:
    explicit TQFRM_UserSQLFieldMapping(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    TQClass_UserSQLFieldMapping* FieldMapping() const;

    TQuarvoPanel* FramePanel;
    TQuarvoValueListEditor* FVLEditor;

    void FVLEditorChange();

private:
    bool FLoading = false;
};

} // namespace quarvo

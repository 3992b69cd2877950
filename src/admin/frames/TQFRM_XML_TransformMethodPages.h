// The property pages of the settings of the XML transform methods: code transformation, macro, table generator,
// layer query with its single conditions, coordinates, SEP3 colours and genetic terms, WKT coordinates and the
// common-parent search.
//
// Macro memos are stored cleaned: the code-transformation, macro and WKT pages drop every carriage return and trim
// blanks at both ends, so lines stay separated by line feeds; the common-parent page stores its macro as one
// trimmed line. The pages validate nothing; loading the code list of a code transformation while its page fills
// raises nothing, so a missing or unreadable code-list database leaves the page usable.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_XML_TransformItem_ColorSEP3;
class TQClass_XML_TransformItem_Coord;
class TQClass_XML_TransformItem_GeneseSEP3;
class TQClass_XML_TransformItem_Macro;
class TQClass_XML_TransformItem_Simple;
class TQClass_XML_TransformItem_SingleLayerQuery;
class TQClass_XML_TransformItem_SLQ;
class TQClass_XML_TransformItem_Table;
class TQClass_XML_TransformItem_TreeMatch;
class TQClass_XML_TransformItem_WKTCoords;
class TQuarvoButton;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;

// A macro memo's text as the macro pages store it: no carriage return, trimmed.
QString CleanedMacroText(const QString& AText);
// As the common-parent page stores it: one line, trimmed.
QString OneLineMacroText(const QString& AText);

class TQFRM_XML_TransformItem_Simple : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_Simple, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_Simple(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_Simple* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_SourceTable;
    TQuarvoLabel* LB2;
    TQuarvoMemo* Memo1;
    TQuarvoLabel* LB_Condition;
    TQuarvoEdit* Edit_Condition;
    TQuarvoRadioButton* RB_Internal;
    TQuarvoRadioButton* RB_DBTable;
    TQuarvoLabel* LB3;
    TQuarvoEdit* Edit_ListName;

    void RBClick();
};

class TQFRM_XML_TransformItem_Macro : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_Macro, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_Macro(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_Macro* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoMemo* Memo1;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_Condition;
};

class TQFRM_XML_TransformItem_Table : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_Table, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_Table(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_Table* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_Table;
    TQuarvoEdit* Edit_SourceTable;
    TQuarvoRadioButton* RB_QuarvoTable;
    TQuarvoRadioButton* RB_ExternalTable;
    TQuarvoLabel* LB_RecordCondition;
    TQuarvoEdit* Edit_RecordCondition;
    TQuarvoLabel* LB_TableConditions;
    TQuarvoRadioButton* RB_multiplySubnodes;
    TQuarvoRadioButton* RB_multiplySelf;
    TQuarvoCheckBox* Check_RecordsAvail;

    void GeneratorClick();
};

class TQFRM_XML_TransformItem_SLQ : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_SLQ, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_SLQ(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_SLQ* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoCBDropDown* CB_SourceField;
    TQuarvoButton* Btn_Import;
};

class TQFRM_XML_TransformItem_SingleLayerQuery : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_SingleLayerQuery, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_SingleLayerQuery(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_SingleLayerQuery* Item() const;
    // The dictionary of the source field in the source table's core structure; none when either is missing.
    TQClass_Dictionary* SourceDictionary() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoLabel* LB2;
    TQuarvoMemo* ED_Conditions;
    TQuarvoLabel* LB3;
    TQuarvoEdit* Edit_DestKey;
    TQuarvoSpeedButton* Btn_DictionarySearch;
    TQuarvoSpeedButton* Btn_DictionaryWildcard;
    // The layer query's source field and the source table of the enclosing table generator.
    QString SourceField;
    QString SourceTable;

    void Btn_DictionarySearchClick();
    void Btn_DictionaryWildcardClick();
};

class TQFRM_XML_TransformItem_Coord : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_Coord, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_Coord(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_Coord* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_SourceEPSGMacro;
    TQuarvoEdit* Edit_SourceEPSGMacro;
    TQuarvoLabel* LB_DestEPSGMacro;
    TQuarvoEdit* Edit_DestEPSGMacro;
    TQuarvoLabel* LB_XCoordMacro;
    TQuarvoEdit* Edit_XCoordMacro;
    TQuarvoLabel* LB_YCoordMacro;
    TQuarvoEdit* Edit_YCoordMacro;
    TQuarvoLabel* LB_ZCoordMacro;
    TQuarvoEdit* Edit_ZCoordMacro;
    TQuarvoLabel* LB_ListName;
    TQuarvoEdit* Edit_ListName;
    TQuarvoRadioButton* RB_Use3D;
    TQuarvoRadioButton* RB_Use2D;
};

class TQFRM_XML_TransformItem_ColorSEP3 : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_ColorSEP3, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_ColorSEP3(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_ColorSEP3* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_ListName;
    TQuarvoEdit* Edit_ListName;
    TQuarvoLabel* LB_ColorTarget;
    TQuarvoRadioButton* RB_Color;
    TQuarvoRadioButton* RB_Mixture;
};

class TQFRM_XML_TransformItem_GeneseSEP3 : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_GeneseSEP3, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_GeneseSEP3(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_GeneseSEP3* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_ListName;
    TQuarvoEdit* Edit_ListName;
};

class TQFRM_XML_TransformItem_WKTCoords : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_WKTCoords, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_WKTCoords(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_WKTCoords* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoMemo* Memo1;
};

class TQFRM_XML_TransformItem_TreeMatch : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem_TreeMatch, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem_TreeMatch(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_TransformItem_TreeMatch* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoMemo* Memo1;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_Separator;
    TQuarvoLabel* LB3;
    TQuarvoCBDropDown* Cbx_Dictionary;
    TQuarvoLabel* LB4;
    TQuarvoEdit* Edit_ListName;
};

void RegisterXMLTransformMethodPages();

} // namespace quarvo

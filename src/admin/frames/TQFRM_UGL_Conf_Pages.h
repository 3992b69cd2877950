// The property pages of a ground-description standard in the configuration editor: the standard, a property, a
// ground type and a ground type's use of a property, a description type, a translation style-sheet set and one of its
// style sheets, a default text macro, the sample settings and a mask header. The identifier spin edits store values
// clamped to 0..100, the dictionary and style-sheet macro edits at most 8 characters in upper case. The standard and
// property pages create the empty dictionaries the standard names as files of the system library (descriptor +
// ".QSD").
//
// A standard list holds "(Automatic)" and, sorted, every translation type whose sign table is installed as
// "name [number]". A stored number that no line carries shows the first line and stays stored until another line is
// chosen; so does a description type's style-sheet reference that names no style sheet (it shows no line).
//
// Creating a dictionary does nothing for an empty descriptor or one that holds "\", "/" or "..", which would name a
// file outside the system library, nor for a property outside a standard. An existing file is replaced only when
// the user answers Yes to 2996; errors of writing the file reach the error dialog.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_UGL_Conf_DefaultMacro;
class TQClass_UGL_Conf_DescriptionType;
class TQClass_UGL_Conf_GroundType;
class TQClass_UGL_Conf_MaskHeader;
class TQClass_UGL_Conf_Property;
class TQClass_UGL_Conf_PropertyLink;
class TQClass_UGL_Conf_Samples;
class TQClass_UGL_Conf_Standard;
class TQClass_UGL_Conf_TransStyleSheet;
class TQClass_UGL_Conf_TransStyleSheets;
class TQFRM_MaskItem_Label;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// Whether a typed descriptor names a file inside the system library: not empty, no "\", "/" or "..".
bool IsPlainDictionaryDescriptor(const QString& ADescriptor);
// The kinds of dictionary a standard (1) and a property (2) create.
inline constexpr int UGLStandardDictionaryKind = 1;
inline constexpr int UGLPropertyDictionaryKind = 2;
// Creates the empty dictionary file of the standard (system library + descriptor + ".QSD") after the replace
// question for an existing file, then reports it; false when nothing was written.
bool CreateUGLDictionary(int AKind, const TQClass_UGL_Conf_Standard& AStandard, const QString& ADescriptor,
                         const QString& AName, const QString& ADelimiters);

class TQFRM_UGL_Conf_Standard : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_Standard, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_Standard(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_UGL_Conf_Standard* Standard() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBGUID;
    TQuarvoSpinEdit* EDGUID;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBDictIB;
    TQuarvoEdit* EDDictIB;
    TQuarvoButton* BTCreateIB;
    TQuarvoLabel* LBDictUS;
    TQuarvoEdit* EDDictUS;
    TQuarvoButton* BTCreateUS;
    TQuarvoLabel* lbl_DictLanguage;
    TQuarvoCBDropDown* ddl_Language;

    void ddl_LanguageChange();
};

class TQFRM_UGL_Conf_Property : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_Property, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_Property(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_UGL_Conf_Property* Property() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBGUID;
    TQuarvoSpinEdit* EDGUID;
    TQuarvoLabel* LBName;
    TQuarvoButtonEdit* EDName;
    TQuarvoLabel* LB2;
    TQuarvoEdit* EDDictionary;
    TQuarvoLabel* LBDelis;
    TQuarvoEdit* EDDelis;
    TQuarvoButton* BTCreate;

    void BTCreateClick();
};

class TQFRM_UGL_Conf_GroundType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_GroundType, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_GroundType(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_UGL_Conf_GroundType* GroundType() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBGUID;
    TQuarvoSpinEdit* EDGUID;
    TQuarvoLabel* LBName;
    TQuarvoButtonEdit* EDName;
    TQuarvoLabel* LBCode;
    TQuarvoEdit* EDCode;
    TQuarvoLabel* LBMacro;
    TQuarvoEdit* EDMacro;
};

class TQFRM_UGL_Conf_PropertyLink : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_PropertyLink, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_PropertyLink(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_UGL_Conf_PropertyLink* Link() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBGUID;
    TQuarvoSpinEdit* EDGUID;
    TQuarvoCheckBox* CBMainVis;
    TQuarvoCheckBox* CBMainReq;
    TQuarvoCheckBox* CBSubVis;
    TQuarvoCheckBox* CBSubReq;
};

// A description type: its name, the translation style sheet by macro name, the translation standard of its text
// macro, the data-source macro and the text macro.
class TQFRM_UGL_Conf_DescriptionType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_DescriptionType, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_DescriptionType(QWidget* AOwner);
    // Fills the style-sheet line per style sheet of the enclosing standard and the standard list; both stay empty
    // outside a standard.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_UGL_Conf_DescriptionType* DescriptionType() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_Name;
    TQuarvoEdit* tbx_Name;
    TQuarvoLabel* lbl_Stylesheet;
    TQuarvoCBDropDown* CB_Stylesheet;
    TQuarvoLabel* lbl_TRC;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* lbl_Macro;
    TQuarvoEdit* tbx_Macro;
    TQuarvoLabel* LBMacro;
    TQuarvoMemo* EDMacro;

    // The macro name in the last square brackets of the chosen line, unless it is empty.
    void CB_StylesheetChange();
};

// A translation style-sheet set: the standard's default set shows its fixed name and macro and always validates; a
// set of the extended list (class 880) needs a name and a macro name.
class TQFRM_UGL_Conf_TransStyleSheets : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_TransStyleSheets, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_TransStyleSheets(QWidget* AOwner);
    void SetupEdits() override;
    // The samples "Special translation" and "SPECTRANS", written into the set as typed text would be.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // False with 1035 (caption 1635) for a set of the extended list without name or macro name.
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_UGL_Conf_TransStyleSheets* StyleSheets() const;
    // Whether the set lies in the standard's extended list.
    bool IsExtended() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBMacro;
    TQuarvoEdit* EDMacro;
    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
};

// One XSLT document of a style-sheet set, edited as stored; the page fills its host.
class TQFRM_UGL_Conf_TransStyleSheet : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_TransStyleSheet, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_TransStyleSheet(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_UGL_Conf_TransStyleSheet* StyleSheet() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBXSL;
    TQuarvoMemo* MemoXSL;
};

// A default text macro and the translation standard it is for.
class TQFRM_UGL_Conf_DefaultMacro : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_DefaultMacro, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_DefaultMacro(QWidget* AOwner);
    // Fills the standard list, then shows the macro's standard and text.
    void SetupEdits() override;
    TQClass_UGL_Conf_DefaultMacro* DefaultMacro() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* LBMacro;
    TQuarvoMemo* EDMacro;
};

// The test types whose samples get ground descriptions, comma-separated as typed.
class TQFRM_UGL_Conf_Samples : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_Samples, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_Samples(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_UGL_Conf_Samples* Samples() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBTypes;
    TQuarvoMemo* MemoTypes;
};

// A title line of a ground type's input mask: the number of the property it stands before (0..100) and, in the
// sub-frame "SubFrameLabel" 5 pixels below the number, the title's text item.
class TQFRM_UGL_Conf_MaskHeader : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Conf_MaskHeader, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Conf_MaskHeader(QWidget* AOwner);
    // The sub-frame is bound to the header's text item with the same handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_UGL_Conf_MaskHeader* MaskHeader() const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* PNTop;
    TQuarvoLabel* LBID;
    TQuarvoSpinEdit* EDGUID;
    TQFRM_MaskItem_Label* LabelFrame;
};

void RegisterUGLConfPages();

} // namespace quarvo

// The property pages of a ground-description standard in the configuration editor: the standard, a property, a
// ground type and a ground type's use of a property. The identifier spin edits store values clamped to 0..100, the
// dictionary edits at most 8 characters in upper case. The standard and property pages create the empty
// dictionaries the standard names as files of the system library (descriptor + ".QSD").
//
// Creating a dictionary does nothing for an empty descriptor or one that holds "\", "/" or "..", which would name a
// file outside the system library, nor for a property outside a standard. An existing file is replaced only when
// the user answers Yes to 2996; errors of writing the file reach the error dialog.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_UGL_Conf_GroundType;
class TQClass_UGL_Conf_Property;
class TQClass_UGL_Conf_PropertyLink;
class TQClass_UGL_Conf_Standard;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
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

void RegisterUGLConfPages();

} // namespace quarvo

// The property frames of publications: in the properties dialog the publication itself (name, icon, hint), where
// it is offered, and each kind of element; in the "Publish and export" window the method list's hint, the settings
// of a publication's run (hint, parameter values, the run-time settings of its elements) and those of one
// save-data element.
//
// Every frame fills its controls with the filling flag set and writes each change into its object at once; nothing
// is written while it fills. The frames check no values: the checks run before a run and when the editor validates
// the publication. An icon file of another size than 48 x 48 shows 2271 and changes nothing; a file that is no
// image raises the image reader's error.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

class QPushButton;

namespace quarvo {

class TQClass_Publication;
class TQClass_PublicationConfig;
class TQClass_PublicationElementExportGroundDesc;
class TQClass_PublicationElementSQLExecute;
class TQClass_PublicationElementSaveData;
class TQClass_PublicationMethodUserConfig;
class TQuarvoButtonEdit;
class TQuarvoCaptionPanel;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpinEdit;

class TQFRM_Publication : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Publication, TQ3PropertyFrame)
public:
    explicit TQFRM_Publication(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_Publication* Publication() const;
    // The icon from a PNG file of exactly 48 x 48 pixels, written again as PNG.
    void BTLoadSymbolClick();
    // Loads the icon from the file (the dialog's part left out); false when its size is wrong (2271 shown).
    bool LoadSymbolFromFile(const QString& AFileName);
    void BTRemSymbolClick();
    void RefreshSymbol();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBQOMName;
    TQuarvoButtonEdit* EDQOMName;
    TQuarvoLabel* LBQOMSymbol;
    TQuarvoImage* MethodImage;
    QPushButton* BTLoadSymbol;
    QPushButton* BTRemSymbol;
    TQuarvoLabel* LBHint;
    TQuarvoMemo* MemoHint;
    QPushButton* BTHintLocalize;
};

class TQFRM_PublicationConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationConfig(QWidget* AOwner);
    void SetupEdits() override;
    // The memo shows the example line "LOCTYPE=ENISOBOR".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PublicationConfig* Config() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBQOMClasses;
    TQuarvoCheckBox* CBDatabase;
    TQuarvoCheckBox* CBProject;
    TQuarvoCheckBox* CBObjectQuery;
    TQuarvoCheckBox* CBObject;
    TQuarvoCheckBox* CBMespointQuery;
    TQuarvoCheckBox* CBMesPoint;
    TQuarvoLabel* LBConditions;
    TQuarvoMemo* MemoConditions;

private:
    // The check boxes with the node class numbers they stand for.
    std::vector<std::pair<TQuarvoCheckBox*, quint32>> FClassBoxes;
};

class TQFRM_PublicationElementSQLExecute : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationElementSQLExecute, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationElementSQLExecute(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_PublicationElementSQLExecute* Element() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBDescription;
    TQuarvoMemo* MemoDescription;
    TQuarvoGroupBox* GB_Options;
    TQuarvoCheckBox* CBActive;
    TQuarvoCheckBox* CBIgnoreSQLE;
    TQuarvoCheckBox* CBChilds;
    TQuarvoCheckBox* CBSelectData;
};

class TQFRM_PublicationElementSaveData : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationElementSaveData, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationElementSaveData(QWidget* AOwner);
    void SetupEdits() override;
    // Name text 2438, the first format and the third heading.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PublicationElementSaveData* Element() const;
    // The extension list is enabled exactly when a file name is configured for the current language.
    void CheckEnabled();

    TQuarvoPanel* FramePanel;
    TQuarvoGroupBox* GB_Name;
    TQuarvoEdit* EDName;
    TQuarvoGroupBox* GB_Format;
    TQuarvoCBDropDownList* CBFormat;
    TQuarvoGroupBox* GB_Header;
    TQuarvoCBDropDownList* CBHeaderType;
    TQuarvoGroupBox* GB_FileName;
    TQuarvoLabel* LBFileName;
    TQuarvoButtonEdit* EDFileName;
    TQuarvoLabel* LBFileNameEnh;
    TQuarvoCBDropDownList* CBFileNameEnh;
    TQuarvoGroupBox* GB_Excel;
    TQuarvoLabel* LBExcelWSName;
    TQuarvoButtonEdit* EDExcelWSName;
    TQuarvoLabel* LBWSIndex;
    TQuarvoSpinEdit* EDWSIndex;
    TQuarvoCheckBox* CBExcelAppend;
};

class TQFRM_PublicationElementExportGroundDesc : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationElementExportGroundDesc, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationElementExportGroundDesc(QWidget* AOwner);
    // The type list is filled from the ground-description standard of the object-type definitions.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_PublicationElementExportGroundDesc* Element() const;

    TQuarvoPanel* FramePanel;
    TQuarvoCaptionPanel* CaptionPanel;
    TQuarvoLabel* lbl_DescriptionType;
    TQuarvoCBDropDownList* ddl_DescriptionTypes;
};

// A caption panel filling the frame: the unpacking of data sequences, or closing the database.
class TQFRM_PublicationElementUnzipDataSequences : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationElementUnzipDataSequences, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationElementUnzipDataSequences(QWidget* AOwner);
    TQuarvoPanel* FramePanel;
    TQuarvoCaptionPanel* CaptionPanel;
};

class TQFRM_PublicationElementCloseDatabase : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationElementCloseDatabase, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationElementCloseDatabase(QWidget* AOwner);
    TQuarvoPanel* FramePanel;
    TQuarvoCaptionPanel* CaptionPanel;
};

// The method list: 2458 without methods, else 2278.
class TQFRM_PublicationMethods : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethods, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethods(QWidget* AOwner);
    void SetupEdits() override;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBHint;
};

// The settings of a publication's run: the hint, then the parameter values ("SubFrame0") and the run-time
// settings of each active element that has them ("SubFrame" + its position from 1); the method's progress and
// end events drive the busy window and the end message.
class TQFRM_PublicationMethodUserConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodUserConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethodUserConfig(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_PublicationMethodUserConfig* Method() const;
    const std::vector<TQ3PropertyFrame*>& SubFrames() const { return FSubFrames; }

    TQuarvoPanel* FramePanel;
    TQuarvoCaptionPanel* HintPanel;

private:
    std::vector<TQ3PropertyFrame*> FSubFrames;
};

// The run-time settings of one save-data element: format and headings where the configuration leaves them to the
// user, and the target file.
class TQFRM_PublicationElementSaveData_Options : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationElementSaveData_Options, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationElementSaveData_Options(QWidget* AOwner);
    // Hides the groups that are not shown; the frame is as high as the shown ones.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_PublicationElementSaveData* Element() const;
    void CheckEnabled();
    // The file dialog of the final format; the Access dialog returns database and table joined by "|".
    void EDFileButtonClick();

    TQuarvoPanel* FramePanel;
    TQuarvoGroupBox* GB_Format;
    TQuarvoCBDropDownList* CBFormat;
    TQuarvoGroupBox* GB_Header;
    TQuarvoCBDropDownList* CBHeaderType;
    TQuarvoGroupBox* GB_File;
    TQuarvoButtonEdit* EDFile;
};

// Registers the frames of this unit and of the SQL frames.
void RegisterPublicationFrameClasses();

} // namespace quarvo

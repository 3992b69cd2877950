// The pages of the web-portal links of layout elements and of a graphic's web settings: the condition link, the
// link with its kind, the targets of each kind (portal page, portal report, page change, website, document), the
// object identifiers, queries, quick settings and their parameters, and the web configuration.
//
// Every change goes into the object at once. Codes: 293 after a condition link's name, 299 after a setting of the
// web configuration, 203 after everything else. Button edits open the macro editor (or the selection dialog) at the
// page's centre; a confirmed editor's result goes through the edit's change handler.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <functional>

class QCheckBox;
class QEvent;
class QPushButton;
class QGroupBox;
class QRadioButton;

namespace quarvo {

class TQClass_QLConditionLink;
class TQClass_QLGetPortalPage;
class TQClass_QLGetPortalReport;
class TQClass_QLGoToPage;
class TQClass_QLGoToURL;
class TQClass_QLGraphicWebConfig;
class TQClass_QLLink;
class TQClass_QLObjectID;
class TQClass_QLQLSetting;
class TQClass_QLQuery;
class TQClass_QLShowDocument;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoGDIComboBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// The shared part: the group-box panel that holds the controls.
class TQFRM_QLLinkPage : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QLLinkPage, TQ3PropertyFrame)
public:
    explicit TQFRM_QLLinkPage(QWidget* AOwner);
    TQuarvoPanel* FramePanel = nullptr;

protected:
    template <class T> T* Edited() const { return dynamic_cast<T*>(GetPropertyClassObject()); }
    // A caption label on the panel.
    TQuarvoLabel* AddLabel(const QString& ACaption);
    TQuarvoButtonEdit* AddButtonEdit(const char* AName);
    QRadioButton* AddRadio(quint16 AText, const char* AName, QWidget* AParent = nullptr);
    // The panel as high as its controls need; the constructors end with it.
    void FitPanel();
    // Runs AChange outside the set-up, then reports ACode.
    void Change(quint16 ACode, const std::function<void()>& AChange);
};

class TQFRM_QLConditionLink : public TQFRM_QLLinkPage {
    QUARVO_FRAME_CLASS(TQFRM_QLConditionLink, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLConditionLink(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QLConditionLink* ConditionLink() const;
    // The cell formats only for a cell content condition, the memo for any condition.
    void EnableControls();
    // The macro editor on the condition; a confirmed result, trimmed, into memo and condition.
    void TextMemoEnter();

    TQuarvoLabel* LBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    QRadioButton* RBNo = nullptr;
    QRadioButton* RBConditionRecord = nullptr;
    QRadioButton* RBCondResult = nullptr;
    TQuarvoLabel* LBCondition = nullptr;
    TQuarvoMemo* TextMemo = nullptr;
    QGroupBox* GBCellFormat = nullptr;
    QRadioButton* RBNum = nullptr;
    QRadioButton* RBAlpha = nullptr;
    QRadioButton* RBDate = nullptr;
    QRadioButton* RBTimeStamp = nullptr;
    TQuarvoLabel* LBFontColor = nullptr;
    TQuarvoGDIComboBox* CBFontColor = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};

class TQFRM_QLLink : public TQFRM_QLLinkPage {
    QUARVO_FRAME_CLASS(TQFRM_QLLink, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLLink(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QLLink* Link() const;
    void KindClick();
    void BTCreateClick();

    QRadioButton* RBNone = nullptr;
    QRadioButton* RBGetPortalPage = nullptr;
    QRadioButton* RBGoToPage = nullptr;
    QRadioButton* RBGetPortalReport = nullptr;
    QRadioButton* RBGetPortalData = nullptr;
    QRadioButton* RBGoToURL = nullptr;
    QRadioButton* RBShowDocument = nullptr;
    TQuarvoLabel* LBHRef = nullptr;
    TQuarvoMemo* HREF = nullptr;
    QPushButton* BTCreate = nullptr;
};

class TQFRM_QLGetPortalPage : public TQFRM_QLLinkPage {
    QUARVO_FRAME_CLASS(TQFRM_QLGetPortalPage, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLGetPortalPage(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QLGetPortalPage* PortalPage() const;

    TQuarvoLabel* LBName = nullptr;
    TQuarvoButtonEdit* EDName = nullptr;
    QGroupBox* Goup_CreateOption = nullptr;
    QRadioButton* RB_CreateHTMLPage = nullptr;
    QRadioButton* RB_CreateImageOnly = nullptr;
    QRadioButton* RB_CreatePDF = nullptr;
};

class TQFRM_QLGetPortalReport : public TQFRM_QLLinkPage {
    QUARVO_FRAME_CLASS(TQFRM_QLGetPortalReport, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLGetPortalReport(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QLGetPortalReport* PortalReport() const;

    TQuarvoLabel* LBLLName = nullptr;
    TQuarvoButtonEdit* EDLLName = nullptr;
    TQuarvoLabel* LBRepName = nullptr;
    TQuarvoButtonEdit* EDRepName = nullptr;
};

class TQFRM_QLGoToPage : public TQFRM_QLLinkPage {
    QUARVO_FRAME_CLASS(TQFRM_QLGoToPage, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLGoToPage(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QLGoToPage* GoToPage() const;

    QRadioButton* RBFirst = nullptr;
    QRadioButton* RBPrev = nullptr;
    QRadioButton* RBNext = nullptr;
    QRadioButton* RBLast = nullptr;
    QCheckBox* CBImage = nullptr;
};

// The one-field pages: a button edit for one text property of the object, stored as typed or trimmed, opening
// the macro editor on its button (and, where set, on entering it).
class TQFRM_QLTextFieldPage : public TQFRM_QLLinkPage {
public:
    TQFRM_QLTextFieldPage(QWidget* AOwner, const QString& ACaption, const char* AEditName);
    void SetupEdits() override;
    void EditChange();
    void OpenEditor();

    TQuarvoLabel* Label = nullptr;
    TQuarvoButtonEdit* Edit = nullptr;

protected:
    struct TFieldRules {
        int PropID = 1;
        bool Trimmed = false;
        bool RefreshCaption = false;
        bool OpenOnEnter = false;
        // the editor: macro type, caption; with an info text the caption-and-info entry
        int MacroType = 2;
        QString Caption;
        QString InfoText;
        // the editor starts from the edit's text, else from the stored value
        bool StartFromEdit = false;
    };
    virtual TFieldRules Rules() const = 0;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};

class TQFRM_QLGoToURL : public TQFRM_QLTextFieldPage {
    QUARVO_FRAME_CLASS(TQFRM_QLGoToURL, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLGoToURL(QWidget* AOwner);
    TQuarvoLabel* LBURL = nullptr;
    TQuarvoButtonEdit* EDURL = nullptr;

protected:
    TFieldRules Rules() const override;
};

class TQFRM_QLShowDocument : public TQFRM_QLTextFieldPage {
    QUARVO_FRAME_CLASS(TQFRM_QLShowDocument, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLShowDocument(QWidget* AOwner);
    TQuarvoLabel* LBPar = nullptr;
    TQuarvoButtonEdit* EDPar = nullptr;

protected:
    TFieldRules Rules() const override;
};

class TQFRM_QLObjectID : public TQFRM_QLTextFieldPage {
    QUARVO_FRAME_CLASS(TQFRM_QLObjectID, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLObjectID(QWidget* AOwner);
    TQuarvoButtonEdit* EDObjectID = nullptr;

protected:
    TFieldRules Rules() const override;
};

class TQFRM_QLQueryParam : public TQFRM_QLTextFieldPage {
    QUARVO_FRAME_CLASS(TQFRM_QLQueryParam, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLQueryParam(QWidget* AOwner);
    TQuarvoLabel* LBParam = nullptr;
    TQuarvoButtonEdit* EDParam = nullptr;

protected:
    TFieldRules Rules() const override;
};

class TQFRM_QLQLSettingParam : public TQFRM_QLTextFieldPage {
    QUARVO_FRAME_CLASS(TQFRM_QLQLSettingParam, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLQLSettingParam(QWidget* AOwner);
    TQuarvoLabel* LBParam = nullptr;
    TQuarvoButtonEdit* EDParam = nullptr;

protected:
    TFieldRules Rules() const override;
};

class TQFRM_QLQuery : public TQFRM_QLLinkPage {
    QUARVO_FRAME_CLASS(TQFRM_QLQuery, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLQuery(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QLQuery* Query() const;

    TQuarvoLabel* LBName = nullptr;
    TQuarvoButtonEdit* EDName = nullptr;
    TQuarvoLabel* LBExtP = nullptr;
    TQuarvoMemo* ExtParams = nullptr;
};

class TQFRM_QLQLSetting : public TQFRM_QLLinkPage {
    QUARVO_FRAME_CLASS(TQFRM_QLQLSetting, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLQLSetting(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QLQLSetting* Setting() const;
    void EDQVCChange();
    void EDQVCButtonClick();

    TQuarvoImage* Leg1 = nullptr;
    TQuarvoButtonEdit* EDQVC = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};

class TQFRM_QLGraphicWebConfig : public TQFRM_QLLinkPage {
    QUARVO_FRAME_CLASS(TQFRM_QLGraphicWebConfig, TQFRM_QLLinkPage)
public:
    explicit TQFRM_QLGraphicWebConfig(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QLGraphicWebConfig* WebConfig() const;

    TQuarvoLabel* LBRes = nullptr;
    TQuarvoSpinEdit* EDResolution = nullptr;
    TQuarvoLabel* LBRefresh = nullptr;
    TQuarvoSpinEdit* EDRefresh = nullptr;
    TQuarvoLabel* LBBack = nullptr;
    TQuarvoGDIComboBox* BKColorBox = nullptr;
    TQuarvoLabel* LBTemp = nullptr;
    TQuarvoButtonEdit* Edit_Template = nullptr;
    QCheckBox* Check_UseWebCache = nullptr;
};

void RegisterLinkPages();

} // namespace quarvo

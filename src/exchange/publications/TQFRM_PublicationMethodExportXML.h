// The frame of the XML export: before the export the target folder, the template, the output type, the log and the
// configuration tester; from the start of the export a row per object with its state (image 374 started, 364
// written, 420 written with errors, 93 not writable), size and error report, a status bar, a progress bar and Stop.
// The options the user last exported with are kept per user ("ExportOptions" under "ChildWindows\XMLExport") and
// replace the method's stored options when the frame is set up.
//
// Failure behaviour: an error while choosing a template is raised again with 8283 and the template's name; an
// unreadable stored value of the options leaves the method's options as they are.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

#include <map>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quarvo {

class TQClass_PublicationMethodExportXML;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TStringList;

class TQFRM_PublicationMethodExportXML : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodExportXML, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethodExportXML(QWidget* AOwner);
    ~TQFRM_PublicationMethodExportXML() override;
    void SetupEdits() override;
    TQClass_PublicationMethodExportXML* Method() const;

    // ---- settings
    void Edit_DestpathChange();
    void Edit_DestpathButtonClick();
    void CB_DocsChange();
    void Btn_OpenConfigClick();
    void Check_OverrideClick();
    void Check_WriteLogFileClick();
    void RB_SetExportOutput();
    void CategoryPanelFlip();
    void Button_StopClick();

    // ---- the method's events
    void BeforeExecute(bool& AllowExecute);
    void AfterExecute();
    void ExportProgressBegin(int ACount);
    void ExportProgress(int AIndex, int ACount, const QString& AName);
    void ExportProgressEnd();
    void CanNotWriteFile(const QString& AName);
    void SingleItemStart(const QString& AName);
    void ProgressTextMessage(int AIndex, const QString& AText);
    void SingleItemFinish(int ARow, int ASizeKiB, int AImageIndex);
    void ProgressEventErrorDoc(int ARow, std::unique_ptr<TStringList> AReport);
    // Selecting a row stops the list from following new rows and shows the row's report.
    void ResultRowSelected();
    // The report of the row; none.
    const TStringList* RowReport(int ARow) const;
    bool AutoScroll() const { return FAutoScroll; }

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* TracingLabel;
    TQuarvoLabel* TracingCaption;
    QWidget* Panel_Settings;
    TQuarvoLabel* LB_Destpath;
    TQuarvoButtonEdit* Edit_Destpath;
    TQuarvoLabel* LB_Template;
    TQuarvoCBDropDownList* CB_Docs;
    QPushButton* Btn_OpenConfig;
    TQuarvoGroupBox* CategoryPanel1;
    TQuarvoMemo* Memo1;
    TQuarvoGroupBox* CategoryPanel2;
    TQuarvoRadioButton* RB_ExportToFiles;
    TQuarvoRadioButton* RB_ExportToZIP;
    TQuarvoCheckBox* Check_Override;
    TQuarvoCheckBox* Check_WriteLogFile;
    QWidget* Panel_ProcessView;
    TQuarvoLabel* LB_ExportedObjects;
    TQuarvoCxTreeList* ResultList;
    TQuarvoLabel* LB_ObjInfo;
    TQuarvoMemo* Memo_ItemInfo;
    QWidget* StatusBar;
    QLabel* StatusFields[3];
    QProgressBar* ProgressBar;
    QPushButton* Button_Stop;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void UpdateOverrideEnabled();
    void AddRow(int AImageIndex, const QString& AName, const QString& ASize);
    void ProcessPendingMessages();

    std::map<int, std::unique_ptr<TStringList>> FReports;
    bool FAutoScroll = true;
    bool FFinalDisplayDone = false;
    bool FFillingList = false;
    QString FProgressToken;
    bool FProgressOwned = false;
};

// Where the frame keeps the user's last export options.
inline const QString XMLExportRegistryPath = QStringLiteral("ChildWindows");
inline const QString XMLExportRegistrySection = QStringLiteral("XMLExport");
inline const QString XMLExportRegistryValue = QStringLiteral("ExportOptions");

} // namespace quarvo

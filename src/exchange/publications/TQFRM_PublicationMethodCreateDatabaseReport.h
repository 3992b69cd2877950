// The page of "Create report": the template and target files, the replace option and the input parameters of the
// template in a class edit panel without its tree. It binds the method's events: a run goes ahead only with every
// parameter filled; after a run the change protocol is shown, a confirmed report is saved, and the document goes
// back to its opened state for the next run.
//
// Failure behaviour: a template that cannot be opened raises out of the file choice (the error dialog shows it);
// the page then shows no parameters.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_PublicationMethodCreateDatabaseReport;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoClassEditPanel;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_PublicationMethodCreateDatabaseReport : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodCreateDatabaseReport, TQ3PropertyFrame)
public:
    // The page's height without parameters.
    static constexpr int BaseHeight = 265;

    explicit TQFRM_PublicationMethodCreateDatabaseReport(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // The page as high as its parameter panel plus BaseHeight.
    void AdjustFrameHandlerHeight() override;
    TQClass_PublicationMethodCreateDatabaseReport* Method() const;

    // The open dialog ("OpenODT"); a chosen template is opened and the parameter panel rebuilt.
    void btn_SelFile1Click();
    // The save dialog ("SaveODT").
    void btn_SelFile2Click();
    // Opens the template into the method's document and rebuilds the parameter panel (change code 340).
    void OpenTemplate(const QString& AFileName);
    void SetTargetFile(const QString& AFileName);
    void BeforeExecute(bool& AllowExecute);
    // The protocol dialog; a confirmed report is saved and reported; the document is reset in every case.
    void AfterExecute();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBHelp;
    TQuarvoLabel* lbl_Top1;
    TQuarvoLabel* lbl_FileOpen;
    TQuarvoButton* btn_SelFile1;
    TQuarvoLabel* lbl_Top2;
    TQuarvoLabel* lbl_FileOpen2;
    TQuarvoButton* btn_SelFile2;
    TQuarvoLabel* lbl_Top3;
    TQuarvoCheckBox* cbx_DoReplace;
    TQuarvoPanel* PNParams;
    // The parameters' editing panel; none while the template has no parameters.
    TQuarvoClassEditPanel* ParamsPanel = nullptr;

private:
    void RebuildParams();
};

} // namespace quarvo

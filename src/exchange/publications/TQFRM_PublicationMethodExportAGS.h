// The frame of the AGS export in "Publish and export": the export configuration, single files, the coding standard,
// the TRAN row in a grid and the optional list of groups. It binds the method's events: the busy window during the
// run, and before it the check of the TRAN row and the choice of the target file or folder.
//
// Failure behaviour: an invalid TRAN row shows the grid's message and the run does not start; a cancelled file or
// folder dialog sets the method's FCancel and starts nothing (the used configuration is written to the registry
// first).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

namespace quarvo {

class TQClass_PublicationMethod;
class TQClass_PublicationMethodExportAGS;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoLabel;
class TQuarvoPanel;

// The busy window over a method's run: started with the caption text and the maximum (cancel allowed), one action
// line per progress step (the window's cancel flag copied into the method's FCancel), stopped at the end.
void BindExportProgressEvents(TQClass_PublicationMethod& AMethod, quint16 ACaption);

class TQFRM_PublicationMethodExportAGS : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodExportAGS, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethodExportAGS(QWidget* AOwner);
    ~TQFRM_PublicationMethodExportAGS() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_PublicationMethodExportAGS* Method() const;

    void Edit_AGSConfigFileButtonClick();
    void Edit_AGSConfigFileChange();
    void CBSingleFilesClick();
    void ddl_DescriptionTypesClick();
    void cbx_UseBlockListClick();
    void OnNodeCheckChangedTreeList(TQuarvoCxTreeListNode* ANode);
    // The method's group list as checked rows.
    // The groups of the configuration, checked; with AKeepChoice the method keeps its block list and the groups on
    // it are the checked ones.
    void FillBlockTree(bool AKeepChoice);
    // The group list shows with the block list; PropertyChange(340).
    void UpdateVisibility();
    // The before-run check of the TRAN row and the choice of the target.
    void BeforeExecute(bool& AllowExecute);

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBHelp;
    TQuarvoLabel* LB_AGSExportConfig;
    TQuarvoButtonEdit* Edit_AGSConfigFile;
    TQuarvoCheckBox* CBSingleFiles;
    TQuarvoLabel* lbl_DescriptionType;
    TQuarvoCBDropDownList* ddl_DescriptionTypes;
    TQuarvoPanel* pan_Grid;
    TQuarvoLabel* lbl_GroupTran;
    TQuarvoCheckBox* cbx_UseBlockList;
    TQuarvoPanel* pan_Tree;
    TQuarvoCxGrid* FQuarvoCxGrid;
    TQuarvoCxTreeList* FQuarvoCxTreeList;
    bool FInFillBlockTree = false;
    QString FGDDesc;

private:
    // The description-type object of each entry of ddl_DescriptionTypes (none for "First borehole log").
    std::vector<TQ_Quarvo*> FDescriptionTypes;
};

} // namespace quarvo

// The document manager's enclosed levels: the document sets of the projects of a database, the objects of a
// project and the measuring points of an object, added below the primary set and removed again.
#include "archive/TADCMan.h"

#include "archive/TDlg_ADCSubParams.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentLink.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQAction.h"

#include <QCheckBox>

namespace quarvo {

namespace {

// The progress window of the loading, with its cancel button; nothing without one.
class TLevelProgress {
public:
    TLevelProgress() {
        if (!QAction) return;
        QAction->Start(2925, 2, {TQDActionOption::qdaOpt_AllowCancel});
        FStarted = true;
    }
    ~TLevelProgress() {
        if (FStarted) QAction->Stop();
    }
    // A copy would stop the same progress action a second time.
    TLevelProgress(const TLevelProgress&) = delete;
    TLevelProgress& operator=(const TLevelProgress&) = delete;
    void Restart(int AMax) const {
        if (!FStarted) return;
        QAction->SetMax(AMax);
        QAction->SetPosition(0);
    }
    // The step's text; false when the user cancelled.
    bool Step(const QString& AText) const {
        if (FStarted) QAction->SetActionTxtInc(AText);
        // The cancel flag is read even when no progress was started.
        return !ProgressCancelled;
    }

private:
    // Set only if this object started the action, so the destructor never stops one it did not
    // start.
    bool FStarted = false;
};

} // namespace

void TADCMan::CBSubDoksClick() {
    if (InSubDoksClick) return;
    // The setChecked calls below can trigger this method again; the flag ends the nested call, and
    // the guard resets it on every way out.
    const ScopedValue<bool> guard(InSubDoksClick, true);
    const bool checked = CBSubDoks->isChecked();
    if (!CheckLeave()) {
        // The box has already changed when the click arrives, so a refused leave turns it back.
        CBSubDoks->setChecked(!checked);
        return;
    }
    if (!checked) {
        // Saving must precede the removal, because the change marks sit on the sets that are about
        // to go.
        SaveDocumentChanges();
        RemoveEnclosedSets();
        return;
    }
    if (!ExecuteSubLevelsDialog(PrimaryLinkObjType, Sub1, Sub2, Sub3, AllObj, GetCenterPos())) {
        CBSubDoks->setChecked(false);
        return;
    }
    LoadEnclosedSets();
}

void TADCMan::RemoveEnclosedSets() {
    TQClass_DocumentsOfObject* primary = DocumentSet(0);
    if (!primary || !primary->TreeNode) return;
    TQuarvoTreeNode* root = primary->TreeNode;
    // Selection, list and remembered document are moved off the enclosed sets first, so none of
    // them still refers to a set when it is dropped.
    DocTreeView->SetCurrentNode(root);
    LV->Clear();
    LastRTFADCObj = nullptr;
    // Removes from the end and keeps child 0: with four children, those at 3, 2 and 1 go. The tree
    // nodes have to go before Truncate, since their data points to the sets.
    TQuarvoNodeTreeModel& model = *DocTreeView->NodeModel();
    while (root->Count() > 1) model.Remove(root->Items(root->Count() - 1));
    ADCColl->Truncate(1);
}

void TADCMan::LoadEnclosedSets() {
    TQClass_DocumentsOfObject* primary = DocumentSet(0);
    if (!primary || !primary->TreeNode || !TheDatabase) return;
    // Sums the links found on all levels; only if it stays 0 does the user get the message at the
    // end.
    int counter = 0;
    const TLevelProgress progress;
    TQuarvoTreeNode& root = *primary->TreeNode;
    if (PrimaryLinkObjType == TADC_TreeEntryType::AdcTet_Database) {
        auto links = CreateRoot<TQClass_DocumentLinks>();
        if (AllObj)
            TheDatabase->DOCUMENTS_GetAllDocumentsList(TADC_TreeEntryType::AdcTet_Database, QString(), -1,
                                                       primary->DocumentsReadOnly, *links);
        else
            TheDatabase->DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType::AdcTet_Database, QString(), -1,
                                                         primary->DocumentsReadOnly, *links);
        // Becomes false once the user cancels; the sets loaded up to then stay in the tree.
        bool going = true;
        if (links->Count() > 0) {
            counter += links->Count();
            going = AddEnclosedSets(root, *links, TADC_TreeEntryType::AdcTet_Project);
        }
        if (going && Sub2) {
            progress.Restart(links->Count() + 1);
            for (int i = 0; i < root.Count() && going; ++i) {
                TQuarvoTreeNode& child = *root.Items(i);
                auto* set = dynamic_cast<TQClass_DocumentsOfObject*>(child.Data());
                // The root can also have children that are no project sets; the cast and the link
                // type filter them out.
                if (!set || set->LinkType != TADC_TreeEntryType::AdcTet_Project) continue;
                going = progress.Step(child.Texts(0)) && LoadEnclosedLevel(child, *set, counter, false);
            }
        }
    } else if (PrimaryLinkObjType == TADC_TreeEntryType::AdcTet_Project ||
               PrimaryLinkObjType == TADC_TreeEntryType::AdcTet_Location) {
        LoadEnclosedLevel(root, *primary, counter, true);
    }
    if (counter == 0) MsgDlgRes(AllObj ? 2948 : 2949, 2925, TMsgDlgType::mtInformation);
}

// Loads what lies one level below ASet: the objects of a project or the measuring points of an
// object. With Sub3 a project calls this again for each object. False means cancelled; a level
// without links is a success.
bool TADCMan::LoadEnclosedLevel(TQuarvoTreeNode& ASetNode, TQClass_DocumentsOfObject& ASet, int& ACounter,
                                bool AShowSteps) {
    auto links = CreateRoot<TQClass_DocumentLinks>();
    const auto read = [&](TADC_TreeEntryType ALevel, int AObjectID) {
        if (AllObj)
            TheDatabase->DOCUMENTS_GetAllDocumentsList(ALevel, ASet.PRJID, AObjectID, ASet.DocumentsReadOnly, *links);
        else
            TheDatabase->DOCUMENTS_GetChildDocumentsList(ALevel, ASet.PRJID, AObjectID, ASet.DocumentsReadOnly, *links);
    };
    if (ASet.LinkType == TADC_TreeEntryType::AdcTet_Project) {
        read(TADC_TreeEntryType::AdcTet_Project, -1);
        if (links->Count() == 0) return true;
        ACounter += links->Count();
        // Nodes already below the project come before the new sets, which are appended. With two
        // existing children and three links the loop runs over the indexes 2 to 4.
        const int first = ASetNode.Count();
        if (!AddEnclosedSets(ASetNode, *links, TADC_TreeEntryType::AdcTet_Location)) return false;
        if (!Sub3) return true;
        // The progress shows the objects only when the loading started on the project.
        if (AShowSteps && QAction) {
            QAction->SetMax(links->Count() + 1);
            QAction->SetPosition(0);
        }
        for (int i = first; i < ASetNode.Count(); ++i) {
            TQuarvoTreeNode& child = *ASetNode.Items(i);
            auto* set = dynamic_cast<TQClass_DocumentsOfObject*>(child.Data());
            if (!set) continue;
            if (AShowSteps && QAction) QAction->SetActionTxtInc(child.Texts(0));
            if (ProgressCancelled) return false;
            if (!LoadEnclosedLevel(child, *set, ACounter, false)) return false;
        }
        return true;
    }
    if (ASet.LinkType == TADC_TreeEntryType::AdcTet_Location) {
        const int objectNumber = ASet.GetLOCID();
        // -1 stands for no object number, so there is nothing to read.
        if (objectNumber == -1) return true;
        read(TADC_TreeEntryType::AdcTet_Location, objectNumber);
        if (links->Count() == 0) return true;
        ACounter += links->Count();
        return AddEnclosedSets(ASetNode, *links, TADC_TreeEntryType::AdcTet_InvId);
    }
    return true;
}

// Creates one set per link, reads its documents and builds its subtree below AParentNode. False
// means the user cancelled; the links handled before that keep their sets and nodes.
bool TADCMan::AddEnclosedSets(TQuarvoTreeNode& AParentNode, const TQClass_DocumentLinks& ALinks,
                              TADC_TreeEntryType ALevel) {
    if (QAction) {
        QAction->SetMax(ALinks.Count() + 1);
        QAction->SetPosition(0);
    }
    const TQClass_DatabaseSettingsDocuments* settings = TheDatabase->DOCUMENTS_GetObjectTypeDefs();
    TQuarvoNodeTreeModel& model = *DocTreeView->NodeModel();
    for (int i = 0; i < ALinks.Count(); ++i) {
        const TQClass_DocumentLink* link = ALinks.Link(i);
        if (!link) continue;
        if (QAction) QAction->SetActionTxtInc(link->ADC_NAME());
        if (ProgressCancelled) return false;
        // Without settings both the read-only structure and the editing of automatic documents are
        // passed as false.
        TQClass_DocumentsOfObject* set =
            AddDocumentSet(link->ADC_PRJID(), link->ADC_INVID(), link->ADC_READONLY(),
                           settings && settings->FolderStructureReadOnly(), settings && settings->AllowEditAutoDocuments,
                           ALevel);
        // The documents are read before GenTree builds the subtree from the set.
        TheDatabase->DOCUMENTS_ReadDocumentsOfObject(*set);
        auto node = std::make_unique<TQuarvoTreeNode>(link->ADC_NAME());
        node->SetData(set);
        // Set and tree node now refer to each other; GenTree needs TreeNode as the place to build
        // below, so the assignment comes first.
        set->TreeNode = model.Insert(&AParentNode, -1, std::move(node));
        set->SetRootImageIndex();
        set->GenTree(model, set->TreeNode);
    }
    return true;
}

} // namespace quarvo

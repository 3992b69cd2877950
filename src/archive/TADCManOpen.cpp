// Opening and editing documents from the document manager: graphics, rich texts and maps in the program's own
// windows, every other document in its program through a file that the leave check takes back into the database;
// replacing a document's data; the description record on the description page.
#include "archive/TADCDescriptionEditor.h"
#include "archive/TADCMan.h"
#include "archive/TDlgAddADC.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "tables/TQClass_Record.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace quarvo {

namespace {

bool IsGraphicDocument(const TQClass_DocumentItem& AItem) {
    return AItem.IsFileType(QStringLiteral("QLO")) || AItem.IsFileType(QStringLiteral("QGF")) ||
           AItem.IsFileType(QStringLiteral("QLL"));
}

// The time taken when a file is handed out is later compared for plain inequality, so an older
// time counts as a change just like a newer one. A missing file gives an invalid time and
// therefore differs too.
QDateTime FileAge(const QString& AFileName) {
    return QFileInfo(AFileName).lastModified();
}

} // namespace

// The other window is not opened here: its identifier is queued in QuarvoStartupMethods and this
// dialog then ends with mrOk. When CanDestroyMethod refuses, nothing is queued and the window
// stays. A caller that hands over a document has to load it into its target before this call.
void TADCMan::CloseForStartup(TMethodIdent AMethod) {
    if (!CanDestroyMethod()) return;
    if (QuarvoStartupMethods)
        QuarvoStartupMethods->Add(std::make_unique<TQ3_StartupMethod>(qint32(MQ3_StartMethod), qint32(AMethod)));
    done(mrOk);
}

void TADCMan::BTOLEClick() {
    // CheckLeave comes before anything else because the OLE fields describe a single external
    // edit, and the last branch below overwrites them.
    if (!TheDatabase || !CheckLeave()) return;
    TQClass_DocumentItem* item = SelectedDocument();
    if (!item) return;
    if (IsGraphicDocument(*item)) {
        TQuarvoMethodForm* graphics = QuarvoMethodHandler ? QuarvoMethodHandler->GraphicMethodNeeded() : nullptr;
        if (!graphics) return;
        graphics->ADCLoadDocument(item, nullptr);
        CloseForStartup(TMethodIdent::CWT_GrfMain);
        return;
    }
    if (item->IsRTF()) {
        // the preview reads the text only while it is on; a text that cannot be read opens no editor
        if (!item->ADC_DATA) item->UnPrepareData();
        TheDatabase->DOCUMENTS_ADCPrepare(*item, {TADC_PrepareOption::AdcPo_RaiseException});
        // brought to the front when it is open, else opened for the started-at node
        TQuarvoMethodForm* editor = QuarvoMethodHandler
                                        ? QuarvoMethodHandler->ShowQuarvoMethod(TMethodIdent::CWT_ADCRTF, -1, QPoint(),
                                                                                TEW_PosType::ewpt_Ignore, QOMClass(),
                                                                                {}, nullptr)
                                        : nullptr;
        if (!editor) return;
        editor->ADCLoadDocument(item, nullptr);
        CloseForStartup(TMethodIdent::CWT_ADCRTF);
        return;
    }
    if (item->IsVYRAMap()) {
        // No document is handed over for a map; the identifier alone tells what to do,
        // CWT_RebuildVYRA when a map window is already open and CWT_VYRA to start one.
        const bool mapOpen = QuarvoMethods && QuarvoMethods->HasMethodForm(TMethodIdent::CWT_VYRA);
        CloseForStartup(mapOpen ? TMethodIdent::CWT_RebuildVYRA : TMethodIdent::CWT_VYRA);
        return;
    }
    const QString fileName = TheDatabase->DOCUMENTS_ADCPrepareOLE(*item, false);
    OLEADCObject = item;
    OLEFileName = fileName;
    // Taken after DOCUMENTS_ADCPrepareOLE, so that whatever this call does to the file is not
    // mistaken for an edit by the user.
    OLEFileAge = FileAge(fileName);
    OLEContainerActive = true;
    // A document stored in the database is edited through a copy that may be deleted afterwards. A
    // linked document is the user's own file, and CloseExternalEdit must leave it alone.
    OLETemporaryFile = item->StoredInDB();
    if (ADCOpenFileHandler) ADCOpenFileHandler(fileName);
    else ShellOpenFile(fileName);
}

// OLEADCObject and OLEFileName keep their last values; OLEContainerActive alone says whether they
// still count. The file has to be read back before this call, since a temporary one is gone
// afterwards.
void TADCMan::CloseExternalEdit() {
    if (OLEContainerActive && OLETemporaryFile && !OLEFileName.isEmpty()) QFile::remove(OLEFileName);
    OLEContainerActive = false;
    OLETemporaryFile = false;
}

void TADCMan::RePrepareDocument(TQClass_DocumentItem& AItem) {
    AItem.UnPrepareData();
    TheDatabase->DOCUMENTS_ADCPrepare(AItem, {});
    // Cleared before ShowPreview runs, so that the preview does not take this item for one it has
    // already shown with its former content.
    if (LastRTFADCObj == &AItem) LastRTFADCObj = nullptr;
    ShowPreview();
    ShowInfoPanel(false);
}

bool TADCMan::CheckLeaveExternalEdit() {
    if (!OLEContainerActive || !OLEADCObject || !TheDatabase) return true;
    TQClass_DocumentItem& item = *OLEADCObject;
    // The desktop's opener gives no process to watch, so whether the program still holds the file cannot be seen:
    // the user is asked every time. OK: he is still editing.
    if (MsgDlgButtons(GetTextFmt(2881, {item.ADC_NAME()}) + QLatin1Char('\n') + GetText(2895) +
                          QStringLiteral("\n\n") + GetText(2896),
                      GetText(2884), {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, TMsgDlgBtn::mbOK,
                      TMsgDlgType::mtConfirmation) != mrCancel)
        return false;
    // With 10:00 noted at opening, a file now at 10:05 is changed; one still at 10:00 is not, and
    // the edit ends without a second question.
    const bool changed = FileAge(OLEFileName) != OLEFileAge;
    // For a linked document the file is the document, so there is nothing to write back: the
    // loaded content is just prepared again when the file has changed.
    if (!item.StoredInDB()) {
        CloseExternalEdit();
        if (changed) RePrepareDocument(item);
        return true;
    }
    if (!changed) {
        CloseExternalEdit();
        return true;
    }
    const int answer = MsgDlgButtons(GetTextFmt(2883, {item.ADC_NAME()}), GetText(1732),
                                     {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, TMsgDlgBtn::mbYes,
                                     TMsgDlgType::mtConfirmation);
    // No gives up the edit, and the temporary file goes with its changes. Cancel keeps both and
    // stops the leaving.
    if (answer == mrNo) {
        CloseExternalEdit();
        return true;
    }
    if (answer != mrYes) return false;
    try {
        QFile file(OLEFileName);
        if (!file.open(QIODevice::ReadOnly))
            throw EQuarvoError::CreateStr(file.fileName() + QStringLiteral(": ") + file.errorString());
        const QByteArray data = file.readAll();
        file.close();
        // a failed write keeps the edit open and its file where it is
        if (!TheDatabase->DOCUMENTS_UpdateDocumentData(item, data, FromQDateTime(FileAge(OLEFileName)))) return false;
        // The temporary file may go only now that its bytes are in the database; after a failed
        // write it holds the sole copy of the changes.
        CloseExternalEdit();
        if (QOMClass()) QOMClass()->ADCObjectOLEChange(item);
        RePrepareDocument(item);
        // Pages of an open graphics window may show the document as well, so their windows are
        // told of the new data. Without such a window the pointer is null and the loop does not
        // run.
        auto* graphics = QuarvoMethods ? dynamic_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain))
                                       : nullptr;
        for (int i = 0; graphics && i < graphics->GRFPages().Count(); ++i)
            if (TGRF_Page* page = graphics->GRFPages().Page(i); page && page->GRFWin)
                page->GRFWin->ADCDataChanged(TheDatabase);
    } catch (const std::exception& E) {
        // An error before CloseExternalEdit leaves the edit open for another try. After it the new
        // data is already stored, but the leaving is stopped all the same.
        ShowApplicationException(E);
        return false;
    }
    return true;
}

// ---- replacing a document's data

void TADCMan::BTExchangeClick() {
    if (!TheDatabase || !CheckLeave()) return;
    TQuarvoTreeNode* treeNode = DocTreeView->Selected();
    TQClass_DocumentStructureNode* node = StructureNode(treeNode);
    TQClass_DocumentsOfObject* set = OwningSet(treeNode);
    TQClass_DocumentItem* old = SelectedDocument();
    if (!node || !set || !old || !NodeMayBeChanged(*node)) return;
    // The dialog adds the new document and deletes the old one in the database, and the old item
    // in memory is left to this method. A result of -1 means that nothing was replaced.
    const int id = ExecuteAddDocumentDialog(*TheDatabase, *set, node->Folder(), old, nullptr);
    if (id == -1) return;
    TQClass_DocumentItem* item = set->FindADCObjectByID(id);
    if (!item) return;
    // Both pointers must let go of the old item before FreeCollectionItem frees it, else they
    // would dangle.
    if (LastRTFADCObj == old) LastRTFADCObj = nullptr;
    if (OLEADCObject == old) OLEADCObject = nullptr;
    set->GetDocumentItems()->FreeCollectionItem(old);
    // The structure node keeps its place in the tree and merely points to the new document id.
    node->SetDocumentID(id);
    MarkStructureChanged(*set);
    treeNode->SetTexts(0, item->ADC_NAME());
    treeNode->SetImageIndex(item->GetTreeViewImageIndex());
    DocTreeView->SetCurrentNode(treeNode);
    DocTreeView->setFocus();
    DocTreeViewChange(treeNode);
    ShowInfoPanel(true);
}

// ---- the description page

void TADCMan::ShowDescriptionPage() {
    // The old editor works on the record of the document shown before, so it goes first, even when
    // the new selection has no description and the page stays empty.
    delete EditNote;
    EditNote = nullptr;
    LBMaskName->clear();
    TQClass_DocumentItem* item = SelectedDocument();
    if (!item || !item->ADC_DESCRecord || !TheDatabase) return;
    QString caption;
    EditNote = CreateDescriptionEditor(*TheDatabase, item->ADC_DESC(), *item->ADC_DESCRecord, *EditPanel,
                                       BTUeb->isVisibleTo(this) && BTUeb->isEnabled(), caption);
    LBMaskName->setText(caption);
}

// The record counts as read only after the update has succeeded; on an error it keeps its state
// and the result is false. AItem must have an ADC_DESCRecord, which is not checked here.
bool TADCMan::WriteDescription(TQClass_DocumentItem& AItem) {
    try {
        TheDatabase->DOCUMENTS_HandleDescription(TExeCmdAction::tecmd_update, AItem);
        AItem.ADC_DESCRecord->SetRecordState(TRecordState::trst_read);
    } catch (const std::exception& E) {
        ShowApplicationException(E);
        return false;
    }
    return true;
}

// PostDataEdit has to come before WriteDescription, which takes the values from the record and not
// from the editor. False means that nothing was written: no editor or record, a syntax error, or a
// database error that was already shown.
bool TADCMan::BTUebClick() {
    TQClass_DocumentItem* item = SelectedDocument();
    if (!EditNote || !item || !item->ADC_DESCRecord || !TheDatabase) return false;
    if (!EditNote->CheckSyntax(false)) return false;
    EditNote->PostDataEdit();
    return WriteDescription(*item);
}

} // namespace quarvo

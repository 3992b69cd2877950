/*
 * Runs the tree commands that open, show or manage archive documents. Each command finds its
 * target in PrepareNode and keeps it in its fields, which ExecuteModalOK then reads; without a
 * target ExecuteModalOK starts nothing. StartMethod takes a prepared document to a window, whether
 * that window was open already or has just been started. The start of the document manager hands
 * no document over: it leaves the entry to select in ADCManagerStartFinderID, which TADCMan reads
 * when it fills its tree.
 */
#include "archive/TADCDocumentCommands.h"

#include "archive/ArchiveWindowSupport.h"
#include "archive/TADCMan.h"
#include "archive/TADCPreview.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/IQuarvoGraphicsWindow.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Documents.h"

#include <QCoreApplication>

namespace quarvo {

namespace {

// The node check of the PDF and link commands: the node's document when it is a document node with a database
// whose document no document method has open; the node's loaded content is released first.
TQClass_DocumentItem* ShowableDocument(TQOM_Elementar* ANode, TQClass_Database*& ADatabase) {
    // Cleared before the first check, so a refused node does not leave the caller with the
    // database of an earlier one.
    ADatabase = nullptr;
    if (!ANode || !ANode->IsDocument() || ANode->ADCOpenInDocumentMethod()) return nullptr;
    ADatabase = ANode->GetDatabase();
    if (!ADatabase) return nullptr;
    ANode->CloseADCData();
    return ANode->GetADCObject();
}

} // namespace

// ---- the method starter

bool TADC_MethodStarter::StartMethod(TQClass_DocumentItem& ADocument, TQClass_Database& ADataBase,
                                     TMethodIdent AMethod) {
    // An open window of the method is used again, so a further document goes to the same form; the
    // handler starts one only when none is found. With both globals null form stays null and the
    // result is false.
    TQuarvoMethodForm* form = QuarvoMethods ? QuarvoMethods->FindMethodForm(AMethod) : nullptr;
    if (form) {
        form->BringMeToFront();
        if (AMethod == TMethodIdent::CWT_GrfMain)
            if (auto* graphics = dynamic_cast<IQuarvoGraphicsWindow*>(form)) graphics->QuickView_Off(true);
    } else if (QuarvoMethodHandler) {
        // Stays an empty function for methods other than the graphics window.
        TQ3OnCreateProc onCreate;
        if (AMethod == TMethodIdent::CWT_GrfMain)
            onCreate = [](TQuarvoMethodForm* TheChild) {
                if (auto* graphics = dynamic_cast<IQuarvoGraphicsWindow*>(TheChild)) graphics->SetStartWithQV(false);
            };
        form = QuarvoMethodHandler->ShowQuarvoMethod(AMethod, -1, QPoint(), TEW_PosType::ewpt_Ignore, QOMClass,
                                                     onCreate, nullptr);
    }
    // A PDF ends here even when a form was found, so it is neither prepared nor passed to
    // ADCLoadDocument.
    if (!form || ADocument.IsPDF()) return false;
    if (auto* preview = QuarvoMethods ? dynamic_cast<TADCPreview*>(QuarvoMethods->FindMethodForm(
                                            TMethodIdent::CWT_ADCPreview))
                                      : nullptr)
        preview->DocumentNowLoadedInDocumentMethod();
    // The document has to be prepared before the form gets it. An exception from here goes to the
    // caller and ADCLoadDocument is not reached.
    ADataBase.DOCUMENTS_ADCPrepare(ADocument, {TADC_PrepareOption::AdcPo_RaiseException,
                                               TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc});
    return form->ADCLoadDocument(&ADocument, nullptr);
}

// ---- 100: start the document method

TFunc_StartDocumentMethod::TFunc_StartDocumentMethod(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    InitMethodForm();
}

// FCalledMethod may keep its value: it is read only while both pointers are set, and PrepareNode
// sets the three together.
void TFunc_StartDocumentMethod::InitMethodForm() {
    ADCObject = nullptr;
    FDataBase = nullptr;
}

// The order of DocumentMethodOrder decides between methods: a document that both CWT_GrfMain and
// CWT_VYRA accept goes to CWT_GrfMain, which stands first.
bool TFunc_StartDocumentMethod::PrepareNode() {
    TQOM_Elementar* node = QOMClass();
    if (!node) return false;
    for (TMethodIdent method : DocumentMethodOrder) {
        // Fresh variables for each attempt, so that what a refusing call wrote into them does not
        // reach the fields.
        TQClass_DocumentItem* document = nullptr;
        TQClass_Database* database = nullptr;
        if (node->ADCCanOpenInDocumentMethod(method, document, database)) {
            ADCObject = document;
            FDataBase = database;
            FCalledMethod = method;
            return true;
        }
    }
    return false;
}

void TFunc_StartDocumentMethod::ExecuteModalOK(bool& TreeFocus) {
    if (ADCObject && FDataBase) {
        TADC_MethodStarter starter;
        starter.Init(QOMClass());
        starter.StartMethod(*ADCObject, *FDataBase, FCalledMethod);
    }
    TreeFocus = false;
}

// ---- 102: show a PDF

bool TFunc_ADCShowPDF::PrepareNode() {
    ADCObject = ShowableDocument(QOMClass(), FDataBase);
    return ADCObject != nullptr;
}

void TFunc_ADCShowPDF::ExecuteModalOK(bool& TreeFocus) {
    // Cleared first, so the caller gets false even when preparing the file throws.
    TreeFocus = false;
    if (!ADCObject || !FDataBase) return;
    const QString file = FDataBase->DOCUMENTS_ADCPrepareOLE(*ADCObject, true);
    OpenDocumentWithProgram(file, ADCObject);
}

// ---- 103: show the target of a link

bool TFunc_ADCShowADCL::PrepareNode() {
    ADCObject = ShowableDocument(QOMClass(), DataBase);
    return ADCObject != nullptr;
}

void TFunc_ADCShowADCL::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = false;
    if (!ADCObject || !DataBase) return;
    DataBase->DOCUMENTS_ShowDocument(ADCObject->GetINVID_PRJID(), ADCObject->ADC_FILE(), false);
}

// ---- 104: start the document manager

TFunc_StartAdcManager::TFunc_StartAdcManager(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    InitMethodForm();
}

void TFunc_StartAdcManager::InitMethodForm() {
    DocumentsOwnerNode = nullptr;
    ADCManagerStartFinderID.clear();
}

// A documents node leaves the finder id empty, and the manager then selects its first entry. For a
// document element the parents of its structure node are climbed up to the folder tree, because
// the tree computes the id; an element outside a tree refuses the command.
bool TFunc_StartAdcManager::PrepareNode() {
    TQOM_Elementar* node = QOMClass();
    auto* element = dynamic_cast<TQOMDB_DocumentElement*>(node);
    if (!element && !dynamic_cast<TQOMDB_Documents*>(node)) return false;
    DocumentsOwnerNode = node->GetDocumentsOwnerNode();
    if (!DocumentsOwnerNode) return false;
    if (!element) return true;
    TQClass_DocumentStructureNode* structureNode = element->DocumentStructureNode;
    if (!structureNode) return false;
    for (TQ_Quarvo* parent = structureNode->ParentQuarvo; parent; parent = parent->ParentQuarvo)
        if (auto* tree = dynamic_cast<TQClass_DocumentStructure*>(parent)) {
            ADCManagerStartFinderID = tree->GetADCFinderID(*structureNode);
            return true;
        }
    return false;
}

void TFunc_StartAdcManager::ExecuteModalOK(bool& TreeFocus) {
    if (!DocumentsOwnerNode) return;
    DocumentsOwnerNode->TreeViewUI_SelectNode();
    // Lets the events caused by the selection run before code 30 is posted.
    QCoreApplication::processEvents();
    TreeFocus = false;
    PostArchiveMainWindowCode(30, 0);
}

void RegisterDocumentCommandClasses() {
    RegisterMethodWindowClass(QStringLiteral("TFunc_StartDocumentMethod"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TFunc_StartDocumentMethod(AOwner);
    });
    RegisterMethodWindowClass(QStringLiteral("TFunc_ADCShowPDF"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_ADCShowPDF(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_ADCShowADCL"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_ADCShowADCL(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_StartAdcManager"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_StartAdcManager(AOwner); });
}

} // namespace quarvo

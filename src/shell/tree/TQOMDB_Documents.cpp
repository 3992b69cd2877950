#include "shell/tree/TQOMDB_Documents.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/StringList.h"
#include "runtime/Q3_TCConstants.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_Documents)
QUARVO_CLASS_IMPL(TQOMDB_DocumentElement)

// ---- documents node

TQOMDB_Documents::~TQOMDB_Documents() {
    // The elements refer into the set: they go first.
    FreeAll();
    ADCObjects.reset();
}

void TQOMDB_Documents::InitRuntime() {
    inherited::InitRuntime();
    ADCObjects = CreateRoot<TQClass_DocumentsOfObject>();
}

QString TQOMDB_Documents::GetUserClassName() const {
    return GetText(2857);
}

QString TQOMDB_Documents::GetDetails() const {
    return QString::number(ADCObjects->GetDocumentItems()->Count()) + QLatin1Char(' ') + GetText(4005);
}

void TQOMDB_Documents::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_StartADCManager, 88, 2843, -1, -1);
    if (Publication_CanSHPExport()) AddIconMethod(TMethodIdent::CWT_Publication, 150, 2277, -1, -1);
}

bool TQOMDB_Documents::Publication_CanSHPExport() const {
    return !IsHiddenMethod(TMethodIdent::CWT_SHP_Export) && GetADCIds(nullptr, true);
}

bool TQOMDB_Documents::GetADCIds(TStringList* AList, bool AGraphicsOnly) const {
    return ADCObjects->GetDocumentStructure()->GetRootNode()->GetFolderDocumentsList(AList, AGraphicsOnly);
}

void TQOMDB_Documents::AddDocumentElements(bool AHideEmptyAutoFolders) {
    const std::function<void(TQOM_Elementar&, TQClass_DocumentStructureNode&)> AddBelow =
        [&](TQOM_Elementar& AParent, TQClass_DocumentStructureNode& AStructureNode) {
            for (int i = 0; i < AStructureNode.ChildCount(); ++i) {
                TQClass_DocumentStructureNode& Child = *AStructureNode.ChildNode(i);
                if (AHideEmptyAutoFolders && Child.GetNodeType() == TADC_TreeEntryType::AdcTet_Folder &&
                    Child.AddDocumentToPhysicalFolderOnly() && !Child.FolderContainsDocuments())
                    continue;
                auto* Element = AParent.AddClassToCollection<TQOMDB_DocumentElement>();
                Element->DocumentStructureNode = &Child;
                AParent.TreeViewUI_AddChildNode(Element, nullptr);
                AddBelow(*Element, Child);
            }
        };
    TreeViewUI_BeginUpdate();
    try {
        AddBelow(*this, *ADCObjects->GetDocumentStructure()->GetRootNode());
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

// ---- document element

void TQOMDB_DocumentElement::InitRuntime() {
    inherited::InitRuntime();
    DocumentStructureNode = nullptr;
    DefaultMethod = TMethodIdent::CWT_ADCPreview;
}

int TQOMDB_DocumentElement::GetImageIndex() const {
    return DocumentStructureNode ? DocumentStructureNode->ClassImageIndex() : 0;
}

QString TQOMDB_DocumentElement::GetUserClassName() const {
    if (!DocumentStructureNode) return QString();
    if (IsDocumentFolder()) return DocumentStructureNode->NodeName();
    const TQClass_DocumentItem* Item = DocumentStructureNode->GetDocumentItem();
    return Item ? Item->ADC_NAME() : QString();
}

QString TQOMDB_DocumentElement::GetHint() const {
    const TQClass_DocumentItem* Item = IsDocument() ? DocumentStructureNode->GetDocumentItem() : nullptr;
    return Item ? Item->GetDocumentTypeName() : QString();
}

bool TQOMDB_DocumentElement::Publication_CanSHPExport() const {
    return !IsHiddenMethod(TMethodIdent::CWT_SHP_Export) && IsDocumentFolder() && GetADCIds(nullptr, true);
}

void TQOMDB_DocumentElement::GetMethodList() {
    inherited::GetMethodList();
    if (!DocumentStructureNode) return;
    if (const TQClass_DocumentItem* Item = GetADCObject()) CheckADCPreviewOrSpecialMethod(*Item);
    AddIconMethod(TMethodIdent::CWT_StartADCManager, 88, 2843, -1, -1);
}

bool TQOMDB_DocumentElement::IsReadOnly() const {
    return !DocumentStructureNode || DocumentStructureNode->GetIsReadOnly();
}

void TQOMDB_DocumentElement::CloseADCData() {
    if (TQClass_DocumentItem* Item = GetADCObject()) Item->ClearData();
}

TQClass_DocumentItem* TQOMDB_DocumentElement::GetADCObject() const {
    return IsDocument() ? DocumentStructureNode->GetDocumentItem() : nullptr;
}

TQClass_DocumentsOfObject* TQOMDB_DocumentElement::GetADCObjects() const {
    return DocumentStructureNode ? DocumentStructureNode->DocumentsOfObject() : nullptr;
}

bool TQOMDB_DocumentElement::GetADCIds(TStringList* AList, bool AGraphicsOnly) const {
    if (!DocumentStructureNode) return false;
    if (!IsDocument()) return DocumentStructureNode->GetFolderDocumentsList(AList, AGraphicsOnly);
    const TQClass_DocumentItem* Item = GetADCObject();
    if (AGraphicsOnly && !IsGraphicFileExt(Item->ADC_TYPE())) return false;
    if (AList) AList->Add(QString::number(Item->ADC_ID()));
    return true;
}

bool TQOMDB_DocumentElement::IsDocument() const {
    return DocumentStructureNode && DocumentStructureNode->GetNodeType() == TADC_TreeEntryType::AdcTet_Document &&
           DocumentStructureNode->GetDocumentItem();
}

bool TQOMDB_DocumentElement::IsDocumentFolder() const {
    return DocumentStructureNode && DocumentStructureNode->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder;
}

int TQOMDB_DocumentElement::ADC_ID() const {
    const TQClass_DocumentItem* Item = GetADCObject();
    return Item ? Item->ADC_ID() : 0;
}

void TQOMDB_DocumentElement::RefreshDocuments() {
    const TQClass_Database* Database = GetDatabase();
    TQOM_Elementar* Owner = GetDocumentsOwnerNode();
    // The owner's refresh frees this element: nothing of it is used afterwards.
    if (Database && Owner && Database->DOCUMENTS_ShowDocumentsOnNode(Owner->GetADCLinkObjType()))
        Owner->RefreshDocuments();
}

TQOMDB_DocumentElement* TQOMDB_DocumentElement::GetDocumentFolder() {
    if (IsDocumentFolder()) return this;
    auto* Above = dynamic_cast<TQOMDB_DocumentElement*>(ParentQuarvo);
    return Above && Above->IsDocumentFolder() ? Above : nullptr;
}

} // namespace quarvo

#include "database/object/TQClass_DocumentsOfObject.h"

#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/QuarvoImages.h"
#include "tables/TQClass_Record.h"

#include <functional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DocumentItem)
QUARVO_CLASS_IMPL(TQClass_DocumentItems)
QUARVO_CLASS_IMPL(TQClass_DocumentStructureNode)
QUARVO_CLASS_IMPL(TQClass_DocumentStructureNodes)
QUARVO_CLASS_IMPL(TQClass_DocumentStructure)
QUARVO_CLASS_IMPL(TQClass_DocumentsOfObject)

bool IsUANType(const QString& ACode) {
    return SameText(ACode, QStringLiteral("URL")) || SameText(ACode, QStringLiteral("NULL")) ||
           SameText(ACode, QStringLiteral("ADCL"));
}

// ---- document item

TQClass_DocumentItem::~TQClass_DocumentItem() = default;

void TQClass_DocumentItem::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyInt32>(5);
    InitProperty<TQ_PropertyString>(6);
    InitProperty<TQ_PropertyDateTime>(7);
    InitProperty<TQ_PropertyInt32>(8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyString>(10);
    InitProperty<TQ_PropertyString>(11);
    InitProperty<TQ_PropertyString>(12);
}

void TQClass_DocumentItem::SetDataCompressed(bool Value) {
    SetADC_OPT(Value ? ADC_OPT() | 1 : ADC_OPT() & ~1);
}

QString TQClass_DocumentItem::GetZipName() const {
    return (ADC_NAME().isEmpty() ? QStringLiteral("DATA") : ADC_NAME()) + QLatin1Char('.') + ADC_TYPE();
}

int TQClass_DocumentItem::ZipData() {
    const int originalSize = int(ADC_DATA->Size());
    ADC_DATA->seek(0);
    ZipStreamInPlace(*ADC_DATA, GetZipName());
    SetADC_SIZE(int(ADC_DATA->Size()));
    SetDataCompressed(true);
    return originalSize;
}

void TQClass_DocumentItem::UnZip(bool AWithObjParams) {
    UnzipStreamInPlace(*ADC_DATA);
    if (!AWithObjParams) return;
    SetADC_SIZE(int(ADC_DATA->Size()));
    SetDataCompressed(false);
}

void TQClass_DocumentItem::UnLoadData() {
    ADC_DATA.reset();
}

bool TQClass_DocumentItem::IsReadOnly() const {
    return (ADC_OPT() & 2) != 0;
}

void TQClass_DocumentItem::SetIsReadOnly(bool Value) {
    SetADC_OPT(Value ? ADC_OPT() | 2 : ADC_OPT() & ~2);
}

bool TQClass_DocumentItem::IsFileType(const QString& ACode) const {
    return SameText(ADC_TYPE(), ACode);
}

bool TQClass_DocumentItem::IsVideo() const {
    return !ADC_TYPE().isEmpty() && QStringLiteral(",MP4,MPG,AVI,MOV,MPEG,VOB,WMF,ASF,MKV,WEBM,")
                                        .contains(QLatin1Char(',') + ADC_TYPE() + QLatin1Char(','));
}

QString TQClass_DocumentItem::GetDocumentTypeName() const {
    if (IsNULL()) return GetText(2920);
    if (IsADCL()) return GetText(2198);
    if (IsVYRAMap()) return GetText(4958);
    return GetFileTypeDescription(QLatin1Char('.') + ADC_TYPE());
}

int TQClass_DocumentItem::GetTreeViewImageIndex() const {
    const bool StoredInDB = ADC_FILE().isEmpty() && !IsURL() && !IsADCL() && !IsNULL();
    const auto Pick = [StoredInDB](int InDB, int Linked) { return StoredInDB ? InDB : Linked; };
    const QString Type = ADC_TYPE().toUpper();
    if (IsNULL()) return 228;
    if (Type == QLatin1String("QLO") || Type == QLatin1String("QGF")) return Pick(227, 331);
    if (Type == QLatin1String("QLL")) return Pick(332, 333);
    if (IsVYRAMap()) return 190;
    if (Type == QLatin1String("DOC") || Type == QLatin1String("DOCX")) return Pick(49, 53);
    if (Type == QLatin1String("XLS") || Type == QLatin1String("XLSX") || Type == QLatin1String("XLSM"))
        return Pick(72, 73);
    if (IsPDF()) return Pick(74, 75);
    if (IsRTF()) return Pick(356, 357);
    if (IsPictureFileExt(Type) || IsEMFFileExt(Type)) return Pick(29, 89);
    // GIS file types get their own images (118, 246) once the GIS layer names them.
    return Pick(358, 359);
}

TQClass_DocumentItem* TQClass_DocumentItems::Item(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_DocumentItem*>(At(AIndex)) : nullptr;
}

TQClass_DocumentItem* TQClass_DocumentItems::AddItem() {
    return AddClassToCollection<TQClass_DocumentItem>();
}

// ---- structure

void TQClass_DocumentStructureNode::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetNodeType(TADC_TreeEntryType::AdcTet_Unknown);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_DocumentStructureNodes::Class(), 3);
}

int TQClass_DocumentStructureNode::GetImageIndex() const {
    if (GetNodeType() == TADC_TreeEntryType::AdcTet_Folder)
        return NodeSourceType == TADC_StructureNodeSourceType::AdcNode_User ? 129 : 520;
    const TQClass_DocumentItem* Item = GetDocumentItem();
    return Item ? Item->GetTreeViewImageIndex() : 0;
}

TQClass_DocumentStructureNodes* TQClass_DocumentStructureNode::ChildNodes() const {
    return GetObjectAs<TQClass_DocumentStructureNodes>(3);
}

TQClass_DocumentStructureNode* TQClass_DocumentStructureNode::ChildNode(int AIndex) const {
    const TQClass_DocumentStructureNodes* Nodes = ChildNodes();
    return Nodes && AIndex >= 0 && AIndex < Nodes->Count()
               ? dynamic_cast<TQClass_DocumentStructureNode*>(Nodes->At(AIndex))
               : nullptr;
}

TQClass_DocumentStructureNode* TQClass_DocumentStructureNode::FindChildFolder(const QString& AFolderName) const {
    for (int i = 0; i < ChildCount(); ++i)
        if (TQClass_DocumentStructureNode* child = ChildNode(i);
            child && child->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder &&
            SameText(child->NodeName(), AFolderName))
            return child;
    return nullptr;
}

int TQClass_DocumentStructureNode::ChildCount() const {
    return ChildNodes() ? ChildNodes()->Count() : 0;
}

int TQClass_DocumentStructureNode::DocumentID() const {
    bool Ok = false;
    const int ID = NodeName().toInt(&Ok);
    return Ok ? ID : 0;
}

TQClass_DocumentsOfObject* TQClass_DocumentStructureNode::DocumentsOfObject() const {
    for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* Set = dynamic_cast<TQClass_DocumentsOfObject*>(p)) return Set;
    return nullptr;
}

TQClass_DocumentItem* TQClass_DocumentStructureNode::GetDocumentItem() const {
    if (GetNodeType() != TADC_TreeEntryType::AdcTet_Document) return nullptr;
    const TQClass_DocumentsOfObject* Set = DocumentsOfObject();
    return Set ? Set->FindADCObjectByID(DocumentID()) : nullptr;
}

bool TQClass_DocumentStructureNode::GetIsReadOnly() const {
    const TQClass_DocumentsOfObject* Set = DocumentsOfObject();
    if (Set && Set->DocumentsReadOnly) return true;
    const TQClass_DocumentItem* Item = GetDocumentItem();
    return Item && Item->IsReadOnly();
}

bool TQClass_DocumentStructureNode::AddDocumentToPhysicalFolderOnly() const {
    return NodeSourceType != TADC_StructureNodeSourceType::AdcNode_User;
}

bool TQClass_DocumentStructureNode::FolderContainsDocuments() const {
    return GetFolderDocumentsList(nullptr, false);
}

bool TQClass_DocumentStructureNode::GetFolderDocumentsList(TStringList* AList, bool AGraphicsOnly) const {
    if (GetNodeType() != TADC_TreeEntryType::AdcTet_Folder || !DocumentsOfObject()) return false;
    bool Found = false;
    const std::function<void(const TQClass_DocumentStructureNode&)> Visit =
        [&](const TQClass_DocumentStructureNode& N) {
            if (const TQClass_DocumentItem* Item = N.GetDocumentItem();
                Item && (!AGraphicsOnly || IsGraphicFileExt(Item->ADC_TYPE()))) {
                Found = true;
                if (AList) AList->Add(QString::number(Item->ADC_ID()));
            }
            for (int i = 0; i < N.ChildCount(); ++i) Visit(*N.ChildNode(i));
        };
    Visit(*this);
    return Found;
}

void TQClass_DocumentStructureNodes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DocumentStructureNode::Class());
}

void TQClass_DocumentStructureNodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DocumentStructureNode::Class();
}

void TQClass_DocumentStructure::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DocumentStructureNode::Class(), 1);
    GetRootNode()->SetNodeType(TADC_TreeEntryType::AdcTet_Folder);
    GetRootNode()->SetNodeName(GetText(2857));
}

TSTMIdf TQClass_DocumentStructure::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_ADCSTRUC, OldStreamClassID);
}

TQClass_DocumentStructureNode* TQClass_DocumentStructure::GetRootNode() const {
    return GetObjectAs<TQClass_DocumentStructureNode>(1);
}

void TQClass_DocumentStructure::ResetStructure() {
    GetRootNode()->ChildNodes()->FreeAll();
    GetRootNode()->SetNodeType(TADC_TreeEntryType::AdcTet_Folder);
    GetRootNode()->SetNodeName(GetText(2857));
}

TQClass_DocumentStructureNode* TQClass_DocumentStructure::FindFolder(const QString& AFolderName) const {
    TQClass_DocumentStructureNode* found = nullptr;
    const std::function<void(TQClass_DocumentStructureNode&)> visit = [&](TQClass_DocumentStructureNode& ANode) {
        if (ANode.GetNodeType() == TADC_TreeEntryType::AdcTet_Folder && SameText(ANode.NodeName(), AFolderName)) {
            found = &ANode;
            return;
        }
        for (int i = 0; i < ANode.ChildCount(); ++i) visit(*ANode.ChildNode(i));
    };
    visit(*GetRootNode());
    return found;
}

TQClass_DocumentStructureNode* TQClass_DocumentStructure::AddPath(const QString& APathName,
                                                                  TADC_TreeEntryType ALinkType,
                                                                  const TADCAliasNames* AAliasNames,
                                                                  TADC_StructureNodeSourceType ANodeSourceType) {
    const QStringList parts = APathName.split(QLatin1Char('\\'));
    if (APathName.isEmpty() || parts.isEmpty()) return nullptr;
    QList<int> removed;
    if (AAliasNames) {
        if (const TADCAliasName* alias = AAliasNames->GetAlias(parts.first())) {
            QString list;
            switch (ALinkType) {
            case TADC_TreeEntryType::AdcTet_Database: list = alias->RemoveFoldersD; break;
            case TADC_TreeEntryType::AdcTet_Project: list = alias->RemoveFoldersP; break;
            case TADC_TreeEntryType::AdcTet_Location: list = alias->RemoveFoldersO; break;
            case TADC_TreeEntryType::AdcTet_InvId: list = alias->RemoveFoldersM; break;
            default: break;
            }
            if (list.isEmpty()) list = alias->RemoveFolders;
            // A list that cannot be read removes nothing.
            for (const QString& number : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int value = number.trimmed().toInt(&ok);
                if (ok) removed << value;
            }
        }
    }
    TQClass_DocumentStructureNode* current = GetRootNode();
    TQClass_DocumentStructureNode* result = nullptr;
    for (int i = 0; i < parts.size(); ++i) {
        QString name = parts.at(i);
        if (name.isEmpty() || removed.contains(i)) continue;
        if (name.startsWith(QLatin1Char('$'))) name.remove(0, 1);
        if (name.endsWith(QLatin1Char('$'))) name.chop(1);
        TQClass_DocumentStructureNode* folder = current->FindChildFolder(name);
        if (!folder) {
            folder = AddFolder(*current, name);
            folder->NodeSourceType = ANodeSourceType;
        } else if (ANodeSourceType == TADC_StructureNodeSourceType::AdcNode_AutoLink &&
                   folder->NodeSourceType == TADC_StructureNodeSourceType::AdcNode_User) {
            folder->NodeSourceType = TADC_StructureNodeSourceType::AdcNode_UserWithAutoLink;
        }
        current = folder;
        result = folder;
    }
    return result;
}

TQClass_DocumentStructureNode* TQClass_DocumentStructure::AddFolder(TQClass_DocumentStructureNode& AParentNode,
                                                                    const QString& AFolderName) {
    auto* Node = AParentNode.ChildNodes()->AddClassToCollection<TQClass_DocumentStructureNode>();
    Node->SetNodeType(TADC_TreeEntryType::AdcTet_Folder);
    Node->SetNodeName(AFolderName);
    return Node;
}

TQClass_DocumentStructureNode* TQClass_DocumentStructure::AddDocument(TQClass_DocumentStructureNode& AParentNode,
                                                                      int ADocumentID) {
    auto* Node = AParentNode.ChildNodes()->AddClassToCollection<TQClass_DocumentStructureNode>();
    Node->SetNodeType(TADC_TreeEntryType::AdcTet_Document);
    Node->SetNodeName(QString::number(ADocumentID));
    return Node;
}

// ---- document set

void TQClass_DocumentsOfObject::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DocumentItems::Class(), 1);
    InitQuarvoClass(TQClass_DocumentStructure::Class(), 2);
}

TQClass_DocumentItems* TQClass_DocumentsOfObject::GetDocumentItems() const {
    return GetObjectAs<TQClass_DocumentItems>(1);
}

TQClass_DocumentStructure* TQClass_DocumentsOfObject::GetDocumentStructure() const {
    return GetObjectAs<TQClass_DocumentStructure>(2);
}

TQClass_DocumentItem* TQClass_DocumentsOfObject::FindADCObjectByID(int ADocumentID) const {
    const TQClass_DocumentItems* Items = GetDocumentItems();
    for (int i = 0; Items && i < Items->Count(); ++i)
        if (TQClass_DocumentItem* Item = Items->Item(i); Item && Item->ADC_ID() == ADocumentID) return Item;
    return nullptr;
}

} // namespace quarvo

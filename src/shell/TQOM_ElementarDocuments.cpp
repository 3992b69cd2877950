// TQOM_Elementar: documents and document commands. The class is declared in TQOM_Elementar.h.
#include "shell/TQOM_Elementar.h"

#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "runtime/Q3_TCConstants.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_Project.h"

#include <functional>

namespace quarvo {

bool TQOM_Elementar::GetADCIds(TStringList* AList, bool AGraphicsOnly) const {
    Q_UNUSED(AList);
    Q_UNUSED(AGraphicsOnly);
    return false;
}

void TQOM_Elementar::CheckADCPreviewOrSpecialMethod(const TQClass_DocumentItem& ADocument) {
    if (ADocument.IsNULL() || ADocument.IsADCL()) {
        DefaultMethod = TMethodIdent::CWT_StartADCManager;
    } else if (!ADocument.IsPDF() && !ADocument.IsVYRAMap() && !ADocument.IsFileType(QStringLiteral("SHP")) &&
               !ADocument.IsFileType(QStringLiteral("ECW")) && !ADocument.IsVideo()) {
        AddIconMethod(TMethodIdent::CWT_ADCPreview, 19, 2280, -1, -1);
        DefaultMethod = TMethodIdent::CWT_ADCPreview;
    }
    const TQClass_Database* Database = GetDatabase();
    const TQClass_DatabaseSettingsDocuments* Settings =
        Database && Database->QDODatabase() ? Database->QDODatabase()->DatabaseSettings().DocumentSettings() : nullptr;
    struct Special {
        bool Applies;
        int Image, PopupImage, Text;
        bool AllowedReadOnly;
    };
    const bool MapWindowClosed = QuarvoMethods && QuarvoMethods->VYRA_CanCall();
    const Special Rows[] = {
        {IsGraphicFileExt(ADocument.ADC_TYPE()) && !IsHiddenMethod(TMethodIdent::CWT_GrfMain), 26, 59, 2315, false},
        {ADocument.IsRTF(), 107, 14, 3302, false},
        {ADocument.IsPDF(), 91, 266, 2890, true},
        {ADocument.IsADCL(), 22, 106, 2890, true},
        {ADocument.IsVYRAMap() && MapWindowClosed, 55, 190, 4846, false},
    };
    for (const Special& Row : Rows) {
        if (!Row.Applies || !Database) continue;
        if (ADocument.IsReadOnly() && !Row.AllowedReadOnly) continue;
        if (const IQuarvoDatabaseSettingsDocType* DocType =
                Settings ? Settings->GetDocTypeIntf(ADocument.ADC_TYPE()) : nullptr;
            DocType && !DocType->GetAllowEdit())
            continue;
        if (AddIconMethod(TMethodIdent::CWT_ADCStartMethod, Row.Image, Row.Text, Row.PopupImage, -1))
            DefaultMethod = TMethodIdent::CWT_ADCStartMethod;
    }
}

bool TQOM_Elementar::ADCCanOpenInDocumentMethod(TMethodIdent AMethodIdent, TQClass_DocumentItem*& ADocument,
                                                TQClass_Database*& ADatabase) const {
    ADocument = GetADCObject();
    ADatabase = GetDatabase();
    if (!ADocument || !ADatabase) return false;
    const bool MapWindowOpen = QuarvoMethods && QuarvoMethods->HasMethodForm(TMethodIdent::CWT_VYRA);
    switch (AMethodIdent) {
    case TMethodIdent::CWT_GrfMain:
        return IsGraphicFileExt(ADocument->ADC_TYPE());
    case TMethodIdent::CWT_ADCRTF:
        return ADocument->IsRTF();
    case TMethodIdent::CWT_FuncADCShowPDF:
        return ADocument->IsPDF();
    case TMethodIdent::CWT_FuncADCShowADCL:
        return ADocument->IsADCL();
    case TMethodIdent::CWT_VYRA:
        return ADocument->IsVYRAMap() && !MapWindowOpen;
    case TMethodIdent::CWT_RebuildVYRA:
        return ADocument->IsVYRAMap() && MapWindowOpen;
    default:
        return true;
    }
}

bool TQOM_Elementar::ADCOpenInDocumentMethod() const {
    const TQClass_Database* Database = GetDatabase();
    return Database && QuarvoMethods &&
           QuarvoMethods->ADCUsedInMethod(Database->DatabaseName(), QString::number(ADC_ID()));
}

TQOM_Elementar* TQOM_Elementar::FindDocument(int ADocumentID) const {
    if (IsDocument() && ADC_ID() == ADocumentID) return const_cast<TQOM_Elementar*>(this);
    TQOM_Elementar* Found = nullptr;
    for (TQ_Object* Item : Items())
        if (auto* Child = dynamic_cast<TQOM_Elementar*>(Item))
            if (TQOM_Elementar* Match = Child->FindDocument(ADocumentID)) Found = Match;
    return Found;
}

TQOM_Elementar* TQOM_Elementar::GetDocumentsOwnerNode() const {
    for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* Node = dynamic_cast<TQOM_Elementar*>(p);
            Node && !dynamic_cast<TQOMDB_Documents*>(p) && !dynamic_cast<TQOMDB_DocumentElement*>(p))
            return Node;
    return nullptr;
}

bool TQOM_Elementar::GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                                    TADC_TreeEntryType& ALinkType) const {
    AProjectID.clear();
    AKey.clear();
    AReadOnly = false;
    ALinkType = TADC_TreeEntryType::AdcTet_Unknown;
    return false;
}

void TQOM_Elementar::RefreshDocuments() {
    const TQClass_Database* Database = GetDatabase();
    if (Database && Database->DOCUMENTS_ShowDocumentsOnNode(GetADCLinkObjType())) RefreshDocumentsNode();
}

TQOMDB_Documents* TQOM_Elementar::AddDocumentsNode() {
    TQClass_Database* Database = GetDatabase();
    QString ProjectID;
    QString Key;
    bool ReadOnly = false;
    TADC_TreeEntryType LinkType = TADC_TreeEntryType::AdcTet_Unknown;
    if (!Database || !GetADCLinkInfo(ProjectID, Key, ReadOnly, LinkType)) return nullptr;
    Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    const TQClass_DatabaseSettingsDocuments* Settings = Database->DOCUMENTS_GetObjectTypeDefs();
    auto* Node = AddClassToCollection<TQOMDB_Documents>();
    TQClass_DocumentsOfObject& Documents = *Node->ADCObjects;
    try {
        Documents.PRJID = ProjectID;
        Documents.INVID = Key;
        Documents.DocumentsReadOnly = ReadOnly;
        Documents.LinkType = LinkType;
        Documents.FolderStructureReadOnly = Settings && Settings->FolderStructureReadOnly();
        Documents.AllowEditAutoDocuments = Settings && Settings->AllowEditAutoDocuments;
        Documents.DocOwner = this;
        Database->DOCUMENTS_ReadDocumentsOfObject(Documents);
    } catch (...) {
        TreeViewUI_RemoveChildNode(Node);
        throw;
    }
    if (ShowDocumentsNodeOnlyIfDocsExists() && Documents.GetDocumentItems()->Count() == 0) {
        TreeViewUI_RemoveChildNode(Node);
        return nullptr;
    }
    TreeViewUI_BeginUpdate();
    try {
        TreeViewUI_AddChildNode(Node, nullptr);
        Node->AddDocumentElements(Settings && Settings->QOMHideEmptyAutoFolders());
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
    return Node;
}

void TQOM_Elementar::RefreshDocumentsNode() {
    for (TQ_Object* Item : Items())
        if (auto* Documents = dynamic_cast<TQOMDB_Documents*>(Item)) {
            TreeViewUI_RemoveChildNode(Documents);
            break;
        }
    AddDocumentsNode();
}

void TQOM_Elementar::TrySelectDocEntry() {
    TQOM_Elementar* Documents = dynamic_cast<TQOMDB_Documents*>(this) ? this : nullptr;
    for (TQ_Object* Item : Items())
        if (!Documents) Documents = dynamic_cast<TQOMDB_Documents*>(Item);
    if (!Documents) return;
    const std::function<void(TQOM_Elementar&)> Walk = [&](TQOM_Elementar& ANode) {
        for (TQ_Object* Item : ANode.Items()) {
            auto* Child = dynamic_cast<TQOM_Elementar*>(Item);
            if (!Child) continue;
            const auto* Element = dynamic_cast<TQOMDB_DocumentElement*>(Child);
            const TQClass_DocumentStructureNode* StructureNode = Element ? Element->DocumentStructureNode : nullptr;
            const auto* Tree = StructureNode ? StructureNode->GetParentClass<TQClass_DocumentStructure>() : nullptr;
            if (Tree && (QOMPendingDocumentEntry.isEmpty() ||
                         Tree->GetADCFinderID(*StructureNode) == QOMPendingDocumentEntry)) {
                Child->TreeViewUI_SelectNode();
                continue;
            }
            Walk(*Child);
        }
    };
    Walk(*Documents);
}

void TQOM_Elementar::AddNodeQueriesAndDocuments(TQQ_QueryParentNodeType AParentNodeType, const QString& AObjectType) {
    TQClass_Database* Database = GetDatabase();
    if (Database && Database->QUERY_HasNodeQueries(AParentNodeType))
        AddSystemQueriesNodes(AParentNodeType, {TQQ_QueryResultType::qqqrt_loc, TQQ_QueryResultType::qqqrt_mes},
                              AObjectType);
    TQOMDB_Documents* Documents = AddDocumentsNode();
    if (Documents && Count() == 1) {
        TreeViewUI_ExpandNode(false);
        Documents->TreeViewUI_ExpandNode(false);
    }
}

void TQOM_Elementar::RefreshKeyDocuments(TADCObjectNode AKind) {
    const TQClass_Database* Database = GetDatabase();
    if (!Database || !Database->DOCUMENTS_ShowDocumentsOnNode(AKind)) return;
    RefreshDocumentsNode();
    CheckKeyDocumentsDetails();
    TreeViewUI_RefreshImage();
    TreeViewUI_SetHasChildren(GetTreeViewUI_NodeHasChildren());
}

void TQOM_Elementar::CheckKeyDocumentsDetails() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    if (HasDocuments())
        Database->ObjectDetailsDocuments()->CheckAddINVID(INV_ID());
    else
        Database->ObjectDetailsDocuments()->DeleteINVID(INV_ID());
}

void TQOM_Elementar::ADCObjectOLEChange(const TQClass_DocumentItem& ADocument) {
    const TQClass_Database* Database = GetDatabase();
    if (!Database || !Database->DOCUMENTS_CheckDocumentRefresh()) return;
    const QString DatabaseName = Database->DatabaseName();
    const std::function<void(TQOM_Elementar&)> Walk = [&](TQOM_Elementar& ANode) {
        TQClass_DocumentItem* Item = ANode.IsDocument() ? ANode.GetADCObject() : nullptr;
        if (Item && Item->ADC_ID() == ADocument.ADC_ID() &&
            Item->ADCLink_DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) == 0) {
            Item->SetADC_DATETIME(ADocument.ADC_DATETIME());
            Item->SetADC_SIZE(ADocument.ADC_SIZE());
            Item->ClearData();
            if (QuarvoMethods && QuarvoMethods->MethodHandleQOMClass(TMethodIdent::CWT_ADCPreview, &ANode))
                QuarvoMethods->HandleObjDataChanged(TMethodIdent::CWT_ADCPreview);
        }
        for (TQ_Object* Child : ANode.Items())
            if (auto* Node = dynamic_cast<TQOM_Elementar*>(Child)) Walk(*Node);
    };
    Walk(*this);
}

void TQOM_Elementar::ADCGeneralChange(const TQClass_DocumentsOfObject& ADocuments) {
    const TQClass_Database* Database = GetDatabase();
    if (!Database || !Database->DOCUMENTS_CheckDocumentRefresh()) return;
    const QString Key = ADocuments.INVID;
    const std::function<void(TQOM_Elementar&)> Walk = [&](TQOM_Elementar& ANode) {
        if (auto* Object = dynamic_cast<TQOMDB_Object*>(&ANode)) {
            if (Object->IsADCINVID(Key)) Object->RefreshDocuments();
            return;
        }
        if (auto* Point = dynamic_cast<TQOMDB_MesPoint*>(&ANode)) {
            if (Point->INV_ID() == Key) Point->RefreshDocuments();
            return;
        }
        if (dynamic_cast<TQOMDB_Documents*>(&ANode)) return;
        if (auto* Project = dynamic_cast<TQOMDB_Project*>(&ANode)) {
            if (Key == QLatin1String("PROJECT") && Project->PRJ_ID() == ADocuments.PRJID) Project->RefreshDocuments();
        } else if (dynamic_cast<TQOMDB_Database*>(&ANode) && Key == QLatin1String("DATABASE")) {
            ANode.RefreshDocuments();
        }
        // The refresh above replaces the node's documents child: the walk goes through the children as they are now.
        const std::vector<TQ_Object*> Children = ANode.Items();
        for (TQ_Object* Child : Children)
            if (auto* Node = dynamic_cast<TQOM_Elementar*>(Child)) Walk(*Node);
    };
    Walk(*this);
}

bool TQOM_Elementar::HasDocuments() const {
    for (TQ_Object* Item : Items())
        if (auto* Documents = dynamic_cast<TQOMDB_Documents*>(Item))
            return Documents->ADCObjects->GetDocumentItems()->Count() > 0;
    return false;
}

} // namespace quarvo

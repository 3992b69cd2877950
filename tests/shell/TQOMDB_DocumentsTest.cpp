/*
 * Checks the document nodes below a database node and the nodes of its selection sub-tree: their
 * texts and images, the commands they offer and the content they free. Most of the tests fill a
 * document set and its folder structure in memory, call AddDocumentElements to turn them into
 * nodes, and then inspect the nodes and their tree items. A document item and its place in a
 * folder are linked by the document ID alone. The selection nodes are built by hand and hold their
 * own items.
 */
#include "shell/tree/TQOMDB_Documents.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TreeNodeTestSupport.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectsSelection.h"
#include "support/QuarvoTest.h"


using namespace quarvo;
using namespace quarvo::test;

namespace {

// A database node (its database closed) bound to a tree, with a documents node below it whose set the test fills.
class DocumentNodesTest : public TreeNodeFixture {
protected:
    // The order matters: the base prepares the tree, the owner gets its database and then its tree
    // item, and only then can the documents node be added as a child item below it.
    void SetUp() override {
        TreeNodeFixture::SetUp();
        Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"));
        Owner = CreateRuntime<TQOMDB_Database>();
        // The node only points to the database; the fixture owns it.
        Owner->FDatabase = Database.get();
        Owner->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
        Documents = Owner->AddClassToCollection<TQOMDB_Documents>();
        Owner->TreeViewUI_AddChildNode(Documents, nullptr);
        // Borrowed from the documents node, so both pointers end with the owner.
        Set = Documents->ADCObjects.get();
        Structure = Set->GetDocumentStructure();
    }
    // The owner goes first, because it points to the database and has items in the tree that the
    // base fixture takes down last.
    void TearDown() override {
        Owner.reset();
        Database.reset();
        TreeNodeFixture::TearDown();
    }
    // A document of the set in the folder.
    TQClass_DocumentItem& AddDocument(TQClass_DocumentStructureNode& AFolder, int AID, const QString& AType,
                                      bool AReadOnly) {
        // The set owns the item; the returned reference lets a test go on changing it.
        auto* Item = Set->GetDocumentItems()->AddClassToCollection<TQClass_DocumentItem>();
        Item->SetADC_ID(AID);
        Item->SetADC_NAME(QStringLiteral("Doc %1").arg(AID));
        Item->SetADC_TYPE(AType);
        Item->SetIsReadOnly(AReadOnly);
        // The folder records only the ID, so the IDs within one test have to be distinct.
        Structure->AddDocument(AFolder, AID);
        return *Item;
    }
    TQClass_DocumentStructureNode& Root() const { return *Structure->GetRootNode(); }
    // Direct children only, so deeper folders have to be asked for separately.
    static QStringList Texts(const TQuarvoTreeNode* Item) {
        QStringList Result;
        for (int i = 0; i < Item->Count(); ++i) Result << Item->Items(i)->Texts(0);
        return Result;
    }
    // The top item is the database node and its first child the documents node, because SetUp adds
    // that one before any other.
    TQuarvoTreeNode* DocumentsItem() const { return Tree.TopLevelNode(0)->Items(0); }
    // The cast is unchecked, so the child must be a document element. Calls nest:
    // Element(Element(*Documents, 0), 1) is the second document of the first folder.
    TQOMDB_DocumentElement& Element(TQ_Quarvo& AParent, int AIndex) const {
        return *static_cast<TQOMDB_DocumentElement*>(AParent.At(AIndex));
    }
    // Returns borrowed pointers into the node's command list. Call GetMethodList on the node
    // first, as the tests do, so that the list matches its present documents.
    static QList<TQ3_Method*> Entries(const TQOM_Elementar& ANode) {
        QList<TQ3_Method*> Result;
        for (int i = 0; i < ANode.MethodList()->Methods.Count(); ++i)
            Result << static_cast<TQ3_Method*>(ANode.MethodList()->Methods.At(i));
        return Result;
    }

    // Declared before the owner, so that even without TearDown the node would be destroyed before
    // the database it points to.
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQOMDB_Database> Owner;
    TQOMDB_Documents* Documents = nullptr;
    TQClass_DocumentsOfObject* Set = nullptr;
    TQClass_DocumentStructure* Structure = nullptr;
};

TEST_F(DocumentNodesTest, AnEmptyPhysicalOnlyFolderIsLeftOutWhileItsDocumentsAreCounted) {
    // "Reports" is a plain folder with documents 1 and 2. "Scans" is auto-linked and empty.
    // "Linked" is auto-linked without documents of its own, but its subfolder holds document 3.
    TQClass_DocumentStructureNode& Reports = *Structure->AddFolder(Root(), QStringLiteral("Reports"));
    Structure->AddFolder(Root(), QStringLiteral("Scans"))->NodeSourceType =
        TADC_StructureNodeSourceType::AdcNode_AutoLink;
    TQClass_DocumentStructureNode& Linked = *Structure->AddFolder(Root(), QStringLiteral("Linked"));
    Linked.NodeSourceType = TADC_StructureNodeSourceType::AdcNode_AutoLink;
    AddDocument(Reports, 1, QStringLiteral("RTF"), false);
    AddDocument(Reports, 2, QStringLiteral("PDF"), false);
    AddDocument(*Structure->AddFolder(Linked, QStringLiteral("Deeper")), 3, QStringLiteral("QLO"), false);

    // With true, "Scans" gets no node, while "Linked" keeps its node because of document 3 one
    // level down.
    Documents->AddDocumentElements(true);
    // The 3 includes the document in "Deeper", so the count covers all levels.
    EXPECT_EQ(Documents->Details(), QStringLiteral("3 ") + GetText(4005));
    EXPECT_EQ(Documents->UserClassName(), GetText(2857));
    EXPECT_EQ(Documents->ClassImageIndex(), 157);
    EXPECT_EQ(Texts(DocumentsItem()), QStringList({"Reports", "Linked"}))
        << "a folder with documents deeper down stays";
    EXPECT_EQ(Texts(DocumentsItem()->Items(0)), QStringList({"Doc 1", "Doc 2"}));
    // A plain folder and an auto-linked one carry different images.
    EXPECT_EQ(Element(*Documents, 0).ClassImageIndex(), 129);
    EXPECT_EQ(Element(*Documents, 1).ClassImageIndex(), 520);
    // The search starts at the database node and has to pass the documents node and the folder to
    // reach the document.
    EXPECT_EQ(Owner->FindDocument(2), &Element(Element(*Documents, 0), 1));
    EXPECT_EQ(Element(Element(*Documents, 0), 1).GetDocumentsOwnerNode(), Owner.get());
    EXPECT_TRUE(Owner->HasDocuments());

    // The old nodes go first, so the second build starts from an empty documents node. With false
    // the empty "Scans" is shown too.
    Documents->TreeViewUI_RemoveChildNodes();
    Documents->AddDocumentElements(false);
    EXPECT_EQ(Texts(DocumentsItem()), QStringList({"Reports", "Scans", "Linked"}));
}

TEST_F(DocumentNodesTest, ReadOnlyDocumentsKeepThePreviewAndShowDocumentButLoseTheirEditEntries) {
    TQClass_DocumentStructureNode& Folder = *Structure->AddFolder(Root(), QStringLiteral("Folder"));
    // Texts lists the numbers of the command names in their expected order, and Default is the
    // command a double click would start.
    struct Case {
        QString Type;
        bool ReadOnly;
        QList<quint16> Texts;
        TMethodIdent Default;
    };
    const TMethodIdent Preview = TMethodIdent::CWT_ADCPreview, Special = TMethodIdent::CWT_ADCStartMethod;
    // A read-only RTF lacks 3302 and falls back to the preview as its default, while a read-only
    // PDF keeps its special command. The type counts in any case, as "rtf" shows. A "NULL"
    // document offers 2843 alone and starts the manager.
    const QList<Case> Cases = {
        {QStringLiteral("RTF"), true, {2280, 2843}, Preview},
        {QStringLiteral("rtf"), false, {2280, 3302, 2843}, Special},
        {QStringLiteral("PDF"), true, {2890, 2843}, Special},
        {QStringLiteral("QLO"), false, {2280, 2315, 2843}, Special},
        {QStringLiteral("NULL"), false, {2843}, TMethodIdent::CWT_StartADCManager},
    };
    // IDs start at 1, so case i becomes document i + 1 and child i of the folder.
    for (int i = 0; i < Cases.size(); ++i) AddDocument(Folder, i + 1, Cases[i].Type, Cases[i].ReadOnly);
    Documents->AddDocumentElements(false);
    for (int i = 0; i < Cases.size(); ++i) {
        TQOMDB_DocumentElement& Document = Element(Element(*Documents, 0), i);
        // Builds the command list; the names and the default command are read from the node after
        // that.
        Document.GetMethodList();
        TStringList Names;
        Document.GetMethodNames(Names);
        QStringList Expected;
        for (quint16 Text : Cases[i].Texts) Expected << GetText(Text);
        EXPECT_EQ(Names.ToQStringList(), Expected) << Cases[i].Type.toStdString();
        EXPECT_EQ(Document.DefaultMethod, Cases[i].Default) << Cases[i].Type.toStdString();
    }
}

TEST_F(DocumentNodesTest, PublicationIsOfferedForAFolderWithAGraphicDocumentOnly) {
    TQClass_DocumentStructureNode& Pdfs = *Structure->AddFolder(Root(), QStringLiteral("PDFs"));
    AddDocument(Pdfs, 1, QStringLiteral("PDF"), false);
    Documents->AddDocumentElements(false);
    TQOMDB_DocumentElement& PdfFolder = Element(*Documents, 0);
    EXPECT_FALSE(PdfFolder.Publication_CanSHPExport());
    EXPECT_FALSE(Documents->Publication_CanSHPExport());
    Documents->GetMethodList();
    // Without a graphic document the publication entry is missing and a single command remains.
    EXPECT_EQ(Entries(*Documents).size(), 1);

    // only graphic documents (QGF) count, not layouts
    TQClass_DocumentStructureNode& Plans = *Structure->AddFolder(Root(), QStringLiteral("Plans"));
    // The lower-case type must count as a graphic document too.
    AddDocument(Plans, 2, QStringLiteral("qgf"), false);
    AddDocument(Plans, 3, QStringLiteral("QLO"), false);
    // The structure has changed, so the nodes are rebuilt before they are asked again.
    Documents->TreeViewUI_RemoveChildNodes();
    Documents->AddDocumentElements(false);
    EXPECT_TRUE(Element(*Documents, 1).Publication_CanSHPExport());
    EXPECT_FALSE(Element(Element(*Documents, 1), 0).Publication_CanSHPExport()) << "a document is no folder";
    // The list has to be asked for again: it now gains the publication entry as its second
    // command.
    Documents->GetMethodList();
    ASSERT_EQ(Entries(*Documents).size(), 2);
    EXPECT_EQ(Entries(*Documents)[1]->MethodIdent, TMethodIdent::CWT_Publication);
    TStringList Ids;
    // With true only graphic documents are collected: 2 is listed, the PDF 1 and the layout 3 are
    // not.
    EXPECT_TRUE(Documents->GetADCIds(&Ids, true));
    EXPECT_EQ(Ids.ToQStringList(), QStringList({"2"}));
}

TEST_F(DocumentNodesTest, ADocumentOpensOnlyInTheCommandsOfItsKind) {
    TQClass_DocumentStructureNode& Folder = *Structure->AddFolder(Root(), QStringLiteral("Folder"));
    AddDocument(Folder, 1, QStringLiteral("PDF"), false);
    AddDocument(Folder, 2, QStringLiteral("QGF"), false);
    Documents->AddDocumentElements(false);
    TQOMDB_DocumentElement& FolderElement = Element(*Documents, 0);
    TQOMDB_DocumentElement& Pdf = Element(FolderElement, 0);
    TQOMDB_DocumentElement& Graphic = Element(FolderElement, 1);
    // A document answers with the folder above it, and a folder answers with itself.
    EXPECT_EQ(Pdf.GetDocumentFolder(), &FolderElement);
    EXPECT_EQ(FolderElement.GetDocumentFolder(), &FolderElement);
    EXPECT_EQ(Graphic.GetDocumentFolder(), &FolderElement);

    struct Case {
        TQOMDB_DocumentElement* Element;
        TMethodIdent Ident;
        bool Opens;
    };
    // A PDF opens in the PDF view but not in the RTF or graphic one, a graphic opens in both the
    // graphic window and the web map, and a folder opens in neither kind of window, here tried
    // with the web map.
    for (const Case& C :
         {Case{&Pdf, TMethodIdent::CWT_FuncADCShowPDF, true}, Case{&Pdf, TMethodIdent::CWT_ADCRTF, false},
          Case{&Pdf, TMethodIdent::CWT_GrfMain, false}, Case{&Graphic, TMethodIdent::CWT_GrfMain, true},
          Case{&Graphic, TMethodIdent::CWT_WebMap, true}, Case{&FolderElement, TMethodIdent::CWT_WebMap, false}}) {
        TQClass_DocumentItem* Document = nullptr;
        TQClass_Database* Db = nullptr;
        EXPECT_EQ(C.Element->ADCCanOpenInDocumentMethod(C.Ident, Document, Db), C.Opens) << int(C.Ident);
        // The database is filled in even when the answer is no, so a caller must go by the return
        // value and not by this pointer.
        EXPECT_EQ(Db, Database.get());
    }
    EXPECT_FALSE(Pdf.ADCOpenInDocumentMethod()) << "no window shows it";
}

TEST_F(DocumentNodesTest, DoubleClickingADocumentPostsItsDefaultCommand) {
    // Placed in the root folder, which has no node of its own, so the document appears directly
    // below the documents node.
    AddDocument(Root(), 7, QStringLiteral("JPG"), false);
    Documents->AddDocumentElements(false);
    TQOMDB_DocumentElement& Document = Element(*Documents, 0);
    // Sets the default command that the double click posts.
    Document.GetMethodList();
    emit Tree.NodeDoubleClicked(DocumentsItem()->Items(0));
    // The whole list is compared, so exactly one message may be posted, with the command as its
    // second parameter.
    EXPECT_EQ(MainWindow.Posted(), (QList<QPair<WPARAM, LPARAM>>{{2, LPARAM(TMethodIdent::CWT_ADCPreview)}}));
}

} // namespace

namespace {

// The selection containers below a database node and a document group with its selected documents.
TEST_F(DocumentNodesTest, SelectedDocumentsShowOnceEachWithTheCommandsOfTheirKind) {
    // These nodes are only added to their parents' collections and get no tree items; texts,
    // images and searches must work without them.
    auto* Choice = Owner->AddClassToCollection<TQOMDB_ObjectsSelection>();
    auto* Single = Choice->AddClassToCollection<TQOMDB_ObjectsSelectionSingle>();
    auto* Groups = Choice->AddClassToCollection<TQOMDB_ObjectsSelectionGroup>();
    struct Case {
        TQOM_Elementar* Node;
        int Text, Image;
    };
    for (const Case& C : {Case{Choice, 3027, 238}, Case{Single, 3028, 240}, Case{Groups, 3029, 241}}) {
        EXPECT_EQ(C.Node->UserClassName(), GetText(C.Text));
        EXPECT_EQ(C.Node->ClassImageIndex(), C.Image);
    }
    auto* Group = Groups->AddClassToCollection<TQOMDB_ObjectsSelectionDoc>();
    Group->QOMName = QStringLiteral("Selected");
    EXPECT_EQ(Group->UserClassName(), QStringLiteral("Selected"));
    EXPECT_EQ(Group->ClassImageIndex(), 129);
    // Without a document item the element is a mere placeholder: it has its own image and does not
    // count as a document.
    auto* Empty = Group->AddClassToCollection<TQOMDB_ObjectsSelectionDocElement>();
    EXPECT_EQ(Empty->ClassImageIndex(), 228);
    EXPECT_FALSE(Empty->IsDocument());
    // Each selected element owns its item, unlike the folder documents, which refer to items of
    // the set.
    const auto AddSelected = [&](int AID, const QString& AType) {
        auto* Element = Group->AddClassToCollection<TQOMDB_ObjectsSelectionDocElement>();
        Element->ADCObject = CreateRoot<TQClass_DocumentItem>();
        Element->ADCObject->SetADC_ID(AID);
        Element->ADCObject->SetADC_NAME(QStringLiteral("Doc %1").arg(AID));
        Element->ADCObject->SetADC_TYPE(AType);
        return Element;
    };
    TQOMDB_ObjectsSelectionDocElement* Pdf = AddSelected(4, QStringLiteral("PDF"));
    EXPECT_EQ(Group->HasADCID(4), Pdf);
    EXPECT_EQ(Group->HasADCID(5), nullptr);
    // The set holds no document 4, so the database node must also search the selection sub-tree.
    EXPECT_EQ(Owner->FindDocument(4), Pdf);

    Pdf->GetMethodList();
    TStringList Names;
    Pdf->GetMethodNames(Names);
    // A PDF below a folder offers 2843 as well; a selected one has just this single entry.
    EXPECT_EQ(Names.ToQStringList(), QStringList({GetText(2890)})) << "no preview for a PDF document";
    EXPECT_EQ(Pdf->DefaultMethod, TMethodIdent::CWT_ADCStartMethod);
    EXPECT_EQ(Pdf->UserClassName(), QStringLiteral("Doc 4"));
}

} // namespace

TEST_F(DocumentNodesTest, ClosingADocumentNodeFreesItsLoadedAndPreparedContentOnly) {
    TQClass_DocumentItem& Item = AddDocument(Root(), 1, QStringLiteral("JPG"), false);
    TQClass_DocumentItem& Other = AddDocument(Root(), 2, QStringLiteral("JPG"), false);
    // Both documents get content, so that the second one shows whether closing the first touches
    // more than its own item.
    for (TQClass_DocumentItem* Document : {&Item, &Other}) {
        Document->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("jpeg bytes"));
        Document->ADC_PRDATA = std::make_unique<TADCInfo>();
    }
    Documents->AddDocumentElements(false);
    TQOMDB_DocumentElement& Document = Element(*Documents, 0);
    // The node refers to the set's own item and not to a copy, so the effect of closing can be
    // read from Item.
    ASSERT_EQ(Document.GetADCObject(), &Item);
    Document.CloseADCData();
    EXPECT_FALSE(Item.ADC_DATA);
    EXPECT_EQ(Item.PreparedData(), nullptr);
    // Only the content goes; the descriptive data stays, so the node can still show its name.
    EXPECT_EQ(Item.ADC_NAME(), QStringLiteral("Doc 1"));
    EXPECT_TRUE(Other.ADC_DATA);
    EXPECT_NE(Other.PreparedData(), nullptr);

    // A selected document below the selection sub-tree frees the same.
    auto* Selected = Owner->AddClassToCollection<TQOMDB_ObjectsSelectionDocElement>();
    Selected->ADCObject = CreateRoot<TQClass_DocumentItem>();
    Selected->ADCObject->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("jpeg bytes"));
    Selected->ADCObject->ADC_PRDATA = std::make_unique<TADCInfo>();
    Selected->CloseADCData();
    EXPECT_FALSE(Selected->ADCObject->ADC_DATA);
    EXPECT_EQ(Selected->ADCObject->PreparedData(), nullptr);
}

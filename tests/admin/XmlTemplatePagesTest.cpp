// The pages of the XML export templates and their transform methods, shown through a frame handler on templates
// built here: the methods a transform item offers where it sits, the document, node and key-list pages, and the
// settings pages of the methods.
#include "admin/frames/TQFRM_XML_TemplatePages.h"
#include "admin/frames/TQFRM_XML_TransformMethodPages.h"

#include "base/QuarvoTexts.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "exchange/XMLTemplateBuild.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace quarvo::test {
namespace {

using enum TTransformItemType;

// The change kinds a frame handler passes on (code 100 only).
class ChangeRecorder : public QWidget {
public:
    // One entry per property change, in order of arrival. Show empties the list, so a test sees
    // the changes made after its page came up.
    std::vector<int> Kinds;
    // Events of other types go on to QWidget. A message of the registered type ends here whatever
    // its code, but its LParam is kept only for QFH_PropertyChanged. The static cast relies on the
    // type check before it.
    bool event(QEvent* E) override {
        if (E->type() != QClassPropertyChangeMessage()) return QWidget::event(E);
        const auto* M = static_cast<QuarvoMessageEvent*>(E);
        if (M->WParam == QFH_PropertyChanged) Kinds.push_back(int(M->LParam));
        return true;
    }
};

// Puts a tree view and a frame area side by side on one form and links them through the frame
// handler, so that selecting a node brings up the pages of its object. A test adds nodes to
// Document, gets a page with Show, works its controls, and then compares the stored values, the
// node captions and the recorded change kinds.
class XmlTemplatePagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = CreateRoot<TQClass_XML_Document>();
        Document->RootNode()->SetTagName(QStringLiteral("Root"));
        Form.resize(700, 500);
        TV = new TQuarvoTreeView(&Form);
        TV->setGeometry(0, 0, 250, 500);
        Panel = new TQuarvoPanel(&Form);
        Panel->setGeometry(250, 0, 450, 500);
        Box = new TQuarvoScrollBox(Panel);
        Box->setGeometry(0, 0, 450, 500);
        Form.show();
        // The frame classes, the tree link and the message target are all set up here, before Show
        // gives the handler its first object.
        RegisterPropertyFrames(Classes);
        Handler.SetFrameClasses(&Classes);
        Handler.InitTreeViewLink(TV, TV->TreeViewHandler(), Panel, Box);
        Handler.SetMsgHandler(&Recorder);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
        // Modal dialogs are answered with OK without being shown. The texts of all their labels
        // are joined, their white space is collapsed, and the result becomes one entry, so the
        // size of Dialogs is the number of dialogs and an empty list means that none came up.
        ExecModalHandler = [this](QDialog& D) {
            QString text;
            for (const QLabel* label : D.findChildren<QLabel*>()) text += label->text();
            Dialogs << text.simplified();
            return mrOk;
        };
    }
    // The handler lets go of the document and the tree while both still exist. The modal handler
    // captures this fixture and therefore has to be cleared before the fixture is destroyed.
    void TearDown() override {
        Handler.SetPropertyObject(nullptr);
        Handler.DoneTreeViewLink();
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }

    // The frame of that class that the handler shows for the object, after selecting its node.
    template <class TFrame> TFrame* Show(TQ_Quarvo* AObject) {
        // The document is linked on first use, so nodes that a test added before the call are
        // already in it. Later calls keep the existing tree; a test that needs a new one sets the
        // property object to null first.
        if (Handler.PropertyObject() != Document.get()) Handler.SetPropertyObject(Document.get());
        QCoreApplication::processEvents();
        // the nodes of the ancestors opened from the root down, so that the object's node exists
        std::vector<TQ_Quarvo*> path;
        // Each parent is put in front of the ones found before it, which turns the walk upwards
        // into a path from the root down. For A > B > C, asking for C gives A, B; the object
        // itself is not part of the path.
        for (TQ_Quarvo* parent = AObject->ParentQuarvo; parent; parent = parent->ParentQuarvo) path.insert(path.begin(), parent);
        // A parent without a tree node is passed over and the walk goes on below it. Events are
        // processed after each expansion, before the next level is looked up.
        for (TQ_Quarvo* parent : path)
            if (auto* node = static_cast<TQuarvoTreeNode*>(parent->TreeViewUI_TreeNode())) {
                node->SetExpanded(true);
                QCoreApplication::processEvents();
            }
        auto* node = static_cast<TQuarvoTreeNode*>(AObject->TreeViewUI_TreeNode());
        // Null is returned when the object has no tree node, and also further down when none of
        // its pages is a TFrame, so callers check the result before using the page.
        if (!node) return nullptr;
        TV->SetCurrentNode(node);
        QCoreApplication::processEvents();
        // Changes reported while the page was being set up are dropped; what PostedKinds returns
        // later comes from the test's own edits.
        Recorder.Kinds.clear();
        // Several pages can be active for one object; the first one of the wanted class is taken.
        for (TQuarvoCaptionPanel* panel : Handler.ActivePropertyFrames())
            if (auto* frame = dynamic_cast<TFrame*>(TQuarvoFrameHandler::PanelFrame(panel))) return frame;
        return nullptr;
    }
    // Processes pending events first, so that posted messages have arrived, and then returns a
    // copy. Reading does not empty the list: two edits after one Show give two entries even if the
    // list was read in between.
    std::vector<int> PostedKinds() {
        QCoreApplication::processEvents();
        return Recorder.Kinds;
    }
    static QStringList Lines(const QComboBox& ACombo) {
        QStringList lines;
        for (int i = 0; i < ACombo.count(); ++i) lines << ACombo.itemText(i);
        return lines;
    }
    static QStringList Texts(std::initializer_list<quint16> AIdents) {
        QStringList texts;
        for (quint16 ident : AIdents) texts << GetText(ident);
        return texts;
    }
    // An object without a tree node gives an empty string, so a comparison with a real caption
    // fails instead of crashing.
    static QString NodeCaption(const TQ_Quarvo& AObject) {
        const auto* node = static_cast<const TQuarvoTreeNode*>(AObject.TreeViewUI_TreeNode());
        return node ? node->Texts(0) : QString();
    }
    // Sends key by key, so the text passes the control's own key handling, which setText would go
    // round. The edit has to be emptied beforehand if the typed text is to stand alone.
    static void TypeInto(QWidget* AControl, const QString& AText) {
        AControl->setFocus();
        QTest::keyClicks(AControl, AText);
    }

    // Members are destroyed in reverse order, so the recorder, the handler and the form with its
    // controls go before the document they work on.
    std::unique_ptr<TQClass_XML_Document> Document;
    QWidget Form;
    // The tree view and the panel are children of Form, and the scroll box is a child of the
    // panel; Qt deletes them with their parents, so these pointers own nothing.
    TQuarvoTreeView* TV = nullptr;
    TQuarvoPanel* Panel = nullptr;
    TQuarvoScrollBox* Box = nullptr;
    TQuarvoFrameClasses Classes;
    TQuarvoFrameHandler Handler;
    ChangeRecorder Recorder;
    QStringList Dialogs;
};

// Collects the names of frame classes that the registration could not resolve and that start with
// one of the prefixes. Comparing with an empty list rather than a count makes a failure print
// those names.
TEST_F(XmlTemplatePagesTest, EveryPageIsTheRegisteredFrameOfItsClass) {
    QStringList unresolved;
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* frame : {"TQFRM_XML_", "TQFRM_UGL_Conf_Standard", "TQFRM_UGL_Conf_Property",
                                  "TQFRM_UGL_Conf_GroundType", "TQFRM_DocumentImportRegExStandard", "TQFRM_DRIL_LinkInfo"})
            if (pair.FrameClassName.startsWith(QLatin1String(frame)))
                unresolved << pair.FrameClassName;
    EXPECT_EQ(unresolved, QStringList{});
}

// The order of the entries counts as well as their number. Against the plain node list, the Saxony
// list has 8437 in addition, between 8488 and 5711; the attribute list lacks 5712, 8260, 8488 and
// 5711 and has 8487 and 8493 instead.
TEST_F(XmlTemplatePagesTest, TheMethodListOffersByPlaceAndTemplateObjectType) {
    const QStringList always = Texts({1326, 5710, 5729});
    const QStringList sep3Attribute =
        Texts({1326, 5710, 5729, 8226, 8487, 8493, 8494, 8495, 8501, 8505});
    const QStringList saxonyNode =
        Texts({1326, 5710, 5729, 5712, 8260, 8488, 8437, 5711, 8226, 8494, 8495, 8501, 8505});
    const QStringList plainNode = Texts({1326, 5710, 5729, 5712, 8260, 8488, 5711, 8226, 8494, 8495, 8501, 8505});
    struct Case {
        const char* Name;
        const char* Descriptor;
        bool InAttribute;
        QStringList Expected;
    };
    const Case cases[] = {
        {"SEP3 template, in an attribute", "ABDBSEP3", true, sep3Attribute},
        {"Saxony template, under a node", "SNUISAG", false, saxonyNode},
        {"lower-case descriptor is no SEP3 template", "abdbsep3", false, plainNode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The handler may still hold the document of the previous case, which the next assignment
        // destroys, so it is released first.
        Handler.SetPropertyObject(nullptr);
        Document = CreateRoot<TQClass_XML_Document>();
        Document->SetOTDescriptor(QLatin1String(c.Descriptor));
        TQClass_XML_Node* node = AddNode(*Document->RootNode(), "Borehole");
        TQClass_XML_TransformItem* item = node->XML_TransformItem();
        // The attribute is created with empty content just to get its transform item. The node is
        // new, so this attribute is the one at index 0.
        if (c.InAttribute) {
            node->SetAttributContent(QStringLiteral("id"), QString());
            item = node->XML_Attributes()->Attribute(0)->TransformItem();
        }
        auto* page = Show<TQFRM_XML_TransformItem>(item);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Lines(*page->CB_TransformType), c.Expected);
        EXPECT_EQ(page->CB_TransformType->currentText(), GetText(1326)) << "the stored method is selected";
        EXPECT_TRUE(page->CB1->isHidden());
    }
    EXPECT_EQ(always, sep3Attribute.mid(0, 3));
}

// The stored Transform_ColorSEP3 is not among the methods offered at this place, which leaves the
// combo box at -1. The page must not write that missing selection back; the stored method changes
// when an entry is chosen.
TEST_F(XmlTemplatePagesTest, AnUnofferedMethodShowsNoSelectionAndChoosingOneStoresAndRebuildsTheNode) {
    TQClass_XML_Node* node = AddNode(*Document->RootNode(), "Borehole", Transform_ColorSEP3);
    TQClass_XML_TransformItem* item = node->XML_TransformItem();
    auto* page = Show<TQFRM_XML_TransformItem>(item);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CB_TransformType->currentIndex(), -1);
    EXPECT_EQ(item->TransformType(), Transform_ColorSEP3) << "showing the page changes nothing";

    page->CB_TransformType->setCurrentIndex(page->CB_TransformType->findText(GetText(5729)));
    EXPECT_EQ(item->TransformType(), Transform_Macro);
    // One report covers the whole switch, although the caption changes and the node of the macro
    // settings appears with it.
    EXPECT_EQ(PostedKinds(), std::vector<int>{320});
    EXPECT_EQ(NodeCaption(*item), item->GetUserClassName());
    EXPECT_TRUE(NodeCaption(*item).endsWith(GetText(5729)));
    EXPECT_NE(item->XML_TransformItem_Macro()->TreeViewUI_TreeNode(), nullptr) << "the macro settings are shown";
}

TEST_F(XmlTemplatePagesTest, TheDocumentPageStoresTheDescriptorOfTheChosenTypeAndOnlyLettersAndDigitsOfTheExtension) {
    DefinitionsBuilder builder;
    builder.ObjectType(QStringLiteral("QVBORE"));
    builder.ObjectType(QStringLiteral("ABDBSEP3"));
    TQClass_ObjectTypeDefinitions* saved = QuarvoObjectTypeDefinitions;
    // The global definitions are replaced just while the page is made and filled. They are put
    // back before the first assertion, because a failing ASSERT leaves the test at once and the
    // global would then point into the destroyed local builder.
    QuarvoObjectTypeDefinitions = builder.Definitions.get();
    Document->SetOTDescriptor(QStringLiteral("QVBORE"));
    auto* page = Show<TQFRM_XML_Document>(Document.get());
    QuarvoObjectTypeDefinitions = saved;
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cbx_LTDesc->count(), 2);
    EXPECT_TRUE(page->Cbx_LTDesc->currentText().endsWith(QLatin1String("[QVBORE]")));

    // The entries end with the descriptor in brackets after other text, so the search matches the
    // end of the line.
    const int sep3 = page->Cbx_LTDesc->findText(QStringLiteral("[ABDBSEP3]"), Qt::MatchEndsWith);
    ASSERT_GE(sep3, 0);
    page->Cbx_LTDesc->setCurrentIndex(sep3);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the signal is
    // sent by hand.
    emit page->Cbx_LTDesc->activated(sep3);
    EXPECT_EQ(Document->OTDescriptor(), QStringLiteral("ABDBSEP3"));

    page->Edit_FileExtension->clear();
    // The dot is refused while the letters and the digit pass, so g.ml3 arrives as gml3.
    TypeInto(page->Edit_FileExtension, QStringLiteral("g.ml3"));
    EXPECT_EQ(Document->DefaultFileExtension(), QStringLiteral("gml3"));
    EXPECT_EQ(PostedKinds(), std::vector<int>{}) << "only the name reports";

    page->Edit_DisplayName->setText(QStringLiteral("Export 1.3"));
    EXPECT_EQ(Document->DisplayName(), QStringLiteral("Export 1.3"));
    EXPECT_EQ(NodeCaption(*Document), QStringLiteral("Export 1.3"));
    // The list was not cleared since Show, so this also proves that neither the type nor the
    // extension has reported anything in the meantime.
    EXPECT_EQ(PostedKinds(), std::vector<int>{208});

    // The descriptor is changed behind the page's back, and SetupEdits makes the page read it
    // again. abdbsep3 matches neither entry, so nothing is selected.
    Document->SetOTDescriptor(QStringLiteral("abdbsep3"));
    page->SetupEdits();
    EXPECT_EQ(page->Cbx_LTDesc->currentIndex(), -1) << "letter case counts";
}

// The sub-nodes are shown by a collection frame inside the page, which must be bound to the node's
// own XML_Nodes. The tag also renames the tree node, while the tag and the text report one change
// each, hence two entries of 320.
TEST_F(XmlTemplatePagesTest, TheNodePageEditsTheTagAndListsTheSubNodes) {
    TQClass_XML_Node* node = AddNode(*Document->RootNode(), "Borehole");
    AddNode(*node, "Layer");
    auto* page = Show<TQFRM_XML_Node>(node);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CollectionFrame->GetPropertyClassObject(), node->XML_Nodes());
    EXPECT_EQ(page->LBSubNodes->text(), GetText(5849));
    page->Edit_XMLTag->setText(QStringLiteral("Well"));
    EXPECT_EQ(node->TagName(), QStringLiteral("Well"));
    EXPECT_EQ(NodeCaption(*node), node->GetUserClassName());
    page->Edit_XMLText->setText(QStringLiteral("x"));
    EXPECT_EQ(PostedKinds(), (std::vector<int>{320, 320}));
}

// The key-list page over an SQLite code-list database with two tables.
class XmlKeyListPageTest : public XmlTemplatePagesTest {
protected:
    void SetUp() override {
        XmlTemplatePagesTest::SetUp();
        ASSERT_TRUE(Temp.isValid());
        KeyFile = Temp.filePath(QStringLiteral("keys.sqlite"));
        {
            // The connection and the query live in a block of their own, because removeDatabase
            // needs every object using the connection to be gone.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("xml-page-keys"));
            db.setDatabaseName(KeyFile);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE KEYS (LISTNAME TEXT, SRC TEXT, DST TEXT)")));
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE OTHER (A TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("xml-page-keys"));
        // A value for one of the field edits, which lets a test see that the edits survive a
        // database that cannot be read.
        Config().SetFld_SourceKey(QStringLiteral("SRC"));
    }
    // Looks the settings up in the current Document on each call, so the reference stays right
    // even if a test replaces the document.
    TQClass_XML_KeyListConfig& Config() const { return *Document->KeyListConfig(); }
    QTemporaryDir Temp;
    QString KeyFile;
};

// KEYS and OTHER come from the file and the stored name GONE is added behind them, which puts it
// at index 2. Dropping it would lose the user's setting just by showing the page.
TEST_F(XmlKeyListPageTest, TheTableListComesFromTheDatabaseAndKeepsAStoredTableItLacks) {
    Config().SetDBFileName(KeyFile);
    Config().SetKeyTableName(QStringLiteral("GONE"));
    auto* page = Show<TQFRM_XML_KeyListConfig>(&Config());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Lines(*page->Cbx_TableNames), (QStringList{QStringLiteral("KEYS"), QStringLiteral("OTHER"),
                                                         QStringLiteral("GONE")}));
    EXPECT_EQ(page->Cbx_TableNames->currentIndex(), 2);
    EXPECT_EQ(Config().KeyTableName(), QStringLiteral("GONE"));
    EXPECT_EQ(Dialogs, QStringList{});

    page->Cbx_TableNames->setCurrentIndex(0);
    EXPECT_EQ(Config().KeyTableName(), QStringLiteral("KEYS"));
    EXPECT_EQ(page->Edit_FldSourceKey->focusPolicy(), Qt::ClickFocus) << "the tab key passes the field edits by";
}

// A file that does not exist is passed over in silence, while one that exists but cannot be opened
// is reported. In both cases the stored table name stays in the list, so the selection is not
// lost.
TEST_F(XmlKeyListPageTest, AMissingFileGivesAnEmptyListAndAnUnreadableOneShowsItsError) {
    Config().SetDBFileName(Temp.filePath(QStringLiteral("missing.sqlite")));
    Config().SetKeyTableName(QStringLiteral("KEYS"));
    auto* page = Show<TQFRM_XML_KeyListConfig>(&Config());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Lines(*page->Cbx_TableNames), QStringList{QStringLiteral("KEYS")}) << "only the stored table";
    EXPECT_EQ(Dialogs, QStringList{});

    QFile damaged(Temp.filePath(QStringLiteral("damaged.mdb")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Plain text under an .mdb name: the file is there, so the page gets as far as opening it, and
    // that fails.
    damaged.write("not an Access database at all");
    damaged.close();
    Config().SetDBFileName(damaged.fileName());
    // Setting the file name in the settings does not refresh the page, so SetupEdits is called for
    // it. It must report the error once, not once per control.
    page->SetupEdits();
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_FALSE(Dialogs[0].isEmpty());
    EXPECT_EQ(page->Edit_FldSourceKey->text(), QStringLiteral("SRC")) << "the edits keep their values";
    EXPECT_EQ(page->Cbx_TableNames->currentText(), QStringLiteral("KEYS"));
    page->Edit_FldDestKey->setText(QStringLiteral("DST"));
    EXPECT_EQ(Config().Fld_DestKey(), QStringLiteral("DST")) << "the page stays usable";

    Dialogs.clear();
    // Entering the name in the edit, unlike setting it in the settings, refills the list without a
    // call of SetupEdits. Only the first two entries are compared, which leaves open what may
    // follow them.
    page->BtnEdit_FileName->setText(KeyFile);
    EXPECT_EQ(Lines(*page->Cbx_TableNames).mid(0, 2), (QStringList{QStringLiteral("KEYS"), QStringLiteral("OTHER")}));
    // One entry comes from the destination key and one from the file name; the failed reading in
    // SetupEdits has added none.
    EXPECT_EQ(PostedKinds(), (std::vector<int>{320, 320}));
}

// ---- the method settings pages

TEST_F(XmlTemplatePagesTest, MacroMemosAreStoredWithLineFeedsOnlyOrAsOneLine) {
    // Outer blanks are cut off in both memos, but the line breaks are treated differently: the
    // simple method keeps them as single line feeds, while the tree match joins the lines without
    // a blank, so three lines become $A$$B$$C$.
    TQClass_XML_Node* node = AddNode(*Document->RootNode(), "Borehole", Transform_Simple);
    auto* simple = Show<TQFRM_XML_TransformItem_Simple>(node->XML_TransformItem()->XML_TransformItem_Simple());
    ASSERT_NE(simple, nullptr);
    simple->Memo1->setPlainText(QStringLiteral("  $A$\r\n$B$\r\n$C$ "));
    EXPECT_EQ(node->XML_TransformItem()->XML_TransformItem_Simple()->MacroText(), QStringLiteral("$A$\n$B$\n$C$"));
    EXPECT_EQ(PostedKinds(), std::vector<int>{320});

    node->XML_TransformItem()->SetTransformType(Transform_TreeMatch);
    // The new method has another settings object. Dropping the link makes the next Show build the
    // tree again, with a node for that object; the first page must not be used from here on.
    Handler.SetPropertyObject(nullptr);
    auto* match = Show<TQFRM_XML_TransformItem_TreeMatch>(node->XML_TransformItem()->XML_TransformItem_TreeMatch());
    ASSERT_NE(match, nullptr);
    match->Memo1->setPlainText(QStringLiteral(" $A$\n$B$\n$C$ "));
    EXPECT_EQ(node->XML_TransformItem()->XML_TransformItem_TreeMatch()->MacroText(), QStringLiteral("$A$$B$$C$"));
    // The separator loses its outer blanks too, so " ; " is stored as ";".
    match->Edit_Separator->setText(QStringLiteral(" ; "));
    EXPECT_EQ(node->XML_TransformItem()->XML_TransformItem_TreeMatch()->Separator(), QStringLiteral(";"));
}

TEST_F(XmlTemplatePagesTest, TheSimpleListDisablesTheCodeListAndKeepsIt) {
    TQClass_XML_Node* node = AddNode(*Document->RootNode(), "Borehole", Transform_Simple);
    TQClass_XML_TransformItem_Simple* settings = node->XML_TransformItem()->XML_TransformItem_Simple();
    settings->SetItemListType(TItemListType::ilt_LinkedDBTable);
    settings->SetKeyListDescriptor(QStringLiteral("Colours"));
    // The path leads nowhere, so the page has to come up without a code-list database to read
    // from.
    Document->KeyListConfig()->SetDBFileName(QStringLiteral("/no/such/keys.mdb"));
    auto* page = Show<TQFRM_XML_TransformItem_Simple>(settings);
    ASSERT_NE(page, nullptr) << "a missing code-list database leaves the page usable";
    EXPECT_TRUE(page->RB_DBTable->isChecked());
    EXPECT_TRUE(page->Edit_ListName->isEnabled());
    // Switching to the internal list disables the name edit but leaves the descriptor stored, so
    // Colours is still there if the user switches back. The click counts as one change.
    page->RB_Internal->click();
    EXPECT_EQ(settings->ItemListType(), TItemListType::ilt_Internal);
    EXPECT_FALSE(page->Edit_ListName->isEnabled());
    EXPECT_EQ(settings->KeyListDescriptor(), QStringLiteral("Colours"));
    EXPECT_EQ(PostedKinds(), std::vector<int>{320});
}

TEST_F(XmlTemplatePagesTest, ALayerQueryUnderALithologyNodeOffersTheThreeBracketedFields) {
    // The method of this outer node decides what the inner layer query offers, so the query has to
    // be placed below it and not directly under the root.
    TQClass_XML_Node* litho = AddNode(*Document->RootNode(), "Layers", Transform_LithoSEP3);
    TQClass_XML_Node* node = AddNode(*litho, "Rock", Transform_SingleLayerQuery);
    TQClass_XML_TransformItem_SLQ* query = node->XML_TransformItem()->XML_TransformItem_SLQ();
    auto* page = Show<TQFRM_XML_TransformItem_SLQ>(query);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Lines(*page->CB_SourceField), (QStringList{QStringLiteral("[ROCKNAME]"), QStringLiteral("[PERCENTAGE]"),
                                                        QStringLiteral("[ROCKCOLOR]")}));
    EXPECT_EQ(page->LB1->text(), GetText(5709) + QLatin1Char(':'));
    // The brackets belong to the display: index 1 is shown as [PERCENTAGE] and stored as
    // PERCENTAGE. The call of SetupEdits afterwards checks the way back, where the stored name has
    // to find its bracketed entry again.
    page->CB_SourceField->setCurrentIndex(1);
    EXPECT_EQ(query->SourceField(), QStringLiteral("PERCENTAGE"));
    page->SetupEdits();
    EXPECT_EQ(page->CB_SourceField->currentText(), QStringLiteral("[PERCENTAGE]"));
}

TEST_F(XmlTemplatePagesTest, TheDictionaryButtonsOfAConditionNeedAnEnclosingTableGenerator) {
    TQClass_XML_Node* node = AddNode(*Document->RootNode(), "Rock", Transform_SingleLayerQuery);
    TQClass_XML_TransformItem_SLQ* query = node->XML_TransformItem()->XML_TransformItem_SLQ();
    query->SetSourceField(QStringLiteral("PETRO"));
    TQClass_XML_TransformItem_SingleLayerQuery* condition =
        query->XML_TransformItem_SingleLayerQuerys()->AddCondition(QStringLiteral("*Am%"), QStringLiteral("Amp"));
    // the conditions are edited in the layer query's list; the page is made for one of them
    Handler.SetPropertyObject(Document.get());
    // The page has no parent widget and is owned by the test, but it gets the fixture's handler,
    // so its changes still reach the recorder.
    auto page = std::make_unique<TQFRM_XML_TransformItem_SingleLayerQuery>(nullptr);
    page->SetPropertyClassObject(condition, &Handler);
    page->SetupEdits();
    EXPECT_EQ(page->SourceField, QStringLiteral("PETRO"));
    // The source field comes from the enclosing layer query. The table would come from a table
    // generator further up, and with none there it stays empty; both dictionary buttons then open
    // no dialog and leave the condition as it was.
    EXPECT_EQ(page->SourceTable, QString());
    page->Btn_DictionarySearch->click();
    page->Btn_DictionaryWildcard->click();
    EXPECT_EQ(Dialogs, QStringList{});
    EXPECT_EQ(condition->SingleCondition(), QStringLiteral("*Am%"));

    page->Edit_DestKey->setText(QStringLiteral("Amph"));
    EXPECT_EQ(condition->DestKey(), QStringLiteral("Amph"));
    EXPECT_EQ(PostedKinds(), std::vector<int>{208});
}

TEST_F(XmlTemplatePagesTest, ReplicatingTheNodeStoresZeroAndRedrawsTheNodeImage) {
    // The node starts with the other generator type, because clicking a radio button that is
    // already checked would change nothing.
    TQClass_XML_Node* node = AddTableNode(*Document->RootNode(), "Sample", "S3STAMM", TGeneratorType::gt_multiplySubnodes);
    TQClass_XML_TransformItem_Table* table = node->XML_TransformItem()->XML_TransformItem_Table();
    auto* page = Show<TQFRM_XML_TransformItem_Table>(table);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RB_multiplySubnodes->isChecked());
    // The pointer is used again after the click, so the test also relies on the node being redrawn
    // in place and not replaced by a new one.
    const auto* treeNode = static_cast<const TQuarvoTreeNode*>(node->TreeViewUI_TreeNode());
    ASSERT_NE(treeNode, nullptr);
    // Taken before the click, because a match with GetImageIndex alone would also hold if the
    // image were the same for both types.
    const int before = ItemImageIndex(treeNode);
    page->RB_multiplySelf->click();
    EXPECT_EQ(table->GeneratorType(), TGeneratorType::gt_multiplyMyself);
    EXPECT_EQ(ItemImageIndex(treeNode), node->GetImageIndex());
    EXPECT_NE(ItemImageIndex(treeNode), before);
    EXPECT_EQ(PostedKinds(), std::vector<int>{320});
}

TEST_F(XmlTemplatePagesTest, TheCoordinateAndColourPagesStoreTheirChoices) {
    TQClass_XML_Node* node = AddNode(*Document->RootNode(), "Pos", Transform_Coord);
    TQClass_XML_TransformItem_Coord* coord = node->XML_TransformItem()->XML_TransformItem_Coord();
    auto* page = Show<TQFRM_XML_TransformItem_Coord>(coord);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RB_Use3D->isChecked());
    // The height macro is entered while 3D is chosen and must still be stored after the switch to
    // 2D. The macro and the switch report one change each.
    page->Edit_ZCoordMacro->setText(QStringLiteral("$Z$"));
    page->RB_Use2D->click();
    EXPECT_EQ(coord->Macro_SourceCoordZ(), QStringLiteral("$Z$"));
    EXPECT_EQ(coord->ZCoordOption(), TZCOORDOption::zco_use2D);
    EXPECT_EQ(page->LB_SourceEPSGMacro->text(),
              GetText(5084) + QStringLiteral(" (") + GetText(8469) + QStringLiteral("):"));
    EXPECT_EQ(PostedKinds(), (std::vector<int>{320, 320}));
}

// The common-parent page over a registration with one loaded dictionary that has a code tree.
class XmlTreeMatchPageTest : public EmptyDictionaryLibraryTest {};

TEST_F(XmlTreeMatchPageTest, ALoadedTreeDictionaryListedByItsDescriptorIsShownAndStored) {
    // The dictionary gets one code, x, before its tree gets a node that refers to it. The
    // registration then holds it twice over: as a loaded dictionary and as an item with the same
    // descriptor.
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->Description()->SetDescriptor(QStringLiteral("XSOIL"));
    dictionary->Codes()->CODE_Add(QStringLiteral("x"), QStringLiteral("x"), QString());
    dictionary->REFRESH_CodesRuntimes();
    TQClass_DictionaryTreeNode& root = *dictionary->DictionaryTree()->RootNode();
    root.SetNodeName(QStringLiteral("Soils"));
    root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("x"));
    // Ownership moves to the registration here; the local pointer is null afterwards.
    Registration->AddLoadedDictionary(std::move(dictionary));
    Registration->RegistrationItems()->AddClassToCollection<TQClass_DictionaryRegistrationItem>()->SetDescriptor(
        QStringLiteral("XSOIL"));

    auto item = CreateRoot<TQClass_XML_TransformItem_TreeMatch>();
    // Stored in lower case on purpose: it must select the entry XSOIL, although the descriptors of
    // the document page are compared with regard to case.
    item->SetDicDescriptor(QStringLiteral("xsoil"));
    TQFRM_XML_TransformItem_TreeMatch page(nullptr);
    // Without a handler the page has nobody to report to, but it still has to fill its list and
    // store the choice.
    page.SetPropertyClassObject(item.get(), nullptr);
    page.SetupEdits();
    ASSERT_EQ(page.Cbx_Dictionary->count(), 1);
    EXPECT_EQ(page.Cbx_Dictionary->currentText(), QStringLiteral("XSOIL")) << "chosen without regard to case";
    // The only entry is already selected, and choosing it again would send no signal. Going to -1
    // first makes index 0 a real change, after which the listed spelling XSOIL replaces the stored
    // xsoil.
    page.Cbx_Dictionary->setCurrentIndex(-1);
    page.Cbx_Dictionary->setCurrentIndex(0);
    EXPECT_EQ(item->DicDescriptor(), QStringLiteral("XSOIL"));
}

} // namespace
} // namespace quarvo::test

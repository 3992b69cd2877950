// The further sections and site plans of a document: the document's own definition first in the tree and in list
// views, the question before a definition that still holds objects is deleted, and the layer infos of a section
// import.
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_Interfaces.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace quarvo::test {
namespace {

// A section or site plan that counts its objects and its BeforeDelete calls.
class TTestDefinition : public TQ_Quarvo, public IQuarvoSection, public IQuarvoSitePlan {
    QUARVO_CLASS(TTestDefinition, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(1);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& AName) override { SetPVString(1, AName); }
    // Both counts read the same field, so one class can stand in as a section and as a site plan,
    // and a test sets Objects alone to decide whether a definition still holds something.
    int SchnittBrgC() override { return Objects; }
    int SitePlanObjectCount() override { return Objects; }
    QString SitePlanName() const override { return GetPVString(1); }
    TQClass_SitePlan* AsSitePlan() override { return nullptr; }
    double SitePlanMapScale() const override { return 0; }
    void ObjectsFromLayoutOverview(TQClass_QQResult*) override {}
    // Only counts the call. The definition stays alive, so a test can read the counter after the
    // collection has prepared the deletion.
    void BeforeDelete() override { ++Deleted; }
    TQ_Quarvo* QView_IAmQVClassHandler(TQ_Quarvo*) override { return nullptr; }

    int Objects = 0;
    int Deleted = 0;
};

QUARVO_CLASS_IMPL(TTestDefinition)

class SceneCollectionsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // SetUp runs before each test, but a static local is initialised once per process, so the
        // class is registered under 60821 a single time however many tests run.
        static const bool registered = [] {
            RegisterQuarvoClass(TTestDefinition::Class(), 60821);
            return true;
        }();
        (void)registered;
        // Stands in for showing a modal dialog: it records what the user would have seen and
        // returns Answer as the dialog's result. A test therefore sets Answer before the call and
        // reads Asked, Title, Message and DefaultCaption after it.
        ExecModalHandler = [this](QDialog& d) {
            ++Asked;
            Title = d.windowTitle();
            if (auto* label = d.findChild<QLabel*>(QStringLiteral("Message"))) Message = label->text();
            // Searches direct children only. If no button there is the default one, DefaultCaption
            // keeps its previous content.
            for (QPushButton* button : d.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
                if (button->isDefault()) DefaultCaption = button->text();
            return Answer;
        };
        Document = CreateRoot<TQClass_Graphic>();
    }

    // The document's own definition under AOwnIdent and two further ones in the collection.
    template <class C> C& WithDefinitions(int AOwnIdent) {
        // The own definition goes into the document's slot AOwnIdent and not into the collection,
        // so the collection holds two items while tree and list are expected to show three.
        auto own = CreateRoot<TTestDefinition>();
        own->SetUserClassName(QStringLiteral("Own"));
        Document->SetObject(AOwnIdent, std::move(own));
        // Slot 8 goes with collection 13 and every other value with 14, so the caller must pass a
        // matching pair: 8 with TQClass_Sections, 9 with TQClass_Siteplans.
        auto* collection = Document->GetObjectAs<C>(AOwnIdent == 8 ? 13 : 14);
        for (const char* name : {"North", "South"})
            collection->template AddClassToCollection<TTestDefinition>()->SetUserClassName(QString::fromUtf8(name));
        return *collection;
    }

    // The index counts the collection alone: after WithDefinitions 0 is "North" and 1 is "South",
    // and the own definition can't be reached this way. The cast gives null for an item of another
    // class.
    TTestDefinition* Item(const TQ_Quarvo& ACollection, int AIndex) const {
        return dynamic_cast<TTestDefinition*>(ACollection.At(AIndex));
    }

    std::unique_ptr<TQClass_Graphic> Document;
    int Answer = mrNo;
    int Asked = 0;
    QString Title, Message, DefaultCaption;
};

TEST_F(SceneCollectionsTest, TheDocumentsOwnDefinitionComesFirstInTreeAndList) {
    TQClass_Sections& sections = WithDefinitions<TQClass_Sections>(8);
    TQuarvoTreeView tree;
    sections.TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    TQuarvoTreeNode* root = tree.TopLevelNode(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Texts(0), QStringLiteral("Cross sections"));
    ASSERT_EQ(root->Count(), 3);
    EXPECT_EQ(root->Items(0)->Texts(0), QStringLiteral("Own"));
    EXPECT_EQ(root->Items(1)->Texts(0), QStringLiteral("North"));
    EXPECT_EQ(root->Items(2)->Texts(0), QStringLiteral("South"));
    auto* own = Document->GetObjectAs<TTestDefinition>(8);
    // Building the tree numbers the definitions through in display order. The own definition takes
    // 1, so the item at collection index 0 carries 2 and the one at index 1 carries 3.
    EXPECT_EQ(own->SortID, 1);
    EXPECT_EQ(Item(sections, 0)->SortID, 2);
    EXPECT_EQ(Item(sections, 1)->SortID, 3);

    TQClass_Siteplans& plans = WithDefinitions<TQClass_Siteplans>(9);
    auto collector = CreateRoot<TQ_Quarvo>();
    // The list view path hands over the definitions themselves, which is why the entries are
    // compared by address with slot 9 and the collection's items.
    plans.ListViewUI_AddClasses(collector.get());
    ASSERT_EQ(collector->Count(), 3);
    EXPECT_EQ(collector->At(0), Document->GetObject(9));
    EXPECT_EQ(collector->At(1), plans.At(0));
    EXPECT_EQ(collector->At(2), plans.At(1));
    collector->DeleteAll(); // the collector does not own what it collects
    // The sections belong to the fixture's document and outlive the local tree, so they let go of
    // their node while the tree still exists.
    sections.TreeViewUI_RemoveClass();
}

TEST_F(SceneCollectionsTest, ACollectionWithoutDocumentShowsNothing) {
    // Created as a root, the collection has no document above it from which to take an own
    // definition. The root node still appears, but even the "Loose" item is not listed below it.
    auto sections = CreateRoot<TQClass_Sections>();
    sections->AddClassToCollection<TTestDefinition>()->SetUserClassName(QStringLiteral("Loose"));
    TQuarvoTreeView tree;
    sections->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    ASSERT_EQ(tree.TopLevelCount(), 1);
    EXPECT_EQ(tree.TopLevelNode(0)->Count(), 0);
    auto collector = CreateRoot<TQ_Quarvo>();
    sections->ListViewUI_AddClasses(collector.get());
    EXPECT_EQ(collector->Count(), 0);
    sections->TreeViewUI_RemoveClass();
}

TEST_F(SceneCollectionsTest, DeletingADefinitionWithObjectsAsksFirst) {
    // Objects, Answer and Silent are the input of a case; Deletable and Asked are the expected
    // result and the expected number of dialogs.
    struct Case {
        bool Sections;
        int Objects;
        int Answer;
        bool Silent;
        bool Deletable;
        int Asked;
    };
    // With objects present only mrYes permits the deletion; mrNo, mrCancel and 0 all refuse it. In
    // the silent row Answer is mrYes and the result is still a refusal, which shows that the
    // answer was never fetched.
    const Case cases[] = {
        {true, 0, mrNo, false, true, 0}, // nothing on the line: no question
        {true, 3, mrYes, false, true, 1},     {true, 1, mrNo, false, false, 1},
        {true, 1, mrCancel, false, false, 1}, // the dialog closed
        {true, 1, mrYes, true, false, 0},     // a silent start cannot ask
        {false, 0, mrNo, false, true, 0},     {false, 2, mrYes, false, true, 1},
        {false, 2, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        Asked = 0;
        Answer = c.Answer;
        SilentAutomation = c.Silent;
        TQ_Quarvo& collection = c.Sections ? static_cast<TQ_Quarvo&>(WithDefinitions<TQClass_Sections>(8))
                                           : static_cast<TQ_Quarvo&>(WithDefinitions<TQClass_Siteplans>(9));
        // Index 0 is the "North" item just added, because the collection is emptied at the end of
        // each pass.
        TTestDefinition* item = Item(collection, 0);
        item->Objects = c.Objects;
        // Starts with a text so that the check for an empty string proves the call cleared it,
        // also in the cases that refuse the deletion.
        QString messageText = QStringLiteral("old");
        EXPECT_EQ(collection.CanDeleteCollectionItem(item, messageText), c.Deletable) << c.Objects << c.Answer;
        EXPECT_EQ(Asked, c.Asked) << c.Objects << c.Answer;
        EXPECT_TRUE(messageText.isEmpty());
        // The next pass for the same kind gets the same collection from the document. Without
        // emptying it, index 0 would still be the item of an earlier pass.
        collection.FreeAll();
    }
    // The flag is not part of the fixture, so it is put back by hand; left on, it would suppress
    // the question in tests that follow.
    SilentAutomation = false;
}

TEST_F(SceneCollectionsTest, TheQuestionNamesWhatIsLostWithTheDefinition) {
    struct Case {
        bool Sections;
        quint16 FirstText;
    };
    // FirstText is the first of three consecutive text numbers: 4311 to 4313 for sections, 4572 to
    // 4574 for site plans.
    for (const Case& c : {Case{true, 4311}, Case{false, 4572}}) {
        TQ_Quarvo& collection = c.Sections ? static_cast<TQ_Quarvo&>(WithDefinitions<TQClass_Sections>(8))
                                           : static_cast<TQ_Quarvo&>(WithDefinitions<TQClass_Siteplans>(9));
        // One object is enough to raise the question. Answer still has its default mrNo, and the
        // result is ignored because only the dialog's content matters here.
        Item(collection, 1)->Objects = 1;
        QString unused;
        collection.CanDeleteCollectionItem(Item(collection, 1), unused);
        EXPECT_EQ(Title, QStringLiteral("Confirmation"));
        EXPECT_EQ(DefaultCaption, QStringLiteral("&No"));
        const QString expected = GetText(c.FirstText) + QStringLiteral("\n\n") + GetText(c.FirstText + 1) +
                                 QStringLiteral("\n\n") + GetText(c.FirstText + 2);
        // the dialog wraps long lines at blanks
        QString shown = Message;
        // Turning line feeds into blanks and collapsing runs of blanks makes the comparison
        // independent of where lines wrap. It also hides the paragraph breaks, so the next check
        // looks for those in the untouched message.
        EXPECT_EQ(shown.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(), QString(expected).simplified());
        EXPECT_TRUE(Message.contains(QStringLiteral("\n\n"))) << Message.toStdString();
        EXPECT_TRUE(Message.startsWith(QStringLiteral("Warning !"))) << Message.toStdString();

        // the document's own definition is not deleted here; the items are, after their BeforeDelete
        EXPECT_FALSE(collection.EnableDeleteCollectionItem(Document->GetObjectAs<TQ_Quarvo>(c.Sections ? 8 : 9)));
        EXPECT_TRUE(collection.EnableDeleteCollectionItem(Item(collection, 1)));
        bool removed = false;
        // Preparing the deletion reaches the chosen item once and leaves its neighbour at 0. The
        // item is still in the collection afterwards, as the next line reads its counter there.
        collection.BeforeDeleteCollectionItem(Item(collection, 1), removed);
        EXPECT_EQ(Item(collection, 1)->Deleted, 1);
        EXPECT_EQ(Item(collection, 0)->Deleted, 0);
    }
}

TEST_F(SceneCollectionsTest, CollectionSettingsOfThePropertyFrames) {
    TCollectionOptions options;
    Document->GetObjectAs<TQClass_Sections>(13)->GetCollectionClassInfo(options);
    using enum TCollectionFrameOption;
    using enum TCollectionFrameButton;
    EXPECT_EQ(options.CollectionFrameOption, (TCollectionFrameOptions{tcfb_SpecialButtonSet, tcfb_DisableMultiSelect}));
    EXPECT_EQ(options.CollectionFrameButton, (TCollectionFrameButtons{tcfbtn_Add, tcfbtn_Duplicate, tcfbtn_Delete}));
    EXPECT_EQ(options.PropsMsg, 293);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(Document->GetObjectAs<TQ_Quarvo>(14)->GetUserClassName(), QStringLiteral("Site plans"));
    EXPECT_EQ(Document->GetObjectAs<TQ_Quarvo>(14)->GetHelpClassID(nullptr), 7432);

    auto infos = CreateRoot<TQClass_SectionLayerInfos>();
    // The same options object is passed in again on purpose: the second collection must overwrite
    // what the sections left, so PropsMsg goes from 293 to 0 and the button set becomes empty.
    infos->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions{tcfb_allbuttons});
    EXPECT_TRUE(options.CollectionFrameButton.IsEmpty());
    EXPECT_EQ(options.CollectionClass, TQClass_SectionLayerInfo::Class());
    EXPECT_EQ(options.PropsMsg, 0);
    EXPECT_EQ(infos->GetUserClassName(), QStringLiteral("Grid layer"));
}

TEST_F(SceneCollectionsTest, ALayerInfoWithoutNameIsUntitled) {
    auto infos = CreateRoot<TQClass_SectionLayerInfos>();
    auto* info = infos->AddClassToCollection<TQClass_SectionLayerInfo>();
    info->SetUserClassName(QStringLiteral("Clay"));
    EXPECT_EQ(info->GetUserClassName(), QStringLiteral("Clay"));
    info->SetUserClassName(QString());
    // The replacement text comes from SectionLayername, which is asked after the stored name was
    // set to an empty string.
    EXPECT_EQ(info->SectionLayername(), QStringLiteral("untitled"));
}

} // namespace
} // namespace quarvo::test

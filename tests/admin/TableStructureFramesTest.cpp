// The table-structure frames over the definitions of the default system library: the description frame (type,
// standard, investigation type, options with the geometry group, the descriptor check and the renaming of the
// object types' references), the structure frame and the check list of an object type's core tables.
#include "admin/frames/TQFRM_TableStructure.h"

#include "admin/ObjectTypeEditorFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Compare_ObjectType.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "dictionaries/ui/BoundFrame.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/PropertiesDialogRunner.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDialog>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Binds the administration frames to live definition objects, works their controls as a user would
// and reads the result back from the model as well as from the controls. SetUp picks the first
// object type, the structure of its first core table and that structure's description, which the
// tests then share and change. Object types refer to core tables by descriptor text, so a renamed
// table has to be renamed in their lists too; References measures this. Dialogs never wait for a
// user: the handler records them in Messages and returns Answer.
class TableStructureFramesTest : public ObjectTypeDefinitionsTest {
protected:
    void SetUp() override {
        ObjectTypeDefinitionsTest::SetUp();
        Definitions = Holder->ObjectTypeDefinitions();
        ObjectType = Definitions->ObjectTypes()->ObjectType(0);
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_NE(ObjectType, nullptr);
        ASSERT_GT(ObjectType->CoreTableNames()->Count(), 0);
        Structure = Definitions->FindDefinitionsCoreStructure(ObjectType->CoreTableNames()->GetString(0));
        ASSERT_NE(Structure, nullptr);
        Description = Structure->GetDescription();
        // Answer is read when a dialog appears, so a test can change the reply at any time before
        // the action that asks.
        ExecModalHandler = [this](QDialog& D) {
            Messages << MessageRecord(D);
            return Answer;
        };
    }
    // Looks at the top-level rows only and returns null if no heading matches, which the tests use
    // to show that a group is absent.
    static TQuarvoCxTreeListNode* Group(const TQuarvoCxTreeList& AList, quint16 AHeading) {
        for (int i = 0; i < AList.Root()->Count(); ++i)
            if (AList.Root()->Items(i)->Texts(0) == GetText(AHeading)) return AList.Root()->Items(i);
        return nullptr;
    }
    // Finds an option by its state index. Top-level rows are passed over, so a heading that
    // happens to carry the same index is not taken for an option.
    static TQuarvoCxTreeListNode* Option(const TQuarvoCxTreeList& AList, int AOption) {
        for (TQuarvoCxTreeListNode* Node : AList.AllNodes())
            if (Node->Parent() != AList.Root() && Node->StateIndex() == AOption) return Node;
        return nullptr;
    }
    // Sets the row first and then emits the signal, so the frame's reaction finds the new state.
    // The assertion leaves only this helper; the calling test goes on after a missing row.
    static void UserCheck(TQuarvoCxTreeList& AList, TQuarvoCxTreeListNode* ANode, bool AChecked) {
        ASSERT_NE(ANode, nullptr);
        ANode->SetChecked(AChecked);
        emit AList.NodeCheckChanged(ANode);
    }
    // Searches by the item's data, as the type number is not its position in the list. Qt emits
    // activated only for a user's choice, not for setCurrentIndex, so it is emitted here.
    static void ChooseType(TQFRM_TableDescription& F, int AType) {
        const int Index = F.ddl_Type->findData(AType);
        ASSERT_GE(Index, 0) << AType;
        F.ddl_Type->setCurrentIndex(Index);
        emit F.ddl_Type->activated(Index);
    }
    // Every object type's count of the descriptor in its core-table names, without regard to case.
    int References(const QString& ADesc) const {
        // A type that names the descriptor twice counts twice, so a rename that adds a second
        // entry shows up as a higher total.
        int Count = 0;
        const TQClass_ObjectTypes* Types = Definitions->ObjectTypes();
        for (int i = 0; i < Types->Count(); ++i)
            for (int k = 0; k < Types->ObjectType(i)->CoreTableNames()->Count(); ++k)
                Count += Types->ObjectType(i)->CoreTableNames()->GetString(k).compare(ADesc, Qt::CaseInsensitive) == 0;
        return Count;
    }

    TQClass_ObjectTypeDefinitions* Definitions = nullptr;
    TQClass_ObjectType* ObjectType = nullptr;
    TQClass_TableStructure* Structure = nullptr;
    TQClass_TableDescription* Description = nullptr;
    QStringList Messages;
    int Answer = mrOk;
};

// Type 34 shows the geometry group (1433), types 1 and 16 do not. Leaving type 34 must hide the
// rows without losing what was ticked in them.
TEST_F(TableStructureFramesTest, TheGeometryGroupFollowsTheTableTypeAndItsOptionsStay) {
    Description->SetTab_Type(1);
    auto F = Bound<TQFRM_TableDescription>(Description);
    ASSERT_NE(Group(*F->OptionsList, 1367), nullptr);
    EXPECT_EQ(Group(*F->OptionsList, 1367)->Count(), 14);
    EXPECT_EQ(Group(*F->OptionsList, 1433), nullptr);

    ChooseType(*F, 34);
    EXPECT_EQ(Description->Tab_Type(), 34);
    ASSERT_NE(Group(*F->OptionsList, 1433), nullptr);
    UserCheck(*F->OptionsList, Option(*F->OptionsList, 1002), true);
    UserCheck(*F->OptionsList, Option(*F->OptionsList, 1004), true);
    // The same object is read again after the switch to type 16, which shows that the settings
    // outlive the group's rows.
    const TQClass_TableExtOption_Geometry* Geometry = Description->GetTableExtOption_Geometry();
    ASSERT_NE(Geometry, nullptr);
    EXPECT_TRUE(Geometry->SupportsLine() && Geometry->SupportsPolygon());
    EXPECT_FALSE(Geometry->SupportsPoint() || Geometry->SupportsMultiPoint());
    const quint32 Options = Description->Tab_Opt();

    ChooseType(*F, 16);
    EXPECT_EQ(Group(*F->OptionsList, 1433), nullptr);
    EXPECT_TRUE(Geometry->SupportsLine() && Geometry->SupportsPolygon());
    EXPECT_EQ(Description->Tab_Opt(), Options);
    ChooseType(*F, 34);
    // The row is looked up again because its group was gone in between.
    EXPECT_TRUE(Option(*F->OptionsList, 1004)->Checked());

    // an option bit follows its row
    UserCheck(*F->OptionsList, Option(*F->OptionsList, 5), !Description->UnVisible());
    // The exclusive or leaves just the bits that changed since the snapshot. As the tick is set to
    // the opposite of the present state, the result is 1 << 5 = 32 whether the option was on or
    // off before.
    EXPECT_EQ(Description->Tab_Opt() ^ Options, 1u << 5);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(TableStructureFramesTest, OnlySomeTableTypesKeepAnInvestigationType) {
    // Binding alone already clears the text for a type that has no investigation type, in the
    // description as well as in the edit; no user action is needed. The expected split comes from
    // TableTypeHasInvestigationType, so the loop checks that the frame agrees with that function.
    for (const int Type : {1, 6, 8, 9, 29, 31, 2, 3, 34}) {
        Description->SetTab_Type(quint16(Type));
        Description->SetTab_InvestigationType(QStringLiteral("BOH"));
        auto F = Bound<TQFRM_TableDescription>(Description);
        const bool Keeps = TableTypeHasInvestigationType(Type);
        EXPECT_EQ(F->tbx_InvestigationType->isEnabled(), Keeps) << Type;
        EXPECT_EQ(Description->Tab_InvestigationType(), Keeps ? QStringLiteral("BOH") : QString()) << Type;
        EXPECT_EQ(F->tbx_InvestigationType->text(), Keeps ? QStringLiteral("BOH") : QString()) << Type;
    }
    // typed text is stored upper case and trimmed; a switch to a type without one clears it
    Description->SetTab_Type(1);
    auto F = Bound<TQFRM_TableDescription>(Description);
    F->tbx_InvestigationType->clear();
    F->tbx_InvestigationType->insert(QStringLiteral("gw"));
    EXPECT_EQ(Description->Tab_InvestigationType(), QStringLiteral("GW"));
    // Here the type changes while the frame is bound, so the stored GW must be cleared by the
    // choice itself.
    ChooseType(*F, 2);
    EXPECT_TRUE(Description->Tab_InvestigationType().isEmpty());
    EXPECT_FALSE(F->tbx_InvestigationType->isEnabled());
}

TEST_F(TableStructureFramesTest, TheStandardIsShownAtItsPositionLessOne) {
    // The stored value 3 is shown at index 2, which needs at least three entries.
    ASSERT_GT(GlobalTranslationTypes->Count(), 2);
    // Stored positions count from 1 and list indexes from 0, so 3 is shown at 2 and 1 at 0. A
    // stored 0 has no entry of its own and is shown at the first one as well.
    for (const auto& [Stored, Shown] : {std::pair{0, 0}, {1, 0}, {3, 2}}) {
        Description->SetTab_Language(quint16(Stored));
        EXPECT_EQ(Bound<TQFRM_TableDescription>(Description)->ddl_LanguageType->currentIndex(), Shown) << Stored;
    }
    Description->SetTab_Language(0);
    auto F = Bound<TQFRM_TableDescription>(Description);
    // Index 0 is already shown for the stored 0, yet choosing it must store 1.
    emit F->ddl_LanguageType->activated(0);
    EXPECT_EQ(Description->Tab_Language(), 1);
    EXPECT_EQ(F->ddl_LanguageType->count(), GlobalTranslationTypes->Count());
}

TEST_F(TableStructureFramesTest, ARenamedDescriptorIsFollowedOnceByEveryObjectType) {
    const QString Old = Description->Tab_Desc();
    const int Before = References(Old);
    ASSERT_GT(Before, 0);
    auto F = Bound<TQFRM_TableDescription>(Description);
    EXPECT_EQ(F->tbx_Desc->maxLength(), 8);

    // letter case alone renames nothing
    F->tbx_Desc->setText(Old.toLower());
    EXPECT_TRUE(F->FrameIsValid(true));
    EXPECT_EQ(ObjectType->CoreTableNames()->IndexOfString(Old, false), 0);

    F->tbx_Desc->setText(QStringLiteral("RENAMED"));
    // Changing the text moves no reference. The object types follow only when FrameIsValid runs,
    // so that call changes the model and is more than a query.
    EXPECT_EQ(References(QStringLiteral("RENAMED")), 0);
    EXPECT_TRUE(F->FrameIsValid(true));
    EXPECT_EQ(References(Old), 0);
    EXPECT_EQ(References(QStringLiteral("RENAMED")), Before);
    // A second validation finds the rename done and must neither add nor rename anything.
    EXPECT_TRUE(F->FrameIsValid(true));
    EXPECT_EQ(References(QStringLiteral("RENAMED")), Before);
    EXPECT_TRUE(Messages.isEmpty());
}

// A descriptor already used by another table is refused, and the object types keep naming the old
// one. With true the refusal is shown as a message; with false it is only returned, so the count
// stays at 1.
TEST_F(TableStructureFramesTest, ADescriptorOfAnotherTableKeepsTheFrameInvalid) {
    TQClass_TableStructure* Other = nullptr;
    for (TQClass_TableStructure* Each : Definitions->DefinitionsCoreStructures())
        if (Each != Structure && !Other) Other = Each;
    ASSERT_NE(Other, nullptr);
    const QString Old = Description->Tab_Desc();
    const QString Taken = Other->GetDescription()->Tab_Desc();
    const int Before = References(Old);
    auto F = Bound<TQFRM_TableDescription>(Description);
    F->tbx_Desc->setText(Taken);
    EXPECT_FALSE(F->FrameIsValid(true));
    EXPECT_EQ(Messages, QStringList{GetText(2787) + "|" + GetText(5532).replace(QStringLiteral("%s"), Taken)});
    EXPECT_EQ(References(Old), Before);
    EXPECT_FALSE(F->FrameIsValid(false));
    EXPECT_EQ(Messages.size(), 1);
}

TEST_F(TableStructureFramesTest, ACopyUnderTheOldDescriptorKeepsTheOldReferences) {
    const QString Old = Description->Tab_Desc();
    // The copy still carries the old descriptor, so the references to it remain valid and must not
    // be turned into the new name.
    Definitions->JSONExportCoreStructures()->AddClassCopyToCollection(Structure);
    const int Types = Definitions->ObjectTypes()->Count();
    const int Before = References(Old);
    auto F = Bound<TQFRM_TableDescription>(Description);
    F->tbx_Desc->setText(QStringLiteral("COPY2"));
    EXPECT_TRUE(F->FrameIsValid(true));
    EXPECT_EQ(References(Old), Before);
    // Instead of replacing the old name, validation adds COPY2 once for every object type, so the
    // total equals the number of types. Validating again adds no more.
    EXPECT_EQ(References(QStringLiteral("COPY2")), Types);
    EXPECT_TRUE(F->FrameIsValid(true));
    EXPECT_EQ(References(QStringLiteral("COPY2")), Types);
}

TEST_F(TableStructureFramesTest, ComponentsOfALayerTableAreConfirmedFirst) {
    struct Case {
        int Type;
        int Reply;
        bool Asked;
        bool Set;
    };
    // Type 2 asks and is refused, so the option stays off; type 19 asks and is confirmed. Type 1
    // never asks, so its option is set although the prepared reply is mrNo.
    for (const Case& C : {Case{2, mrNo, true, false}, Case{19, mrYes, true, true}, Case{1, mrNo, false, true}}) {
        Messages.clear();
        Answer = C.Reply;
        Description->SetTab_Type(quint16(C.Type));
        // The description is shared by all rounds, and the one for type 19 leaves the option set,
        // so it is switched off before the frame is bound.
        Description->SetItemOption(3, 8, false);
        auto F = Bound<TQFRM_TableDescription>(Description);
        TQuarvoCxTreeListNode* Bit8 = Option(*F->OptionsList, 8);
        UserCheck(*F->OptionsList, Bit8, true);
        EXPECT_EQ(Messages.size(), C.Asked ? 1 : 0) << C.Type;
        if (C.Asked && !Messages.isEmpty()) {
            EXPECT_EQ(Messages[0], GetText(8122) + "|" + GetText(9340).simplified()) << C.Type;
        }
        EXPECT_EQ(Description->LayerHasComponents(), C.Set) << C.Type;
        // UserCheck has already ticked the row when the question appears, so after a refusal the
        // frame must take the tick back as well as leave the option off.
        EXPECT_EQ(Bit8->Checked(), C.Set) << C.Type;
    }
}

TEST_F(TableStructureFramesTest, TheStructureFrameEmbedsTheDescriptionAndListsItsObjectTypes) {
    Answer = mrOk;
    auto F = Bound<TQFRM_TableStructure>(Structure);
    EXPECT_EQ(F->FTableDescriptionFrame->objectName(), QStringLiteral("TableDescriptionFrame"));
    // The embedded frame works on the structure's own description object, so its edits need no
    // copying back.
    EXPECT_EQ(F->FTableDescriptionFrame->Description(), Description);
    EXPECT_EQ(F->FTableDescriptionFrame->tbx_Desc->text(), Description->Tab_Desc());
    QStringList Users;
    for (int i = 0; i < F->lbx_ObjectTypes->count(); ++i) Users << F->lbx_ObjectTypes->item(i)->text();
    EXPECT_TRUE(Users.contains(ObjectType->DisplayNameCLDefault()));
    // the embedded frame validates with the structure frame
    F->FTableDescriptionFrame->tbx_Desc->setText(QStringLiteral("VIAHOST"));
    // Validating the outer frame also runs the embedded one's rename, and the new name takes the
    // old one's place at index 0.
    EXPECT_TRUE(F->CheckFrameValid(true));
    EXPECT_EQ(ObjectType->CoreTableNames()->GetString(0), QStringLiteral("VIAHOST"));

    // a compared structure shows its description
    auto Compared = CreateRoot<TQClass_Compare_TableStructure>();
    // Assigned after the rename, so the compared description carries VIAHOST too.
    Compared->TableDescription()->AssignClass(Description);
    auto C = Bound<TQFRM_TableDescription>(Compared.get());
    EXPECT_EQ(C->Description(), Compared->TableDescription());
    EXPECT_EQ(C->tbx_Desc->text(), QStringLiteral("VIAHOST"));
}

TEST_F(TableStructureFramesTest, TheCoreTableListKeepsItsNamesInStepWithTheChecks) {
    TQClass_StringList* Names = ObjectType->CoreTableNames();
    const QString First = Names->GetString(0);
    Names->AddString(QStringLiteral("NOSUCH"));
    // The first table is now named twice, at the start and at the end of the list, which the
    // unticking below relies on.
    Names->AddString(First);
    auto F = Bound<TQFRM_TableStructuresRef>(Names);
    const TQuarvoCxTreeListNode* Root = F->TablesList->Root();
    ASSERT_GT(Root->Count(), 2);
    // checked rows first, each block by its text
    bool SeenUnchecked = false;
    TQuarvoCxTreeListNode* Unknown = nullptr;
    TQuarvoCxTreeListNode* FirstRow = nullptr;
    // Once an unchecked row was seen, no checked one may follow. The unknown name is found by its
    // text, the first table by the structure its row points to.
    for (int i = 0; i < Root->Count(); ++i) {
        TQuarvoCxTreeListNode* Row = Root->Items(i);
        if (Row->Checked()) {
            EXPECT_FALSE(SeenUnchecked) << Row->Texts(0).toStdString();
        }
        SeenUnchecked = SeenUnchecked || !Row->Checked();
        if (Row->Texts(0) == QStringLiteral("NOSUCH")) Unknown = Row;
        if (Row->Data() == Structure) FirstRow = Row;
    }
    ASSERT_NE(Unknown, nullptr);
    // A name without a matching structure still gets a checked row, so the user can see it and
    // remove it by unticking.
    EXPECT_TRUE(Unknown->Checked());
    EXPECT_EQ(Unknown->ImageIndex(), 420);
    ASSERT_NE(FirstRow, nullptr);
    EXPECT_EQ(FirstRow->Texts(0), Description->DisplayNameCLDefault() + " (" + Description->Tab_Desc() + ")");

    UserCheck(*F->TablesList, Unknown, false);
    EXPECT_FALSE(Names->HasString(QStringLiteral("NOSUCH"), true));
    const int Count = Names->Count();
    UserCheck(*F->TablesList, FirstRow, false);
    EXPECT_EQ(Names->Count(), Count - 1);
    // Unticking removes a single entry: the count drops by one and the duplicate at the end is
    // still there. Ticking the row again adds one entry and restores the count.
    EXPECT_EQ(Names->GetString(Names->Count() - 1), First);
    UserCheck(*F->TablesList, FirstRow, true);
    EXPECT_EQ(Names->Count(), Count);

    // outside an object type's definitions the list stays empty
    auto Loose = CreateRoot<TQClass_StringList>();
    // The name is one the definitions know, but a list created as its own root has no definitions
    // around it to take tables from, so no row appears.
    Loose->AddString(First);
    EXPECT_EQ(Bound<TQFRM_TableStructuresRef>(Loose.get())->TablesList->Root()->Count(), 0);
}

} // namespace

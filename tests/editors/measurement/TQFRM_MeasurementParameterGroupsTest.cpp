// The parameter-groups frame over data type QGW of a copy of the default system description, and its group dialog.
#include "editors/measurement/TQFRM_MeasurementParameterGroups.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ParameterGroupsFrameTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        Type = DataType(QStringLiteral("QGW"));
        ASSERT_NE(Type, nullptr);
        Groups = Type->MeasurementParameterGroups();
        ASSERT_NE(Groups, nullptr);
        ExecModalHandler = [this](QDialog& D) {
            Messages << MessageRecord(D);
            return MessageAnswer;
        };
    }
    // Replaces the groups by AA, BB and CC with ACount parameters each (named A0001 ... and long names
    // "Parameter A1", with "Arsenic" for every tenth).
    void MakeGroups(int ACount) {
        Groups->FreeAll();
        for (const char* Name : {"AAA", "BBB", "CCC"}) {
            std::unique_ptr<TQ_Quarvo> New = CreateRuntime(TQClass_MeasurementParameterGroup::Class(), Groups);
            auto* Group = static_cast<TQClass_MeasurementParameterGroup*>(New.get());
            Group->SetDescriptor(QLatin1String(Name));
            Group->DisplayName_LocalizeStrings()->SetUIString(QStringLiteral("Group ") + QLatin1Char(Name[0]));
            Groups->Insert(std::move(New));
            for (int i = 1; i <= ACount; ++i) {
                auto* Field = Group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
                Field->SetField_Name(QStringLiteral("%1%2").arg(QLatin1Char(Name[0])).arg(i, 4, 10, QLatin1Char('0')));
                Field->SetField_Type(QStringLiteral("N"));
                Field->SetField_Grp(Group->Descriptor());
                Field->SetField_Long(i % 10 == 0 ? QStringLiteral("Arsenic %1%2").arg(QLatin1Char(Name[0])).arg(i)
                                                 : QStringLiteral("Parameter %1%2").arg(QLatin1Char(Name[0])).arg(i));
                Field->SetField_Cnt(quint16(i));
            }
        }
    }
    std::unique_ptr<TQFRM_MeasurementParameterGroupsSYS> Frame() {
        auto F = std::make_unique<TQFRM_MeasurementParameterGroupsSYS>(nullptr);
        F->SetPropertyClassObject(Groups, nullptr);
        F->SetupEdits();
        return F;
    }
    static TQuarvoCxTreeListNode* Row(TQFRM_MeasurementParameterGroupsSYS& F, const QString& AColumn1) {
        return F.TreeParameters->FindNode(AColumn1, 1, TStringSearchType::stst_CaseSensitive);
    }
    static void Select(TQFRM_MeasurementParameterGroupsSYS& F, std::initializer_list<TQuarvoCxTreeListNode*> ARows) {
        F.TreeParameters->clearSelection();
        for (TQuarvoCxTreeListNode* Node : ARows) Node->SetSelected(true);
    }
    static QStringList FieldNames(const TQClass_MeasurementParameterGroup& AGroup, int AFrom, int ACount) {
        QStringList Names;
        for (int i = AFrom; i < AFrom + ACount; ++i) Names << AGroup.ParamDefs()->FieldDef(i)->Field_Name();
        return Names;
    }

    TQClass_MeasurementDataType* Type = nullptr;
    TQClass_MeasurementParameterGroups* Groups = nullptr;
};

} // namespace

// The highest identity + 1, raised to 50001 only when that sum is below 50000: a sum of exactly 50000 is taken.
TEST(NextSystemParamIDTest, ParametersOfTheConfigurationCountFrom50001) {
    const std::pair<quint32, quint32> Cases[] = {{0, 50001},     {120, 50001},   {49998, 50001},
                                                 {49999, 50000}, {50000, 50001}, {50010, 50011}};
    for (const auto& [Highest, Next] : Cases) EXPECT_EQ(NextSystemParamID(Highest), Next) << Highest;
}

TEST_F(ParameterGroupsFrameTest, TheTreeShowsTheDataTypeItsGroupsAndParametersInCollectionOrder) {
    auto F = Frame();
    TQuarvoCxTreeListNode* Root = F->TreeParameters->Root()->Items(0);
    EXPECT_EQ(ParameterTreeNodeKind(Root), 1);
    EXPECT_EQ(Root->ImageIndex(), 111);
    ASSERT_EQ(Root->Count(), Groups->Count());
    TQuarvoCxTreeListNode* GroupRow = Root->Items(0);
    EXPECT_EQ(ParameterTreeNodeKind(GroupRow), 2);
    EXPECT_EQ(GroupRow->Texts(1), Groups->Group(0)->Descriptor());
    ASSERT_GT(GroupRow->Count(), 0);
    const TQClass_FieldDef* Field = Groups->Group(0)->ParamDefs()->FieldDef(0);
    TQuarvoCxTreeListNode* ParamRow = GroupRow->Items(0);
    EXPECT_EQ(ParameterTreeNodeKind(ParamRow), 3);
    EXPECT_EQ(ParamRow->ImageIndex(), 110);
    EXPECT_EQ((QStringList{ParamRow->Texts(0), ParamRow->Texts(1), ParamRow->Texts(2), ParamRow->Texts(3)}),
              (QStringList{Field->Field_Long(), Field->Field_Name(), Field->Field_Unit(), Field->FieldTypeName()}));
    EXPECT_TRUE(Root->Expanded());
    EXPECT_FALSE(GroupRow->Expanded());
    const int Widths[] = {300, 100, 80, 150, 80};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(F->TreeParameters->ColumnWidth(c), Widths[c]);
}

TEST_F(ParameterGroupsFrameTest, SearchShowsOnlyMatchingParametersAndTheirGroupsAndStopsDragging) {
    MakeGroups(700);
    auto F = Frame();
    F->EDSearch->setText(QStringLiteral("ars"));
    int Visible = 0;
    for (TQuarvoCxTreeListNode* Node : F->TreeParameters->AllNodes()) {
        if (ParameterTreeNodeKind(Node) != 3) continue;
        EXPECT_EQ(Node->Visible(), Node->Texts(0).startsWith(QLatin1String("Arsenic"))) << Node->Texts(1).toStdString();
        Visible += Node->Visible();
    }
    EXPECT_EQ(Visible, 3 * 70);
    EXPECT_TRUE(Row(*F, QStringLiteral("AAA"))->Visible());
    EXPECT_TRUE(Row(*F, QStringLiteral("AAA"))->Expanded());

    // A text that matches only in group C hides the other groups.
    F->EDSearch->setText(QStringLiteral("c700"));
    EXPECT_FALSE(Row(*F, QStringLiteral("AAA"))->Visible());
    EXPECT_TRUE(Row(*F, QStringLiteral("CCC"))->Visible());
    Select(*F, {Row(*F, QStringLiteral("C0700"))});
    EXPECT_FALSE(F->OnBeginDragNode());
    F->EDSearch->setText(QString());
    Select(*F, {Row(*F, QStringLiteral("C0700"))});
    EXPECT_TRUE(F->OnBeginDragNode());
}

TEST_F(ParameterGroupsFrameTest, DroppingParametersOfAnotherGroupMovesThemBehindTheTargetAndRenumbers) {
    MakeGroups(700);
    auto F = Frame();
    TQClass_MeasurementParameterGroup* A = Groups->Group(0);
    TQClass_MeasurementParameterGroup* B = Groups->Group(1);
    Select(*F, {Row(*F, QStringLiteral("A0002")), Row(*F, QStringLiteral("A0005"))});
    EXPECT_TRUE(F->OnBeginDragNode());
    TQuarvoCxTreeListNode* Target = Row(*F, QStringLiteral("B0010"));
    EXPECT_TRUE(F->OnDragOver(Target));
    EXPECT_FALSE(F->OnDragOver(Row(*F, QStringLiteral("BBB"))));
    F->OnMoveTo(Target, F->TreeParameters->SelectedNodes());

    EXPECT_EQ(A->ParamDefs()->Count(), 698);
    ASSERT_EQ(B->ParamDefs()->Count(), 702);
    EXPECT_EQ(FieldNames(*B, 9, 4), (QStringList{"B0010", "A0002", "A0005", "B0011"}));
    EXPECT_EQ(B->ParamDefs()->FieldDef(10)->Field_Grp(), QStringLiteral("BBB"));
    EXPECT_EQ(B->ParamDefs()->FieldDef(11)->Field_Grp(), QStringLiteral("BBB"));
    // The rows follow the collections.
    EXPECT_EQ(Row(*F, QStringLiteral("A0002"))->Parent(), Row(*F, QStringLiteral("BBB")));

    EXPECT_TRUE(F->FrameIsValid(false));
    for (int i = 0; i < B->ParamDefs()->Count(); ++i) ASSERT_EQ(B->ParamDefs()->FieldDef(i)->Field_Cnt(), i + 1);
    for (int i = 0; i < A->ParamDefs()->Count(); ++i) ASSERT_EQ(A->ParamDefs()->FieldDef(i)->Field_Cnt(), i + 1);
}

TEST_F(ParameterGroupsFrameTest, DroppingGroupsPutsThemBehindTheTargetAndAMixedSelectionIsRefused) {
    MakeGroups(2);
    auto F = Frame();
    Select(*F, {Row(*F, QStringLiteral("AAA")), Row(*F, QStringLiteral("A0001"))});
    EXPECT_FALSE(F->OnBeginDragNode());
    EXPECT_FALSE(F->btn_Del->isEnabled());
    EXPECT_FALSE(F->btn_Edit->isEnabled());
    Select(*F, {Row(*F, QStringLiteral("AAA")), Row(*F, QStringLiteral("BBB"))});
    EXPECT_TRUE(F->OnBeginDragNode());
    F->OnMoveTo(Row(*F, QStringLiteral("CCC")), F->TreeParameters->SelectedNodes());
    QStringList Order;
    for (int i = 0; i < Groups->Count(); ++i) Order << Groups->Group(i)->Descriptor();
    EXPECT_EQ(Order, (QStringList{"CCC", "AAA", "BBB"}));
    // A target whose short name the groups no longer have stops the drop and changes nothing.
    TQuarvoCxTreeListNode* Gone = Row(*F, QStringLiteral("AAA"));
    Groups->Group(1)->SetDescriptor(QStringLiteral("ZZZ"));
    F->OnMoveTo(Gone, {Row(*F, QStringLiteral("CCC"))});
    Order.clear();
    for (int i = 0; i < Groups->Count(); ++i) Order << Groups->Group(i)->Descriptor();
    EXPECT_EQ(Order, (QStringList{"CCC", "ZZZ", "BBB"}));
}

TEST_F(ParameterGroupsFrameTest, ButtonsMoveAndDeleteAndDeletingAFilledGroupAsks) {
    MakeGroups(2);
    std::unique_ptr<TQ_Quarvo> New = CreateRuntime(TQClass_MeasurementParameterGroup::Class(), Groups);
    static_cast<TQClass_MeasurementParameterGroup*>(New.get())->SetDescriptor(QStringLiteral("EMP"));
    Groups->Insert(std::move(New));
    auto F = Frame();
    Select(*F, {Row(*F, QStringLiteral("A0001"))});
    EXPECT_FALSE(F->btn_Up->isEnabled());
    EXPECT_TRUE(F->btn_Down->isEnabled());
    EXPECT_TRUE(F->btn_Copy->isEnabled());
    EXPECT_EQ(F->btn_Add->toolTip(), GetText(6940));
    F->btn_DownClick();
    EXPECT_EQ(FieldNames(*Groups->Group(0), 0, 2), (QStringList{"A0002", "A0001"}));

    MessageAnswer = mrNo;
    Select(*F, {Row(*F, QStringLiteral("AAA")), Row(*F, QStringLiteral("EMP"))});
    EXPECT_EQ(F->btn_Del->toolTip(), GetText(8611));
    F->btn_DelClick();
    EXPECT_EQ(Messages, (QStringList{GetText(2351) + QLatin1Char('|') +
                                     Format(GetText(8608), {QStringLiteral("AAA")}).simplified()}));
    EXPECT_NE(Groups->GROUPS_FindGroup(QStringLiteral("AAA")), nullptr);
    EXPECT_EQ(Groups->GROUPS_FindGroup(QStringLiteral("EMP")), nullptr);
    EXPECT_NE(Row(*F, QStringLiteral("AAA")), nullptr);
    EXPECT_EQ(Row(*F, QStringLiteral("EMP")), nullptr);

    Messages.clear();
    Select(*F, {Row(*F, QStringLiteral("B0001")), Row(*F, QStringLiteral("B0002"))});
    F->btn_DelClick();
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Groups->GROUPS_FindGroup(QStringLiteral("BBB"))->ParamDefs()->Count(), 0);
    EXPECT_EQ(Row(*F, QStringLiteral("BBB"))->Count(), 0);
}

TEST_F(ParameterGroupsFrameTest, AddingAParameterGivesTheNextNumbersAndWithoutRightsNothingHappens) {
    MakeGroups(4);
    auto F = Frame();
    const quint32 Highest = Description->COMPLEX_PARAMID_GetLast();
    Select(*F, {Row(*F, QStringLiteral("BBB"))});
    TQClass_FieldDef* Seen = nullptr;
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& Form) {
            Seen = dynamic_cast<TQClass_FieldDef*>(Form.WorkParams);
            if (Seen) Seen->SetField_Name(QStringLiteral("NEWP"));
            Form.done(mrOk);
        },
        Messages, MessageAnswer);
    F->btn_AddClick();
    TQClass_FieldDefs* B = Groups->Group(1)->ParamDefs();
    ASSERT_EQ(B->Count(), 5);
    const TQClass_FieldDef* Added = B->FieldDef(4);
    EXPECT_EQ(Added->Field_Cnt(), 5);
    EXPECT_EQ(Added->Field_Opt(), 768u);
    EXPECT_EQ(Added->Param_ID(), NextSystemParamID(Highest));
    EXPECT_EQ(Added->Field_Grp(), QStringLiteral("BBB"));
    EXPECT_EQ(Added->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(Added->Field_Len(), 50);
    EXPECT_EQ(Row(*F, QStringLiteral("BBB"))->Count(), 5);

    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    Messages.clear();
    F->btn_AddClick();
    F->btn_DelClick();
    EXPECT_EQ(Messages.size(), 2);
    EXPECT_TRUE(Messages.value(0).startsWith(GetText(5249) + QLatin1Char('|')));
    EXPECT_EQ(B->Count(), 5);
}

TEST_F(ParameterGroupsFrameTest, TheGroupDialogChecksTheShortName) {
    MakeGroups(1);
    std::unique_ptr<TQ_Quarvo> New = CreateRuntime(TQClass_MeasurementParameterGroup::Class(), Groups);
    auto* Group = static_cast<TQClass_MeasurementParameterGroup*>(New.get());
    TAddParameterGroup Dialog;
    Dialog.FMeasurementParameterGroup = Group;
    Dialog.FillEdits();
    Dialog.tbx_NameBtn->setText(QStringLiteral("Metals"));
    const std::pair<QString, QString> Cases[] = {
        {QStringLiteral("AB"), Format(GetText(1899), {GetText(7097), 3})},
        {QStringLiteral("A-B"), GetText(8709)},
        {QStringLiteral("BBB"), Format(GetText(8612), {QStringLiteral("BBB")})},
        {QStringLiteral("MET"), QString()},
    };
    for (const auto& [Text, Message] : Cases) {
        Dialog.tbx_ShortName->setText(Text);
        EXPECT_EQ(Dialog.tbx_ShortName->Notify()->ImageIndex(), Message.isEmpty() ? 364 : 93) << Text.toStdString();
        EXPECT_EQ(Dialog.tbx_ShortName->Notify()->ValidationImage()->toolTip(), Message);
        EXPECT_EQ(Dialog.OKButton->isEnabled(), Message.isEmpty()) << Text.toStdString();
    }
    EXPECT_EQ(Group->Descriptor(), QStringLiteral("MET"));
    // typed letters are shown in capitals
    Dialog.tbx_ShortName->clear();
    QTest::keyClicks(Dialog.tbx_ShortName, QStringLiteral("mtl"));
    EXPECT_EQ(Dialog.tbx_ShortName->text(), QStringLiteral("MTL"));
    EXPECT_EQ(Group->Descriptor(), QStringLiteral("MTL"));

    // Through the entry function: on OK the copy comes back into the group; an existing group keeps its short name.
    ExecModalHandler = [](QDialog& D) {
        auto* Form = qobject_cast<TAddParameterGroup*>(&D);
        if (!Form) return 0;
        EXPECT_FALSE(Form->tbx_ShortName->isEnabled());
        Form->tbx_NameBtn->setText(QStringLiteral("Renamed"));
        Form->OKButtonClick();
        return Form->result();
    };
    TQClass_MeasurementParameterGroup* Existing = Groups->Group(0);
    EXPECT_TRUE(ExecuteEditParameterGroupDialog(Existing, QPoint(0, 0)));
    EXPECT_EQ(Existing->DisplayNameCLDefault(), QStringLiteral("Renamed"));
    EXPECT_EQ(Existing->Descriptor(), QStringLiteral("AAA"));
}

// The object query builder, started from the real main window on a user query "Boreholes" of the editor fixture's
// project (three boreholes "BH 1" to "BH 3"), with one sub-query "By name" that finds "BH 1".
#include "exchange/publications/TMethBuildObjectQuery.h"

#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_QQWhere.h"
#include "editors/EditorTestSupport.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/RegisteredHooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ObjectQueryBuilderTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        // The parameter dialog through the bridge, as the program binds it.
        RestoreRegisteredHooks();
        Register = Database().Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
        TQClass_DatabaseProject& Projekt = *Project().GetProjekt();
        Item = Database().QUERY_AddQuery(TQQ_QueryExecuteType::qqqet_sqlselect, TQQ_QueryResultType::qqqrt_loc,
                                         QStringLiteral("Boreholes"), EditorProjectID, *Projekt.ProjectQueries());
        TQClass_QQQuery& Stored = *Item->Query();
        Stored.InitSimpleLocQuery(Register, Register + QStringLiteral(".LONGNAME"), QStringLiteral("= 'BH 1'"), true);
        Stored.SetQueryName(QStringLiteral("Boreholes"));
        Stored.FirstSingleQuery()->SetQueryName(QStringLiteral("By name"));
        TQClass_PrjDefItem* Written = Item;
        Database().QUERY_HandleData(TExeCmdAction::tecmd_update, EditorProjectID, Written, Projekt.ProjectQueries());
        Node = Objects().AddLocQueryKnoten(Item, -1);
        ASSERT_NE(Node, nullptr);
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMethBuildObjectQuery*>(&Dialog)) return OnWindow(*Form);
            Shown << DialogText(Dialog);
            return Answers.isEmpty() ? int(mrOk) : Answers.takeFirst();
        };
    }

    // Starts the builder on the query node; the scenario runs while the window is shown and gives its result.
    void Run(const std::function<void(TMethBuildObjectQuery&)>& AScenario, int AResult = mrCancel) {
        bool Opened = false;
        OnWindow = [&](TMethBuildObjectQuery& AForm) {
            Opened = true;
            AScenario(AForm);
            return AResult;
        };
        StartAt(*Node, TMethodIdent::CWT_BuildLocQuery);
        EXPECT_TRUE(Opened);
        FreeReleasedForms();
    }

    // The stored query of the node's definition, read back from the definition table.
    std::unique_ptr<TQClass_QQQuery> ReadBack() const {
        auto Items = CreateRoot<TQClass_PrjDefItems>();
        Database().QUERY_LoadInfo(EditorProjectID, {}, *Items);
        for (int i = 0; i < Items->Count(); ++i) {
            TQClass_PrjDefItem& Entry = *Items->Item(i);
            if (Entry.Obj_Ident() != Item->Obj_Ident()) continue;
            Database().QUERY_LoadData(EditorProjectID, Entry, TStreamIdentifier::stmid_LOCMESQUERY);
            auto Copy = CreateRoot<TQClass_QQQuery>();
            Copy->AssignClass(Entry.Query());
            StoredName = Entry.Obj_Name();
            return Copy;
        }
        return nullptr;
    }

    // The field node of the field tree whose technical name is the field.
    static TQuarvoTreeNode* FieldNode(TMethBuildObjectQuery& AForm, const QString& AField) {
        TQuarvoTreeNode* Found = nullptr;
        AForm.S3TV_Fields->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
            if (!Found && ANode->Parent() && LastBracketText(ANode->Texts(0)) == AField) Found = ANode;
        });
        return Found;
    }
    // The node of the condition tree that shows the object.
    static TQuarvoTreeNode* WhereNode(TMethBuildObjectQuery& AForm, const TObject* AObject) {
        return AForm.S3TV_Where->SearchNodeByData(AObject, false);
    }
    // From step 1 through New and the all-objects template to step 3.
    static void NewFromAllObjectsTemplate(TMethBuildObjectQuery& AForm) {
        AForm.S1BT_New->click();
        ASSERT_EQ(AForm.Step(), 2);
        EXPECT_FALSE(AForm.BtnAssign->isEnabled()) << "no template selected yet";
        EXPECT_EQ(AForm.BtnAssign->text(), GetText(1699));
        TQuarvoTreeNode* Template = AForm.TemplateTV->FindNodeByCaption(GetText(2316), true, false);
        ASSERT_NE(Template, nullptr);
        AForm.TemplateTV->SetCurrentNode(Template);
        ASSERT_TRUE(AForm.BtnAssign->isEnabled());
        AForm.BtnAssign->click();
        ASSERT_EQ(AForm.Step(), 3);
    }

    QString Register;
    TQClass_PrjDefItem* Item = nullptr;
    TQOMDB_ObjectQuery* Node = nullptr;
    std::function<int(TMethBuildObjectQuery&)> OnWindow;
    QList<int> Answers;
    mutable QString StoredName;
};

// The main road: the window shows the query; a new sub-query from a template gets a condition on LONGNAME by a
// drop and typing; Test lists the one object; OK and Apply run the query and store the definition; a later rename
// alone changes the node's caption and writes without running.
TEST_F(ObjectQueryBuilderTest, ANewSubQueryIsTestedAppliedAndStoredAndARenameWritesWithoutRunning) {
    Run([&](TMethBuildObjectQuery& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(2317));
        EXPECT_EQ(Form.S1ED_QueryName->text(), QStringLiteral("Boreholes"));
        EXPECT_EQ(Form.S1LI_TeilAbfragen->count(), 1);
        EXPECT_EQ(Form.S1LI_TeilAbfragen->item(0)->text(), QStringLiteral("By name"));
        EXPECT_TRUE(Form.GetWorkQuery()->FQueryWizzardActive);
        EXPECT_EQ(Form.LBDS->text(), GetTextColon(2371) + QStringLiteral(" ?"));
        EXPECT_FALSE(Form.S1BT_Work->isEnabled());

        NewFromAllObjectsTemplate(Form);
        ASSERT_EQ(Form.Step(), 3);
        EXPECT_FALSE(Form.BtnOK->isVisible());
        EXPECT_FALSE(Form.BtnCancel->isVisible());
        TQClass_QQSingleQuery& Single = *Form.GetSingleQuery();
        TQuarvoTreeNode* LongName = FieldNode(Form, QStringLiteral("LONGNAME"));
        ASSERT_NE(LongName, nullptr) << "no LONGNAME in the field tree";
        const QString Qualified = Form.QualifiedFieldName(LongName);
        EXPECT_TRUE(Qualified.endsWith(QStringLiteral(".LONGNAME"))) << Qualified.toStdString();
        TQuarvoTreeNode* Root = WhereNode(Form, Single.Where());
        const auto Field = QueryFieldMimeData(Qualified);
        EXPECT_FALSE(Form.S3TV_WhereDragOver(*Field, WhereNode(Form, &Single))) << "the sub-query's own node";
        ASSERT_TRUE(Form.S3TV_WhereDragOver(*Field, Root));
        // The same field dragged in from outside the window is refused.
        EXPECT_FALSE(Form.DragFromOwnView(*Field, nullptr));
        EXPECT_TRUE(Form.DragFromOwnView(*Field, Form.S3TV_Fields));
        EXPECT_FALSE(Form.DragFromOwnView(*Field, Form.S3BO_Werte)) << "a field only from the field tree";
        Form.S3TV_WhereDragDrop(*Field, Root);
        EXPECT_TRUE(Form.S3ED_Clausel->isEnabled()) << "the new condition is selected";
        Form.S3ED_Clausel->setText(QStringLiteral("= 'BH 2'"));
        TQClass_QQAnd* Condition = Single.Where()->Or(Single.Where()->Count() - 1)->Ands()->And(0);
        EXPECT_EQ(Condition->FieldName(), Qualified);
        EXPECT_EQ(Condition->Condition(), QStringLiteral("= 'BH 2'"));

        Form.S3RB_PrevSQL->click();
        EXPECT_TRUE(Form.MEPreview->isVisibleTo(&Form) && !Form.S3PN_Where->isVisibleTo(&Form));
        EXPECT_TRUE(Form.MEPreview->toPlainText().contains(QStringLiteral("LONGNAME"))
                    && Form.MEPreview->toPlainText().contains(QStringLiteral("BH 2")))
            << Form.MEPreview->toPlainText().toStdString();
        Form.S3RB_Where->click();

        Form.S3Bt_SQLTest->click();
        EXPECT_EQ(Form.LBTestRes->count(), 1);
        if (Form.LBTestRes->count() == 1) {
            EXPECT_EQ(Form.LBTestRes->item(0)->text(), QStringLiteral("BH 2"));
        }
        EXPECT_TRUE(!Shown.isEmpty() && Shown.last().contains(GetTextFmt(2406, {1, 50}).simplified()))
            << Shown.join(QLatin1Char('\n')).toStdString();

        Form.BtnAssign->click(); // OK of the sub-query
        EXPECT_EQ(Form.Step(), 1);
        EXPECT_EQ(Form.S1LI_TeilAbfragen->count(), 2);
        EXPECT_EQ(Form.S1LI_TeilAbfragen->currentRow(), 1) << "the edited sub-query is selected";
        Form.BtnAssign->click(); // Apply
        EXPECT_EQ(Form.LBDS->text(), GetTextColon(2371) + QStringLiteral("  2")) << "BH 1 and BH 2";
        const auto Stored = ReadBack();
        EXPECT_TRUE(Stored && Stored->Queries()->SingleQueries()->Count() == 2);

        // One more object named "BH 2": a run would count three.
        AddBorehole(QStringLiteral("BH 2"));
        Form.S1ED_QueryName->setText(QStringLiteral("Named boreholes  "));
        Form.BtnAssign->click();
        EXPECT_EQ(Form.LBDS->text(), GetTextColon(2371) + QStringLiteral("  2")) << "a rename alone runs nothing";
        EXPECT_EQ(Node->UserClassName(), QStringLiteral("Named boreholes"));
        ReadBack();
        EXPECT_EQ(StoredName, QStringLiteral("Named boreholes"));
    });
    EXPECT_EQ(Node->ObjectQueryNeeded()->Queries()->SingleQueries()->Count(), 2) << "Cancel keeps what Apply stored";
}

// The condition tree: fields, tables and nodes dropped by their rules; deleting the last condition of a term removes
// the term; sort cycles of display and sort columns; moves renumber; values dropped on the condition edit.
TEST_F(ObjectQueryBuilderTest, TheConditionTreeTakesDropsByTheirRulesAndEditsWriteThrough) {
    Run([&](TMethBuildObjectQuery& Form) {
        Form.S1LI_TeilAbfragen->setCurrentRow(0);
        Form.S1BT_Work->click();
        EXPECT_EQ(Form.Step(), 3);
        TQClass_QQSingleQuery& Single = *Form.GetSingleQuery();
        EXPECT_EQ(Form.S3ED_TeilName->text(), QStringLiteral("By name"));
        const QString Name = Register + QStringLiteral(".LONGNAME");
        const QString Number = Register + QStringLiteral(".LOCID");

        // A whole table on the result fields adds only what is missing.
        TQClass_QQResultFields& Results = *Single.ResultFields();
        Results.AddResultField(Name);
        const int Before = Results.Count();
        const auto Table = QueryTableMimeData({Name, Number});
        EXPECT_FALSE(Form.S3TV_WhereDragOver(*Table, WhereNode(Form, Single.Where()))) << "a table only on results";
        Form.S3TV_WhereDragDrop(*Table, WhereNode(Form, &Results));
        EXPECT_EQ(Results.Count(), Before + 1);
        Form.S3TV_WhereDragDrop(*QueryFieldMimeData(Name), WhereNode(Form, &Results));
        EXPECT_EQ(Results.Count(), Before + 1) << "a field already there is not added again";

        // Display columns: added by a drop, the sort cycles none, ascending, descending, none.
        TQClass_QQVisuals& Visuals = *Single.Visuals();
        const int VisualsBefore = Visuals.Count();
        Form.S3TV_WhereDragDrop(*QueryFieldMimeData(Number), WhereNode(Form, &Visuals));
        ASSERT_EQ(Visuals.Count(), VisualsBefore + 1);
        TQClass_QQVisual& Visual = *Visuals.Visual(Visuals.Count() - 1);
        Visual.SetSortType(TQQ_VisualSort::qqvs_NoSort);
        Form.S3TV_Where->SetCurrentNode(WhereNode(Form, &Visual));
        EXPECT_EQ(Form.S3LB_Bed->text(), GetTextColon(1958));
        Form.S3ED_Clausel->setText(QStringLiteral(" m"));
        EXPECT_EQ(Visual.ExtendText(), QStringLiteral(" m")) << "the additional text is not trimmed";
        const std::vector<TQQ_VisualSort> Cycle = {TQQ_VisualSort::qqvs_AscSort, TQQ_VisualSort::qqvs_DescSort,
                                                   TQQ_VisualSort::qqvs_NoSort};
        for (TQQ_VisualSort Expected : Cycle) {
            Form.S3TV_WhereDblClick();
            EXPECT_EQ(Visual.SortType(), Expected);
        }
        // A move puts the column before the first one and numbers the list by the tree.
        if (VisualsBefore > 0) {
            TQClass_QQVisual* First = Visuals.Visual(0);
            Form.S3TV_Where->SetCurrentNode(WhereNode(Form, &Visual));
            ASSERT_TRUE(Form.S3TV_WhereDragOver(*QueryNodeMimeData(), WhereNode(Form, First)));
            Form.S3TV_WhereDragDrop(*QueryNodeMimeData(), WhereNode(Form, First));
            EXPECT_EQ(Visuals.Visual(0), &Visual);
            for (int i = 0; i < Visuals.Count(); ++i) EXPECT_EQ(Visuals.Visual(i)->SortID, i + 1);
            // moved downwards, the column lands in front of its target as well
            TQClass_QQVisual* Last = Visuals.Visual(Visuals.Count() - 1);
            Form.S3TV_Where->SetCurrentNode(WhereNode(Form, &Visual));
            Form.S3TV_WhereDragDrop(*QueryNodeMimeData(), WhereNode(Form, Last));
            EXPECT_EQ(Visuals.Visual(Visuals.Count() - 2), &Visual);
            EXPECT_EQ(Visuals.Visual(Visuals.Count() - 1), Last);
            for (int i = 0; i < Visuals.Count(); ++i) EXPECT_EQ(Visuals.Visual(i)->SortID, i + 1);
            EXPECT_FALSE(Form.S3TV_WhereDragOver(*QueryNodeMimeData(), WhereNode(Form, Single.Orders())))
                << "a display column only onto a display column";
        }

        // A sort column only toggles.
        Form.S3TV_WhereDragDrop(*QueryFieldMimeData(Name), WhereNode(Form, Single.Orders()));
        TQClass_QQOrder& Order = *Single.Orders()->Order(Single.Orders()->Count() - 1);
        Form.S3TV_Where->SetCurrentNode(WhereNode(Form, &Order));
        EXPECT_EQ(Form.S3BT_Delete->toolTip(), GetText(4922));
        const TQQ_OrderSort Start = Order.SortType();
        Form.S3TV_WhereDblClick();
        EXPECT_NE(Order.SortType(), Start);
        Form.S3TV_WhereDblClick();
        EXPECT_EQ(Order.SortType(), Start);

        // A condition in a new term; a value arrives quoted behind a blank; a parameter enables its panel; deleting
        // the term's only condition removes the term.
        TQClass_QQWhere& Where = *Single.Where();
        const int Terms = Where.Count();
        Form.S3TV_WhereDragDrop(*QueryFieldMimeData(Name), WhereNode(Form, &Where));
        ASSERT_EQ(Where.Count(), Terms + 1);
        TQClass_QQAnd& Condition = *Where.Or(Terms)->Ands()->And(0);
        EXPECT_EQ(Form.S3TV_Where->Selected(), WhereNode(Form, &Condition));
        Form.S3TV_Fields->SetCurrentNode(FieldNode(Form, QStringLiteral("LONGNAME")));
        EXPECT_EQ(Form.S3BO_Werte->count(), 0) << "values only on request while not automatic";
        Form.S3BT_Werte->click();
        QStringList Values;
        for (int i = 0; i < Form.S3BO_Werte->count(); ++i) Values << Form.S3BO_Werte->item(i)->text();
        EXPECT_EQ(Values, QStringList({QStringLiteral("BH 1"), QStringLiteral("BH 2"), QStringLiteral("BH 3")}));
        Form.S3ED_Clausel->setText(QStringLiteral("="));
        const auto Value = QueryValueMimeData(QStringLiteral("BH 3"));
        ASSERT_TRUE(Form.S3ED_ClauselDragOver(*Value));
        Form.S3ED_ClauselDragDrop(*Value);
        EXPECT_EQ(Condition.Condition(), QStringLiteral("= 'BH 3'"));
        EXPECT_FALSE(Form.GBExtPropsParam->isEnabled());
        Form.S3ED_Clausel->setText(QStringLiteral("= :?  "));
        EXPECT_EQ(Condition.Condition(), QStringLiteral("= :?"));
        EXPECT_TRUE(Form.GBExtPropsParam->isEnabled()) << "a parameter";
        EXPECT_FALSE(Form.CBDistance->isEnabled()) << "no interval on a text field";
        // The parameter dialog cancelled during a test: nothing runs, and the message counts 0 objects.
        Answers = {mrCancel};
        Shown.clear();
        Form.S3Bt_SQLTest->click();
        EXPECT_EQ(Form.LBTestRes->count(), 0);
        EXPECT_TRUE(Shown.size() == 2 && Shown.last().contains(GetTextFmt(2406, {0, 50}).simplified()))
            << Shown.join(QLatin1Char('\n')).toStdString();
        Form.EDDefaultValue->setText(QStringLiteral("BH 1 "));
        EXPECT_EQ(Condition.DefaultValue(), QStringLiteral("BH 1"));
        Form.S3BT_Delete->click();
        EXPECT_EQ(Where.Count(), Terms) << "the emptied term went with its condition";

        // An empty name is stored as "Unnamed".
        Form.S3ED_TeilName->setText(QStringLiteral("  "));
        EXPECT_EQ(Single.QueryName(), GetText(1955));
        Form.BtnAssign->click();
        EXPECT_EQ(Form.Step(), 1);
    });
    EXPECT_EQ(Node->ObjectQueryNeeded()->FirstSingleQuery()->QueryName(), QStringLiteral("By name"))
        << "Cancel without Apply drops the changes";
}

// Step 1: the sort options follow the rule, deleting asks first, and an emptied query name becomes "Unnamed".
TEST_F(ObjectQueryBuilderTest, TheQueryStepKeepsItsRulesAndAsksBeforeDeleting) {
    Run([&](TMethBuildObjectQuery& Form) {
        EXPECT_FALSE(Form.S1_RBAsc->isEnabled()) << "one sub-query";
        EXPECT_TRUE(Form.S1_RBNone->isChecked());
        TQClass_QQSingleQueries& List = *Form.GetWorkQuery()->Queries()->SingleQueries();
        List.AddSingleQuery()->SetQueryName(QStringLiteral("Second"));
        Form.S1_RBUnion->click();
        EXPECT_TRUE(Form.S1_RBAsc->isEnabled()) << "two sub-queries combined";
        Form.S1_RBSequence->click();
        EXPECT_FALSE(Form.S1_RBAsc->isEnabled()) << "a sequence";

        // Cancel in the template step goes back to the query step.
        Form.S1BT_New->click();
        ASSERT_EQ(Form.Step(), 2);
        EXPECT_FALSE(Form.BtnOK->isVisibleTo(&Form));
        Form.BtnCancel->click();
        EXPECT_EQ(Form.Step(), 1);
        EXPECT_TRUE(Form.BtnOK->isVisibleTo(&Form));
        EXPECT_EQ(Form.BtnAssign->text(), GetText(1725));
        EXPECT_EQ(List.Count(), 2) << "no sub-query added";

        Form.S1LI_TeilAbfragen->setCurrentRow(0);
        Answers = {mrNo};
        Form.S1BT_Delete->click();
        EXPECT_EQ(List.Count(), 2);
        EXPECT_TRUE(Shown.last().contains(GetTextFmt(2408, {QStringLiteral("By name")}).simplified()));
        Answers = {mrYes};
        Form.S1BT_Delete->click();
        EXPECT_EQ(List.Count(), 1);
        EXPECT_FALSE(Form.S1BT_Work->isEnabled()) << "no selection after deleting";

        Form.S1ED_QueryName->setText(QString());
        Form.BtnOK->click();
    }, mrOk);
    const auto Stored = ReadBack();
    ASSERT_TRUE(Stored);
    EXPECT_EQ(StoredName, GetText(1955));
    EXPECT_TRUE(Stored->Queries()->ExecuteSequence());
    EXPECT_EQ(Stored->Queries()->SortType(), TQQ_SingleQueriesSort::qqsqs_NoSort);
    EXPECT_EQ(Stored->Queries()->SingleQueries()->Count(), 1);
}

// A test that fails shows the error and lists nothing; an Apply whose run fails writes no definition and leaves the
// window open in the query step with its working copy.
TEST_F(ObjectQueryBuilderTest, AFailingTestListsNothingAndAFailingApplyWritesNothing) {
    Run([&](TMethBuildObjectQuery& Form) {
        Form.S1LI_TeilAbfragen->setCurrentRow(0);
        Form.S1BT_Work->click();
        TQClass_QQSingleQuery& Single = *Form.GetSingleQuery();
        TQClass_QQAnd& Condition = *Single.Where()->Or(0)->Ands()->And(0);
        Form.S3TV_Where->SetCurrentNode(WhereNode(Form, &Condition));
        Form.S3ED_Clausel->setText(QStringLiteral("= 'BH 1' AND NOSUCHFIELD = 1"));
        Shown.clear();
        Form.S3Bt_SQLTest->click();
        EXPECT_EQ(Form.LBTestRes->count(), 0);
        ASSERT_FALSE(Shown.isEmpty()) << "the error is shown";
        EXPECT_FALSE(Shown.join(QLatin1Char('\n')).contains(GetText(2406).left(20))) << "no test message";

        Form.BtnAssign->click();
        Shown.clear();
        Form.BtnAssign->click();
        EXPECT_FALSE(Shown.isEmpty()) << "the failing run is shown";
        EXPECT_EQ(Form.Step(), 1);
        EXPECT_EQ(Form.LBDS->text(), GetTextColon(2371) + QStringLiteral(" ?"));
    });
    const auto Stored = ReadBack();
    ASSERT_TRUE(Stored);
    EXPECT_EQ(Stored->FirstSingleQuery()->Where()->Or(0)->Ands()->And(0)->Condition(), QStringLiteral("= 'BH 1'"));
}

// A value is prepared for the condition by the type letter of its field.
TEST(QueryConditionValueTest, ValuesArePreparedByTheFieldTypeLetter) {
    struct Case {
        const char* Letter;
        const char* Value;
        const char* Expected;
    };
    for (const Case& c : {Case{"C", "BH 1", "'BH 1'"}, Case{"M", "x", "'x'"}, Case{"D", "01.02.2020", "'01.02.2020'"},
                          Case{"N", "1,5", "1.5"}, Case{"I", "7", "7"}, Case{"", "a,b", "a,b"}})
        EXPECT_EQ(PrepareQueryConditionValue(QLatin1String(c.Value), QLatin1String(c.Letter)), QLatin1String(c.Expected))
            << c.Letter;
    EXPECT_EQ(LastBracketText(QStringLiteral("Long name [A] [LONGNAME]")), QStringLiteral("LONGNAME"));
    EXPECT_EQ(LastBracketText(QStringLiteral("no brackets")), QString());
}

} // namespace

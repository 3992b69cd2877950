// The small frames of query parts, each bound to its object and typed into as the user would.
#include "exchange/publications/QueryPartFrames.h"

#include "base/QuarvoTexts.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQClass_QQFrameQuery.h"
#include "document/TQClass_SObjectFrame.h"
#include "elements/TQClass_DrawVarText.h"
#include "exchange/BoundFrame.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/tree/TQOMSY_System.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

using namespace quarvo;

namespace {

class QueryPartFramesTest : public QuarvoTest {
protected:
    template <class Frame> std::unique_ptr<Frame> Bound(TQ_Quarvo* AObject) { return test::BoundFrame<Frame>(AObject); }
    static void Retype(QLineEdit* AEdit, const QString& AText) {
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
    }
};

} // namespace

// Blanks typed at the end of a table or pre-selection name are not stored; blanks around the destination field
// names are not stored either. Each frame shows the stored value when bound.
TEST_F(QueryPartFramesTest, NamesAreStoredWithoutTheirBlanks) {
    auto table = CreateRoot<TQClass_QQTable>();
    table->SetTableName(QStringLiteral("LOC"));
    auto tableFrame = Bound<TQFRM_QQTable>(table.get());
    EXPECT_EQ(tableFrame->EDName->text(), QStringLiteral("LOC"));
    Retype(tableFrame->EDName, QStringLiteral(" LOC_LOCREG  "));
    EXPECT_EQ(table->TableName(), QStringLiteral(" LOC_LOCREG"));

    auto selection = CreateRoot<TQClass_PreSelection>();
    auto selectionFrame = Bound<TQFRM_NamedPreSelection>(selection.get());
    Retype(selectionFrame->EDName, QStringLiteral("Winter  "));
    EXPECT_EQ(selection->SelectionName(), QStringLiteral("Winter"));

    auto fields = CreateRoot<TQClass_QQTemplateDestFields>();
    fields->SetDestINVIDField(QStringLiteral("LOC.INVID"));
    auto fieldsFrame = Bound<TQFRM_GISQueryTemplateDestFields>(fields.get());
    EXPECT_EQ(fieldsFrame->EDInvIDField->text(), QStringLiteral("LOC.INVID"));
    const std::tuple<QLineEdit*, QString, std::function<QString()>> cases[] = {
        {fieldsFrame->EDProjectIDField, QStringLiteral("  G.PRJ_ID "), [&] { return fields->DestPRJIDField(); }},
        {fieldsFrame->EDLocationIDField, QStringLiteral(" G.LOCID"), [&] { return fields->DestLOCIDField(); }},
        {fieldsFrame->EDInvIDField, QStringLiteral("G.INVID  "), [&] { return fields->DestINVIDField(); }},
    };
    for (const auto& [edit, typed, stored] : cases) {
        Retype(edit, typed);
        EXPECT_EQ(stored(), typed.trimmed()) << typed.toStdString();
    }
}

TEST_F(QueryPartFramesTest, TheTableEntryAndTheSelectorFindTheirFramesThroughTheRegistry) {
    RegisterProgramPropertyFrames();
    EXPECT_EQ(QuarvoFrameClasses().FindClassType(TQClass_QQTable::Class()), TQFRM_QQTable::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClassType(TQClass_Selector::Class()), TQFRM_Selector::Class());
}

// A pre-selection below a tree node is named in its frame; one elsewhere is not.
TEST_F(QueryPartFramesTest, APreSelectionBelowATreeNodeOpensTheNameFrame) {
    RegisterProgramPropertyFrames();
    auto node = CreateRoot<TQOMSY_LayerQuery>();
    auto* below = node->AddClassToCollection<TQClass_PreSelection>();
    EXPECT_EQ(below->GetFrameClass(nullptr), TQFrame_NamedPreSelection::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(below, nullptr), TQFRM_NamedPreSelection::Class());
    auto alone = CreateRoot<TQClass_PreSelection>();
    EXPECT_EQ(alone->GetFrameClass(nullptr), TQClass_PreSelection::Class());
    EXPECT_NE(QuarvoFrameClasses().FindClass(alone.get(), nullptr), TQFRM_NamedPreSelection::Class());
}

// The data-type edit keeps the descriptor in the last pair of brackets alone, none without a closing bracket; the
// name and the condition are stored trimmed.
TEST_F(QueryPartFramesTest, TheSelectorStoresTheDescriptorInBracketsAndTrimmedTexts) {
    auto selector = CreateRoot<TQClass_Selector>();
    auto frame = Bound<TQFRM_Selector>(selector.get());
    Retype(frame->EDName, QStringLiteral("  Nitrate "));
    EXPECT_EQ(selector->SelectorName(), QStringLiteral("Nitrate"));
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Groundwater chemistry [WAS]"), QStringLiteral("WAS")},
        {QStringLiteral("Chemistry [A] and [WAS]"), QStringLiteral("WAS")},
        {QStringLiteral("Groundwater chemistry [WAS"), QString()},
    };
    for (const auto& [typed, stored] : cases) {
        Retype(frame->EDObject, typed);
        EXPECT_EQ(selector->SelectionObject(), stored) << typed.toStdString();
    }
    frame->TextMemo->setPlainText(QStringLiteral("  $NO3$ > 10\n"));
    EXPECT_EQ(selector->ExpressionMacro(), QStringLiteral("$NO3$ > 10"));
    // The help mode shows a sample without writing it.
    frame->SetHelpCtrlClassMode(true);
    EXPECT_EQ(frame->TextMemo->toPlainText(), QStringLiteral("$NO3$ > 10"));
    EXPECT_EQ(selector->SelectorName(), QStringLiteral("Nitrate"));
}

// A graphic frame's single query: alternative SQL disables the combination of conditions and a template enables it
// again; the name asked in the text dialog is stored without trailing blanks.
TEST_F(QueryPartFramesTest, TheGraphicFrameQueryChoosesItsKindAndIsRenamedThroughTheTextDialog) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    single->SetQueryName(QStringLiteral("Layers"));
    auto frame = Bound<TQFRM_QQSingleQueryGraphicFrame>(single.get());
    EXPECT_TRUE(frame->RBTemplate->isChecked());
    EXPECT_TRUE(frame->GBTree->isEnabled());
    frame->RBUserSQL->click();
    EXPECT_EQ(single->QueryType(), TQQ_SingleQueryType::qqsqt_UserSQL);
    EXPECT_FALSE(frame->GBTree->isEnabled());
    EXPECT_FALSE(frame->RBAnd->isEnabled());
    frame->RBTemplate->click();
    EXPECT_EQ(single->QueryType(), TQQ_SingleQueryType::qqsqt_UserTemplate);
    EXPECT_TRUE(frame->RBAnd->isEnabled());
    frame->RBAnd->click();
    EXPECT_TRUE(single->AndTree());
    frame->EDDescription->setPlainText(QStringLiteral("Top layers  "));
    EXPECT_EQ(single->QueryDescription(), QStringLiteral("Top layers"));

    ExecModalHandler = [](QDialog& ADialog) {
        QLineEdit* edit = ADialog.findChild<QLineEdit*>();
        if (!edit) return int(mrCancel);
        edit->setText(QStringLiteral("Top layers  "));
        return int(mrOk);
    };
    frame->EDNameEnter();
    ExecModalHandler = nullptr;
    EXPECT_EQ(single->QueryName(), QStringLiteral("Top layers"));
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("Top layers"));
}

// Entering the condition memo opens the macro editor on the condition, captioned "Condition"; its result is
// stored without the blanks around it, and a cancelled editor leaves the condition as it was.
TEST_F(QueryPartFramesTest, EnteringTheSelectorsConditionOpensTheMacroEditor) {
    auto selector = CreateRoot<TQClass_Selector>();
    selector->SetExpressionMacro(QStringLiteral("$NO3$ > 10"));
    auto frame = Bound<TQFRM_Selector>(selector.get());
    QStringList opened;
    int answer = mrOk;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* editor = dynamic_cast<TQFRM_DLG_EditMakro*>(&ADialog);
        if (!editor) return int(mrCancel);
        editor->show();
        QCoreApplication::processEvents();
        opened << ADialog.windowTitle() + QStringLiteral("|") + editor->Makro->toPlainText();
        if (answer != mrOk) return answer;
        editor->Makro->setPlainText(QStringLiteral("  $NO3$ > 20\n"));
        editor->ButtonOKClick();
        return editor->result();
    };
    auto enter = [&] {
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(frame->TextMemo, &in);
    };
    enter();
    EXPECT_EQ(opened, QStringList{GetText(1948) + QStringLiteral("|$NO3$ > 10")});
    EXPECT_EQ(frame->TextMemo->toPlainText(), QStringLiteral("$NO3$ > 20"));
    EXPECT_EQ(selector->ExpressionMacro(), QStringLiteral("$NO3$ > 20"));
    answer = mrCancel;
    enter();
    ExecModalHandler = nullptr;
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(selector->ExpressionMacro(), QStringLiteral("$NO3$ > 20"));
}

// Renaming a frame query of a layout renames the references of the layout's data elements to it, and only those.
TEST_F(QueryPartFramesTest, RenamingAFrameQueryRenamesTheReferencesOfTheLayoutsElements) {
    auto layout = CreateRoot<TQClass_Graphic>();
    auto* objectFrame = test::AddTestChild<TQClass_SObjectFrame>(layout->GraphicObjects());
    TQClass_QQSingleQueries* queries = objectFrame->GetDATA_FrameQueries();
    ASSERT_NE(queries, nullptr);
    auto* single = queries->AddClassToCollection<TQClass_QQSingleQuery>();
    single->SetQueryName(QStringLiteral("Layers"));
    auto* text = test::AddTestChild<TQClass_DrawVarText>(layout->GraphicObjects());
    text->GetGraphicObjectLink()->SetQueryName(QStringLiteral("-> Layers"));
    auto* other = test::AddTestChild<TQClass_DrawVarText>(layout->GraphicObjects());
    other->GetGraphicObjectLink()->SetQueryName(QStringLiteral("-> Samples"));
    auto frame = Bound<TQFRM_QQSingleQueryGraphicFrame>(single);
    QString typed;
    ExecModalHandler = [&](QDialog& ADialog) {
        QLineEdit* edit = ADialog.findChild<QLineEdit*>();
        if (!edit) return int(mrCancel);
        edit->setText(typed);
        return int(mrOk);
    };
    typed = QStringLiteral("Top layers ");
    frame->EDNameEnter();
    ExecModalHandler = nullptr;
    EXPECT_EQ(single->QueryName(), QStringLiteral("Top layers"));
    EXPECT_EQ(text->GetGraphicObjectLink()->QueryName(), QStringLiteral("-> Top layers"));
    EXPECT_EQ(other->GetGraphicObjectLink()->QueryName(), QStringLiteral("-> Samples"));
}

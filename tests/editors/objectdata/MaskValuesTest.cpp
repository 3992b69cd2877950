// The values and checks of the input mask on a borehole's general data: committing and validating fields, the
// page change with an empty required field, the syntax check, Tab within a page, and an error without a field.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MaskValuesTest : public EditorTest {
protected:
    // Borehole 1's general data in edit mode; with ARequired the name must be entered.
    TQuarvoMaskEditor* OpenMask(bool ARequiredName = false) {
        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        Form = Editor();
        if (!Form || !Form->MaskEditor()) return nullptr;
        if (ARequiredName) {
            Form->MaskEditor()->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"))->SetRequired(true);
            Form->RebuildViews(false);
        }
        TQuarvoMaskEditor* Mask = Form->MaskEditor();
        Form->window()->activateWindow();
        Mask->SetEditMode(true);
        return Mask;
    }
    QLineEdit* Line(TQuarvoMaskEditor& AMask, const char* AField) const {
        return qobject_cast<QLineEdit*>(AMask.InputMask()->FindItem_Edit(QLatin1String(AField))->EditComponent);
    }
    QString Stored(TQuarvoMaskEditor& AMask, const char* AField) const {
        return AMask.CurrentRecord()->GetValue(AMask.DataTable()->FindFieldIndex(QLatin1String(AField)));
    }
    TBAS_EDITOR* Form = nullptr;
};

TEST_F(MaskValuesTest, AnUnreadableDateFailsWithTheFieldAndTheTextAndTheRecordKeepsTheLastValidValue) {
    TQuarvoMaskEditor* Mask = OpenMask();
    ASSERT_NE(Mask, nullptr);
    Mask->SwitchToMask(1, false);
    QLineEdit* Begin = Line(*Mask, "DRILLBEG");
    ASSERT_NE(Begin, nullptr);
    Begin->setText(QStringLiteral("01.03.2020"));
    EXPECT_EQ(Stored(*Mask, "DRILLBEG"), QStringLiteral("01.03.2020")) << "each keystroke commits";
    EXPECT_EQ(Form->QuarvoObject()->GENDATA_GetFieldContent(QStringLiteral("DRILLBEG")), QStringLiteral("01.03.2020"));

    Begin->setFocus();
    Begin->setText(QStringLiteral("31.02.2020"));
    Shown.clear();
    Q_EMIT Begin->editingFinished();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_EQ(Mask->ValidInfo().ErrorMessage,
              QStringLiteral("Data field: Start of drilling\r\nContent: 31.02.2020\r\n\r\nThe date 31.02.2020 is invalid!"));
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("The date 31.02.2020 is invalid!"))) << Shown[0].toStdString();
    EXPECT_EQ(Begin->text(), QStringLiteral("31.02.2020")) << "the invalid text stays";
    EXPECT_EQ(Begin->selectedText(), QStringLiteral("31.02.2020"));
    EXPECT_EQ(Stored(*Mask, "DRILLBEG"), QStringLiteral("01.03.2020"));
    EXPECT_TRUE(Mask->ErrorTimerActive());
    // while the timer runs a second failure shows nothing
    Q_EMIT Begin->editingFinished();
    EXPECT_EQ(Shown.size(), 1);

    // the syntax check finds it too and refuses
    EXPECT_FALSE(Mask->CheckSyntax(false));
}

TEST_F(MaskValuesTest, AnEmptyRequiredFieldLetsThePageChangeButTheSyntaxCheckReportsIt) {
    TQuarvoMaskEditor* Mask = OpenMask(true);
    ASSERT_NE(Mask, nullptr);
    ASSERT_EQ(Mask->currentIndex(), 0);
    Line(*Mask, "LONGNAME")->setText(QString());
    Shown.clear();
    Mask->setCurrentIndex(1);
    EXPECT_EQ(Mask->currentIndex(), 1);
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(SuspendRequiredFieldChecks);

    EXPECT_FALSE(Mask->CheckSyntax(true));
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(1637))) << Shown[0].toStdString();
    EXPECT_EQ(Mask->currentIndex(), 0) << "the error's page is shown";

    // a valid record: "No syntax errors found."
    Line(*Mask, "LONGNAME")->setText(QStringLiteral("BH 1"));
    Shown.clear();
    EXPECT_TRUE(Mask->CheckSyntax(true));
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(1642)));
}

// The customer edit procedure of the database handles its coordinate fields while they are typed.
TEST_F(MaskValuesTest, TheCustomerEditProcedureTakesItsFieldsOnEveryChange) {
    ScopedValue<QString> Procedure(Database().Connection().DatabaseSettings().LocEditProc, QStringLiteral("ROTEX"));
    SmallObjectTypes Types;
    Types.GeneralData(Types.Type(QStringLiteral("KEVNHA")), QStringLiteral("KEVGEN"), {"XCOORD", "TK25", "ARNUM"});
    auto Object = CreateRuntime<TQClass_QuarvoEditObject>(&Database());
    Object->RUNTIME_Initialisation(EditorProjectID, 1, &Types.Definitions(), QStringLiteral("KEVNHA"));
    ASSERT_TRUE(Object->RUNTIME_LocEditROTEX());
    std::unique_ptr<TQClass_Mask> Mask = SimpleMask(QStringLiteral("KEVNHA"), {"XCOORD", "TK25", "ARNUM"});
    QWidget Host;
    auto* Editor = new TQuarvoMaskEditor(&Host);
    Editor->Initalize(Object.get(), TTITEdType::MSKEdGeneralData, QStringLiteral("KEVNHA"), Mask.get(), true);
    const TQClass_FieldDefs* Fields = Editor->EditTableStructure()->GetFieldDefs();
    for (const auto& [Field, Immediate] : {std::pair{"TK25", true}, std::pair{"XCOORD", false}}) {
        const TQClass_FieldDef* Def = Fields->FindFieldDef(QLatin1String(Field));
        ASSERT_TRUE(Def && Def->ValidateOptions()) << Field;
        EXPECT_EQ(Def->ValidateOptions()->ValidateImmediateChangeEvent(), Immediate) << Field;
    }
}

TEST_F(MaskValuesTest, TabWrapsWithinThePage) {
    TQuarvoMaskEditor* Mask = OpenMask();
    ASSERT_NE(Mask, nullptr);
    QLineEdit* First = Line(*Mask, "LONGNAME");
    auto* Last = qobject_cast<QWidget*>(Mask->InputMask()->FindItem_Edit(QStringLiteral("REMARKS"))->EditComponent);
    ASSERT_NE(Last, nullptr);
    Last->setFocus();
    QKeyEvent Tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(Last, &Tab);
    EXPECT_EQ(QApplication::focusWidget(), First);
    EXPECT_EQ(Mask->currentIndex(), 0);
    QKeyEvent Back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(First, &Back);
    EXPECT_EQ(QApplication::focusWidget(), Last);
    EXPECT_EQ(Mask->currentIndex(), 0);
}

TEST_F(MaskValuesTest, ARecordErrorWithoutAFieldToShowStillShowsItsMessage) {
    TQuarvoMaskEditor* Mask = OpenMask();
    ASSERT_NE(Mask, nullptr);
    // the host refuses the record for a field no control shows, and no field of the first page can be edited
    Mask->OnRecordValidate = [](TQClass_Table*, TQClass_Record*, const TQClass_IDList&, TTQ_ValidInfo& AInfo) {
        AInfo.IsValid = false;
        AInfo.InFieldIndex = -1;
        AInfo.ErrorMessage = QStringLiteral("The end depth lies above the casing.");
    };
    const TQClass_MaskPage* Page = Mask->InputMask()->MaskPages()->Page(0);
    for (TMaskItem_Edit_Enumerator It = Page->GetEnumerator(); It.MoveNext();) It.Current()->SetEnabled(false);
    Shown.clear();
    EXPECT_FALSE(Mask->CheckSyntax(false));
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("The end depth lies above the casing.")));
}

} // namespace

namespace {

TEST_F(MaskValuesTest, TheLongHelpNeedsCtrlAndTheLayerDescriptionTreeSaysWhenItCannotShowTheText) {
    TQuarvoMaskEditor* Mask = OpenMask();
    ASSERT_NE(Mask, nullptr);
    TQClass_MaskItem_Edit* Item = Mask->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"));
    Item->LongHelpLocalizeStrings()->SetupNew(QStringLiteral("The name on the drilling log."));
    Line(*Mask, "LONGNAME")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Line(*Mask, "LONGNAME"));
    Shown.clear();
    EXPECT_FALSE(Mask->KeyDown(Qt::Key_F1, Qt::NoModifier));
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_TRUE(Mask->KeyDown(Qt::Key_F1, Qt::ControlModifier));
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("The name on the drilling log.")));

    Shown.clear();
    Mask->SEP3Tree(false);
    EXPECT_TRUE(Shown.isEmpty());
    Mask->SEP3Tree(true);
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(4049)));
}

} // namespace

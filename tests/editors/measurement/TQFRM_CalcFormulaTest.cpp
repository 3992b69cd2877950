// The calculated-field frame and the code-scan frame over data type QGW of a copy of the default system description.
#include "editors/measurement/TQFRM_CalcFormula.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_SystemStructures.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Shared ground for the formula and the code-scan frame: every test starts with a newly added
// formula in data type QGW. Type and Formula are plain pointers that the fixture never deletes.
class CalcFormulaFrameTest : public MeasurementConfigTest {
protected:
    // The base set-up comes first and the system structures follow before the data type is looked
    // up. A failed ASSERT here keeps the test body from running on a null pointer.
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        CreateSystemStructures();
        Type = DataType(QStringLiteral("QGW"));
        ASSERT_NE(Type, nullptr);
        Formula = Type->CalcFormulas()->AddClassToCollection<TQClass_CalcFormula>();
        ASSERT_NE(Formula, nullptr);
    }
    // Undoes the set-up in reverse: the system structures go before the base class clears up.
    void TearDown() override {
        FreeSystemStructures();
        MeasurementConfigTest::TearDown();
    }
    // Binds the object first and then lets SetupEdits fill the controls from it. Values that a
    // test wants to see in the frame therefore have to be set on the object before this call, or
    // SetupEdits has to be called again.
    template <class F> std::unique_ptr<F> Frame(TQ_Quarvo* AObject) {
        auto Frame = std::make_unique<F>(nullptr);
        Frame->SetPropertyClassObject(AObject, nullptr);
        Frame->SetupEdits();
        return Frame;
    }
    // Finds an entry by the key in brackets at its end, whatever caption precedes it. The opening
    // bracket is part of the search, so COND does not match an entry ending in [ECOND]. Returns -1
    // if there is no such entry.
    static int IndexOfKey(const QComboBox& ABox, const QString& AKey) {
        for (int i = 0; i < ABox.count(); ++i)
            if (ABox.itemText(i).endsWith(QLatin1Char('[') + AKey + QLatin1Char(']'))) return i;
        return -1;
    }

    TQClass_MeasurementDataType* Type = nullptr;
    TQClass_CalcFormula* Formula = nullptr;
};

} // namespace

TEST_F(CalcFormulaFrameTest, ChoicesStoreTheBracketedNameAndAMissingDestinationIsShown) {
    Formula->SetDestination(QStringLiteral("GONE"));
    Formula->SetEventField(QStringLiteral("TEMPW"));
    auto F = Frame<TQFRM_CalcFormula>(Formula);
    // No entry ends in [GONE], so nothing is selected. The label that otherwise shows the unit of
    // the destination names the lost field instead.
    EXPECT_EQ(F->CmB_Destination->currentIndex(), -1);
    EXPECT_EQ(F->lbl_Du->text(), GetTextColon(5502) + QStringLiteral(" GONE"));
    EXPECT_EQ(F->CB_EventField->itemText(F->CB_EventField->count() - 1), GetText(6568));
    EXPECT_EQ(F->CB_EventField->currentIndex(), IndexOfKey(*F->CB_EventField, QStringLiteral("TEMPW")));

    const int Econd = IndexOfKey(*F->CmB_Destination, QStringLiteral("ECOND"));
    // With -1 the next line would clear the selection instead of choosing a field, so the test
    // stops here.
    ASSERT_GE(Econd, 0);
    F->CmB_Destination->setCurrentIndex(Econd);
    EXPECT_EQ(Formula->Destination(), QStringLiteral("ECOND"));
    EXPECT_EQ(F->lbl_Du->text(), Type->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("ECOND"))->Field_Unit());
    // The last entry stands for no event field: choosing it empties the stored name instead of
    // storing its caption.
    F->CB_EventField->setCurrentIndex(F->CB_EventField->count() - 1);
    EXPECT_TRUE(Formula->EventField().isEmpty());

    // The formula's own data type is no target of the copy action.
    for (int i = 0; i < F->CmB_DestinationDataType->count(); ++i)
        EXPECT_FALSE(F->CmB_DestinationDataType->itemText(i).endsWith(QStringLiteral("[QGW]")));
    // Without this check the loop above would also pass on an empty box.
    EXPECT_GT(F->CmB_DestinationDataType->count(), 0);
}

TEST_F(CalcFormulaFrameTest, OptionsDetectionLimitAndTextExchangeWriteTheObject) {
    // Both flags are set before the frame is built, so the macro box starts checked and enabled.
    // Clearing the text option then has to take the macro flag with it and lock its box.
    Formula->SetProvideText(true);
    Formula->SetObjectTranslateMacro(true);
    auto F = Frame<TQFRM_CalcFormula>(Formula);
    EXPECT_TRUE(F->cbx_Macro->isChecked());
    EXPECT_TRUE(F->cbx_Macro->isEnabled());
    F->CBx_ProvideText->click();
    EXPECT_FALSE(Formula->ProvideText());
    EXPECT_FALSE(Formula->ObjectTranslateMacro());
    EXPECT_FALSE(F->cbx_Macro->isEnabled());

    F->CBx_Overwrite->click();
    EXPECT_TRUE(Formula->Overwrite());
    // The value button comes third, between zero and max, so the loop sees the value edit being
    // enabled and then disabled again.
    const std::pair<TQuarvoRadioButton*, TCalcFormulaDTL> Cases[] = {
        {F->rbt_min, TCalcFormulaDTL::tcfdtl_min}, {F->rbt_zero, TCalcFormulaDTL::tcfdtl_zero},
        {F->rbt_value, TCalcFormulaDTL::tcfdtl_value}, {F->rbt_max, TCalcFormulaDTL::tcfdtl_max}};
    for (const auto& [Button, DTL] : Cases) {
        Button->click();
        EXPECT_EQ(Formula->DTLType(), DTL);
        EXPECT_EQ(F->EDDTLValue->isEnabled(), DTL == TCalcFormulaDTL::tcfdtl_value);
    }
    F->CmB_Action->setCurrentIndex(1);
    EXPECT_EQ(Formula->Action(), TCalcFormulaAction::tcfa_CopyRecord);
    F->edt_Name->setText(QStringLiteral("Hardness"));
    EXPECT_EQ(Formula->Name(), QStringLiteral("Hardness"));

    // Without the right to edit the system configuration the formula editor does not open; typing still works.
    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    int Opened = 0;
    // Counts the dialogs that open and answers each with 0. A count that stays 0 shows that the
    // click handler returned before it opened one.
    ExecModalHandler = [&](QDialog&) { return ++Opened, 0; };
    F->tbx_FormelButtonClick();
    EXPECT_EQ(Opened, 0);
    F->tbx_Formel->setText(QStringLiteral("[CA]*2.5"));
    EXPECT_EQ(Formula->Formula(), QStringLiteral("[CA]*2.5"));
}

// The buttons of the formula and the condition open the formula editor in its text form on their own text: a
// confirmed dialog keeps the text.
TEST_F(CalcFormulaFrameTest, TheFormulaAndConditionButtonsEditTheirTextInTheFormulaEditor) {
    Formula->SetFormula(QStringLiteral("[CA]*2"));
    Formula->SetCondition(QStringLiteral("[PH]>7"));
    auto F = Frame<TQFRM_CalcFormula>(Formula);
    // Both edits go through the same steps. Their texts differ, so a button wired to the wrong
    // property would show up in Shown.
    for (TQuarvoButtonEdit* Edit : {F->tbx_Formel, F->tbx_Bedingung}) {
        SCOPED_TRACE(Edit->objectName().toStdString());
        const QString Before = Edit->text();
        QString Shown;
        // Takes the place of the modal loop: it shows the editor, reads its text, presses OK and
        // returns the dialog's result. EXPECT is used with an explicit return because ASSERT
        // returns no value and cannot be used in a lambda that returns int.
        ExecModalHandler = [&](QDialog& ADialog) {
            auto* Editor = dynamic_cast<TQFRM_DLG_EditMakro*>(&ADialog);
            EXPECT_NE(Editor, nullptr);
            if (!Editor) return int(mrCancel);
            Editor->show();
            Shown = Editor->Makro->toPlainText();
            QTest::mouseClick(Editor->ButtonOK, Qt::LeftButton);
            Editor->hide();
            return Editor->result();
        };
        QTest::mouseClick(Edit->Button(), Qt::LeftButton);
        // Shown stays empty if no dialog opened, so this also proves that the button reached the
        // editor.
        EXPECT_EQ(Shown, Before);
        EXPECT_EQ(Edit->text(), Before);
    }
    EXPECT_EQ(Formula->Formula(), QStringLiteral("[CA]*2"));
    EXPECT_EQ(Formula->Condition(), QStringLiteral("[PH]>7"));
}

TEST_F(CalcFormulaFrameTest, TheCodeScanFrameStoresFieldNamesAndNoneForTheNotSelectedEntry) {
    TQClass_CodeScanConfig* Config = Type->CodeScanConfig();
    ASSERT_NE(Config, nullptr);
    // An empty name selects entry 0 on display, and filling the box must not write that entry's
    // field back into the object.
    Config->SetNewRecordCodeField(QString());
    auto F = Frame<TQFRM_CodeScanConfig>(Config);
    EXPECT_EQ(F->CBLBarCodeField->currentIndex(), 0);
    EXPECT_TRUE(Config->NewRecordCodeField().isEmpty());
    const QString Last = F->CBLBarCodeField->itemText(F->CBLBarCodeField->count() - 1);
    EXPECT_EQ(Last, QLatin1Char('(') + GetText(2454) + QLatin1Char(')'));
    const int Econd = IndexOfKey(*F->CBLBarCodeField, QStringLiteral("ECOND"));
    ASSERT_GE(Econd, 0);
    F->CBLBarCodeField->setCurrentIndex(Econd);
    EXPECT_EQ(Config->NewRecordCodeField(), QStringLiteral("ECOND"));
    // A field is chosen first so that going to the last entry is a real change of index. A combo
    // box sends no change signal when its current index is set again.
    F->CBLSelectField->setCurrentIndex(Econd);
    F->CBLSelectField->setCurrentIndex(F->CBLSelectField->count() - 1);
    EXPECT_TRUE(Config->NewRecordSelectField().isEmpty());
    F->CBNewRecordComplete->click();
    EXPECT_TRUE(Config->NewRecordComplete());
}

TEST_F(CalcFormulaFrameTest, InAComparisonTheCaptionsOfDifferingFlagsAndRulesAreRed) {
    auto Other = CreateRoot<TQClass_CalcFormula>();
    // Copies the formula before the flags are set, so the two objects differ in just what the
    // following lines change: the active flag and the rule for the detection limit.
    Other->AssignClass(Formula);
    Formula->SetActive(true);
    Formula->SetLastValid(true);
    Other->SetActive(false);
    Other->SetLastValid(true);
    Other->SetDTLType(TCalcFormulaDTL::tcfdtl_zero);
    const auto Red = [](const QWidget* AControl) {
        return AControl->palette().color(QPalette::WindowText) == QColor(Qt::red);
    };
    auto F = Frame<TQFRM_CalcFormula>(Formula);
    EXPECT_FALSE(Red(F->CBx_Active)) << "no comparison, no colour";

    // The compare information has to exist before the other object can be entered in it. The entry
    // is a plain pointer to Other, which the test keeps alive until the comparison is cleared at
    // the end.
    Formula->Compare_QuarvoCompareNeeded();
    Formula->Compare_CompareInfo()->FCompareResultClass = Other.get();
    // The colours are worked out in SetupEdits, so attaching the comparison shows nothing until it
    // runs again.
    F->SetupEdits();
    EXPECT_TRUE(Red(F->CBx_Active));
    EXPECT_FALSE(Red(F->CBx_LastValid));
    EXPECT_FALSE(Red(F->CBx_Overwrite));
    // Other uses zero and the formula still has its initial rule. The captions of zero, min and
    // max all turn red for this difference, while the one for value keeps its colour.
    for (const QWidget* Rule : {static_cast<QWidget*>(F->rbt_zero), static_cast<QWidget*>(F->rbt_min),
                                static_cast<QWidget*>(F->rbt_max)})
        EXPECT_TRUE(Red(Rule));
    EXPECT_FALSE(Red(F->rbt_value));

    // the same rule again: the colours go
    Other->SetDTLType(Formula->DTLType());
    // Now both flags and both rules agree. The comparison is still attached, so it is the equal
    // values that remove the red, not a missing partner.
    Other->SetActive(true);
    F->SetupEdits();
    EXPECT_FALSE(Red(F->CBx_Active));
    EXPECT_FALSE(Red(F->rbt_zero));
    Formula->Compare_QuarvoCompareClear();
}

// The three dialogs behind the measurement editor's batch commands, on their own: the calculation dialog over the
// system data type GWL with formulas of its own, the combine dialog over a small table, and the measuring-point
// assignment dialog.
#include "editors/measurement/TDlg_MesEdit_CalcFormulas.h"
#include "editors/measurement/TDlg_MesEdit_MesPointLink.h"
#include "editors/measurement/TFrmCompact.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/MethodTestSupport.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_SystemStructures.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString RegKey = QStringLiteral("ChildWindows\\MesEdit");

class CalcFormulasDialogTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        CreateSystemStructures();
        Type = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
        ASSERT_NE(Type, nullptr);
        Formulas = Type->CalcFormulas();
        ASSERT_NE(Formulas, nullptr);
        Formulas->Clear();
        // an active formula filling LEVELW, an inactive one, and an active one that runs only on duplication
        Add("level", "100 - GWL:DEPTHW", "$DEPTHW$ > 0", "LEVELW", true, false, true);
        Add("sleeping", "1", "", "DEPTHW", false, false, false);
        Add("duplicate", "2", "", "DEPTHW", true, true, false);
        UserRegEraseSection(RegKey, QStringLiteral("GWL"));
        Run = CreateRoot<TQClass_CalcFormulas>();
        System = CreateRoot<TQClass_CalcFormulas>();
    }
    void TearDown() override {
        if (Formulas) Formulas->Clear();
        UserRegEraseSection(RegKey, QStringLiteral("GWL"));
        MeasurementConfigTest::TearDown();
    }
    void Add(const char* AName, const char* AFormula, const char* ACondition, const char* ADestination, bool AActive,
             bool AOnDuplicate, bool AOverwrite) {
        auto* Formula = Formulas->AddClassToCollection<TQClass_CalcFormula>();
        Formula->SetName(QLatin1String(AName));
        Formula->SetFormula(QLatin1String(AFormula));
        Formula->SetCondition(QLatin1String(ACondition));
        Formula->SetDestination(QLatin1String(ADestination));
        Formula->SetActive(AActive);
        Formula->SetExecuteOnDuplicate(AOnDuplicate);
        Formula->SetOverwrite(AOverwrite);
    }
    // Runs the dialog: Drive acts on it and answers for it; messages are recorded.
    int Execute(const std::function<int(TDlg_MesEdit_CalcFormulas&)>& ADrive, int& AKind) {
        ExecModalHandler = [&](QDialog& Dialog) {
            if (auto* Calc = qobject_cast<TDlg_MesEdit_CalcFormulas*>(&Dialog)) return ADrive(*Calc);
            Messages << Dialog.windowTitle() + QLatin1Char('|') + DialogText(Dialog);
            return mrOk;
        };
        return ExecuteMesEditCalcFormulasDlg(*Type, *Run, *System, AKind);
    }
    static int Close(TDlg_MesEdit_CalcFormulas& ADialog) {
        ADialog.BtnOk->click();
        return ADialog.result() == mrOk ? mrOk : mrCancel;
    }
    static int DestinationIndex(const TDlg_MesEdit_CalcFormulas& ADialog, const QString& AField) {
        for (int i = 0; i < ADialog.DDDest->count(); ++i)
            if (ADialog.DDDest->itemText(i).endsWith(QLatin1Char('[') + AField + QLatin1Char(']'))) return i;
        return -1;
    }

    TQClass_MeasurementDataType* Type = nullptr;
    TQClass_CalcFormulas* Formulas = nullptr;
    std::unique_ptr<TQClass_CalcFormulas> Run;
    std::unique_ptr<TQClass_CalcFormulas> System;
};

TEST(CalcFormulaDisplayTextTest, DropsTheOwnDescriptorAndDollarSigns) {
    const struct {
        const char* Text;
        const char* Shown;
    } Cases[] = {{"GWL:DEPTHW * 2", "DEPTHW * 2"},
                 {"gwl:DEPTHW + $X$", "DEPTHW + X"},
                 {"QGW:TEMPW - GWL:DEPTHW", "QGW:TEMPW - DEPTHW"},
                 {"GWLDEPTHW", "GWLDEPTHW"}};
    for (const auto& Case : Cases)
        EXPECT_EQ(CalcFormulaDisplayText(QLatin1String(Case.Text), QStringLiteral("GWL")), QLatin1String(Case.Shown))
            << Case.Text;
}

TEST_F(CalcFormulasDialogTest, TheTreeListsTheSystemFormulasButNotThoseForDuplication) {
    int Kind = -1;
    EXPECT_EQ(Execute(
                  [&](TDlg_MesEdit_CalcFormulas& ADialog) {
                      EXPECT_EQ(ADialog.windowTitle(),
                                GetTextColon(6295) + QLatin1Char(' ') + Type->DisplayNameCLDefault());
                      EXPECT_EQ(ADialog.ForbiddenDestinations(),
                                QStringList({QStringLiteral("DEPTHW"), QStringLiteral("LEVELW")}));
                      const TQuarvoCxTreeListNode* Top = ADialog.TLFormulas->Root()->Items(0);
                      EXPECT_EQ(Top->ImageIndex(), 111);
                      EXPECT_TRUE(Top->CheckGroup());
                      EXPECT_EQ(Top->Count(), 2);
                      const TQuarvoCxTreeListNode* Level = Top->Items(0);
                      EXPECT_EQ(Level->Texts(0), QStringLiteral("Water level elevation"));
                      EXPECT_EQ(Level->Texts(2), QStringLiteral("100 - DEPTHW"));
                      EXPECT_EQ(Level->Texts(3), QStringLiteral("DEPTHW > 0"));
                      EXPECT_EQ(Level->ImageIndex(), 488);
                      EXPECT_EQ(Top->Items(1)->ImageIndex(), 382);
                      // only active formulas
                      ADialog.CBActive->click();
                      EXPECT_EQ(ADialog.TLFormulas->Root()->Items(0)->Count(), 1);
                      // nothing checked: 8822, the dialog stays open
                      ADialog.BtnOk->click();
                      EXPECT_EQ(ADialog.result(), mrNone);
                      ADialog.TLFormulas->Root()->Items(0)->Items(0)->SetChecked(true);
                      ADialog.RBSelected->setChecked(true);
                      return Close(ADialog);
                  },
                  Kind),
              2);
    EXPECT_EQ(Kind, 0);
    EXPECT_EQ(Messages, QStringList({GetText(6295) + QLatin1Char('|') + GetText(8822)}));
    ASSERT_EQ(Run->Count(), 1);
    EXPECT_EQ(Run->CalcFormula(0)->Name(), QStringLiteral("level"));
    EXPECT_TRUE(Run->CalcFormula(0)->Active());
    // the other active formula goes along, also the one for duplication
    ASSERT_EQ(System->Count(), 1);
    EXPECT_EQ(System->CalcFormula(0)->Name(), QStringLiteral("duplicate"));
}

TEST_F(CalcFormulasDialogTest, ASingleFormulaMayNotFillAFieldOfAnActiveSystemFormula) {
    int Kind = -1;
    EXPECT_EQ(Execute(
                  [&](TDlg_MesEdit_CalcFormulas& ADialog) {
                      ADialog.RBSingleFormula->setChecked(true);
                      EXPECT_FALSE(ADialog.TLFormulas->Root()->Items(0)->CheckGroup());
                      EXPECT_FALSE(ADialog.CBActive->isEnabled());
                      EXPECT_TRUE(ADialog.EDFormula->isEnabled());
                      // no destination, then no formula
                      ADialog.BtnOk->click();
                      ADialog.DDDest->setCurrentIndex(DestinationIndex(ADialog, QStringLiteral("SMPNAME")));
                      ADialog.BtnOk->click();
                      EXPECT_EQ(ADialog.result(), mrNone);
                      ADialog.DDDest->setCurrentIndex(DestinationIndex(ADialog, QStringLiteral("LEVELW")));
                      EXPECT_FALSE(ADialog.BtnOk->isEnabled());
                      EXPECT_EQ(ADialog.DDDest->Notify()->ImageIndex(), 420);
                      EXPECT_EQ(ADialog.DDDest->Notify()->ValidationImage()->toolTip(), GetText(10429));
                      // another kind of run enables OK again
                      ADialog.RBSysFormulas->setChecked(true);
                      EXPECT_TRUE(ADialog.BtnOk->isEnabled());
                      ADialog.RBSingleFormula->setChecked(true);
                      EXPECT_FALSE(ADialog.BtnOk->isEnabled());
                      // taking over the selected system formula
                      ADialog.TLFormulas->Root()->Items(0)->Items(0)->SetSelected(true);
                      EXPECT_TRUE(ADialog.BTLaden->isEnabled());
                      ADialog.BTLaden->click();
                      EXPECT_EQ(ADialog.EDFormula->text(), QStringLiteral("100 - GWL:DEPTHW"));
                      EXPECT_TRUE(ADialog.CBx_OverWrite->isChecked());
                      ADialog.DDDest->setCurrentIndex(DestinationIndex(ADialog, QStringLiteral("SMPNAME")));
                      EXPECT_TRUE(ADialog.BtnOk->isEnabled());
                      EXPECT_EQ(ADialog.DDDest->Notify()->ImageIndex(), -1);
                      ADialog.EDFormula->setText(QStringLiteral("  'well'  "));
                      ADialog.EDCondition->setText(QStringLiteral(" DEPTHW > 1 "));
                      ADialog.Cbx_CalcText->setChecked(true);
                      return Close(ADialog);
                  },
                  Kind),
              1);
    EXPECT_EQ(Kind, 1);
    EXPECT_EQ(Messages, QStringList({GetText(6295) + QLatin1Char('|') + GetText(8826),
                                     GetText(6295) + QLatin1Char('|') + GetText(8827)}));
    ASSERT_EQ(Run->Count(), 1);
    const TQClass_CalcFormula& Single = *Run->CalcFormula(0);
    EXPECT_EQ(Single.Formula(), QStringLiteral("'well'"));
    EXPECT_EQ(Single.Destination(), QStringLiteral("SMPNAME"));
    EXPECT_EQ(Single.Condition(), QStringLiteral("DEPTHW > 1"));
    EXPECT_TRUE(Single.Active() && Single.Overwrite() && Single.ProvideText());
    EXPECT_EQ(System->Count(), 2);
    EXPECT_EQ(UserRegReadString(RegKey, QStringLiteral("GWL"), QStringLiteral("CalcDestination"), QString()),
              QStringLiteral("SMPNAME"));
    EXPECT_TRUE(UserRegReadBool(RegKey, QStringLiteral("GWL"), QStringLiteral("CalcText"), false));

    // the next dialog starts with the remembered formula; Cancel reports 0 and the kind still chosen
    EXPECT_EQ(Execute(
                  [&](TDlg_MesEdit_CalcFormulas& ADialog) {
                      EXPECT_EQ(ADialog.EDFormula->text(), QStringLiteral("'well'"));
                      EXPECT_EQ(ADialog.SelectedDestination(), QStringLiteral("SMPNAME"));
                      EXPECT_TRUE(ADialog.CBx_OverWrite->isChecked());
                      ADialog.RBSingleFormula->setChecked(true);
                      return mrCancel;
                  },
                  Kind),
              0);
    EXPECT_EQ(Kind, 1);
}

TEST_F(CalcFormulasDialogTest, WithoutSystemDefinitionNothingIsListedOrForbidden) {
    auto Own = CreateRoot<TQClass_MeasurementDataType>();
    Own->SetDescriptor(QStringLiteral("ZZZ"));
    TDlg_MesEdit_CalcFormulas Dialog;
    Dialog.Prepare(*Own, *Run, *System);
    Dialog.FormShow();
    EXPECT_EQ(Dialog.TLFormulas->Root()->Count(), 0);
    EXPECT_TRUE(Dialog.ForbiddenDestinations().isEmpty());
    ExecModalHandler = [&](QDialog& AMessage) {
        Messages << DialogText(AMessage);
        return mrOk;
    };
    Dialog.BtnOk->click();
    EXPECT_EQ(Messages, QStringList({GetText(8822)}));
    EXPECT_EQ(Dialog.result(), mrNone);
}

// SMPID 0, SMPDATE 1, SMPTIME 2, SMPNAME 3.
class CompactDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Table = MakeTable(
            {{"SMPID", "C", 10, 0}, {"SMPDATE", "D", 10, 0}, {"SMPTIME", "C", 5, 0}, {"SMPNAME", "C", 10, 0}});
        for (const char* Row :
             {"1;01.03.2024;10:00;A", "2;01.03.2024;10:00;A", "3;01.03.2024;10:00;B", "4;02.03.2024;10:00;A"}) {
            const QStringList Values = QString::fromLatin1(Row).split(QLatin1Char(';'));
            TQClass_Record* Record = Table->AppendRecord();
            for (int i = 0; i < Values.size(); ++i) Record->SetValue(i, Values[i]);
        }
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    std::unique_ptr<TQClass_Table> Table;
    QStringList Messages;
};

TEST_F(CompactDialogTest, CollectsTheGroupsOfOneMomentAndHandsBackThoseLeft) {
    TStringList Groups;
    Groups.Add(QStringLiteral("kept"));
    ExecModalHandler = [&](QDialog& Dialog) {
        auto* Compact = qobject_cast<TFrmCompact*>(&Dialog);
        if (!Compact) return mrOk;
        EXPECT_EQ(Compact->windowTitle(), GetText(7404));
        EXPECT_FALSE(Compact->BtnOk->isEnabled());
        EXPECT_FALSE(Compact->BtnDelete->isEnabled());
        Compact->BtnRecordsForCompact->click();
        EXPECT_EQ(Compact->LBxCompactRecords->count(), 1);
        EXPECT_EQ(Compact->LBxCompactRecords->item(0)->text(), QStringLiteral(" 01.03.2024 10:00\t(3)"));
        EXPECT_EQ(Compact->Groups().Strings(0), QStringLiteral("1|2|3"));
        Compact->CBxUseSmpName->setChecked(true);
        Compact->BtnRecordsForCompact->click();
        EXPECT_EQ(Compact->LBxCompactRecords->item(0)->text(), QStringLiteral("A 01.03.2024 10:00\t(2)"));
        EXPECT_EQ(Compact->Groups().Strings(0), QStringLiteral("1|2"));
        EXPECT_TRUE(Compact->BtnOk->isEnabled());
        return mrOk;
    };
    ASSERT_TRUE(ExecuteCompactDlg(*Table, Groups));
    ASSERT_EQ(Groups.Count(), 2);
    EXPECT_EQ(Groups.Strings(0), QStringLiteral("kept"));
    EXPECT_EQ(Groups.Strings(1), QStringLiteral("1|2"));
}

TEST_F(CompactDialogTest, RemovingTheLastGroupDisablesOkAndNoGroupIsReported) {
    ExecModalHandler = [&](QDialog& Dialog) {
        auto* Compact = qobject_cast<TFrmCompact*>(&Dialog);
        if (!Compact) {
            Messages << Dialog.windowTitle() + QLatin1Char('|') + DialogText(Dialog);
            return mrOk;
        }
        Compact->BtnRecordsForCompact->click();
        Compact->LBxCompactRecords->setCurrentRow(0);
        EXPECT_TRUE(Compact->BtnDelete->isEnabled());
        Compact->BtnDelete->click();
        EXPECT_EQ(Compact->LBxCompactRecords->count(), 0);
        EXPECT_FALSE(Compact->BtnOk->isEnabled());
        // a table without two records of one moment
        Table->GetRecord(1)->SetValue(2, QStringLiteral("11:00"));
        Table->GetRecord(2)->SetValue(2, QStringLiteral("12:00"));
        Compact->BtnRecordsForCompact->click();
        return mrCancel;
    };
    TStringList Groups;
    EXPECT_FALSE(ExecuteCompactDlg(*Table, Groups));
    EXPECT_EQ(Groups.Count(), 0);
    EXPECT_EQ(Messages, QStringList({GetText(7404) + QLatin1Char('|') + GetText(8819)}));
}

class MesPointLinkDialogTest : public QuarvoTest {
protected:
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
};

TEST_F(MesPointLinkDialogTest, OkNeedsAChosenPointAndTheKindIsReportedAlsoAfterCancel) {
    TStringList Points;
    Points.Add(QStringLiteral("F1"));
    Points.Add(QStringLiteral("F2"));
    int Kind = -1;
    ExecModalHandler = [&](QDialog& Dialog) {
        auto& Link = dynamic_cast<TDlg_MesEdit_MesPointLink&>(Dialog);
        EXPECT_EQ(Link.windowTitle(), GetText(8812));
        EXPECT_TRUE(Link.RdB_Option1->isChecked());
        EXPECT_FALSE(Link.BtnOk->isEnabled());
        Link.MesPointList->setCurrentRow(1);
        EXPECT_TRUE(Link.BtnOk->isEnabled());
        return mrOk;
    };
    EXPECT_EQ(ExecuteMesPointLinkDlg(Points, Kind), 1);
    EXPECT_EQ(Kind, 0);
    ExecModalHandler = [&](QDialog& Dialog) {
        auto& Link = dynamic_cast<TDlg_MesEdit_MesPointLink&>(Dialog);
        Link.MesPointList->setCurrentRow(0);
        Link.RdB_Option2->setChecked(true);
        return mrCancel;
    };
    EXPECT_EQ(ExecuteMesPointLinkDlg(Points, Kind), -1);
    EXPECT_EQ(Kind, 1);
}

} // namespace

// The text pages of B1's log and the interval pages of a data-sequence series' axis and a time-line axis: each opened
// through the frame registry for the object it edits, showing the stored value and writing a change with its code;
// then what each page decides itself: the enabling of the depth group and of the alignment, the default macro of the
// text kinds and the memo's line breaks, the automatic and the user-defined interval with its pop-up, the limits of
// the step, the millimetre offset, the cut page outside a series, and the option buttons of the extended range.
#include "logs/DataSeqColumnFixture.h"
#include "pages/PageHost.h"

#include "document/TQClass_ScaleParams.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "pages/TFRMDLG_SondUserRange.h"
#include "pages/axes/TQFRM_ValueAxisRangePages.h"
#include "pages/logs/TQFRM_LogText.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

TQuarvoSpinEdit* Spin(QWidget* APage, const char* AName) {
    return Control<TQuarvoSpinEdit>(APage, AName);
}

class LogTextAxisRangePagesTest : public ::testing::Test {
protected:
    LogTextAxisRangePagesTest() {
        // the series share the parameter axis of the sequence, drawn one above the other
        Options().SetArangeHorizontal(false);
        Options().SetParameterAxisEachSerie(false);
    }

    TB1Fixture Fixture;
    bool Prepared = (AddDataSequenceStructures(Fixture.Definitions()), true);
    TB1DataSeqLayout Layout{Fixture};
    TPageHost Host;

    TQClass_LogText& Text() const { return *Layout.Base.Log->LogParams()->LogText(); }
    TQClass_LogTextOptions& TextOptions() const { return *Text().LogTextOptions(); }
    TQClass_LogTextMacro& Macro() const { return *Text().LogTextMacro(); }
    TQClass_DataSeqSeriesOptions& Options() const { return *Layout.Settings().DrawSeries()->SeriesOptions(); }
    TQClass_ValueAxisParams& FirstAxis() const { return *Layout.First().ParamAxisSerie(); }
    // The second series' own axis with one axis per series.
    TQClass_ValueAxisParams& SecondAxis() {
        if (Layout.Series().Count() < 2) Layout.AddBars(QStringLiteral("Friction"));
        Options().SetParameterAxisEachSerie(true);
        return *Layout.Series().Serie(1)->ParamAxisSerie();
    }
    TQClass_ValueAxisParams& CommonAxis() const { return *Layout.Settings().ParameterAchse()->Skala(); }

    // Answers the next user-range pop-up with AScript.
    void AnswerRange(std::function<void(TFRMDLG_SondUserRange&)> AScript) {
        Host.AnswerNextDialog([AScript](QDialog& ADialog) {
            auto* form = dynamic_cast<TFRMDLG_SondUserRange*>(&ADialog);
            EXPECT_TRUE(form);
            if (!form) return mrCancel;
            form->show();
            AScript(*form);
            form->hide();
            return form->result();
        });
    }
    static void Ok(TQuarvoValueDlgForm& AForm) { QTest::mouseClick(AForm.OkCancelPanel->OkButton(), Qt::LeftButton); }
};

TEST_F(LogTextAxisRangePagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    auto groundwater = CreateRoot<TQClass_GWaterGraphicOptions>();
    const TPageCase cases[] = {
        {"TQFRM_GWaterGraphicOptions", [&] { return groundwater.get(); }, [&] { groundwater->SetDrawToLeft(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "cbx_DrawToLeft")->isChecked()); },
         [](QWidget* P) { Button(P, "CBLegend")->click(); }, [&] { EXPECT_FALSE(groundwater->ShowInLegend()); }, 201},
        {"TQFRM_LogTextOptions", [&] { return &Text(); }, [&] { TextOptions().SetDecimals(quint8(4)); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "EdDecimals")->Value(), 4); },
         [](QWidget* P) { Button(P, "CBDepth")->click(); }, [&] { EXPECT_FALSE(TextOptions().DrawDepth()); }, 202},
        {"TQFRM_LogTextMacro", [&] { return &Macro(); }, [&] { Macro().SetIgnoreBackSlashInDBFields(false); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBUseBS")->isChecked()); },
         [](QWidget* P) { Button(P, "CBReduce")->click(); }, [&] { EXPECT_TRUE(Macro().Reduce()); }, 203},
        {"TQFRM_ValueAxisRange", [&] { return &FirstAxis(); }, [&] { FirstAxis().SetSpiegel(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBSpiegel")->isChecked()); },
         [](QWidget* P) { Button(P, "CBLog")->click(); }, [&] { EXPECT_TRUE(FirstAxis().LogScale()); }, 213},
        {"TQFRM_DataSeqValueAxisEachSerie", [&] { return &SecondAxis(); }, [&] { SecondAxis().SetDecimals(3); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "EdKomma")->Value(), 3); },
         [](QWidget* P) { Button(P, "CBDraw")->click(); }, [&] { EXPECT_FALSE(SecondAxis().DrawAxis()); }, 202},
        {"TQFRM_ExtValueAxisRange", [&] { return CommonAxis().ExtValueAxisRange(); },
         [&] { CommonAxis().ExtValueAxisRange()->SetRangeDataSerie(3); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "EDSerie")->Value(), 3); },
         [](QWidget* P) { Button(P, "CBUseMinRange")->click(); },
         [&] { EXPECT_TRUE(CommonAxis().ExtValueAxisRange()->UseMinRange()); }, 203},
    };
    ExpectPageCases(Host, cases);
}

TEST_F(LogTextAxisRangePagesTest, TheDepthGroupAndTheAlignmentFollowTheDrawingTypeTheInclinationAndTheRemarks) {
    // a log drawn as a table: no depth group whatever is stored
    Layout.Base.Log->LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    auto* page = Host.Open<TQFRM_LogTextOptions>(&Text());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->CBDepth->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*>{page->CBDepth, page->CBDepthAbs, page->CBAngle,
                                                            page->CBSetDec, page->EdDecimals})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    delete page;

    // the element draws the inclination: shown checked and disabled, nothing stored
    Layout.Base.Log->LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_Borhole);
    auto* scale = const_cast<TQClass_ScaleParams*>(Layout.Base.Log->INFO_GetScaleParams());
    ASSERT_TRUE(scale);
    scale->SetUseAngleInGraphic(true);
    page = Host.Open<TQFRM_LogTextOptions>(&Text());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->CBAngle->isChecked());
    EXPECT_FALSE(page->CBAngle->isEnabled());
    EXPECT_TRUE(page->CBDepthAbs->isEnabled());
    EXPECT_FALSE(TextOptions().UseObjectAngle());

    // remarks at their depths put the text on top and disable the alignment; unchecking keeps "top"
    page->RBCenter->click();
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    page->CBComp->click();
    EXPECT_EQ(TextOptions().TextAlignTRC(), 1);
    EXPECT_TRUE(page->RBTop->isChecked());
    for (QWidget* button :
         std::initializer_list<QWidget*>{page->RBAlignAuto, page->RBTop, page->RBCenter, page->RBBottom})
        EXPECT_FALSE(button->isEnabled());
    page->CBComp->click();
    EXPECT_EQ(TextOptions().TextAlignTRC(), 1);
    EXPECT_TRUE(page->RBTop->isEnabled());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    // no layer data: no remarks
    page->CBData->click();
    EXPECT_FALSE(page->CBComp->isEnabled());
    delete page;
}

TEST_F(LogTextAxisRangePagesTest, TheTextKindsTakeTheLogsDefaultMacroAndTheUserMacroKeepsItsLineBreaks) {
    Macro().SetTextType(TWB_WhatText::UserDef);
    Macro().SetTextMacro(QStringLiteral("$MINE$"));
    auto* page = Host.Open<TQFRM_LogTextMacro>(&Macro());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->TextMemo->isEnabled());
    struct Case {
        const char* Name;
        QAbstractButton* Button;
        TWB_WhatText Type;
    };
    const Case cases[] = {
        {"Text", page->RBKlar, TWB_WhatText::Klartext},
        {"Coding", page->RBCode, TWB_WhatText::SEP},
        {"Norm", page->RBDIN, TWB_WhatText::DIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Macro().SetTextMacro(QStringLiteral("$MINE$"));
        c.Button->click();
        EXPECT_EQ(Macro().TextType(), c.Type);
        const QString expected = Layout.Base.Log->GetDefaultTextMacro();
        EXPECT_EQ(Macro().TextMacro(), expected);
        EXPECT_NE(Macro().TextMacro(), QStringLiteral("$MINE$"));
        EXPECT_FALSE(page->TextMemo->isEnabled());
        EXPECT_FALSE(page->BTCreate->isEnabled());
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    Macro().SetTextMacro(QStringLiteral("$MINE$"));
    page->RBUser->click();
    EXPECT_EQ(Macro().TextType(), TWB_WhatText::UserDef);
    EXPECT_EQ(Macro().TextMacro(), QStringLiteral("$MINE$"));
    EXPECT_TRUE(page->TextMemo->isEnabled());
    Host.Posted();

    // three lines typed: two single CRs stored, three lines shown again
    page->TextMemo->setPlainText(QStringLiteral("$DEPTH$\n$STRAT$\n$PETRO$  "));
    EXPECT_EQ(Macro().TextMacro(), QStringLiteral("$DEPTH$\r$STRAT$\r$PETRO$"));
    EXPECT_EQ(Host.Posted().size(), 1);
    page->SetupEdits();
    EXPECT_EQ(page->TextMemo->document()->blockCount(), 3);
    // the label toggles its box, which stores as clicked
    QTest::mouseClick(page->LBUseBS, Qt::LeftButton);
    EXPECT_TRUE(Macro().IgnoreBackSlashInDBFields());
    EXPECT_FALSE(page->CBUseBS->isChecked());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(LogTextAxisRangePagesTest, TheRangePageStoresTheDataRangeAndTheLogarithmicPopupResultNeverBelowZero) {
    FirstAxis().SetUserRange(false);
    FirstAxis().SetUserVon(3);
    FirstAxis().SetUserBis(7);
    auto* page = Host.Open<TQFRM_ValueAxisRange>(&FirstAxis());
    ASSERT_TRUE(page);
    double von = 1;
    double bis = 1;
    page->GetAutoRange(von, bis);
    EXPECT_EQ(FirstAxis().UserVon(), von);
    EXPECT_EQ(FirstAxis().UserBis(), bis);

    // switched on with a logarithmic axis: -5 to -1 becomes 0 to 1, the pop-up at the check box
    FirstAxis().SetLogScale(true);
    page->SetupEdits();
    QPoint corner;
    AnswerRange([&](TFRMDLG_SondUserRange& D) {
        corner = D.pos();
        D.REVon->setText(QStringLiteral("-5"));
        D.REBis->setText(QStringLiteral("-1"));
        Ok(D);
    });
    page->CBUserRange->click();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(corner, page->CBUserRange->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(FirstAxis().UserRange());
    EXPECT_EQ(FirstAxis().UserVon(), 0);
    EXPECT_EQ(FirstAxis().UserBis(), 1);
    EXPECT_EQ(page->REUserXB->Value(), 1);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});

    // cancelled: nothing stored, 213 posted all the same
    Host.AnswerNextDialog([](QDialog&) { return mrCancel; });
    Enter(page->REUserXB);
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(FirstAxis().UserVon(), 0);
    EXPECT_EQ(FirstAxis().UserBis(), 1);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});

    // switched off: the data range again
    page->CBUserRange->click();
    EXPECT_FALSE(FirstAxis().UserRange());
    EXPECT_EQ(FirstAxis().UserVon(), von);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});
    delete page;
}

TEST_F(LogTextAxisRangePagesTest, TheEachSeriesStepIsLimitedByTheScaleAndTheOffsetIsShownInWholeMillimetres) {
    struct Case {
        const char* Name;
        bool UserRange, Log;
        double Min, Max;
    };
    const Case cases[] = {
        {"user range 0 to 50", true, false, 0.5, 1000000},
        {"logarithmic", true, true, 1, 100},
        {"automatic", false, false, 0, 1000000},
    };
    TQClass_ValueAxisParams& axis = SecondAxis();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        axis.SetUserRange(c.UserRange);
        axis.SetUserVon(0);
        axis.SetUserBis(50);
        axis.SetLogScale(c.Log);
        auto* page = Host.Open<TQFRM_DataSeqValueAxisEachSerie>(&axis);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->REEdit->MinValue(), c.Min);
        EXPECT_EQ(page->REEdit->MaxValue(), c.Max);
        delete page;
    }
    auto* page = Host.Open<TQFRM_DataSeqValueAxisEachSerie>(&axis);
    ASSERT_TRUE(page);
    // switching to logarithmic applies its limits at once: a typed 250 is stored as 100
    page->CBLog->click();
    EXPECT_EQ(page->REEdit->MaxValue(), 100);
    page->REEdit->setText(QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(axis.Step(), 100);
    page->EDOffY->setText(QStringLiteral("2.5"));
    EXPECT_EQ(axis.YDrawOffset(), 25);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(213), TPageHost::Change(213), TPageHost::Change(202)}));
    page->SetupEdits();
    EXPECT_EQ(page->EDOffY->Value(), 2);
    // the pop-up's corner: below the "Interval" label
    QPoint corner;
    AnswerRange([&](TFRMDLG_SondUserRange& D) { corner = D.pos(); });
    Enter(page->REUserXV);
    EXPECT_EQ(corner, page->LBRange->mapToGlobal(QPoint(0, page->LBRange->height() + 5)));
    delete page;

    // outside a data-sequence series only the divisions and the range
    TQFRM_DataSeqValueAxisEachSerie outside(&Host.Window);
    outside.SetPropertyClassObject(&CommonAxis(), &Host.Handler);
    outside.SetupEdits();
    EXPECT_TRUE(outside.PNFormat->isHidden());
    EXPECT_FALSE(outside.PNDivisions->isHidden());
    EXPECT_FALSE(outside.PNRange->isHidden());
}

TEST_F(LogTextAxisRangePagesTest, ADifferenceTypeChecksNeitherOptionAndLeavesItsMacroDisabledUntilOneIsPicked) {
    TQClass_ExtValueAxisRange& range = *CommonAxis().ExtValueAxisRange();
    range.SetRangeData(true);
    range.SetUpperRangeDataType(TRangeDataType::trdt_Difference);
    range.SetLowerRangeDataType(TRangeDataType::trdt_MacroMax);
    auto* page = Host.Open<TQFRM_ExtValueAxisRange>(&range);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->RBUpperAbs->isChecked());
    EXPECT_FALSE(page->RBUpperMax->isChecked());
    EXPECT_FALSE(page->EDUpperMacro->isEnabled());
    EXPECT_TRUE(page->RBLowerMax->isChecked());
    EXPECT_TRUE(page->EDLowerMacro->isEnabled());
    EXPECT_FALSE(page->REMinRange->isEnabled());
    page->RBUpperMax->click();
    EXPECT_EQ(range.UpperRangeDataType(), TRangeDataType::trdt_MacroMax);
    EXPECT_TRUE(page->EDUpperMacro->isEnabled());
    EXPECT_EQ(range.LowerRangeDataType(), TRangeDataType::trdt_MacroMax);
    // without "Calculate interval" nothing of the calculation is enabled
    page->CBRangeData->click();
    EXPECT_FALSE(range.RangeData());
    for (QWidget* control : std::initializer_list<QWidget*>{page->EDSerie, page->RBUpperAbs, page->RBLowerMax,
                                                            page->EDUpperMacro, page->EDLowerMacro})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

} // namespace
} // namespace quarvo::test

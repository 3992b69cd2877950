// The text, line-element and document-picture pages of B1's log, the pages of a groundwater column beside it and
// the interval pages of a data-sequence series' axis and a time-line axis: each opened through the frame registry
// for the object it edits, showing the stored value and writing a change with its code; then what each page decides
// itself: the enabling of the depth group and of the alignment, the default macro of the text kinds and the memo's
// line breaks, the automatic and the user-defined interval with its pop-up, the limits of the step, the millimetre
// offset, the cut page outside a series, the option buttons of the extended range, the plasticity legend and the
// line sub-pages, the picture detail and scaling, the header range, the groundwater source and its texts.
#include "logs/DataSeqColumnFixture.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_ScaleParams.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "pages/TFRMDLG_SondUserRange.h"
#include "pages/axes/TQFRM_ValueAxisRangePages.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "pages/groundwater/TQFRM_GWaterDataSource.h"
#include "pages/groundwater/TQFRM_GWaterText.h"
#include "pages/logs/TQFRM_LogBoreholeDocuments.h"
#include "pages/logs/TQFRM_LogLineElements.h"
#include "pages/logs/TQFRM_LogText.h"
#include "primitives/TQClass_Line.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QAbstractButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

// Lets the cases compare the number a field holds instead of its formatted text.
TQuarvoSpinEdit* Spin(QWidget* APage, const char* AName) {
    return Control<TQuarvoSpinEdit>(APage, AName);
}

// Holds one layout with B1's log and a data sequence, from which the accessors fetch their objects
// anew on each call. Tests change these objects directly or through a page opened by Host, then
// compare the stored values with the messages posted. Each test gets its own instance, so changes
// don't carry over.
class LogTextAxisRangePagesTest : public ::testing::Test {
protected:
    // The body runs after all members are initialized, which is why Options() can already reach
    // into Layout.
    LogTextAxisRangePagesTest() {
        // the series share the parameter axis of the sequence, drawn one above the other
        Options().SetArangeHorizontal(false);
        // SecondAxis() switches this option on again for the tests that need an axis per series.
        Options().SetParameterAxisEachSerie(false);
    }

    // The order of these four members matters: they are initialized from top to bottom and
    // destroyed in reverse, so Host goes before the layout its pages work on.
    TB1Fixture Fixture;
    // The comma expression runs a call as part of the initialization. The structures have to be
    // added after Fixture exists and before Layout is built from it; the bool itself carries no
    // information.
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
        // A series is added just while there are fewer than two, so the repeated calls made by the
        // case callbacks return the axis of the same second series. The option below is switched
        // on with every call and stays on afterwards.
        if (Layout.Series().Count() < 2) Layout.AddBars(QStringLiteral("Friction"));
        Options().SetParameterAxisEachSerie(true);
        return *Layout.Series().Serie(1)->ParamAxisSerie();
    }
    TQClass_ValueAxisParams& CommonAxis() const { return *Layout.Settings().ParameterAchse()->Skala(); }
    TQClass_Log& LogParams() const { return *Layout.Base.Log->LogParams(); }
    TQClass_LogSpecialElements& LineElements() const { return *LogParams().LogGraphic()->LogSpecialElements(); }
    TQClass_LogBoreholeDocuments& Documents() const { return *LogParams().LogBoreholeDocuments(); }
    TQClass_LogBoreholeDocumentsHeader& Header() const { return *Documents().LogBoreholeDocumentsHeader(); }
    // A groundwater column in B1's frame beside the log.
    TQClass_GWater& Groundwater() {
        // The column is created on the first call and reused later, so a value stored through one
        // call can be checked through the next.
        if (!FGroundwater) {
            auto column = CreateRuntime<TQClass_DrawGWater>(Layout.Base.Frame->GroupObjects());
            // The plain pointer has to be taken before the move, which leaves column empty and
            // hands the ownership to the frame's group.
            FGroundwater = column.get();
            Layout.Base.Frame->GroupObjects()->Insert(std::move(column));
        }
        return *FGroundwater->GWaterParams();
    }
    // Not owned here, and null until Groundwater() has been called; tests that use it directly
    // call Groundwater() first.
    TQClass_DrawGWater* FGroundwater = nullptr;

    // Answers the next user-range pop-up with AScript.
    void AnswerRange(std::function<void(TFRMDLG_SondUserRange&)> AScript) {
        // The script is copied into the handler, which runs after this function has returned.
        // Variables the script itself captures by reference must still exist when the pop-up
        // opens.
        Host.AnswerNextDialog([AScript](QDialog& ADialog) {
            auto* form = dynamic_cast<TFRMDLG_SondUserRange*>(&ADialog);
            EXPECT_TRUE(form);
            if (!form) return mrCancel;
            // The form is shown while the script runs, so that its position can be read and its
            // button clicked. The result comes from the form, which leaves it to the script
            // whether the range is confirmed with Ok() or the form is merely looked at.
            form->show();
            AScript(*form);
            form->hide();
            return form->result();
        });
    }
    static void Ok(TQuarvoValueDlgForm& AForm) { QTest::mouseClick(AForm.OkCancelPanel->OkButton(), Qt::LeftButton); }
    // Answers the next macro editor: with a text it is typed and confirmed, without one the editor is cancelled;
    // ACaption receives the editor's title.
    void AnswerMacro(const char* AText, QString& ACaption) {
        // ACaption is kept by reference and written when the editor opens, so the caller's string
        // has to outlive the dialog. AText is kept as a pointer, which suits the string literals
        // passed here.
        Host.AnswerNextDialog([AText, &ACaption](QDialog& ADialog) {
            auto* editor = qobject_cast<TQFRM_DLG_EditMakro*>(&ADialog);
            EXPECT_TRUE(editor);
            if (!editor) return int(mrCancel);
            // The title is taken before the cancel is decided, so a cancelled editor reports it
            // too.
            ACaption = editor->windowTitle();
            // Only a null pointer cancels; an empty string would be typed and confirmed as an
            // empty macro.
            if (!AText) return int(mrCancel);
            editor->Makro->setPlainText(QString::fromUtf8(AText));
            editor->ButtonOKClick();
            return editor->result();
        });
    }
};

TEST_F(LogTextAxisRangePagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    // These options stand alone, outside the layout. They are declared before the table because
    // its callbacks refer to them.
    auto groundwater = CreateRoot<TQClass_GWaterGraphicOptions>();
    // A case names the page, then gives the object, the value stored beforehand, the check of what
    // is shown, the change, the check of what is stored, and the expected code. The objects come
    // from callbacks because SecondAxis() and Groundwater() alter the layout, which should happen
    // when the case runs and not while the table is built. CBUseBS shows the opposite of its
    // property: a stored false appears as a checked box.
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
        {"TQFRM_LogLines", [&] { return LineElements().LogLines(); }, [&] { LineElements().LogLines()->SetDrawLines(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBDrawLines")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawLines")->click(); }, [&] { EXPECT_FALSE(LineElements().LogLines()->DrawLines()); },
         201},
        {"TQFRM_LogPlasticity", [&] { return LineElements().LogPlasticity(); },
         [&] { LineElements().LogPlasticity()->SetShowInLegend(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBLegend")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawPlasticity")->click(); },
         [&] { EXPECT_FALSE(LineElements().LogPlasticity()->DrawPlasticity()); }, 201},
        {"TQFRM_LogFilters", [&] { return LineElements().LogFilters(); }, [&] { LineElements().LogFilters()->SetDrawFilters(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBDrawFilters")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawFilters")->click(); },
         [&] { EXPECT_FALSE(LineElements().LogFilters()->DrawFilters()); }, 201},
        {"TQFRM_LogBoreholeDocuments", [&] { return &Documents(); }, [&] { Documents().SetPosLeft(30); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "tbx_PosLeft")->Value(), 30); },
         [](QWidget* P) { Button(P, "rbt_AlignRight")->click(); },
         [&] { EXPECT_EQ(Documents().Align(), FitType::RightUpper); }, 202},
        {"TQFRM_LogBoreholeDocumentsHeader", [&] { return &Header(); }, [&] { Header().SetPosTop(40); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "tbx_PosTop")->Value(), 40); },
         [](QWidget* P) { Button(P, "cbx_DrawHeader")->click(); }, [&] { EXPECT_TRUE(Header().DrawHeader()); }, 201},
        {"TQFRM_GWaterDataSource", [&] { return Groundwater().GWaterDataSource(); },
         [&] { Groundwater().GWaterDataSource()->SetMFrameObjIndex(3); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "EDIndex")->Value(), 3); },
         [](QWidget* P) { Control<QComboBox>(P, "CBSources")->setEditText(QStringLiteral("Levels [GTWATLEV]")); },
         [&] { EXPECT_EQ(Groundwater().GWaterDataSource()->DataSource(), QStringLiteral("GTWATLEV")); }, 203},
        {"TQFRM_GWaterText", [&] { return Groundwater().TextOptions(); },
         [&] { Groundwater().TextOptions()->SetDecimals(4); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "EdKomma")->Value(), 4); },
         [](QWidget* P) { Button(P, "CBDataExt")->click(); },
         [&] { EXPECT_TRUE(Groundwater().TextOptions()->DrawDataExt()); }, 202},
    };
    // The callbacks capture local variables and the fixture by reference, so they have to run
    // within this call.
    ExpectPageCases(Host, cases);
}

TEST_F(LogTextAxisRangePagesTest, TheDepthGroupAndTheAlignmentFollowTheDrawingTypeTheInclinationAndTheRemarks) {
    // a log drawn as a table: no depth group whatever is stored
    Layout.Base.Log->LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    // The page is opened after the drawing type is stored, and deleted and opened again for the
    // next type, so the checks look at a newly built page.
    auto* page = Host.Open<TQFRM_LogTextOptions>(&Text());
    ASSERT_TRUE(page);
    // The box keeps showing the stored value; the table type disables the control without clearing
    // it.
    EXPECT_TRUE(page->CBDepth->isChecked());
    // The list type is written out because the controls have different classes, from which no
    // common pointer type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{page->CBDepth, page->CBDepthAbs, page->CBAngle,
                                                            page->CBSetDec, page->EdDecimals})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    delete page;

    // the element draws the inclination: shown checked and disabled, nothing stored
    Layout.Base.Log->LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_Borhole);
    // The getter returns the scale as const, and the test has to change the very scale that
    // belongs to the log's element.
    auto* scale = const_cast<TQClass_ScaleParams*>(Layout.Base.Log->INFO_GetScaleParams());
    ASSERT_TRUE(scale);
    scale->SetUseAngleInGraphic(true);
    page = Host.Open<TQFRM_LogTextOptions>(&Text());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->CBAngle->isChecked());
    EXPECT_FALSE(page->CBAngle->isEnabled());
    EXPECT_TRUE(page->CBDepthAbs->isEnabled());
    // The check mark comes from the drawing's scale; showing it must not write it into the text
    // options.
    EXPECT_FALSE(TextOptions().UseObjectAngle());

    // remarks at their depths put the text on top and disable the alignment; unchecking keeps "top"
    page->RBCenter->click();
    // The centre is chosen first so that the alignment is not already "top"; otherwise the 1
    // expected below would prove nothing. Reading the queue here also keeps this 202 out of the
    // later comparison.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    page->CBComp->click();
    EXPECT_EQ(TextOptions().TextAlignTRC(), 1);
    EXPECT_TRUE(page->RBTop->isChecked());
    for (QWidget* button :
         std::initializer_list<QWidget*>{page->RBAlignAuto, page->RBTop, page->RBCenter, page->RBBottom})
        EXPECT_FALSE(button->isEnabled());
    // The second click frees the buttons again but does not bring back the centre chosen earlier.
    page->CBComp->click();
    EXPECT_EQ(TextOptions().TextAlignTRC(), 1);
    EXPECT_TRUE(page->RBTop->isEnabled());
    // Two clicks give two messages with 203. The alignment moved to "top" along with the first one
    // and adds no 202 of its own.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    // no layer data: no remarks
    page->CBData->click();
    EXPECT_FALSE(page->CBComp->isEnabled());
    delete page;

    // the help display shows "Automatic" in the standard list
    auto* help = new TQFRM_LogTextOptions(&Host.Window);
    // This page is created directly and gets no object, so the text in its list cannot come from a
    // stored standard.
    help->SetHelpCtrlClassMode(true);
    EXPECT_EQ(help->CBL_TRC->currentText(), GetText(1038));
    delete help;
}

TEST_F(LogTextAxisRangePagesTest, TheTextKindsTakeTheLogsDefaultMacroAndTheUserMacroKeepsItsLineBreaks) {
    // The test starts from a user-defined macro, so the memo is enabled before the other kinds
    // disable it.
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
        // The previous case has replaced the macro with the default. Without putting the user's
        // text back, a click that writes nothing would go unnoticed.
        Macro().SetTextMacro(QStringLiteral("$MINE$"));
        c.Button->click();
        EXPECT_EQ(Macro().TextType(), c.Type);
        // The default is asked for after the click, so it is the one the log gives with the new
        // text type in place.
        const QString expected = Layout.Base.Log->GetDefaultTextMacro();
        EXPECT_EQ(Macro().TextMacro(), expected);
        // Guards the comparison above: if the default were the user's text itself, an unchanged
        // macro would pass.
        EXPECT_NE(Macro().TextMacro(), QStringLiteral("$MINE$"));
        EXPECT_FALSE(page->TextMemo->isEnabled());
        EXPECT_FALSE(page->BTCreate->isEnabled());
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    // With the user-defined kind the click changes the type alone, and the text set here must
    // still be there afterwards.
    Macro().SetTextMacro(QStringLiteral("$MINE$"));
    page->RBUser->click();
    EXPECT_EQ(Macro().TextType(), TWB_WhatText::UserDef);
    EXPECT_EQ(Macro().TextMacro(), QStringLiteral("$MINE$"));
    EXPECT_TRUE(page->TextMemo->isEnabled());
    // The call just empties the queue, so that the message of the click above is not counted with
    // that of the typing below.
    Host.Posted();

    // three lines typed: two single CRs stored, three lines shown again
    page->TextMemo->setPlainText(QStringLiteral("$DEPTH$\n$STRAT$\n$PETRO$  "));
    // The memo's "\n" is stored as "\r", and the two blanks at the end are dropped.
    EXPECT_EQ(Macro().TextMacro(), QStringLiteral("$DEPTH$\r$STRAT$\r$PETRO$"));
    EXPECT_EQ(Host.Posted().size(), 1);
    // Fills the memo again from the stored macro. Three blocks afterwards show that each "\r" is
    // turned back into a line break, which the typed text alone would not prove.
    page->SetupEdits();
    EXPECT_EQ(page->TextMemo->document()->blockCount(), 3);
    // the label toggles its box, which stores as clicked
    QTest::mouseClick(page->LBUseBS, Qt::LeftButton);
    // The box is the inverse of the property: the click unchecks it, and ignoring the backslash
    // becomes true.
    EXPECT_TRUE(Macro().IgnoreBackSlashInDBFields());
    EXPECT_FALSE(page->CBUseBS->isChecked());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(LogTextAxisRangePagesTest, TheRangePageStoresTheDataRangeAndTheLogarithmicPopupResultNeverBelowZero) {
    // With the user range off, the 3 and 7 set here are not meant to last: further down the stored
    // ends have to equal the range of the data.
    FirstAxis().SetUserRange(false);
    FirstAxis().SetUserVon(3);
    FirstAxis().SetUserBis(7);
    auto* page = Host.Open<TQFRM_ValueAxisRange>(&FirstAxis());
    ASSERT_TRUE(page);
    // Both variables are passed by reference and receive the data range; the values of 1 are just
    // a start.
    double von = 1;
    double bis = 1;
    page->GetAutoRange(von, bis);
    EXPECT_EQ(FirstAxis().UserVon(), von);
    EXPECT_EQ(FirstAxis().UserBis(), bis);

    // switched on with a logarithmic axis: -5 to -1 becomes 0 to 1, the pop-up at the check box
    FirstAxis().SetLogScale(true);
    // The logarithmic scale was set on the object and not through the page, so the page has to
    // read its values again.
    page->SetupEdits();
    QPoint corner;
    // Both typed ends lie below zero, where a logarithmic axis has no values. The lower -5 is
    // stored as 0, and the upper -1 as 1 and not also as 0, so the interval keeps a width.
    AnswerRange([&](TFRMDLG_SondUserRange& D) {
        corner = D.pos();
        D.REVon->setText(QStringLiteral("-5"));
        D.REBis->setText(QStringLiteral("-1"));
        Ok(D);
    });
    // The pop-up opens and is answered inside this click, so its result can be checked on the next
    // lines.
    page->CBUserRange->click();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(corner, page->CBUserRange->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(FirstAxis().UserRange());
    EXPECT_EQ(FirstAxis().UserVon(), 0);
    EXPECT_EQ(FirstAxis().UserBis(), 1);
    EXPECT_EQ(page->REUserXB->Value(), 1);
    // The switch and both ends change, yet a single message is posted for the whole step.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});

    // cancelled: nothing stored, 213 posted all the same
    Host.AnswerNextDialog([](QDialog&) { return mrCancel; });
    // Entering the field opens the pop-up as well, this time with the range already switched on.
    Enter(page->REUserXB);
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(FirstAxis().UserVon(), 0);
    EXPECT_EQ(FirstAxis().UserBis(), 1);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});

    // switched off: the data range again
    page->CBUserRange->click();
    // Switching off opens no pop-up; the lower end goes back from the typed range to the value
    // read from the data at the start.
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
    // With 0 to 50 the smallest step is 0.5, which allows at most 100 steps. The second case has a
    // user range too, yet gets 1 to 100, so the logarithmic limits take precedence. With an
    // automatic range the step may go down to 0.
    const Case cases[] = {
        {"user range 0 to 50", true, false, 0.5, 1000000},
        {"logarithmic", true, true, 1, 100},
        {"automatic", false, false, 0, 1000000},
    };
    TQClass_ValueAxisParams& axis = SecondAxis();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All cases share one axis, so each sets the four values in full and doesn't depend on
        // what the case before left behind.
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
    // The last case has left the axis automatic and not logarithmic, so the click on CBLog below
    // switches the logarithm on.
    auto* page = Host.Open<TQFRM_DataSeqValueAxisEachSerie>(&axis);
    ASSERT_TRUE(page);
    // switching to logarithmic applies its limits at once: a typed 250 is stored as 100
    page->CBLog->click();
    EXPECT_EQ(page->REEdit->MaxValue(), 100);
    page->REEdit->setText(QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(axis.Step(), 100);
    // The offset is stored in tenths of the unit shown, so 2.5 becomes 25.
    page->EDOffY->setText(QStringLiteral("2.5"));
    EXPECT_EQ(axis.YDrawOffset(), 25);
    // The messages come in the order of the changes: the logarithm and the step with 213, the
    // offset with 202.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(213), TPageHost::Change(213), TPageHost::Change(202)}));
    // Reading the stored 25 back gives 2: the tenth is cut off when shown, not rounded up to 3.
    page->SetupEdits();
    EXPECT_EQ(page->EDOffY->Value(), 2);
    // the pop-up's corner: below the "Interval" label
    QPoint corner;
    // This script notes the position and does not press OK, since the test is about where the
    // pop-up appears.
    AnswerRange([&](TFRMDLG_SondUserRange& D) { corner = D.pos(); });
    Enter(page->REUserXV);
    // The point is given in the label's own coordinates, at its left edge and 5 pixels below its
    // height, and then turned into screen coordinates.
    EXPECT_EQ(corner, page->LBRange->mapToGlobal(QPoint(0, page->LBRange->height() + 5)));
    delete page;

    // outside a data-sequence series only the divisions and the range
    TQFRM_DataSeqValueAxisEachSerie outside(&Host.Window);
    // The page is built by hand and given the sequence's common axis, which belongs to no single
    // series. The object has to be set before SetupEdits(), which arranges the page for it.
    outside.SetPropertyClassObject(&CommonAxis(), &Host.Handler);
    outside.SetupEdits();
    // isHidden() reports whether the panel itself was hidden. isVisible() would also depend on the
    // parent window being shown.
    EXPECT_TRUE(outside.PNFormat->isHidden());
    EXPECT_FALSE(outside.PNDivisions->isHidden());
    EXPECT_FALSE(outside.PNRange->isHidden());
}

TEST_F(LogTextAxisRangePagesTest, ADifferenceTypeChecksNeitherOptionAndLeavesItsMacroDisabledUntilOneIsPicked) {
    TQClass_ExtValueAxisRange& range = *CommonAxis().ExtValueAxisRange();
    // The calculation has to be on: without it the macro edits are disabled whatever the type, as
    // the end of the test shows, and the checks on the type would prove nothing.
    range.SetRangeData(true);
    range.SetUpperRangeDataType(TRangeDataType::trdt_Difference);
    range.SetLowerRangeDataType(TRangeDataType::trdt_MacroMax);
    auto* page = Host.Open<TQFRM_ExtValueAxisRange>(&range);
    ASSERT_TRUE(page);
    // The stored difference type matches neither button, so both stay unchecked instead of one
    // being picked for display.
    EXPECT_FALSE(page->RBUpperAbs->isChecked());
    EXPECT_FALSE(page->RBUpperMax->isChecked());
    // The macro edit goes with the maximum option; it is disabled for the difference and enabled
    // for the lower limit, which uses the macro.
    EXPECT_FALSE(page->EDUpperMacro->isEnabled());
    EXPECT_TRUE(page->RBLowerMax->isChecked());
    EXPECT_TRUE(page->EDLowerMacro->isEnabled());
    EXPECT_FALSE(page->REMinRange->isEnabled());
    page->RBUpperMax->click();
    EXPECT_EQ(range.UpperRangeDataType(), TRangeDataType::trdt_MacroMax);
    EXPECT_TRUE(page->EDUpperMacro->isEnabled());
    // The upper and the lower buttons form separate groups, so choosing in one leaves the other as
    // it was.
    EXPECT_EQ(range.LowerRangeDataType(), TRangeDataType::trdt_MacroMax);
    // without "Calculate interval" nothing of the calculation is enabled
    page->CBRangeData->click();
    EXPECT_FALSE(range.RangeData());
    for (QWidget* control : std::initializer_list<QWidget*>{page->EDSerie, page->RBUpperAbs, page->RBLowerMax,
                                                            page->EDUpperMacro, page->EDLowerMacro})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // The first message belongs to the upper option, the second to switching the calculation off.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

TEST_F(LogTextAxisRangePagesTest, ThePlasticityLegendFollowsDrawAndTheLineSubPagesLeaveTheSwitchAlone) {
    TQClass_LogPlasticity& plasticity = *LineElements().LogPlasticity();
    // The two values are set against each other, no drawing but a legend entry, to show that the
    // page disables the legend box without clearing it.
    plasticity.SetDrawPlasticity(false);
    plasticity.SetShowInLegend(true);
    auto* page = Host.Open<TQFRM_LogPlasticity>(&plasticity);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->CBLegend->isEnabled());
    EXPECT_TRUE(page->CBLegend->isChecked());
    page->CBDrawPlasticity->click();
    EXPECT_TRUE(page->CBLegend->isEnabled());
    EXPECT_TRUE(plasticity.ShowInLegend());
    page->CBDrawPlasticity->click();
    EXPECT_FALSE(page->CBLegend->isEnabled());
    EXPECT_TRUE(plasticity.ShowInLegend());
    // One message for each click on the drawing box; enabling and disabling the legend box is no
    // change of its own.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(201), TPageHost::Change(201)}));
    // the line type's sub-page edits the plasticity's own line
    ASSERT_EQ(page->SubFrameType->Line(), plasticity.LineType());
    delete page;

    TQClass_LogLines& lines = *LineElements().LogLines();
    // All three values start as false, so that the click on one sub-page can be seen to change the
    // centre line and nothing else.
    lines.SetDrawLines(false);
    lines.CenterLine()->SetExtendedPen(false);
    lines.BottomLine()->SetExtendedPen(false);
    auto* linesPage = Host.Open<TQFRM_LogLines>(&lines);
    ASSERT_TRUE(linesPage);
    EXPECT_EQ(linesPage->SubFrameCenter->objectName(), QStringLiteral("SubFrameCenter"));
    // The pixel button stands for a pen that is not extended, the millimetre button for an
    // extended one.
    EXPECT_TRUE(linesPage->SubFrameCenter->RBPixel->isChecked());
    linesPage->SubFrameCenter->RBMM->click();
    EXPECT_TRUE(lines.CenterLine()->ExtendedPen());
    EXPECT_FALSE(lines.BottomLine()->ExtendedPen());
    EXPECT_FALSE(lines.DrawLines());
    EXPECT_FALSE(linesPage->CBDrawLines->isChecked());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    // the termination line's sub-page sits below the bevel
    linesPage->layout()->activate();
    EXPECT_GT(linesPage->SubFrameBottom->y(), linesPage->BV2->y());
    EXPECT_GT(linesPage->BV2->y(), linesPage->SubFrameCenter->y());
    delete linesPage;
}

TEST_F(LogTextAxisRangePagesTest, ThePictureDetailTakesTheRangeOfTheLastDrawingAndTheScalingRulesDisableTheirBoxes) {
    TQClass_LogBoreholeDocuments& documents = Documents();
    // The field holds how far the detail can be moved. The test writes it itself, in place of a
    // drawing; 0 means there is nothing to move.
    documents.MaxCutLeft = 0;
    documents.SetCutLeft(0);
    // This value matches none of the three alignment buttons, so none may be checked.
    documents.SetAlign(FitType::UnFit);
    documents.SetMaxWidthScale(true);
    auto* page = Host.Open<TQFRM_LogBoreholeDocuments>(&documents);
    ASSERT_TRUE(page);
    // The casts bring the buttons to one common type, which the braced list needs.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(page->rbt_AlignLeft),
                                    static_cast<QAbstractButton*>(page->rbt_AlignCenter),
                                    static_cast<QAbstractButton*>(page->rbt_AlignRight)})
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    // not drawn yet: no detail to move
    for (QWidget* control : std::initializer_list<QWidget*>{page->TrackCutLeft, page->tbx_CutLeft, page->lbl_CutLeft})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // a drawing found pictures 500 pixels wider than the frame; the repaint's refresh takes the new range
    documents.MaxCutLeft = 500;
    documents.SetCutLeft(120);
    // The refresh changes the range and position of both controls, but nothing the user did, so no
    // message may follow.
    page->RefreshPropertyFrameData(7);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    for (QWidget* control : std::initializer_list<QWidget*>{page->TrackCutLeft, page->tbx_CutLeft, page->lbl_CutLeft})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(page->TrackCutLeft->maximum(), 500);
    // Marks and page step are a tenth of the range: 500 gives 50.
    EXPECT_EQ(page->TrackCutLeft->tickInterval(), 50);
    EXPECT_EQ(page->TrackCutLeft->pageStep(), 50);
    EXPECT_EQ(page->TrackCutLeft->value(), 120);
    EXPECT_EQ(page->tbx_CutLeft->MaxValue(), 500);
    EXPECT_EQ(page->tbx_CutLeft->Value(), 120);

    // moved to the position already stored: nothing; to another: stored, shown in the edit, 201
    documents.SetCutLeft(200);
    // The position equals the stored 200, so the handler ends before it updates the edit, which
    // still shows 120. This is what keeps the two controls from answering each other without end.
    page->TrackCutLeft->setValue(200);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    EXPECT_EQ(page->tbx_CutLeft->Value(), 120);
    page->TrackCutLeft->setValue(300);
    EXPECT_EQ(documents.CutLeft(), 300);
    EXPECT_EQ(page->tbx_CutLeft->Value(), 300);
    EXPECT_EQ(page->TrackCutLeft->toolTip(), QStringLiteral("300"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    // typed beyond the range: the range's end, and the track bar follows without a second message
    page->tbx_CutLeft->setText(QStringLiteral("900"));
    // 900 is cut to the range's end of 500 before it is stored. The track bar is then moved to 500
    // as well, finds that value already stored, and posts nothing.
    EXPECT_EQ(documents.CutLeft(), 500);
    EXPECT_EQ(page->TrackCutLeft->value(), 500);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});

    // on the picture frame: the maximum width is set as well, and neither it nor the alignment can be changed
    documents.SetMaxWidthScale(false);
    // The value was changed on the object, so the page has to read it again before the boxes are
    // checked.
    page->SetupEdits();
    EXPECT_FALSE(page->cbx_AlignFull->isEnabled());
    // The boxes depend on each other: the maximum width has to be on before the alignment to the
    // full frame can be clicked at all.
    page->cbx_MaxWidthScale->click();
    EXPECT_TRUE(page->cbx_AlignFull->isEnabled());
    page->cbx_AlignFull->click();
    EXPECT_TRUE(documents.AlignFull());
    EXPECT_TRUE(documents.MaxWidthScale());
    EXPECT_TRUE(page->cbx_MaxWidthScale->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*>{page->cbx_MaxWidthScale, page->rbt_AlignLeft,
                                                            page->rbt_AlignCenter, page->rbt_AlignRight})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // The order of the two clicks matters. While the full alignment is on, the box for the maximum
    // width is disabled, and a click on a disabled button does nothing.
    page->cbx_AlignFull->click();
    page->cbx_MaxWidthScale->click();
    EXPECT_FALSE(documents.MaxWidthScale());
    EXPECT_FALSE(page->cbx_AlignFull->isEnabled());
    // Four clicks, four messages with the same code; setting the width along with the full
    // alignment adds none.
    EXPECT_EQ(Host.Posted(), TPageMessages(4, TPageHost::Change(202)));

    // the fixed detail: both pixel fields stored from either
    EXPECT_FALSE(page->tbx_PosLeft->isEnabled());
    page->cbx_DisplayStatic->click();
    EXPECT_TRUE(page->tbx_PosLeft->isEnabled());
    EXPECT_EQ(page->tbx_PosLeft->Increment(), 10);
    page->tbx_PosRight->setText(QStringLiteral("40"));
    EXPECT_EQ(documents.PosRight(), 40);
    // The left field was not typed in, but it is written together with the right one and keeps its
    // 0.
    EXPECT_EQ(documents.PosLeft(), 0);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));
    delete page;
}

TEST_F(LogTextAxisRangePagesTest, TheHeaderShowsItsPixelRangeAndEnablesTheRangeOnlyWhenEditedHere) {
    TQClass_LogBoreholeDocumentsHeader& header = Header();
    // The field is filled directly, in place of the document management; the page merely puts the
    // number into its label.
    header.Pixel = 0;
    header.SetDrawHeader(false);
    header.SetUserSelection(false);
    header.SetPosTop(20);
    auto* page = Host.Open<TQFRM_LogBoreholeDocumentsHeader>(&header);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lbl_Pixel->text(), QStringLiteral("In the document management the pixel range is set to 0 pixel."));
    // With the header off, everything below it is disabled, including the box that allows a range
    // of its own.
    for (QWidget* control : std::initializer_list<QWidget*>{page->cbx_RepeatHeader, page->cbx_UserSelection,
                                                            page->tbx_PosTop, page->tbx_PosBottom, page->lbl_PosTop})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    page->cbx_DrawHeader->click();
    EXPECT_TRUE(page->cbx_UserSelection->isEnabled());
    // Drawing the header frees the selection box but not yet the range; that takes the second
    // click below.
    EXPECT_FALSE(page->tbx_PosTop->isEnabled());
    page->cbx_UserSelection->click();
    EXPECT_TRUE(page->tbx_PosTop->isEnabled());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(201), TPageHost::Change(202)}));
    // either field stores both, within 0 to 999999
    page->tbx_PosBottom->setText(QStringLiteral("1000000"));
    // One above the limit is stored as the limit, and the top keeps the 20 set at the start
    // although both fields are written.
    EXPECT_EQ(header.PosBottom(), 999999);
    EXPECT_EQ(header.PosTop(), 20);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    header.Pixel = 345;
    page->SetupEdits();
    // The blanks on either side make sure that 345 stands alone and is not part of a longer
    // number.
    EXPECT_TRUE(page->lbl_Pixel->text().contains(QStringLiteral(" 345 ")));
    delete page;
}

TEST_F(LogTextAxisRangePagesTest, TheGroundwaterSourceTakesTheBracketedTableAndNeedsItsElementForListAndHints) {
    // This call also creates the column and sets FGroundwater, which is compared below.
    TQClass_GWaterSource& source = *Groundwater().GWaterDataSource();
    source.SetDataSource(QString());
    auto* page = Host.Open<TQFRM_GWaterDataSource>(&source);
    ASSERT_TRUE(page);
    // The page was given the source alone and has found the column it belongs to.
    ASSERT_EQ(page->GraphicElementar, FGroundwater);
    // The first entry is read next, so an empty list has to end the test here.
    ASSERT_GT(page->CBSources->count(), 0);
    EXPECT_EQ(page->CBSources->itemText(0), QStringLiteral("(Automatic)"));
    EXPECT_TRUE(page->EDIndex->toolTip().startsWith(QStringLiteral("Current:"))) << page->EDIndex->toolTip().toStdString();
    EXPECT_EQ(page->GBMultiFrame->toolTip(), page->EDIndex->toolTip());
    // a single-object frame: no object number to choose
    EXPECT_FALSE(page->EDIndex->isEnabled());
    struct Case {
        const char* Entry;
        const char* Stored;
    };
    // The table is the text in the last pair of brackets, so "[A] and [B]" gives B. An entry
    // without brackets stores an empty name.
    const Case cases[] = {
        {"Levels [GTWATLEV]", "GTWATLEV"},
        {"Levels [A] and [B]", "B"},
        {"Levels without brackets", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Entry);
        // With a known old value, an empty result shows that the entry really was written and not
        // just left alone.
        source.SetDataSource(QStringLiteral("old"));
        page->CBSources->setEditText(QLatin1String(c.Entry));
        EXPECT_EQ(source.DataSource(), QLatin1String(c.Stored));
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    // a named table is shown as the list shows it
    page->CBSources->setEditText(QStringLiteral("Levels [GTWATLEV]"));
    EXPECT_EQ(page->LBSelTab->text(), QStringLiteral("Levels [GTWATLEV]"));
    EXPECT_EQ(page->LBSelTab->toolTip(), page->LBSelTab->text());
    delete page;

    // no element above the source
    auto lone = CreateRoot<TQClass_GWaterSource>();
    // A source created as a root has no column above it. The page must still open, with the index
    // and its group disabled and the texts empty.
    auto* alone = Host.Open<TQFRM_GWaterDataSource>(lone.get());
    ASSERT_TRUE(alone);
    EXPECT_FALSE(alone->EDIndex->isEnabled());
    EXPECT_FALSE(alone->GBMultiFrame->isEnabled());
    EXPECT_EQ(alone->EDIndex->toolTip(), QString());
    EXPECT_EQ(alone->GBMultiFrame->toolTip(), QString());
    EXPECT_EQ(alone->LBSelTab->text(), QString());
    alone->CBSources->setEditText(QStringLiteral("Levels [GTWATLEV]"));
    // Storing does not need the element: the bracketed name is taken over just as before.
    EXPECT_EQ(lone->DataSource(), QStringLiteral("GTWATLEV"));
    delete alone;
}

TEST_F(LogTextAxisRangePagesTest, TheGroundwaterDepthOptionsFollowShowDepthAndTheElementsInclination) {
    TQClass_GWaterTextOptions& text = *Groundwater().TextOptions();
    // All four options start as true, so that disabling the last three can be told apart from
    // clearing them.
    text.SetDrawDepth(true);
    text.SetAbsoluteDepth(true);
    text.SetDepthAndAbsolute(true);
    text.SetUseObjectAngle(true);
    auto* page = Host.Open<TQFRM_GWaterText>(&text);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->SubFrameFont->objectName(), QStringLiteral("SubFrameFont"));
    // The cast brings the font to the base type that the page returns, so that the two pointers
    // can be compared.
    EXPECT_EQ(page->SubFrameFont->GetPropertyClassObject(), static_cast<TQ_Quarvo*>(text.Schriftart()));
    page->layout()->activate();
    EXPECT_GT(page->SubFrameFont->y(), page->LBFont->y());
    // The list keeps pointers into this page and must not be used after the page is deleted below.
    const std::initializer_list<QWidget*> depthOptions{page->CBDepthAbs, page->cbx_DepthAndAbsolute, page->CBAngle};
    for (QWidget* control : depthOptions) EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    page->CBDepth->click();
    EXPECT_FALSE(text.DrawDepth());
    for (QWidget* control : depthOptions) EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // The three options keep their values while disabled, so they are back as they were when the
    // depth is shown again.
    EXPECT_TRUE(text.AbsoluteDepth());
    EXPECT_TRUE(text.DepthAndAbsolute());
    EXPECT_TRUE(text.UseObjectAngle());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    delete page;

    // an inclined borehole drawn along its angle: checked and fixed, whatever is stored
    auto* scale = const_cast<TQClass_ScaleParams*>(FGroundwater->INFO_GetScaleParams());
    ASSERT_TRUE(scale);
    scale->SetUseAngleInGraphic(true);
    text.SetDrawDepth(true);
    // Both stored values are tried. The box is checked either way, and the stored one must come
    // through unchanged, so the page shows the inclination without writing it.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        text.SetUseObjectAngle(stored);
        page = Host.Open<TQFRM_GWaterText>(&text);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->CBAngle->isChecked());
        EXPECT_FALSE(page->CBAngle->isEnabled());
        EXPECT_TRUE(page->CBDepthAbs->isEnabled());
        EXPECT_EQ(text.UseObjectAngle(), stored);
        delete page;
    }
}

TEST_F(LogTextAxisRangePagesTest, AConfirmedMacroEditorStoresItsMacroAndACancelledOneKeepsTheStoredMacro) {
    Macro().SetTextType(TWB_WhatText::UserDef);
    Macro().SetTextMacro(QStringLiteral("$MINE$"));
    auto* text = Host.Open<TQFRM_LogTextMacro>(&Macro());
    ASSERT_TRUE(text);
    QString caption;
    // The answer has to be prepared before the click, because the editor opens and closes within
    // it.
    AnswerMacro("$DEPTH$\n$STRAT$", caption);
    text->BTCreate->click();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(caption, QStringLiteral("Text macro:"));
    // The editor's "\n" is stored as "\r", in the same way as text typed into the memo.
    EXPECT_EQ(Macro().TextMacro(), QStringLiteral("$DEPTH$\r$STRAT$"));
    EXPECT_EQ(text->TextMemo->document()->blockCount(), 2);
    // The new macro is also put into the memo, but this gives no second message.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // The null text makes the editor cancel; afterwards neither the macro nor the queue may have
    // changed.
    AnswerMacro(nullptr, caption);
    text->BTCreate->click();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(Macro().TextMacro(), QStringLiteral("$DEPTH$\r$STRAT$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete text;

    TQClass_ExtValueAxisRange& range = *CommonAxis().ExtValueAxisRange();
    range.SetRangeData(true);
    // Both limits use the macro type, since a macro edit is enabled just for that type.
    range.SetUpperRangeDataType(TRangeDataType::trdt_MacroMax);
    range.SetLowerRangeDataType(TRangeDataType::trdt_MacroMax);
    // Two different texts, so that a mix-up of the upper and the lower macro would show.
    range.SetUpperRangeMacro(QStringLiteral("$A$"));
    range.SetLowerRangeMacro(QStringLiteral("$B$"));
    auto* page = Host.Open<TQFRM_ExtValueAxisRange>(&range);
    ASSERT_TRUE(page);
    AnswerMacro("$UP$", caption);
    page->EDUpperMacro->ButtonClick();
    EXPECT_EQ(caption, QStringLiteral("Upper limit at"));
    EXPECT_EQ(range.UpperRangeMacro(), QStringLiteral("$UP$"));
    EXPECT_EQ(page->EDUpperMacro->text(), QStringLiteral("$UP$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    AnswerMacro(nullptr, caption);
    page->EDLowerMacro->ButtonClick();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    // The variable still held the title of the upper limit, so this proves that the second editor
    // was opened with its own title before it was cancelled.
    EXPECT_EQ(caption, QStringLiteral("Lower limit at"));
    EXPECT_EQ(range.LowerRangeMacro(), QStringLiteral("$B$"));
    EXPECT_EQ(page->EDLowerMacro->text(), QStringLiteral("$B$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

} // namespace
} // namespace quarvo::test

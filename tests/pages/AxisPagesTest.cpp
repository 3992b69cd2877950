// The value-axis, depth-scale and depth-axis pages: each opened through the frame registry for the object it edits,
// showing the stored value and writing a change with its code; the limits of the main-division width, the interval
// pop-up and its refusal, the logarithmic correction, the spacing switch; the relation, range, unit and
// cross-section heights of a depth scale with its range pop-up; the depth axis' divisions and inclination.
#include "logs/DataSeqColumnFixture.h"
#include "pages/PageHost.h"
#include "sections/SectionDocumentSupport.h"

#include "base/QuarvoTexts.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "pages/TFRMDLG_SondUserRange.h"
#include "pages/charts/TGRF_MeterRange.h"
#include "pages/charts/TQFRM_DepthAxisParams.h"
#include "pages/charts/TQFRM_DepthAxisText.h"
#include "pages/charts/TQFRM_DepthScaleAxis.h"
#include "pages/charts/TQFRM_ValueAxis.h"
#include "pages/charts/TQFRM_ValueAxisParams.h"
#include "pages/charts/TQFRM_ValueAxisText.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/TQClass_SectionScenes.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

// The name must match the object name of a control on the page; the number fields and their texts
// are then reached through one type, as in Spin(P, "EDRectWidth")->text().
TQuarvoSpinEdit* Spin(QWidget* APage, const char* AName) {
    return Control<TQuarvoSpinEdit>(APage, AName);
}

// A real mouse click on the button, so the form's own acceptance code runs. The form may refuse
// and stay open, in which case result() is still mrNone and the script has to end it by other
// means.
void Ok(TQuarvoValueDlgForm& AForm) {
    QTest::mouseClick(AForm.OkCancelPanel->OkButton(), Qt::LeftButton);
}
void Cancel(TQuarvoValueDlgForm& AForm) {
    QTest::mouseClick(AForm.OkCancelPanel->CancelButton(), Qt::LeftButton);
}

// The B1 layout with the data-sequence column and a depth scale left of the log.
class AxisPagesTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the owning pointer is moved into the group objects; after
    // Insert, the local variable can no longer be used. Scale therefore stays usable just as long
    // as the frame keeps the element.
    AxisPagesTest() {
        auto scale = CreateRuntime<TQClass_DrawDepthScale>(Layout.Base.Frame->GroupObjects());
        Scale = scale.get();
        Layout.Base.Frame->GroupObjects()->Insert(std::move(scale));
        Scale->SetElementPosition(100, TB1Fixture::LogYPos, 80, TB1Fixture::LogYWide);
    }

    // The order of these members matters, because C++ initializes them in the order of
    // declaration: the fixture, then the data-sequence structures added to its definitions, then
    // the layout built on that fixture. Moving Prepared below Layout would build the layout before
    // the structures exist.
    TB1Fixture Fixture;
    // The comma expression runs the call for its effect and gives true as the value, which lets a
    // plain call take part in the member initialization.
    bool Prepared = (AddDataSequenceStructures(Fixture.Definitions()), true);
    TB1DataSeqLayout Layout{Fixture};
    TQClass_DrawDepthScale* Scale = nullptr;
    TPageHost Host;

    // These shortcuts look the object up again at each call and dereference it without a check.
    // They are const but hand out changeable objects, so the tests set values through them.
    TQClass_ValueAxis& ValueAxis() const { return *Layout.Settings().ParameterAchse(); }
    TQClass_ValueAxisParams& Scaling() const { return *ValueAxis().Skala(); }
    TQClass_DepthScaleAxis& ScaleAxis() const { return *Scale->DrawParam()->Axis(); }
    TQClass_DepthAxis& DepthAxis() const { return *Layout.Settings().TiefenAchse(); }

    // Answers the next pop-up: shows it (its activation), runs AScript on it and returns its result.
    template <class D> void AnswerPopup(std::function<void(D&)> AScript) {
        // The script is captured by value because it runs later, when the page opens its dialog
        // and AnswerPopup has long returned. Variables that the script captures by reference must
        // therefore still exist at that moment. A dialog of another type fails the test and is
        // answered with mrCancel, so the calling code can continue.
        Host.AnswerNextDialog([AScript](QDialog& ADialog) {
            auto* form = dynamic_cast<D*>(&ADialog);
            EXPECT_TRUE(form);
            if (!form) return mrCancel;
            // Shown before the script runs, since the scripts read the focused control and the
            // position, and both are settled by showing the form.
            form->show();
            AScript(*form);
            form->hide();
            return form->result();
        });
    }
    // Answers the next message box, keeping its texts.
    void AnswerMessage(QString& AText) {
        // AText is filled when the box appears, not when this method returns. The title comes
        // first, then a bar, then the texts, so a test can check the title with startsWith and the
        // message with contains; line breaks are taken out so that a wrapped text still matches.
        Host.AnswerNextDialog([&AText](QDialog& ADialog) {
            AText = ADialog.windowTitle() + QLatin1Char('|') + TPageHost::DialogText(ADialog);
            AText.remove(QLatin1Char('\n'));
            return mrOk;
        });
    }
};

TEST_F(AxisPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    // Each row gives the frame class name, the object to open it for, a setup of the stored value,
    // a check of what the page shows, an edit, a check of what was stored and the expected change
    // code. Some fields convert units: a stored rectangle width of 12 is shown as "1.2", and
    // typing "2.5" stores 25. The setup values differ from those the edit leaves behind.
    const TPageCase cases[] = {
        {"TQFRM_ValueAxisParams", [&] { return &Scaling(); }, [&] { Scaling().SetStep(4); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "REEdit")->Value(), 4); },
         [](QWidget* P) { Button(P, "CBSpiegel")->click(); }, [&] { EXPECT_TRUE(Scaling().Spiegel()); }, 213},
        {"TQFRM_ValueAxis", [&] { return &ValueAxis(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBAllowQV")->isChecked()); },
         [](QWidget* P) { Button(P, "CBAllowQV")->click(); }, [&] { EXPECT_FALSE(ValueAxis().AllowQuickConfig()); },
         293},
        {"TQFRM_ValueAxisText", [&] { return ValueAxis().Beschriftung(); },
         [&] { ValueAxis().Beschriftung()->SetAnzKomma(3); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "EdKomma")->Value(), 3); }, [](QWidget* P) { Button(P, "CBExp")->click(); },
         [&] { EXPECT_TRUE(ValueAxis().Beschriftung()->UseExponent()); }, 202},
        {"TQFRM_DepthScaleAxis", [&] { return &ScaleAxis(); },
         [&] { ScaleAxis().SetDirection(TDepthScaleDirection::dsc_up); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RB2")->isChecked()); },
         [](QWidget* P) { Control<QComboBox>(P, "ddl_DepthScaleUnit")->setCurrentIndex(3); },
         [&] { EXPECT_EQ(ScaleAxis().ScaleAxisUnit(), TScaleUnit::su_ft); }, 206},
        {"TQFRM_DepthScaleGraphic", [&] { return Scale->DrawParam()->Graphic(); },
         [&] { Scale->DrawParam()->Graphic()->SetRectangleWidth(12); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "EDRectWidth")->text(), QStringLiteral("1.2")); },
         [](QWidget* P) { Spin(P, "EDRectWidth")->setText(QStringLiteral("2.5")); },
         [&] { EXPECT_EQ(Scale->DrawParam()->Graphic()->RectangleWidth(), 25); }, 202},
        {"TQFRM_DepthScaleText", [&] { return Scale->DrawParam()->Text(); },
         [&] { Scale->DrawParam()->Text()->SetTickOrientation(TDepthScaleTickOrientation::dsto_left); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBLeft")->isChecked()); },
         [](QWidget* P) { Button(P, "RBRight")->click(); },
         [&] { EXPECT_EQ(Scale->DrawParam()->Text()->TickOrientation(), TDepthScaleTickOrientation::dsto_right); },
         201},
        {"TQFRM_DepthAxisParams", [&] { return DepthAxis().Skala(); }, [&] { DepthAxis().Skala()->SetStep(2.5); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "REEdit")->Value(), 2.5); },
         [](QWidget* P) { Spin(P, "EdHelp")->setText(QStringLiteral("3")); },
         [&] { EXPECT_EQ(DepthAxis().Skala()->AnzahlTeil(), 3); }, 201},
        {"TQFRM_DepthAxisText", [&] { return DepthAxis().Beschriftung(); },
         [&] { DepthAxis().Beschriftung()->SetAbsTiefe(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBAbsTiefe")->isChecked()); },
         [](QWidget* P) { Button(P, "CBAngle")->click(); },
         [&] { EXPECT_TRUE(DepthAxis().Beschriftung()->UseObjectAngle()); }, 201},
    };
    ExpectPageCases(Host, cases);
}

TEST_F(AxisPagesTest, NoPairOfTheAxisPagesIsLeftUnresolved) {
    // The names are compared as text, so a renamed frame class has to be renamed here and in the
    // table of page cases as well.
    const QStringList pages = {"TQFRM_ValueAxisParams", "TQFRM_ValueAxis",         "TQFRM_ValueAxisText",
                               "TQFRM_DepthScaleAxis",  "TQFRM_DepthScaleGraphic", "TQFRM_DepthScaleText",
                               "TQFRM_DepthAxisParams", "TQFRM_DepthAxisText"};
    for (const QString& page : pages) EXPECT_TRUE(FindPropertyFrameClass(page)) << page.toStdString();
    // The list of unresolved registrations covers the whole registry. Entries for other pages are
    // tolerated here; an entry naming one of the eight pages above fails.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

TEST_F(AxisPagesTest, TheScalingOfASeriesAnswersItsKeyByTheArrangement) {
    TQClass_DataSeqSeriesOptions& options = *Layout.Settings().DrawSeries()->SeriesOptions();
    TQClass_ValueAxisParams& own = *Layout.First().ParamAxisSerie();
    options.SetArangeHorizontal(false);
    options.SetParameterAxisEachSerie(false);
    // The object answers for itself with a key that depends on the series options: without the
    // horizontal arrangement and without an axis for each series it is the range frame. Switching
    // to horizontal, with the same object, leads to the full scaling page.
    EXPECT_EQ(own.GetFrameClass(&own), TQFrame_ValueAxisRange::Class());
    options.SetArangeHorizontal(true);
    EXPECT_EQ(TPageHost::PageClassOf(&own), FindPropertyFrameClass(QStringLiteral("TQFRM_ValueAxisParams")));
}

TEST_F(AxisPagesTest, TheMainDivisionWidthIsLimitedByTheIntervalOrTheLogarithmicAxis) {
    // Min and Max are the limits expected on the field, Typed is the text entered and Stored is
    // the step after the limits were applied.
    struct Case {
        const char* Name;
        bool UserRange, Log;
        double Min, Max;
        const char* Typed;
        double Stored;
    };
    // With a user range of 0 to 50 the lower limit is 0.5, which is 50 / 100, so typing 0.1 stores
    // 0.5. The logarithmic axis limits the step to 1 to 100 even though the user range is on, so
    // 250 becomes 100. The automatic row has the same 0 and 50 set but takes no limit from them,
    // and 0.1 is kept.
    const Case cases[] = {
        {"user range 0 to 50", true, false, 0.5, 1000000, "0.1", 0.5},
        {"logarithmic", true, true, 1, 100, "250", 100},
        {"automatic", false, false, 0, 1000000, "0.1", 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All settings are made before the page is opened, so the limits checked below are the
        // ones it works out while loading.
        Scaling().SetUserRange(c.UserRange);
        Scaling().SetUserVon(0);
        Scaling().SetUserBis(50);
        Scaling().SetLogScale(c.Log);
        auto* page = Host.Open<TQFRM_ValueAxisParams>(&Scaling());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->REEdit->MinValue(), c.Min);
        EXPECT_EQ(page->REEdit->MaxValue(), c.Max);
        page->REEdit->setText(QLatin1String(c.Typed));
        EXPECT_DOUBLE_EQ(Scaling().Step(), c.Stored);
        // Posted hands over the messages collected so far and empties the list, so each round of
        // the loop sees just its own. A value that was cut to a limit still posts exactly one
        // change.
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});
        delete page;
    }
    // switching the logarithmic axis on applies its limits at once
    Scaling().SetLogScale(false);
    // The user range is still off from the last case, so the page starts with the limits 0 to
    // 1000000 and the click has to replace both.
    auto* page = Host.Open<TQFRM_ValueAxisParams>(&Scaling());
    ASSERT_TRUE(page);
    page->CBLog->click();
    EXPECT_EQ(page->REEdit->MinValue(), 1);
    EXPECT_EQ(page->REEdit->MaxValue(), 100);
    delete page;
}

TEST_F(AxisPagesTest, TheAutomaticIntervalIsWrittenOnLoadingWithoutAChangeAndTheCommonAxisHasNoDecimals) {
    // 3 and 7 are stale values on purpose. With the user range off, opening the page overwrites
    // them with the interval of the drawn values, so the object changes although nobody edited it.
    Scaling().SetUserRange(false);
    Scaling().SetUserVon(3);
    Scaling().SetUserBis(7);
    auto* page = Host.Open<TQFRM_ValueAxisParams>(&Scaling());
    ASSERT_TRUE(page);
    // no drawn values: 0 and 0
    EXPECT_EQ(Scaling().UserVon(), 0);
    EXPECT_EQ(Scaling().UserBis(), 0);
    EXPECT_EQ(page->REUserXB->Value(), 0);
    // isHidden asks for the panel's own state. isVisible would also depend on the page and its
    // parents being on screen.
    EXPECT_TRUE(page->PNKomma->isHidden());
    delete page;
    // the own scaling of a series side by side shows its decimals
    Layout.Settings().DrawSeries()->SeriesOptions()->SetArangeHorizontal(true);
    TQClass_ValueAxisParams* own = Layout.First().ParamAxisSerie();
    ASSERT_NE(own, nullptr);
    own->SetDecimals(4);
    page = Host.Open<TQFRM_ValueAxisParams>(own);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->PNKomma->isHidden());
    EXPECT_EQ(page->EdKomma->Value(), 4);
    page->EdKomma->setText(QStringLiteral("6"));
    EXPECT_EQ(own->Decimals(), 6);
    // Posted was not called after either opening, and the one message expected is the 202 of the
    // decimals field; rewriting the automatic interval must not add a 213.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    delete page;
}

TEST_F(AxisPagesTest, TheIntervalFieldOpensThePopupWhichRefusesAnEmptyIntervalAndCancelStillPosts) {
    Scaling().SetUserRange(true);
    Scaling().SetUserVon(5);
    Scaling().SetUserBis(50);
    auto* page = Host.Open<TQFRM_ValueAxisParams>(&Scaling());
    ASSERT_TRUE(page);
    QString message;
    QString focused;
    bool stayedOpen = false;
    AnswerPopup<TFRMDLG_SondUserRange>([&](TFRMDLG_SondUserRange& D) {
        EXPECT_EQ(D.size(), QSize(220, 122));
        // The pop-up's corner lies 5 pixels below the range label, converted to screen coordinates
        // because a dialog is placed on the screen and not within the page.
        EXPECT_EQ(D.pos(), page->LBRange->mapToGlobal(QPoint(0, page->LBRange->height() + 5)));
        focused = D.focusWidget() ? D.focusWidget()->objectName() : QString();
        // The lower end is already 5, so this makes the interval 5 to 5, which is empty. Return
        // then brings up the message and leaves the pop-up open with the result mrNone; the Esc
        // after it is what closes the pop-up.
        D.REBis->setText(QStringLiteral("5"));
        QTest::keyClick(D.REBis, Qt::Key_Return);
        stayedOpen = D.result() == mrNone && D.isVisible();
        QTest::keyClick(D.REBis, Qt::Key_Escape);
    });
    // The message box opens from inside the pop-up's script, at the Return key, so its answer is
    // queued second. Swapping the two would hand the pop-up to the message answer. PendingAnswers
    // being 0 afterwards shows that both dialogs really came up.
    AnswerMessage(message);
    Enter(page->REUserXB);
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(focused, QStringLiteral("REBis"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(message.contains(GetText(1222))) << message.toStdString();
    EXPECT_TRUE(message.startsWith(GetText(1635))) << message.toStdString();
    // The page posts its change once the pop-up has closed, even after Esc, while the stored
    // interval and the flag stay as they were.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});
    EXPECT_EQ(Scaling().UserVon(), 5);
    EXPECT_EQ(Scaling().UserBis(), 50);
    EXPECT_TRUE(Scaling().UserRange());
    delete page;
}

TEST_F(AxisPagesTest, ALogarithmicAxisTakesNoIntervalBelowZero) {
    Scaling().SetUserRange(true);
    Scaling().SetLogScale(true);
    auto* page = Host.Open<TQFRM_ValueAxisParams>(&Scaling());
    ASSERT_TRUE(page);
    // -2 to -1 is not empty, so it is not refused for that reason; the logarithmic axis corrects
    // it instead, to 0 to 1. No answer for a message box is queued because none is expected.
    AnswerPopup<TFRMDLG_SondUserRange>([](TFRMDLG_SondUserRange& D) {
        D.REVon->setText(QStringLiteral("-2"));
        D.REBis->setText(QStringLiteral("-1"));
        Ok(D);
    });
    Enter(page->REUserXV);
    EXPECT_EQ(Scaling().UserVon(), 0);
    EXPECT_EQ(Scaling().UserBis(), 1);
    EXPECT_EQ(page->REUserXB->Value(), 1);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});
    delete page;
}

TEST_F(AxisPagesTest, ThePopupClearedToAutomaticReturnsTheAutomaticIntervalAndTypingMakesItUserDefined) {
    TPageHost host;
    bool flag = true;
    double von = 1;
    double bis = 2;
    QStringList shown;
    // The dialog function is called directly here, without a page. The first two arguments are the
    // automatic interval 3 to 7; the flag and both ends are passed in and written back on OK.
    // Clearing the check box swaps the shown 1 and 2 for 3 and 7, and these are what OK returns.
    host.AnswerNextDialog([&](QDialog& ADialog) {
        auto& D = static_cast<TFRMDLG_SondUserRange&>(ADialog);
        D.show();
        shown << D.REVon->text() << D.REBis->text();
        D.CBUserRange->click();
        shown << D.REVon->text() << D.REBis->text();
        Ok(D);
        return D.result();
    });
    EXPECT_TRUE(ExecuteSondUserRangeDialog(3, 7, flag, von, bis, 0, QPoint(10, 20)));
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(shown, (QStringList{"1", "2", "3", "7"}));
    EXPECT_FALSE(flag);
    EXPECT_EQ(von, 3);
    EXPECT_EQ(bis, 7);

    // This run starts from the results of the first: flag off, 3 to 7. Typing 9 ticks the check
    // box by itself, and the untouched lower end stays 3.
    host.AnswerNextDialog([&](QDialog& ADialog) {
        auto& D = static_cast<TFRMDLG_SondUserRange&>(ADialog);
        D.show();
        EXPECT_FALSE(D.CBUserRange->isChecked());
        D.REBis->setText(QStringLiteral("9"));
        EXPECT_TRUE(D.CBUserRange->isChecked());
        Ok(D);
        return D.result();
    });
    EXPECT_TRUE(ExecuteSondUserRangeDialog(3, 7, flag, von, bis, 1, QPoint()));
    EXPECT_TRUE(flag);
    EXPECT_EQ(von, 3);
    EXPECT_EQ(bis, 9);

    // A cancelled dialog returns false and leaves the variables alone, although another automatic
    // interval, 0 to 0, was passed in.
    host.AnswerNextDialog([](QDialog&) { return mrCancel; });
    EXPECT_FALSE(ExecuteSondUserRangeDialog(0, 0, flag, von, bis, 0, QPoint()));
    EXPECT_EQ(bis, 9);
}

TEST_F(AxisPagesTest, TheSpacingSwitchStoresTenMillimetresOrNone) {
    auto* page = Host.Open<TQFRM_ValueAxisParams>(&Scaling());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->REAbstand->isEnabled());
    page->CBAbstand->click();
    // The stored spacing counts tenths of what the field shows: 100 appears as 10, and typing 12.5
    // stores 125.
    EXPECT_EQ(Scaling().UserAbstCMM(), 100);
    EXPECT_EQ(page->REAbstand->Value(), 10);
    EXPECT_EQ(page->REAbstand->MinValue(), 1);
    EXPECT_TRUE(page->REAbstand->isEnabled());
    page->REAbstand->setText(QStringLiteral("12.5"));
    EXPECT_EQ(Scaling().UserAbstCMM(), 125);
    page->CBAbstand->click();
    EXPECT_EQ(Scaling().UserAbstCMM(), 0);
    // The lower limit moves with the switch. It is 1 while a spacing is set and goes back to 0
    // when it is cleared, since otherwise the field could not hold the 0 that stands for no
    // spacing.
    EXPECT_EQ(page->REAbstand->MinValue(), 0);
    EXPECT_FALSE(page->REAbstand->isEnabled());
    // One message for each step: switching on, typing and switching off. Filling the field with 10
    // as a result of the first click must not post a second one.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(213), TPageHost::Change(213), TPageHost::Change(213)}));
    delete page;
}

TEST_F(AxisPagesTest, OneAxisPerSeriesEnablesTheNoteAndDisablesTheCommonDecimals) {
    auto* page = Host.Open<TQFRM_ValueAxis>(&ValueAxis());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->LBHint->isEnabled());
    EXPECT_EQ(page->LBHint->text(),
              QStringLiteral("Note:\nWhen selecting this option please note that the presentation area must be defined "
                             "for each series individually In this case it depends on your settings, whether the "
                             "axis title corresponds to the values shown."));
    page->RB2->click();
    EXPECT_FALSE(ValueAxis().UseMasterSkala());
    EXPECT_TRUE(page->LBHint->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});
    delete page;
    // The option is set before the labels page is opened, which reads it while loading. The
    // enabled state of the decimals is compared with the object's own answer, and the next line
    // makes sure that this answer is true, so the field is really disabled.
    Layout.Settings().DrawSeries()->SeriesOptions()->SetParameterAxisEachSerie(true);
    auto* labels = Host.Open<TQFRM_ValueAxisText>(ValueAxis().Beschriftung());
    ASSERT_TRUE(labels);
    EXPECT_EQ(labels->EdKomma->isEnabled(), !ValueAxis().Beschriftung()->SeparateAxisOnSeries());
    EXPECT_TRUE(ValueAxis().Beschriftung()->SeparateAxisOnSeries());
    EXPECT_FALSE(labels->CBExp->isEnabled());
    EXPECT_TRUE(labels->CBDrawText->isEnabled());
    delete labels;
}

TEST_F(AxisPagesTest, ChangingTheRelationClearsTheUserRangeAndTheSectionHeightsWithOneChange) {
    // All three values are set so that the change of relation has something to clear. With the
    // section heights on, the page also locks the user range check box, which the click on RB1
    // releases again.
    ScaleAxis().SetDirection(TDepthScaleDirection::dsc_absolute);
    ScaleAxis().SetUserRange(true);
    ScaleAxis().SetCrossSectionHeight(true);
    auto* page = Host.Open<TQFRM_DepthScaleAxis>(&ScaleAxis());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->RB3->isChecked());
    // outside a section scene: no cross-section heights
    EXPECT_TRUE(page->PNSection->isHidden());
    EXPECT_FALSE(page->CBUserRange->isEnabled());
    page->RB1->click();
    EXPECT_EQ(ScaleAxis().Direction(), TDepthScaleDirection::dsc_down);
    EXPECT_FALSE(ScaleAxis().UserRange());
    EXPECT_FALSE(ScaleAxis().CrossSectionHeight());
    EXPECT_FALSE(page->CBUserRange->isChecked());
    EXPECT_FALSE(page->CBSection->isChecked());
    EXPECT_TRUE(page->CBUserRange->isEnabled());
    EXPECT_FALSE(page->REVon->isEnabled());
    EXPECT_FALSE(page->CBSection->isEnabled());
    // The relation, the user range and the section heights all change, but they arrive as a single
    // message, so the drawing is not told three times.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    // "ft" follows the range and the main division
    page->ddl_DepthScaleUnit->setCurrentIndex(3);
    for (TQuarvoLabel* unit : {page->LBUnitVon, page->LBUnitBis, page->LBUnitMain})
        EXPECT_EQ(unit->text(), QStringLiteral("ft"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(206)});
    delete page;
}

TEST_F(AxisPagesTest, TheDepthRangePopupChecksTheRangeAgainstTheDirectionOnlyWithTheFlag) {
    // The rule depends on the direction: downwards "to" must be greater than "from", while upwards
    // and for ground level it must be smaller. So 10 to 20 is refused for ground level and 20 to
    // 10 is accepted.
    struct Case {
        const char* Name;
        TDepthScaleDirection Direction;
        bool Flag;
        const char* From;
        const char* To;
        quint16 Message; // 0: accepted
    };
    const Case cases[] = {
        {"increasing, 0 to 0", TDepthScaleDirection::dsc_down, true, "0", "0", 1222},
        {"increasing, 0 to 5", TDepthScaleDirection::dsc_down, true, "0", "5", 0},
        {"decreasing, 10 to 20", TDepthScaleDirection::dsc_up, true, "10", "20", 1223},
        {"ground level, 10 to 20", TDepthScaleDirection::dsc_absolute, true, "10", "20", 1223},
        {"ground level, 20 to 10", TDepthScaleDirection::dsc_absolute, true, "20", "10", 0},
        {"flag off, no check", TDepthScaleDirection::dsc_down, false, "10", "2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double von = 1;
        double bis = 2;
        bool flag = c.Flag;
        QString message;
        QString kept;
        Host.AnswerNextDialog([&](QDialog& ADialog) {
            auto& D = static_cast<TGRF_MeterRange&>(ADialog);
            D.show();
            EXPECT_EQ(D.CBUserRange->isChecked(), c.Flag);
            D.REVon->setText(QLatin1String(c.From));
            D.REBis->setText(QLatin1String(c.To));
            // The click turns the check box against the flag that was passed in, and neither the
            // check nor the returned flag follows it. With the flag on, the range is still checked
            // after unticking; with the flag off, 10 to 2 is accepted after ticking.
            D.CBUserRange->click();
            Ok(D);
            // mrNone means the range was refused and the dialog is still open. The typed texts are
            // recorded first, to prove that the refusal did not reset them, and Cancel then ends
            // the dialog; without it the call would have no final result.
            if (D.result() == mrNone) {
                kept = D.REVon->text() + QLatin1Char('|') + D.REBis->text();
                Cancel(D);
            }
            return D.result();
        });
        // An answer for the message box is queued just for the refused cases. Left unused, it
        // would remain pending and fail the check after the call.
        if (c.Message) AnswerMessage(message);
        const bool ok = ExecuteMeterRangeDialog(c.Direction, von, bis, flag, false, QPoint());
        EXPECT_EQ(Host.PendingAnswers(), 0);
        // the dialog gives back the flag it was given
        EXPECT_EQ(flag, c.Flag);
        if (c.Message) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(message.contains(GetText(c.Message))) << message.toStdString();
            EXPECT_EQ(kept, QLatin1String(c.From) + QLatin1Char('|') + QLatin1String(c.To));
            EXPECT_EQ(von, 1);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(von, QString::fromLatin1(c.From).toDouble());
            EXPECT_EQ(bis, QString::fromLatin1(c.To).toDouble());
        }
    }
}

TEST_F(AxisPagesTest, TheDepthRangeIsStoredOnOkAndCancellingTheTickLeavesTheUserRangeOff) {
    ScaleAxis().SetRangeFrom(1);
    ScaleAxis().SetRangeTo(4);
    auto* page = Host.Open<TQFRM_DepthScaleAxis>(&ScaleAxis());
    ASSERT_TRUE(page);
    QPoint corner;
    AnswerPopup<TGRF_MeterRange>([&](TGRF_MeterRange& D) {
        corner = D.pos();
        Cancel(D);
    });
    // The click ticks the box and opens the pop-up at once. Cancelling has to take the tick back
    // and post nothing, which also leaves the box ready for the second click below to be a tick
    // again.
    page->CBUserRange->click();
    EXPECT_EQ(corner, page->CBUserRange->mapToGlobal(QPoint(0, page->CBUserRange->height() + 5)));
    EXPECT_FALSE(ScaleAxis().UserRange());
    EXPECT_FALSE(page->CBUserRange->isChecked());
    EXPECT_TRUE(Host.Posted().isEmpty());

    AnswerPopup<TGRF_MeterRange>([](TGRF_MeterRange& D) {
        D.REBis->setText(QStringLiteral("12.5"));
        Ok(D);
    });
    page->CBUserRange->click();
    EXPECT_TRUE(ScaleAxis().UserRange());
    EXPECT_EQ(ScaleAxis().RangeTo(), 12.5);
    EXPECT_TRUE(page->REBis->isEnabled());
    EXPECT_FALSE(page->CBStart0->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});

    // entering "to" puts the focus there; cancelling keeps the range and the check box
    QString focused;
    AnswerPopup<TGRF_MeterRange>([&](TGRF_MeterRange& D) {
        focused = D.focusWidget() ? D.focusWidget()->objectName() : QString();
        D.REVon->setText(QStringLiteral("3"));
        Cancel(D);
    });
    // Entering a field opens the same pop-up while the user range is already on. Cancelling here
    // must not clear the check box as it does after a fresh tick, and the typed 3 is dropped, so
    // "from" stays 1. Unlike the interval pop-up of the value axis, a cancel posts nothing.
    Enter(page->REBis);
    EXPECT_EQ(focused, QStringLiteral("REBis"));
    EXPECT_EQ(ScaleAxis().RangeFrom(), 1);
    EXPECT_TRUE(ScaleAxis().UserRange());
    EXPECT_TRUE(page->CBUserRange->isChecked());
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

TEST_F(AxisPagesTest, CrossSectionHeightsOutsideASectionStoreOnlyTheFlag) {
    // The ground-level direction is needed for the click to work: with the downward direction the
    // page disables this check box.
    ScaleAxis().SetDirection(TDepthScaleDirection::dsc_absolute);
    ScaleAxis().SetRangeFrom(1);
    auto* page = Host.Open<TQFRM_DepthScaleAxis>(&ScaleAxis());
    ASSERT_TRUE(page);
    page->CBSection->click();
    EXPECT_TRUE(ScaleAxis().CrossSectionHeight());
    // The borehole layout has no section to take elevations from, so the range keeps its 1 and the
    // user range stays off.
    EXPECT_FALSE(ScaleAxis().UserRange());
    EXPECT_EQ(ScaleAxis().RangeFrom(), 1);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    delete page;
}

// Works on a section document instead of the borehole layout, because the heights can be taken
// over only where the depth scale belongs to a section scene.
class DepthScaleSectionPageTest : public SectionDocumentTest {
protected:
    TPageHost Host;
};

TEST_F(DepthScaleSectionPageTest, CrossSectionHeightsTakeTheSectionsHighestAndLowestElevationAtOnce) {
    TQClass_SectionScene* scene = Section->GetSectionScenes()->AddScene(
        QStringLiteral("Depth"), TQL_OType::QLOT_DrawDepthScale, TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(scene, nullptr);
    auto* settings = dynamic_cast<TQClass_DepthScale*>(scene->SceneObject());
    ASSERT_NE(settings, nullptr);
    TQClass_DepthScaleAxis& axis = *settings->Axis();
    axis.SetDirection(TDepthScaleDirection::dsc_absolute);
    // a new scene presets the section's heights
    axis.SetCrossSectionHeight(false);
    axis.SetUserRange(false);
    // Set after the scene was created and before the click, so finding these two numbers in the
    // range shows that the click fetched the current elevations.
    Section->MaxElevation = 120.5;
    Section->MinElevation = 80.25;
    auto* page = Host.Open<TQFRM_DepthScaleAxis>(&axis);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->PNSection->isHidden());
    EXPECT_TRUE(page->CBSection->isEnabled());
    page->CBSection->click();
    EXPECT_TRUE(axis.CrossSectionHeight());
    EXPECT_TRUE(axis.UserRange());
    // The highest elevation becomes "from" and the lowest "to", 120.5 down to 80.25, which fits
    // the falling order that the ground-level direction requires.
    EXPECT_EQ(axis.RangeFrom(), 120.5);
    EXPECT_EQ(axis.RangeTo(), 80.25);
    EXPECT_EQ(page->REVon->Value(), 120.5);
    EXPECT_EQ(page->REBis->Value(), 80.25);
    // While the section supplies the heights, the range cannot be edited by hand, so the check box
    // and the field are both locked although the user range is on.
    EXPECT_FALSE(page->CBUserRange->isEnabled());
    EXPECT_FALSE(page->REVon->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    delete page;
}

TEST_F(AxisPagesTest, EveryDivisionChangeOfTheDepthAxisRedraws) {
    TQClass_DepthAxisParams& params = *DepthAxis().Skala();
    params.SetStep(2);
    auto* page = Host.Open<TQFRM_DepthAxisParams>(&params);
    ASSERT_TRUE(page);
    page->RBAnzahl->click();
    EXPECT_TRUE(params.UseAnzahlHaupt());
    EXPECT_FALSE(page->REEdit->isEnabled());
    EXPECT_TRUE(page->EdAnzahl->isEnabled());
    EXPECT_EQ(params.Step(), 2);
    // Above the upper limit of 50, so 99 is stored as 50.
    page->EdAnzahl->setText(QStringLiteral("99"));
    EXPECT_EQ(params.AnzahlHaupt(), 50);
    // The field is disabled at this point, but setText still works on a disabled control, and the
    // page stores the step as usual.
    page->REEdit->setText(QStringLiteral("0.5"));
    EXPECT_EQ(params.Step(), 0.5);
    page->EdHelp->setText(QStringLiteral("4"));
    EXPECT_EQ(params.AnzahlTeil(), 4);
    // Parentheses, not braces, build a list of four equal messages: one for the switch to a number
    // of divisions and one for each of the three fields.
    EXPECT_EQ(Host.Posted(), TPageMessages(4, TPageHost::Change(201)));
    delete page;
}

TEST_F(AxisPagesTest, TheBoreholeAngleOfTheElementFixesAdjustInclinationWithoutRewritingIt) {
    TQClass_DepthAxisText& text = *DepthAxis().Beschriftung();
    text.SetUseObjectAngle(false);
    // without labels "to Datum" and "Adjust inclination" are off, their values kept
    auto* page = Host.Open<TQFRM_DepthAxisText>(&text);
    ASSERT_TRUE(page);
    // The click switches the labels off, since they are on by default here; the second click below
    // restores them for the rest of the test.
    page->CBDrawText->click();
    EXPECT_FALSE(text.DrawText());
    EXPECT_FALSE(page->CBAbsTiefe->isEnabled());
    EXPECT_FALSE(page->CBAngle->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    page->CBDrawText->click();
    // Called just to empty the list, so that the message of the second click is not left over.
    Host.Posted();
    delete page;

    // Switched on for the whole frame; the assertion after it makes sure that the column really
    // follows, as the checks on the page would mean nothing otherwise.
    Layout.Base.Frame->INFO_GetScaleParams()->SetUseAngleInGraphic(true);
    ASSERT_TRUE(Layout.Column->UseAngleInGraphic());
    page = Host.Open<TQFRM_DepthAxisText>(&text);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ParentElementar, Layout.Column);
    // The box shows the angle that is in force through the element, not the stored value. It is
    // ticked and locked while UseObjectAngle stays false, so the user's own choice is not
    // overwritten by opening the page.
    EXPECT_TRUE(page->CBAngle->isChecked());
    EXPECT_FALSE(page->CBAngle->isEnabled());
    EXPECT_FALSE(text.UseObjectAngle());
    delete page;
    // the depth scale's axis page does the same
    ScaleAxis().SetUseObjectAngle(false);
    auto* axisPage = Host.Open<TQFRM_DepthScaleAxis>(&ScaleAxis());
    ASSERT_TRUE(axisPage);
    ASSERT_TRUE(Scale->UseAngleInGraphic());
    EXPECT_TRUE(axisPage->CBAngle->isChecked());
    EXPECT_FALSE(axisPage->CBAngle->isEnabled());
    EXPECT_FALSE(ScaleAxis().UseObjectAngle());
    delete axisPage;
}

} // namespace
} // namespace quarvo::test

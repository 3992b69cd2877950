// The selector, table selection, text option and quick-view pages on B1's layout, which here also holds a
// data-sequence column, a text element and a report and carries a quick-view configuration: each page opened
// through the frame registry for the object it edits, showing the stored value and writing a change with its code;
// the parameter dialog chosen by the condition's placeholder, the table row of report selectors, the references of
// the element pages, the spin limits and rounding, the layer panel and the chart text sub-pages by chart kind.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"
#include "support/KeyboardDialogAnswer.h"
#include "support/SystemLibraryFixture.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_QVC_ScaleParams.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "logs/TQ_QVC_DataSeqRangeSelElement.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "pages/elements/TQFRM_GraphicSelector.h"
#include "pages/elements/TQFRM_TableSelection.h"
#include "pages/elements/TQFRM_TextDrawOption.h"
#include "pages/quickview/TQFRM_QVC_ElementPages.h"
#include "pages/quickview/TQFRM_QVC_ScalePages.h"
#include "pages/quickview/TQFRM_QVC_TimeReportPages.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_QVC_Reports.h"
#include "reports/TQClass_Report.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarvo::test {
namespace {

// Opens the quick-view, selector, table selection and text option pages for live objects and
// checks the shown value, the stored change and the posted code. These helpers find a page's
// controls by object name, so renaming a control breaks the tests at run time and not at compile
// time. The fixture adds configuration items, columns, texts and reports to one layout, because
// the element pages list what that layout holds. AnswerValue queues the reply to a value dialog
// and has to be called before the step that opens it. A second fixture loads the system library
// for the pages that list groups, programs and data types.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}
QComboBox* List(QWidget* APage, const char* AName) {
    return Control<QComboBox>(APage, AName);
}
// Keeps the order of the list, so comparisons with the result also check the sorting and the place
// of a placeholder.
QStringList Entries(const QComboBox* AList) {
    QStringList entries;
    for (int item = 0; item < AList->count(); ++item) entries << AList->itemText(item);
    return entries;
}

// Layout is built from Fixture and depends on the order of the members. The helpers return
// references to objects held by the layout, so a test deletes its pages but not these objects.
class QuickViewPagesTest : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    TPageHost Host;

    TQClass_Graphic& Graphic() const { return *Layout.Layout; }
    TQ_Quarvo& Frame() const { return *Layout.Frame->GroupObjects(); }

    // A live configuration item of the layout.
    template <class T> T& Item() {
        // The item is added below the layout's own configuration and not created as a root, so its
        // page can reach the columns, texts and selectors of the same layout through the item's
        // parents.
        return *Graphic().QVConfig()->GraphicQVClasses()->QVConfigs()->template AddClassToCollection<T>();
    }
    // A data-sequence column on layer 1 whose parameter axis allows quick configuration.
    TQClass_DrawDataSequence& AddColumn() {
        auto* column = Frame().AddClassToCollection<TQClass_DrawDataSequence>();
        column->SetElementPosition(1000, 200, 1400, 2000);
        column->GetBasic()->SetLayer(1);
        // The mark for quick configuration belongs to the parameter axis, not to the element, and
        // the range that the item copies sits on that same axis.
        column->SOParams()->ParameterAchse()->SetAllowQuickConfig(true);
        return *column;
    }
    TQClass_DrawText& AddText(const QString& AText) {
        auto* text = Frame().AddClassToCollection<TQClass_DrawText>();
        text->SetElementPosition(200, 2200, 1400, 2400);
        text->GetBasic()->SetLayer(1);
        // Here the mark lies on the text parameters. The text is stored as given, so a test can
        // pass carriage returns to get several lines.
        text->GetTextParams()->SetAllowQuickConfig(true);
        text->GetTextParams()->SetText(AText);
        return *text;
    }
    // The data source text decides which kind of report this is, and with it whether a selector's
    // page shows the table row. The table selection and the selectors hang on the returned object.
    TQClass_ReportDataSource& AddReportSource(const QString& ADataSource) {
        auto* report = Frame().AddClassToCollection<TQClass_DrawReport>();
        report->SetElementPosition(200, 200, 1400, 800);
        report->GetBasic()->SetLayer(1);
        TQClass_ReportDataSource& source = *report->Report()->GetReportDataSource();
        source.SetDataSource(ADataSource);
        return source;
    }
    // Each selector gets the same name, so a test that adds several has to tell them apart by
    // reference. The condition's placeholder, for example %NUMERICPARAM, settles the type of the
    // default value.
    TQClass_Selector& AddSelector(TQClass_ReportDataSource& ASource, const QString& ACondition) {
        auto* selector = ASource.PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
        selector->SetSelectorName(QStringLiteral("Chloride"));
        selector->SetExpressionMacro(ACondition);
        return *selector;
    }

    // The next value dialog: its input's text is recorded in APreset, then AText is entered and OK given (cancel
    // for an empty AText).
    template <class D, class E> void AnswerValue(E* D::*AInput, QString* APreset, const QString& AText) {
        // AInput names the dialog's input field as a member pointer, so one helper serves the
        // number and the text dialog. The lambda runs later and therefore copies its arguments;
        // the string behind APreset has to live until the dialog has opened. A dialog of another
        // type is reported and cancelled.
        Host.AnswerNextDialog([=](QDialog& ADialog) {
            auto* form = dynamic_cast<D*>(&ADialog);
            EXPECT_TRUE(form);
            if (!form) return int(mrCancel);
            // Recorded before the decision to cancel, so a cancelled dialog also tells what it
            // offered. As an empty AText stands for cancel, this helper cannot enter an empty
            // value.
            if (APreset) *APreset = (form->*AInput)->text();
            if (AText.isEmpty()) return int(mrCancel);
            (form->*AInput)->setText(AText);
            return int(mrOk);
        });
    }
};

// The table covers pages that can be checked by one change without a dialog. The items whose pages
// need a list of elements or a dialog are looked up in the registry below and get tests of their
// own.
TEST_F(QuickViewPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_ReportDataSource& source = AddReportSource(QStringLiteral("->SMPREP"));
    TQClass_Selector& selector = AddSelector(source, QStringLiteral("$WAS:CL$ > 100"));
    TQClass_TableSelection& selection = *source.TableSelection();
    // The chart is a root object outside the layout. The reference to its labels is used by the
    // table, so the chart has to live until the cases have run.
    auto chart = CreateRoot<TQClass_DrawQDChart>();
    TQClass_TextDrawOption& labels = *chart->QDChartParams()->ChartTemplate()->Labels();
    auto& start = Item<TQClass_QVC_PrintPageStartNumber>();
    auto& horizontal = Item<TQClass_QVC_ScaleParamsHorScale>();
    auto& vertical = Item<TQClass_QVC_ScaleParamsVerScale>();
    auto& plan = Item<TQClass_QVC_SiteplanScale>();
    auto& relative = Item<TQClass_QVC_TimeLineStartRelative>();
    auto& divisions = Item<TQClass_QVC_TimeLineTimeAxisScale>();
    auto& comparison = Item<TQClass_QVC_ListComparison>();
    auto& range = Item<TQClass_QVC_DataSeqRangeSelElement>();
    auto& text = Item<TQClass_QVC_TextSelElement>();
    auto& choice = Item<TQClass_QVC_SelectionSelElement>();
    auto& layers = Item<TQClass_QVC_Layers>();
    auto& period = Item<TQClass_QVC_TimeLineAxisRange>();
    auto& program = Item<TQClass_QVC_MesProgram>();
    // Builds the change step of a row from a control name and a text. The returned lambda outlives
    // this call and so holds its own copies.
    const auto Type = [&](const char* AName, const QString& AText) {
        return [=](QWidget* P) { Edit(P, AName)->setText(AText); };
    };
    // Some rows store something other than what was typed: "  Nitrate " loses its outer blanks,
    // and a main division of 60 is cut to 50. The days choice stands at index 2 of its list and
    // months at index 3, as the list leaves out weeks.
    const TPageCase cases[] = {
        {"TQFRM_GraphicSelector", [&] { return &selector; }, [] {},
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDName")->text(), QStringLiteral("Chloride")); },
         Type("EDName", QStringLiteral("  Nitrate ")),
         [&] { EXPECT_EQ(selector.SelectorName(), QStringLiteral("Nitrate")); }, 293},
        {"TQFRM_TableSelection", [&] { return &selection; }, [&] { selection.SetSelectionName(QStringLiteral("Cl")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDName")->text(), QStringLiteral("Cl")); },
         [](QWidget* P) { Button(P, "CBAllowQV")->click(); }, [&] { EXPECT_TRUE(selection.AllowQuickConfig()); }, 293},
        {"TQFRM_TextDrawOption", [&] { return &labels; }, [&] { labels.SetDoDraw(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBDoDraw")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDoDraw")->click(); }, [&] { EXPECT_FALSE(labels.DoDraw()); }, 202},
        {"TQFRM_QVC_PrintPageStartNumber", [&] { return &start; }, [&] { start.SetStartNumber(3); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "REStartPage")->text(), QStringLiteral("3")); },
         Type("REStartPage", QStringLiteral("12")), [&] { EXPECT_EQ(start.StartNumber(), 12); }, 202},
        {"TQFRM_QVC_ScaleParamsHorScale", [&] { return &horizontal; }, [&] { horizontal.SetScale(250); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "REScale")->text(), QStringLiteral("250")); },
         Type("REScale", QStringLiteral("500")), [&] { EXPECT_EQ(horizontal.Scale(), 500u); }, 206},
        {"TQFRM_QVC_ScaleParamsVerScale", [&] { return &vertical; }, [&] { vertical.SetScale(100); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "REScale")->text(), QStringLiteral("100")); },
         Type("REScale", QStringLiteral("200")), [&] { EXPECT_EQ(vertical.Scale(), 200u); }, 206},
        {"TQFRM_QVC_SiteplanScale", [&] { return &plan; }, [&] { plan.SetMapScale(5000); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "REScale")->text(), QStringLiteral("5000")); },
         Type("REScale", QStringLiteral("10000")), [&] { EXPECT_EQ(plan.MapScale(), 10000.0); }, 244},
        {"TQFRM_QVC_TimeLineStartRelative", [&] { return &relative; },
         [&] { relative.SetStartRelativeType(TTimeRange::tiaxrt_days); },
         [](QWidget* P) { EXPECT_EQ(List(P, "DRStartRel")->currentIndex(), 2); },
         [](QWidget* P) { List(P, "DRStartRel")->setCurrentIndex(3); },
         [&] { EXPECT_EQ(relative.StartRelativeType(), TTimeRange::tiaxrt_months); }, 203},
        {"TQFRM_QVC_TimeLineTimeAxisScale", [&] { return &divisions; }, [&] { divisions.SetHelpTick(4); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EdHelp")->text(), QStringLiteral("4")); },
         Type("EdHelp", QStringLiteral("7")), [&] { EXPECT_EQ(divisions.HelpTick(), 7); }, 201},
        {"TQFRM_QVC_TimeLineTimeAxisScale", [&] { return &divisions; }, [&] { divisions.SetMainTick(10); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EdMain")->text(), QStringLiteral("10")); },
         Type("EdMain", QStringLiteral("60")), [&] { EXPECT_EQ(divisions.MainTick(), 50); }, 202},
        {"TQFRM_QVC_ListComparison", [&] { return &comparison; },
         [&] {
             // The data type is set first and is unknown, so the page has no groups or lists to
             // offer and must still show the two stored names.
             comparison.DataType = QStringLiteral("XYZ");
             comparison.SetListGroup(QStringLiteral("Drinking water"));
             comparison.SetListname(QStringLiteral("Limits 2023"));
         },
         [](QWidget* P) {
             // a data type that is unknown: empty lists, the stored texts as they are
             EXPECT_EQ(List(P, "CBx_GroupList")->count(), 0);
             // An editable combo box can show a text that is not among its entries; that is how a
             // stored name stays readable with an empty list.
             EXPECT_EQ(List(P, "CBx_GroupList")->currentText(), QStringLiteral("Drinking water"));
             EXPECT_EQ(List(P, "CBx_List")->currentText(), QStringLiteral("Limits 2023"));
         },
         [](QWidget* P) { List(P, "CBx_GroupList")->setEditText(QStringLiteral("Soil")); },
         [&] {
             // a group without lists stores an empty list name
             EXPECT_EQ(comparison.ListGroup(), QStringLiteral("Soil"));
             // Changing the group also drops the stored list name, since a list belongs to its
             // group; "Limits 2023" must not remain under "Soil".
             EXPECT_EQ(comparison.Listname(), QString());
         },
         203},
    };
    ExpectPageCases(Host, cases);
    // the pages of the items with choices and dialogs open through the registry too
    for (TQ_Quarvo* object : std::initializer_list<TQ_Quarvo*>{&range, &text, &choice, &layers, &period, &program})
        EXPECT_TRUE(TPageHost::PageClassOf(object)) << object->ClassName().toStdString();
    // The page depends on where the selector stands and not just on its class: below a report's
    // data source it gets the graphic page, while the root selector created next does not.
    EXPECT_EQ(Host.PageClassOf(&selector), TQFRM_GraphicSelector::Class());
    // a selector outside graphic elements keeps its own page
    auto loose = CreateRoot<TQClass_Selector>();
    EXPECT_NE(Host.PageClassOf(loose.get()), TQFRM_GraphicSelector::Class());
    // every pair of these pages resolves
    const QStringList pages{"TQFRM_GraphicSelector",
                            "TQFRM_TableSelection",
                            "TQFRM_TextDrawOption",
                            "TQFRM_QVC_DataSeqRangeSelElement",
                            "TQFRM_QVC_TextSelElement",
                            "TQFRM_QVC_SelectionSelElement",
                            "TQFRM_QVC_PrintPageStartNumber",
                            "TQFRM_QVC_ScaleParamsHorScale",
                            "TQFRM_QVC_ScaleParamsVerScale",
                            "TQFRM_QVC_SiteplanScale",
                            "TQFRM_QVC_Layers",
                            "TQFRM_QVC_TimeLineAxisRange",
                            "TQFRM_QVC_TimeLineStartRelative",
                            "TQFRM_QVC_TimeLineTimeAxisScale",
                            "TQFRM_QVC_ListComparison",
                            "TQFRM_QVC_MesProgram"};
    // Looks for these page names among the registrations that could not be resolved. Unresolved
    // pairs of other pages do not fail this test.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

TEST_F(QuickViewPagesTest, TheDefaultValueDialogFollowsTheConditionsPlaceholder) {
    TQClass_ReportDataSource& source = AddReportSource(QStringLiteral("->SMPREP"));
    // The placeholder is in small letters, which has to count the same as %NUMERICPARAM.
    TQClass_Selector& selector = AddSelector(source, QStringLiteral("$WAS:CL$ > %numericparam"));
    selector.SetSelectorDefaultParam(QStringLiteral("abc"));
    auto* page = Host.Open<TQFRM_GraphicSelector>(&selector);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->EDDefault->isEnabled());

    // lower case still numeric; a stored text that is no number presets 0
    QString preset;
    // The preset is 0 because the stored "abc" cannot be read as a number. Entering 12.5 replaces
    // it and posts 204.
    AnswerValue(&TFRM_Dlg_Number::EDNumber, &preset, QStringLiteral("12.5"));
    page->EDDefaultEnter();
    EXPECT_EQ(preset, QStringLiteral("0"));
    EXPECT_EQ(selector.SelectorDefaultParam(), QStringLiteral("12.5"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(204)});

    // a cancelled dialog stores and posts nothing; the stored number is the preset
    AnswerValue(&TFRM_Dlg_Number::EDNumber, &preset, QString());
    page->EDDefaultEnter();
    // The dialog shows the number in the local format while the object stores it with a point, so
    // the expected text comes from FloatToStr.
    EXPECT_EQ(preset, FloatToStr(12.5));
    EXPECT_EQ(selector.SelectorDefaultParam(), QStringLiteral("12.5"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // both the numeric and the string placeholder: numeric
    selector.SetExpressionMacro(QStringLiteral("$A$ = %STRINGPARAM OR $B$ > %NUMERICPARAM"));
    // With both placeholders in one condition the numeric one wins, although the string
    // placeholder comes first in the text.
    EXPECT_EQ(selector.ParamType(), TSelectorParamType::tspt_numeric);
    // a string parameter in the text dialog, stored right-trimmed
    page->TextMemo->setPlainText(QStringLiteral("$A$ = %STRINGPARAM"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(204)});
    AnswerValue(&TFRM_Dlg_String::EDString, &preset, QStringLiteral("Lake   "));
    page->EDDefaultEnter();
    EXPECT_EQ(selector.SelectorDefaultParam(), QStringLiteral("Lake"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(204)});
    // the same text again is no change
    AnswerValue(&TFRM_Dlg_String::EDString, &preset, QStringLiteral("Lake"));
    // The answer is OK with an equal text, so it is the comparison with the stored value, not a
    // cancel, that keeps the message back.
    page->EDDefaultEnter();
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // removing the placeholder disables the default value and keeps its text
    page->TextMemo->setPlainText(QStringLiteral("  $A$ = 'x'  "));
    EXPECT_EQ(selector.ExpressionMacro(), QStringLiteral("$A$ = 'x'"));
    EXPECT_FALSE(page->LBDefault->isEnabled());
    EXPECT_FALSE(page->EDDefault->isEnabled());
    EXPECT_EQ(selector.SelectorDefaultParam(), QStringLiteral("Lake"));
    // No answer is queued for this call: with the placeholder gone, entering the field must not
    // open a dialog.
    page->EDDefaultEnter();
    EXPECT_EQ(Host.PendingAnswers(), 0);

    // a date parameter in the date dialog
    page->TextMemo->setPlainText(QStringLiteral("$D$ > %DATEPARAM"));
    // Takes away the message of the condition change above, so the check after the cancelled date
    // dialog sees just what the dialog caused.
    Host.Posted();
    Host.AnswerNextDialog([](QDialog& ADialog) {
        EXPECT_TRUE(dynamic_cast<TFRM_Dlg_Date*>(&ADialog));
        return int(mrCancel);
    });
    page->EDDefaultEnter();
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

// A click into the default value opens the pop-up of the placeholder's kind; what the user types at once, and Enter,
// is the new default value.
TEST_F(QuickViewPagesTest, ATypedDefaultValueTakesInThePopUpOfEachPlaceholderKind) {
    TQClass_ReportDataSource& source = AddReportSource(QStringLiteral("->SMPREP"));
    // Mouse and keyboard input depend on the focus, which needs a shown and active window, so the
    // test waits for that before it starts.
    Host.Window.show();
    Host.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host.Window));
    // The date is typed in the local format but stored as year, month and day without separators,
    // so 1 June 2025 becomes 20250601 whatever the format settings say.
    const QString typedDate = DateToStr(EncodeDate(2025, 6, 1), FormatSettings);
    const struct {
        const char* Condition;
        QString Typed;
        const char* Stored;
    } cases[] = {
        {"$WAS:CL$ > %NUMERICPARAM", FloatToStr(42.5), "42.5"},
        {"$WAS:NAME$ = %STRINGPARAM", QStringLiteral("Lake"), "Lake"},
        {"$WAS:DATE$ > %DATEPARAM", typedDate, "20250601"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Condition);
        // Each round adds another selector to the same report, so no condition or default value
        // carries over from the round before.
        TQClass_Selector& selector = AddSelector(source, QLatin1String(c.Condition));
        // Starts from an empty default value, so what is stored afterwards can only come from the
        // typing.
        selector.SetSelectorDefaultParam(QString());
        auto* page = Host.Open<TQFRM_GraphicSelector>(&selector);
        ASSERT_TRUE(page);
        page->show();
        int opened = 0;
        // The counter tells one opening from several: a click that gives the field the focus must
        // not bring the dialog up again once it has closed.
        Host.AnswerNextDialog([&](QDialog& ADialog) {
            ++opened;
            return AnswerByTyping(ADialog, c.Typed);
        });
        QTest::mouseClick(page->EDDefault, Qt::LeftButton);
        Host.Posted();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(selector.SelectorDefaultParam(), QLatin1String(c.Stored));
        // The field shows the object's display text, which may differ from the stored one, as a
        // date does.
        EXPECT_EQ(page->EDDefault->text(), selector.GetParamFrameText());
        delete page;
    }
    EXPECT_EQ(Host.PendingAnswers(), 0);
}

TEST_F(QuickViewPagesTest, TheDictionarySwitchAndTheConditionDialogKeepWhatIsStoredOnCancel) {
    TQClass_ReportDataSource& source = AddReportSource(QStringLiteral("->SMPREP"));
    TQClass_Selector& selector = AddSelector(source, QStringLiteral("$WAS:CL$ = %STRINGPARAM"));
    selector.SetSelectorDictionary(QString());
    auto* page = Host.Open<TQFRM_GraphicSelector>(&selector);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->LBDict->text(), QStringLiteral("---"));
    // Ticking the switch opens the dictionary choice. After a cancel the tick has to be taken
    // back, otherwise the page would claim a dictionary that the selector does not have.
    Host.AnswerNextDialog([](QDialog&) { return int(mrCancel); });
    page->CBUseDict->click();
    EXPECT_FALSE(page->CBUseDict->isChecked());
    EXPECT_EQ(selector.SelectorDictionary(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    // unchecking a stored dictionary empties it
    selector.SetSelectorDictionary(QStringLiteral("S3STRAT"));
    // The dictionary was set on the object directly, so the page has to read it again before the
    // switch shows a tick.
    page->SetupEdits();
    EXPECT_TRUE(page->CBUseDict->isChecked());
    // Unticking needs no dialog, so no answer is queued here; the stored name is emptied at once
    // and 205 is posted.
    page->CBUseDict->click();
    EXPECT_EQ(selector.SelectorDictionary(), QString());
    EXPECT_EQ(page->LBDict->text(), QStringLiteral("---"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(205)});
    // the macro editor cancelled: the condition stays
    Host.AnswerNextDialog([](QDialog& ADialog) {
        EXPECT_TRUE(dynamic_cast<TQFRM_DLG_EditMakro*>(&ADialog));
        return int(mrCancel);
    });
    // Entering the condition field opens the macro editor. A cancel must neither change the text
    // nor post a message.
    page->TextMemoEnter();
    EXPECT_EQ(selector.ExpressionMacro(), QStringLiteral("$WAS:CL$ = %STRINGPARAM"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

TEST_F(QuickViewPagesTest, OnlyTheSelectorsOfMeasurementReportsShowTheTableRow) {
    const std::pair<const char*, bool> kinds[] = {{"->SMPREP", true}, {"->LOCREP", true}, {"->UTQREP", false}};
    for (const auto& [kind, shown] : kinds) {
        SCOPED_TRACE(kind);
        TQClass_ReportDataSource& source = AddReportSource(QLatin1String(kind));
        auto* page = Host.Open<TQFRM_GraphicSelector>(&AddSelector(source, QStringLiteral("$X$ > 1")));
        ASSERT_TRUE(page);
        // The page itself is not shown, so isVisible() would be false for each control. isHidden()
        // tells whether the page has hidden this control itself.
        EXPECT_EQ(!page->EDObject->isHidden(), shown);
        EXPECT_EQ(!page->LBSelObject->isHidden(), shown);
        // The memo takes over the room of the hidden row: 50 pixels more for "->UTQREP" than for
        // the two measurement reports.
        EXPECT_EQ(page->TextMemo->height(), TQFRM_GraphicSelector::MemoHeight + (shown ? 0 : 50));
        delete page;
    }
}

TEST_F(QuickViewPagesTest, TheTableSelectionStoresItsDefaultOnlyOnOK) {
    TQClass_TableSelection& selection = *AddReportSource(QStringLiteral("->SMPREP")).TableSelection();
    selection.SetExpressionMacro(QStringLiteral("$WAS:PH$ > 7"));
    auto* page = Host.Open<TQFRM_TableSelection>(&selection);
    ASSERT_TRUE(page);
    // The condition $WAS:PH$ > 7 has no placeholder, so there is no parameter that a default value
    // could fill.
    EXPECT_FALSE(page->EDDefault->isEnabled());
    // Changing the memo stores the condition without its outer blanks and enables the default
    // value within the open page. Condition and default value share the code 203 here, whereas the
    // selector's page uses 204.
    page->TextMemo->setPlainText(QStringLiteral(" $WAS:PH$ > %NUMERICPARAM "));
    EXPECT_EQ(selection.ExpressionMacro(), QStringLiteral("$WAS:PH$ > %NUMERICPARAM"));
    EXPECT_TRUE(page->EDDefault->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // The empty text makes the helper cancel. The default value was empty before and has to stay
    // so, without a message.
    AnswerValue(&TFRM_Dlg_Number::EDNumber, nullptr, QString());
    page->EDDefaultEnter();
    EXPECT_EQ(selection.SelectorDefaultParam(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    AnswerValue(&TFRM_Dlg_Number::EDNumber, nullptr, QStringLiteral("8"));
    page->EDDefaultEnter();
    EXPECT_EQ(selection.SelectorDefaultParam(), QStringLiteral("8"));
    EXPECT_EQ(page->EDDefault->text(), selection.GetParamFrameText());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // an all-blank name stores an empty name
    page->EDName->setText(QStringLiteral("   "));
    EXPECT_EQ(selection.SelectionName(), QString());
    delete page;
}

TEST_F(QuickViewPagesTest, TheDataSequenceItemTakesTheColumnsRangeAndTheRangeDialogPostsAlways) {
    TQClass_DrawDataSequence& column = AddColumn();
    TQClass_ValueAxisParams& axis = *column.SOParams()->ParameterAchse()->Skala();
    axis.SetUserVon(5);
    axis.SetUserBis(45);
    auto& item = Item<TQClass_QVC_DataSeqRangeSelElement>();
    // The name matches no column, so the page has nothing to select and keeps both range fields
    // disabled until a column is chosen.
    item.SetElementName(QStringLiteral("no such column"));
    auto* page = Host.Open<TQFRM_QVC_DataSeqRangeSelElement>(&item);
    ASSERT_TRUE(page);
    EXPECT_EQ(Entries(page->CBLinkTo), QStringList{column.GetUserClassName()});
    EXPECT_EQ(page->CBLinkTo->currentIndex(), -1);
    EXPECT_FALSE(page->REUserXV->isEnabled());
    EXPECT_FALSE(page->REUserXB->isEnabled());

    // Choosing the column copies its name and its range of 5 to 45 into the item. This posts
    // nothing, since it takes over values the column already has.
    page->CBLinkTo->setCurrentIndex(0);
    EXPECT_EQ(item.ElementName(), column.GetUserClassName());
    EXPECT_EQ(item.UserFrom(), 5.0);
    EXPECT_EQ(item.UserTo(), 45.0);
    EXPECT_TRUE(page->REUserXB->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // cancelled from "to": nothing changes, 213 still
    Host.AnswerNextDialog([](QDialog& ADialog) {
        auto* form = dynamic_cast<TFRM_DLG_Range*>(&ADialog);
        // DefField tells the dialog which of its two fields was entered; it is set here because
        // the edit starts from "to".
        EXPECT_TRUE(form && form->DefField);
        return int(mrCancel);
    });
    page->EditRange(true);
    // The message goes out even though the range stays 5 to 45, so a receiver of 213 cannot take
    // it as proof of a change.
    EXPECT_EQ(item.UserTo(), 45.0);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});
    Host.AnswerNextDialog([](QDialog& ADialog) {
        // The cast to a reference throws if another dialog comes up. BtOKClick checks and takes
        // over the fields and sets the result that is returned, so the texts have to be entered
        // before it.
        auto& form = dynamic_cast<TFRM_DLG_Range&>(ADialog);
        form.REVon->setText(QStringLiteral("0"));
        form.REBis->setText(QStringLiteral("30"));
        form.BtOKClick();
        return form.result();
    });
    // The argument says where the edit starts, false for "from". Both bounds are stored in either
    // case: 0 and 30 replace 5 and 45.
    page->EditRange(false);
    EXPECT_EQ(item.UserFrom(), 0.0);
    EXPECT_EQ(item.UserTo(), 30.0);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(213)});
    delete page;
}

TEST_F(QuickViewPagesTest, TheTextItemTakesTheFirstTextAndStoresSingleCarriageReturns) {
    TQClass_DrawText& first = AddText(QStringLiteral("Line 1\rLine 2"));
    AddText(QStringLiteral("Other"));
    auto& item = Item<TQClass_QVC_TextSelElement>();
    // An unknown name is treated differently from the column item: the page falls back to the
    // first text instead of selecting nothing, and this choice posts no message.
    item.SetElementName(QStringLiteral("gone"));
    auto* page = Host.Open<TQFRM_QVC_TextSelElement>(&item);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->CBLinkTo->count(), 2);
    EXPECT_EQ(page->CBLinkTo->currentIndex(), 0);
    EXPECT_TRUE(item.References(&first));
    EXPECT_EQ(page->TextMemo->toPlainText(), QStringLiteral("Line 1\nLine 2"));
    // A single carriage return in the stored text has to become a real line in the memo, so the
    // number of blocks is checked as well as the text.
    EXPECT_EQ(page->TextMemo->document()->blockCount(), 2);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    // Line feeds are stored as carriage returns, and blank lines and blanks at the end are
    // dropped, so "A", "B" and two blank lines become "A\rB".
    page->TextMemo->setPlainText(QStringLiteral("A\nB\n\n  "));
    EXPECT_EQ(item.Text(), QStringLiteral("A\rB"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    // Looks up the inner editor by its object name and type, since the memo itself is a wrapper
    // around it.
    auto* rich = page->findChild<QTextEdit*>(QStringLiteral("cxRichEdit"));
    ASSERT_TRUE(rich);
    EXPECT_EQ(rich->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(rich->font().pixelSize(), 11);
    delete page;
}

TEST_F(QuickViewPagesTest, TheSelectionItemFollowsItsSelectorAndAnUnusedNameOpensNothing) {
    TQClass_ReportDataSource& source = AddReportSource(QStringLiteral("->SMPREP"));
    TQClass_TableSelection& selection = *source.TableSelection();
    selection.SetSelectionName(QStringLiteral("Limit"));
    selection.SetExpressionMacro(QStringLiteral("$WAS:CL$ > %NUMERICPARAM"));
    selection.SetSelectorDefaultParam(QStringLiteral("20"));
    selection.SetAllowQuickConfig(true);
    auto& item = Item<TQClass_QVC_SelectionSelElement>();
    // The layout has a usable selector, but under another name. The item must not take that one
    // silently, and the old parameter is not shown either.
    item.SetSelectorName(QStringLiteral("Unused"));
    item.SetParam(QStringLiteral("old"));
    auto* page = Host.Open<TQFRM_QVC_SelectionSelElement>(&item);
    ASSERT_TRUE(page);
    EXPECT_EQ(item.SelectorInstance, nullptr);
    EXPECT_EQ(page->EDParam->text(), QString());
    EXPECT_FALSE(page->EDParam->isEnabled());
    // Without a selector the type of the parameter is unknown, so there is no dialog to open, and
    // none is queued.
    page->EDParamEnter();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    // The following steps need an entry to choose. The page is deleted before the early return
    // because this test holds it by a plain pointer.
    if (page->CBLinkTo->count() == 0) {
        ADD_FAILURE() << "the report offers no selector";
        delete page;
        return;
    }
    EXPECT_EQ(Entries(page->CBLinkTo), QStringList{QStringLiteral("Limit")});
    // Choosing the selector replaces the item's old parameter with the selector's default value,
    // here 20, and posts nothing.
    page->CBLinkTo->setCurrentIndex(0);
    EXPECT_EQ(item.SelectorName(), QStringLiteral("Limit"));
    EXPECT_EQ(item.Param(), QStringLiteral("20"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    // The selector's condition holds %NUMERICPARAM, so the number dialog is the one expected. Its
    // 35 goes to the item and is posted as 203.
    AnswerValue(&TFRM_Dlg_Number::EDNumber, nullptr, QStringLiteral("35"));
    page->EDParamEnter();
    EXPECT_EQ(item.Param(), QStringLiteral("35"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

// Rounding goes to the even neighbour, so 1234.5 gives 1234 and 1235.5 gives 1236. A value outside
// the limits is cut to the nearest limit: a scale of 0 becomes 1 and 2000000 becomes 1000000.
TEST_F(QuickViewPagesTest, SpinEditsStoreTheLimitedValueRoundedHalfToEven) {
    auto& horizontal = Item<TQClass_QVC_ScaleParamsHorScale>();
    auto& plan = Item<TQClass_QVC_SiteplanScale>();
    auto& start = Item<TQClass_QVC_PrintPageStartNumber>();
    auto& relative = Item<TQClass_QVC_TimeLineStartRelative>();
    struct TCase {
        TQ_Quarvo* Object;
        const char* Edit;
        const char* Typed;
        // Reads the value through a function because the properties have different number types;
        // all of them are compared as double.
        std::function<double()> Stored;
        double Expected;
        int Code;
    };
    // A text that is no number is stored as 0 and posted like any other change. Page number 70000
    // has to end at 65535; wrapped to 16 bits it would become 4464. In the same way 300 ends at
    // 255 and not at 44.
    const TCase cases[] = {
        {&horizontal, "REScale", "2000000", [&] { return double(horizontal.Scale()); }, 1000000, 206},
        {&horizontal, "REScale", "0", [&] { return double(horizontal.Scale()); }, 1, 206},
        {&plan, "REScale", "1234.5", [&] { return plan.MapScale(); }, 1234, 244},
        {&plan, "REScale", "1235.5", [&] { return plan.MapScale(); }, 1236, 244},
        {&plan, "REXMin", "abc", [&] { return plan.MinX(); }, 0, 246},
        {&plan, "REYMin", "-2500.125", [&] { return plan.MinY(); }, -2500.125, 246},
        // the 16-bit page number and the byte count never wrap
        {&start, "REStartPage", "70000", [&] { return double(start.StartNumber()); }, 65535, 202},
        {&relative, "EDStartRel", "300", [&] { return double(relative.StartRelative()); }, 255, 203},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Edit) + " " + c.Typed);
        // Opened without naming the page class: the registry picks the page from the object, and
        // the control is then found by name.
        auto* page = Host.Open(c.Object);
        ASSERT_TRUE(page);
        // Setting the text once gives one change, so exactly one message is expected for each row.
        Edit(page, c.Edit)->setText(QLatin1String(c.Typed));
        EXPECT_EQ(c.Stored(), c.Expected);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(c.Code)});
        delete page;
    }
    // the start point steps by the item's step, 100 without one; the reset stores nothing and posts 245
    plan.StartStep = 0;
    auto* page = Host.Open<TQFRM_QVC_SiteplanScale>(&plan);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->REXMin->Increment(), 100);
    plan.StartStep = 250;
    plan.SetMapScale(777);
    // Step and scale were changed on the object behind the open page, so the page has to read both
    // again; the step goes from the substitute 100 to 250.
    page->RefreshPropertyFrameData(10);
    EXPECT_EQ(page->REYMin->Increment(), 250);
    EXPECT_EQ(page->REScale->text(), QStringLiteral("777"));
    // Clears what has been posted so far, so that the comparison after the click shows the reset
    // alone.
    Host.Posted();
    page->BtReset->click();
    EXPECT_EQ(plan.MapScale(), 777.0);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(245)});
    delete page;
}

TEST_F(QuickViewPagesTest, TheLayerPanelGrowsWithTheMarkedLayersAndATickShowsOrHidesOne) {
    TQClass_Layers& layers = *Graphic().GraphicLayers()->Layers();
    auto& item = Item<TQClass_QVC_Layers>();
    // From two layers on the height fits 43 + 18 for each layer: 2 give 79 and 7 give 169. Without
    // a marked layer the panel is 35 high and not 43.
    const std::pair<int, int> heights[] = {{0, 35}, {2, 79}, {7, 169}};
    for (const auto& [marked, height] : heights) {
        SCOPED_TRACE(marked);
        // Takes away all marks first, including those of the previous round, so the number of
        // nodes equals the number marked here.
        for (int i = 0; i < layers.Count(); ++i) layers.LayerAt(i)->SetQuickSetting(false);
        for (int i = 0; i < marked; ++i) {
            // Layers are asked for by name, so the third round meets Q0 and Q1 of the second
            // again; the list at the end holds seven layers.
            TQClass_Layer* layer = layers.LayerNeeded(QStringLiteral("Q%1").arg(i));
            layer->SetQuickSetting(true);
            // Made visible so that its node starts ticked, which the step below relies on.
            layer->SetVisible(true);
        }
        auto* page = Host.Open<TQFRM_QVC_Layers>(&item);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->height(), height);
        EXPECT_EQ(page->TreeList->Root()->Count(), marked);
        delete page;
    }
    auto* page = Host.Open<TQFRM_QVC_Layers>(&item);
    ASSERT_TRUE(page);
    // Works with the seven layers still marked by the last round and takes the second node.
    TQuarvoCxTreeListNode* node = page->TreeList->Root()->Items(1);
    auto* layer = dynamic_cast<TQClass_Layer*>(node->Data());
    ASSERT_TRUE(layer);
    EXPECT_TRUE(node->Checked());
    node->SetChecked(false);
    // The handler is called by hand after the tick has been taken away, in the order in which a
    // user's click would bring them about.
    page->OnNodeCheckChanged(node, false);
    EXPECT_FALSE(layer->Visible());
    // Visibility is kept twice, on the layer and in a table indexed by the layer's number. Both
    // have to follow the tick.
    EXPECT_FALSE(layers.LayerVisTab[layer->Number()]);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(271)});
    // rebuilt: the node of the layer now shows it unticked
    ASSERT_EQ(page->TreeList->Root()->Count(), 7);
    // The node is fetched again because the handler rebuilds the list, so the pointer taken before
    // must not be used any more. The order has to stay the same, or the tick would seem to jump to
    // another layer.
    EXPECT_EQ(page->TreeList->Root()->Items(1)->Data(), layer);
    EXPECT_FALSE(page->TreeList->Root()->Items(1)->Checked());
    delete page;
}

TEST_F(QuickViewPagesTest, TheTimeAndReportItemsStoreWhatTheirListsOffer) {
    auto& period = Item<TQClass_QVC_TimeLineAxisRange>();
    period.SetStartAbsolute(EncodeDate(2024, 5, 1));
    // The end lies more than a year before the start. The page has to accept such a period as it
    // stands and must not swap or correct the dates.
    period.SetEndAbsolute(EncodeDate(2023, 1, 1));
    auto* range = Host.Open<TQFRM_QVC_TimeLineAxisRange>(&period);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->EdVon->text(), DateTimeToText(EncodeDate(2024, 5, 1)));
    // cancel: nothing; OK: the end may lie before the start
    Host.AnswerNextDialog([](QDialog&) { return int(mrCancel); });
    // false edits the start and true the end. A cancel leaves the period alone and, unlike the
    // range dialog of the data sequence, posts nothing.
    range->EditTime(false);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    Host.AnswerNextDialog([](QDialog& ADialog) {
        auto& form = dynamic_cast<TGRF_QDTimeAxisTime&>(ADialog);
        form.DateEdit->SetQuarvoDate(EncodeDate(2020, 3, 2));
        return int(mrOk);
    });
    // Just the end is replaced; the start keeps 1 May 2024, although the new end is even further
    // before it.
    range->EditTime(true);
    EXPECT_EQ(period.EndAbsolute(), EncodeDate(2020, 3, 2));
    EXPECT_EQ(period.StartAbsolute(), EncodeDate(2024, 5, 1));
    EXPECT_EQ(range->EdBis->text(), DateTimeToText(EncodeDate(2020, 3, 2)));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete range;

    auto& relative = Item<TQClass_QVC_TimeLineStartRelative>();
    relative.SetStartRelativeType(TTimeRange::tiaxrt_weeks);
    auto* last = Host.Open(&relative);
    ASSERT_TRUE(last);
    // The list offers no weeks, so a stored week matches no entry and nothing is selected, instead
    // of a neighbouring unit being shown.
    EXPECT_EQ(List(last, "DRStartRel")->currentIndex(), -1);
    EXPECT_EQ(Entries(List(last, "DRStartRel")),
              (QStringList{GetText(3401), GetText(3389), GetText(3390), GetText(3391), GetText(3392)}));
    // The index cannot simply be cast to the range type, as weeks are left out of the list; the
    // last of the five entries stands for years.
    List(last, "DRStartRel")->setCurrentIndex(4);
    EXPECT_EQ(relative.StartRelativeType(), TTimeRange::tiaxrt_years);
    delete last;

    // the measurement program of an unknown data type: an empty list
    auto& program = Item<TQClass_QVC_MesProgram>();
    program.SetDatType(QStringLiteral("XYZ"));
    program.SetMesProgram(QStringLiteral("P1"));
    auto* programs = Host.Open<TQFRM_QVC_MesProgram>(&program);
    ASSERT_TRUE(programs);
    EXPECT_EQ(programs->CBx_Mesprog->count(), 0);
    // The placeholder for all parameters is built even though the list is empty, from the
    // translated text in angle brackets.
    EXPECT_EQ(programs->AllParameters, QStringLiteral("<") + GetText(6367) + QStringLiteral(">"));
    delete programs;

    // help mode: the Monday of ISO week 2 of February of last year
    EXPECT_EQ(HelpModeTimeLineStart(EncodeDate(2027, 1, 2)), EncodeDate(2026, 2, 9));
    // 1 February 2024 is a Thursday, so its week has four days in February and counts as week 1.
    // Week 2 then starts on Monday the 5th. In 2026 the 1st is a Sunday and still belongs to
    // January, which moves week 2 to the 9th.
    EXPECT_EQ(HelpModeTimeLineStart(EncodeDate(2025, 6, 1)), EncodeDate(2024, 2, 5));
}

TEST_F(QuickViewPagesTest, TheFirstTextOptionOfSomeChartsShowsItsAlignmentSubPages) {
    struct TCase {
        TCTO_DiagrammTyp Kind;
        bool Labels;
        bool Vertical;
        bool Angle;
    };
    using enum TCTO_DiagrammTyp;
    // The flags are: the labels option or another one, vertical alignment shown, angle shown. The
    // last two rows repeat gdtXY and gdtCircle with the parameters option, where neither sub-page
    // may appear, so the chart kind alone does not decide.
    const TCase cases[] = {{gdtXY, true, true, false},     {gdtTimeLine, true, true, false},
                           {gdtGrain, true, true, false},  {gdtSchoeller, true, true, false},
                           {gdtCircle, true, false, true}, {gdtPiper, true, false, false},
                           {gdtXY, false, false, false},   {gdtCircle, false, false, false}};
    for (const TCase& c : cases) {
        // Packs both parts of the case into one number for the failure message: the last digit is
        // 1 for the labels option, the digits before it are the chart kind.
        SCOPED_TRACE(int(c.Kind) * 10 + int(c.Labels));
        auto chart = CreateRoot<TQClass_DrawQDChart>();
        chart->QDChart()->SetChartType(c.Kind);
        TQClass_QDChartTemplate& design = *chart->QDChartParams()->ChartTemplate();
        // Both options come from the same chart template and have the same class, so the page has
        // to find out by the object itself whether it edits the labels.
        TQClass_TextDrawOption& option = c.Labels ? *design.Labels() : *design.Parameters();
        auto* page = Host.Open<TQFRM_TextDrawOption>(&option);
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->SubFrameFont->isHidden());
        EXPECT_EQ(!page->SubFrameAlign->isHidden(), c.Vertical);
        EXPECT_EQ(!page->SubFrameAngle->isHidden(), c.Angle);
        // The opaque sub-page goes together with the angle: both show for the labels of a circle
        // chart and stay hidden in the other cases.
        EXPECT_EQ(!page->SubFrameOpaque->isHidden(), c.Angle);
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("SubFrameAlign")), page->SubFrameAlign);
        if (c.Vertical) {
            // The vertical alignment sits in the second byte. Clicking "bottom" puts a 2 there and
            // has to leave the lower byte as it was, so 0x0006 becomes 0x0206.
            option.Font()->SetTextAlign(0x0006);
            page->SubFrameAlign->SetupEdits();
            Button(page->SubFrameAlign, "RBBottom")->click();
            EXPECT_EQ(option.Font()->TextAlign(), 0x0206);
            EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
            // a stored value beyond 2 selects no button
            option.Font()->SetSpecialVerAlign(7);
            // The font was changed directly, so the sub-page reads it again. For the value 7 it
            // must clear the button chosen before and not leave "bottom" marked.
            page->SubFrameAlign->SetupEdits();
            for (const char* name : {"RBTop", "RBCentre", "RBBottom"})
                EXPECT_FALSE(Button(page->SubFrameAlign, name)->isChecked()) << name;
        }
        delete page;
    }
}

// The report items over QGW of the program's system library, with the comparison groups "Drinking water" (lists
// "Limits" and "Old limits") and "Empty" and the programs "Metals" and "Anions".
class QuickViewReportPagesTest : public SystemLibraryTest {
protected:
    // The base class is set up before the library is loaded, and the data type can be found only
    // after that. The assertions end the set-up at the first missing piece, because what follows
    // writes through these pointers.
    void SetUp() override {
        SystemLibraryTest::SetUp();
        LoadSystemLibrary(false);
        ASSERT_NE(QuarvoMeasurementDescription, nullptr);
        TQClass_MeasurementDataType* type =
            QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
        ASSERT_NE(type, nullptr);
        // The groups are added to the loaded type itself, so the pages meet them by the same
        // look-up as the library's own entries. The second group gets no lists and serves for the
        // empty case.
        auto* group = type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("Drinking water"));
        group->CompLists()->AddClassToCollection<TQClass_CompList>()->SetListName(QStringLiteral("Limits"));
        group->CompLists()->AddClassToCollection<TQClass_CompList>()->SetListName(QStringLiteral("Old limits"));
        type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>()->SetGroupName(QStringLiteral("Empty"));
        for (const char* name : {"Metals", "Anions"})
            type->MesPrograms()->AddClassToCollection<TQClass_MesProgram>()->SetName(QLatin1String(name));
    }
    TPageHost Host;
};

TEST_F(QuickViewReportPagesTest, TheComparisonListFollowsItsGroupAndAnEmptyGroupStoresNoList) {
    // The item is a root without a layout; its data type is enough to find the groups. It is
    // declared before the page is opened, and the page is deleted while the item still exists.
    auto item = CreateRoot<TQClass_QVC_ListComparison>();
    item->DataType = QStringLiteral("QGW");
    item->SetListGroup(QStringLiteral("Drinking water"));
    item->SetListname(QStringLiteral("Old limits"));
    auto* page = Host.Open<TQFRM_QVC_ListComparison>(item.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(Entries(page->CBx_GroupList), (QStringList{"Drinking water", "Empty"}));
    EXPECT_EQ(Entries(page->CBx_List), (QStringList{"Limits", "Old limits"}));
    EXPECT_EQ(page->CBx_List->currentText(), QStringLiteral("Old limits"));
    // Choosing a group stores its first list. "Empty" has none, so the name becomes empty instead
    // of keeping "Old limits", and both changes go out as one message.
    page->CBx_GroupList->setCurrentIndex(1);
    EXPECT_EQ(item->ListGroup(), QStringLiteral("Empty"));
    EXPECT_EQ(item->Listname(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // Back in the first group the item gets "Limits", the first list, and not the "Old limits"
    // stored at the start: the earlier choice is not remembered.
    page->CBx_GroupList->setCurrentIndex(0);
    EXPECT_EQ(item->Listname(), QStringLiteral("Limits"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(QuickViewReportPagesTest, AllParametersStoresAnEmptyProgramAndANewDataTypeResetsIt) {
    auto item = CreateRoot<TQClass_QVC_MesProgram>();
    item->SetDatType(QStringLiteral("QGW"));
    item->SetMesProgram(QStringLiteral("Metals"));
    auto* page = Host.Open<TQFRM_QVC_MesProgram>(item.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CBx_DatType->SelectedDescriptor(), QStringLiteral("QGW"));
    EXPECT_TRUE(page->CBx_DatType->isEnabled());
    // the placeholder first, then the programs sorted
    EXPECT_EQ(Entries(page->CBx_Mesprog), (QStringList{page->AllParameters, "Anions", "Field measurement", "Metals"}));
    // "Field measurement" among the entries above was not added by the set-up; the data type has
    // it already. The stored program is found by its name, whatever its place in the sorted list.
    EXPECT_EQ(page->CBx_Mesprog->currentText(), QStringLiteral("Metals"));
    // The placeholder is stored as an empty program and not as its visible text, which depends on
    // the language.
    page->CBx_Mesprog->setCurrentIndex(0);
    EXPECT_EQ(item->MesProgram(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    page->CBx_Mesprog->setCurrentIndex(1);
    EXPECT_EQ(item->MesProgram(), QStringLiteral("Anions"));
    Host.Posted();
    // another data type: the program back to all parameters
    ASSERT_GT(page->CBx_DatType->count(), 1);
    // Takes whichever entry is not selected now, so the test does not depend on the order of the
    // library's data types.
    const int other = page->CBx_DatType->currentIndex() == 0 ? 1 : 0;
    page->CBx_DatType->setCurrentIndex(other);
    EXPECT_EQ(item->DatType(), page->CBx_DatType->SelectedDescriptor());
    // The program belonged to the old data type, so it must not survive the change. Type and
    // program change together under one message.
    EXPECT_EQ(item->MesProgram(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // a stored empty program shows the placeholder; without the data-type choice the list is disabled
    item->SetDatType(QStringLiteral("QGW"));
    item->WithDatTypeSelect = false;
    // Both the data type and the switch were set on the object, so the page has to be set up again
    // to show them.
    page->SetupEdits();
    EXPECT_EQ(page->CBx_Mesprog->currentText(), page->AllParameters);
    EXPECT_FALSE(page->CBx_DatType->isEnabled());
    delete page;
}

// A selector whose list of tables cannot be built while Fail is set.
class TFailingSelector : public TQClass_Selector {
    QUARVO_CLASS(TFailingSelector, TQClass_Selector)
public:
    // Starts out failing, so the first set-up of a page breaks off; the test clears it to let
    // later calls through.
    bool Fail = true;
    // Names the selector itself as the handler that supplies the page's lists, which brings the
    // page's request to the function below.
    TObject* GetFrameInfoHandler() override { return this; }
    // Throws while the page is still filling its controls. Once Fail is cleared it adds no
    // entries, which leaves an empty list.
    void TabList_AddListItems(TQ_Quarvo*, int, TStringList&) override {
        if (Fail) throw std::runtime_error("no table list");
    }
};
QUARVO_CLASS_IMPL(TFailingSelector)

TEST_F(QuickViewPagesTest, ASelectorPageWhoseSetupFailedStillStoresWhatIsTyped) {
    auto Selector = CreateRoot<TFailingSelector>();
    // The page is built directly, since its set-up has to fail inside the EXPECT_THROW below. It
    // is declared after the selector and so is destroyed before the object it edits.
    TQFRM_GraphicSelector Page(&Host.Window);
    Page.SetPropertyClassObject(Selector.get(), &Host.Handler);
    // While a page fills its controls, their changes must not be stored. That state has to end
    // when the set-up is left by an exception too, or the page would go on ignoring input.
    EXPECT_THROW(Page.SetupEdits(), std::runtime_error);
    Selector->Fail = false;
    // Real key presses go through the edit's change handling, so the name reaches the selector
    // only if the page has left its set-up.
    QTest::keyClicks(Page.EDName, QStringLiteral("Sulfate"));
    EXPECT_EQ(Selector->SelectorName(), QStringLiteral("Sulfate")) << "the page was left in its set-up";
}

} // namespace
} // namespace quarvo::test

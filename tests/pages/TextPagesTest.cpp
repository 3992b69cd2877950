// The pages of text parameters on B1's layout (a text element, a variable text, a report column), a site-plan text
// scene, a laboratory line text and a pre-selection: each opened through the frame registry, showing the stored
// value and writing one change with its code; the switch between plain and formatted text with its confirmation;
// the word-wrap panel by where the text lies.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_DrawVarText.h"
#include "elements/TQClass_ReportCols.h"
#include "pages/texts/TQFRM_TextPages.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Checks the pages that edit text parameters by opening them on elements placed in a real layout,
// operating their controls and comparing both the stored text and the posted codes. The fixture's
// helpers add the elements, which stay with the layout, while the tests delete the pages they
// open. Host.Posted() returns the messages since its last call, so each check covers one step. A
// click that raises a modal dialog needs its answer registered with Host.AnswerNextDialog
// beforehand. Memos separate lines with a line feed, the stored text with a carriage return.
QPlainTextEdit* Memo(QWidget* APage) {
    return Control<QPlainTextEdit>(APage, "TextMemo");
}
// isHidden reports the panel's own hidden state, so the page need not be on screen; isVisible
// would be false there for every panel. A panel that is not found counts as not shown.
bool Shown(QWidget* APage, const char* AName) {
    QWidget* panel = Control<QWidget>(APage, AName);
    return panel && !panel->isHidden();
}
// A QLabel has no click(), so a press and a release are sent to it. sendEvent delivers them
// directly and returns after they are handled, so the effect can be checked at once. The release
// carries NoButton as its state because Qt reports the buttons still held after the event.
void ClickLabel(QWidget* APage, const char* AName) {
    auto* label = Control<QLabel>(APage, AName);
    if (!label) return;
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendEvent(label, &release);
}

// Without blanks and line breaks: the message dialog wraps long lines.
QString Squeezed(const QString& AText) {
    // remove() edits its string in place, hence the copy of the constant argument. "a b\nc"
    // becomes "abc", so a text compares equal wherever the dialog has wrapped it.
    return QString(AText).remove(QRegularExpression(QStringLiteral("\\s")));
}

class TextPagesTest : public ::testing::Test {
protected:
    // The order of these members matters: Layout is built from Fixture, and Host, declared last,
    // is destroyed first, so its window goes before the elements that pages may still refer to.
    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    TPageHost Host;

    TQ_Quarvo& Frame() const { return *Layout.Frame->GroupObjects(); }
    // The frame's collection creates the element and keeps it; the reference is for use during the
    // test and must not be deleted.
    template <class T> T& AddText(const QString& AText) {
        auto* text = Frame().template AddClassToCollection<T>();
        text->SetElementPosition(200, 2200, 1400, 2400);
        text->GetBasic()->SetLayer(1);
        text->GetTextParams()->SetText(AText);
        return *text;
    }
    // The column hangs below a report element: element, report, columns, column. Column() counts
    // from zero, and the new column is reached through it as the first one.
    TQClass_ReportCol& AddReportColumn() {
        auto* report = Frame().AddClassToCollection<TQClass_DrawReport>();
        report->SetElementPosition(200, 200, 1400, 800);
        report->GetBasic()->SetLayer(1);
        TQClass_ReportCols& cols = *report->Report()->GetReportCols();
        cols.AddClassToCollection<TQClass_ReportCol>();
        return *cols.Column(0);
    }
    // The text of a text scene of the layout's site plan.
    TQClass_TextParams& SitePlanText() {
        // Every call adds another scene to the plan, so a test that needs the same text twice has
        // to keep the reference.
        auto* plan = Layout.Layout->GetObjectAs<TQClass_SitePlan>(9);
        TQClass_SitePlanScene* scene = plan->GetSitePlanScenes()->AddScene(QStringLiteral("Text"), TQL_OType::QLOT_DrawText);
        return *dynamic_cast<TQClass_TextOut*>(scene->GetSceneObject())->TextParams();
    }
    // Bit 8 of the element's style mirrors the word-wrap flag of its parameters; the tests compare
    // both, since a page has to change them together.
    static bool WrapStyle(const TQClass_DrawText& AText) { return AText.GetBasic()->Style() & 8; }
};

// The rows for one element share it, so the second row on the plain text finds what the first one
// stored. Lengths are hundredths of a centimetre: 235 shows as 2.35, and 12.25 is stored as 1225.
// The pre-selection page only displays a text, so its row changes nothing and has code 0.
TEST_F(TextPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_DrawText& text = AddText<TQClass_DrawText>(QStringLiteral("Line 1\rLine 2"));
    TQClass_DrawVarText& variable = AddText<TQClass_DrawVarText>(QStringLiteral("$LONGNAME$"));
    TQClass_TextParams& plan = SitePlanText();
    auto labor = CreateRoot<TQClass_ReportLaborLineText>();
    auto preSelection = CreateRoot<TQClass_PreSelection>();
    const auto nothing = [] {};
    const TPageCase cases[] = {
        {"TQFRM_RTFSimpleText", [&] { return text.GetTextParams(); }, nothing,
         [](QWidget* P) { EXPECT_EQ(Memo(P)->toPlainText(), QStringLiteral("Line 1\nLine 2")); },
         // trailing blanks and line breaks go; one carriage return between the lines
         [](QWidget* P) { Memo(P)->setPlainText(QStringLiteral("A\nB  \n")); },
         [&] { EXPECT_EQ(text.GetTextParams()->Text(), QStringLiteral("A\rB")); }, 202},
        {"TQFRM_RTFSimpleText", [&] { return text.GetTextParams(); }, nothing,
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBAllowQV")->isChecked()); },
         [](QWidget* P) { Button(P, "CBAllowQV")->click(); },
         [&] { EXPECT_TRUE(text.GetTextParams()->AllowQuickConfig()); }, 293},
        {"TQFRM_RTFVarTextMacro", [&] { return variable.GetTextParams(); }, nothing,
         [](QWidget* P) {
             EXPECT_EQ(Memo(P)->toPlainText(), QStringLiteral("$LONGNAME$"));
             // The panel is offered for a drawing element's variable text, whereas the laboratory
             // line text below must not show it.
             EXPECT_TRUE(Shown(P, "PNWordBreak"));
         },
         [](QWidget* P) { Button(P, "CBReplaceBS")->click(); },
         [&] { EXPECT_TRUE(variable.GetTextParams()->ReplaceDBBackSlash()); }, 202},
        {"TQFRM_VarTextMacro", [&] { return &plan; }, [&] { plan.SetWordBreakBy(235); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EdBreakBy")->text(), QStringLiteral("2.35")); },
         [](QWidget* P) { Control<QLineEdit>(P, "EdBreakBy")->setText(QStringLiteral("12.25")); },
         [&] { EXPECT_EQ(plan.WordBreakBy(), 1225); }, 202},
        // the caption toggles its box: ticked means backslashes are read
        {"TQFRM_VarTextMacro", [&] { return labor.get(); }, nothing,
         [](QWidget* P) {
             // The box shows the opposite of the stored flag: it starts ticked while
             // IgnoreDBBackSlash is false, and one click on the caption unticks it and makes the
             // flag true.
             EXPECT_TRUE(Button(P, "CBUseBS")->isChecked());
             EXPECT_FALSE(Shown(P, "PNWordBreak"));
         },
         [](QWidget* P) { ClickLabel(P, "LBUseBS"); },
         [&] { EXPECT_TRUE(labor->TextParams()->IgnoreDBBackSlash()); }, 203},
        {"TQFRM_PreSelection", [&] { return preSelection.get(); }, nothing,
         [](QWidget* P) { EXPECT_EQ(Control<QLabel>(P, "LBInfo")->text(), GetText(3326)); }, [](QWidget*) {},
         nothing, 0},
    };
    ExpectPageCases(Host, cases);
    const QStringList pages = {QStringLiteral("TQFRM_RTFSimpleText"), QStringLiteral("TQFRM_RTFVarTextMacro"),
                               QStringLiteral("TQFRM_VarTextMacro"), QStringLiteral("TQFRM_PreSelection")};
    // The list holds registrations whose key or page class could not be resolved; none of the four
    // pages may be among them, and a failure names the key class.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.KeyClassName.toStdString();
}

// The report column has a page of its own; given to the macro page, the page edits the column's text.
TEST_F(TextPagesTest, AReportColumnGivenToTheMacroPageHidesWordWrapAndPosts203) {
    TQClass_ReportCol& column = AddReportColumn();
    column.TextParams()->SetText(QStringLiteral("$ARNUM$"));
    // The page is created from its class because the registry would choose the column's own page.
    // The static_cast relies on Class() creating exactly this type.
    auto* page = static_cast<TQFRM_RTFVarTextMacro*>(TQFRM_RTFVarTextMacro::Class()->Create(&Host.Window));
    // The column itself is passed, not its text parameters; the page has to find those through it,
    // as the comparison of TextParams() shows. The object must be set before SetupEdits reads from
    // it.
    page->SetPropertyClassObject(&column, &Host.Handler);
    page->SetupEdits();
    Host.Posted();
    EXPECT_EQ(page->TextParams(), column.TextParams());
    EXPECT_EQ(page->TextMemo->toPlainText(), QStringLiteral("$ARNUM$"));
    EXPECT_TRUE(page->PNWordBreak->isHidden());
    page->CBIgnoreUnkown->click();
    page->TextMemo->setPlainText(QStringLiteral("$ARNUM$\n$NAME$"));
    EXPECT_TRUE(column.TextParams()->IgnoreUnknownFields());
    EXPECT_EQ(column.TextParams()->Text(), QStringLiteral("$ARNUM$\r$NAME$"));
    // One message for the click and one for the memo, although the new text has two lines. The
    // code is 203 here, while the same page posts 202 for the parameters of a text element.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

TEST_F(TextPagesTest, FormattedTextTurnsWordWrapOnAndSimpleTextAsksFirst) {
    TQClass_DrawText& text = AddText<TQClass_DrawText>(QStringLiteral("First\rSecond"));
    TQClass_TextParams& params = *text.GetTextParams();
    auto* page = Host.Open<TQFRM_RTFSimpleText>(&params);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->RBSimple->isChecked());
    EXPECT_FALSE(WrapStyle(text));

    // One click changes the kind, the word-wrap flag, its check box, the element's style bit and
    // the visible panel, but must post a single change.
    page->RBRTF->click();
    EXPECT_TRUE(params.AsRTF());
    EXPECT_TRUE(params.WordBreak());
    EXPECT_TRUE(page->CBWordBreak->isChecked());
    EXPECT_TRUE(WrapStyle(text));
    EXPECT_TRUE(page->PNSimple->isHidden());
    EXPECT_FALSE(page->PNRTF->isHidden());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    const QString formatted = params.Text();
    // Formatted text is stored with its markup, so the stored string can no longer equal the plain
    // one; it is kept to prove later that a refusal leaves it untouched.
    EXPECT_NE(formatted, QStringLiteral("First\rSecond"));

    // refused: text, kind and panels stay
    QString asked;
    // Registered before the click, because the click does not return until the dialog has been
    // answered. The lambda also records the dialog's text for the check afterwards.
    Host.AnswerNextDialog([&](QDialog& D) {
        asked = TPageHost::DialogText(D);
        return int(mrNo);
    });
    page->RBSimple->click();
    EXPECT_TRUE(Squeezed(asked).contains(Squeezed(GetText(3698)))) << asked.toStdString();
    EXPECT_TRUE(params.AsRTF());
    EXPECT_EQ(params.Text(), formatted);
    // The click has already moved the selection to RBSimple, so after No the page must put it back
    // to RBRTF, and doing so must not post a change.
    EXPECT_TRUE(page->RBRTF->isChecked());
    EXPECT_TRUE(page->PNSimple->isHidden());
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // accepted: only the plain characters remain
    Host.AnswerNextDialog([](QDialog&) { return int(mrYes); });
    page->RBSimple->click();
    EXPECT_FALSE(params.AsRTF());
    // The two paragraphs come back separated by a single carriage return, just as before
    // formatting, with no trailing one.
    EXPECT_EQ(params.Text(), QStringLiteral("First\rSecond"));
    EXPECT_EQ(page->TextMemo->toPlainText(), QStringLiteral("First\nSecond"));
    EXPECT_FALSE(page->PNSimple->isHidden());
    EXPECT_FALSE(page->PNWordBreak->isHidden());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    // No answer may be left over: a remaining one would mean that a click did not raise its
    // question.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

TEST_F(TextPagesTest, WordWrapSetsTheElementsStyleAndIsDisabledInsideASitePlan) {
    TQClass_DrawVarText& variable = AddText<TQClass_DrawVarText>(QStringLiteral("$LONGNAME$"));
    auto* page = Host.Open<TQFRM_RTFVarTextMacro>(variable.GetTextParams());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->CBWordBreak->isEnabled());
    EXPECT_FALSE(page->EdBreakBy->isEnabled());
    page->CBWordBreak->click();
    EXPECT_TRUE(variable.GetTextParams()->WordBreak());
    EXPECT_TRUE(WrapStyle(variable));
    EXPECT_TRUE(page->EdBreakBy->isEnabled());
    page->CBWordBreak->click();
    EXPECT_FALSE(WrapStyle(variable));
    // Both clicks are checked together; since nothing else is in the list, opening the page left
    // no message behind.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));
    delete page;

    // The text of a site-plan scene belongs to the plan, so only the page is deleted here. Box and
    // caption must both be disabled, because a caption can act as a switch for its box.
    auto* planPage = Host.Open<TQFRM_VarTextMacro>(&SitePlanText());
    ASSERT_TRUE(planPage);
    EXPECT_FALSE(planPage->CBWordBreak->isEnabled());
    EXPECT_FALSE(planPage->LBWordBreak->isEnabled());
    delete planPage;
}

// The help picture: sample contents, and the macro pages without their word-wrap panel.
TEST_F(TextPagesTest, TheHelpPictureOfTheMacroPagesHidesTheWordWrapPanel) {
    // The flag says whether the word-wrap panel stays in the help picture; it does so only for the
    // page of the simple text.
    const std::pair<TQ3PropertyFrameClass, bool> pages[] = {{TQFRM_RTFSimpleText::Class(), true},
                                                            {TQFRM_RTFVarTextMacro::Class(), false},
                                                            {TQFRM_VarTextMacro::Class(), false}};
    for (const auto& [pageClass, wordWrapShown] : pages) {
        // All three classes are handled through their common base, which holds the panel and the
        // edit that are checked here.
        auto* page = static_cast<TQFRM_TextParamsPage*>(pageClass->Create(&Host.Window));
        page->SetHelpCtrlClassMode(true);
        EXPECT_EQ(!page->PNWordBreak->isHidden(), wordWrapShown) << pageClass->Name.toStdString();
        EXPECT_FALSE(page->EdBreakBy->isEnabled());
        EXPECT_TRUE(Host.Posted().isEmpty());
        delete page;
    }
}

// "Build..." opens the macro editor on the current text; OK puts the result into the memo, which stores it.
TEST_F(TextPagesTest, TheMacroEditorTakesTheTextAndGivesItsResultToTheMemo) {
    TQClass_DrawVarText& variable = AddText<TQClass_DrawVarText>(QStringLiteral("$LONGNAME$"));
    auto* page = Host.Open<TQFRM_RTFVarTextMacro>(variable.GetTextParams());
    ASSERT_TRUE(page);
    // Cancel comes first: it must leave the text unchanged, so the run with OK starts from the
    // same contents.
    for (const bool ok : {false, true}) {
        QString title;
        QString shown;
        // The lambda writes to locals of this loop pass, which is fine because the click below
        // uses it up before they go out of scope.
        Host.AnswerNextDialog([&](QDialog& D) {
            auto* editor = qobject_cast<TQFRM_DLG_EditMakro*>(&D);
            // EXPECT with an explicit return, since ASSERT macros return without a value and
            // cannot be used in a lambda that returns int.
            EXPECT_TRUE(editor);
            if (!editor) return int(mrCancel);
            // The answer function takes the place of the modal loop, so it shows the dialog and
            // lets pending events run before reading the contents.
            editor->show();
            QCoreApplication::processEvents();
            title = D.windowTitle();
            shown = editor->Makro->toPlainText();
            if (!ok) {
                editor->hide();
                return int(mrCancel);
            }
            editor->Makro->setPlainText(QStringLiteral("$LONGNAME$\n$ARNUM$"));
            editor->ButtonOK->click();
            editor->hide();
            // Clicking OK sets the dialog's result, and that is handed back as if the modal loop
            // had ended with it.
            return editor->result();
        });
        page->BTCreate->click();
        EXPECT_EQ(title, GetText(1941));
        // Only the first line is compared, so the editor may hold more after the current text.
        EXPECT_EQ(shown.split(QLatin1Char('\n')).first(), QStringLiteral("$LONGNAME$"));
        EXPECT_EQ(variable.GetTextParams()->Text(), ok ? QStringLiteral("$LONGNAME$\r$ARNUM$") : QStringLiteral("$LONGNAME$"));
        // The editor's result reaches the parameters through the memo, so OK posts one ordinary
        // text change and Cancel none.
        EXPECT_EQ(Host.Posted(), ok ? TPageMessages{TPageHost::Change(202)} : TPageMessages{}) << ok;
    }
    delete page;
}

} // namespace
} // namespace quarvo::test

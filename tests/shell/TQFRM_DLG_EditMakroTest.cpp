/*
 * Opens the macro editor through its Execute functions and checks the text that comes back for the
 * dialog types and the shorter entry functions. SetUp makes the edited object Thing and a handler
 * that shows the dialog and hands it to Script, so a test sets Script before it opens the editor.
 * Script picks a leaf or types a text and ends the dialog with OK, a double click or done. The
 * macro and the names return through reference parameters or as the function's value.
 */
#include "shell/TQFRM_DLG_EditMakro.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoRichEdit.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/richtext/RichTextTestClasses.h"
#include "ui/richtext/TQFRM_BasicRTF.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs Script on the shown macro editor; the dialog's result is what the script left.
class EditMakroTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterRichTextTestClasses();
        Thing = CreateRoot<RichTextThing>();
        ExecModalHandler = [this](QDialog& D) {
            auto& dialog = static_cast<TQFRM_DLG_EditMakro&>(D);
            dialog.show();
            // Lets events left over from showing the dialog run before Script acts on it.
            QCoreApplication::processEvents();
            Script(dialog);
            return dialog.result();
        };
    }
    // Searches column 1, the macro name, and minds the case; column 0 holds the displayed text, so
    // "SAND" is found and "Sand" is not. If nothing matches, the selection stays as it was and
    // null is returned.
    static TQuarvoCxTreeListNode* Pick(TQFRM_DLG_EditMakro& D, const char* MacroName) {
        TQuarvoCxTreeListNode* node =
            D.ParameterList->FindNode(QLatin1String(MacroName), 1, TStringSearchType::stst_CaseSensitive);
        if (node) {
            D.ParameterList->clearSelection();
            node->SetSelected(true);
        }
        return node;
    }
    static void Ok(TQFRM_DLG_EditMakro& D) { QTest::mouseClick(D.ButtonOK, Qt::LeftButton); }
    // Reads the displayed texts in column 0 and leaves out rows that the search has hidden.
    static QStringList VisibleTexts(const TQFRM_DLG_EditMakro& D) {
        QStringList texts;
        for (TQuarvoCxTreeListNode* node : D.ParameterList->AllNodes())
            if (node->Visible()) texts << node->Texts(0);
        return texts;
    }
    std::unique_ptr<RichTextThing> Thing;
    std::function<void(TQFRM_DLG_EditMakro&)> Script;
};

} // namespace

TEST_F(EditMakroTest, EachTypeFormsItsResult) {
    using enum TEditMacroType;
    struct Case {
        TEditMacroType Type;
        const char* Pick;    // the leaf picked, or none
        const char* Typed;   // the memo's text for the writing types
        const char* Result;
    };
    // The writing types return the memo's text without its trailing blanks. The picking types
    // build theirs from the leaf: SAND gives "Sand" as tedmt_sndparam and "$SAND$" as
    // tedmt_formelparam. The latter leaves CLAY without dollar signs, so the form depends on the
    // field as well as on the type.
    const Case cases[] = {
        {tedmt_formel, nullptr, "$SAND$ + 1   ", "$SAND$ + 1"},
        {tedmt_selection, nullptr, "CLAY > 2 ", "CLAY > 2"},
        {tedmt_makro, nullptr, "text $CLAY$  ", "text $CLAY$"},
        {tedmt_sndparam, "SAND", nullptr, "Sand"},
        {tedmt_formelparam, "SAND", nullptr, "$SAND$"},
        {tedmt_formelparam, "CLAY", nullptr, "CLAY"},
        {tedmt_paramdesc, "CLAY", nullptr, "[CLAY]"},
        {tedmt_simpleparam, "CLAY", nullptr, "CLAY"},
    };
    for (const Case& c : cases) {
        QString parentShort, parentLong, longName, shortName;
        bool helpVisible = false;
        Script = [&](TQFRM_DLG_EditMakro& D) {
            helpVisible = D.ButtonHelp->isVisible();
            EXPECT_EQ(D.LBInfo->text(), QStringLiteral("fields of the thing"));
            if (c.Typed) D.Makro->setPlainText(QLatin1String(c.Typed));
            if (c.Pick) {
                // A type that picks starts with OK switched off and gets it only with a selected
                // leaf.
                EXPECT_FALSE(D.ButtonOK->isEnabled()) << "nothing picked yet";
                ASSERT_TRUE(Pick(D, c.Pick));
                EXPECT_TRUE(D.ButtonOK->isEnabled());
            }
            Ok(D);
        };
        // Starts with a text that no case expects, so a macro left unchanged cannot pass for a
        // result.
        QString macro = QStringLiteral("old");
        EXPECT_TRUE(ExecuteMacroDialog(Thing.get(), 7, QStringLiteral("Edit"), QStringLiteral("Fields:"), c.Type, {},
                                       macro, longName, shortName, parentShort, parentLong, QPoint(300, 300)));
        EXPECT_EQ(macro, QLatin1String(c.Result)) << int(c.Type);
        // The help button belongs to the types with a text to write; the picking types hide it.
        EXPECT_EQ(helpVisible, c.Typed != nullptr) << int(c.Type);
        if (c.Pick) {
            // The short name is the plain macro name whatever form the result takes, for example
            // CLAY next to "[CLAY]".
            EXPECT_EQ(shortName, QLatin1String(c.Pick));
        }
    }
}

TEST_F(EditMakroTest, AFormattedMacroIsRTF) {
    Script = [](TQFRM_DLG_EditMakro& D) {
        EXPECT_TRUE(D.MemoPanel->isHidden());
        EXPECT_EQ(D.SubFrameRTF->cxRichEdit1->toPlainText(), QStringLiteral("Depth "));
        // The double click inserts at the cursor. At the end of "Depth " this gives "Depth
        // $SAND$"; elsewhere the field would land inside or before the text.
        D.SubFrameRTF->cxRichEdit1->moveCursor(QTextCursor::End);
        Pick(D, "SAND");
        D.ParameterListDblClick();
        Ok(D);
    };
    QTextEdit source;
    source.setPlainText(QStringLiteral("Depth "));
    // With tedmo_rtf the macro goes in and comes out as RTF, so the test converts it on both sides
    // and compares plain text.
    QString macro = RichEditToRTFText(source);
    EXPECT_TRUE(ExecuteMacroDialog(Thing.get(), 7, QString(), TEditMacroType::tedmt_makro,
                                   {TEditMacroOption::tedmo_rtf}, macro, QPoint()));
    QTextEdit readBack;
    RTFTextToRichEdit(macro, readBack);
    EXPECT_EQ(readBack.toPlainText(), QStringLiteral("Depth $SAND$"));
    EXPECT_TRUE(Thing->GetRTFText().isEmpty()) << "the frame writes nothing into the edited object";
}

TEST_F(EditMakroTest, DoubleClickInsertsALeafOnlyAndPicksWithOK) {
    Script = [](TQFRM_DLG_EditMakro& D) {
        ASSERT_TRUE(Pick(D, ""));  // the group "Soil" has no macro name
        D.ParameterListDblClick();
        EXPECT_TRUE(D.Makro->toPlainText().isEmpty());
        EXPECT_TRUE(D.isVisible()) << "a group neither inserts nor closes";
        Pick(D, "CLAY");
        D.ParameterListDblClick();
        // In a writing type the double click inserts the leaf between dollar signs and leaves the
        // dialog open, so OK is still needed.
        EXPECT_EQ(D.Makro->toPlainText(), QStringLiteral("$CLAY$"));
        Ok(D);
    };
    QString macro;
    EXPECT_TRUE(ExecuteMacroDialog(Thing.get(), 7, QString(), TEditMacroType::tedmt_formel, macro, QPoint()));
    EXPECT_EQ(macro, QStringLiteral("$CLAY$"));

    // This script never presses OK: in a picking type the double click alone has to choose the
    // leaf and confirm.
    Script = [](TQFRM_DLG_EditMakro& D) {
        Pick(D, "NO3");
        D.ParameterListDblClick();
    };
    EXPECT_EQ(ExecuteSimpleParameterDialog(Thing.get(), 7, QString(), QPoint()), QStringLiteral("NO3"));
}

TEST_F(EditMakroTest, EntryFunctionsShapeTheirValues) {
    struct Case {
        std::function<bool(QString&)> Run;
        const char* In;
        const char* Pick;
        const char* Out;
    };
    TQ_Quarvo* thing = Thing.get();
    // The first function returns the displayed name, but "-> LEVEL" as it stands. The bracket form
    // is rebuilt from the new leaf as name, three blanks and macro name, so nothing of "Clay   [
    // CLAY ]" remains. The last one puts a colon before the macro name.
    const Case cases[] = {
        {[&](QString& V) { return ExecuteParameterDialog(thing, 7, QString(), V, QPoint()); }, "", "SAND", "Sand"},
        {[&](QString& V) { return ExecuteParameterDialog(thing, 7, QString(), V, QPoint()); }, "", "-> LEVEL",
         "-> LEVEL"},
        {[&](QString& V) { return ExecuteBracketMacroDialog(thing, 7, QString(), V, QPoint()); }, "Clay   [ CLAY ]",
         "NO3", "Nitrate   [NO3]"},
        {[&](QString& V) { return ExecuteMesParameterDialog(thing, 7, QString(), V, QPoint()); }, "", "NO3", ":NO3"},
    };
    for (const Case& c : cases) {
        Script = [&](TQFRM_DLG_EditMakro& D) {
            Pick(D, c.Pick);
            Ok(D);
        };
        QString value = QLatin1String(c.In);
        EXPECT_TRUE(c.Run(value)) << c.Pick;
        EXPECT_EQ(value, QLatin1String(c.Out)) << c.Pick;
    }
}

TEST_F(EditMakroTest, ReopeningSelectsTheCurrentParameter) {
    using enum TEditMacroType;
    struct Case {
        TEditMacroType Type;
        const char* Macro;
        const char* Selected;
    };
    // The way back from a stored text to its leaf: dollar signs are removed, the brackets are read
    // even with other text before them, and tedmt_sndparam finds NO3 by its displayed name
    // "Nitrate".
    const Case cases[] = {
        {tedmt_formelparam, "$CLAY$", "CLAY"},
        {tedmt_simpleparam, "NO3", "NO3"},
        {tedmt_paramdesc, "x [SAND]", "SAND"},
        {tedmt_sndparam, "Nitrate", "NO3"},
        {tedmt_sndparam, "-> LEVEL", "-> LEVEL"},
    };
    for (const Case& c : cases) {
        QString selected;
        Script = [&](TQFRM_DLG_EditMakro& D) {
            selected = D.ParameterList->SelectedDescriptor();
            // Ends the dialog without a choice, so the macro passed in must come back unchanged.
            D.done(mrCancel);
        };
        QString macro = QLatin1String(c.Macro);
        EXPECT_FALSE(ExecuteMacroDialog(Thing.get(), 7, QString(), c.Type, macro, QPoint()));
        EXPECT_EQ(selected, QLatin1String(c.Selected)) << c.Macro;
        EXPECT_EQ(macro, QLatin1String(c.Macro)) << "cancel keeps the macro";
    }
}

TEST_F(EditMakroTest, SearchFindsCASNumbersUnderTheirGroups) {
    // Set before the editor opens; the CAS numbers then have a column of their own, with index 3.
    Thing->WithCAS = true;
    QStringList byCAS, byName, all;
    int casColumn = -1;
    Script = [&](TQFRM_DLG_EditMakro& D) {
        casColumn = D.CASColumn();
        // The list is filtered as soon as the text changes. Blanks around the search text do not
        // count, and part of a CAS number is enough to find Nitrate.
        D.EDSearch->setText(QStringLiteral(" 14797 "));
        byCAS = VisibleTexts(D);
        // Lower-case "cla" finds "Clay", so the search ignores case. Its group "Soil" stays
        // visible as the parent of a match, and an empty search brings back the 6 rows.
        D.EDSearch->setText(QStringLiteral("cla"));
        byName = VisibleTexts(D);
        D.EDSearch->setText(QString());
        all = VisibleTexts(D);
        D.done(mrCancel);
    };
    QString macro;
    ExecuteMacroDialog(Thing.get(), 7, QString(), TEditMacroType::tedmt_simpleparam, macro, QPoint());
    EXPECT_EQ(casColumn, 3);
    EXPECT_EQ(byCAS, (QStringList{QStringLiteral("Water"), QStringLiteral("Nitrate")}));
    EXPECT_EQ(byName, (QStringList{QStringLiteral("Soil"), QStringLiteral("Clay")}));
    EXPECT_EQ(all.size(), 6);
}

TEST_F(EditMakroTest, WithoutObjectTheListIsEmptyAndOKStaysOff) {
    // Both values start out wrong on purpose, so the checks fail if the script never runs.
    bool okEnabled = true;
    int rows = -1;
    Script = [&](TQFRM_DLG_EditMakro& D) {
        okEnabled = D.ButtonOK->isEnabled();
        rows = int(D.ParameterList->AllNodes().size());
        D.done(mrCancel);
    };
    // A null object is allowed: the dialog still opens, with no rows, and cancelling it gives an
    // empty string.
    EXPECT_EQ(ExecuteSimpleParameterDialog(nullptr, 7, QString(), QPoint()), QString());
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(rows, 0);
}

TEST_F(EditMakroTest, AnEnlargedEditorReopensAtThatSizeAsItsSmallest) {
    QSize opened, minimum;
    Script = [&](TQFRM_DLG_EditMakro& D) {
        opened = D.size();
        minimum = D.minimumSize();
        // The new size is kept although the dialog is cancelled. The first call opens at 600 x 450
        // and the second at 700 x 520, which then is also the smallest size.
        D.resize(700, 520);
        D.done(mrCancel);
    };
    QString macro;
    ExecuteMacroDialog(Thing.get(), 7, QString(), TEditMacroType::tedmt_formel, macro, QPoint());
    // Checked before the second call, because that call overwrites both variables.
    EXPECT_EQ(opened, QSize(600, 450));
    EXPECT_EQ(minimum, QSize(600, 450));
    ExecuteMacroDialog(Thing.get(), 7, QString(), TEditMacroType::tedmt_formel, macro, QPoint());
    EXPECT_EQ(opened, QSize(700, 520));
    EXPECT_EQ(minimum, QSize(700, 520));
}

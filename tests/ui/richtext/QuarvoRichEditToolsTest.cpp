/*
 * Formatting commands are sent to a live QTextEdit, either through the bar's controller or by
 * simulated clicks on its tool buttons, and the outcome is read back from the document's
 * character, block and list formats. The commands work on the editor's current selection, so the
 * tests place the selection first. Button states and boxes are derived from the text under the
 * cursor and are checked beside the text itself. For the colour popup the shared SignEntrySource
 * is pointed at a two-entry palette whose dialog answers from a field, so no real dialog has to
 * open.
 */
#include "ui/richtext/QuarvoRichEditTools.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/SignBox.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include <optional>

using namespace quarvo;

namespace {

// Two named colours and a colour dialog that answers with Answer (or cancels without one).
class TwoColours : public TSignEntrySource {
public:
    // An empty value stands for a cancelled dialog: ExecuteColorDialog then returns false and
    // leaves the caller's colour as it was.
    std::optional<TColor> Answer;
    int DialogCalls = 0;
    bool Available(TSignStyle Style, const TSignTables&) const override { return Style == TSignStyle::sbsColor; }
    int Count(TSignStyle, const TSignTables&) const override { return 2; }
    QString EntryName(TSignStyle, const TSignTables&, int Index) const override {
        return Index == 0 ? QStringLiteral("Red") : QStringLiteral("Blue");
    }
    // This lookup and IndexOfColor report no match whatever they are asked, so the entries can be
    // reached by index alone.
    int IndexOfName(TSignStyle, const TSignTables&, const QString&) const override { return -1; }
    // Red sits in the lowest byte of a TColor, so 0x0000FF is the entry named Red and 0xFF0000 the
    // one named Blue. The index order must match EntryName.
    TColor ColorOfEntry(TSignStyle, const TSignTables&, int Index) const override {
        return Index == 0 ? 0x0000FF : 0xFF0000;
    }
    int IndexOfColor(TSignStyle, const TSignTables&, TColor) const override { return -1; }
    bool ExecuteColorDialog(QWidget*, TColor& Color, const QString&) override {
        // Counted before the answer is looked at, so a cancelled dialog counts as well.
        ++DialogCalls;
        if (!Answer) return false;
        Color = *Answer;
        return true;
    }
};

// An editor holding "one two" with the bar over all fifteen buttons and both boxes.
class RichEditToolsTest : public QuarvoTest {
protected:
    // The controls are children of Window, which deletes them. Bar is declared after Window and
    // therefore destroyed before it, while the controls still exist.
    void SetUp() override {
        QuarvoTest::SetUp();
        Edit = new QTextEdit(&Window);
        FontCB = new QFontComboBox(&Window);
        SizeCB = new QComboBox(&Window);
        for (QToolButton*& b : Buttons) b = new QToolButton(&Window);
        // The tests address buttons by their index here: 1 is italic, 3 and 4 subscript and
        // superscript, 6 centred, 8 and 9 text and background colour, 10 and 11 bullets and
        // numbering, 12 and 13 less and more indent, 14 the character map. Reordering the array
        // changes what their clicks mean.
        Bar = std::make_unique<TRichEditWithButtons>(
            TSchriftArtBtn{Buttons[0], Buttons[1], Buttons[2], Buttons[3], Buttons[4]},
            TPositionColorBtn{Buttons[5], Buttons[6], Buttons[7], Buttons[8], Buttons[9]},
            TFuncBtn{Buttons[10], Buttons[11], Buttons[12], Buttons[13], Buttons[14]}, Edit, FontCB, SizeCB);
        Edit->setPlainText(QStringLiteral("one two"));
    }
    // The anchor goes to From and the cursor to To, so Select(0, 3) marks "one", and equal values
    // leave just a caret.
    void Select(int From, int To) {
        QTextCursor c = Edit->textCursor();
        c.setPosition(From);
        c.setPosition(To, QTextCursor::KeepAnchor);
        Edit->setTextCursor(c);
    }
    QTextCharFormat FormatAt(int Position) const {
        QTextCursor c(Edit->document());
        // A cursor reports the format of the character before it, hence the step of one:
        // FormatAt(0) puts the cursor at 1 and reads the "o" of "one".
        c.setPosition(Position + 1);
        return c.charFormat();
    }
    QWidget Window;
    QTextEdit* Edit;
    QFontComboBox* FontCB;
    QComboBox* SizeCB;
    QToolButton* Buttons[15];
    std::unique_ptr<TRichEditWithButtons> Bar;
};

} // namespace

TEST_F(RichEditToolsTest, FontSizeBoxesListTwentyThreeSizes) {
    QComboBox box;
    TCBController(&box).FillCBWitValues();
    ASSERT_EQ(box.count(), 23);
    EXPECT_EQ(box.currentIndex(), 0) << "the controller selects the first size";
    for (const char* size : {"8", "12", "14", "15", "17", "19", "28", "36", "48", "72"})
        EXPECT_GE(box.findText(QLatin1String(size)), 0) << size;
    EXPECT_EQ(box.findText(QStringLiteral("13")), -1);

    EXPECT_EQ(SizeCB->count(), 23);
    EXPECT_EQ(SizeCB->currentIndex(), -1) << "the button bar fills without selecting";
    Select(0, 3);
    // Size 13 can be set on the text although the box does not offer it. The box lists choices and
    // does not limit the controller.
    Bar->Controller()->SetFontSize(13);
    Bar->RefreshBoxes();
    EXPECT_EQ(SizeCB->currentIndex(), -1) << "a size not listed selects none";
    Bar->Controller()->SetFontSize(17);
    Bar->RefreshBoxes();
    EXPECT_EQ(SizeCB->currentText(), QStringLiteral("17"));
}

TEST_F(RichEditToolsTest, ChangeStyleTogglesOnlyASelection) {
    Select(0, 3);
    Bar->Controller()->ChangeStyle({TFontStyle::fsBold});
    EXPECT_EQ(FormatAt(0).fontWeight(), QFont::Bold) << "a plain selection becomes bold";
    // Position 4 is the "t" of "two", outside the selection, so the change must stop at the
    // selection's end.
    EXPECT_NE(FormatAt(4).fontWeight(), QFont::Bold);
    Bar->Controller()->ChangeStyle({TFontStyle::fsBold});
    EXPECT_NE(FormatAt(0).fontWeight(), QFont::Bold) << "a bold selection loses bold";

    // The caret stands between "t" and "w". The characters on both sides, 4 and 5, are checked,
    // since a change without a selection could spill onto either.
    Select(5, 5);
    Bar->Controller()->ChangeStyle({TFontStyle::fsBold});
    EXPECT_NE(FormatAt(4).fontWeight(), QFont::Bold) << "an empty selection changes nothing";
    EXPECT_NE(FormatAt(5).fontWeight(), QFont::Bold);

    Select(0, 3);
    // The same toggle is now reached through a button, which also has to update its own checked
    // state.
    QTest::mouseClick(Buttons[1], Qt::LeftButton);
    EXPECT_TRUE(FormatAt(0).fontItalic());
    EXPECT_TRUE(Buttons[1]->isChecked()) << "the italic button shows the state";
}

TEST_F(RichEditToolsTest, ScriptButtonsNeedASelectionAndToggle) {
    Select(2, 2);
    QTest::mouseClick(Buttons[3], Qt::LeftButton);
    EXPECT_EQ(Bar->Controller()->GetScriptStyle(), TRESubscriptFormat::cfNormal);
    EXPECT_FALSE(Buttons[3]->isChecked()) << "without a selection the button states are only refreshed";

    Select(0, 3);
    QTest::mouseClick(Buttons[3], Qt::LeftButton);
    EXPECT_EQ(FormatAt(1).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_TRUE(Buttons[3]->isChecked());
    // Subscript and superscript are two values of one vertical alignment, so choosing the second
    // replaces the first and the subscript button must come up.
    QTest::mouseClick(Buttons[4], Qt::LeftButton);
    EXPECT_EQ(FormatAt(1).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_FALSE(Buttons[3]->isChecked());
    // A second click on the active button returns to normal instead of setting superscript again.
    QTest::mouseClick(Buttons[4], Qt::LeftButton);
    EXPECT_EQ(FormatAt(1).verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST_F(RichEditToolsTest, NumberingStaysOnUntilItsButtonSwitchesItOff) {
    Select(0, 0);
    Bar->Controller()->SetNumbering();
    // The repeated call is deliberate: SetNumbering switches on and does not toggle, so the list
    // must survive it. Only the button switches it off.
    Bar->Controller()->SetNumbering();
    ASSERT_TRUE(Edit->textCursor().currentList());
    EXPECT_EQ(Bar->Controller()->GetNumbering(), TRENumberingStyle::ns_Number);
    const QTextListFormat format = Edit->textCursor().currentList()->format();
    EXPECT_EQ(format.style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(format.numberSuffix(), QStringLiteral("."));

    // The list was made through the controller, not by a click, so the buttons are brought up to
    // date before their state is read.
    Bar->RefreshButtons();
    EXPECT_TRUE(Buttons[11]->isChecked());
    QTest::mouseClick(Buttons[11], Qt::LeftButton);
    EXPECT_EQ(Bar->Controller()->GetNumbering(), TRENumberingStyle::ns_None);
    EXPECT_FALSE(Buttons[11]->isChecked());

    QTest::mouseClick(Buttons[10], Qt::LeftButton);
    ASSERT_TRUE(Edit->textCursor().currentList());
    EXPECT_EQ(Edit->textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_TRUE(Buttons[10]->isChecked());
    EXPECT_FALSE(Buttons[11]->isChecked());
}

TEST_F(RichEditToolsTest, IndentAlignmentAndBackground) {
    Select(0, 3);
    // One click moves the first-line indent by 10. From 0 this gives -10, so negative values are
    // allowed, and the two clicks on the other button lead from -10 over 0 to 10.
    QTest::mouseClick(Buttons[12], Qt::LeftButton);
    EXPECT_EQ(Edit->textCursor().blockFormat().textIndent(), -10);
    QTest::mouseClick(Buttons[13], Qt::LeftButton);
    QTest::mouseClick(Buttons[13], Qt::LeftButton);
    EXPECT_EQ(Edit->textCursor().blockFormat().textIndent(), 10);

    QTest::mouseClick(Buttons[6], Qt::LeftButton);
    // alignment() is a set of flags that may carry a vertical part too, hence the bit test instead
    // of a comparison.
    EXPECT_TRUE(Edit->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(Buttons[6]->isChecked());
    EXPECT_FALSE(Buttons[5]->isChecked());

    Bar->Controller()->SetBackColor(0x00FF00);
    EXPECT_EQ(Bar->Controller()->GetBackColor(), TColor(0x00FF00));
}

TEST_F(RichEditToolsTest, CtrlAAloneSelectsAll) {
    Select(1, 1);
    // With Shift held the shortcut must not select. The caret starts without a selection, so
    // whatever is selected later comes from the keys.
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Edit->textCursor().hasSelection());
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Edit->textCursor().selectedText(), QStringLiteral("one two"));
}

TEST_F(RichEditToolsTest, ColourPopupListsThePaletteAndKeepsItsColourOnCancel) {
    TColor reported = 0;
    int reports = 0;
    {
        TQuarvoColorPopup bare;
        ASSERT_EQ(bare.actions().size(), 1) << "without a palette only the user-defined item";
        EXPECT_EQ(bare.actions()[0]->objectName(), QStringLiteral("PMCust"));
    }
    TwoColours palette;
    SignEntrySource = &palette;
    TQuarvoColorPopup popup;
    popup.OnColorChange = [&](QObject*, int C) {
        reported = TColor(C);
        ++reports;
    };
    // Two palette entries and the user-defined item make three.
    ASSERT_EQ(popup.actions().size(), 3);
    EXPECT_EQ(popup.actions()[0]->objectName(), QStringLiteral("PMC0"));
    EXPECT_EQ(popup.actions()[1]->text(), QStringLiteral("Blue       "));
    EXPECT_EQ(popup.actions()[2]->text(), GetText(1219) + QStringLiteral("...       "));
    // The user-defined item carries the index just past the palette's last entry, 2 for two
    // colours.
    EXPECT_EQ(GetTag(popup.actions()[2]), 2);

    popup.Color = 0x123456;
    popup.ItemClick(popup.actions()[2]);
    EXPECT_EQ(palette.DialogCalls, 1);
    EXPECT_EQ(popup.Color, TColor(0x123456)) << "a cancelled dialog changes nothing";
    EXPECT_EQ(reports, 0);

    palette.Answer = 0x00AA00;
    // The confirmed dialog gives the first report and the palette entry below the second. The
    // cancelled call gave none, so the count ends at 2.
    popup.ItemClick(popup.actions()[2]);
    EXPECT_EQ(popup.Color, TColor(0x00AA00));
    popup.ItemClick(popup.actions()[1]);
    EXPECT_EQ(reported, TColor(0xFF0000));
    EXPECT_EQ(reports, 2);
}

TEST_F(RichEditToolsTest, TheChosenColourGoesToItsDestination) {
    Select(0, 3);
    Bar->ColorPopup()->hide();
    // The click records where the next colour goes, 2 for the background and 1 for the text. The
    // popup is then hidden and the choice delivered by calling ColorChange directly.
    QTest::mouseClick(Buttons[9], Qt::LeftButton);
    Bar->ColorPopup()->hide();
    EXPECT_EQ(Bar->ColorDestination(), 2);
    Bar->ColorChange(nullptr, 0x0000FF);
    // The lowest byte of 0x0000FF is red, so it arrives as QColor(255, 0, 0). With the channels
    // swapped it would be blue.
    EXPECT_EQ(FormatAt(0).background().color(), QColor(255, 0, 0));
    QTest::mouseClick(Buttons[8], Qt::LeftButton);
    Bar->ColorPopup()->hide();
    EXPECT_EQ(Bar->ColorDestination(), 1);
    Bar->ColorChange(nullptr, 0xFF0000);
    EXPECT_EQ(FormatAt(0).foreground().color(), QColor(0, 0, 255));
}

TEST_F(RichEditToolsTest, WrappersNeedAnEditor) {
    try {
        TcxREScript script(nullptr);
        // Reached when the constructor accepts the null editor; a throw skips it and lands in the
        // handler.
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Fehlermeldung"));
    }
}

TEST_F(RichEditToolsTest, CharacterMapRunsTheProgramOfTheUserSetting) {
    EXPECT_FALSE(Buttons[14]->isEnabled()) << "no program set";
    // The setting is written before the second bar is constructed. The fixture's bar was built
    // without it, which is why its button is disabled.
    UserRegWriteString(QStringLiteral("System"), QString(), QStringLiteral("CharMapProgram"),
                       QStringLiteral("/nonexistent/charmap-tool"));
    QToolButton charmap;
    // Apart from the editor and the one button the bar gets no controls, so it has to cope with
    // missing buttons and boxes.
    TRichEditWithButtons bar({}, {}, TFuncBtn{nullptr, nullptr, nullptr, nullptr, &charmap}, Edit, nullptr, nullptr);
    EXPECT_TRUE(charmap.isEnabled());
    try {
        // The path names no existing program, so starting it fails, and the error must tell the
        // user which program was meant.
        bar.CharmapClick();
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(QStringLiteral("/nonexistent/charmap-tool"))) << E.Message;
    }
}

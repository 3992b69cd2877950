/*
 * Checks the edit controls through key presses, focus changes and direct calls: which keys they
 * let through, how a value is formatted, read back and limited, and how properties objects create
 * and configure editors. Tests that depend on the focus put the editor on the fixture's form with
 * Show and move the focus away with Leave, which is when limits are written into the text and
 * error icons appear. Tests of plain values use editors without a parent.
 */
#include "ui/controls/QuarvoCxEdit.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <cmath>
#include <limits>

using namespace quarvo;

namespace {

// Static, so the beep hook needs no capture and does not depend on the life of a fixture object.
// SetUp puts it back to 0 for each test.
int Beeps = 0;

// A shown form with the editor under test (focused) and a second edit to move the focus to; beeps are counted.
class CxEditTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Beeps = 0;
        MessageBeepHook = [] { ++Beeps; };
        Other = new QLineEdit(&Form);
        Other->setGeometry(10, 80, 120, 26);
    }
    // Expects an editor whose parent is Form. The form is shown and activated before the focus is
    // set, because Qt gives the keyboard focus to a widget in the active window only. The pointer
    // comes back unchanged, so creating and showing fit into one expression.
    template <class T>
    T* Show(T* Editor) {
        Editor->setGeometry(10, 10, 160, 26);
        Form.show();
        QApplication::setActiveWindow(&Form);
        Editor->setFocus();
        return Editor;
    }
    void Leave() { Other->setFocus(); }
    // As Qt parent it owns Other and the editors the tests create with new on it. They live until
    // the fixture is destroyed, which is after the locals of the test body are gone.
    QWidget Form;
    QLineEdit* Other = nullptr;
};

} // namespace

TEST_F(CxEditTest, NumericTypingFilter) {
    auto* edit = Show(new TQuarvoCxNumericEdit(&Form));
    // The arguments are decimals, signed, exponent and general: here two decimals and none of the
    // others.
    edit->DefineFloatInput(2, false, false, false);
    edit->setText(QStringLiteral("1.25"));
    edit->setCursorPosition(4);
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("1.25")) << "a digit beyond the decimals at the end";
    // The caret stands between the point and the 2. Both decimals are taken, so inserting would
    // give 1.725; the 7 takes the place of the 2 instead.
    edit->setCursorPosition(2);
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("1.75")) << "replaces the character right of the caret";
    QTest::keyClicks(edit, QStringLiteral("."));
    EXPECT_EQ(edit->text(), QStringLiteral("1.75")) << "a second separator";

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("-3x"));
    EXPECT_EQ(edit->text(), QStringLiteral("3")) << "unsigned: minus and letters dropped";
    EXPECT_EQ(Beeps, 0);
    edit->SetSigned(true);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("-3"));
    EXPECT_EQ(edit->text(), QStringLiteral("-3"));

    // With general input the limit of 0 decimals does not keep out an exponent: 1e5 is accepted
    // and reads as 100000.
    edit->DefineFloatInput(0, false, false, true);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1e5"));
    EXPECT_EQ(edit->text(), QStringLiteral("1e5"));
    EXPECT_TRUE(edit->IsDisplayValueValid());
    EXPECT_EQ(edit->Value(), 100000.0);
    // setText goes past the key filter, so a text such as 1.2.3 can still get in.
    // IsDisplayValueValid is the check that catches it.
    edit->setText(QStringLiteral("1.2.3"));
    EXPECT_FALSE(edit->IsDisplayValueValid());
    edit->DefineIntegerInput();
    edit->setText(QStringLiteral("1.5"));
    EXPECT_FALSE(edit->IsDisplayValueValid()) << "an integer edit takes no decimals";
    // An empty text counts as valid even though it holds no number.
    edit->setText(QString());
    EXPECT_TRUE(edit->IsDisplayValueValid());
}

TEST_F(CxEditTest, NumericFormattingAndStoredText) {
    struct Case {
        int Decimals;
        bool Exponent, General, EmptyZero;
        double Value;
        const char* Shown;
        const char* Stored;
    };
    // The shown text follows the exponent and general flags, while the stored text follows
    // Decimals alone: 0.1 with 0 decimals and general shows 0.1 but stores 0. Halves go to the
    // even neighbour, so 2.5 gives 2 and 3.5 gives 4, and 1234.5 is stored as 1234. EmptyZero
    // blanks both texts for a value of 0, whatever the decimals.
    const Case cases[] = {
        {0, false, false, true, 0, "", ""},
        {2, false, false, true, 0, "", ""},
        {0, false, false, false, 0, "0", "0"},
        {2, false, false, false, 0, "0.00", "0.00"},
        {0, false, false, true, 2.5, "2", "2"},
        {0, false, false, true, 3.5, "4", "4"},
        {3, false, false, true, 1.23456, "1.235", "1.235"},
        {0, false, true, true, 0.1, "0.1", "0"},
        {0, false, true, true, 1234567.125, "1234567.125", "1234567"},
        {0, true, false, true, 1234.5, "1.2345E+3", "1234"},
    };
    // A new editor for each case, so that no setting carries over from the one before.
    for (const Case& c : cases) {
        TQuarvoCxNumericEdit edit;
        edit.DefineFloatInput(c.Decimals, true, c.Exponent, c.General);
        edit.SetEmptyZero(c.EmptyZero);
        edit.SetValue(c.Value);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.Shown)) << c.Value;
        EXPECT_EQ(edit.AsQuarvoNumericText(), QString::fromUtf8(c.Stored)) << c.Value;
    }
    // The separator of the format settings reaches the shown text only; the stored text keeps the
    // point, so it reads the same under any setting.
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    TQuarvoCxNumericEdit edit;
    edit.SetDecimals(2);
    edit.SetValue(1.5);
    EXPECT_EQ(edit.text(), QStringLiteral("1,50"));
    EXPECT_EQ(edit.AsQuarvoNumericText(), QStringLiteral("1.50"));

    // The two classes start out differently: TQuarvoCxNumericEdit has EmptyZero on from the start,
    // while TQuarvoNumericEdit shows a 0.
    EXPECT_TRUE(TQuarvoCxNumericEdit().EmptyZero());
    TQuarvoNumericEdit designable;
    designable.SetValue(0);
    EXPECT_EQ(designable.text(), QStringLiteral("0"));
}

TEST_F(CxEditTest, NumericLimitsReadAndLeave) {
    auto* edit = Show(new TQuarvoCxNumericEdit(&Form));
    edit->SetMinValue(1);
    edit->SetMaxValue(10);
    edit->setText(QString());
    EXPECT_EQ(edit->Value(), 1.0) << "an empty text reads MinValue";
    // A text that is no number reads like an empty one, as 1, the MinValue.
    edit->setText(QStringLiteral("abc"));
    EXPECT_EQ(edit->Value(), 1.0);
    QTest::keyClicks(edit, QString());
    // Reading the value applies the limits without touching the text: 15 reads as 10 while the
    // edit still shows 15. Only leaving the edit rewrites the text to 10, with one beep.
    edit->setText(QStringLiteral("15"));
    EXPECT_EQ(edit->Value(), 10.0);
    EXPECT_EQ(edit->text(), QStringLiteral("15"));
    Leave();
    EXPECT_EQ(edit->text(), QStringLiteral("10"));
    EXPECT_EQ(Beeps, 1);

    edit->setFocus();
    edit->setText(QStringLiteral("5"));
    Leave();
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_EQ(Beeps, 1) << "a value within the limits stays";

    // Setting both limits to 0 switches the check off, which is why 150 survives leaving the edit.
    // A range that allows just the value 0 can't be expressed this way.
    edit->SetMinValue(0);
    edit->SetMaxValue(0);
    edit->setFocus();
    edit->setText(QStringLiteral("2.5"));
    EXPECT_EQ(edit->ValueInt(), 2) << "halves to even";
    edit->setText(QStringLiteral("150"));
    Leave();
    EXPECT_EQ(edit->text(), QStringLiteral("150")) << "equal limits limit nothing";
    EXPECT_EQ(edit->Value(), 150.0);
}

TEST_F(CxEditTest, PropertiesAssignAndFactory) {
    TQuarvoCxNumericEditProperties source;
    source.SetDecimals(3);
    source.SetSigned(true);
    source.SetEmptyZero(false);
    source.SetMinValue(-1);
    source.SetMaxValue(5);
    source.SetReadOnly(true);

    // Created without a parent, the editor belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QWidget> created(source.CreateEditor(nullptr));
    auto* edit = qobject_cast<TQuarvoCxNumericEdit*>(created.get());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Decimals(), 3);
    EXPECT_TRUE(edit->Signed());
    EXPECT_FALSE(edit->EmptyZero());
    EXPECT_EQ(edit->MaxValue(), 5.0);
    EXPECT_TRUE(edit->isReadOnly());

    // From another class only the common part: the numeric settings stay.
    TQuarvoCxButtonEditProperties other;
    // The other properties are still at their defaults, so ReadOnly going from true back to false
    // shows that the common part was copied. The counter is attached after the editor is set up,
    // so it sees the assignment alone.
    int notifications = 0;
    edit->Properties().OnPropertiesChanged = [&] { ++notifications; };
    edit->Properties().Assign(other);
    EXPECT_EQ(edit->Decimals(), 3);
    EXPECT_FALSE(edit->Properties().ReadOnly());
    EXPECT_EQ(notifications, 1) << "one notification for the whole assignment";

    // Each registered name has to lead to a factory whose editor is of the class the properties
    // name. className includes the namespace, so quarvo:: is put in front. An editor class without
    // its own Q_OBJECT would report its base class here and fail.
    for (const char* name : {"QuarvoCxNumericEditProperties", "QuarvoCxButtonEditProperties", "QuarvoCxComboBoxProperties"}) {
        const TCxEditPropertiesFactory factory = FindCxEditPropertiesClass(QString::fromUtf8(name));
        ASSERT_TRUE(factory) << name;
        std::unique_ptr<TQuarvoCxEditProperties> properties = factory();
        std::unique_ptr<QWidget> editor(properties->CreateEditor(nullptr));
        EXPECT_EQ(QString::fromUtf8(editor->metaObject()->className()), QStringLiteral("quarvo::") + properties->ContainerClassName());
    }
    // A name that is not registered gives an empty factory, which tests as false; callers have to
    // check it before the call.
    EXPECT_FALSE(FindCxEditPropertiesClass(QStringLiteral("QuarvoCxTextEditProperties")));

    TQuarvoCxComboBoxProperties combo;
    combo.Items().Add(QStringLiteral("Sand"));
    combo.Items().Add(QStringLiteral("Clay"));
    std::unique_ptr<QWidget> comboEditor(combo.CreateEditor(nullptr));
    auto* box = qobject_cast<TQuarvoPxComboBox*>(comboEditor.get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->Properties().DropDownListStyle(), TcxEditDropDownListStyle::lsEditList);
    EXPECT_FALSE(QPixmap(TQuarvoCxComboBoxProperties::ButtonGlyphResource()).isNull());
}

TEST_F(CxEditTest, DateAndTimeEmptyValues) {
    TQuarvoCxDateEdit date;
    // A date edit drops the fraction, which is the time of day: 45000.75 reads back as 45000.
    // After AsDateTime the fraction is kept.
    date.SetQuarvoDate(45000.75);
    EXPECT_EQ(date.QuarvoDate(), 45000.0);
    // Zero, negative values and NaN all mean no date and read back as 0. NaN needs its own look,
    // since every ordering comparison with it is false.
    for (double empty : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        date.SetQuarvoDate(empty);
        EXPECT_EQ(date.text(), QString()) << empty;
        EXPECT_EQ(date.QuarvoDate(), 0.0);
    }
    TQuarvoCxDateEdit dateTime;
    dateTime.AsDateTime();
    dateTime.SetQuarvoDate(45000.75);
    EXPECT_DOUBLE_EQ(dateTime.QuarvoDate(), 45000.75);

    // An unreadable text reads as 0, just like an empty edit, so the value alone does not tell the
    // two apart; IsValid does.
    date.setText(QStringLiteral("no date"));
    EXPECT_FALSE(date.IsValid());
    EXPECT_EQ(date.QuarvoDate(), 0.0);

    TQuarvoCxTimeEdit time;
    // A new time edit shows 00:00 but reads as empty, so an edit nobody has filled is not taken
    // for midnight. A time that is set comes back with two-digit hours: 7:30 as 07:30.
    EXPECT_EQ(time.text(), QStringLiteral("00:00"));
    EXPECT_EQ(time.QuarvoTime(), QString());
    time.SetQuarvoTime(QStringLiteral("7:30"));
    EXPECT_EQ(time.QuarvoTime(), QStringLiteral("07:30"));
    time.SetQuarvoTime(QString());
    EXPECT_EQ(time.QuarvoTime(), QString());
}

TEST_F(CxEditTest, DateEditF2OpensCalendarAndErrorIconFollowsText) {
    auto* date = Show(new TQuarvoCxDateEdit(&Form));
    QTest::keyClick(date, Qt::Key_F2);
    EXPECT_TRUE(date->Popup()->isVisible());
    // The calendar is closed and the focus given back first, so that Leave really takes the focus
    // away from the edit with the bad text in it.
    date->Popup()->hide();
    date->setFocus();
    QTest::keyClicks(date, QStringLiteral("xx"));
    Leave();
    EXPECT_TRUE(date->ErrorIconVisible());
    // A valid date set from code removes the icon at once, without another change of focus.
    date->SetQuarvoDate(45000);
    EXPECT_FALSE(date->ErrorIconVisible());
}

TEST_F(CxEditTest, BlobEditKeepsTheTextsLineBreaksAndReadOnlyOnlyShowsTheMemo) {
    // A text with LF line breaks keeps them; an untouched memo leaves even trailing blanks alone.
    auto* blob = Show(new TQuarvoCxBlobEdit(&Form));
    blob->setText(QStringLiteral("one\ntwo "));
    blob->DropDown();
    blob->CloseUp(true);
    EXPECT_EQ(blob->text(), QStringLiteral("one\ntwo "));
    EXPECT_FALSE(blob->isModified());
    blob->DropDown();
    // The caret is moved to the start explicitly, so the 0 lands before "one" wherever DropDown
    // leaves the caret.
    blob->Memo()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(blob->Memo(), QStringLiteral("0"));
    blob->CloseUp(true);
    EXPECT_EQ(blob->text(), QStringLiteral("0one\ntwo "));
    EXPECT_TRUE(blob->isModified());
    // Read-only (from the column's properties): the memo shows the text and takes nothing.
    TQuarvoCxBlobEditProperties properties;
    properties.SetReadOnly(true);
    // The editor has both a Qt parent and a unique_ptr. The unique_ptr goes first, at the end of
    // the test, and a QObject being destroyed removes itself from its parent, so it is not deleted
    // twice.
    std::unique_ptr<QWidget> editor(properties.CreateEditor(&Form));
    auto* readOnly = qobject_cast<TQuarvoCxBlobEdit*>(editor.get());
    ASSERT_NE(readOnly, nullptr);
    readOnly->setText(QStringLiteral("kept"));
    readOnly->DropDown();
    EXPECT_TRUE(readOnly->Memo()->isReadOnly());
    EXPECT_FALSE(readOnly->OKButton()->isVisible());
    // setPlainText works on a read-only memo too, so the memo now differs from the edit.
    // CloseUp(true) still has to leave the edit's text as it was.
    readOnly->Memo()->setPlainText(QStringLiteral("changed"));
    readOnly->CloseUp(true);
    EXPECT_EQ(readOnly->text(), QStringLiteral("kept"));
}

TEST_F(CxEditTest, MaskEditMessageAndEmptyForm) {
    auto* mask = Show(new TQuarvoCxMaskEdit(&Form));
    mask->SetEditMask(QStringLiteral("AAA;0; "));
    // An empty edit passes the validation even though the mask asks for three characters; it is
    // the partly filled one, a1, that fails.
    EXPECT_TRUE(mask->IsEmpty());
    QString error;
    EXPECT_TRUE(mask->ValidateEdit(error));
    QTest::keyClicks(mask, QStringLiteral("a1"));
    EXPECT_FALSE(mask->IsEmpty());
    EXPECT_FALSE(mask->ValidateEdit(error));
    // The default message names only the mask part before the first semicolon, AAA. A message set
    // with SetValidateMessage replaces it entirely.
    EXPECT_EQ(error, Format(GetText(1638), {QStringLiteral("AAA")}));
    Leave();
    EXPECT_TRUE(mask->ErrorIconVisible());
    mask->SetValidateMessage(QStringLiteral("Three characters"));
    EXPECT_FALSE(mask->ValidateEdit(error));
    EXPECT_EQ(error, QStringLiteral("Three characters"));
    mask->setFocus();
    // Position 2 is the free place behind a1, so the b completes the mask to a1b.
    mask->setCursorPosition(2);
    QTest::keyClicks(mask, QStringLiteral("b"));
    EXPECT_TRUE(mask->ValidateEdit(error));

    // In a Qt input mask 9 is a required digit and 0 an optional one, so the two change places. H
    // is a plain character in the edit mask but a hexadecimal digit in Qt, so it gets a backslash.
    // Where the mask names no blank character, the underscore is used.
    EXPECT_EQ(EditMaskToInputMask(QStringLiteral("00:00;1;_")), QStringLiteral("99:99;_"));
    EXPECT_EQ(EditMaskToInputMask(QStringLiteral("L9-a")), QStringLiteral("A0-n;_"));
    EXPECT_EQ(EditMaskToInputMask(QStringLiteral("\\AH")), QStringLiteral("\\A\\H;_"));
}

TEST_F(CxEditTest, EditOnceLocksAfterFirstEntry) {
    auto* edit = new TQuarvoCxTextEdit(&Form);
    edit->SetEditOnce(true);
    // The text is set before the editor is shown and focused, so it counts as content already
    // entered and the edit is locked from the first key.
    edit->setText(QStringLiteral("abc"));
    Show(edit);
    EXPECT_TRUE(edit->ContentDetected());
    QTest::keyClicks(edit, QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    // Delete gets through the lock where Backspace does not: it empties the whole text at once and
    // opens the edit for a new entry.
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_FALSE(edit->ContentDetected());
    QTest::keyClicks(edit, QStringLiteral("new"));
    EXPECT_EQ(edit->text(), QStringLiteral("new"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_EQ(edit->text(), QStringLiteral("new")) << "Enter with a text locks again";

    auto* free = new TQuarvoCxTextEdit(&Form);
    free->setText(QStringLiteral("abc"));
    free->setFocus();
    free->setCursorPosition(3);
    QTest::keyClicks(free, QStringLiteral("x"));
    EXPECT_EQ(free->text(), QStringLiteral("abcx")) << "without EditOnce nothing locks";
}

TEST_F(CxEditTest, SpellHandlerMarksAreDrawnUnderTheText) {
    auto* edit = Show(new TQuarvoCxNumericEdit(&Form));
    edit->SetGeneral(true);
    edit->setText(QStringLiteral("123 456"));
    int calls = 0;
    int lastPos = -1;
    QWidget* LastEditor = nullptr;
    // The sender is a TObject wrapper, not the widget itself, which has to be fetched through
    // Editor. Each run adds one mark over the first three characters and removes none, so a list
    // that stays at one mark shows that it is emptied before each run.
    const TQ_EditSpellCheck handler = [&](TObject* Sender, TQuarvoEditSpellChecker& Checker) {
        ++calls;
        lastPos = Checker.CursorPos();
        auto* sender = dynamic_cast<TQuarvoCxEditSender*>(Sender);
        LastEditor = sender ? sender->Editor() : nullptr;
        Checker.SpellElements().push_back(std::make_unique<TSpellElement>(0, TSpellErrorType::mispct_Error, Checker.Content().left(3)));
    };
    // Switching the check on runs the handler straight away, without waiting for a key.
    edit->SpellCheckChanged(true, handler);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastPos, 0);
    EXPECT_EQ(LastEditor, edit);
    ASSERT_NE(edit->EditSpellChecker(), nullptr);
    EXPECT_EQ(edit->EditSpellChecker()->SpellElements().size(), 1u) << "the marks are renewed on each run";

    // From the end of the seven characters, the typed 7 moves the caret to 8, which is the
    // position the handler is given.
    edit->setCursorPosition(7);
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(lastPos, 8);
    EXPECT_EQ(edit->EditSpellChecker()->SpellElements().size(), 1u);

    const QRect band = LineEditUnderlineBand(*edit);
    ASSERT_FALSE(band.isEmpty());
    const auto darkPixelsInBand = [&] {
        const QImage image = edit->grab().toImage();
        int dark = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) ++dark;
        return dark;
    };
    // The count with the mark is compared with the count without it instead of with a fixed
    // number, because parts of the text or the frame may be dark in the band as well.
    const int marked = darkPixelsInBand();
    edit->SpellCheckChanged(false, handler);
    EXPECT_EQ(edit->EditSpellChecker(), nullptr);
    EXPECT_GT(marked, darkPixelsInBand()) << "the mark is drawn in the band under the text";

    auto* button = new TQuarvoPxButtonEdit(&Form);
    button->setGeometry(10, 40, 160, 26);
    button->show();
    button->SetOnEditSpellCheck(handler);
    // Taken after the handler is set, so a run caused by setting it would not be counted as the
    // one caused by the focus.
    const int before = calls;
    button->setFocus();
    EXPECT_EQ(calls, before + 1) << "a change of focus runs the check";
    EXPECT_EQ(LastEditor, button);
    EXPECT_EQ(lastPos, 0);
    button->SetOnEditSpellCheck(nullptr);  // the handler's counters end with this test
}

TEST_F(CxEditTest, InsertTextKeepsTheTextAroundTheCaret) {
    TQuarvoCxTextEdit edit;
    edit.setText(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    edit.setModified(false);
    // The last argument is the caret's place within the inserted text: inserted at 1, with 1
    // added, the caret ends at 2, between the brackets.
    CxEditInsertText(&edit, QStringLiteral("()"), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("a()b"));
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_TRUE(edit.isModified());
}

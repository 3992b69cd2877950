#include "ui/controls/QuarvoEditControls.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoImages.h"
#include "support/QuarvoTest.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace quarvo;

namespace {

class EditControlsTest : public QuarvoTest {};

// A shown form with a button edit and a descriptor list, the button edit focused.
struct EditForm {
    QWidget Form;
    TQuarvoButtonEdit* Edit = new TQuarvoButtonEdit(&Form);
    TQuarvoCBDropDownList* List = new TQuarvoCBDropDownList(&Form);
    EditForm() {
        Edit->setGeometry(10, 10, 150, 24);
        List->setGeometry(10, 50, 150, 24);
        List->addItems({QStringLiteral("Sand [S]"), QStringLiteral("Clay [CL] [soft]"), QStringLiteral("Name [a[b]]"),
                        QStringLiteral("Level [12]"), QStringLiteral("Level [x]"), QStringLiteral("Plain")});
        Form.show();
        QApplication::setActiveWindow(&Form);
        Edit->setFocus();
    }
};

} // namespace

TEST_F(EditControlsTest, ButtonEditClicksOnF2AndInsertsNoEnter) {
    EditForm f;
    QSignalSpy clicks(f.Edit, &TQuarvoButtonEdit::ButtonClick);
    QTest::keyClicks(f.Edit, QStringLiteral("ab"));
    QTest::keyClick(f.Edit, Qt::Key_F2);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(f.Edit, Qt::Key_Return);
    QTest::keyClick(f.Edit, Qt::Key_PageDown);
    EXPECT_EQ(f.Edit->text(), QStringLiteral("ab"));
    QTest::mouseClick(f.Edit->Button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
    // The button sits at the right edge and the text stops before it.
    EXPECT_EQ(f.Edit->Button()->geometry().right(), f.Edit->width() - 3);
    EXPECT_EQ(f.Edit->textMargins().right(), f.Edit->Button()->width() + 2);
}

TEST_F(EditControlsTest, ButtonGlyphsAreEmbeddedPictures) {
    for (auto glyph : {TQuarvoButtonEditGlyph::btglyph_Dictionar, TQuarvoButtonEditGlyph::btglyph_3Dots,
                       TQuarvoButtonEditGlyph::btglyph_Calc}) {
        const QPixmap picture(ButtonEditGlyphResource(glyph));
        EXPECT_EQ(picture.size(), QSize(10, 12));
    }
    EXPECT_EQ(QPixmap(QStringLiteral(":/bitmaps/BTNSPINUP")).size(), QSize(30, 8));
    EXPECT_EQ(QPixmap(QStringLiteral(":/bitmaps/BTNSPINDOWN")).size(), QSize(30, 7));
}

TEST_F(EditControlsTest, DescriptorOfTheSelectedLine) {
    EditForm f;
    // Picked from the keyboard: the second line.
    f.List->setFocus();
    f.List->setCurrentIndex(0);
    QTest::keyClick(f.List, Qt::Key_Down);
    EXPECT_EQ(f.List->SelectedDescriptor(), QStringLiteral("soft"));

    struct Case {
        int Line;
        const char* Descriptor;
        int Numeric;
    };
    for (const Case& c : std::array<Case, 5>{{{0, "S", 0}, {2, "a[b]", 0}, {3, "12", 12}, {4, "x", 0}, {5, "", 0}}}) {
        f.List->setCurrentIndex(c.Line);
        EXPECT_EQ(f.List->SelectedDescriptor(), QString::fromUtf8(c.Descriptor)) << c.Line;
        EXPECT_EQ(f.List->SelectedNumericDescriptor(), c.Numeric) << c.Line;
    }
    f.List->SetSelectedDescriptor(QStringLiteral("CL"));
    EXPECT_EQ(f.List->currentIndex(), 0) << "only the last bracket content counts";
    f.List->SetSelectedDescriptor(QStringLiteral("soft"));
    EXPECT_EQ(f.List->currentIndex(), 1);
    f.List->SetSelectedNumericDescriptor(12);
    EXPECT_EQ(f.List->currentIndex(), 3);
    f.List->SetSelectedDescriptor(QStringLiteral("nowhere"));
    EXPECT_EQ(f.List->currentIndex(), 0);
}

TEST_F(EditControlsTest, SetTextExtSelectsWithoutCaseAndFallsBackToTheFirstLine) {
    TQuarvoCBDropDownList list;
    EXPECT_FALSE(list.SetTextExt(QStringLiteral("x"), true)) << "an empty list";
    EXPECT_EQ(list.currentIndex(), -1);
    list.addItems({QStringLiteral("One"), QStringLiteral("Two")});
    EXPECT_FALSE(list.SetTextExt(QStringLiteral("two"), true));
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_TRUE(list.SetTextExt(QStringLiteral("three"), true));
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_FALSE(list.SetTextExt(QStringLiteral("three"), false));
    EXPECT_EQ(list.currentIndex(), -1);
}

TEST_F(EditControlsTest, EnumerationEntriesSelectByValue) {
    TQuarvoCBDropDownList list;
    list.addItem(QStringLiteral("kept"));
    // Values 1 and 2 share one text; value 3 joins two texts.
    const std::array<TEnumerationPropertyItem, 3> items{{{1, 3042, {}, 0}, {2, 3042, {}, 0}, {3, 3042, QStringLiteral(" - "), 10382}}};
    list.SetupEnumerationItems(items, 3);
    const QString joined = GetTextCapitalized(3042) + QStringLiteral(" - ") + GetText(10382);
    EXPECT_EQ(list.count(), 4) << "existing items stay";
    EXPECT_EQ(list.currentText(), joined);
    EXPECT_EQ(list.SelectedEnumerationItem(), 3);
    list.SelectEnumerationItem(2);
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(list.SelectedEnumerationItem(), 1) << "the first entry of a shared text";
    list.setCurrentIndex(0);
    EXPECT_EQ(list.SelectedEnumerationItem(), 0);
    list.RemoveEnumerationItem(3);
    EXPECT_EQ(list.findText(joined), -1);
    list.SelectEnumerationItem(3);
    EXPECT_EQ(list.currentIndex(), -1) << "a removed value can no longer be selected";
    EXPECT_EQ(list.EnumerationItems().size(), 3u);
}

TEST_F(EditControlsTest, IndicatorShowsTheRuleAndMayBeOverridden) {
    GLOBAL_Images = new TGLOBAL_Images;
    QWidget form;
    TQuarvoEdit edit(&form);
    edit.setGeometry(20, 30, 100, 24);
    EXPECT_FALSE(edit.HasNotify());
    edit.setText(QStringLiteral("x"));
    EXPECT_FALSE(edit.HasNotify()) << "no indicator until it is asked for";

    TQuarvoEditNotify* notify = edit.Notify();
    EXPECT_EQ(notify->ValidationImage()->parentWidget(), &form);
    EXPECT_EQ(notify->ValidationImage()->geometry(), QRect(125, 32, 16, 16));
    notify->SetCheckMethod(TSimpleCheckMethod::scm_CheckEmpty);
    edit.setText(QStringLiteral("   "));
    EXPECT_TRUE(edit.IsEmpty());
    EXPECT_EQ(notify->ImageIndex(), 364) << "blanks are content for the rule";
    edit.clear();
    EXPECT_EQ(notify->ImageIndex(), 420);
    EXPECT_EQ(notify->ValidationImage()->toolTip(), GetText(10382));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    notify->SetCheckMethod(TSimpleCheckMethod::scm_FileName);
    edit.setText(file);
    EXPECT_EQ(notify->ImageIndex(), 420);
    EXPECT_EQ(notify->ValidationImage()->toolTip(), GetTextFmt(3692, {file}));
    QFile(file).open(QIODevice::WriteOnly);
    edit.setText(QString());
    EXPECT_EQ(notify->ImageIndex(), -1);
    edit.setText(file);
    EXPECT_EQ(notify->ImageIndex(), 364);
    notify->SetCheckMethod(TSimpleCheckMethod::scm_FileNameNotExists);
    edit.setText(file + QStringLiteral(" "));
    edit.setText(file);
    EXPECT_EQ(notify->ImageIndex(), 420);
    notify->SetCheckMethod(TSimpleCheckMethod::scm_FolderName);
    edit.setText(dir.path());
    EXPECT_EQ(notify->ImageIndex(), 364);
    edit.setText(file);
    EXPECT_EQ(notify->ValidationImage()->toolTip(), GetTextFmt(8212, {file}));

    notify->SetOnRefreshValidationImage([&](QWidget* Sender, const QString& AText, int& AImageIndex, QString& AHint) {
        EXPECT_EQ(Sender, &edit);
        EXPECT_EQ(AText, QStringLiteral("y"));
        EXPECT_EQ(AImageIndex, 420);
        AImageIndex = 7;
        AHint = QStringLiteral("own");
    });
    edit.setText(QStringLiteral("y"));
    EXPECT_EQ(notify->ImageIndex(), 7);
    EXPECT_EQ(notify->ValidationImage()->toolTip(), QStringLiteral("own"));
}

TEST_F(EditControlsTest, ComboIndicatorFollowsTheCurrentText) {
    TQuarvoCBDropDown combo;
    combo.Notify()->SetCheckMethod(TSimpleCheckMethod::scm_CheckEmpty);
    combo.setEditText(QStringLiteral("a"));
    EXPECT_EQ(combo.Notify()->ImageIndex(), 364);
    combo.SetQuarvoHelpText(QStringLiteral("Sample"));
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(combo.currentText(), QStringLiteral("Sample"));
}

TEST_F(EditControlsTest, MemoInsertsAtTheSelectionStartAndKeepsTabs) {
    QWidget form;
    TQuarvoMemo* memo = new TQuarvoMemo(&form);
    QLineEdit* next = new QLineEdit(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    memo->setFocus();
    memo->setPlainText(QStringLiteral("abcdef"));
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    memo->InsertText(QStringLiteral("XY"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abXYcdef"));
    EXPECT_EQ(memo->textCursor().position(), 4);

    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo->textCursor().selectedText(), memo->toPlainText());

    memo->SetWantTab(true);
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abXYcdef"));
    memo->SetWantTab(false);
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
}

/*
 * Drives a shown key and value list by key presses, mouse presses and typed text, then reads the
 * result back from the control and its signals. Two ways of counting rows meet here. Keys, Values,
 * Row and TopRow number the data rows from 1, and RowCount adds a header row, so five lines give
 * 6. setCurrentCell counts the data rows from 0, so setCurrentCell(1, 1) is the value of row 2.
 * The row buttons and delete pictures belong to places on the screen, so the row they act on
 * follows the scroll position.
 */
#include "ui/controls/QuarvoValueListEditor.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace quarvo;

namespace {

// Form is the Qt parent of Editor and deletes it, so the raw pointer needs no delete of its own.
class ValueListEditorTest : public QuarvoTest {
protected:
    // A shown editor of five keys, about three rows high.
    void SetUp() override {
        QuarvoTest::SetUp();
        Editor = new TQuarvoValueListEditor(&Form);
        // The size is part of the tests: button positions are worked out from the width of 300,
        // and at 22 pixels a row (21 and a line) the height of 90 cannot hold five rows. That
        // brings up the scroll bar and leaves room to scroll.
        Editor->setGeometry(0, 0, 300, 90);
        // "Soil" comes without an equals sign on purpose: it is a key with an empty value, and
        // Strings() later gives it back as "Soil=".
        Editor->SetStrings({QStringLiteral("Depth=TIEFE"), QStringLiteral("Name=NAME"), QStringLiteral("Soil"),
                            QStringLiteral("Colour=FARBE"), QStringLiteral("Water=WASSER")});
        Form.show();
    }
    // Opens the cell's editor with F2, types the text and presses Enter; false when the cell opened no editor.
    bool Type(int ARow, int AColumn, const QString& AText) {
        Editor->setFocus();
        // ARow counts from 1 as Keys and Values do, hence the minus one. F2 acts on the current
        // cell, so the cell must be chosen first.
        Editor->setCurrentCell(ARow - 1, AColumn);
        QTest::keyClick(Editor, Qt::Key_F2);
        // An editor closed earlier can stay a child of the viewport until Qt runs its deferred
        // deletion. The test for visibility picks the one that F2 has just opened.
        for (QLineEdit* edit : Editor->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible()) {
                edit->setText(AText);
                QTest::keyClick(edit, Qt::Key_Return);
                QCoreApplication::processEvents(); // Enter commits the edit through the event loop
                // True means that an editor opened and took the text, not that the control
                // accepted it: a refused duplicate key also returns true.
                return true;
            }
        return false;
    }
    QWidget Form;
    TQuarvoValueListEditor* Editor = nullptr;
};

} // namespace

TEST_F(ValueListEditorTest, ButtonsStandForTheRowShownBesideThem) {
    EXPECT_TRUE(Editor->ButtonList().empty()) << "none before they are switched on";
    Editor->SetShowButtons(true);
    ASSERT_EQ(Editor->ButtonList().size(), 5u);
    const int h = Editor->DefaultRowHeight();
    EXPECT_EQ(h, 21);
    QPushButton* second = Editor->ButtonList()[1];
    EXPECT_EQ(GetTag(second), 2);
    // At a height of 21 this is 22 + 22 = 44: one step for the header and one for the first row.
    EXPECT_EQ(second->y(), h + 1 + (h + 1));
    EXPECT_EQ(second->size(), QSize(h, h));
    ASSERT_TRUE(Editor->verticalScrollBar()->isVisible());
    // Worked out, 300 - (2 + 21 + 21) = 256, so the 21 pixel wide button ends at 277.
    EXPECT_EQ(second->x(), 300 - (2 + h + 21)) << "clear of the scroll bar";

    QSignalSpy clicks(Editor, &TQuarvoValueListEditor::EditorButtonClick);
    QTest::mousePress(Editor->ButtonList()[0], Qt::LeftButton);
    QTest::mouseRelease(Editor->ButtonList()[0], Qt::LeftButton);
    // The buttons stay in place while the rows move under them. The row reported is the top row
    // plus the button's index: button 0 gives 3 here, and button 1 gives 4 in the loop below.
    Editor->SetTopRow(3);
    EXPECT_EQ(Editor->TopRow(), 3);
    QTest::mousePress(Editor->ButtonList()[0], Qt::LeftButton);
    QTest::mouseRelease(Editor->ButtonList()[0], Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    EXPECT_EQ(clicks[1][0].toInt(), 3) << "two rows scrolled down";
    // Any mouse button counts, once, as it goes down.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(Editor->ButtonList()[1], button);
        // The count is read both after the press and after the release. It must rise at the first
        // and stay at the second, from 2 to 3 for the right button and then to 4 for the middle
        // one.
        EXPECT_EQ(clicks.count(), button == Qt::RightButton ? 3 : 4) << button;
        QTest::mouseRelease(Editor->ButtonList()[1], button);
        EXPECT_EQ(clicks.count(), button == Qt::RightButton ? 3 : 4) << button;
        EXPECT_EQ(clicks.last()[0].toInt(), 4) << button;
    }

    Editor->SetStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                        QStringLiteral("e"), QStringLiteral("f")});
    EXPECT_EQ(Editor->ButtonList().size(), 5u) << "rows added later get none";
    Editor->SetShowButtons(false);
    EXPECT_TRUE(Editor->ButtonList().empty());
    // Asks for the child widgets as well as the list: buttons that were merely hidden, or still
    // waiting for a deferred delete, would be found here.
    EXPECT_TRUE(Editor->findChildren<QPushButton*>().isEmpty());
}

TEST_F(ValueListEditorTest, DeletePicturesStandLeftOfTheButtons) {
    Editor->SetShowButtons(true);
    Editor->SetShowDeleteImages(true);
    ASSERT_EQ(Editor->DeleteImages().size(), 5u);
    const int h = Editor->DefaultRowHeight();
    for (size_t i = 0; i < 5; ++i) {
        // With the button at 256 and a height of 21 the picture stands at 256 - 21 - 2 = 233, two
        // pixels clear of the button.
        EXPECT_EQ(Editor->DeleteImages()[i]->x(), Editor->ButtonList()[i]->x() - h - 2);
        EXPECT_EQ(Editor->DeleteImages()[i]->y(), Editor->ButtonList()[i]->y());
    }
    Editor->SetTopRow(2);
    QTest::mouseClick(Editor->DeleteImages()[1], Qt::LeftButton);
    EXPECT_EQ(Editor->Values(3), QString()) << "the row shown beside the second picture";
    EXPECT_EQ(Editor->Values(2), QStringLiteral("NAME"));

    Editor->SetDefaultRowHeight(25);
    // A new row height must move and resize the buttons that already exist. The second one goes to
    // x = 272 and y = 52, two steps of 26.
    EXPECT_EQ(Editor->ButtonList()[1]->geometry(), QRect(300 - 25 - 3, 2 * 26, 25, 25));
    EXPECT_EQ(Editor->DeleteImages()[0]->size(), QSize(25, 25));

    // The picture: white, the red cross and its maroon lines.
    const QImage picture = DeleteImagePicture(21).toImage();
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(12, 11), qRgb(128, 0, 0));
}

TEST_F(ValueListEditorTest, DeleteKeyAndClearValues) {
    Editor->setFocus();
    Editor->setCurrentCell(1, 1);
    QTest::keyClick(Editor, Qt::Key_Delete);
    EXPECT_EQ(Editor->Values(2), QString());
    EXPECT_EQ(Editor->Values(1), QStringLiteral("TIEFE"));
    EXPECT_EQ(Editor->Keys(3), QStringLiteral("Soil"));
    // With Ctrl too, where rows may not be deleted: the value goes, the row stays.
    Editor->setCurrentCell(3, 1);
    QTest::keyClick(Editor, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Editor->Values(4), QString());
    EXPECT_EQ(Editor->Keys(4), QStringLiteral("Colour"));
    EXPECT_EQ(Editor->RowCount(), 6);
    // Clearing empties the values but keeps the keys and their order. With no rows set, as further
    // down, it must leave the header row alone.
    Editor->ClearValues();
    EXPECT_EQ(Editor->Strings(), (QStringList{QStringLiteral("Depth="), QStringLiteral("Name="), QStringLiteral("Soil="),
                                              QStringLiteral("Colour="), QStringLiteral("Water=")}));
    Editor->SetStrings({});
    EXPECT_EQ(Editor->RowCount(), 1);
    Editor->ClearValues();
    EXPECT_EQ(Editor->RowCount(), 1);
}

TEST_F(ValueListEditorTest, WithoutKeyOptionsTheKeysAndRowsStayAsSet) {
    QSignalSpy changes(Editor, &TQuarvoValueListEditor::StringsChange);
    Editor->setFocus();
    Editor->setCurrentCell(4, 1);
    // Insert and the down arrow on the last row would add a row if keyAdd were set. Without it the
    // count stays at 6, and Ctrl+Delete falls back to clearing the value.
    QTest::keyClick(Editor, Qt::Key_Insert);
    QTest::keyClick(Editor, Qt::Key_Down);
    QTest::keyClick(Editor, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Editor->RowCount(), 6);
    EXPECT_EQ(Editor->Keys(5), QStringLiteral("Water")) << "Ctrl+Delete deletes no row";
    EXPECT_EQ(Editor->Values(5), QString()) << "it clears the value as Delete does";
    EXPECT_FALSE(Type(1, 0, QStringLiteral("Top")));
    EXPECT_EQ(Editor->Keys(1), QStringLiteral("Depth"));
    EXPECT_TRUE(Type(1, 1, QStringLiteral("TOP")));
    EXPECT_EQ(Editor->Values(1), QStringLiteral("TOP"));
    // The two changes are the value cleared by Ctrl+Delete and the text typed into row 1. The keys
    // without effect and the refused key edit add nothing.
    EXPECT_EQ(changes.count(), 2);
    Editor->SetStrings({QStringLiteral("a=1")});
    EXPECT_EQ(changes.count(), 2) << "setting the rows is no change of the user";
}

TEST_F(ValueListEditorTest, KeysMayBeEditedAddedAndDeleted) {
    Editor->SetKeyOptions({TKeyOption::keyEdit, TKeyOption::keyAdd, TKeyOption::keyDelete});
    QSignalSpy changes(Editor, &TQuarvoValueListEditor::StringsChange);
    EXPECT_TRUE(Type(3, 0, QStringLiteral("Grain")));
    EXPECT_EQ(Editor->Keys(3), QStringLiteral("Grain")) << "rows set before the options follow them";

    Editor->setFocus();
    // Starts in the value column of row 1, so the checks below show that Insert moves both to the
    // new row 2 and to its key column.
    Editor->setCurrentCell(0, 1);
    QTest::keyClick(Editor, Qt::Key_Insert);
    ASSERT_EQ(Editor->RowCount(), 7);
    EXPECT_EQ(Editor->Row(), 2) << "below the current row";
    EXPECT_EQ(Editor->currentColumn(), 0);
    EXPECT_EQ(Editor->Strings().size(), 5) << "a blank row gives no line";
    QTest::keyClick(Editor, Qt::Key_Insert);
    EXPECT_EQ(Editor->RowCount(), 7) << "one blank row at a time";
    // Leaving a row whose key and value are both blank takes it out, so the rows below move up
    // again and "Name" is back at row 2.
    Editor->setCurrentCell(3, 1);
    EXPECT_EQ(Editor->RowCount(), 6) << "the blank row left is removed";
    EXPECT_EQ(Editor->Keys(2), QStringLiteral("Name"));

    Editor->setCurrentCell(4, 1);
    QTest::keyClick(Editor, Qt::Key_Down);
    ASSERT_EQ(Editor->RowCount(), 7) << "the down arrow on the last row adds one";
    EXPECT_TRUE(Type(6, 0, QStringLiteral("Strength")));
    EXPECT_TRUE(Type(6, 1, QStringLiteral("FEST")));
    Editor->setCurrentCell(0, 1);
    EXPECT_EQ(Editor->Keys(6), QStringLiteral("Strength")) << "a filled row stays";

    Editor->setCurrentCell(1, 1);
    QTest::keyClick(Editor, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Editor->Strings(),
              (QStringList{QStringLiteral("Depth=TIEFE"), QStringLiteral("Grain="), QStringLiteral("Colour=FARBE"),
                           QStringLiteral("Water=WASSER"), QStringLiteral("Strength=FEST")}));
    // Just a lower bound, so the exact number of signals sent while blank rows come and go is left
    // open.
    EXPECT_GE(changes.count(), 6);
}

TEST_F(ValueListEditorTest, AUniqueKeyRefusesAnotherRowsKey) {
    QStringList errors;
    // Collects the messages that would otherwise be shown, so the test can count and read them.
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { errors << QString::fromUtf8(E.what()); };
    Editor->SetKeyOptions({TKeyOption::keyEdit, TKeyOption::keyUnique});
    EXPECT_TRUE(Type(2, 0, QStringLiteral("DEPTH")));
    EXPECT_EQ(Editor->Keys(2), QStringLiteral("Name")) << "the same key in another case";
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(GetText(1644))) << errors[0].toStdString();
    EXPECT_TRUE(Type(2, 0, QStringLiteral("name")));
    EXPECT_EQ(Editor->Keys(2), QStringLiteral("name")) << "its own key in another case";
    // Emptying a key is not treated as a clash: the error count stays at 1.
    EXPECT_TRUE(Type(3, 0, QString()));
    EXPECT_EQ(errors.size(), 1);

    // The same kind of edit passes once keyUnique is gone, and rows 1 and 2 then both hold
    // "Depth".
    Editor->SetKeyOptions({TKeyOption::keyEdit});
    EXPECT_TRUE(Type(2, 0, QStringLiteral("Depth")));
    EXPECT_EQ(Editor->Keys(2), QStringLiteral("Depth"));
}

TEST_F(ValueListEditorTest, EditingAndColumnSizingCanBeSwitchedOff) {
    EXPECT_TRUE(Editor->Editing());
    EXPECT_TRUE(Editor->ColSizing());
    EXPECT_EQ(Editor->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    Editor->SetEditing(false);
    Editor->SetColSizing(false);
    EXPECT_FALSE(Type(1, 1, QStringLiteral("TOP")));
    EXPECT_EQ(Editor->Values(1), QStringLiteral("TIEFE"));
    EXPECT_EQ(Editor->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    Editor->SetEditing(true);
    EXPECT_TRUE(Type(1, 1, QStringLiteral("TOP")));
}

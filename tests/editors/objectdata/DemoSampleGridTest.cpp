// The samples grid of the object data editor on the demo's BH 2, through the real main window: a "to" depth typed
// above its "from" depth is refused with its text once, when the row is left and when the object is saved.
#include "logs/DemoFirstStart.h"

#include "base/QuarvoTexts.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/MethodTestSupport.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Drives the samples grid in the real main window and checks which dialogs one user action raises.
// SetUp starts the demo and opens its window, and the test then reaches the grid through the
// editor's tool buttons and real mouse and key events. MessagesOf wraps a single action and
// returns the texts of its dialogs. Comparing that list with one expected text proves both the
// wording and that the refusal came once.
class DemoSampleGridTest : public DemoFirstStartTest {
protected:
    void SetUp() override {
        DemoFirstStartTest::SetUp();
        FirstStartAndWindow();
    }
    void Process() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // The messages that one user action brings up, each answered with OK.
    QStringList MessagesOf(const std::function<void()>& AAction) {
        QStringList Messages;
        ExecModalHandler = [&](QDialog& ADialog) {
            Messages << DialogText(ADialog);
            return int(mrOk);
        };
        AAction();
        // Runs while the collecting handler is still installed, so a dialog raised by a queued
        // event counts towards this action too.
        Process();
        // The handler above holds a reference to the local list, so it has to be replaced before
        // the list goes out of scope.
        ExecModalHandler = [](QDialog&) { return int(mrOk); };
        return Messages;
    }
};

TEST_F(DemoSampleGridTest, ATypedDepthAboveTheStartIsRefusedOnceWhenTheRowIsLeftAndWhenSaved) {
    SelectDemoBorehole(2);
    GuardedCall([&] {
        Window->QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr);
    });
    Process();
    auto* Form = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Form->ChangeEditorType(TObjectEditorType::Sample_Editor);
    QTest::mouseClick(Form->ToolButton(102), Qt::LeftButton);
    Process();
    ASSERT_TRUE(Form->ObjectGrid() && Form->ObjectGrid()->DataEditMode());
    TQuarvoCxTableView& View = *Form->ObjectGrid()->QuarvoRootLevelView();
    // the first columns stand in the fixed band
    const int To = View.ColumnByFieldName(QStringLiteral("INVZEND"));
    // A column is drawn by one of two table views, so the clicks must go to the one that shows
    // "INVZEND": the fixed band if it is visible and has the column, else the main view.
    QTableView& Band =
        View.FixedView()->isVisible() && !View.FixedView()->isColumnHidden(To) ? *View.FixedView() : *View.MainView();
    const int Name = View.ColumnByFieldName(QStringLiteral("INVNAME"));
    int Row = -1;
    for (int r = 0; r < Band.model()->rowCount(); ++r)
        if (Band.model()->index(r, Name).data().toString() == QLatin1String("BH2/2")) Row = r;
    // Fails for -1 (name not found) and for 0 alike, because the Key_Up below can leave the row
    // only if another one lies above it.
    ASSERT_GT(Row, 0) << "BH2/2 has a sample above it";
    const QRect Cell = Band.visualRect(Band.model()->index(Row, To));
    QTest::mouseClick(Band.viewport(), Qt::LeftButton, Qt::NoModifier, Cell.center());
    QTest::mouseDClick(Band.viewport(), Qt::LeftButton, Qt::NoModifier, Cell.center());
    Process();
    auto* Editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(Editor, nullptr) << "the cell's editor is open";
    EXPECT_EQ(Editor->text(), QStringLiteral("6.50"));
    Editor->selectAll();
    QTest::keyClicks(Editor, QStringLiteral("5.00"));
    // Return closes the cell without a message, although 5.00 is above the sample's start: the
    // depths are compared when the row is left, not when the cell is.
    EXPECT_EQ(MessagesOf([&] { QTest::keyClick(Editor, Qt::Key_Return); }), QStringList());

    const QString Refused = GetText(1650);
    EXPECT_EQ(MessagesOf([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); }), QStringList{Refused})
        << "leaving the row";
    EXPECT_EQ(Band.currentIndex().row(), Row) << "the focus is back on the refused sample";
    EXPECT_EQ(MessagesOf([&] { QTest::mouseClick(Form->ToolButton(103), Qt::LeftButton); }), QStringList{Refused})
        << "saving";
}

} // namespace
} // namespace quarvo::test

// Dictionary input in a borehole's general-data mask: the code search of the drilling method (button and F2), the
// load error that stands in for it, the combo list a dictionary field gets, and F2 on combos and date edits.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/ScopedValue.h"
#include "shell/TDlgSearchCode.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "runtime/ui/QuarvoControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives a borehole's mask with key events and clicks while ExecModalHandler answers the modal
// dialogs they open. A code search is counted in Searches and answered from Choice; other dialogs
// are closed with mrOk, their text kept in Shown and their title in Titles. A test opens the mask
// with OpenMask, sets Choice, triggers the field and then compares the current record.
class MaskDictionaryTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ExecModalHandler = [this](QDialog& ADialog) {
            if (auto* Search = qobject_cast<TDlgSearchCode*>(&ADialog)) {
                ++Searches;
                // An empty Choice plays the user who cancels. The search has been counted by then,
                // so a cancelled search can be told from one that never opened.
                if (Choice.isEmpty()) return int(mrCancel);
                // A caption missing from the list cancels as well, so a mistyped Choice shows up
                // as an unchanged field.
                TQuarvoTreeNode* Found = Search->LBKlar->FindItemByCaption(Choice, false);
                if (!Found) return int(mrCancel);
                Search->LBKlar->SetCurrentNode(Found);
                // The dialog's own OK button is clicked, so its result comes from its normal path
                // and not from this handler.
                QTest::mouseClick(Search->ButtonOK, Qt::LeftButton);
                return Search->result();
            }
            Shown << DialogText(ADialog);
            Titles << ADialog.windowTitle();
            return int(mrOk);
        };
    }
    // Borehole 1's general data in edit mode; AChange may alter the mask before its controls are built again.
    TQuarvoMaskEditor* OpenMask(const std::function<void(TQClass_Mask&)>& AChange = {}) {
        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        // Callers have to check for nullptr before they use the mask.
        if (!Form || !Form->MaskEditor()) return nullptr;
        if (AChange) {
            AChange(*Form->MaskEditor()->InputMask());
            // The kind of control follows from the validation type, so a change has no effect
            // until the views are rebuilt. MaskEditor() is asked again afterwards, which avoids a
            // stale pointer should the rebuild replace the editor.
            Form->RebuildViews(false);
        }
        // Qt gives keyboard focus only inside the active window, and Press relies on setFocus.
        Form->window()->activateWindow();
        Form->MaskEditor()->SetEditMode(true);
        // Messages from opening the mask must not count in the test.
        Shown.clear();
        Titles.clear();
        return Form->MaskEditor();
    }
    // AField must be on the mask. Fetch the control again after a rebuild, since EditComponent
    // refers to the current one.
    static QWidget* Control(TQuarvoMaskEditor& AMask, const char* AField) {
        return qobject_cast<QWidget*>(AMask.InputMask()->FindItem_Edit(QLatin1String(AField))->EditComponent);
    }
    // Reads the record, so text that is still only in the control does not show here.
    static QString Stored(TQuarvoMaskEditor& AMask, const char* AField) {
        return AMask.CurrentRecord()->GetValue(AMask.DataTable()->FindFieldIndex(QLatin1String(AField)));
    }
    // The key goes straight to the control and is handled before sendEvent returns; processEvents
    // then runs whatever was queued by it.
    static void Press(QWidget* AControl, int AKey) {
        AControl->setFocus();
        QKeyEvent Key(QEvent::KeyPress, AKey, Qt::NoModifier);
        QCoreApplication::sendEvent(AControl, &Key);
        QCoreApplication::processEvents();
    }

    QStringList Titles;
    int Searches = 0;
    QString Choice;
};

TEST_F(MaskDictionaryTest, TheSearchOfAButtonEditSetsTheChosenCodeAndCancelLeavesTheField) {
    TQuarvoMaskEditor* Mask = OpenMask();
    ASSERT_NE(Mask, nullptr);
    auto* Method = qobject_cast<TQuarvoPxButtonEdit*>(Control(*Mask, "DRILLMTH"));
    ASSERT_NE(Method, nullptr) << "a coded field is entered through its dictionary";
    // Fixes the list mode for this test and restores the former value at its end.
    const ScopedValue ListMode(SearchCodeListMode, 0);

    Choice.clear();
    Press(Method, Qt::Key_F2);
    EXPECT_EQ(Searches, 1) << "F2 runs the search";
    EXPECT_EQ(Stored(*Mask, "DRILLMTH"), QString());

    Choice = QStringLiteral("rotary core");
    Method->PickButtonClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(Searches, 2) << "so does the button";
    // The user picks by caption but the record takes the code: "rotary core" goes in, "RC" is
    // stored.
    EXPECT_EQ(Stored(*Mask, "DRILLMTH"), QStringLiteral("RC"));
    EXPECT_EQ(Mask->CurrentRecord()->RecordState(), TRecordState::trst_update);
    EXPECT_FALSE(Method->text().isEmpty());
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MaskDictionaryTest, ADictionaryThatCouldNotBeLoadedShowsItsErrorInsteadOfTheSearch) {
    TQuarvoMaskEditor* Mask = OpenMask();
    ASSERT_NE(Mask, nullptr);
    QWidget* Method = Control(*Mask, "DRILLMTH");
    Mask->InputMask()->FindItem_Edit(QStringLiteral("DRILLMTH"))->DictionaryError = QStringLiteral("QDRILL: no table");
    // Choice names a valid method on purpose: if the search did open, it would store a code and
    // the last check would fail too.
    Choice = QStringLiteral("rotary core");
    Press(Method, Qt::Key_F2);
    EXPECT_EQ(Searches, 0);
    ASSERT_EQ(Shown.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("QDRILL: no table"))) << Shown[0].toStdString();
    EXPECT_EQ(Titles.value(0), GetText(1747));
    EXPECT_EQ(Stored(*Mask, "DRILLMTH"), QString());
}

TEST_F(MaskDictionaryTest, AComboFieldListsTheDictionarysLongTextsAndTakesAChosenOne) {
    TQuarvoMaskEditor* Mask = OpenMask([](TQClass_Mask& AMask) {
        // With this type the rebuild creates a combo box where the button edit was.
        AMask.FindItem_Edit(QStringLiteral("DRILLMTH"))->SetValidationType(TVAL_VType::VDictComboV);
    });
    ASSERT_NE(Mask, nullptr);
    auto* Combo = qobject_cast<QComboBox*>(Control(*Mask, "DRILLMTH"));
    ASSERT_NE(Combo, nullptr);
    ASSERT_EQ(Combo->count(), 9) << "an empty line and the eight drilling methods";
    EXPECT_EQ(Combo->itemText(0), QString());
    // findText gives -1 for a missing text and 0 is the empty line, so a real entry starts at 1.
    EXPECT_GE(Combo->findText(QStringLiteral("rotary core")), 1);
    EXPECT_GE(Combo->findText(QStringLiteral("direct push")), 1);

    // The line edit inside the combo gets the key, as it does when the user is typing there.
    Press(Combo->lineEdit(), Qt::Key_F2);
    EXPECT_TRUE(Combo->view()->isVisible()) << "F2 drops the list down";
    Combo->hidePopup();

    Combo->setCurrentIndex(Combo->findText(QStringLiteral("direct push")));
    // setCurrentIndex does not send activated, the signal of a user's choice, so the commit is
    // requested explicitly.
    Mask->GeometryCheckDataFromEdit();
    EXPECT_FALSE(Stored(*Mask, "DRILLMTH").isEmpty()) << "the chosen text reaches the record";
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();

    // the list is built anew with the data, not appended to
    Mask->ShowData(false);
    // A list that was appended to would now have more than nine lines.
    EXPECT_EQ(Combo->count(), 9);
}

TEST_F(MaskDictionaryTest, F2DropsDownTheCalendarOfADateEdit) {
    TQuarvoMaskEditor* Mask = OpenMask([](TQClass_Mask& AMask) {
        // This type makes the rebuild create a date edit for the field.
        AMask.FindItem_Edit(QStringLiteral("DRILLBEG"))->SetValidationType(TVAL_VType::VPxPV);
    });
    ASSERT_NE(Mask, nullptr);
    auto* Begin = qobject_cast<TQuarvoCxDateEdit*>(Control(*Mask, "DRILLBEG"));
    ASSERT_NE(Begin, nullptr);
    Press(Begin, Qt::Key_F2);
    ASSERT_NE(Begin->Popup(), nullptr);
    EXPECT_TRUE(Begin->Popup()->isVisible());
}

} // namespace

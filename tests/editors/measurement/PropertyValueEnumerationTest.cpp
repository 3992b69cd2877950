// The picker of a subset over two collections of list-comparison parameters (shown by their names).
#include "editors/measurement/TFRM_Dlg_PropertyValueEnumeration.h"

#include "editors/measurement/TQClass_ListComparison.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Possible offers three names and Current starts with one of them. Its "A:TWO" is a separate
// object from the one in Possible, so the dialog can recognise the duplicate only by name.
class PropertyValueEnumerationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        for (const char* Name : {"A:ONE", "A:TWO", "A:THREE"}) Add(*Possible, Name);
        Add(*Current, "A:TWO");
    }
    static void Add(TQClass_ListComparisonManualParams& AList, const char* AName) {
        AList.AddClassToCollection<TQClass_ListComparisonParam>()->SetParameterName(QLatin1String(AName));
    }
    static QStringList Names(const TQClass_ListComparisonManualParams& AList) {
        QStringList Result;
        for (int i = 0; i < AList.Count(); ++i) Result << AList.Param(i)->ParameterName();
        return Result;
    }
    // Makes a row current as a user's choice would; the button states follow from it.
    static void Choose(QListView& AView, int ARow) {
        AView.setCurrentIndex(AView.model()->index(ARow, 0));
    }

    std::unique_ptr<TQClass_ListComparisonManualParams> Possible = CreateRoot<TQClass_ListComparisonManualParams>();
    std::unique_ptr<TQClass_ListComparisonManualParams> Current = CreateRoot<TQClass_ListComparisonManualParams>();
};

TEST_F(PropertyValueEnumerationTest, AnEntryWhoseNameIsSelectedCannotBeAddedAgain) {
    TFRM_Dlg_PropertyValueEnumeration Dialog;
    // The dialog works directly on the two collections, so changes show in Current at once,
    // without a confirmation.
    Dialog.Setup(nullptr, Current.get(), Possible.get());
    EXPECT_TRUE(Dialog.SB_AddAll->isHidden());
    EXPECT_TRUE(Dialog.SB_Reset->isHidden());
    EXPECT_FALSE(Dialog.SB_Add->isEnabled());
    EXPECT_FALSE(Dialog.SB_Delete->isEnabled());

    // Row 1 is "A:TWO", which Current already has.
    Choose(*Dialog.LVPossible, 1);
    EXPECT_FALSE(Dialog.CanAddItem());
    EXPECT_FALSE(Dialog.SB_Add->isEnabled());
    // A double-click is a second way to add and does not pass the disabled button, so the refusal
    // has to hold there too.
    emit Dialog.LVPossible->doubleClicked(Dialog.LVPossible->currentIndex());
    EXPECT_EQ(Names(*Current), QStringList{QStringLiteral("A:TWO")});

    Choose(*Dialog.LVPossible, 2);
    EXPECT_TRUE(Dialog.SB_Add->isEnabled());
    Dialog.SB_Add->click();
    EXPECT_EQ(Names(*Current), QStringList({QStringLiteral("A:TWO"), QStringLiteral("A:THREE")}));
    // "A:THREE" is still the chosen row but now counts as selected, so it cannot go in twice.
    // Possible keeps its three entries, as adding does not take them out.
    EXPECT_FALSE(Dialog.SB_Add->isEnabled());
    EXPECT_EQ(Possible->Count(), 3);

    Choose(*Dialog.LVCurrent, 0);
    EXPECT_TRUE(Dialog.SB_Delete->isEnabled());
    Dialog.SB_Delete->click();
    EXPECT_EQ(Names(*Current), QStringList{QStringLiteral("A:THREE")});
    emit Dialog.LVCurrent->doubleClicked(Dialog.LVCurrent->model()->index(0, 0));
    Dialog.LVCurrent->selectAll();
    // Called directly, so it runs whatever state the button has. The list has to be empty after
    // the double-click, the selection of all rows and this call together.
    Dialog.SB_DeleteClick();
    EXPECT_TRUE(Names(*Current).isEmpty());
}

TEST_F(PropertyValueEnumerationTest, EscapeCancelsAndEnterConfirms) {
    for (const auto& [Key, Expected] : {std::pair{Qt::Key_Escape, false}, std::pair{Qt::Key_Return, true}}) {
        QRect Shown;
        // Key is captured by a named copy because a lambda in C++17 cannot capture a structured
        // binding. The geometry is noted before the key press ends the dialog, and sendEvent
        // returns only after the key was handled, so result() is already final.
        ExecModalHandler = [&, Key = Key](QDialog& ADialog) {
            Shown = QRect(ADialog.pos(), ADialog.size());
            QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
            QApplication::sendEvent(&ADialog, &Press);
            return ADialog.result();
        };
        EXPECT_EQ(ExecutePropertyValueEnumerationDialog(nullptr, Current.get(), Possible.get(), QPoint(40, 50), 300),
                  Expected);
        EXPECT_EQ(Shown.width(), 300);
    }
    // The last handler refers to variables of the loop body, which no longer exist here.
    ExecModalHandler = nullptr;
}

} // namespace

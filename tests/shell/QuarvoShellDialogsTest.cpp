/*
 * Checks the shell's small input dialogs by running a script on each one in place of the modal
 * loop. The handler tells two kinds of dialog apart: message boxes are recorded in Messages and
 * answered at once, while the dialog under test is shown and handed to Script. Both can be active
 * together, since a refused OK inside a script brings up a message through the same handler. Tests
 * set Script, call an Execute function, then compare its answer, the value passed in and, where a
 * refusal is expected, the recorded messages.
 */
#include "shell/QuarvoShellDialogs.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLabel>
#include <QTest>

#include <functional>

using namespace quarvo;

namespace {

// Shows the dialog, runs Script on it and records every message shown meanwhile (closed with OK).
class ShellDialogsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ExecModalHandler = [this](QDialog& D) {
            // A message box is known by an empty object name or the name MessageForm. A dialog
            // under test needs another object name, or its script would not run and it would be
            // answered with OK.
            if (D.objectName().isEmpty() || D.objectName() == QLatin1String("MessageForm")) {
                QStringList texts;
                // Joins the non-empty labels of the box into one entry, so the size of Messages is
                // the number of boxes shown.
                for (QLabel* label : D.findChildren<QLabel*>())
                    if (!label->text().isEmpty()) texts << label->text();
                Messages << texts.join(QLatin1Char('|'));
                return mrOk;
            }
            D.show();
            Script(D);
            D.hide();
            return D.result();
        };
    }
    // Clicks the button and nothing more: a dialog that refuses its input stays at result 0, so
    // the caller can correct the input and call this again.
    static void Ok(TQuarvoValueDlgForm& F) { QTest::mouseClick(F.OkCancelPanel->OkButton(), Qt::LeftButton); }
    std::function<void(QDialog&)> Script;
    QStringList Messages;
};

} // namespace

TEST_F(ShellDialogsTest, OptionsReturnChangedBitsOnlyAfterOK) {
    const QStringList names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QString column;
    // Checks the initial ticks, flips the first two options and then leaves by OK or by closing.
    // It expects a ticked and b unticked at the start, so it can run twice only because the closed
    // dialog leaves bits untouched.
    auto toggle = [&](QDialog& D, bool Confirm) {
        auto& form = static_cast<TDlgOptions&>(D);
        EXPECT_EQ(form.size(), QSize(831, 549));
        column = form.OptionsList->ColumnCaption(0);
        // The options hang below one visible node, which is itself the first child of the tree's
        // root.
        TQuarvoCxTreeListNode* root = form.OptionsList->Root()->Items(0);
        EXPECT_EQ(root->Count(), 3);
        EXPECT_TRUE(root->Items(0)->Checked());
        EXPECT_FALSE(root->Items(1)->Checked());
        // Ticked through the model, as a click does.
        for (int i : {0, 1}) {
            const QModelIndex index = form.OptionsList->IndexOfNode(root->Items(i));
            // Writes the opposite of the present state, so a goes off and b goes on.
            form.OptionsList->model()->setData(index, root->Items(i)->Checked() ? Qt::Unchecked : Qt::Checked,
                                               Qt::CheckStateRole);
        }
        if (Confirm)
            QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
        else
            form.close();
    };
    // Bit 31 has no option and stays as it is.
    quint32 bits = 0x80000005u;
    Script = [&](QDialog& D) { toggle(D, false); };
    EXPECT_FALSE(ExecuteOptionsDialog(QStringLiteral("Options"), names, bits));
    EXPECT_EQ(bits, 0x80000005u);
    Script = [&](QDialog& D) { toggle(D, true); };
    EXPECT_TRUE(ExecuteOptionsDialog(QStringLiteral("Options"), names, bits));
    EXPECT_EQ(bits, 0x80000006u);
    EXPECT_EQ(column, GetText(2494));

    Script = [](QDialog& D) { QTest::mouseClick(static_cast<TDlgOptions&>(D).ButtonOK, Qt::LeftButton); };
    EXPECT_FALSE(ExecuteOptionsDialog(QString(), names, bits)) << "OK without a change";
}

TEST_F(ShellDialogsTest, TwoChoicesAnswerTheChoiceOrZero) {
    Script = [](QDialog& D) {
        auto& form = static_cast<TSelIsTwo&>(D);
        EXPECT_TRUE(form.RGTwo[0]->isChecked());
        EXPECT_EQ(form.RGTwo[1]->text(), GetText(3026));
        // The answer counts from one: the button at index 1 gives 2, which leaves 0 free for
        // Cancel.
        form.RGTwo[1]->setChecked(true);
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
    };
    EXPECT_EQ(ExecuteTwoRadiosDialog(1635, 3025, 3026), 2);
    Script = [](QDialog& D) { QTest::mouseClick(static_cast<TSelIsTwo&>(D).ButtonCancel, Qt::LeftButton); };
    EXPECT_EQ(ExecuteTwoRadiosDialog(1635, 3025, 3026), 0);
}

TEST_F(ShellDialogsTest, MemoReportsChangesTrimmedAndRefusesEmptyWhenRequired) {
    struct Case {
        const char* Old;
        const char* Typed;
        bool Changed;
        const char* Result;
    };
    // The change is judged on the text as typed, the result is trimmed afterwards: "abc " reports
    // a change although the stored text is abc again. A line break at the end is trimmed too,
    // while the one inside the text stays.
    const Case cases[] = {
        {"abc", "abc ", true, "abc"},
        {"abc", "abc", false, "abc"},
        {"a\nb", "a\nb\n", true, "a\nb"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, because the dialog writes its result back into it.
        QString text = QString::fromUtf8(c.Old);
        Script = [&](QDialog& D) {
            auto& form = static_cast<TFRM_Dlg_Memo&>(D);
            form.mem_Edit->setPlainText(QString::fromUtf8(c.Typed));
            // Enter inside the memo confirms.
            QTest::keyClick(form.mem_Edit, Qt::Key_Return);
        };
        EXPECT_EQ(ExecuteMemoDialog(text, QString(), false, QPoint()), c.Changed) << c.Typed;
        EXPECT_EQ(text, QString::fromUtf8(c.Result)) << c.Typed;
    }

    QString text = QStringLiteral("abc");
    Script = [&](QDialog& D) {
        auto& form = static_cast<TFRM_Dlg_Memo&>(D);
        form.mem_Edit->setPlainText(QStringLiteral("abcdefgh"));
        // The limit of 5 passed to the dialog also cuts text set by code: abcdefgh becomes abcde.
        EXPECT_EQ(form.mem_Edit->toPlainText(), QStringLiteral("abcde"));
        form.mem_Edit->clear();
        // Empty text is refused because the call requires one. The message runs through the
        // handler while this script is still active, and the dialog stays open for the second try.
        Ok(form);
        EXPECT_EQ(form.result(), 0);
        form.mem_Edit->setPlainText(QStringLiteral("xy"));
        Ok(form);
    };
    EXPECT_TRUE(ExecuteMemoDialog(text, QString(), true, QPoint(), 5));
    EXPECT_EQ(text, QStringLiteral("xy"));
    // One message in all: the empty text brought it up, cutting the long text did not.
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(GetText(5908))) << Messages[0];
}

TEST_F(ShellDialogsTest, DropDownReportsChangesAndWidensForLongChoices) {
    const QStringList choices = {QStringLiteral("one"), QStringLiteral("two")};
    QString text = QStringLiteral("two");
    QString preselected;
    QString pick;
    Script = [&](QDialog& D) {
        auto& form = static_cast<TFRM_Dlg_StringDropDown&>(D);
        preselected = form.DDList->currentText();
        // pick is captured by reference, so both calls use this script. It has to be one of the
        // choices, since findText gives -1 for a text that isn't there and the box would then have
        // no selection.
        form.DDList->setCurrentIndex(form.DDList->findText(pick));
        Ok(form);
    };
    pick = QStringLiteral("two");
    // Confirming the entry that was preselected counts as no change, even though OK was clicked.
    EXPECT_FALSE(ExecuteStringDropDownDialog(text, QString(), choices, QPoint()));
    EXPECT_EQ(preselected, QStringLiteral("two"));
    pick = QStringLiteral("one");
    EXPECT_TRUE(ExecuteStringDropDownDialog(text, QString(), choices, QPoint()));
    EXPECT_EQ(text, QStringLiteral("one"));

    // Built directly and not run through the handler, since only the widths before and after
    // SetChoices matter.
    TFRM_Dlg_StringDropDown form;
    const int listWidth = form.DDList->width();
    const int formWidth = form.width();
    const QString wide(80, QLatin1Char('W'));
    form.SetChoices({wide});
    // The list needs the text width plus 20 pixels. With a text of 800 and a list of 200 this
    // gives 620, and form and list must both grow by that amount so that the margins stay the
    // same.
    const int grow = QFontMetrics(form.font()).horizontalAdvance(wide) + 20 - listWidth;
    // If the long choice already fitted, the two checks below would not show any widening.
    ASSERT_GT(grow, 0);
    EXPECT_EQ(form.width(), formWidth + grow);
    EXPECT_EQ(form.DDList->width(), listWidth + grow);
}

TEST_F(ShellDialogsTest, YesNoAndChooseNameAnswerOnOK) {
    bool value = true;
    // The yes button mirrors the value passed in. Unlike the drop-down dialog, this one answers
    // true for OK even if the value stays the same.
    Script = [](QDialog& D) {
        auto& form = static_cast<TFRM_Dlg_YesNo&>(D);
        EXPECT_TRUE(form.RBYes->isChecked());
        Ok(form);
    };
    EXPECT_TRUE(ExecuteYesNoDialog(value, QString(), QPoint())) << "OK answers true without a change";
    EXPECT_TRUE(value);
    Script = [](QDialog& D) {
        auto& form = static_cast<TFRM_Dlg_YesNo&>(D);
        form.RBNo->setChecked(true);
        Ok(form);
    };
    EXPECT_TRUE(ExecuteYesNoDialog(value, QString(), QPoint()));
    EXPECT_FALSE(value);

    int index = 1;
    QPoint corner;
    Script = [&](QDialog& D) {
        auto& form = static_cast<TDlgChooseName&>(D);
        // Read while the dialog is shown, to compare it later with the point given to the call.
        corner = form.pos();
        EXPECT_EQ(form.CBDropDownList_Names->currentIndex(), 1);
        form.CBDropDownList_Names->setCurrentIndex(2);
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteChooseNameDlg(1635, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, index,
                                     QPoint(30, 40)));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(corner, QPoint(30, 40));
    Script = [&](QDialog& D) { QTest::mouseClick(static_cast<TDlgChooseName&>(D).ButtonOK, Qt::LeftButton); };
    // With -1 no name is preselected, and the script clicks OK without choosing one.
    index = -1;
    EXPECT_FALSE(ExecuteChooseNameDlg(1635, {QStringLiteral("a")}, index, QPoint())) << "nothing chosen";
}

/*
 * Checks the dialogs that edit a single value or a range: which input they refuse, how they limit
 * or trim it, and when they report a change. The handler passes value forms to Script and records
 * other dialogs as messages, so a refused OK leaves an entry in Messages while the form stays
 * open. Most tests call an Execute function with a script that types and clicks. The last one
 * swaps the handler for a keyboard helper and puts the different pop-ups through the same check.
 */
#include "shell/QuarvoValueDialogs.h"

#include "base/QuarvoTexts.h"
#include "shell/QuarvoShellDialogs.h"
#include "support/KeyboardDialogAnswer.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLabel>
#include <QTest>

#include <functional>

using namespace quarvo;

namespace {

// Runs Script on the value dialog when it is shown and records every message shown meanwhile (closed with OK).
class ValueDialogsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ExecModalHandler = [this](QDialog& D) {
            // The class decides: a value form gets the script, anything else counts as a message
            // and is answered with OK. The form is not shown here, so a script that needs it
            // visible has to call show itself.
            if (auto* form = qobject_cast<TQuarvoValueDlgForm*>(&D)) {
                Script(*form);
                return form->result();
            }
            QStringList texts;
            for (QLabel* label : D.findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
            // The title comes first, then the labels. Line breaks are taken out of the label
            // texts, so a search with contains works on text without breaks.
            Messages << D.windowTitle() + QLatin1Char('|') + texts.join(QLatin1Char('|')).remove(QLatin1Char('\n'));
            return mrOk;
        };
    }
    // A click need not end the form: after refused input the result is still 0 and the script can
    // go on.
    static void Ok(TQuarvoValueDlgForm& F) { QTest::mouseClick(F.OkCancelPanel->OkButton(), Qt::LeftButton); }
    static void Cancel(TQuarvoValueDlgForm& F) { QTest::mouseClick(F.OkCancelPanel->CancelButton(), Qt::LeftButton); }
    std::function<void(TQuarvoValueDlgForm&)> Script;
    QStringList Messages;
};

} // namespace

TEST_F(ValueDialogsTest, NumberRefusesTextThatIsNoNumber) {
    double value = 1.5;
    QString shown;
    Script = [&](TQuarvoValueDlgForm& F) {
        auto& form = static_cast<TFRM_Dlg_Number&>(F);
        EXPECT_EQ(form.size(), QSize(147, 104));
        EXPECT_EQ(form.LB1->text(), QStringLiteral("Value"));
        shown = form.EDNumber->text();
        form.EDNumber->setText(QStringLiteral("abc"));
        Ok(form);
        EXPECT_EQ(form.result(), 0) << "a refused number keeps the dialog open";
        // The text is made with FloatToStr, like the expected start text, so the test doesn't
        // depend on a particular decimal sign.
        form.EDNumber->setText(FloatToStr(-2.25));
        Ok(form);
    };
    EXPECT_TRUE(ExecuteNumberDialog(value, QStringLiteral("Value"), QPoint(10, 10)));
    EXPECT_EQ(shown, FloatToStr(1.5));
    EXPECT_EQ(value, -2.25);
    // The message came from abc alone; the second number was accepted without one.
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(GetText(7038))) << Messages[0];
    EXPECT_TRUE(Messages[0].contains(GetText(1635))) << Messages[0];

    // A valid 7 is typed but cancelled, so the value has to stay at -2.25.
    Script = [](TQuarvoValueDlgForm& F) {
        static_cast<TFRM_Dlg_Number&>(F).EDNumber->setText(QStringLiteral("7"));
        Cancel(F);
    };
    EXPECT_FALSE(ExecuteNumberDialog(value, QString(), QPoint()));
    EXPECT_EQ(value, -2.25);
}

TEST_F(ValueDialogsTest, StringReportsOnlyChangesAndTrimsThem) {
    struct Case {
        const char* Old;
        const char* Typed;
        bool Changed;
        const char* Result;
    };
    // The typed text is compared before trimming, so "abc " reports a change and still ends as
    // abc. Only spaces at the end go: " x  " becomes " x". Empty text is accepted because the
    // calls below don't require one.
    const Case cases[] = {
        {"abc", "abc ", true, "abc"},
        {"abc", "abc", false, "abc"},
        {"abc", " x  ", true, " x"},
        {"abc", "", true, ""},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.Old);
        Script = [&](TQuarvoValueDlgForm& F) {
            static_cast<TFRM_Dlg_String&>(F).EDString->setText(QString::fromUtf8(c.Typed));
            Ok(F);
        };
        EXPECT_EQ(ExecuteStringDialog(text, QString(), false, QPoint()), c.Changed) << c.Typed;
        EXPECT_EQ(text, QString::fromUtf8(c.Result)) << c.Typed;
    }
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(ValueDialogsTest, RequiredStringRefusesEmptyTextAndLimitsLength) {
    QString text = QStringLiteral("old");
    int maxLength = 0;
    Script = [&](TQuarvoValueDlgForm& F) {
        auto& form = static_cast<TFRM_Dlg_String&>(F);
        maxLength = form.EDString->maxLength();
        form.EDString->setText(QString());
        Ok(form);
        EXPECT_EQ(form.result(), 0);
        // The refused form is still open, so Cancel must be able to end it and leave the old text
        // alone.
        Cancel(form);
    };
    // The last two settings are the point and the length limit of 5, which the edit must take over
    // as its maxLength.
    EXPECT_FALSE(ExecuteStringDialog(text, QString(), true, QPoint(), 5));
    EXPECT_EQ(maxLength, 5);
    EXPECT_EQ(text, QStringLiteral("old"));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(GetText(5908))) << Messages[0];
}

TEST_F(ValueDialogsTest, IntegerIsLimitedAndReportsOnlyChanges) {
    struct Case {
        int In;
        const char* Typed;
        bool Changed;
        int Out;
    };
    // The range is 1 to 10: 500 is cut to 10 and -3 is raised to 1, without the dialog refusing
    // them. Both differ from the start value 5 and so report a change.
    const Case cases[] = {{5, "5", false, 5}, {5, "6", true, 6}, {5, "500", true, 10}, {5, "-3", true, 1}};
    for (const Case& c : cases) {
        int value = c.In;
        Script = [&](TQuarvoValueDlgForm& F) {
            auto& form = static_cast<TFRM_Dlg_IntegerSpin&>(F);
            EXPECT_EQ(form.SpInteger->maxLength(), 20);
            form.SpInteger->setText(QString::fromUtf8(c.Typed));
            Ok(form);
        };
        EXPECT_EQ(ExecuteIntegerSpinDialog(value, QString(), 1, 10, QPoint()), c.Changed) << c.Typed;
        EXPECT_EQ(value, c.Out) << c.Typed;
    }
}

TEST_F(ValueDialogsTest, RealTakesTheCallersSettingsAndLimitsTheValue) {
    double value = 2;
    Script = [&](TQuarvoValueDlgForm& F) {
        auto& form = static_cast<TGRF_EditReal&>(F);
        EXPECT_EQ(form.size(), QSize(199, 101));
        EXPECT_EQ(form.LB2->text(), QStringLiteral("Width"));
        EXPECT_EQ(form.EDReal->FloatDecimals(), 2);
        EXPECT_EQ(form.EDReal->Increment(), 0.5);
        EXPECT_EQ(form.EDReal->Value(), 2);
        // Above the upper limit of 20 given in the call, so the result is 20 and the form closes
        // without a complaint.
        form.EDReal->setText(QStringLiteral("99"));
        Ok(form);
    };
    // After the label come lower limit 0, upper limit 20, 2 decimals and step 0.5; the script
    // finds the decimals and the step again in the edit.
    EXPECT_TRUE(ExecuteRealDialog(value, QString(), QStringLiteral("Width"), 0, 20, 2, 0.5, QPoint()));
    EXPECT_EQ(value, 20);
}

TEST_F(ValueDialogsTest, RangeRefusesUpperNotAboveLower) {
    double von = 1;
    double bis = 3;
    QString focused;
    Script = [&](TQuarvoValueDlgForm& F) {
        auto& form = static_cast<TFRM_DLG_Range&>(F);
        EXPECT_EQ(form.LBVon->text(), GetText(1149) + QLatin1Char(':'));
        EXPECT_EQ(form.LBBis->text(), GetText(1150) + QLatin1Char(':'));
        // The handler doesn't show the form, so this is done here before asking which input has
        // the focus.
        form.show();
        focused = form.focusWidget() ? form.focusWidget()->objectName() : QString();
        // Copies the lower text 1 into the upper field: equal bounds are refused too, not just
        // reversed ones.
        form.REBis->setText(form.REVon->text());
        Ok(form);
        EXPECT_EQ(form.result(), 0);
        // Exponent notation is accepted: -1E2 arrives as -100, which lies below the new upper
        // bound of 4.
        form.REVon->setText(QStringLiteral("-1E2"));
        form.REBis->setText(QStringLiteral("4"));
        Ok(form);
    };
    // With true the focus starts on the upper field, REBis.
    EXPECT_TRUE(ExecuteRangeDialog(von, bis, true, QPoint()));
    EXPECT_EQ(von, -100);
    EXPECT_EQ(bis, 4);
    EXPECT_EQ(focused, QStringLiteral("REBis"));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(GetText(1222))) << Messages[0];

    Script = [](TQuarvoValueDlgForm& F) { Cancel(F); };
    EXPECT_FALSE(ExecuteRangeDialog(von, bis, false, QPoint()));
    EXPECT_EQ(von, -100);
}

TEST_F(ValueDialogsTest, DialogsPlaceTheirCornerAtThePoint) {
    double value = 0;
    QPoint corner;
    Script = [&](TQuarvoValueDlgForm& F) {
        // The position is read from a form that was not shown, so the corner must be placed before
        // the handler gets it.
        corner = F.pos();
        Cancel(F);
    };
    ExecuteNumberDialog(value, QString(), QPoint(40, 30));
    EXPECT_EQ(corner, QPoint(40, 30));
}

TEST_F(ValueDialogsTest, DateAcceptsOnlyADateOrNothing) {
    // A leap day, so the way from date to text and back is tested with a date that exists in leap
    // years only.
    TDateTime date = EncodeDate(2024, 2, 29);
    QString shown;
    Script = [&](TQuarvoValueDlgForm& F) {
        auto& form = static_cast<TFRM_Dlg_Date&>(F);
        shown = form.DateEdit->text();
        form.DateEdit->setText(QStringLiteral("no date"));
        Ok(form);
        EXPECT_EQ(form.result(), 0);
        // Putting the dialog's own text back must give the same date. The call then answers true
        // although the date is unchanged, so the answer means OK and not a change.
        form.DateEdit->setText(shown);
        Ok(form);
    };
    EXPECT_TRUE(ExecuteDateDialog(date, QString(), QPoint()));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(date, EncodeDate(2024, 2, 29));
}

// Each pop-up that holds a value opens with the keyboard on its input and the whole value selected, as a user who
// starts typing at once expects: the typed text replaces the value, and Enter takes it (nothing of the old value
// stays before or after it).
TEST_F(ValueDialogsTest, TypingReplacesTheValueOfEachPopUpAndEnterTakesIt) {
    QString typed;
    int shown = 0;
    // Replaces the handler of SetUp for this test, so Script isn't used here. Message boxes come
    // through this handler as well and are counted in shown.
    ExecModalHandler = [&](QDialog& D) {
        ++shown;
        return test::AnswerByTyping(D, typed);
    };
    // Each kind runs its pop-up on its old value and gives back whether it reported a change, and the new value.
    const struct {
        const char* Kind;
        QString Typed;
        std::function<bool(QString&)> Run;
        QString Expected;
    } cases[] = {
        {"text", "new remark",
         [](QString& V) { return ExecuteStringDialog(V = QStringLiteral("old remark"), {}, false, {}); },
         "new remark"},
        {"text with codes", "new remark",
         [](QString& V) { return ExecuteStringDictDialog({}, V = QStringLiteral("old remark"), {}, {}); },
         "new remark"},
        {"memo", "new remark",
         [](QString& V) { return ExecuteMemoDialog(V = QStringLiteral("old remark"), {}, false, {}); },
         "new remark"},
        {"list", "t",
         [](QString& V) {
             // The assignment yields V itself, so the dialog starts with "one" and writes its
             // answer into the same string. Typing t goes to "two", the first of the two choices
             // that begin with it.
             return ExecuteStringDropDownDialog(V = QStringLiteral("one"), {}, {"one", "two", "three"}, {});
         },
         "two"},
        {"number", FloatToStr(7.25),
         [](QString& V) {
             // The number lives in a local and goes back through FloatToStr, so it can be compared
             // with Expected as text.
             double value = 1.5;
             const bool changed = ExecuteNumberDialog(value, {}, {});
             V = FloatToStr(value);
             return changed;
         },
         FloatToStr(7.25)},
        {"real number", FloatToStr(7.25),
         [](QString& V) {
             double value = 1.5;
             // The limits 0 to 100 and the 2 decimals leave 7.25 as it is, so a different result
             // would come from the typing.
             const bool changed = ExecuteRealDialog(value, {}, {}, 0, 100, 2, 1, {});
             V = FloatToStr(value);
             return changed;
         },
         FloatToStr(7.25)},
        {"integer", "12",
         [](QString& V) {
             int value = 5;
             // If the old 5 stayed in the field, it would read 512 or 125 and be limited to 100,
             // so 12 proves that the value was replaced.
             const bool changed = ExecuteIntegerSpinDialog(value, {}, 1, 100, {});
             V = QString::number(value);
             return changed;
         },
         "12"},
        {"range", "3",
         [](QString& V) {
             double von = 1, bis = 10;
             // With false the typing goes to the lower field: 3 replaces 1 while the upper bound
             // stays 10, which gives "3-10".
             const bool changed = ExecuteRangeDialog(von, bis, false, {});
             V = FloatToStr(von) + u'-' + FloatToStr(bis);
             return changed;
         },
         "3-10"},
        {"date", "01.06.2025",
         [](QString& V) {
             TDateTime date = EncodeDate(2024, 2, 29);
             const bool changed = ExecuteDateDialog(date, {}, {});
             // The date is compared by its number, not by its display text. The typed text is read
             // with the day first, so 01.06.2025 is the first of June.
             V = FloatToStr(date);
             return changed;
         },
         FloatToStr(EncodeDate(2025, 6, 1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        typed = c.Typed;
        shown = 0;
        QString value;
        EXPECT_TRUE(c.Run(value));
        EXPECT_EQ(value, c.Expected);
        // One dialog in total: a refusal would have brought up a message and raised the count.
        EXPECT_EQ(shown, 1);
    }
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
}

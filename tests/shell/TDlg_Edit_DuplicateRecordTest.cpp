/*
 * Runs the duplicate-record dialog three times without a user: once with changed choices, once in
 * the form without details and once cancelled. ExecModalHandler receives each dialog, records its
 * measures in the fixture and then lets the test's Answer set choices and click a button. The two
 * bool variables are passed through all three runs, so the checks after Cancel also depend on what
 * the second run left in them.
 */
#include "shell/TDlg_Edit_DuplicateRecord.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace quarvo;

namespace {

class DuplicateRecordTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ExecModalHandler = [this](QDialog& D) {
            auto* dialog = qobject_cast<TDlg_Edit_DuplicateRecord*>(&D);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return mrNone;
            // Measured before Answer, whose click ends the dialog. isVisibleTo asks whether the
            // box would show along with its dialog, so the dialog need not be on screen.
            Size = dialog->size();
            GroupHeight = dialog->GB->height();
            DetailsHeight = dialog->CBDetails->height();
            DetailsVisible = dialog->CBDetails->isVisibleTo(dialog);
            Answer(*dialog);
            return dialog->result();
        };
    }
    std::function<void(TDlg_Edit_DuplicateRecord&)> Answer;
    QSize Size;
    int GroupHeight = 0, DetailsHeight = 0;
    bool DetailsVisible = false;
};

} // namespace

TEST_F(DuplicateRecordTest, ChoicesAndTheShorterFormWithoutDetails) {
    bool asLast = true, withDetails = false;
    Answer = [](TDlg_Edit_DuplicateRecord& D) {
        EXPECT_TRUE(D.RBLast->isChecked());
        EXPECT_TRUE(D.CBDetails->isChecked());
        D.RBNext->setChecked(true);
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteDuplicateRecordDialog(true, asLast, withDetails));
    EXPECT_FALSE(asLast);
    EXPECT_TRUE(withDetails);
    EXPECT_EQ(Size, QSize(296, 138));
    EXPECT_TRUE(DetailsVisible);
    const int fullGroup = GroupHeight;
    const int detailsHeight = DetailsHeight;

    // False goes in and a plain OK brings back true: the caller's value does not preselect the
    // choice.
    asLast = false;
    withDetails = true;
    Answer = [](TDlg_Edit_DuplicateRecord& D) { QTest::mouseClick(D.ButtonOK, Qt::LeftButton); };
    EXPECT_TRUE(ExecuteDuplicateRecordDialog(false, asLast, withDetails));
    EXPECT_TRUE(asLast);
    EXPECT_FALSE(DetailsVisible);
    // Form and group shrink by the same amount: with a box 20 high the form would be 138 - 20 - 5
    // = 113 and the group 25 lower.
    EXPECT_EQ(Size, QSize(296, 138 - detailsHeight - 5));
    EXPECT_EQ(GroupHeight, fullGroup - detailsHeight - 5);

    Answer = [](TDlg_Edit_DuplicateRecord& D) {
        D.RBNext->setChecked(true);
        D.CBDetails->setChecked(false);
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteDuplicateRecordDialog(true, asLast, withDetails));
    EXPECT_TRUE(asLast) << "Cancel changes nothing";
    EXPECT_TRUE(withDetails);
}

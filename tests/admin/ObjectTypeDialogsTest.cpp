// The four dialogs that the database and definition layers ask for through the user-interface bridge, each run
// through the ExecModal handler of the test.
#include "admin/dialogs/TDlgDBOpenDataSequenceError.h"
#include "admin/dialogs/TDlgShowObjectTypeVersion.h"
#include "admin/dialogs/TDlg_Sys_ObjectTypeWeb.h"
#include "admin/dialogs/TFrmDatMakAsk.h"

#include "base/EQuarvoError.h"
#include "ObjectTypeTestConfig.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class ObjectTypeDialogsTest : public test::ObjectTypeConfigTest {
protected:
    // Every dialog goes to the handler; the handler's answer is the result.
    template <class D> void OnDialog(std::function<int(D&)> AHandler) {
        // AHandler is captured by value because the lambda outlives this call: it stays installed
        // until the next OnDialog, and a test may open several dialogs with it.
        ExecModalHandler = [this, AHandler](QDialog& ADialog) -> int {
            ++Shown;
            auto* Dialog = dynamic_cast<D*>(&ADialog);
            EXPECT_NE(Dialog, nullptr) << ADialog.objectName().toStdString();
            // A dialog of another type fails the check but is still answered with cancel, so the
            // code under test can go on.
            return Dialog ? AHandler(*Dialog) : int(mrCancel);
        };
    }
    static std::unique_ptr<TQClass_MeasurementDataType> DataType(bool AReadOnly) {
        auto Type = CreateRoot<TQClass_MeasurementDataType>();
        Type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Water levels"));
        // obReadOnly is a bit number and not a mask, hence the shift; the OR keeps the other
        // options.
        if (AReadOnly) Type->SetOptions(Type->Options() | (1u << TQClass_MeasurementDataType::obReadOnly));
        return Type;
    }

    int Shown = 0;
};

TEST_F(ObjectTypeDialogsTest, TheInstallDialogOffersInstallWithPermissionOnlyCloseWithoutAndNothingWhenSilent) {
    // SystemEdit is the permission that decides whether the install button is offered; the second
    // half of the test switches it off.
    QuarvoConfig->GetConfigSystem()->SystemEdit = true;
    OnDialog<TDlg_Sys_ObjectTypeWeb>([](TDlg_Sys_ObjectTypeWeb& D) {
        EXPECT_EQ(D.windowTitle(), GetText(1994));
        EXPECT_EQ(D.LB1->text(), GetText(4606));
        EXPECT_EQ(D.LTName->text(), QStringLiteral("Test probe [QVTESTPK]"));
        EXPECT_EQ(D.LB2->text(), GetText(4607) + QStringLiteral("\r\n") + GetText(4608) + QStringLiteral("\r\n") +
                                     GetText(4609));
        // The handler takes the place of exec and the dialog is never shown, so isVisible would be
        // false for every button. isHidden tells whether the button itself was hidden.
        EXPECT_FALSE(D.ButtonOK->isHidden());
        EXPECT_EQ(D.ButtonOK->text(), GetText(1718));
        EXPECT_EQ(D.ButtonCancel->text(), GetText(1652));
        EXPECT_EQ(D.NeededObjectType, QStringLiteral("QVTESTPK"));
        return int(mrCancel);
    });
    EXPECT_FALSE(ExecuteInstallObjectTypeDialog(QStringLiteral("QVTESTPK"), QStringLiteral("Test probe [QVTESTPK]")));

    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    OnDialog<TDlg_Sys_ObjectTypeWeb>([](TDlg_Sys_ObjectTypeWeb& D) {
        EXPECT_TRUE(D.ButtonOK->isHidden());
        EXPECT_EQ(D.ButtonCancel->text(), GetText(2884));
        EXPECT_EQ(D.LB2->text(), GetText(4607) + QStringLiteral("\r\n\r\n") + GetText(4715));
        // Clicking the only button left and returning the dialog's own result checks that the
        // button really ends it as a cancel.
        D.ButtonCancel->click();
        return D.result();
    });
    EXPECT_FALSE(ExecuteInstallObjectTypeDialog(QStringLiteral("QVTESTPK"), QStringLiteral("Test probe [QVTESTPK]")));
    EXPECT_EQ(Shown, 2);

    // The former value comes back at the end of the scope, so later tests are not silent.
    const ScopedValue<bool> Silent(SilentAutomation, true);
    EXPECT_FALSE(ExecuteInstallObjectTypeDialog(QStringLiteral("QVTESTPK"), QStringLiteral("x")));
    // The last handler is still installed, so a dialog opened in silent mode would have raised the
    // count to 3.
    EXPECT_EQ(Shown, 2) << "silent mode shows nothing";
}

// Without an update server the download fails: the error passes on and the dialog stays usable.
TEST_F(ObjectTypeDialogsTest, AFailedInstallationKeepsTheDialogOpenWithItsButtonsEnabled) {
    QuarvoConfig->GetConfigSystem()->SystemEdit = true;
    QuarvoConfig->GetConfigSystem()->UpdateServer.clear();
    TDlg_Sys_ObjectTypeWeb Dialog;
    Dialog.Prepare(QStringLiteral("QVTESTPK"), QStringLiteral("Test probe [QVTESTPK]"));
    // The method is called directly and not through click(), because Qt does not support
    // exceptions thrown through its signal dispatch.
    EXPECT_THROW(Dialog.ButtonOKClick(), EQuarvoError);
    EXPECT_TRUE(Dialog.ButtonOK->isEnabled());
    EXPECT_TRUE(Dialog.ButtonCancel->isEnabled());
    // 0 is the result a QDialog starts with; an accepted dialog would carry mrOk.
    EXPECT_EQ(Dialog.result(), 0) << "not closed";
}

TEST_F(ObjectTypeDialogsTest, TheDataModelQuestionNamesItsActionAndAReadOnlyTypeCanOnlyBeCancelled) {
    struct Case {
        int Action;
        bool ReadOnly;
        quint16 Text;
        quint16 Question;
    };
    // Actions 6293 and 6292 share the text 7554 and differ in the question, while 7982 brings its
    // own text. The last case repeats the first with a read-only type, so every difference between
    // them comes from that option.
    for (const Case& C : {Case{6293, false, 7554, 7556}, Case{6292, false, 7554, 7555},
                          Case{7982, false, 7982, 7984}, Case{6293, true, 7554, 7556}}) {
        SCOPED_TRACE(C.Action);
        const auto Type = DataType(C.ReadOnly);
        OnDialog<TFrmDatMakAsk>([&](TFrmDatMakAsk& D) {
            EXPECT_EQ(D.windowTitle(),
                      C.ReadOnly ? GetText(6421) + QStringLiteral(" - ") + GetText(4947) : GetText(6421));
            EXPECT_TRUE(D.LabText->text().startsWith(GetText(C.Text)));
            EXPECT_EQ(D.LabDatTyp->text(), QStringLiteral("Water levels"));
            EXPECT_EQ(D.LabAsk->text(), GetTextFmt(C.Question, {QStringLiteral("Water levels")}));
            EXPECT_EQ(D.BtnOk->text(), GetText(6353));
            EXPECT_EQ(D.BtnOk->isEnabled(), !C.ReadOnly);
            // With cancel as the default button, pressing Enter does not start the change.
            EXPECT_TRUE(D.BtnCancel->isDefault());
            if (D.BtnOk->isEnabled()) D.BtnOk->click();
            // For a read-only type nothing is clicked, the result stays 0 and the answer becomes
            // mrCancel. The function then returns false, which is the !C.ReadOnly expected below.
            return D.result() == mrOk ? int(mrOk) : int(mrCancel);
        });
        EXPECT_EQ(ExecuteDataTypeModelChangeDialog(C.Action, Type.get()), !C.ReadOnly);
    }
}

TEST_F(ObjectTypeDialogsTest, TheVersionListShowsWarningsAndErrorsWithTheirImages) {
    auto Sets = CreateRoot<TQClass_ObjectTypeVersionOptionSets>();
    auto* Warning = Sets->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    Warning->SetErrorType(TErrorType::et_Warning);
    Warning->SetOTLongName(QStringLiteral("Borehole"));
    Warning->SetDBVersionStr(QStringLiteral("1.0.0"));
    Warning->SetSysVersionStr(QStringLiteral("2.0.0"));
    Warning->ValidVersionMessage()->SetupNew(QStringLiteral("Please update"));
    // This set gets neither versions nor a message, so its last three cells are empty and its row
    // ends in three separators.
    auto* Error = Sets->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    Error->SetErrorType(TErrorType::et_Error);
    Error->SetOTLongName(QStringLiteral("Well"));
    QStringList Rows;
    OnDialog<TDlgShowObjectTypeVersion>([&](TDlgShowObjectTypeVersion& D) {
        EXPECT_EQ(D.windowTitle(), GetText(8766));
        EXPECT_EQ(D.lbl_Hint->text(), GetText(8765));
        for (int i = 0; i < D.OTList->Root()->Count(); ++i) {
            const TQuarvoCxTreeListNode* Row = D.OTList->Root()->Items(i);
            // The image index goes in front of the five columns: name, kind of error, database
            // version, system version and message. A row is thus six parts joined by "|".
            QStringList Cells{QString::number(Row->ImageIndex())};
            for (int Column = 0; Column < 5; ++Column) Cells << Row->Texts(Column);
            Rows << Cells.join(QLatin1Char('|'));
        }
        return int(mrOk);
    });
    ShowObjectTypeVersionDialog(Sets.get());
    EXPECT_EQ(Rows, QStringList({QStringLiteral("420|Borehole|") + GetText(6291) + QStringLiteral("|1.0.0|2.0.0|Please update"),
                                 QStringLiteral("93|Well|") + GetText(2787) + QStringLiteral("|||")}));
}

TEST_F(ObjectTypeDialogsTest, DuplicatedDataSequencesAreGroupedByProjectAndObjectWithoutRegardToCase) {
    // A flat list read in threes: project, object, data sequence. The 14 lines make four full
    // groups, and the last two, "Quay" and "B1", lack their third line and add no row.
    TStringList Errors;
    for (const char* Line : {"Harbour", "B1", "CPT 1", "harbour", "b1", "CPT 2", "Harbour", "B2", "CPT 1", "Quay",
                             "B1", "CPT 3", "Quay", "B1"})
        Errors.Add(QLatin1String(Line));
    QStringList Tree;
    QString Hint;
    OnDialog<TDlgDBOpenDataSequenceError>([&](TDlgDBOpenDataSequenceError& D) {
        EXPECT_EQ(D.windowTitle(), GetText(10564));
        Hint = D.lbl_Hint->text();
        for (const TQuarvoCxTreeListNode* Node : D.TreeList->AllNodes()) {
            int Depth = 0;
            // Depth counts the ancestors below the invisible root: 0 for a project, 1 for an
            // object, 2 for a data sequence.
            for (const TQuarvoCxTreeListNode* P = Node->Parent(); P && P != D.TreeList->Root(); P = P->Parent())
                ++Depth;
            // A node has its text in the column of its depth. "CPT 1" below "B1" has depth 2, is
            // read from column 2 and becomes "  CPT 1/57".
            Tree << QString(Depth, QLatin1Char(' ')) + Node->Texts(Depth) + QLatin1Char('/') +
                        QString::number(Node->ImageIndex());
        }
        return int(mrOk);
    });
    EXPECT_TRUE(ExecuteDataSequenceRepairDialog(Errors, false));
    // "harbour" and "b1" join the existing nodes, which keep the spelling that came first. "B1"
    // appears again under "Quay" because objects are grouped within their project.
    EXPECT_EQ(Tree, QStringList({"Harbour/99", " B1/97", "  CPT 1/57", "  CPT 2/57", " B2/97", "  CPT 1/57",
                                 "Quay/99", " B1/97", "  CPT 3/57"}));
    // The second argument picks the last sentence of the hint: 10566 for false, 10567 for true.
    EXPECT_EQ(Hint, GetText(10565) + QLatin1Char(' ') + GetText(10568) + QLatin1Char(' ') + GetText(10566));

    OnDialog<TDlgDBOpenDataSequenceError>([&](TDlgDBOpenDataSequenceError& D) {
        EXPECT_TRUE(D.lbl_Hint->text().endsWith(GetText(10567)));
        EXPECT_EQ(D.TreeList->Root()->Count(), 0);
        return int(mrCancel);
    });
    EXPECT_FALSE(ExecuteDataSequenceRepairDialog(TStringList(), true));
}

} // namespace

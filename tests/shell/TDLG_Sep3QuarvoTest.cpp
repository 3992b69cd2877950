/*
 * Checks the two SEP3 dialogs, the one for syntax errors and the one that just shows the tree of a
 * string. The fixture loads test dictionaries, then installs a handler that copies the visible
 * content of the dialog into Seen and answers OK. Tests fill Info, run a dialog and compare Seen
 * with the expected texts and Info with the error data written back. A test that needs the live
 * dialog, such as for node hints, sets Inspect, which runs before the handler returns.
 */
#include "shell/TDLG_Sep3Quarvo.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/SystemLibraryFixture.h"

#include <QLabel>
#include <QListWidget>

using namespace quarvo;

namespace {

// The dialog as the handler saw it.
struct TSeen {
    QString Caption, Explanation;
    QStringList Tree, Codes;
    bool CodesVisible = false;
    QString Current;
};

class Sep3DialogTest : public test::EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        test::LoadSEP3Dictionaries(*Registration, Folder);
        // Needs the dictionaries loaded by the line before. If the lookup gives null, the
        // assertion ends SetUp and the handler is not installed.
        Dictionary = Registration->GetDictionaryByDescriptor(QStringLiteral("S3PETRO"));
        ASSERT_NE(Dictionary, nullptr);
        ExecModalHandler = [this](QDialog& D) {
            auto* dialog = qobject_cast<TDLG_Sep3Quarvo*>(&D);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return mrNone;
            EXPECT_EQ(dialog->size(), QSize(542, 362));
            // Starts from an empty record, because the lists are appended to and would otherwise
            // mix two dialogs.
            Seen = TSeen();
            Seen.Caption = dialog->windowTitle();
            Seen.Explanation = dialog->LSyn1->text();
            dialog->TV->NodeModel()->ForEach([&](const TQuarvoTreeNode* Node) { Seen.Tree << Node->Texts(0); });
            for (int i = 0; i < dialog->LBCodes->count(); ++i) Seen.Codes << dialog->LBCodes->item(i)->text();
            // The dialog itself isn't shown here, so isVisible would be false in any case;
            // isVisibleTo tells whether the list would appear together with the dialog.
            Seen.CodesVisible = dialog->LBCodes->isVisibleTo(dialog);
            if (dialog->TV->CurrentNode()) Seen.Current = dialog->TV->CurrentNode()->Texts(0);
            if (Inspect) Inspect(*dialog);
            return mrOk;
        };
        // Written in lower case while the descriptor above is in capitals, so the dialog has to
        // find the dictionary regardless of case.
        Info.InFieldDictionary = QStringLiteral("s3petro");
        Info.InFieldLongName = QStringLiteral("Description");
        Info.InFieldMaxLen = 10;
    }
    TQClass_Dictionary* Dictionary = nullptr;
    TTQ_ValidInfo Info;
    TSeen Seen;
    std::function<void(TDLG_Sep3Quarvo&)> Inspect;
};

} // namespace

TEST_F(Sep3DialogTest, TooLongStringShowsTheLengthErrorWithoutTree) {
    Info.InLayerFieldData = QStringLiteral("fS,u,gS,mS");  // 11 characters, one over the limit
    // The string fS,u,gS,mS has exactly 10 characters and would still fit InFieldMaxLen; the
    // question mark makes it 11.
    Info.InLayerFieldData += QLatin1Char('?');
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_EQ(Info.ErrorNumber, 8894);
    EXPECT_EQ(Info.ErrorLength, 11);
    EXPECT_EQ(Seen.Explanation, Info.ValidMessageByErrorNumber());
    EXPECT_TRUE(Seen.Explanation.contains(QStringLiteral("10"))) << Seen.Explanation;
    EXPECT_TRUE(Seen.Tree.isEmpty());
    EXPECT_EQ(Seen.Caption, GetText(1635) + QStringLiteral(" : Description"));

    // An empty string passes with an empty tree; an unknown dictionary shows nothing.
    Info.InLayerFieldData.clear();
    Info.ErrorNumber = 0;
    // ErrorLength still holds 11 from the run before, so the dialog has to set it back to 0
    // itself.
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_TRUE(Seen.Tree.isEmpty());
    EXPECT_EQ(Info.ErrorLength, 0);
    // Cleared by hand, since the handler doesn't run for an unknown dictionary and the old caption
    // would remain.
    Seen = TSeen();
    Info.InFieldDictionary = QStringLiteral("OTHER");
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_TRUE(Seen.Caption.isEmpty());
}

TEST_F(Sep3DialogTest, ErrorShowsTreeExplanationAndAdmissibleCodes) {
    Info.InLayerFieldData = QStringLiteral("fS,u");
    QString codeHint, captionHint;
    Inspect = [&](TDLG_Sep3Quarvo& D) {
        // Pairs each node caption with the string that receives its hint: fS is a code, the other
        // a structure node.
        for (const auto& [text, hint] : {std::pair{QStringLiteral("fS"), &codeHint}, std::pair{GetText(4042), &captionHint}}) {
            TQuarvoTreeNode* item = nullptr;
            D.TV->NodeModel()->ForEach([&](const TQuarvoTreeNode* Node) {
                // ForEach hands out const nodes, but ShowNodeHint is given a changeable one, hence
                // the cast. With equal captions the last node found would win.
                if (Node->Texts(0) == text) item = const_cast<TQuarvoTreeNode*>(Node);
            });
            ASSERT_NE(item, nullptr) << text.toStdString();
            // The tool tip is read after this call, which is what supplies the hint.
            D.ShowNodeHint(item);
            *hint = item->ToolTip();
        }
    };
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_EQ(Seen.Tree, (QStringList{GetText(4041), GetText(4042), QStringLiteral("fS"), QStringLiteral("u")}));
    EXPECT_EQ(Seen.Current, QStringLiteral("u")) << "the node of the error is selected";
    EXPECT_EQ(Seen.Explanation, GetText(4027) + QStringLiteral("\n\n") + GetText(4032));
    EXPECT_TRUE(Seen.CodesVisible);
    EXPECT_TRUE(Seen.Codes.join(QLatin1Char('|')).contains(QLatin1String("(fS)"))) << Seen.Codes.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Seen.Codes.join(QLatin1Char('|')).contains(QLatin1String("(u)")));
    EXPECT_EQ(codeHint, QStringLiteral("Feinsand"));
    EXPECT_TRUE(captionHint.isEmpty()) << "a structure node has no code hint";

    // The bit is added with OR, so the other options of the dictionary stay as they are.
    Dictionary->Description()->SetOptions(Dictionary->Description()->Options() | (1u << 10));  // a key dictionary
    Inspect = nullptr;
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_EQ(Seen.Explanation, GetText(4027) + QStringLiteral("\n\n") + GetText(4032));
    EXPECT_FALSE(Seen.CodesVisible) << "a key dictionary shows no admissible codes";
}

TEST_F(Sep3DialogTest, TreeDialogShowsTheTranslation) {
    // Takes the dictionary and the string directly, without Info. The tree matches the one in the
    // error dialog, but the explanation is the translated text and the code list stays hidden.
    ExecuteSep3TreeDialog(*Dictionary, QStringLiteral("fS,u"));
    EXPECT_EQ(Seen.Caption, GetText(4048));
    EXPECT_EQ(Seen.Explanation, QStringLiteral("Feinsand,schluffig"));
    EXPECT_EQ(Seen.Tree, (QStringList{GetText(4041), GetText(4042), QStringLiteral("fS"), QStringLiteral("u")}));
    EXPECT_FALSE(Seen.CodesVisible);
}

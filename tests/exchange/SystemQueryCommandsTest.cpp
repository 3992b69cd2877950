// The system-query commands of the system tree, started from the real main window of the editor fixture: the
// query-definition folder holds the system library's own query files.
#include "exchange/publications/SystemQueryCommands.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/EditorTestSupport.h"
#include "exchange/compare/TDlg_CompareClasses.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SystemQueryCommandsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        QueryDef = QuarvoConfig->GetConfigSystem()->QueryDefFolder();
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMethNewSystemQuery*>(&Dialog)) return OnNewQuery(*Form);
            if (auto* Properties = dynamic_cast<TDlg_TGProp*>(&Dialog)) {
                Captions << Properties->windowTitle();
                ReadOnlyShown << (Properties->ClassEditPanel->FrameHandler()->ShowDisabled() &&
                                  Properties->ButtonOK->isHidden() &&
                                  Properties->ButtonCancel->text() == GetText(2730));
                if (auto* Query = dynamic_cast<TQClass_QQQuery*>(Properties->WorkParams); Query && !Rename.isEmpty())
                    Query->SetQueryName(Rename);
                return PropertiesAnswer;
            }
            if (auto* Files = qobject_cast<QFileDialog*>(&Dialog)) {
                Files->selectFile(OtherFolder.path());
                return int(QDialog::Accepted);
            }
            if (auto* Compare = dynamic_cast<TDlg_CompareClasses*>(&Dialog)) {
                CompareCaptions << Compare->windowTitle();
                Compare->show();
                Compare->btn_Action_SyncAll->click();
                Compare->hide();
                return CompareAnswer;
            }
            Shown << DialogText(Dialog);
            return Answers.isEmpty() ? int(mrOk) : Answers.takeFirst();
        };
    }

    TQOM_Elementar& SystemQueriesNode() const {
        Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
        TQOM_Elementar* Node = Window->SystemRoot()->GetSystemClass(TQOMSY_SystemQueries::Class());
        if (!Node) throw Exception(QStringLiteral("no system-queries node"));
        Node->TreeViewUI_ExpandNode(false);
        return *Node;
    }
    TQOM_Elementar* Selected() const { return Window->QOM_GetSelectedNode(Window->SystemTree()); }

    static std::unique_ptr<TQClass_QQQuery> ReadQuery(const QString& AFile) {
        auto Query = CreateRoot<TQClass_QQQuery>();
        Query->LoadQuarvoClassFromFile(AFile, true);
        return Query;
    }
    static void WriteQuery(const QString& AFile, const QString& AName) {
        QDir().mkpath(QFileInfo(AFile).path());
        auto Query = CreateRoot<TQClass_QQQuery>();
        Query->SetQueryName(AName);
        Query->SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
        Query->SaveQuarvoClassToFile(AFile);
    }
    // Every file below the folder with its bytes.
    static std::map<QString, QByteArray> Files(const QString& AFolder) {
        std::map<QString, QByteArray> Found;
        for (QDirIterator It(AFolder, QDir::Files, QDirIterator::Subdirectories); It.hasNext();) {
            const QString Path = It.next();
            QFile File(Path);
            File.open(QIODevice::ReadOnly);
            Found[Path] = File.readAll();
        }
        return Found;
    }

    QString QueryDef;
    QTemporaryDir OtherFolder;
    std::function<int(TMethNewSystemQuery&)> OnNewQuery = [](TMethNewSystemQuery&) { return int(mrCancel); };
    QStringList Captions;
    // Per properties dialog: shown read-only.
    QList<bool> ReadOnlyShown;
    QStringList CompareCaptions;
    QString Rename;
    int PropertiesAnswer = mrOk;
    int CompareAnswer = mrOk;
    QList<int> Answers;
};

// A name of blanks keeps OK disabled; "Wells" writes Wells.QSQ as an executable system query, selects its node and
// opens it in the edit dialog, whose OK writes the change back. A second "Wells" asks before it replaces the file,
// and No keeps the window open with the file unchanged.
TEST_F(SystemQueryCommandsTest, ANewSystemQueryIsWrittenOpenedForEditingAndReplacedOnlyAfterYes) {
    const QString File = QueryDef + QStringLiteral("Wells.QSQ");
    ASSERT_FALSE(QFileInfo::exists(File));
    bool Enabled = true;
    OnNewQuery = [&](TMethNewSystemQuery& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(2341));
        EXPECT_EQ(Form.size(), QSize(349, 156));
        Form.EDName->setText(QStringLiteral("   "));
        Enabled = Form.ButtonOK->isEnabled();
        Form.EDName->setText(QStringLiteral(" Wells "));
        Form.ButtonOK->click();
        return Form.result();
    };
    Rename = QStringLiteral("Wells edited");
    StartAt(SystemQueriesNode(), TMethodIdent::CWT_NewSystemQuery);
    EXPECT_FALSE(Enabled) << "a name of blanks";
    ASSERT_TRUE(QFileInfo::exists(File));
    auto* Node = dynamic_cast<TQOMSY_SystemQuery*>(Selected());
    ASSERT_NE(Node, nullptr);
    EXPECT_TRUE(Node->FileName.compare(File, Qt::CaseInsensitive) == 0) << Node->FileName.toStdString();
    EXPECT_EQ(Captions, QStringList{GetTextColon(2317) + QStringLiteral(" Wells")});
    auto Written = ReadQuery(File);
    EXPECT_EQ(Written->QueryName(), QStringLiteral("Wells edited"));
    EXPECT_EQ(Written->QueryType(), TQQ_QueryType::qqqqt_SysExecute);
    ASSERT_NE(QuarvoSystemQueries->FindSystemQueryByFileName(File), nullptr);
    EXPECT_EQ(QuarvoSystemQueries->FindSystemQueryByFileName(File)->QQQuery()->QueryName(),
              QStringLiteral("Wells edited"));

    // The same name again: No to the replace question keeps the window open and the file as it was.
    const auto Before = Files(QueryDef);
    int Result = -1;
    OnNewQuery = [&](TMethNewSystemQuery& Form) {
        Form.EDName->setText(QStringLiteral("Wells"));
        Answers = {mrNo};
        Form.ButtonOK->click();
        Result = Form.result();
        EXPECT_EQ(Form.EDName->text(), QStringLiteral("Wells"));
        return int(mrCancel);
    };
    Shown.clear();
    StartAt(SystemQueriesNode(), TMethodIdent::CWT_NewSystemQuery);
    EXPECT_NE(Result, int(mrOk));
    ASSERT_EQ(Shown.size(), 1);
    // The dialog text wraps the long file name: compared without blanks.
    EXPECT_TRUE(QString(Shown[0]).remove(QLatin1Char(' ')).contains(GetTextFmt(2996, {File}).remove(QLatin1Char(' '))))
        << Shown[0].toStdString();
    EXPECT_EQ(Files(QueryDef), Before);
}

// Viewing without the system-edit switch opens the query read-only ("Close" in place of OK, its frames showing what
// they hold) and writes nothing, even when the dialog ends with OK; with the switch on the same query is editable.
TEST_F(SystemQueryCommandsTest, ViewingASystemQueryWithoutSystemEditIsReadOnlyAndWritesNothing) {
    const QString File = QueryDef + QStringLiteral("Wells.QSQ");
    WriteQuery(File, QStringLiteral("Wells"));
    SystemQueriesNode().Refresh(true, false);
    auto* Node = dynamic_cast<TQOMSY_SystemQueries&>(SystemQueriesNode()).FindQueryByFileName(File);
    ASSERT_NE(Node, nullptr);
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    Rename = QStringLiteral("Changed");
    const auto Before = Files(QueryDef);
    StartAt(*Node, TMethodIdent::CWT_EditSystemQuery);
    EXPECT_EQ(Captions, QStringList{GetTextColon(1788) + QStringLiteral(" Wells")});
    EXPECT_EQ(ReadOnlyShown, QList<bool>{true});
    EXPECT_EQ(Files(QueryDef), Before);

    QuarvoConfig->GetConfigSystem()->SystemEdit = true;
    PropertiesAnswer = mrCancel;
    StartAt(*Node, TMethodIdent::CWT_EditSystemQuery);
    EXPECT_EQ(ReadOnlyShown, (QList<bool>{true, false}));
}

// A folder with a changed copy of Wells.QSQ: taking it over and OK rewrites only that file of the query-definition
// folder; the compared folder stays as it was. Cancel leaves every file unchanged.
TEST_F(SystemQueryCommandsTest, ComparingTakesAChangeOverIntoTheActiveFileOnly) {
    ASSERT_TRUE(OtherFolder.isValid());
    const QString File = QueryDef + QStringLiteral("Wells.QSQ");
    WriteQuery(File, QStringLiteral("Wells"));
    WriteQuery(QueryDef + QStringLiteral("Springs.QSQ"), QStringLiteral("Springs"));
    WriteQuery(OtherFolder.filePath(QStringLiteral("Wells.QSQ")), QStringLiteral("Wells from the other folder"));
    TQOM_Elementar& Node = SystemQueriesNode();
    Node.Refresh(true, false);
    const auto Active = Files(QueryDef);
    const auto Other = Files(OtherFolder.path());

    CompareAnswer = mrCancel;
    StartAt(SystemQueriesNode(), TMethodIdent::CWT_CompareSystemQueries);
    EXPECT_EQ(Files(QueryDef), Active);

    CompareAnswer = mrOk;
    StartAt(SystemQueriesNode(), TMethodIdent::CWT_CompareSystemQueries);
    EXPECT_EQ(CompareCaptions, (QStringList{GetText(5512), GetText(5512)}));
    EXPECT_EQ(Files(OtherFolder.path()), Other);
    auto Now = Files(QueryDef);
    ASSERT_EQ(Now.size(), 2u);
    for (const auto& [Path, Bytes] : Active) {
        if (Path.compare(File, Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(Now[Path], Bytes) << Path.toStdString();
        }
    }
    EXPECT_EQ(ReadQuery(File)->QueryName(), QStringLiteral("Wells from the other folder"));
}

} // namespace

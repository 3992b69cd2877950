// The sounding import window on the real main window of the editor fixture (three boreholes "BH 1" to "BH 3" of
// "QVBORE" in the project "TST001"): new objects from the files of a folder at the objects node, the link check at
// the borehole query, and the choice of files by the filter; new objects are of the fixture type "SNDBORE".
#include "exchange/import/TMethImportSon2Loc.h"

#include "ImportWindowTestSupport.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "editors/EditorTestSupport.h"
#include "editors/objectdata/TDlgDizeBL.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQAction.h"
#include "shell/TDlgShowProtokoll.h"
#include "support/NodeViewSupport.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ImportSon2LocWindowTest : public EditorTest {
protected:
    // The default library with the object type "SNDBORE" (general data and data sequences).
    QString SystemLibrarySources() override { return ImportTypesLibrarySources(FSources, SyslibFolder); }
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMethImportSon2Loc*>(&Dialog)) {
                Opened = true;
                return OnWindow ? OnWindow(*Form) : int(mrCancel);
            }
            if (auto* Protocol = dynamic_cast<TDlgShowProtokoll*>(&Dialog)) {
                Protocols << Protocol->windowTitle() + QLatin1Char('|') + Protocol->MemoLines->toPlainText();
                return int(mrOk);
            }
            if (qobject_cast<TDlgDizeBL*>(&Dialog)) {
                ++BaseLineAsked;
                return int(mrCancel);
            }
            Shown << DialogText(Dialog);
            return mrOk;
        };
    }

    void Write(const QString& AName) {
        QFile File(Folder.filePath(AName));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("1.0 2.5\r\n2.0 3.5\r\n3.0 4.0\r\n");
    }
    QStringList ObjectNames() { return RegisterLongNames(Database()); }
    static void Select(TQuarvoListView& AList, const QString& ADescriptor) {
        TQuarvoTreeNode* Item = AList.FindItemByDesc(ADescriptor);
        ASSERT_TRUE(Item) << ADescriptor.toStdString();
        AList.SetCurrentNode(Item);
    }
    void Run(TQOM_Elementar& ANode, const std::function<void(TMethImportSon2Loc&)>& ABody) {
        OnWindow = [&](TMethImportSon2Loc& Form) {
            ABody(Form);
            return int(mrCancel);
        };
        StartAt(ANode, TMethodIdent::CWT_ImportSondis);
        ASSERT_TRUE(Opened);
    }

    QTemporaryDir FSources;
    QTemporaryDir Folder;
    bool Opened = false;
    int BaseLineAsked = 0;
    QStringList Protocols;
    std::function<int(TMethImportSon2Loc&)> OnWindow;
};

// Every file becomes a new sounding named after it (cut to 40 characters), all of them in a new group node below
// the objects node; a reduction of 0 is stored as typed and used as 1.
TEST_F(ImportSon2LocWindowTest, TheFilesOfAFolderBecomeNewObjectsOfANewGroup) {
    const QString Long = QString(45, QLatin1Char('L'));
    Write(QStringLiteral("CPT 7.txt"));
    Write(Long + QStringLiteral(".txt"));
    const int Before = int(ObjectNames().size());
    TQOMDB_Objects& Node = Objects();
    Run(Node, [&](TMethImportSon2Loc& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(2586));
        EXPECT_EQ(Form.GetHelpID(), 2148);
        EXPECT_TRUE(Form.GBLink->isHidden());
        EXPECT_FALSE(Form.BTCheckLinks->isEnabled());
        Select(*Form.DescView, QStringLiteral("SNDBORE"));
        Select(*Form.FilterView, QStringLiteral("SONDUSER"));
        Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
        EXPECT_EQ(Form.FList.Count(), 2);
        Form.SEReduction->setValue(0);
        ASSERT_TRUE(Form.ButtonOK->isEnabled());
        Form.ButtonOK->click();
        EXPECT_EQ(Form.Choose, TMethImportSon2Loc::ChooseNothing);
        const TQClass_DataSeqImportFilter* Filter =
            QuarvoDataSeqImportFilters->GetFilterByDescriptor(QStringLiteral("SONDUSER"));
        EXPECT_EQ(Filter->Reduction(), 0);
        EXPECT_EQ(Filter->UsedReduction, 1);
    });
    ASSERT_EQ(Shown.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(GetText(2456))) << Shown[0].toStdString();
    EXPECT_EQ(ObjectNames().mid(Before), (QStringList{QStringLiteral("CPT 7"), QString(40, QLatin1Char('L'))}));
    EXPECT_EQ(GroupMembers(
                  Node, [](const QString& ACaption) { return ACaption.startsWith(GetText(1597) + QLatin1Char(' ')); })
                  .size(),
              2);
}

// At the borehole query the link check shows the protocol window: BH 1 found its file, BH 2 and BH 3 are listed
// under 4091 and the file of no borehole under 4093; the choice stays for the import.
TEST_F(ImportSon2LocWindowTest, TheLinkCheckListsObjectsWithoutFileAndFilesWithoutObject) {
    Write(QStringLiteral("bh 1.txt"));
    Write(QStringLiteral("CPT 9.txt"));
    Run(Query(), [&](TMethImportSon2Loc& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(4035));
        EXPECT_EQ(Form.GetHelpID(), 10809);
        EXPECT_TRUE(Form.GBInto->isHidden());
        EXPECT_TRUE(Form.RBOverwrite->isChecked());
        Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
        EXPECT_FALSE(Form.BTCheckLinks->isEnabled()) << "no link field chosen";
        Select(*Form.ObjectLinkVarList, QStringLiteral("LONGNAME"));
        EXPECT_TRUE(Form.BTCheckLinks->isEnabled());
        EXPECT_FALSE(Form.ButtonOK->isEnabled()) << "no filter chosen";
        Form.BTCheckLinks->click();
        EXPECT_EQ(Form.Choose, TMethImportSon2Loc::ChooseFolder);
    });
    ASSERT_EQ(Protocols.size(), 1);
    const QStringList Lines = Protocols[0].split(QLatin1Char('\n'));
    EXPECT_EQ(Lines.value(0), GetText(6634) + QLatin1Char('|') + GetTextColon(4076));
    const int Missing = int(Lines.indexOf(GetTextColon(4091)));
    const int Unlinked = int(Lines.indexOf(GetTextColon(4093)));
    ASSERT_GT(Missing, 0);
    ASSERT_GT(Unlinked, Missing);
    EXPECT_TRUE(Lines.mid(0, Missing).contains(QStringLiteral("BH 1; LONGNAME: BH 1")));
    EXPECT_TRUE(Lines.mid(Missing, Unlinked - Missing).contains(QStringLiteral("BH 2; LONGNAME: BH 2")));
    EXPECT_TRUE(Lines.mid(Missing, Unlinked - Missing).contains(QStringLiteral("BH 3; LONGNAME: BH 3")));
    EXPECT_EQ(Lines.mid(Unlinked + 1), (QStringList{QString(), QStringLiteral("CPT 9.txt")}));
}

// "Update data sequences" with the link field and the filter chosen with the mouse, each in its list while it has the
// keyboard focus: the link check is enabled once the field is chosen, Import once the filter is chosen too, and the
// clicked link check finds BH 1 by its long name.
TEST_F(ImportSon2LocWindowTest, TheLinkFieldAndTheFilterClickedInTheirListsEnableTheButtons) {
    Write(QStringLiteral("bh 1.txt"));
    Run(Query(), [&](TMethImportSon2Loc& Form) {
        Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
        const auto Click = [](TQuarvoListView& AList, const QString& ADescriptor) {
            FocusView(AList);
            TQuarvoTreeNode* Item = AList.FindItemByDesc(ADescriptor);
            ASSERT_NE(Item, nullptr) << ADescriptor.toStdString();
            ClickNode(AList, Item);
        };
        Click(*Form.ObjectLinkVarList, QStringLiteral("LONGNAME"));
        EXPECT_EQ(Form.ObjectLinkFieldName, QStringLiteral("LONGNAME"));
        EXPECT_TRUE(Form.BTCheckLinks->isEnabled());
        EXPECT_FALSE(Form.ButtonOK->isEnabled()) << "no filter chosen";
        // the row the focus made current, then another
        FocusView(*Form.FilterView);
        TQuarvoTreeNode* First = Form.FilterView->CurrentNode();
        ASSERT_NE(First, nullptr);
        ClickNode(*Form.FilterView, First);
        EXPECT_EQ(Form.ImpFilt, TQuarvoListView::SubItem(First, 0));
        Click(*Form.FilterView, QStringLiteral("SONDUSER"));
        EXPECT_EQ(Form.ImpFilt, QStringLiteral("SONDUSER"));
        // the pile-driving filter, when it came first, chose its own files
        Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
        EXPECT_TRUE(Form.ButtonOK->isEnabled());
        QTest::mouseClick(Form.BTCheckLinks, Qt::LeftButton);
    });
    ASSERT_EQ(Protocols.size(), 1);
    const QStringList Lines = Protocols[0].split(QLatin1Char('\n'));
    const int Missing = int(Lines.indexOf(GetTextColon(4091)));
    ASSERT_GT(Missing, 0);
    EXPECT_TRUE(Lines.mid(0, Missing).contains(QStringLiteral("BH 1; LONGNAME: BH 1")));
}

// The pile-driving filter lists only the folder's "*.PID" files, another filter all files again; cancelling its
// base-line dialog imports nothing and keeps the choice.
TEST_F(ImportSon2LocWindowTest, ThePileDrivingFilterChoosesPIDFilesAndAsksForTheBaseLine) {
    Write(QStringLiteral("R1.pid"));
    Write(QStringLiteral("R2.txt"));
    const int Before = int(ObjectNames().size());
    Run(Objects(), [&](TMethImportSon2Loc& Form) {
        Select(*Form.DescView, QStringLiteral("SNDBORE"));
        Select(*Form.FilterView, QStringLiteral("SONDUSER"));
        Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
        EXPECT_EQ(Form.FList.Count(), 2);
        Select(*Form.FilterView, QStringLiteral("ROSTSOND"));
        EXPECT_EQ(Form.FileMask, QStringLiteral("*.PID"));
        EXPECT_EQ(Form.FFilter, GetText(9091));
        ASSERT_EQ(Form.FList.Count(), 1);
        EXPECT_TRUE(Form.FList[0].endsWith(QStringLiteral("R1.pid")));
        Form.ButtonOK->click();
        EXPECT_EQ(Form.Choose, TMethImportSon2Loc::ChooseFolder);
        EXPECT_EQ(Form.FList.Count(), 1);
        Select(*Form.FilterView, QStringLiteral("SONDUSER"));
        EXPECT_EQ(Form.FList.Count(), 2);
        EXPECT_EQ(Form.FFilter, GetText(2206));
    });
    EXPECT_EQ(BaseLineAsked, 1);
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ObjectNames().size(), Before);
}

// Import into the query's objects while the cancel flag of a cancelled run is still set: the query is not taken, so
// the filter is left as it was (no reduction written, no base-line question) and the choice stays.
TEST_F(ImportSon2LocWindowTest, AnImportWhoseQueryIsNotTakenLeavesTheFilterUntouched) {
    Write(QStringLiteral("bh 1.pid"));
    Write(QStringLiteral("bh 1.txt"));
    TQClass_DataSeqImportFilter* Filter =
        QuarvoDataSeqImportFilters->GetFilterByDescriptor(QStringLiteral("SONDUSER"));
    ASSERT_NE(Filter, nullptr);
    const qint16 Reduction = Filter->Reduction();
    const qint16 Used = Filter->UsedReduction;
    Run(Query(), [&](TMethImportSon2Loc& Form) {
        Select(*Form.ObjectLinkVarList, QStringLiteral("LONGNAME"));
        for (const QString& Desc : {QStringLiteral("SONDUSER"), QStringLiteral("ROSTSOND")}) {
            SCOPED_TRACE(Desc.toStdString());
            Select(*Form.FilterView, Desc);
            Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
            Form.SEReduction->setValue(7);
            ASSERT_TRUE(Form.ButtonOK->isEnabled());
            ProgressCancelled = true;
            QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
            ProgressCancelled = false;
            EXPECT_EQ(Form.Choose, TMethImportSon2Loc::ChooseFolder);
        }
    });
    ProgressCancelled = false;
    EXPECT_EQ(BaseLineAsked, 0);
    EXPECT_EQ(Filter->Reduction(), Reduction);
    EXPECT_EQ(Filter->UsedReduction, Used);
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
}

// The help picture without a node: the sample folder and the filters in either layout; help mode 1 shows the
// new-objects layout with the object types.
TEST_F(ImportSon2LocWindowTest, TheHelpPictureShowsTheLayoutOfItsHelpMode) {
    TMethImportSon2Loc Form;
    Form.SetHelpCtrlClassMode(2);
    EXPECT_EQ(Form.windowTitle(), GetText(4035));
    EXPECT_TRUE(Form.GBLink->isVisibleTo(&Form));
    EXPECT_FALSE(Form.GBInto->isVisibleTo(&Form));
    EXPECT_EQ(Form.LBChoice->text(), QStringLiteral("C:\\ASCIIDATA\\"));
    EXPECT_GT(Form.FilterView->ItemCount(), 0);
    EXPECT_EQ(Form.DescView->ItemCount(), 0);
    Form.SetHelpCtrlClassMode();
    EXPECT_EQ(Form.windowTitle(), GetText(2586));
    EXPECT_FALSE(Form.GBLink->isVisibleTo(&Form));
    EXPECT_TRUE(Form.GBInto->isVisibleTo(&Form));
    EXPECT_NE(Form.DescView->FindItemByDesc(QStringLiteral("SNDBORE")), nullptr);
}

} // namespace

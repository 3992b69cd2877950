// The pages of the online update's build lists: a major version, a build and a file of a build, each on its own over
// a recording handler and all three in the properties dialog over a build list, where the names they change show in
// the tree at once.
#include "admin/ChangeCodeRecorder.h"
#include "admin/frames/TQFRM_Update.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_Updates.h"
#include "platform/DateTime.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using TCodes = CodeRecorder::TCodes;
const TCodes Renamed = {{100, 208}};

constexpr TDateTime SampleBuildTime = 46000.25;

// A build list of major version 5 with one build holding one file.
struct TSampleList {
    std::unique_ptr<TQClass_Updates> Updates = CreateRoot<TQClass_Updates>();
    TQClass_Update* Update = Updates->AddClassToCollection<TQClass_Update>();
    TQClass_BuildUpdate* Build = Update->GetBuildUpdates()->AddClassToCollection<TQClass_BuildUpdate>();
    TQClass_UpdateAction* Action = Build->GetUpdateActions()->AddClassToCollection<TQClass_UpdateAction>();
    TSampleList() {
        Update->SetMajorVersion(5);
        Build->SetVersion(QStringLiteral("5.2"));
        Build->SetBuildNr(QStringLiteral("B5210301"));
        Build->SetBuildTime(SampleBuildTime);
        Action->SetFileName(QStringLiteral("BIN\\quarvo.exe"));
        Action->SetNameGerman(QStringLiteral("Programm"));
        Action->SetNameEnglish(QStringLiteral("Program"));
        Action->SetUpdatemode(1);
    }
};

class BuildListFramesTest : public QuarvoTest, protected RecordingFrameHandler {};

} // namespace

TEST_F(BuildListFramesTest, EachPageShowsItsTextsAndStoredValues) {
    TSampleList List;
    auto Version = Frame<TQFRM_Update>(List.Update);
    auto Build = Frame<TQFRM_BuildUpdate>(List.Build);
    auto Action = Frame<TQFRM_UpdateAction>(List.Action);
    const struct {
        const QLabel* Label;
        QString Text;
    } Labels[] = {
        {Version->lbl_Version, GetText(9203)},
        {Build->lbl_Version, GetText(9204)},
        {Build->lbl_BuildNr, QStringLiteral("lbl_BuildNr")},
        {Build->lbl_Time, QStringLiteral("lbl_Time")},
        {Build->lbl_Hint, QStringLiteral("Dieses BuildUpdate wird als Vorlage benutzt. Die BuilTime wird bei jedem "
                                         "Buildprozess neu generiert")},
        {Action->lbl_NameGerman, GetText(9205)},
        {Action->lbl_NameEnglish, GetText(9206)},
        {Action->lbl_FileName, GetText(6464)},
        {Action->lbl_UpdateMode, GetText(5652)},
    };
    for (const auto& L : Labels) EXPECT_EQ(L.Label->text(), L.Text) << L.Label->objectName().toStdString();
    EXPECT_TRUE(Build->lbl_Hint->wordWrap());
    QStringList Items;
    for (int i = 0; i < Action->ddl_Overwrite->count(); ++i) Items << Action->ddl_Overwrite->itemText(i);
    EXPECT_EQ(Items, QStringList({GetText(5656), GetText(7950), GetText(5658), GetText(5657)}));

    EXPECT_EQ(Version->tbx_Version->text(), QStringLiteral("5"));
    EXPECT_EQ(Build->tbx_Version->text(), QStringLiteral("5.2"));
    EXPECT_EQ(Build->tbx_BuildNr->text(), QStringLiteral("B5210301"));
    EXPECT_EQ(Build->tbx_time->text(), QStringLiteral("46000.2500000000")) << "a day number with 10 decimals";
    EXPECT_EQ(Build->lbl_TimeFormat->text(), DateTimeToStr(SampleBuildTime));
    EXPECT_EQ(Action->tbx_NameGerman->text(), QStringLiteral("Programm"));
    EXPECT_EQ(Action->tbx_NameEnglish->text(), QStringLiteral("Program"));
    EXPECT_EQ(Action->tbx_FileName->text(), QStringLiteral("BIN\\quarvo.exe"));
    EXPECT_EQ(Action->ddl_Overwrite->currentText(), GetText(7950)) << "copy rule 1 selects \"only new\"";
    EXPECT_EQ(Recorder.Take(), TCodes{}) << "showing reports nothing";
}

// The edge cases of the pages, each: what the user does, what is stored, what is reported.
TEST_F(BuildListFramesTest, EachEditStoresItsValueAndOnlyTheNamesReportAChange) {
    TSampleList List;
    auto Version = Frame<TQFRM_Update>(List.Update);
    auto Build = Frame<TQFRM_BuildUpdate>(List.Build);
    auto Action = Frame<TQFRM_UpdateAction>(List.Action);
    const struct Case {
        const char* What;
        std::function<void()> Edit;
        std::function<QString()> Stored;
        QString Expected;
        TCodes Reported;
    } Cases[] = {
        {"300 as a major version is kept as a byte", [&] { Version->tbx_Version->setText(QStringLiteral("300")); },
         [&] { return QString::number(List.Update->MajorVersion()); }, QStringLiteral("44"), Renamed},
        {"a typed major version is stored at each keystroke",
         [&] {
             Version->tbx_Version->clear();
             QTest::keyClicks(Version->tbx_Version, QStringLiteral("12"));
         },
         [&] { return QString::number(List.Update->MajorVersion()); }, QStringLiteral("12"), TCodes(3, {100, 208})},
        {"the version text",
         [&] { Build->tbx_Version->setText(QStringLiteral("5.3")); },
         [&] { return List.Build->Version(); },
         QStringLiteral("5.3"),
         {}},
        {"the build number renames the build", [&] { Build->tbx_BuildNr->setText(QStringLiteral("B5310402")); },
         [&] { return List.Build->BuildNr(); }, QStringLiteral("B5310402"), Renamed},
        {"an edited build time is not stored",
         [&] { Build->tbx_time->setText(QStringLiteral("47000.5")); },
         [&] { return QString::number(List.Build->BuildTime()); },
         QString::number(SampleBuildTime),
         {}},
        {"the German name renames the file", [&] { Action->tbx_NameGerman->setText(QStringLiteral("Hilfe")); },
         [&] { return List.Action->NameGerman(); }, QStringLiteral("Hilfe"), Renamed},
        {"the English name",
         [&] { Action->tbx_NameEnglish->setText(QStringLiteral("Help")); },
         [&] { return List.Action->NameEnglish(); },
         QStringLiteral("Help"),
         {}},
        {"the file name",
         [&] { Action->tbx_FileName->setText(QStringLiteral("HELP\\quarvo.qch")); },
         [&] { return List.Action->FileName(); },
         QStringLiteral("HELP\\quarvo.qch"),
         {}},
        {"\"Never\" stores rule 3",
         [&] { Action->ddl_Overwrite->setCurrentText(GetText(5657)); },
         [&] { return QString::number(List.Action->Updatemode()); },
         QStringLiteral("3"),
         {}},
        {"\"Same or newer\" stores rule 0",
         [&] { Action->ddl_Overwrite->setCurrentIndex(0); },
         [&] { return QString::number(List.Action->Updatemode()); },
         QStringLiteral("0"),
         {}},
    };
    for (const Case& C : Cases) {
        C.Edit();
        EXPECT_EQ(C.Stored(), C.Expected) << C.What;
        EXPECT_EQ(Recorder.Take(), C.Reported) << C.What;
    }
}

// In the properties dialog over a build list each level opens its page; the German name and the build number
// rename their nodes at once, the English name does not, and OK keeps the edits.
TEST_F(BuildListFramesTest, TheBuildListOpensThePagesInThePropertiesDialog) {
    RegisterProgramPropertyFrames();
    TSampleList List;
    int Answer = mrOk;
    QStringList Messages;
    QStringList Nodes;
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& Form) {
            TQuarvoFrameHandler* FH = Form.ClassEditPanel->FrameHandler();
            TQuarvoTreeView* Tree = Form.ClassEditPanel->PropertyTV;
            const auto NodeText = [&](TQ_Quarvo* AObject) {
                const TQuarvoTreeNode* Node = Tree->SearchNodeByData(AObject, false);
                return Node ? Node->Texts(0) : QStringLiteral("(no node)");
            };
            FH->DoTVSelectNodeByObject(List.Update);
            QCoreApplication::processEvents();
            auto* Version = ShownFrame<TQFRM_Update>(Form, List.Update);
            ASSERT_NE(Version, nullptr);
            Version->tbx_Version->setText(QStringLiteral("6"));
            QCoreApplication::processEvents();
            Nodes << NodeText(List.Update);

            FH->DoTVSelectNodeByObject(List.Build);
            QCoreApplication::processEvents();
            auto* Build = ShownFrame<TQFRM_BuildUpdate>(Form, List.Build);
            ASSERT_NE(Build, nullptr);
            Build->tbx_BuildNr->setText(QStringLiteral("B6010101"));
            QCoreApplication::processEvents();
            Nodes << NodeText(List.Build);

            FH->DoTVSelectNodeByObject(List.Action);
            QCoreApplication::processEvents();
            auto* Action = ShownFrame<TQFRM_UpdateAction>(Form, List.Action);
            ASSERT_NE(Action, nullptr);
            Action->tbx_NameEnglish->setText(QStringLiteral("Program file"));
            QCoreApplication::processEvents();
            Nodes << NodeText(List.Action);
            Action->tbx_NameGerman->setText(QStringLiteral("Programmdatei"));
            QCoreApplication::processEvents();
            Nodes << NodeText(List.Action);
            Form.ButtonOK->click();
        },
        Messages, Answer);
    EXPECT_TRUE(ExecutePropertiesDialog(List.Updates.get(), QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                        {}, 700, 400, 260, nullptr, QEvent::None));
    ExecModalHandler = nullptr;
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    EXPECT_EQ(Nodes, QStringList({QStringLiteral("6"), QStringLiteral("B6010101"), QStringLiteral("Programm"),
                                  QStringLiteral("Programmdatei")}));
    EXPECT_EQ(List.Update->MajorVersion(), 6);
    EXPECT_EQ(List.Action->NameEnglish(), QStringLiteral("Program file"));
}

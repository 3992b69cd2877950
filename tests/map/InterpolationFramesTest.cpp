// The property frames of the surface-interpolation settings and of the scripts of their program: which class gets
// which frame, what the shared change handler of the edits stores, and what the script frame writes.
#include "map/MapFrameTestSupport.h"

#include "base/QuarvoTexts.h"
#include "map/ui/interpolation/TQClass_CommandScript.h"
#include "map/ui/interpolation/TQFRM_CommandScript.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfDatasource.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfMonitoring.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfProcess.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfSubProcDifference.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfTheme.h"
#include "map/ui/interpolation/TQ_InterpolSrfDatasource.h"
#include "map/ui/interpolation/TQ_InterpolSrfMonitoring.h"
#include "map/ui/interpolation/TQ_InterpolSrfProcess.h"
#include "map/ui/interpolation/TQ_InterpolSrfSubProcDifference.h"
#include "map/ui/interpolation/TQ_InterpolSrfTheme.h"
#include "map/ui/interpolation/TQ_InterpolationExport.h"
#include "map/ui/interpolation/TQ_SurferScriptContainer.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QFontInfo>
#include <QTest>

namespace quarvo::test {
namespace {

// Adds nothing to MapFrameTest; the separate name only groups these tests into a suite of their
// own.
class InterpolationFramesTest : public MapFrameTest {};

// The objects are built as a nested tree: a process under the monitoring root, then a data source,
// a theme and a difference under that process, and a script under a second root. The plain
// pointers to the children are used only while both roots are still in scope.
TEST_F(InterpolationFramesTest, EachClassGetsItsFrameAndOnlyTheContainersPairWaitsForItsFrame) {
    auto monitoring = CreateRoot<TQClass_InterpolSrfMonitoring>();
    auto* process = monitoring->Processes()->AddClassToCollection<TQClass_InterpolSrfProcess>();
    auto* source = process->Datasources()->AddClassToCollection<TQClass_InterpolSrfDatasource>();
    auto* theme = process->Themes()->AddClassToCollection<TQClass_InterpolSrfTheme>();
    auto* difference = process->SubProcDifferences()->AddClassToCollection<TQClass_InterpolSrfSubProcDifference>();
    auto exporter = CreateRoot<TQClass_InterpolationExport>();
    auto* script = exporter->Scripts()->AddClassToCollection<TQClass_CommandScript>();
    // Each object is paired with the frame class that the lookup has to return for exactly that
    // object.
    const std::pair<TQ_Quarvo*, TQ3PropertyFrameClass> pairs[] = {
        {monitoring.get(), TQFRM_InterpolSrfMonitoring::Class()},
        {process, TQFRM_InterpolSrfProcess::Class()},
        {source, TQFRM_InterpolSrfDatasource::Class()},
        {theme, TQFRM_InterpolSrfTheme::Class()},
        {difference, TQFRM_InterpolSrfSubProcDifference::Class()},
        {script, TQFRM_CommandScript::Class()},
    };
    // The class name goes into the message because a failure inside the loop would not tell which
    // pair it was.
    for (const auto& [object, frame] : pairs)
        EXPECT_EQ(QuarvoFrameClasses().FindClass(object, nullptr), frame) << object->ClassName().toStdString();
    // For the script collection and the exporter only a found frame class is required, not a
    // particular one.
    EXPECT_NE(QuarvoFrameClasses().FindClass(exporter->Scripts(), nullptr), nullptr) << "the collection frame";
    EXPECT_NE(QuarvoFrameClasses().FindClass(exporter.get(), nullptr), nullptr) << "the hint frame";

    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations()) {
        // The prefixes cover whole groups, so "TQClass_InterpolSrfTheme" matches the first one.
        // "TQClass_InterpolationExport" parts from that prefix after "Interpol" and needs its own
        // comparison. An entry for the script container counts as ours too and fails the test like
        // the others.
        const bool ours = pair.KeyClassName.startsWith(QLatin1String("TQClass_InterpolSrf")) ||
                          pair.KeyClassName.startsWith(QLatin1String("TQClass_CommandScript")) ||
                          pair.KeyClassName == QLatin1String("TQClass_InterpolationExport") ||
                          pair.KeyClassName == QLatin1String("TQClass_SurferScriptContainer");
        EXPECT_FALSE(ours) << pair.KeyClassName.toStdString() << " " << pair.MissingNames.join(u' ').toStdString();
    }
}

TEST_F(InterpolationFramesTest, OnlyTheNameEditRenamesAProcessAndTheFilesComeFromItsDataSources) {
    auto monitoring = CreateRoot<TQClass_InterpolSrfMonitoring>();
    auto* process = monitoring->Processes()->AddClassToCollection<TQClass_InterpolSrfProcess>();
    process->SetName(QStringLiteral("Groundwater"));
    process->SetTyp(QStringLiteral("GW"));
    process->SetBlankFile(QStringLiteral("site.bln"));
    // Exactly one data source is added, so that the first file edit has a name to show and the
    // second has none.
    process->Datasources()->AddClassToCollection<TQClass_InterpolSrfDatasource>()->SetFileName(
        QStringLiteral("mnr.txt"));
    // A failed ASSERT_NE leaves only this lambda, not the test body; it keeps the lines below it
    // from using a null frame.
    InDialog<TQFRM_InterpolSrfProcess>(monitoring.get(), process, [&](TQFRM_InterpolSrfProcess* frame) {
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Edt_Name->text(), QStringLiteral("Groundwater"));
        // The process itself was never given this file name; the edit takes it from the data
        // source added above.
        EXPECT_EQ(frame->Edt_MNrFile->text(), QStringLiteral("mnr.txt"));
        EXPECT_TRUE(frame->Edt_OfwFile->text().isEmpty()) << "one data source has no second file";
        EXPECT_EQ(frame->Edt_BlankFile->text(), QStringLiteral("site.bln"));
        // Qt reports an empty visible region for a widget that is hidden or clipped away by its
        // parents, so this also fails when the dialog is too small for the last edit.
        EXPECT_FALSE(frame->Edt_BlankFile->visibleRegion().isEmpty()) << "the last edit shows in the dialog";

        // Typing into the type edit must change neither the stored type nor the name, so an edit
        // that is not the name edit cannot rename the process by accident.
        QTest::keyClicks(frame->Edt_Typ, QStringLiteral("X"));
        EXPECT_EQ(process->Typ(), QStringLiteral("GW"));
        EXPECT_EQ(process->Name(), QStringLiteral("Groundwater"));
        // Typed keys go in at the cursor, which has to stand behind the filled text: "Groundwater"
        // and " 2020" give "Groundwater 2020". The node caption must follow at once, while the
        // dialog is still open.
        QTest::keyClicks(frame->Edt_Name, QStringLiteral(" 2020"));
        EXPECT_EQ(process->Name(), QStringLiteral("Groundwater 2020"));
        EXPECT_EQ(NodeCaption(process), QStringLiteral("Groundwater 2020"));
    });
}

TEST_F(InterpolationFramesTest, EachEditReportsOneChangeOfTheStoredPropertyOnly) {
    auto monitoring = CreateRoot<TQClass_InterpolSrfMonitoring>();
    monitoring->SetDatabase(QStringLiteral("Demo"));
    monitoring->SetMonitoringPath(QStringLiteral("/mon"));
    monitoring->SetDataPath(QStringLiteral("/data"));
    auto frame = Handled<TQFRM_InterpolSrfMonitoring>(monitoring.get());
    EXPECT_EQ(frame->Edt_MonitoringPath->text(), QStringLiteral("/mon"));
    EXPECT_EQ(frame->Edt_Database->text(), QStringLiteral("Demo"));
    // The list is empty here without having been cleared, so the codes compared below come from
    // the two edits alone.
    EXPECT_TRUE(PostedCodes().isEmpty()) << "filling writes nothing";
    // setText works without key events, so the change handler has to react to changes made by code
    // as well.
    frame->Edt_Database->setText(QStringLiteral("Other"));
    frame->Edt_DataPath->setText(QStringLiteral("/new"));
    EXPECT_EQ(monitoring->Database(), QStringLiteral("Demo"));
    EXPECT_EQ(monitoring->DataPath(), QStringLiteral("/new"));
    // Two edits were changed and two codes of 201 are expected, although only the data path was
    // stored and the database stayed "Demo".
    EXPECT_EQ(PostedCodes(), (QList<LPARAM>{201, 201}));

    auto theme = CreateRoot<TQClass_InterpolSrfTheme>();
    theme->SetName(QStringLiteral("Level"));
    theme->SetGTL2(QStringLiteral("g2"));
    auto themeFrame = Handled<TQFRM_InterpolSrfTheme>(theme.get());
    EXPECT_EQ(themeFrame->Edt_GTL2->text(), QStringLiteral("g2"));
    themeFrame->Edt_Name->setText(QStringLiteral("Depth"));
    EXPECT_EQ(theme->Name(), QStringLiteral("Depth"));

    // The type "D" is set on the object on purpose: its edit must stay empty even though there is
    // a value it could show.
    auto difference = CreateRoot<TQClass_InterpolSrfSubProcDifference>();
    difference->SetName(QStringLiteral("Change"));
    difference->SetTyp(QStringLiteral("D"));
    auto differenceFrame = Handled<TQFRM_InterpolSrfSubProcDifference>(difference.get());
    EXPECT_EQ(differenceFrame->Edt_Name->text(), QStringLiteral("Change"));
    EXPECT_TRUE(differenceFrame->Edt_Typ->text().isEmpty()) << "only name and blank file are shown";

    // help mode clears the stored edit and writes nothing
    ClearCodes();
    // Clearing the edit is itself a text change. If it reached the handler as the edit above did,
    // the stored "/new" would be replaced by an empty path and a code would be posted.
    frame->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(frame->Edt_DataPath->text().isEmpty());
    EXPECT_EQ(monitoring->DataPath(), QStringLiteral("/new"));
    EXPECT_TRUE(PostedCodes().isEmpty());
}

TEST_F(InterpolationFramesTest, TheScriptFrameStoresNameDescriptionTextAndCSVFormat) {
    auto exporter = CreateRoot<TQClass_InterpolationExport>();
    auto* script = exporter->Scripts()->AddClassToCollection<TQClass_CommandScript>();
    InDialog<TQFRM_CommandScript>(exporter.get(), script, [&](TQFRM_CommandScript* frame) {
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->RB_USFormat->isChecked()) << "a new script starts with the US format";
        EXPECT_FALSE(frame->RB_RegionalSettings->isChecked());
        // Until a display name is typed, the tree shows text 5740 for the script; afterwards the
        // caption is the name.
        EXPECT_EQ(NodeCaption(script), GetText(5740));
        // QFontInfo describes the font really in use, while QFont only holds what was asked for.
        // The check therefore fails if the system substitutes a proportional font.
        EXPECT_TRUE(QFontInfo(frame->FMemo_Script->font()).fixedPitch());
        EXPECT_EQ(frame->FMemo_Script->font().pointSize(), 10);

        QTest::keyClicks(frame->Edit_DisplayName, QStringLiteral("Isolines"));
        EXPECT_EQ(script->DisplayName(), QStringLiteral("Isolines"));
        EXPECT_EQ(NodeCaption(script), QStringLiteral("Isolines"));
        frame->Memo_DescriptionText->setPlainText(QStringLiteral("Contours"));
        frame->FMemo_Script->setPlainText(QStringLiteral("Sub Main()\nEnd Sub"));
        EXPECT_EQ(script->DescriptionText(), QStringLiteral("Contours"));
        EXPECT_EQ(script->Script(), QStringLiteral("Sub Main()\nEnd Sub"));
        // Both directions are clicked, since the US format is the starting value and would prove
        // nothing if tested alone.
        frame->RB_RegionalSettings->click();
        EXPECT_EQ(script->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_LocalSettings);
        frame->RB_USFormat->click();
        EXPECT_EQ(script->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_US);
        // The last click leaves the regional format selected, so the checks after the dialog see a
        // value that differs from the default.
        frame->RB_RegionalSettings->click();
    });
    // The format chosen last, sctf_LocalSettings, reads back as 1 from property value 4.
    EXPECT_EQ(script->GetPVByte(4), 1);

    // A second frame on the same script shows that the buttons are filled from the stored format
    // and not just left at their US default.
    auto frame = Handled<TQFRM_CommandScript>(script);
    EXPECT_TRUE(frame->RB_RegionalSettings->isChecked());
    // Unlike the data path edit of the monitoring frame, the name edit keeps its text in help
    // mode.
    frame->SetHelpCtrlClassMode(true);
    EXPECT_EQ(frame->Edit_DisplayName->text(), QStringLiteral("Isolines"));
    EXPECT_TRUE(frame->FMemo_Script->toPlainText().startsWith(QStringLiteral("Sub Main()")));
    // Text set in the memo is normally stored, as in the dialog above, so filling in the sample
    // must bypass that path or the user's script would be lost.
    EXPECT_EQ(script->Script(), QStringLiteral("Sub Main()\nEnd Sub")) << "the sample is not stored";
}

} // namespace
} // namespace quarvo::test

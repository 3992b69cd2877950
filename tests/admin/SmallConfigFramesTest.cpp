// The small configuration pages: the pages of an object conversion and of its options, and the name page of named
// signs, symbols and section layers; on their own over a recording handler, in the properties dialog, and the
// conversion pages in the conversion editor that the system tree starts from the main window.
#include "admin/ChangeCodeRecorder.h"
#include "admin/frames/TQFRM_ObjectConversion.h"
#include "admin/frames/TQFRM_UserClassName.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <utility>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using TCodes = CodeRecorder::TCodes;

// RecordingFrameHandler supplies Frame(), which opens a page over an object, and Recorder, which
// notes the change codes that the page reports. The pages can thus be tested without any dialog
// around them.
class SmallConfigFramesTest : public QuarvoTest, protected RecordingFrameHandler {};

} // namespace

// The edge cases of the pages, each: what the user does, what is stored, what is reported.
TEST_F(SmallConfigFramesTest, EachPageStoresWhatItShowsAndReportsItsChange) {
    // The objects are created before the pages that show them. Locals are destroyed in reverse
    // order, so no page outlives its object.
    auto Conversion = CreateRoot<TQClass_ObjectConversion>();
    auto Options = CreateRoot<TQClass_ObjectConvertOptions>();
    auto Symbol = CreateRoot<TQClass_NamedSymbol>();
    auto ConversionPage = Frame<TQFRM_ObjectConversion>(Conversion.get());
    auto NamePage = Frame<TQFRM_UserClassName>(Symbol.get());
    EXPECT_EQ(ConversionPage->Lab_Name->text(), GetText(1087) + QLatin1Char(':'));
    EXPECT_EQ(ConversionPage->Lab_ObjectTypes->text(), GetText(6088) + QLatin1Char(':'));
    EXPECT_EQ(NamePage->LBName->text(), GetText(2051) + QLatin1Char(':'));
    EXPECT_TRUE(ConversionPage->AutoClassValid());

    // Each row is an action, a way to read the stored value, and what is expected of both. The
    // lambdas refer to the pages above and run in the order of the table, and the checks after the
    // loop build on the state that the last rows leave behind.
    const struct Case {
        const char* What;
        std::function<void()> Edit;
        std::function<QString()> Stored;
        QString Expected;
        // One pair is one report. TCodes(3, {100, 202}) stands for three equal reports, one for
        // each letter of SEP. Setting or clearing a whole name gives one report, and the object
        // types give none.
        TCodes Reported;
    } Cases[] = {
        {"a rename reports 202 on every keystroke",
         [&] { QTest::keyClicks(ConversionPage->Edt_Name, QStringLiteral("SEP")); }, [&] { return Conversion->Name(); },
         QStringLiteral("SEP"), TCodes(3, {100, 202})},
        {"three lines of object types are one text with two line breaks",
         [&] { ConversionPage->Mem_ObjectTypes->setPlainText(QStringLiteral("BH\nGWM\nCPT")); },
         [&] { return Conversion->ObjectTypes(); },
         QStringLiteral("BH\r\nGWM\r\nCPT"),
         {}},
        {"a name loses its trailing blanks and keeps its leading ones",
         [&] { NamePage->EDName->setText(QStringLiteral("  Clay  ")); },
         [&] { return Symbol->EntryName(); },
         QStringLiteral("  Clay"),
         {{100, 208}}},
        {"an emptied name is handed to the entry, which calls it untitled",
         [&] { NamePage->EDName->clear(); },
         [&] { return Symbol->EntryName(); },
         GetText(1042),
         {{100, 208}}},
    };
    for (const Case& C : Cases) {
        C.Edit();
        EXPECT_EQ(C.Stored(), C.Expected) << C.What;
        // Take() hands over what was reported since the last call, so it has to be called in each
        // round. Otherwise the reports of one row would be counted with the next.
        EXPECT_EQ(Recorder.Take(), C.Reported) << C.What;
    }
    // the stored object types show again on three lines
    auto Again = Frame<TQFRM_ObjectConversion>(Conversion.get());
    // The text is stored with CR LF and shown with LF. Three blocks mean that the extra character
    // has not produced empty lines in between.
    EXPECT_EQ(Again->Mem_ObjectTypes->blockCount(), 3);
    EXPECT_EQ(Again->Mem_ObjectTypes->toPlainText(), QStringLiteral("BH\nGWM\nCPT"));
    EXPECT_EQ(Again->Edt_Name->text(), QStringLiteral("SEP"));
    EXPECT_EQ(Recorder.Take(), TCodes{}) << "showing reports nothing";

    // the help picture shows the sample name and changes no object
    NamePage->SetHelpCtrlClassMode(true);
    // From here on the field shows a sample that does not belong to the object. The page must
    // neither store it nor report it, or the help picture would rename the user's entry.
    EXPECT_EQ(NamePage->EDName->text(), QStringLiteral("S3SCHDAT"));
    NamePage->SetHelpCtrlClassMode(false);
    // Leaving the mode brings back the empty field that was there before, not the "untitled" text
    // that EntryName() gives for an empty name.
    EXPECT_TRUE(NamePage->EDName->text().isEmpty());
    EXPECT_EQ(Symbol->EntryName(), GetText(1042));
    EXPECT_EQ(Recorder.Take(), TCodes{});
}

TEST_F(SmallConfigFramesTest, TheOptionsPageShowsTheFourOptionsAndStoresAClickAtOnce) {
    auto Options = CreateRoot<TQClass_ObjectConvertOptions>();
    // Only two options are set here, yet all four boxes are expected to be checked below. The
    // other two must therefore be on in a new object.
    Options->SetHandleIncompleteTexts(true);
    Options->SetMainRockCorrection(true);
    auto Page = Frame<TQFRM_ObjectConvertOptions>(Options.get());
    EXPECT_TRUE(Page->AutoClassValid());
    // Each row ties a box to its explanation, the numbers of both texts and the option it must
    // store, so a box wired to the wrong option fails in its own row.
    const struct {
        TQuarvoCheckBox* Box;
        TQuarvoLabel* Explanation;
        int Text;
        int ExplanationText;
        std::function<bool()> Stored;
    } Rows[] = {
        {Page->CBx_UncompleteTranslation, Page->Lab_UncompleteTranslation, 9144, 9145,
         [&] { return Options->HandleIncompleteTexts(); }},
        {Page->CBx_MainRockCorrect, Page->Lab_MainRockCorrect, 9146, 9147,
         [&] { return Options->MainRockCorrection(); }},
        {Page->CBx_ExtractErrata, Page->Lab_ExtractErrata, 9302, 9303, [&] { return Options->ExtractErrata(); }},
        {Page->CBx_ExtractSublayers, Page->Lab_ExtractSublayers, 9300, 9301,
         [&] { return Options->ExtractSublayers(); }},
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(Row.Box->text(), GetText(Row.Text));
        EXPECT_EQ(Row.Explanation->text(), GetText(Row.ExplanationText));
        EXPECT_TRUE(Row.Explanation->wordWrap());
        EXPECT_TRUE(Row.Box->isChecked()) << Row.Text << ": all four are set";
        // Reading the options after the page is filled shows that setting the check marks did not
        // pass through the click path and change them.
        EXPECT_TRUE(Row.Stored()) << Row.Text << ": showing writes nothing back";
    }
    // Casing has no row in the table above. It is only checked to be on, whatever the page shows.
    EXPECT_EQ(Options->Casing(), true);
    // Each click turns an option off, and it is read back at once, without OK or a change of page.
    for (const auto& Row : Rows) {
        Row.Box->click();
        EXPECT_FALSE(Row.Stored()) << Row.Text;
    }
    // After the loop all four are off. Turning on the third alone and finding the fourth still off
    // shows that the two extraction options are not mixed up.
    Rows[2].Box->click();
    EXPECT_TRUE(Options->ExtractErrata());
    EXPECT_FALSE(Options->ExtractSublayers()) << "a click stores its own box only";
    EXPECT_EQ(Recorder.Take(), TCodes{}) << "the options page reports no change";
}

// In the properties dialog each class that keeps nothing but its name opens the name page, and OK keeps the name.
TEST_F(SmallConfigFramesTest, TheNamedEntriesOpenTheNamePageInThePropertiesDialog) {
    RegisterProgramPropertyFrames();
    auto Sign = CreateRoot<TQClass_NamedGraphicSign>();
    auto Symbol = CreateRoot<TQClass_NamedSymbol>();
    auto Layer = CreateRoot<TQClass_SectionLayerInfo>();
    int Answer = mrOk;
    QStringList Messages;
    // The three classes share one page, so the same steps run for each of them, and Name tells in
    // a failure message which one it was.
    for (TQ_Quarvo* Object : std::initializer_list<TQ_Quarvo*>{Sign.get(), Symbol.get(), Layer.get()}) {
        const std::string Name = Object->ClassType()->Name.toStdString();
        bool Shown = false;
        // The handler is set again in each round, because it refers to the Object and Shown of
        // that round.
        ExecModalHandler = PropertiesDialogHandler(
            [&](TDlg_TGProp& Form) {
                auto* Page = ShownFrame<TQFRM_UserClassName>(Form, Object);
                // A failed ASSERT leaves only this lambda and not the test. Shown is set after it,
                // so the check behind the dialog still fails when the page is missing.
                ASSERT_NE(Page, nullptr) << Name;
                Shown = true;
                EXPECT_EQ(Page->EDName->text(), Object->GetUserClassName()) << Name;
                // The blank in front is kept and the one behind is dropped, so " Sand " is stored
                // as " Sand".
                Page->EDName->setText(QStringLiteral(" Sand "));
                Form.ButtonOK->click();
            },
            Messages, Answer);
        EXPECT_TRUE(ExecutePropertiesDialog(Object, QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                            700, 400, 260, nullptr, QEvent::None))
            << Name;
        EXPECT_TRUE(Shown) << Name;
        EXPECT_EQ(Object->GetUserClassName(), QStringLiteral(" Sand")) << Name;
    }
    // The handler refers to variables of the last loop round, which no longer exist, so it must
    // not be called any more.
    ExecModalHandler = nullptr;
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
}

namespace {

// The base class supplies the system tree: SystemNode() finds a node, StartOn() runs a command on
// it, and Errors collects what went wrong on the way.
class ConversionEditorTest : public SystemTreeCommandTest {};

} // namespace

// The standard conversion editor of the system tree: the conversion's page renames it in the tree, the options page
// follows the options node, and OK writes both into the standard file.
TEST_F(ConversionEditorTest, TheConversionEditorOpensBothPagesAndOkWritesWhatTheyChanged) {
    QuarvoConfig->GetConfigSystem()->SystemEdit = true;
    {
        // The block ends the life of this object before the editor starts. The standard file is
        // the only way in which the conversion SEP1 reaches the dialog.
        auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
        auto* Item = Config->ObjectConversions()->AddClassToCollection<TQClass_ObjectConversion>();
        Item->SetName(QStringLiteral("SEP1"));
        Item->SetObjectTypes(QStringLiteral("BH"));
        Config->SaveStandard();
    }
    int Answer = mrOk;
    QStringList Messages;
    QStringList Seen;
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& Form) {
            // The dialog works on a configuration of its own, so the conversion has to be looked
            // up in it. The item created above is already gone.
            auto* Config = dynamic_cast<TQClass_ObjectConvertConfig*>(Form.WorkParams);
            ASSERT_NE(Config, nullptr);
            TQClass_ObjectConversion* Item = Config->ObjectConversions()->Conversion(0);
            ASSERT_NE(Item, nullptr);
            TQuarvoFrameHandler* FH = Form.ClassEditPanel->FrameHandler();
            // Selecting the node in the tree is what brings up its page. Pending events are
            // processed before the page is looked up, in case the change is still waiting in the
            // queue.
            FH->DoTVSelectNodeByObject(Item);
            QCoreApplication::processEvents();
            auto* Page = ShownFrame<TQFRM_ObjectConversion>(Form, Item);
            ASSERT_NE(Page, nullptr);
            EXPECT_EQ(Page->Edt_Name->text(), QStringLiteral("SEP1"));
            // With the old text selected, the first key replaces it. Without this the typed
            // letters would be added to SEP1.
            Page->Edt_Name->selectAll();
            QTest::keyClicks(Page->Edt_Name, QStringLiteral("SEP3"));
            Page->Mem_ObjectTypes->setPlainText(QStringLiteral("BH\nGWM"));
            // The tree is read only after the pending events have run, so that a repaint or update
            // posted by the renaming can take effect.
            QCoreApplication::processEvents();
            // The form may hold more than one tree. The current text of each visible one is
            // collected, and the check at the end asks only whether SEP3 is among them.
            for (QWidget* Child : Form.findChildren<QWidget*>())
                if (auto* Tree = dynamic_cast<TQuarvoTreeView*>(Child); Tree && Tree->isVisible())
                    Seen << Tree->currentIndex().data().toString();
            // The options are a node of their own below the conversion. Changing to them also
            // leaves the conversion's page, whose edits must survive this until OK.
            FH->DoTVSelectNodeByObject(Item->ObjectConvertOptions());
            QCoreApplication::processEvents();
            auto* Options = ShownFrame<TQFRM_ObjectConvertOptions>(Form, Item->ObjectConvertOptions());
            ASSERT_NE(Options, nullptr);
            // The option was not set when the file was written, so this one click must turn it on,
            // as the stored file shows at the end.
            Options->CBx_UncompleteTranslation->click();
            Form.ButtonOK->click();
        },
        Messages, Answer);
    // The call returns after the dialog has closed, so the handler above has run completely by the
    // time the results are checked.
    StartOn(SystemNode(TQOMSY_ObjectTypes::Class()), TMethodIdent::CWT_Sep3ConvertConfig);
    ExecModalHandler = nullptr;
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    EXPECT_TRUE(Seen.contains(QStringLiteral("SEP3")))
        << "the tree shows the new name: " << Seen.join('|').toStdString();

    // A new object reads the standard file, so these checks see only what OK has written and not
    // what the dialog held in memory.
    auto Stored = CreateRoot<TQClass_ObjectConvertConfig>();
    Stored->LoadStandard();
    TQClass_ObjectConversion* Item = Stored->ObjectConversions()->Conversion(0);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->Name(), QStringLiteral("SEP3"));
    EXPECT_EQ(Item->ObjectTypes(), QStringLiteral("BH\r\nGWM"));
    // The stored text is one string with CR LF between the types. Finding GWM on its second line
    // shows that the lookup splits the text and leaves no line break on the type.
    EXPECT_TRUE(Item->HasObjectType(QStringLiteral("GWM")));
    EXPECT_TRUE(Item->ObjectConvertOptions()->HandleIncompleteTexts());
}

// The property pages of a cross-section: the paper-size display, the scale and position edits, the horizontal
// scale's look, the section page's start, break-up and name, and the link-type dialog; each change recorded as the
// code the graphics window receives.
#include "support/QuarvoTest.h"

#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_ScaleParams.h"
#include "platform/FormatSettings.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/tools/TDlg_CrossSection_ObjectLinkType.h"
#include "sections/tools/TQFRM_Section.h"
#include "sections/tools/TQFRM_SectionHorScaleGraphic.h"
#include "sections/tools/TQFRM_SectionParams.h"
#include "sections/tools/TQFRM_SectionScene.h"
#include "sections/tools/TQFRM_SectionScenes.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The change messages a frame handler posts to its owner.
class ChangeRecorder : public QWidget {
public:
    // One pair for each message in order of arrival, WParam first and LParam second, so a
    // comparison with a list checks the number and the order of the reports as well as their
    // codes.
    QList<QPair<int, int>> Codes;
    // Change messages stop here and return true, so QWidget does not handle them. Every other
    // event must go on to the base class or the widget loses its normal behaviour.
    bool event(QEvent* E) override {
        if (E->type() == QClassPropertyChangeMessage()) {
            auto* M = static_cast<QuarvoMessageEvent*>(E);
            Codes.append({int(M->WParam), int(M->LParam)});
            return true;
        }
        return QWidget::event(E);
    }
};

using TCodes = QList<QPair<int, int>>;

// Each test builds a new document with its section, binds a page to one of the section's parts,
// edits through the page's controls and then compares both the stored value and the posted codes.
class SectionPagesTest : public QuarvoTest {
protected:
    // The base set-up runs first because the document is created on top of it. The handler needs
    // both the receiver and the message type, since Owner counts a message only if its type is
    // QClassPropertyChangeMessage().
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = CreateRoot<TQClass_Graphic>();
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr);
        Handler.SetMsgHandler(&Owner);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
    }
    // The modal handler is global and the tests store lambdas in it that capture their locals by
    // reference. It is cleared here so that no later dialog calls into a test that has ended.
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // Binds a page as the program would: object and handler first, then the edits are filled from
    // the object. Messages caused by the binding are delivered and dropped, so a test starts with
    // an empty list. All pages share Owner, so binding a second page also drops codes not yet
    // read.
    template <class F> F* Bind(F* AFrame, TQ_Quarvo* AObject) {
        AFrame->SetPropertyClassObject(AObject, &Handler);
        AFrame->SetupEdits();
        QCoreApplication::processEvents();
        Owner.Codes.clear();
        return AFrame;
    }
    // Change messages wait in the event queue until it is processed, so the queue is emptied
    // before the list is read. The list is moved out and left empty: two calls in a row without an
    // edit between them give the codes first and then nothing.
    QList<QPair<int, int>> Posted() {
        QCoreApplication::processEvents();
        return std::exchange(Owner.Codes, {});
    }
    // The pair expected for a code: 100 as WParam and the code as LParam, so Change(228) equals a
    // recorded {100, 228}.
    static QPair<int, int> Change(int ACode) { return {100, ACode}; }

    // Members are destroyed in reverse order. Window is declared last and so goes first, together
    // with the pages created as its children, while the handler, the recorder and the document
    // they refer to still exist. Keep this order when adding members.
    std::unique_ptr<TQClass_Graphic> Document;
    // Points into Document, which owns the section; it is not to be deleted here.
    TQClass_Section* Section = nullptr;
    ChangeRecorder Owner;
    TQuarvoFrameHandler Handler;
    QWidget Window;
};

TEST_F(SectionPagesTest, PaperSizeOfTheSection) {
    struct Case {
        // Both sizes are in hundredths of a centimetre: 9000 is displayed as 90.0 cm.
        qint32 Length, Height;
        const char* Display;
    };
    // The smallest sheet larger than the drawing wins. 1000 x 2000 fits the upright A5 of 1480 x
    // 2100, and so does an empty 0 x 0. 2500 is too wide for A5 and for an upright A4, which
    // leaves A4 turned to 2970 x 2100. 3000 exceeds 2970 and needs A3. 9000 x 9000 fits no sheet
    // up to A0, so its own size is shown, and 100000 gives the refusal text.
    const Case cases[] = {
        {2500, 1500, "A4 Landscape ( 29.7 x 21.0 cm )"}, {3000, 1500, "A3 Landscape ( 42.0 x 29.7 cm )"},
        {1000, 2000, "A5 Portrait ( 14.8 x 21.0 cm )"},  {0, 0, "A5 Portrait ( 14.8 x 21.0 cm )"},
        {2100, 1000, "A4 Landscape ( 29.7 x 21.0 cm )"}, // 2100 is not below the A5 width 2100: A4, turned
        {9000, 9000, ">A0 ( 90.0 x 90.0 cm )"},          {100000, 1500, "Cannot be displayed !"},
    };
    auto* frame = Bind(new TQFRM_SectionParams(&Window), Section->GetSectionParams());
    for (const Case& c : cases) {
        // The sizes are written straight into the section's fields, past the page, so the page has
        // to be refreshed before its label is read.
        Section->SchnittLCMM = c.Length;
        Section->SchnittHCMM = c.Height;
        frame->RefreshPropertyFrameData(8);
        EXPECT_EQ(frame->ST4LBMinT->Caption(), QString::fromLatin1(c.Display)) << c.Length << " x " << c.Height;
    }
    // This label still shows the last row of the table: a length of 100000 is 1000.0 cm. Another
    // row added at the end changes the expected text.
    EXPECT_EQ(frame->ST4LBSLC->Caption(), QStringLiteral(" = 1000.0 cm"));
    // The separator is a global setting read when the text is built. It is changed after the loop
    // because the table's texts are written with a decimal point.
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(SectionPaperSizeText(2500, 1500), QStringLiteral("A4 Landscape ( 29,7 x 21,0 cm )"));
    EXPECT_TRUE(Posted().isEmpty()) << "refreshing reports nothing";
}

TEST_F(SectionPagesTest, ScalesPositionAndPageLayout) {
    TQClass_SectionParams* params = Section->GetSectionParams();
    auto* frame = Bind(new TQFRM_SectionParams(&Window), params);
    // Setting the text is enough to store the value; the edit does not have to lose the focus
    // first.
    frame->ST4REHorScale->setText(QStringLiteral("2500"));
    EXPECT_DOUBLE_EQ(params->HorizontalScale(), 2500);
    frame->ST4REVerScale->setText(QStringLiteral("250"));
    EXPECT_EQ(params->GetScaleParams()->Scale(), 250u);
    EXPECT_EQ(frame->REScaleAlt->Value(), 250) << "the ground level follows while it has no scale of its own";
    EXPECT_FALSE(frame->REScaleAlt->isEnabled());
    // The position is typed in centimetres and stored in hundredths, so 4.5 becomes 450.
    frame->ST4REPosX->setText(QStringLiteral("4.5"));
    EXPECT_EQ(params->XPosition(), 450);
    // Three edits give three codes. The ground level scale that followed the vertical scale adds
    // no report of its own.
    EXPECT_EQ(Posted(), TCodes({Change(228), Change(228), Change(228)}));

    // From here the ground level has its own scale. It starts with the 250 it had taken over, and
    // the next change of the vertical scale to 500 must leave it alone.
    frame->CBAltS->setChecked(true);
    EXPECT_TRUE(params->UseGroundLevelScale());
    EXPECT_TRUE(frame->REScaleAlt->isEnabled());
    frame->ST4REVerScale->setText(QStringLiteral("500"));
    EXPECT_EQ(frame->REScaleAlt->Value(), 250) << "a scale of its own stays";
    frame->ST4REVerScale->setText(QStringLiteral("0"));
    EXPECT_EQ(params->GetScaleParams()->Scale(), 1u) << "limited to 1";
    // Drops the codes of the scale edits above, so that the next comparison sees the page layout
    // box alone.
    Posted();
    frame->CBKPage->setChecked(false);
    EXPECT_FALSE(params->KonfigurePage());
    frame->CBKPage->setChecked(true);
    // The two directions report differently: switching the layout off gives 293, switching it on
    // gives 228.
    EXPECT_EQ(Posted(), TCodes({Change(293), Change(228)}));
}

TEST_F(SectionPagesTest, HorizontalScaleLook) {
    auto graphic = CreateRoot<TQClass_SectionHorScaleGraphic>();
    // No radio button stands for 3, so the page has to fall back on one. The value also shows
    // later whether that fallback is written back to the object.
    graphic->SetDivisions(3);
    graphic->SetUnitType(TSectionHorScaleUnitType::shscalelu_auto);
    graphic->SectionEPSG = 25832;
    auto* frame = Bind(new TQFRM_SectionHorScaleGraphic(&Window), graphic.get());
    EXPECT_TRUE(frame->RBDiv4->isChecked()) << "any other number shows 4";
    EXPECT_EQ(frame->LBAuto->Caption(), QStringLiteral("EPSG: 25832"));
    EXPECT_FALSE(frame->RBUnitMan->isEnabled());
    EXPECT_FALSE(frame->EDUnit->isEnabled());
    EXPECT_EQ(frame->RBLTop->text(), QStringLiteral("Top"));

    frame->EDTickL->setText(QStringLiteral("1.5"));
    // Lengths are typed in millimetres and stored in tenths, so 1.5 becomes 15.
    EXPECT_EQ(graphic->TickLength(), 15);
    EXPECT_EQ(graphic->Divisions(), 3) << "only the edited property is written";
    EXPECT_EQ(Posted(), TCodes({Change(234)}));
    // Filling the edits again takes the opposite way, from the stored 15 back to the text 1.5.
    frame->SetupEdits();
    EXPECT_EQ(frame->EDTickL->text(), QStringLiteral("1.5"));
    frame->RBDiv2->setChecked(true);
    EXPECT_EQ(graphic->Divisions(), 2);
    // 9 mm would be stored as 90, but the upper limit of 5 mm cuts it to 50.
    frame->EDRectH->setText(QStringLiteral("9"));
    EXPECT_EQ(graphic->RectangleHeight(), 50) << "at most 5 mm";

    // The unit type is changed on the object and not through the page, so the edits must be filled
    // again. The EPSG number is still stored, yet the label shows a dash because it belongs to the
    // automatic unit.
    graphic->SetUnitType(TSectionHorScaleUnitType::shscalelu_manual);
    frame->SetupEdits();
    EXPECT_EQ(frame->LBAuto->Caption(), QStringLiteral("EPSG: -"));
    EXPECT_FALSE(frame->RBUnitAuto->isEnabled());
    // Spaces around the unit are removed before it is stored.
    frame->EDUnit->setText(QStringLiteral(" m "));
    EXPECT_EQ(graphic->UnitSymbol(), QStringLiteral("m"));
}

TEST_F(SectionPagesTest, BreakUpAsksAndReportsOnlyOnYes) {
    TQClass_SectionObject* object = Section->GetSectionObjects()->AddObject();
    object->SetPositionType(TSectionPositionType::spt_direct);
    auto* frame = Bind(new TQFRM_Section(&Window), Section);
    ASSERT_TRUE(frame->BTA->isEnabled()) << "not started, one object on the line";
    QString asked;
    // The dialog's result: 7 stands for No and 6 for Yes.
    int answer = 7;
    // Answers the question without showing it. Both variables are captured by reference, so
    // changing answer further down changes the reply to the second click.
    ExecModalHandler = [&](QDialog& ADialog) {
        asked = ADialog.windowTitle();
        return answer;
    };
    frame->BTA->click();
    EXPECT_EQ(asked, QStringLiteral("Break up cross-section"));
    EXPECT_TRUE(Posted().isEmpty()) << "No changes nothing";
    EXPECT_TRUE(frame->BTA->isEnabled());
    answer = 6;
    frame->BTA->click();
    // After Yes the page posts 229 once and disables its own button, so the break-up cannot be
    // asked for twice.
    EXPECT_EQ(Posted(), TCodes({Change(229)}));
    EXPECT_FALSE(frame->BTA->isEnabled());
}

TEST_F(SectionPagesTest, NameStartAndPageLayout) {
    auto* frame = Bind(new TQFRM_Section(&Window), Section);
    EXPECT_EQ(frame->BTS->text(), QStringLiteral("Start"));
    // Trailing spaces are cut from the stored name, and the edit is still reported once.
    frame->EDName->setText(QStringLiteral("North  "));
    EXPECT_EQ(Section->SectionName(), QStringLiteral("North"));
    EXPECT_EQ(Posted(), TCodes({Change(293)}));

    // One button serves both directions: its caption and effect follow WorkStarted. The codes are
    // looked up with contains, which leaves room for further messages posted by the same click.
    frame->BTS->click();
    EXPECT_TRUE(Section->WorkStarted);
    EXPECT_EQ(frame->BTS->text(), QStringLiteral("Close"));
    EXPECT_TRUE(Posted().contains(Change(230)));
    frame->BTS->click();
    EXPECT_FALSE(Section->WorkStarted) << "nothing on the line: no question";
    EXPECT_TRUE(Posted().contains(Change(231)));

    // fewer than two nodal points: the layout only marks the graphic changed
    frame->CBKPage->setChecked(false);
    frame->CBKPage->setChecked(true);
    EXPECT_EQ(Posted(), TCodes({Change(293), Change(293)}));
    // With two points there is a line to lay out. Switching the page layout on now reports 228
    // where it gave 293 before, while switching it off stays at 293.
    Section->GetSectionPoints()->AddPoint(0, 0, 0, 0, QString(), -1);
    Section->GetSectionPoints()->AddPoint(10, 0, 0, 0, QString(), -1);
    frame->CBKPage->setChecked(false);
    frame->CBKPage->setChecked(true);
    EXPECT_EQ(Posted(), TCodes({Change(293), Change(228)}));
}

TEST_F(SectionPagesTest, ScenePageFollowsTheKindOfItsDrawing) {
    TQClass_SectionScenes* scenes = Section->GetSectionScenes();
    TQClass_SectionScene* polyline =
        scenes->AddScene(QStringLiteral("Ground"), TQL_OType::QLOT_DrawPolyLine, TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(polyline, nullptr);
    auto* line = Bind(new TQFRM_SectionScene(&Window), polyline);
    EXPECT_FALSE(line->GBName->isHidden());
    EXPECT_FALSE(line->CBVisible->isHidden());
    // A polyline has no width, offset or choice of objects to set, so these three groups are
    // hidden, not just disabled.
    for (QGroupBox* box : {line->GBWide, line->GBOffset, line->GBObjects}) EXPECT_TRUE(box->isHidden());
    line->CBVisible->setChecked(false);
    EXPECT_FALSE(polyline->SceneVisible());
    EXPECT_EQ(Posted(), TCodes({Change(227)}));

    TQClass_SectionScene* text =
        scenes->AddScene(QStringLiteral("Name"), TQL_OType::QLOT_DrawVarText, TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(text, nullptr);
    // Set before the page is bound, because binding is what fills the offset edit.
    text->SetOffsetY(25);
    auto* frame = Bind(new TQFRM_SectionScene(&Window), text);
    EXPECT_FALSE(frame->GBWide->isHidden());
    EXPECT_TRUE(frame->RBWideAuto->isChecked());
    EXPECT_FALSE(frame->EDWideUser->isEnabled()) << "automatic width";
    EXPECT_FALSE(frame->EDHeightUser->isEnabled()) << "a text has no height of its own";
    EXPECT_TRUE(frame->EdOY->isEnabled());
    EXPECT_EQ(frame->EdOY->text(), QStringLiteral("2.5")) << "25 tenths of a millimetre";

    // Choosing a user width replaces the stored -1, which stands for automatic, with the default
    // width. The edit shows that value divided by ten, as millimetres.
    frame->RBWideUser->setChecked(true);
    EXPECT_EQ(text->UserWide(), text->DefaultUserWide);
    EXPECT_EQ(frame->EDWideUser->Value(), text->DefaultUserWide / 10.0) << "the default width fills the edit";
    EXPECT_TRUE(frame->EDWideUser->isEnabled());
    frame->EDWideUser->setText(QStringLiteral("12.5"));
    EXPECT_EQ(text->UserWide(), 125);
    frame->RBObjectsLeft->setChecked(true);
    EXPECT_EQ(text->SceneObjectsType(), TSectionSceneObjectsType::ssot_left);
    // The codes separate two kinds of change: both width edits give 228, the choice of objects
    // gives 227.
    EXPECT_EQ(Posted(), TCodes({Change(228), Change(228), Change(227)}));
    frame->RBWideAuto->setChecked(true);
    EXPECT_EQ(text->UserWide(), -1);
    EXPECT_FALSE(frame->EDWideUser->isEnabled());
}

TEST_F(SectionPagesTest, ScenarioFilesThroughThePage) {
    TQClass_SectionScenes* scenes = Section->GetSectionScenes();
    // This fills an empty list and leaves one with scenes alone. Ground is added afterwards and is
    // therefore the last scene, which the check after loading relies on.
    scenes->CheckDefaultScenes();
    scenes->AddScene(QStringLiteral("Ground"), TQL_OType::QLOT_DrawPolyLine, TSectionSceneObjectsType::ssot_user);
    const int count = scenes->Count();
    ASSERT_GE(count, 2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Scenes.qsz"));
    // Both the save and the load button end up here and get the same path, so the file written
    // first is the one read later. Any dialog that is not a file dialog is cancelled.
    ExecModalHandler = [&](QDialog& ADialog) -> int {
        auto* files = qobject_cast<QFileDialog*>(&ADialog);
        if (!files) return int(QDialog::Rejected);
        files->selectFile(path);
        return int(QDialog::Accepted);
    };
    auto* frame = Bind(new TQFRM_SectionScenes(&Window), scenes);
    EXPECT_EQ(frame->CollectionFrame->objectName(), QStringLiteral("CollectionFrame"));
    EXPECT_EQ(frame->CollectionFrame->CollectionOptions.PropsMsg, 225);
    frame->BtnSave->click();
    ASSERT_TRUE(QFile::exists(path));

    // another section with two objects and no scenes of its own
    auto other = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(other->SECTION_Master());
    TQClass_SectionObject* first = section->GetSectionObjects()->AddObject();
    TQClass_SectionObject* second = section->GetSectionObjects()->AddObject();
    auto* target = Bind(new TQFRM_SectionScenes(&Window), section->GetSectionScenes());
    target->BtnLoad->click();
    ASSERT_EQ(section->GetSectionScenes()->Count(), count);
    // The last position still holds Ground, so the order of the scenes survives the file.
    EXPECT_EQ(section->GetSectionScenes()->Scene(count - 1)->SceneName(), QStringLiteral("Ground"));
    // Loading reports once for the whole list, not once for each scene.
    EXPECT_EQ(Posted(), TCodes({Change(226)}));
    // Loading also switches every scene on for every object of the section; two objects are used
    // so that handling just the first would be noticed.
    for (const TQClass_SectionObject* object : {first, second})
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(object->GetSceneIDs()->HasID(section->GetSectionScenes()->Scene(i)->ID())) << i;

    // a file without scenes changes nothing and reports nothing
    auto empty = CreateRoot<TQClass_SectionScenes>();
    const QString emptyPath = folder.filePath(QStringLiteral("Empty.qsz"));
    empty->SaveQuarvoClassToFile(emptyPath);
    // Called directly with a path because the dialog handler above would select the file with
    // scenes. The section must keep the scenes it has just loaded.
    EXPECT_FALSE(target->LoadScenarioFile(emptyPath));
    EXPECT_EQ(section->GetSectionScenes()->Count(), count);
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_F(SectionPagesTest, LinkTypeDialogAnswers) {
    struct Case {
        bool AllowEmbedd, LinkIn;
        // The button the handler presses in the dialog, regardless of what was preset.
        bool ChooseLink;
        int Result;
        bool Answer, LinkOut;
    };
    // In the last row embedding is chosen and then cancelled: the function returns false and the
    // link flag keeps its incoming true.
    const Case cases[] = {
        {true, false, true, 1, true, true},  // OK with the link button
        {true, true, false, 1, true, false}, // OK with the embed button
        {false, false, true, 1, true, true}, // embedding not allowed
        {true, true, false, 2, false, true}, // cancel leaves the choice
    };
    for (const Case& c : cases) {
        bool embedEnabled = false;
        bool linkChecked = false;
        // The state of the buttons is read before one of them is pressed, because pressing changes
        // which one is checked. The expectations below need the state the dialog opened with.
        ExecModalHandler = [&](QDialog& ADialog) {
            auto& dialog = dynamic_cast<TDlg_CrossSection_ObjectLinkType&>(ADialog);
            embedEnabled = dialog.RBEmbedd->isEnabled();
            linkChecked = dialog.RBLink->isChecked();
            (c.ChooseLink ? dialog.RBLink : dialog.RBEmbedd)->setChecked(true);
            return c.Result;
        };
        // The flag works both ways: it presets the dialog and receives the choice if the dialog is
        // confirmed. A copy is passed so that the table row stays as it is.
        bool link = c.LinkIn;
        EXPECT_EQ(ExecuteObjectLinkTypeDialog(Section, c.AllowEmbedd, link), c.Answer);
        EXPECT_EQ(link, c.LinkOut);
        EXPECT_EQ(embedEnabled, c.AllowEmbedd);
        EXPECT_EQ(linkChecked, c.LinkIn);
    }
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST(SectionPageRegistration, TheFrameRegistryResolvesTheSectionPages) {
    // Registrations whose frame class could not be found. A page must be missing from this list
    // and also be found by name, so a page that was never registered fails as well.
    QStringList unresolved;
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        unresolved << pair.FrameClassName;
    for (const char* name : {"TQFRM_Section", "TQFRM_SectionParams", "TQFRM_SectionHorScaleGraphic",
                             "TQFRM_SectionScene", "TQFRM_SectionScenes"}) {
        EXPECT_FALSE(unresolved.contains(QLatin1String(name))) << name;
        EXPECT_NE(FindPropertyFrameClass(QLatin1String(name)), nullptr) << name;
    }
}

} // namespace
} // namespace quarvo::test

// The entry frames of a ground description: the coding-standard list of a borehole description with its change
// question and clearing, and the layer frame's depths, text generation, interbedding code and code searches.
#include "admin/frames/TQFRM_UGL_Borehole.h"
#include "admin/frames/TQFRM_UGL_GroundType.h"
#include "admin/frames/TQFRM_UGL_Layer.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/GroundDescriptionTestModel.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/PropertiesDialogRunner.h"
#include "tables/TQClass_Record.h"
#include "shell/TDlgSearchCode.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <QStringList>
#include <QTest>

namespace quarvo::test {
namespace {

// Binds the entry frames directly to objects of a borehole model, acts on their controls and
// checks the stored values, the shown texts and the dialogs. Modal dialogs end in a handler that
// adds a record to Messages and returns Answer, so Answer has to be set before the control is
// used. The derived fixtures build on this: one picks out layers of a filled borehole, one reads
// the mask of a ground type, and one replaces the handler to operate the code-search dialog.
class GroundDescriptionFramesTest : public GroundDescriptionModelTest {
protected:
    void SetUp() override {
        GroundDescriptionModelTest::SetUp();
        ExecModalHandler = [this](QDialog& D) {
            Messages << MessageRecord(D);
            return Answer;
        };
    }
    // The handler captures this fixture and ChangeUGLGUID belongs to the global configuration;
    // either would otherwise reach into the tests that follow.
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoConfig->GetConfigSystem()->ChangeUGLGUID = false;
        GroundDescriptionModelTest::TearDown();
    }

    // The object is bound first because SetupEdits reads it. The frame has no parent and is not
    // shown, which is why the tests ask isHidden or isVisibleTo instead of isVisible.
    template <class TFrame>
    static std::unique_ptr<TFrame> FrameOn(TQ_Quarvo& AObject) {
        auto frame = std::make_unique<TFrame>(nullptr);
        frame->SetPropertyClassObject(&AObject, nullptr);
        frame->SetupEdits();
        return frame;
    }
    static QStringList Items(const TQFRM_UGL_Borehole& AFrame) {
        QStringList items;
        for (int i = 0; i < AFrame.CB1->count(); ++i) items << AFrame.CB1->itemText(i);
        return items;
    }
    // Acts like a user's choice: setCurrentIndex alone does not emit activated, so the signal
    // follows by hand. A failed ASSERT here leaves this helper, not the calling test.
    static void Choose(TQFRM_UGL_Borehole& AFrame, const QString& AText) {
        const int index = AFrame.CB1->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        AFrame.CB1->setCurrentIndex(index);
        emit AFrame.CB1->activated(index);
    }
    // Builds the record a question should leave: its title, a bar and the two texts joined by a
    // blank. Simplifying the white space makes line breaks in the texts irrelevant.
    static QString Question(quint16 AFirst, quint16 ASecond) {
        return (GetText(1732) + QLatin1Char('|') + GetText(AFirst) + QLatin1Char(' ') + GetText(ASecond)).simplified();
    }

    QStringList Messages;
    // No is the default, so a question a test did not expect leaves the data unchanged and still
    // appears in Messages.
    int Answer = mrNo;
};

TEST_F(GroundDescriptionFramesTest, TheCodingStandardListAndItsChange) {
    struct Case {
        const char* Name;
        quint16 StandardID;
        const char* Macro;
        bool WithLayers;
        bool ChangeUGLGUID;
        int Answer;
        const char* Choice;
        bool Asked;
        quint16 StandardAfter;
        const char* MacroAfter;
        bool LayersKept;
    };
    // A description names its standard either by number (5 with an empty macro is EC7) or by the
    // macro of a description type (0 with "$FIELD$" is DIN Field). In the cases without a question
    // Answer is set against the expected result where that matters: No, yet the change goes
    // through. Yes deletes the layers, whereas ChangeUGLGUID changes the type and keeps them.
    const Case cases[] = {
        {"the older standard chosen again", 5, "", true, false, mrYes, "EC7", false, 5, "", true},
        {"no layers: no question", 0, "$FIELD$", false, false, mrNo, "DIN Final", false, 0, "$FINAL$", true},
        {"layers, No", 5, "", true, false, mrNo, "DIN Final", true, 5, "", true},
        {"layers, Yes", 0, "$FIELD$", true, false, mrYes, "DIN Final", true, 0, "$FINAL$", false},
        {"ChangeUGLGUID", 0, "$FIELD$", true, true, mrNo, "DIN Final", false, 0, "$FINAL$", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Boreholes of the previous case must go: a type used by another description is not
        // offered, so a remaining "$FINAL$" would take "DIN Final" off the list.
        Boreholes()->FreeAll();
        Messages.clear();
        Answer = c.Answer;
        QuarvoConfig->GetConfigSystem()->ChangeUGLGUID = c.ChangeUGLGUID;
        TQClass_UGL_Borehole* borehole = AddBorehole(c.Macro);
        borehole->SetStandardID(c.StandardID);
        // One layer hangs on the borehole and one on a sample, because an accepted change has to
        // clear both places.
        if (c.WithLayers) {
            AddLayer(*borehole->LayerData(), 2.0, "Sand");
            AddLayer(*AddSample(*borehole, 1.0, 1.5)->LayerData(), 0.5, "Sample sand");
        }
        auto frame = FrameOn<TQFRM_UGL_Borehole>(*borehole);
        const QString shown = frame->CB1->currentText();
        EXPECT_EQ(shown, c.StandardID != 0 ? QStringLiteral("EC7") : QStringLiteral("DIN Field"));
        Choose(*frame, QLatin1String(c.Choice));

        EXPECT_EQ(Messages, c.Asked ? QStringList{Question(5838, 5839)} : QStringList{});
        EXPECT_EQ(borehole->StandardID(), c.StandardAfter);
        EXPECT_EQ(borehole->DescriptionTypeMacro(), QLatin1String(c.MacroAfter));
        // The expected count holds for the borehole and for its sample alike. Without layers it is
        // 0 even where LayersKept is true, as in the second case.
        const int layers = c.WithLayers && c.LayersKept ? 1 : 0;
        EXPECT_EQ(borehole->LayerData()->LayerCount(), layers);
        if (c.WithLayers) {
            ASSERT_EQ(borehole->Samples()->Count(), 1) << "the samples stay";
            EXPECT_EQ(borehole->Samples()->Sample(0)->LayerData()->LayerCount(), layers);
        }
        // a declined change shows the old choice again; an accepted one the new
        EXPECT_EQ(frame->CB1->currentText(), c.Answer == mrYes || !c.Asked ? QLatin1String(c.Choice) : shown);
        EXPECT_TRUE(frame->FrameIsValid(false));
    }
}

TEST_F(GroundDescriptionFramesTest, TheListOffersTheTypesInOrderWithoutThoseOfOtherDescriptions) {
    // While this is the sole borehole no type is taken, so the older standard comes first and all
    // three DIN types follow.
    TQClass_UGL_Borehole* older = AddBorehole("");
    older->SetStandardID(5);
    EXPECT_EQ(Items(*FrameOn<TQFRM_UGL_Borehole>(*older)),
              (QStringList{"EC7", "DIN Field", "DIN Laboratory", "DIN Final"}));

    TQClass_UGL_Borehole* field = AddBorehole("$FIELD$");
    field->SetStandardID(0);
    // This second description takes "$LAB$", so DIN Laboratory drops out of the other's list,
    // while that one's own type, DIN Field, stays in it.
    AddBorehole("$LAB$");
    auto frame = FrameOn<TQFRM_UGL_Borehole>(*field);
    EXPECT_EQ(Items(*frame), (QStringList{"DIN Field", "DIN Final"}));
    EXPECT_EQ(frame->CB1->currentText(), QStringLiteral("DIN Field"));

    // the description type is found by its macro exactly: in another case it names none, and the standard is unknown
    TQClass_UGL_Borehole* otherCase = AddBorehole("$final$");
    otherCase->SetStandardID(0);
    EXPECT_EQ(Items(*FrameOn<TQFRM_UGL_Borehole>(*otherCase)), QStringList{GetText(2893)});

    TQClass_UGL_Borehole* unknown = AddBorehole("$GONE$");
    auto unknownFrame = FrameOn<TQFRM_UGL_Borehole>(*unknown);
    EXPECT_EQ(Items(*unknownFrame), QStringList{GetText(2893)});
    // The placeholder is offered as a line but not selected. Choosing it, as done next, must leave
    // the unknown macro in place.
    EXPECT_EQ(unknownFrame->CB1->currentIndex(), -1);
    Choose(*unknownFrame, GetText(2893));
    EXPECT_EQ(unknown->DescriptionTypeMacro(), QStringLiteral("$GONE$"));
}

TEST_F(GroundDescriptionFramesTest, ADescriptionWithoutTypeOrStandardIsInvalid) {
    TQClass_UGL_Borehole* borehole = AddBorehole("");
    borehole->SetStandardID(0);
    auto frame = FrameOn<TQFRM_UGL_Borehole>(*borehole);
    // With false the check is silent and just returns its result; with true it also shows the
    // message, which is a notice and is answered with OK.
    EXPECT_FALSE(frame->FrameIsValid(false));
    EXPECT_TRUE(Messages.isEmpty());
    Answer = mrOk;
    EXPECT_FALSE(frame->FrameIsValid(true));
    EXPECT_EQ(Messages, QStringList{(GetText(1635) + QLatin1Char('|') + GetText(5636)).simplified()});
}

TEST_F(GroundDescriptionFramesTest, WithoutDescriptionTypesTheStandardsAreOfferedAndAChoiceSetsTheStandard) {
    TQClass_UGL_Conf* conf = QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB"));
    // With no description type left in any standard, the list falls back to the standards
    // themselves, here 2 (DIN) and 5 (EC7).
    for (int s = 0; s < conf->StandardCount(); ++s) conf->Standard(s)->UGL_Conf_DescriptionTypes()->FreeAll();
    TQClass_UGL_Borehole* borehole = AddBorehole("");
    borehole->SetStandardID(2);
    AddLayer(*borehole->LayerData(), 2.0, "Sand");
    auto frame = FrameOn<TQFRM_UGL_Borehole>(*borehole);
    EXPECT_EQ(Items(*frame), (QStringList{"DIN", "EC7"}));
    EXPECT_EQ(frame->CB1->currentText(), QStringLiteral("DIN"));
    EXPECT_TRUE(frame->FrameIsValid(true));

    // No and Yes are tried on the same frame, so the refusal has to put the list back to DIN
    // before EC7 is chosen a second time.
    Answer = mrNo;
    Choose(*frame, QStringLiteral("EC7"));
    EXPECT_EQ(Messages, QStringList{Question(5838, 5839)});
    EXPECT_EQ(borehole->StandardID(), 2);
    EXPECT_EQ(frame->CB1->currentText(), QStringLiteral("DIN"));
    Answer = mrYes;
    Choose(*frame, QStringLiteral("EC7"));
    EXPECT_EQ(borehole->StandardID(), 5);
    EXPECT_EQ(borehole->LayerData()->LayerCount(), 0);
    EXPECT_EQ(frame->CB1->currentText(), QStringLiteral("EC7"));
}

// A layer "to 2.0" with two sub-layers and an interbedded, user-written layer "to 4.5" below it.
class GroundDescriptionLayerFrameTest : public GroundDescriptionFramesTest {
protected:
    // The three pointers are borrowed from the filled boreholes, so filling comes first. Sand and
    // Mixed are neighbours: the bottom of Sand is where Mixed begins.
    void SetUp() override {
        GroundDescriptionFramesTest::SetUp();
        FillTwoBoreholes();
        Field = Boreholes()->Borehole(0);
        Sand = Field->LayerData()->Layer(0);
        Mixed = Field->LayerData()->Layer(1);
    }
    TQClass_UGL_Borehole* Field = nullptr;
    TQClass_UGL_Layer* Sand = nullptr;
    TQClass_UGL_Layer* Mixed = nullptr;
};

TEST_F(GroundDescriptionLayerFrameTest, ABottomDepthIsTypedInTheViewUnitAndReachesTheNextLayer) {
    struct Case {
        const char* UnitSystem;
        bool NextUserDefined;
        double StoredBottom;
    };
    // The typed 3 is stored in metres: 3.0 without a unit system, and 3 ft × 0.3048 = 0.9144 with
    // "{US}". The flag decides whether the text of the next layer is the user's own.
    for (const Case c : {Case{"", false, 3.0}, Case{"{US}", true, 0.9144}}) {
        SCOPED_TRACE(c.UnitSystem);
        Field->BaseEdit_SetUnitSystem(QLatin1String(c.UnitSystem));
        Sand->SetDescription(QStringLiteral("Sand,\r\nfine"));
        Mixed->SetUserDefinedDescription(c.NextUserDefined);
        Mixed->SetDescription(QStringLiteral("Clay with sand"));
        // Cleared beforehand, so that a mark found afterwards must come from the new depth.
        Mixed->MustCalcDescription = false;
        auto frame = FrameOn<TQFRM_UGL_Layer>(*Sand);
        // isHidden asks whether the frame itself hid the panel; in a window that is not shown,
        // isVisible would be false for every panel. A main layer offers neither the choice of
        // depth kind nor a top depth.
        EXPECT_TRUE(frame->RadioPanel->isHidden());
        EXPECT_TRUE(frame->FromPanel->isHidden());
        EXPECT_FALSE(frame->GroundUnitPanel->isHidden());
        EXPECT_EQ(frame->EDGroundUnit->text(), QStringLiteral("Q"));
        EXPECT_EQ(frame->MDescription->toPlainText(), QStringLiteral("Sand,\nfine"));
        frame->EDUK->setText(QStringLiteral("3"));
        EXPECT_NEAR(Sand->Bottom(), c.StoredBottom, 1e-9);
        // Moving the bottom of Sand also touches Mixed: a text written by the user is kept and
        // marked as due, a generated one is replaced at once and needs no mark.
        if (c.NextUserDefined) {
            EXPECT_TRUE(Mixed->MustCalcDescription);
            EXPECT_EQ(Mixed->Description(), QStringLiteral("Clay with sand"));
        } else {
            EXPECT_FALSE(Mixed->MustCalcDescription);
            EXPECT_NE(Mixed->Description(), QStringLiteral("Clay with sand")) << "generated anew";
        }
        // Puts the depth back so that the second case starts from the same layer.
        Sand->SetBottom(2.0);
    }
}

TEST_F(GroundDescriptionLayerFrameTest, ASubLayerSwitchedToOneDepthLosesItsBottomAndPlotOption) {
    TQClass_UGL_SubLayer* lens = Sand->UGL_SubLayers()->SubLayer(0);
    // Switched on first, so that both its loss and its return can be seen below.
    lens->SetPlotToGraphic(true);
    auto frame = FrameOn<TQFRM_UGL_Layer>(*lens);
    EXPECT_FALSE(frame->SubLayerOptionPanel->isHidden());
    EXPECT_TRUE(frame->GroundUnitPanel->isHidden());
    EXPECT_TRUE(frame->RBFromTo->isChecked());
    EXPECT_EQ(frame->EDUK->text(), QStringLiteral("1.00"));

    frame->RBAt->setChecked(true);
    EXPECT_TRUE(lens->AtDefined());
    // An undefined depth is stored as 0 with its Defined flag off. The flag tells it from a real
    // depth of 0, so both are checked.
    EXPECT_EQ(lens->Bottom(), 0.0);
    EXPECT_FALSE(lens->BottomDefined());
    EXPECT_FALSE(lens->PlotToGraphic());
    EXPECT_TRUE(frame->EDUK->text().isEmpty());
    EXPECT_FALSE(frame->CBPlotToGraphic->isChecked());
    EXPECT_TRUE(frame->ToPanel->isHidden());
    EXPECT_EQ(frame->LBFrom->text(), GetText(1584).toLower() + QLatin1Char(':'));

    // Switching back brings the plot option back but not the old bottom of 1.00.
    frame->RBFromTo->setChecked(true);
    EXPECT_FALSE(lens->AtDefined());
    EXPECT_TRUE(lens->PlotToGraphic());
    EXPECT_TRUE(frame->CBPlotToGraphic->isChecked());
    EXPECT_FALSE(lens->BottomDefined()) << "the bottom stays empty until typed";
    EXPECT_FALSE(frame->ToPanel->isHidden());

    frame->EDOK->clear();
    EXPECT_EQ(lens->Top(), 0.0);
    EXPECT_FALSE(lens->TopDefined());
    // A new frame reads the layer afresh, so this checks that loading goes by TopDefined and not
    // by the stored 0.
    EXPECT_TRUE(FrameOn<TQFRM_UGL_Layer>(*lens)->EDOK->text().isEmpty()) << "shown empty, not 0";
}

TEST_F(GroundDescriptionLayerFrameTest, ATypedTextIsTheUsersAndIsOnlyMarkedAfterLaterChanges) {
    // Starts from a generated text, so the switch to the user's own text must come from typing
    // into the memo.
    Sand->SetUserDefinedDescription(false);
    auto frame = FrameOn<TQFRM_UGL_Layer>(*Sand);
    EXPECT_EQ(frame->LBAuto->text(), QLatin1Char('(') + GetText(5887) + QLatin1Char(')'));
    frame->MDescription->setPlainText(QStringLiteral("Sand,\nmy words  "));
    EXPECT_EQ(Sand->Description(), QStringLiteral("Sand,\r\nmy words")) << "stored with CR LF, as read";
    EXPECT_TRUE(Sand->UserDefinedDescription());
    // The button belongs to a user text that is due for a check; a text typed just now is not.
    EXPECT_TRUE(frame->BTUser->isHidden());
    EXPECT_EQ(frame->LBAuto->text(), QLatin1Char('(') + GetText(5888) + QLatin1Char(')'));

    // A new depth would change a generated text. The user's words stay and are marked as due,
    // which brings up the button.
    frame->EDUK->setText(QStringLiteral("2.5"));
    EXPECT_TRUE(Sand->MustCalcDescription);
    EXPECT_FALSE(frame->BTUser->isHidden());
    EXPECT_EQ(Sand->Description(), QStringLiteral("Sand,\r\nmy words"));
    // Confirms the text as it stands: the mark goes, the words do not change.
    frame->BTUser->click();
    EXPECT_FALSE(Sand->MustCalcDescription);
    EXPECT_TRUE(frame->BTUser->isHidden());
    EXPECT_EQ(Sand->Description(), QStringLiteral("Sand,\r\nmy words"));

    // regeneration asks first (3503); No keeps the text, Yes makes it the generated one again
    Answer = mrNo;
    frame->BTDesc->click();
    EXPECT_EQ(Sand->Description(), QStringLiteral("Sand,\r\nmy words"));
    Answer = mrYes;
    frame->BTDesc->click();
    // Both clicks on BTDesc asked, and none of the earlier steps did.
    EXPECT_EQ(Messages.size(), 2);
    EXPECT_FALSE(Sand->UserDefinedDescription());
    // Compared without converting line ends, so this relies on a generated text without line
    // breaks; the memo holds LF where the layer stores CR LF.
    EXPECT_EQ(frame->MDescription->toPlainText(), Sand->Description());
    EXPECT_NE(Sand->Description(), QStringLiteral("Sand,\r\nmy words"));
}

TEST_F(GroundDescriptionLayerFrameTest, TheInterbeddingCodeNoAsksOnAnInterbeddedDescription) {
    TQClass_UGL_Description* description = Mixed->UGL_Description();
    struct Case {
        const char* Typed;
        int Answer;
        bool Asked;
        const char* Stored;
        int GroundTypes;
    };
    // The comparison is case-sensitive: "No" is stored like another code, without a question and
    // with both ground types, whereas "no" asks first. Declined, it puts "wl" back into the layer
    // and the edit; accepted, it leaves one ground type.
    for (const Case c : {Case{"No", mrYes, false, "No", 2}, Case{"no", mrNo, true, "wl", 2},
                         Case{"no", mrYes, true, "no", 1}}) {
        SCOPED_TRACE(c.Typed);
        // Each case starts interbedded, with the ground types brought in line with the code, so
        // the counts 2 and 1 below result from the typed code.
        description->SetInterbeddedCode(QStringLiteral("wl"));
        description->CheckGroundTypeCount();
        Messages.clear();
        Answer = c.Answer;
        auto frame = FrameOn<TQFRM_UGL_Layer>(*Mixed);
        // setText delivers the whole code in one change. Typed key by key, the frame would see "n"
        // before "no".
        frame->EDInter->setText(QLatin1String(c.Typed));
        EXPECT_EQ(Messages, c.Asked ? QStringList{Question(5837, 5839)} : QStringList{});
        EXPECT_EQ(description->InterbeddedCode(), QLatin1String(c.Stored));
        EXPECT_EQ(frame->EDInter->text(), QLatin1String(c.Stored));
        EXPECT_EQ(description->UGL_GroundTypes()->Count(), c.GroundTypes);
    }
}

TEST_F(GroundDescriptionLayerFrameTest, AnEmptyInterbeddingCodeMakesTheFrameInvalid) {
    auto frame = FrameOn<TQFRM_UGL_Layer>(*Sand);
    frame->EDInter->clear();
    Answer = mrOk;
    EXPECT_FALSE(frame->FrameIsValid(true));
    // The exact list also shows that clearing the edit raised no question of its own; the message
    // comes from the check.
    EXPECT_EQ(Messages, QStringList{(GetText(1635) + QLatin1Char('|') + GetText(5864)).simplified()});
}

TEST_F(GroundDescriptionLayerFrameTest, OnlyControlsWhoseValuesDifferFromTheComparedLayerAreRed) {
    const auto red = [](const QWidget* AControl) {
        return AControl->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    };
    // The copy differs in two values: ground unit P instead of Q, and a bottom of 2.0000001
    // instead of 2.0. With two decimals both depths read 2.00, yet the edit has to turn red.
    auto other = CreateRoot<TQClass_UGL_Layer>();
    other->AssignClass(Sand);
    other->SetGroundUnit(QStringLiteral("P"));
    other->SetBottom(2.0000001);
    auto frame = FrameOn<TQFRM_UGL_Layer>(*Sand);
    EXPECT_FALSE(red(frame->EDGroundUnit)) << "no comparison, no colour";
    Sand->Compare_QuarvoCompareNeeded();
    // A plain pointer is stored here; other keeps the ownership and has to live until the frame
    // has read it.
    Sand->Compare_CompareInfo()->FCompareResultClass = other.get();
    // The colours are set while the controls are filled, so the frame built before the comparison
    // needs a second set-up.
    frame->SetupEdits();
    EXPECT_TRUE(red(frame->EDGroundUnit));
    EXPECT_TRUE(red(frame->EDUK)) << "depths compare exactly";
    EXPECT_FALSE(red(frame->MDescription));
    EXPECT_FALSE(red(frame->EDInter));
    EXPECT_FALSE(red(frame->LBAuto));
}

TEST_F(GroundDescriptionLayerFrameTest, DebugXMLWritesOneWellFormedFilePerTranslationStandard) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto frame = FrameOn<TQFRM_UGL_Layer>(*Sand);
    // The standard's number goes in front of the last suffix alone: "sand.layer.xml" becomes
    // "sand.layer_0.xml", and the dot inside the name stays.
    frame->WriteDebugXMLFiles(folder.filePath(QStringLiteral("sand.layer.xml")));
    QStringList expected;
    for (int standard : {0, 8, 9, 31, 22, 25, 6, 2, 42})
        expected << QStringLiteral("sand.layer_%1.xml").arg(standard);
    QStringList written = QDir(folder.path()).entryList(QDir::Files);
    // Both lists are sorted as strings, so neither the order of writing nor that of the folder
    // matters ("_22" comes before "_6").
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("<MAINLAYER"));
        QProcess lint;
        // With --noout the tool prints no document, just errors, and exit code 0 means
        // well-formed. Where it is not installed the test is skipped, but the file names have been
        // compared by then.
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), folder.filePath(name)});
        if (!lint.waitForStarted()) GTEST_SKIP() << "xmllint is not installed";
        lint.waitForFinished();
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    }
}

// The main ground type of the layer "to 2.0" is "Soil" (properties 7 "Main component" and 8 "Colour"); "Rock"
// links 8 and 9.
class GroundTypeFrameTest : public GroundDescriptionLayerFrameTest {
protected:
    TQClass_UGL_GroundType* SandType() const { return Sand->UGL_Description()->MainGroundType(); }
    // Gives "number=value" in stored order, so one comparison covers which properties exist, their
    // order and their values; an unfilled one reads "9=".
    static QStringList PropertyValues(const TQClass_UGL_GroundType& AType) {
        QStringList values;
        for (int i = 0; i < AType.UGL_Properties()->Count(); ++i) {
            const TQClass_UGL_Property* property = AType.UGL_Properties()->Property(i);
            values << QString::number(property->PropertyGUID()) + QLatin1Char('=') + property->PropValue();
        }
        return values;
    }
    // Hides the inherited Choose, which takes a borehole frame, and likewise sends activated by
    // hand.
    static void Choose(TQFRM_UGL_GroundType& AFrame, const QString& AText) {
        const int index = AFrame.CB1->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        AFrame.CB1->setCurrentIndex(index);
        emit AFrame.CB1->activated(index);
    }
    // Lists the property numbers on the first mask page, leaving out the header labels. Without a
    // mask the list is empty.
    static QStringList MaskProperties(const TQFRM_UGL_GroundType& AFrame) {
        QStringList numbers;
        const TQClass_MaskPage* page = AFrame.UsedMask ? AFrame.UsedMask->MaskPages()->Page(0) : nullptr;
        for (int i = 0; page && i < page->MaskItems()->Count(); ++i)
            if (const auto* label = dynamic_cast<const TQClass_MaskItem_Label*>(page->MaskItem(i));
                label && !label->IsGroundDescriptionHeader)
                numbers << label->UGLPropertyGUID;
        return numbers;
    }
};

TEST_F(GroundTypeFrameTest, AChangeThatDropsFilledPropertiesAsksFirst) {
    struct Case {
        const char* Name;
        const char* MainComponent;
        int Answer;
        bool Asked;
        quint16 TypeAfter;
        QStringList PropertiesAfter;
    };
    // From Soil (7, 8) to Rock (8, 9) property 7 is lost, 8 keeps "red" and 9 arrives empty. The
    // question depends on 7 being filled: in the last case it is empty, so the change goes through
    // although Answer is No.
    const Case cases[] = {
        {"declined", "S", mrNo, true, 1, {"7=S", "8=red"}},
        {"accepted", "S", mrYes, true, 2, {"8=red", "9="}},
        {"nothing filled is lost", "", mrNo, false, 2, {"8=red", "9="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TQClass_UGL_GroundType* type = SandType();
        // An accepted change leaves type 2 behind, so each case rebuilds Soil. After
        // PrepareNeededProperties index 0 is property 7 and index 1 is property 8, which the next
        // two calls rely on.
        type->SetGroundTypeID(1);
        type->UGL_Properties()->FreeAll();
        type->PrepareNeededProperties(1, true);
        type->UGL_Properties()->Property(0)->SetPropValue(QLatin1String(c.MainComponent));
        type->UGL_Properties()->Property(1)->SetPropValue(QStringLiteral("red"));
        Messages.clear();
        Answer = c.Answer;
        auto frame = FrameOn<TQFRM_UGL_GroundType>(*type);
        ASSERT_NE(frame->EditNote, nullptr);
        EXPECT_EQ(frame->CB1->currentText(), QStringLiteral("Soil"));
        Choose(*frame, QStringLiteral("Rock"));
        ASSERT_EQ(Messages.size(), c.Asked ? 1 : 0);
        if (c.Asked) {
            // The question has to name the property whose value would be lost.
            EXPECT_TRUE(Messages[0].contains(QStringLiteral("Main component"))) << Messages[0].toStdString();
        }
        EXPECT_EQ(type->GroundTypeID(), c.TypeAfter);
        EXPECT_EQ(PropertyValues(*type), c.PropertiesAfter);
        EXPECT_EQ(frame->CB1->currentText(), c.TypeAfter == 1 ? QStringLiteral("Soil") : QStringLiteral("Rock"));
        EXPECT_NE(frame->EditNote, nullptr) << "the mask stays";
        EXPECT_EQ(MaskProperties(*frame), c.TypeAfter == 1 ? (QStringList{"7", "8"}) : (QStringList{"8", "9"}));
    }
}

TEST_F(GroundTypeFrameTest, TheMaskHasTheWidestPropertyLabelPlusFiveAndOnlyTheLayersKindOfProperties) {
    auto frame = FrameOn<TQFRM_UGL_GroundType>(*SandType());
    const QFontMetrics metrics(frame->MaskPanel->font());
    // Measured in the font of the mask panel, so the expected width follows the platform's font
    // instead of a fixed number.
    EXPECT_EQ(frame->MaskLabelWidth, std::max(metrics.horizontalAdvance(QStringLiteral("Main component")),
                                              metrics.horizontalAdvance(QStringLiteral("Colour"))) +
                                         5);
    EXPECT_EQ(MaskProperties(*frame), (QStringList{"7", "8"}));

    // property 7 is marked for main layers only
    auto* configured = SandType()->UGL_Conf_GroundType();
    ASSERT_NE(configured, nullptr);
    // Link 0 is that of property 7. The flag sits in the configuration, which the main layer and
    // the sub-layer share.
    configured->UGL_Conf_PropertyLinks()->PropertyLink(0)->SetSubVisible(false);
    TQClass_UGL_SubLayer* lens = Sand->UGL_SubLayers()->SubLayer(0);
    TQClass_UGL_GroundType* lensType = lens->UGL_Description()->MainGroundType();
    // The lens gets the same ground type and both its properties, so a missing 7 in its mask comes
    // from the link's flag and not from missing data.
    lensType->SetGroundTypeID(1);
    lensType->PrepareNeededProperties(1, true);
    EXPECT_EQ(MaskProperties(*FrameOn<TQFRM_UGL_GroundType>(*lensType)), QStringList{"8"});
    EXPECT_EQ(MaskProperties(*FrameOn<TQFRM_UGL_GroundType>(*SandType())), (QStringList{"7", "8"}));
}

TEST_F(GroundTypeFrameTest, InTheComparisonTheLabelsOfDifferingValuesAreRed) {
    TQClass_UGL_GroundType* type = SandType();
    type->UGL_Properties()->Property(1)->SetPropValue(QStringLiteral("red"));
    auto other = CreateRoot<TQClass_UGL_GroundType>();
    // The copy is changed in property 8 alone, so 7 serves as the equal counterpart.
    other->AssignClass(type);
    other->UGL_Properties()->Property(1)->SetPropValue(QStringLiteral("grey"));
    type->Compare_QuarvoCompareNeeded();
    type->Compare_CompareInfo()->FCompareResultClass = other.get();
    auto frame = FrameOn<TQFRM_UGL_GroundType>(*type);
    // Looks up the label of a property and returns its font colour, or -1 when the mask has no
    // such label. Red is 255 here, with the red part in the lowest byte.
    const auto colourOf = [&](const char* ANumber) {
        const TQClass_MaskPage* page = frame->UsedMask->MaskPages()->Page(0);
        for (int i = 0; i < page->MaskItems()->Count(); ++i)
            if (const auto* label = dynamic_cast<const TQClass_MaskItem_Label*>(page->MaskItem(i));
                label && label->UGLPropertyGUID == QLatin1String(ANumber))
                return int(label->Font()->FontColor());
        return -1;
    };
    ASSERT_NE(frame->UsedMask, nullptr);
    EXPECT_EQ(colourOf("8"), 255);
    EXPECT_NE(colourOf("7"), 255) << "equal values";

    // a property missing on the compared side marks nothing
    other->UGL_Properties()->FreeAll();
    // The same frame is set up again, so the red of the first comparison must also disappear.
    frame->SetupEdits();
    EXPECT_NE(colourOf("8"), 255);
}

TEST_F(GroundTypeFrameTest, ARecordChangeOfTheMaskReachesThePropertyAndTheLayerText) {
    // Needed for the check of the mark below: a user's text is marked as due, while a generated
    // one may be rewritten instead.
    Sand->SetUserDefinedDescription(true);
    TQClass_UGL_GroundType* type = SandType();
    auto frame = FrameOn<TQFRM_UGL_GroundType>(*type);
    ASSERT_NE(frame->LayerDataRecord, nullptr);
    // The fields of the record are named after the property numbers. Setting the value changes the
    // record alone; RecordChange, called by hand in place of the mask, carries it into the
    // property and on to the layer.
    frame->LayerDataRecord->SetValue(frame->GroundTypeStructure->GetFieldDefs()->FindFieldIndex(QStringLiteral("8")), QStringLiteral("ochre"));
    frame->RecordChange(nullptr, frame->LayerDataRecord.get(), -1);
    EXPECT_EQ(PropertyValues(*type), (QStringList{"7=S", "8=ochre"}));
    EXPECT_TRUE(Sand->MustCalcDescription) << "a user-written layer text is marked as due";
    EXPECT_FALSE(type->FIsOnLayerPreview);
    EXPECT_TRUE(frame->FrameIsValid(true));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(GroundTypeFrameTest, AGroundTypeThatIsNoLongerConfiguredShowsNoSelectionAndNoMask) {
    // No configured type has the number 77. Soil and Rock are still offered, but nothing is
    // selected and no mask is built, and the frame counts as valid all the same.
    SandType()->SetGroundTypeID(77);
    auto frame = FrameOn<TQFRM_UGL_GroundType>(*SandType());
    EXPECT_EQ(frame->CB1->count(), 2);
    EXPECT_EQ(frame->CB1->currentIndex(), -1);
    EXPECT_EQ(frame->EditNote, nullptr);
    EXPECT_TRUE(frame->FrameIsValid(false));
}


// The code-search buttons of the unit symbol (one code) and the interbedding (several codes), each on a loaded
// dictionary of the standard; the search dialog is answered by choosing the code text Choice (empty: Cancel).
class GroundDescriptionCodeSearchTest : public GroundDescriptionLayerFrameTest {
protected:
    void SetUp() override {
        GroundDescriptionLayerFrameTest::SetUp();
        SearchCodeListMode = 0;
        // Takes the place of the inherited handler, which had to be set first. Dialogs other than
        // the search are still recorded and answered with Answer. A Choice that matches no line
        // cancels just like an empty one, so a misspelt text shows up as an unchanged code.
        ExecModalHandler = [this](QDialog& D) {
            auto* search = qobject_cast<TDlgSearchCode*>(&D);
            if (!search) {
                Messages << MessageRecord(D);
                return Answer;
            }
            Searched << search->TheCodes;
            TQuarvoTreeNode* line = Choice.isEmpty() ? nullptr : search->LBKlar->FindItemByCaption(Choice, false);
            if (!line) return int(mrCancel);
            search->LBKlar->SetCurrentNode(line);
            // A real click lets the dialog's own OK handling run, and result() passes on what that
            // has set.
            QTest::mouseClick(search->ButtonOK, Qt::LeftButton);
            return search->result();
        };
        LoadDictionary("INTER", {{"wl", "alternating"}, {"ts", "thin seams"}});
        LoadDictionary("USYM", {{"GW", "gravel, well graded"}, {"SE", "sand, silty"}});
        // The unit-symbol dictionary is found through the standard, so its name has to be entered
        // there as well as loaded.
        Field->LayerData()->UGL_Conf_Standard()->SetUnitSymbolDictionary(QStringLiteral("USYM"));
    }
    void TearDown() override {
        // The flag belongs to the global configuration and would otherwise stay on for later
        // tests.
        QuarvoConfig->GetConfigDatabase()->GroundDescriptionUnitSymbol = false;
        GroundDescriptionLayerFrameTest::TearDown();
    }
    // Builds a dictionary in memory and hands it over to the registration, so the search needs no
    // file on disk.
    void LoadDictionary(const char* ADescriptor, std::initializer_list<std::pair<const char*, const char*>> ACodes) {
        auto dictionary = CreateRoot<TQClass_Dictionary>();
        dictionary->Description()->SetDescriptor(QLatin1String(ADescriptor));
        dictionary->Description()->SetDelimiters(QStringLiteral(","));
        for (const auto& [code, text] : ACodes)
            dictionary->Codes()->CODE_Add(QLatin1String(code), QLatin1String(text), QString());
        Registration->AddLoadedDictionary(std::move(dictionary));
    }

    QString Choice;
    QStringList Searched;
};

TEST_F(GroundDescriptionCodeSearchTest, TheInterbeddingSearchReplacesNoAndAddsToOtherCodes) {
    struct Case {
        const char* Before;
        const char* Choice;
        const char* After;
    };
    // "No" stands for no interbedding and is replaced by the chosen code. To "wl" the new code is
    // added, giving "wl,ts", and a cancelled search leaves "wl" alone.
    for (const Case c : {Case{"No", "alternating", "wl"}, Case{"wl", "thin seams", "wl,ts"}, Case{"wl", "", "wl"}}) {
        SCOPED_TRACE(c.Before);
        auto frame = FrameOn<TQFRM_UGL_Layer>(*Sand);
        frame->EDInter->setText(QLatin1String(c.Before));
        Choice = QLatin1String(c.Choice);
        Searched.clear();
        frame->EDInter->PickButtonClick();
        // The search has to open with the codes that stand in the edit at that moment.
        EXPECT_EQ(Searched, QStringList{QLatin1String(c.Before)});
        EXPECT_EQ(frame->EDInter->text(), QLatin1String(c.After));
        EXPECT_EQ(Sand->UGL_Description()->InterbeddedCode(), QLatin1String(c.After));
    }
    // The last case ends with "wl", an interbedded description, and that has two ground types.
    EXPECT_EQ(Sand->UGL_Description()->UGL_GroundTypes()->Count(), 2);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();

    // With the dictionary unloaded the button must do nothing, although the layer still holds a
    // code.
    Registration->UnLoadDictionary(QStringLiteral("INTER"));
    Searched.clear();
    FrameOn<TQFRM_UGL_Layer>(*Sand)->EDInter->PickButtonClick();
    EXPECT_TRUE(Searched.isEmpty()) << "no search without the loaded interbedding dictionary";
}

TEST_F(GroundDescriptionCodeSearchTest, TheUnitSymbolSearchPutsTheChosenCodeIntoTheLayer) {
    Sand->SetUnitSymbol(QStringLiteral("SE"));
    // Pressed while the option is still off; Searched stays empty because no search dialog opens.
    FrameOn<TQFRM_UGL_Layer>(*Sand)->EDUnitSymbol->PickButtonClick();
    EXPECT_TRUE(Searched.isEmpty()) << "no search while the database does not use unit symbols";

    QuarvoConfig->GetConfigDatabase()->GroundDescriptionUnitSymbol = true;
    // Built anew after the option is switched on, so that its set-up sees the new value.
    auto frame = FrameOn<TQFRM_UGL_Layer>(*Sand);
    ASSERT_TRUE(frame->EDUnitSymbol->isVisibleTo(frame.get()));
    // The cancelled search comes first because it leaves SE in place; both searches can then be
    // expected to open with SE. The other way round the second would open with GW.
    for (const auto& [choice, after] : {std::pair{"", "SE"}, std::pair{"gravel, well graded", "GW"}}) {
        Choice = QLatin1String(choice);
        Searched.clear();
        frame->EDUnitSymbol->PickButtonClick();
        EXPECT_EQ(Searched, QStringList{QStringLiteral("SE")});
        EXPECT_EQ(frame->EDUnitSymbol->text(), QLatin1String(after));
        EXPECT_EQ(Sand->UnitSymbol(), QLatin1String(after));
    }
}

} // namespace
} // namespace quarvo::test

// The frames of the definitions under the kernel configuration's input properties, in the properties dialog over a
// configuration with a text, a file-name and a numeric input property, a dependence of the text property and a
// reference of an analysis: the text settings' type radios, enabled controls, dictionary node and validation on
// leaving; the trimmed file extensions and dependence name; the reference's list, information and caption.
#include "admin/frames/TQFRM_InputPropertyDefinitions.h"

#include "analyses/TQClass_Ostrel_Analyses.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigFixture.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

using enum TInputPropertyVariationType;

// Builds one configuration per test and drives the real properties dialog over it. The plain
// pointers refer to objects inside the configuration, so the fixture never deletes them.
class InputPropertyDefinitionFramesTest : public OstrelConfigTest {
protected:
    void SetUp() override {
        OstrelConfigTest::SetUp();
        RegisterProgramPropertyFrames();
        Text = AddDefinition("SOIL");
        Text->SetPropertyType(TInputPropertyType::iptp_text);
        FileName = AddDefinition("CURVE");
        FileName->SetPropertyType(TInputPropertyType::iptp_filename);
        // Gets no SetPropertyType call: it keeps the type a new definition starts with, which the
        // reference test expects to see as numeric, text 3444.
        Numeric = AddDefinition("DEPTH");
        // Property 3 is the comment that the reference frame shows in LB_Comment once this
        // definition is chosen.
        Numeric->SetPVString(3, QStringLiteral("Depth of the foundation"));
        Dependence = Text->Dependencies()->AddClassToCollection<TQClass_InputPropertyDependence>();
        auto* Analyse = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
        Analyse->SetPVString(1, QStringLiteral("{A1}"));
        Analyse->SetPVString(2, QStringLiteral("Bearing capacity"));
        // Left without a GUID, so the reference frame opens with nothing chosen.
        Ref = Analyse->GetPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>();
    }
    void TearDown() override {
        // The handler refers to locals of InDialog that no longer exist by now; it is removed so
        // that nothing can call it later.
        ExecModalHandler = nullptr;
        OstrelConfigTest::TearDown();
    }

    // Runs the properties dialog over the configuration; ADrive gets the shown frame of an object by selecting its
    // node (the frame of the node that stays selected when leaving is refused).
    void InDialog(const std::function<void(const std::function<TQ3PropertyFrame*(TQ_Quarvo*)>&)>& ADrive) {
        int Answer = mrOk;
        // Takes the place of the modal loop and so must be set before ExecutePropertiesDialog,
        // which runs it with the form while the dialog is open.
        ExecModalHandler = PropertiesDialogHandler(
            [&](TDlg_TGProp& Form) {
                Handler = Form.ClassEditPanel->FrameHandler();
                ADrive([&](TQ_Quarvo* AObject) -> TQ3PropertyFrame* {
                    // The selection can be refused when the current frame fails its validation;
                    // the handler then stays on the old object.
                    Handler->DoTVSelectNodeByObject(AObject);
                    // Lets events queued by the selection run before the frames are searched.
                    QCoreApplication::processEvents();
                    // Compares with the handler's selected class and not with AObject. After a
                    // refused selection this finds the old frame, which is how the tests notice
                    // the refusal.
                    for (QWidget* Child : Form.findChildren<QWidget*>())
                        if (auto* Frame = dynamic_cast<TQ3PropertyFrame*>(Child);
                            Frame && Frame->isVisible() &&
                            Frame->GetPropertyClassObject() == Handler->FrameSelectedClass())
                            return Frame;
                    // No visible frame matches; the callers check for this before they use the
                    // result.
                    return nullptr;
                });
                // Is reached even when an ASSERT in the test's lambda fails, since that returns
                // from the lambda alone. The dialog therefore closes, and the checks after
                // InDialog still run.
                Form.done(mrOk);
            },
            Messages, Answer);
        ExecutePropertiesDialog(Config.get(), QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                {TPropertyEditOption::trpop_EditWithoutBackup}, 1000, 700, 350, nullptr, QEvent::None);
    }
    static QStringList ChildTexts(const TQ_Quarvo* AObject) {
        QStringList Texts;
        // An object without a tree node gives an empty list, the same as a node without children.
        if (const auto* Node = static_cast<const TQuarvoTreeNode*>(AObject->TreeViewUI_TreeNode()))
            for (int i = 0; i < Node->Count(); ++i) Texts << Node->Items(i)->Texts(0);
        return Texts;
    }
    static QString NodeText(const TQ_Quarvo* AObject) {
        const auto* Node = static_cast<const TQuarvoTreeNode*>(AObject->TreeViewUI_TreeNode());
        // The marker keeps a missing node apart from a node with an empty caption, which one of
        // the tests expects.
        return Node ? Node->Texts(0) : QStringLiteral("<no node>");
    }
    // Builds the form in which a shown message is recorded: text 2787, a bar, then the message
    // itself. It is compared as a whole with the entries of Messages.
    static QString Error(quint16 AText) { return GetText(2787) + u'|' + GetText(AText); }

    TQClass_InputProperty* Text = nullptr;
    TQClass_InputProperty* FileName = nullptr;
    TQClass_InputProperty* Numeric = nullptr;
    TQClass_InputPropertyDependence* Dependence = nullptr;
    TQClass_InputPropertyRef* Ref = nullptr;
    TQuarvoFrameHandler* Handler = nullptr;
    // Filled while the dialog runs and never emptied by InDialog, so a test that provokes several
    // messages clears it in between.
    QStringList Messages;
};

TEST_F(InputPropertyDefinitionFramesTest, TheTypeRadiosSwitchTheDictionaryNodeAndTheEditableControls) {
    TQClass_InputPropertyString* Settings = Text->StringDefinitions();
    // Stored with a carriage return and line feed, but the memo gives the lines back with a line
    // feed alone.
    Settings->SetPVString(1, QStringLiteral("clay\r\nsand"));
    // The dictionary node is recognised by its caption among the children of the settings node.
    const QString DictionaryNode = Settings->Dictionary()->GetUserClassName();
    InDialog([&](const auto& FrameOf) {
        auto* Frame = dynamic_cast<TQFRM_InputPropertyString*>(FrameOf(Settings));
        ASSERT_NE(Frame, nullptr);
        EXPECT_TRUE(Frame->AutoClassValid());
        EXPECT_TRUE(Frame->RB_Enum->isChecked());
        EXPECT_EQ(Frame->MeEnum->toPlainText(), QStringLiteral("clay\nsand"));
        // No length was stored here, so 80 is the value new settings bring along.
        EXPECT_EQ(Frame->Spin_Length->IntValue(), 80);
        EXPECT_TRUE(Frame->RBDConstant->isChecked());
        EXPECT_FALSE(ChildTexts(Settings).contains(DictionaryNode));

        // Dictionary comes twice, with free text between, so the node has to appear, vanish and
        // appear again. At most one of the length and the list memo is enabled in each row.
        const struct {
            TQuarvoRadioButton* Radio;
            TInpPropTp Type;
            bool Dictionary, Length, Memo;
        } Cases[] = {{Frame->RB_Dictionary, TInpPropTp::tipt_Dict, true, false, false},
                     {Frame->RB_FreeText, TInpPropTp::tipt_Simple, false, true, false},
                     {Frame->RB_Dictionary, TInpPropTp::tipt_Dict, true, false, false},
                     {Frame->RB_Enum, TInpPropTp::tipt_Enum, false, false, true}};
        for (const auto& Case : Cases) {
            Case.Radio->click();
            const std::string Name = Case.Radio->objectName().toStdString();
            EXPECT_EQ(Settings->PropertyType(), Case.Type) << Name;
            EXPECT_EQ(ChildTexts(Settings).contains(DictionaryNode), Case.Dictionary) << Name;
            EXPECT_EQ(Frame->Spin_Length->isEnabled(), Case.Length) << Name;
            EXPECT_EQ(Frame->MeEnum->isEnabled(), Case.Memo) << Name;
        }

        // The loop ended on the enumeration; the length edit is enabled for free text, so that
        // type is chosen again first.
        Frame->RB_FreeText->click();
        Frame->Spin_Length->setText(QStringLiteral("120"));
        EXPECT_EQ(Settings->GetPVInt32(3), 120);
        // The default value keeps its outer spaces, unlike the file extensions and the dependence
        // name, which are trimmed.
        Frame->EDDef->setText(QStringLiteral(" sand "));
        EXPECT_EQ(Settings->DefaultValue(), QStringLiteral(" sand "));
        Frame->RB_Enum->click();
        Frame->MeEnum->setPlainText(QStringLiteral("gravel"));
        EXPECT_EQ(Settings->Enumeration(), QStringLiteral("gravel"));
    });
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

// The default radio of a disallowed variant stays checked until leaving the node refuses it; the frame stays.
TEST_F(InputPropertyDefinitionFramesTest, LeavingTheTextSettingsRefusesADisallowedDefaultAndNoVariant) {
    TQClass_InputPropertyString* Settings = Text->StringDefinitions();
    // Property 8 allows a value from the list and 9 is the no-value flag. The default set below is
    // therefore allowed when the frame opens.
    Settings->SetPVBoolean(8, true);
    Settings->SetPVBoolean(9, true);
    Settings->SetDefaultInputType(ipnt_list);
    InDialog([&](const auto& FrameOf) {
        auto* Frame = dynamic_cast<TQFRM_InputPropertyString*>(FrameOf(Settings));
        ASSERT_NE(Frame, nullptr);
        EXPECT_TRUE(Frame->RBDList->isChecked());
        EXPECT_TRUE(Frame->CBNoValue->isChecked()) << "the stored no-value flag";
        EXPECT_FALSE(Frame->RBDAuto->isEnabled());

        // Unchecking disables the list radio but doesn't move the default to another one, so the
        // frame now holds a default that isn't allowed.
        Frame->CBList->click();
        EXPECT_FALSE(Settings->GetPVBoolean(8));
        EXPECT_FALSE(Frame->RBDList->isEnabled());
        EXPECT_TRUE(Frame->RBDList->isChecked());
        // Selecting another node returns the same frame, because the handler stayed on the text
        // settings.
        EXPECT_EQ(FrameOf(Dependence), Frame) << "leaving is refused";
        EXPECT_EQ(Messages, QStringList({Error(4219)}));

        Messages.clear();
        // Now neither list nor constant is allowed. The default is still wrong too, but just one
        // message comes, 4218 for the missing variant; the checked no-value box doesn't count as
        // one.
        Frame->CBConstant->click();
        EXPECT_EQ(FrameOf(Dependence), Frame);
        EXPECT_EQ(Messages, QStringList({Error(4218)}));

        Messages.clear();
        // Constant is allowed again first, since the radio of a disallowed variant is disabled and
        // click() does nothing on a disabled button.
        Frame->CBConstant->click();
        Frame->RBDConstant->click();
        EXPECT_EQ(Settings->DefaultInputType(), ipnt_constant);
        // With a valid default the selection goes through, and the old frame is no longer the one
        // shown.
        EXPECT_NE(FrameOf(Dependence), Frame);
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    });
}

TEST_F(InputPropertyDefinitionFramesTest, FileNameAndDependenceFramesStoreTrimmedTextsAndTheirFlags) {
    TQClass_InputPropertyFileName* Settings = FileName->FileNameDefinitions();
    Dependence->SetExpression(QStringLiteral("%DEPTH > 2"));
    InDialog([&](const auto& FrameOf) {
        auto* Files = dynamic_cast<TQFRM_InputPropertyFileName*>(FrameOf(Settings));
        ASSERT_NE(Files, nullptr);
        // The label is put together from three texts, in the form "4400: (4223:2206)" with each
        // number replaced by its text.
        EXPECT_EQ(Files->LBExt->text(),
                  GetText(4400) + QStringLiteral(": (") + GetText(4223) + u':' + GetText(2206) + u')');
        EXPECT_TRUE(Files->RBIn->isChecked());
        // The two spaces on either side are dropped; the filter text between them, with its bar,
        // is stored as typed.
        Files->EDExt->setText(QStringLiteral("  Curves (*.crv)|*.crv  "));
        EXPECT_EQ(Settings->GetPVString(2), QStringLiteral("Curves (*.crv)|*.crv"));
        Files->RBOut->click();
        EXPECT_EQ(Settings->FileType(), TInputPropertyFileType::ipfnt_Out);
        Files->CBNoValue->click();
        EXPECT_TRUE(Settings->GetPVBoolean(3));

        // Moving to the dependence also leaves the file frame, which must raise no message. Files
        // isn't used after this; the frame is fetched anew below.
        auto* Condition = dynamic_cast<TQFRM_InputPropertyDependence*>(FrameOf(Dependence));
        ASSERT_NE(Condition, nullptr);
        // A dependence without a name has text 1042 as its caption.
        EXPECT_EQ(NodeText(Dependence), GetText(1042));
        EXPECT_EQ(Condition->ExpMemo->toPlainText(), QStringLiteral("%DEPTH > 2"));
        EXPECT_TRUE(Condition->RB_Visibility->isChecked());
        // Visibility is preselected and can't be changed.
        EXPECT_FALSE(Condition->RB_Visibility->isEnabled());
        Condition->EDName->setText(QStringLiteral("  deep  "));
        EXPECT_EQ(Dependence->GetPVString(1), QStringLiteral("deep"));
        // The caption follows the trimmed name at once, without leaving the frame.
        EXPECT_EQ(NodeText(Dependence), QStringLiteral("deep"));
        Condition->ExpMemo->setPlainText(QStringLiteral("%DEPTH > 3"));
        EXPECT_EQ(Dependence->Expression(), QStringLiteral("%DEPTH > 3"));

        // opened again, the stored values show
        auto* Again = dynamic_cast<TQFRM_InputPropertyFileName*>(FrameOf(Settings));
        ASSERT_NE(Again, nullptr);
        EXPECT_TRUE(Again->RBOut->isChecked());
        EXPECT_TRUE(Again->CBNoValue->isChecked());
        EXPECT_EQ(Again->EDExt->text(), QStringLiteral("Curves (*.crv)|*.crv"));
    });
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(InputPropertyDefinitionFramesTest, TheReferenceListsTheInputPropertiesAndShowsTheChosenOne) {
    // Added after the three of SetUp, so it comes fourth in the list. Its empty name is shown as
    // text 3469.
    auto* Unnamed = AddDefinition("");
    Unnamed->SetPropertyType(TInputPropertyType::iptp_date);
    InDialog([&](const auto& FrameOf) {
        auto* Frame = dynamic_cast<TQFRM_InputPropertyRef*>(FrameOf(Ref));
        ASSERT_NE(Frame, nullptr);
        QStringList Items;
        for (int i = 0; i < Frame->CbxName->count(); ++i) Items << Frame->CbxName->itemText(i);
        EXPECT_EQ(Items, QStringList({"SOIL", "CURVE", "DEPTH", GetText(3469)}));
        // Without a GUID no entry is chosen; the combo box doesn't fall back to the first one.
        EXPECT_EQ(Frame->CbxName->currentIndex(), -1);
        EXPECT_TRUE(Frame->LBGUID->text().isEmpty());
        EXPECT_FALSE(Frame->CBAutoIsDefault->isEnabled());
        EXPECT_TRUE(Frame->RBVNo->isChecked());

        // Starts at 2 and goes back to 0, so choosing the first entry is a real change as well.
        // Each row names the text for the type: 3444 numeric, 3445 text, 6464 file name, 3446
        // date.
        const struct {
            int Index;
            const TQClass_InputProperty* Property;
            quint16 Type;
        } Cases[] = {{2, Numeric, 3444}, {0, Text, 3445}, {1, FileName, 6464}, {3, Unnamed, 3446}};
        for (const auto& Case : Cases) {
            Frame->CbxName->setCurrentIndex(Case.Index);
            // Qt sends activated for a choice by the user and not for setCurrentIndex, so the test
            // sends it itself; the frame stores the GUID on it.
            emit Frame->CbxName->activated(Case.Index);
            EXPECT_EQ(Ref->GUID(), Case.Property->PropertyGUID()) << Case.Index;
            EXPECT_EQ(Frame->LBGUID->text(), Case.Property->PropertyGUID()) << Case.Index;
            EXPECT_EQ(Frame->LB_Type->text(), GetText(Case.Type)) << Case.Index;
            EXPECT_EQ(NodeText(Ref), Case.Property->MacroName()) << Case.Index;
        }
        // The loop ended on the unnamed definition; this goes back to DEPTH, the one with a
        // comment.
        Frame->CbxName->setCurrentIndex(2);
        emit Frame->CbxName->activated(2);
        EXPECT_EQ(Frame->LB_Comment->text(), QStringLiteral("Depth of the foundation"));

        Frame->CBAuto->click();
        EXPECT_TRUE(Ref->AllowAutomaticValue());
        EXPECT_TRUE(Frame->CBAutoIsDefault->isEnabled());
        Frame->CBAutoIsDefault->click();
        EXPECT_TRUE(Ref->AutomaticValueIsDefault());
        // Forbidding the automatic value disables the box that makes it the default; the test
        // doesn't say what becomes of the stored default flag.
        Frame->CBAuto->click();
        EXPECT_FALSE(Frame->CBAutoIsDefault->isEnabled());

        using enum TPropRefSeriesValueCheck;
        // RBVNo was checked at the start and comes last, so each click changes the selection and
        // has a new value to store.
        const std::pair<TQuarvoRadioButton*, TPropRefSeriesValueCheck> Series[] = {
            {Frame->RBVI, prrsvch_increase},
            {Frame->RBVD, prrsvch_decrease},
            {Frame->RBVIE, prrsvch_increase_equal},
            {Frame->RBVDE, prrsvch_decrease_equal},
            {Frame->RBVNo, prrsvch_none}};
        for (const auto& [Radio, Value] : Series) {
            Radio->click();
            EXPECT_EQ(Ref->SeriesValueCheck(), Value) << Radio->objectName().toStdString();
        }
    });
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(InputPropertyDefinitionFramesTest, AReferenceToADeletedPropertyShowsNothingAndKeepsItsGUID) {
    // No definition has this GUID, just as if the referenced one had been deleted.
    Ref->SetGUID(QStringLiteral("{gone}"));
    Ref->SetSeriesValueCheck(TPropRefSeriesValueCheck::prrsvch_decrease_equal);
    // Property 3 allows the automatic value, which is why CBAutoIsDefault is expected to be
    // enabled below.
    Ref->SetPVBoolean(3, true);
    InDialog([&](const auto& FrameOf) {
        auto* Frame = dynamic_cast<TQFRM_InputPropertyRef*>(FrameOf(Ref));
        ASSERT_NE(Frame, nullptr);
        EXPECT_EQ(Frame->CbxName->currentIndex(), -1);
        EXPECT_TRUE(Frame->LBGUID->text().isEmpty());
        EXPECT_TRUE(Frame->LB_Comment->text().isEmpty());
        EXPECT_TRUE(Frame->LB_Type->text().isEmpty());
        // Empty and not "<no node>": the reference keeps its node in the tree, just without a
        // caption.
        EXPECT_TRUE(NodeText(Ref).isEmpty());
        // The reference's own settings are still shown, though the property it points to can't be
        // found.
        EXPECT_TRUE(Frame->RBVDE->isChecked());
        EXPECT_TRUE(Frame->CBAutoIsDefault->isEnabled());
    });
    // Checked after the dialog has closed: neither showing the frame nor leaving it may replace
    // the GUID that wasn't found.
    EXPECT_EQ(Ref->GUID(), QStringLiteral("{gone}"));
}

TEST(InputPropertyRefFrame, TheHelpViewShowsItsSample) {
    TQFRM_InputPropertyRef Frame(nullptr);
    // No object is bound to the frame here; this mode alone fills in the sample, a numeric
    // property named Par1 with no series check.
    Frame.SetHelpCtrlClassMode(true);
    EXPECT_EQ(Frame.LBGUID->text(), QStringLiteral("GUID"));
    EXPECT_EQ(Frame.CbxName->currentText(), QStringLiteral("Par1"));
    EXPECT_TRUE(Frame.RBVNo->isChecked());
    EXPECT_EQ(Frame.LB_Type->text(), GetText(3444));
}

} // namespace
} // namespace quarvo::test

// The editor's commands that change how the object is entered, started from its tool buttons in the real main
// window: another input mask per editor kind, another input language, an object group from a group row of the
// general-data grid, and the layer-description style of a ground-description standard.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoLanguages.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/objectdata/TDlgBaseEdit_CreateGroup.h"
#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TGRF_Language.h"
#include "support/KeyboardDialogAnswer.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QMenu>
#include <QPointer>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class InputChoiceCommandsTest : public EditorTest {
protected:
    TBAS_EDITOR& Open(TObjectEditorType AKind) {
        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        if (!Form) throw Exception(QStringLiteral("no editor"));
        if (AKind != Form->CurrentEditorType()) Form->ChangeEditorType(AKind);
        return *Form;
    }
    void ChooseTheShownMaskAgain(TObjectEditorType AKind, bool ARebuilt);
};

} // namespace

// The dialog offers the masks of the kind and OK takes the one preselected, the mask already shown. OK reads the
// mask anew (the copy shown before is freed), so the view is built again on the mask read: its fields are the
// controls shown.
void InputChoiceCommandsTest::ChooseTheShownMaskAgain(TObjectEditorType AKind, bool ARebuilt) {
    TBAS_EDITOR& Form = Open(AKind);
    ASSERT_EQ(Form.ReadyEditorType(), AKind) << Shown.join(QLatin1Char('\n')).toStdString();
    if (AKind == TObjectEditorType::Layer_Editor) {
        TQClass_Table* Layers = Form.QuarvoObject()->TABLES_FindTable(QuarvoInputMaskRegistration->LastUsedLayerTable);
        ASSERT_NE(Layers, nullptr);
        if (Layers->RecordCount() == 0) Layers->AppendRecord();
        Form.RebuildViews(false);
    }
    const QPointer<TQuarvoMaskEditor> Before(Form.MaskEditor());
    ASSERT_FALSE(Before.isNull());
    ASSERT_TRUE(Form.ToolButton(117)->isVisibleTo(&Form));
    ASSERT_TRUE(Form.ToolButton(117)->isEnabled());
    int Offered = 0;
    bool Selecting = false;
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        if (!qobject_cast<TDlgSelMaske*>(&ADialog)) return int(mrCancel);
        ++Offered;
        Selecting = Before && Before->InSelectNewMask;
        return int(mrOk);
    });
    Form.ToolButton(117)->click();
    EXPECT_EQ(Offered, 1);
    EXPECT_TRUE(Selecting) << "the shown mask editor lets go of its mask items while the choice runs";
    EXPECT_EQ(Before.isNull(), ARebuilt);
    if (Before) {
        EXPECT_FALSE(Before->InSelectNewMask);
    }
    ASSERT_NE(Form.MaskEditor(), nullptr);
    TQClass_MaskPage* Page = Form.MaskEditor()->InputMask()->MaskPages()->Page(0);
    int Fields = 0;
    for (TMaskItem_Edit_Enumerator It = Page->GetEnumerator(); It.MoveNext(); ++Fields) {
        auto* Control = qobject_cast<QWidget*>(It.Current()->EditComponent);
        EXPECT_TRUE(Control && Form.MaskEditor()->isAncestorOf(Control)) << It.Current()->FieldName().toStdString();
    }
    EXPECT_GT(Fields, 0);
}

TEST_F(InputChoiceCommandsTest, ChoosingTheShownGeneralDataMaskAgainBuildsTheViewOnTheMaskRead) {
    ChooseTheShownMaskAgain(TObjectEditorType::GenData_Editor, true);
}

TEST_F(InputChoiceCommandsTest, ChoosingTheShownLayerMaskAgainBuildsTheViewOnTheMaskRead) {
    ChooseTheShownMaskAgain(TObjectEditorType::Layer_Editor, true);
}

// OK with another language builds the kind again; OK with the same language and standard changes nothing.
TEST_F(InputChoiceCommandsTest, AnotherInputLanguageBuildsTheKindAgain) {
    TBAS_EDITOR& Form = Open(TObjectEditorType::GenData_Editor);
    ASSERT_NE(Form.MaskEditor(), nullptr);
    ASSERT_TRUE(Form.ToolButton(187)->isEnabled());
    TResourceLanguage Choice = DataInputLanguage;
    int Offered = 0;
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto* Language = qobject_cast<TGRF_Language*>(&ADialog);
        if (!Language) return int(mrCancel);
        ++Offered;
        Language->show();
        Language->LanguagesList->clearSelection();
        if (TQuarvoCxTreeListNode* Node = Language->LanguagesList->Root()->Items(int(Choice))) Node->SetSelected(true);
        Language->BtOKClick();
        Language->hide();
        return Language->result();
    });
    QPointer<TQuarvoMaskEditor> Before(Form.MaskEditor());
    Form.ToolButton(187)->click();
    EXPECT_EQ(Offered, 1);
    EXPECT_FALSE(Before.isNull()) << "nothing changed";

    Choice = DataInputLanguage == TResourceLanguage::gstr_english ? TResourceLanguage::gstr_german
                                                                  : TResourceLanguage::gstr_english;
    Form.ToolButton(187)->click();
    EXPECT_EQ(Offered, 2);
    EXPECT_EQ(DataInputLanguage, Choice);
    EXPECT_TRUE(Before.isNull()) << "the views were built again";
    EXPECT_NE(Form.MaskEditor(), nullptr);
}

// The language pop-up opens with the keyboard on the language in use: an arrow or a typed first letter goes on
// from there, and Enter makes that language the input language.
TEST_F(InputChoiceCommandsTest, AnInputLanguageChosenFromTheKeyboardTakes) {
    TBAS_EDITOR& Form = Open(TObjectEditorType::GenData_Editor);
    ASSERT_TRUE(Form.ToolButton(187)->isEnabled());
    // from English (the third row): Dutch below it, German above it; "F" for French
    const struct {
        std::function<void()> Keys;
        TResourceLanguage Chosen;
    } Cases[] = {
        {[] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); }, TResourceLanguage::gstr_dutch},
        {[] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); }, TResourceLanguage::gstr_german},
        {[] { TypeAtFocus(QStringLiteral("F")); }, TResourceLanguage::gstr_france},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Chosen));
        ScopedValue<TResourceLanguage> Language(DataInputLanguage, TResourceLanguage::gstr_english);
        int Offered = 0;
        ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
            if (!qobject_cast<TGRF_Language*>(&ADialog)) return int(mrCancel);
            ++Offered;
            return AnswerFromKeyboard(ADialog, [&](QWidget&) { C.Keys(); });
        });
        QTest::mouseClick(Form.ToolButton(187), Qt::LeftButton);
        EXPECT_EQ(Offered, 1);
        EXPECT_EQ(DataInputLanguage, C.Chosen);
    }
}

// The group row's menu of the general-data grid proposes the group's caption and takes the group's rows.
TEST_F(InputChoiceCommandsTest, TheGroupRowMenuMakesAGroupOfThatGroupsRows) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->GenDataGrid(), nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQuarvoCxTableView* View = Form->GenDataGrid()->QuarvoRootLevelView();
    View->SetColumnGroupIndex(0, 0);
    std::vector<TQClass_Record*> GroupRows;
    ASSERT_GT(View->GetGroupRecords(0, GroupRows), 0);
    ASSERT_LT(GroupRows.size(), 3u) << "the test needs a group smaller than the grid";
    QString Proposed;
    size_t Taken = 0;
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto* Dialog = qobject_cast<TDlgBaseEdit_CreateGroup*>(&ADialog);
        if (!Dialog) return int(mrCancel);
        Proposed = Dialog->EDName->text();
        Taken = Dialog->Records.size();
        return int(mrCancel);
    });
    View->PopupGroupRowMenu(0, QPoint(10, 10));
    QMenu* Menu = View->GroupRowPopup();
    ASSERT_NE(Menu, nullptr);
    ::QAction* Create = Menu->findChild<::QAction*>(QStringLiteral("QuarvoMenuCreateObjectGroup"));
    ASSERT_NE(Create, nullptr);
    Menu->hide();
    Create->trigger();
    EXPECT_EQ(Taken, GroupRows.size());
    EXPECT_FALSE(Proposed.isEmpty());
}

// The style choice of a ground-description standard: "$GEOLDESC$" preselected while the standard has no stored
// style, another choice stored under the standard's number and kept in the user registry, the same choice again no
// change.
TEST_F(InputChoiceCommandsTest, TheStyleOfAGroundDescriptionStandardIsStoredUnderItsNumber) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_FALSE(Editor()->ToolButton(181)->isVisibleTo(Editor())) << "no ground description in the class editor";
    TUGLConfigs Configs;
    auto File = std::make_unique<TUGLFile>();
    File->UGL_Descriptor = QStringLiteral("LOCDESC");
    File->UGL_Conf = CreateRoot<TQClass_UGL_Conf>();
    TQClass_UGL_Conf& Conf = *File->UGL_Conf;
    Configs.Add(std::move(File));
    auto* Standard = Conf.UGL_Conf_Standards()->AddClassToCollection<TQClass_UGL_Conf_Standard>();
    Standard->SetStandardID(7);
    auto* Sheet = Standard->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TQClass_UGL_Conf_TransStyleSheets>();
    Sheet->SetName(QStringLiteral("Short"));
    Sheet->SetMacroName(QStringLiteral("SHORTDESC"));

    QString Preselected;
    QString Pick;
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto* Dialog = qobject_cast<TDlgSelDesc*>(&ADialog);
        if (!Dialog) return int(mrCancel);
        Preselected = Dialog->SelDesc;
        Dialog->SelDesc = Pick;
        return int(mrOk);
    });
    Pick = QStringLiteral("SHORTDESC");
    ASSERT_TRUE(SelectGroundDescriptionStyle(Configs, QStringLiteral("locdesc"), *Standard));
    EXPECT_EQ(Preselected, QStringLiteral("$GEOLDESC$"));
    EXPECT_EQ(Conf.UserTranslationStyles()->Values(QStringLiteral("7")), QStringLiteral("SHORTDESC"));
    Conf.UserTranslationStyles()->Clear();
    Configs.RestoreUserSettings(QStringLiteral("LOCDESC"));
    EXPECT_EQ(Conf.UserTranslationStyles()->Values(QStringLiteral("7")), QStringLiteral("SHORTDESC"))
        << "the user settings were saved";

    Pick = QStringLiteral("shortdesc");
    EXPECT_FALSE(SelectGroundDescriptionStyle(Configs, QStringLiteral("LOCDESC"), *Standard));
    EXPECT_EQ(Preselected, QStringLiteral("SHORTDESC"));
    EXPECT_FALSE(SelectGroundDescriptionStyle(Configs, QStringLiteral("OTHER"), *Standard));
}

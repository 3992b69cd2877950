// The tree of a layer description from the general-data mask of a borehole opened from the real main window: F6 in
// the focused code field and the editor's tree button show the parsed text of a SEP3 field, and the button says so
// when there is nothing to show.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TDLG_Sep3Quarvo.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Opens a real editor on a borehole and sorts the dialogs it brings up: layer trees go into one
// set of lists, all other dialogs into Shown and Titles.
class Sep3TreeCommandTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be
        // checked here before the rest relies on the base.
        ASSERT_FALSE(HasFatalFailure());
        // Replaces the modal loop: the dialog is read and answered with OK without waiting for a
        // user. For a tree it keeps the parsed text, the caption and the node texts as one flat
        // list.
        ExecModalHandler = [this](QDialog& ADialog) {
            if (auto* Tree = qobject_cast<TDLG_Sep3Quarvo*>(&ADialog)) {
                Trees << Tree->LSyn1->text();
                TreeCaptions << Tree->windowTitle();
                QStringList Nodes;
                Tree->TV->NodeModel()->ForEach([&](const TQuarvoTreeNode* Node) { Nodes << Node->Texts(0); });
                TreeNodes << Nodes;
                return int(mrOk);
            }
            Shown << DialogText(ADialog);
            Titles << ADialog.windowTitle();
            return int(mrOk);
        };
        // The small SEP3 dictionaries join the program's registration; the drilling method becomes a petrography
        // field.
        ASSERT_TRUE(FDictionaryFolder.isValid());
        // The folder is set to its own value so that the old one comes back at the end of SetUp,
        // whatever loading the dictionaries does to it.
        const ScopedValue KeepFolder(QuarvoConfig->GetConfigSystem()->SyslibFolder,
                                     QuarvoConfig->GetConfigSystem()->SyslibFolder);
        LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, FDictionaryFolder.path());
    }

    // Borehole 1's general data with "DRILLMTH" holding petrography codes, in edit mode or not.
    TQuarvoMaskEditor* OpenMask(bool AEditMode) {
        TQClass_TableStructure* Structure =
            Database().ObjectTypeDefinitions()->FindDefinitionsDataStructure(QStringLiteral("QVBHEAD"));
        // A missing structure and a missing field both end as -1, and the caller then gets null in
        // place of a mask.
        const int Index = Structure ? Structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("DRILLMTH")) : -1;
        if (Index < 0) return nullptr;
        // The dictionary is assigned before the editor opens, because the mask chooses its
        // controls from the field definitions; a later change would come too late for the search
        // button.
        Structure->GetFieldDefs()->FieldDef(Index)->SetField_Dic(QStringLiteral("S3PETRO"));
        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        if (!Form || !Form->MaskEditor()) return nullptr;
        if (AEditMode) Form->Action_EditStart();
        // Qt gives keyboard focus only inside the active window, and the tree command depends on
        // which field has the focus.
        Form->window()->activateWindow();
        // Messages that appeared while opening are dropped, so the tests count from zero.
        Shown.clear();
        Trees.clear();
        Titles.clear();
        return Form->MaskEditor();
    }
    // AField must be an edit item of the mask, as the item found is used at once. The result is
    // null when its control is not a line edit.
    static QLineEdit* Line(TQuarvoMaskEditor& AMask, const char* AField) {
        return qobject_cast<QLineEdit*>(AMask.InputMask()->FindItem_Edit(QLatin1String(AField))->EditComponent);
    }
    // The key event is delivered straight to the control, after it has taken the focus. Pending
    // events are then processed, so a dialog opened with a delay is recorded before the caller
    // checks the lists.
    static void PressF6(QWidget* AControl) {
        AControl->setFocus();
        QKeyEvent Key(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QCoreApplication::sendEvent(AControl, &Key);
        QCoreApplication::processEvents();
    }

    // Titles belongs to the ordinary dialogs in Shown, while TreeCaptions and TreeNodes belong to
    // the tree dialogs in Trees.
    QStringList Titles, Trees, TreeCaptions;
    QList<QStringList> TreeNodes;

private:
    // Holds the dictionary files for the length of one test and is deleted with the fixture.
    QTemporaryDir FDictionaryFolder;
};

} // namespace

TEST_F(Sep3TreeCommandTest, F6AndTheTreeButtonShowTheParsedTextOfTheFocusedCodeField) {
    TQuarvoMaskEditor* Mask = OpenMask(true);
    ASSERT_NE(Mask, nullptr);
    TBAS_EDITOR* Form = Editor();
    QLineEdit* Petrography = Line(*Mask, "DRILLMTH");
    // The button edit proves that the dictionary set in OpenMask reached the mask; with a plain
    // line edit the rest of the test would make no sense.
    ASSERT_NE(qobject_cast<TQuarvoPxButtonEdit*>(Petrography), nullptr) << "a coded field has its search button";
    ASSERT_TRUE(Form->ToolButton(128)->isVisibleTo(Form)) << "the table has a SEP3 field";
    ASSERT_TRUE(Form->ToolButton(128)->isEnabled());

    // The codes "fS,u" are spelled out as "Feinsand,schluffig". The tree has two heading nodes
    // from the program's texts, followed by one node for each code.
    Petrography->setText(QStringLiteral("fS,u"));
    PressF6(Petrography);
    ASSERT_EQ(Trees.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(TreeCaptions[0], GetText(4048));
    EXPECT_EQ(Trees[0], QStringLiteral("Feinsand,schluffig"));
    EXPECT_EQ(TreeNodes[0], (QStringList{GetText(4041), GetText(4042), QStringLiteral("fS"), QStringLiteral("u")}));

    // The button shows the same for the field that had the focus last.
    Form->ToolButton(128)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Trees.size(), 2) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Trees[1], Trees[0]);
    // Neither way may bring up a message in addition to the tree.
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
}

// The same three situations are tried by key and by command: F6 stays silent, while the command
// explains that there is nothing to show.
TEST_F(Sep3TreeCommandTest, NothingToShowIsSaidOnlyByTheCommand) {
    TQuarvoMaskEditor* Mask = OpenMask(true);
    ASSERT_NE(Mask, nullptr);
    QLineEdit* Petrography = Line(*Mask, "DRILLMTH");
    ASSERT_NE(Petrography, nullptr);
    struct Case {
        const char* Name;
        const char* Field;
        const char* Text;
    };
    // The first row uses a text that would parse well, so it is the field's missing dictionary
    // that prevents the tree. The other two have the dictionary but no codes.
    const Case cases[] = {
        {"a field without a SEP3 dictionary", "LONGNAME", "fS,u"},
        {"empty text", "DRILLMTH", ""},
        {"blanks only", "DRILLMTH", "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QLineEdit* Edit = Line(*Mask, c.Field);
        ASSERT_NE(Edit, nullptr);
        Edit->setText(QString::fromLatin1(c.Text));
        // Both lists are emptied for each case, so the single message expected below belongs to
        // this one.
        Shown.clear();
        Titles.clear();
        PressF6(Edit);
        EXPECT_TRUE(Shown.isEmpty()) << "F6 keeps quiet: " << Shown.join(QLatin1Char('\n')).toStdString();
        // The command is called directly for the field that PressF6 has just focused. Its message
        // carries text 4049 under the same title as the tree dialog.
        Mask->SEP3Tree(true);
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown[0].contains(GetText(4049)));
        EXPECT_EQ(Titles[0], GetText(4048));
    }
    // This covers the whole loop: in none of the cases did a tree open.
    EXPECT_TRUE(Trees.isEmpty());
}

TEST_F(Sep3TreeCommandTest, OutsideEditModeNoTreeIsShown) {
    TQuarvoMaskEditor* Mask = OpenMask(false);
    ASSERT_NE(Mask, nullptr);
    ASSERT_FALSE(Editor()->InEditMode());
    QLineEdit* Petrography = Line(*Mask, "DRILLMTH");
    ASSERT_NE(Petrography, nullptr);
    // This text gives a tree in edit mode, so the mode alone makes the difference here.
    Petrography->setText(QStringLiteral("fS,u"));
    Petrography->setFocus();
    Mask->SEP3Tree(true);
    EXPECT_TRUE(Trees.isEmpty());
    // The command still answers with its message, so the user is not left without a reaction.
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(4049)));
}

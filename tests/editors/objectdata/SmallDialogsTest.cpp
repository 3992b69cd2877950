// The object data editor's small dialogs: the input-mask choice, the code scanner, the object group from the shown
// objects and the coordinate transformation.
#include "../EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TDlgBaseEdit_CreateGroup.h"
#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TDlg_NewBarCodeRecord.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Key and section where the editor keeps its settings; the mask choice reads and writes the input
// size there.
class SmallDialogsTest : public EditorTest {
protected:
    const QString RegKey = QLatin1String(EditorRegistryKey);
    const QString RegSection = QLatin1String(EditorRegistrySection);
};

} // namespace

TEST_F(SmallDialogsTest, CodeScannerEndsAtTheFirstControlCharacterOrBlankAndCancelsOnEscape) {
    // Keys are pressed in order and Code is what the caller's string holds afterwards. In the
    // first row the blank ends the scan after A and B, so 1 and 2 are ignored and the result is
    // "AB". Escape gives false and leaves the string alone.
    const struct {
        std::vector<int> Keys;
        bool Ok;
        const char* Code;
    } cases[] = {
        {{Qt::Key_A, Qt::Key_B, Qt::Key_Space, Qt::Key_1, Qt::Key_2}, true, "AB"},
        {{Qt::Key_4, Qt::Key_Minus, Qt::Key_7, Qt::Key_Return}, true, "4-7"},
        {{Qt::Key_X, Qt::Key_Tab, Qt::Key_Y}, true, "X"},
        {{Qt::Key_Shift, Qt::Key_Z, Qt::Key_Enter}, true, "Z"}, // a key without a character is no part of the code
        {{Qt::Key_A, Qt::Key_Escape}, false, "unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
            auto& dialog = dynamic_cast<TDlg_NewBarCodeRecord&>(ADialog);
            EXPECT_EQ(dialog.windowTitle(), GetText(4620));
            EXPECT_TRUE(dialog.BarCodeScan.isEmpty());
            // The keys after the ending one are sent as well, to show that a closed scan takes no
            // more characters.
            for (const int key : c.Keys) {
                // printable keys as their character, so that the event carries the upper-case text
                if (key > ' ' && key < 0x7f)
                    QTest::keyClick(&dialog, char(key));
                else
                    QTest::keyClick(&dialog, Qt::Key(key));
            }
            return dialog.result();
        });
        // The start text makes a cancelled scan visible, since an empty string could also be an
        // empty scan.
        QString code = QStringLiteral("unchanged");
        EXPECT_EQ(ExecuteNewBarCodeRecordDlg(code), c.Ok);
        EXPECT_EQ(code, QLatin1String(c.Code));
    }
}

// With no masks to offer there is no choice to make: the result is null and one message gives the
// reason. With a category it names 'Drilling' in quotes together with text 3031, and without one
// it is text 2679.
TEST_F(SmallDialogsTest, MaskChoiceWithoutMasksNamesTheCategoryOrTheMissingInstallation) {
    for (const QString& category : {QStringLiteral("Drilling"), QString()}) {
        Shown.clear();
        TStringList none;
        EXPECT_EQ(SelectInputMaskDialog(none, TQuarvoMaskType::qmaskt_GeneralData, category), nullptr);
        ASSERT_EQ(Shown.size(), 1);
        const QStringList expected = category.isEmpty()
                                         ? QStringList{GetText(2679)}
                                         : QStringList{GetTextFmt(3011, {QStringLiteral("'Drilling'")}), GetText(3031)};
        for (const QString& text : expected) EXPECT_TRUE(Shown[0].contains(text)) << Shown[0].toStdString();
    }
}

TEST_F(SmallDialogsTest, MaskChoiceSelectsTheLastUsedMaskAndOkReloadsItAndKeepsTheSize) {
    TQClass_InputMaskRegistration& registration = *QuarvoInputMaskRegistration;
    TStringList masks;
    registration.GetMaskNames(QStringLiteral("QVBORE"), TQuarvoMaskType::qmaskt_GeneralData, QString(), masks);
    ASSERT_GE(masks.Count(), 1);
    // a second entry of a mask that is not installed stands first, so the first is not the last used
    masks.Insert(0, QStringLiteral("Aaa [NOSUCHMASK]"));
    const QString entry = masks.Strings(1);
    // The descriptor is the part in square brackets at the end of an entry: "Aaa [NOSUCHMASK]"
    // gives "NOSUCHMASK]" after the bracket, and chopping one character leaves "NOSUCHMASK". The
    // last bracket is searched, so a bracket inside the name does no harm.
    const QString descriptor = entry.mid(entry.lastIndexOf(QLatin1Char('[')) + 1).chopped(1);
    // The last used mask is kept per mask type, with the type as the index.
    registration.LastUsedMasks[size_t(TQuarvoMaskType::qmaskt_GeneralData)] = descriptor;
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("EditDimension"), 1);
    // The size exists twice, in the registry and in this variable. Both start at 1, and the old
    // value of the variable comes back at the end of the test.
    ScopedValue<int> dimension(EditDimension, 1);

    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto& dialog = dynamic_cast<TDlgSelMaske&>(ADialog);
        EXPECT_EQ(dialog.DescView->SelectedDesc(), descriptor);
        EXPECT_TRUE(dialog.RB2->isChecked());
        // no selection: OK does nothing
        dialog.DescView->UnSelectAll();
        // Selection and current node are both cleared, so that nothing is left from which OK could
        // take a mask.
        dialog.DescView->SetCurrentNode(nullptr);
        // The handler is called directly, and mrNone shows that the dialog is still open. The mask
        // is then selected again for the real OK.
        dialog.ButtonOKClick();
        EXPECT_EQ(dialog.result(), mrNone);
        dialog.DescView->TrySelectItemByDesc(descriptor);
        // RB2 stands for size 1 and RB1 for size 0, so this click is the change that OK has to
        // store.
        dialog.RB1->click();
        dialog.ButtonOK->click();
        return dialog.result();
    });
    TQClass_Mask* chosen = SelectInputMaskDialog(masks, TQuarvoMaskType::qmaskt_GeneralData, QString());
    ASSERT_NE(chosen, nullptr);
    // The chosen mask is the registration's own object and not a copy, so the caller must not
    // delete it.
    EXPECT_EQ(chosen, registration.FindLoadQuarvoMask(descriptor));
    EXPECT_EQ(chosen->Descriptor(), descriptor);
    EXPECT_EQ(UserRegReadInteger(RegKey, RegSection, QStringLiteral("EditDimension"), -1), 0);
    EXPECT_EQ(EditDimension, 0) << "the masks opened next take the size at once";

    // Cancel: no mask, the size stays as it was
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("EditDimension"), 1);
    // This handler covers the first one until the end of the test. It changes the size in the
    // dialog and then answers with Cancel.
    ScopedValue<TExecModalHandler> cancel(ExecModalHandler, [&](QDialog& ADialog) {
        dynamic_cast<TDlgSelMaske&>(ADialog).RB1->click();
        return int(mrCancel);
    });
    EXPECT_EQ(SelectInputMaskDialog(masks, TQuarvoMaskType::qmaskt_GeneralData, QString()), nullptr);
    EXPECT_EQ(UserRegReadInteger(RegKey, RegSection, QStringLiteral("EditDimension"), -1), 1);
    // The variable still has the 0 from the first run although the registry was set to 1 again, so
    // a cancelled choice touches neither of them.
    EXPECT_EQ(EditDimension, 0);
}

TEST_F(SmallDialogsTest, CreateGroupStoresTheRowsObjectsAndAddsItsNodeBelowTheObjectsNode) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* form = Editor();
    ASSERT_NE(form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(form->SummaryGenDataTable(), nullptr);
    std::vector<TQClass_Record*> rows;
    std::vector<std::pair<QString, int>> objects;
    for (int i = 0; i < form->SummaryGenDataTable()->RecordCount(); ++i) {
        TQClass_Record* record = form->SummaryGenDataTable()->GetRecord(i);
        rows.push_back(record);
        // The cast is not checked at run time: it relies on the rows of this grid carrying their
        // object in the tag.
        const auto* object = static_cast<const TQClass_QuarvoObject*>(record->QuarvoTag);
        objects.emplace_back(object->ProjectID(), int(object->ObjectID()));
    }
    ASSERT_EQ(rows.size(), 3u);
    // With the repeated row and the null entry the dialog gets five rows, but the group must end
    // up with three objects.
    rows.push_back(rows[0]); // a row twice adds its object once
    rows.push_back(nullptr);

    TQOMDB_Objects& objectsNode = Objects();
    const int nodesBefore = objectsNode.Count();
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto& dialog = dynamic_cast<TDlgBaseEdit_CreateGroup&>(ADialog);
        EXPECT_EQ(dialog.EDName->text(), QStringLiteral("Borehole"));
        EXPECT_EQ(dialog.GetHelpID(), 144);
        // An empty name and one of blanks both disable OK. The handler is also called directly,
        // since it has to refuse such a name without relying on the disabled button.
        for (const char* blank : {"", "   "}) {
            dialog.EDName->setText(QLatin1String(blank));
            EXPECT_FALSE(dialog.ButtonOK->isEnabled()) << blank;
            dialog.ButtonOKClick();
            EXPECT_EQ(dialog.result(), mrNone);
        }
        // The blanks around the name are there to be cut off: the node and the stored query must
        // both be called "Drilled in May".
        dialog.EDName->setText(QStringLiteral("  Drilled in May "));
        EXPECT_TRUE(dialog.ButtonOK->isEnabled());
        dialog.ButtonOK->click();
        return dialog.result();
    });
    ASSERT_TRUE(ExecuteCreateGroupDlg(objectsNode, rows, QStringLiteral("Borehole"), QPoint(100, 100)));

    ASSERT_EQ(objectsNode.Count(), nodesBefore + 1);
    // The new node is expected at the end of the list, behind the nodes that were there before.
    auto* node = dynamic_cast<TQOMDB_ObjectQuery*>(objectsNode.At(objectsNode.Count() - 1));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetQueryName(), QStringLiteral("Drilled in May"));
    EXPECT_TRUE(node->ParentIsGroup());

    // read back from the database through a fresh list of the project's definitions
    auto stored = CreateRoot<TQClass_PrjDefItems>();
    // Loading takes two steps: first the list of the project's definitions, then the data of the
    // one item found by its name. The item's query is used only after the second step.
    Database().QUERY_LoadInfo(EditorProjectID, {}, *stored);
    TQClass_PrjDefItem* item = nullptr;
    for (int i = 0; i < stored->Count(); ++i)
        if (auto* candidate = dynamic_cast<TQClass_PrjDefItem*>(stored->At(i));
            candidate && candidate->Obj_Name() == QStringLiteral("Drilled in May"))
            item = candidate;
    ASSERT_NE(item, nullptr);
    Database().QUERY_LoadData(EditorProjectID, *item, TStreamIdentifier::stmid_LOCMESQUERY);
    ASSERT_NE(item->Query(), nullptr);
    EXPECT_EQ(item->Query()->QueryExecuteType(), TQQ_QueryExecuteType::qqqet_group);
    const TQClass_QQResultObjects& members = *item->Query()->QueryResult()->Objects();
    // Three members show that the repeated row was counted once and the null row skipped. The loop
    // below then finds each collected object by project and number.
    EXPECT_EQ(members.Count(), 3);
    for (const auto& [project, number] : objects)
        EXPECT_NE(members.FindLocationObject(project, number), nullptr) << number;
}

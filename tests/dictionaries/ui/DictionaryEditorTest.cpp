/*
 * Follows edits from the grid to the files on disk, and checks the editor's two change flags, one
 * for the dictionary and one for the registration. Dialogs do not wait for a user: the fixture
 * records their text in Shown and hands them to OnDialog, whose return value is the modal result,
 * or answers OK when none is set. Saved results are read back through a separate registration, so
 * they prove what was written and not what is in memory. The last tests cover the Types button and
 * the repainting of the sign preview.
 */
#include "dictionaries/ui/DictionaryEditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/ui/DictionaryEditorDialogs.h"
#include "runtime/ui/QuarvoControls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace quarvo::test {

namespace {

// Counts the paint events of a widget while it lives.
class PaintCounter : public QObject {
public:
    // The counter refers to the caller's variable, which must outlive it and may be reset between
    // events. Qt drops the filter when this object is destroyed.
    PaintCounter(QWidget* AWidget, int& ACount) : FCount(ACount) { AWidget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Paint) ++FCount;
        // Returning false passes the event on, so the widget still paints itself.
        return false;
    }

private:
    int& FCount;
};

// The dictionary as a fresh registration reads it from the system library folder.
std::unique_ptr<TQClass_DictionaryRegistration> FreshRegistration(const QString& AFolder) {
    auto registration = CreateRoot<TQClass_DictionaryRegistration>();
    // The folder and the name are joined as they are, so the folder must end with a separator.
    registration->LoadQuarvoClassFromFile(AFolder + QStringLiteral("DICREG.SYS"), true);
    return registration;
}

} // namespace

// Adding a code sets the dictionary flag alone, so saving must leave the registration file byte
// for byte the same.
TEST_F(DictionaryEditorTest, ANewCodeIsSavedIntoTheFileAndTheRegistrationStaysAsItWas) {
    EXPECT_EQ(Editor->windowTitle(), GetText(1870));
    EXPECT_EQ(Editor->CaptionPanel()->Caption(),
              QStringLiteral("  Test dictionary  [TSTDIC]  -  ") + GetText(1778) + QStringLiteral(": 2"));
    const QByteArray registrationBefore = FileBytes(QStringLiteral("DICREG.SYS"));
    // FileBytes returns an empty array when the file cannot be opened. Without this check, two
    // failed reads would compare as equal further down.
    ASSERT_FALSE(registrationBefore.isEmpty());

    TQClass_Record* row = TypeNewRow(QStringLiteral("xy"));
    ASSERT_NE(row, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    // Only the code was typed; the text in the default standard is filled in from it, with the
    // code in brackets.
    EXPECT_EQ(row->GetValue(3), GetText(1799) + QStringLiteral(" [xy]"));
    EXPECT_TRUE(Editor->DicChanged());
    EXPECT_FALSE(Editor->DicRegChanged());
    ASSERT_NE(Dictionary().Codes()->FindCode(QStringLiteral("xy"), false), nullptr);

    Editor->SB_SaveClick();
    EXPECT_FALSE(Editor->DicChanged());
    EXPECT_TRUE(Shown.last().contains(QStringLiteral("TSTDIC")) || Shown.last().contains(QStringLiteral("Test dictionary")))
        << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(FileBytes(QStringLiteral("DICREG.SYS")), registrationBefore) << "the registration did not change";

    const auto fresh = FreshRegistration(Folder);
    TQClass_Dictionary* read = fresh->LoadStreamDictionary(TestDictionary);
    ASSERT_NE(read, nullptr);
    const TQClass_DictionaryCode* code = read->Codes()->FindCode(QStringLiteral("xy"), false);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->DefaultLong(), GetText(1799) + QStringLiteral(" [xy]"));
    // The two codes of the fixture plus "xy".
    EXPECT_EQ(read->Codes()->Count(), 3);
}

// The default standard is kept in the registration too, so changing it from 5 to 1 raises both
// flags.
TEST_F(DictionaryEditorTest, ANewDefaultStandardRewritesTheRegistrationWhenSaved) {
    const QByteArray registrationBefore = FileBytes(QStringLiteral("DICREG.SYS"));
    OnDialog = [](QDialog& ADialog) {
        auto* standards = qobject_cast<TDlgSelDicLang*>(&ADialog);
        // Dialogs other than the standards dialog are simply answered with OK.
        if (!standards) return int(mrOk);
        // The standard's number is in the item's user data, so the row is found by that and not by
        // its position or caption.
        for (int i = 0; i < standards->Lbx_DicLanguages->count(); ++i)
            if (standards->Lbx_DicLanguages->item(i)->data(Qt::UserRole).toInt() == 1)
                standards->Lbx_DicLanguages->setCurrentRow(i);
        // The handler is called directly because the dialog is not shown here; it acts on the row
        // selected just before.
        standards->Btn_SetDefaultClick();
        return int(mrOk);
    };
    Editor->SB_LanguagesClick();
    EXPECT_EQ(Dictionary().Description()->DefaultStandard(), 1);
    EXPECT_TRUE(Editor->DicChanged());
    EXPECT_TRUE(Editor->DicRegChanged());
    EXPECT_EQ(FileBytes(QStringLiteral("DICREG.SYS")), registrationBefore) << "written only together with the dictionary";

    // The handler for the standards dialog is no longer needed; messages from here on get the
    // fixture's OK.
    OnDialog = nullptr;
    Editor->SaveCurrentDictionary();
    EXPECT_FALSE(Editor->DicRegChanged());
    EXPECT_NE(FileBytes(QStringLiteral("DICREG.SYS")), registrationBefore);
    const auto fresh = FreshRegistration(Folder);
    ASSERT_NE(fresh->GetRegistrationItemByDescriptor(TestDictionary), nullptr);
    EXPECT_EQ(fresh->GetRegistrationItemByDescriptor(TestDictionary)->DefaultStandard(), 1);
}

// Cancel keeps the window and the edit, while No drops the edit and restores the text "alpha" from
// the file.
TEST_F(DictionaryEditorTest, LeavingWithChangesAsksAndNoReloadsTheFileForEveryUser) {
    TQClass_Record* row = Focus(QStringLiteral("AA"), 3);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TypeInto(row, 3, QStringLiteral("changed")));
    ASSERT_EQ(FindLoadedDictionary(TestDictionary)->Codes()->FindCode(QStringLiteral("AA"), false)->DefaultLong(),
              QStringLiteral("changed"))
        << "every user sees the edit at once";

    OnDialog = [](QDialog&) { return int(mrCancel); };
    EXPECT_FALSE(Editor->CanChangeNode(true));
    EXPECT_TRUE(Editor->DicChanged());
    EXPECT_TRUE(Shown.last().contains(QStringLiteral("Test dictionary"))) << Shown.last().toStdString();
    // False asks for no messages, so the pending change alone has to give the refusal.
    EXPECT_FALSE(Editor->CanChangeNode(false)) << "without messages a change keeps the window";

    OnDialog = [](QDialog&) { return int(mrNo); };
    EXPECT_TRUE(Editor->CanChangeNode(true));
    EXPECT_FALSE(Editor->DicChanged());
    // Fetched again after the reload, because the dictionary object may have been replaced. The
    // editor must hold the same object that other users get.
    TQClass_Dictionary* reloaded = FindLoadedDictionary(TestDictionary);
    ASSERT_EQ(reloaded, Editor->CurrentDic());
    EXPECT_EQ(reloaded->Codes()->FindCode(QStringLiteral("AA"), false)->DefaultLong(), QStringLiteral("alpha"));
    EXPECT_EQ(Row(QStringLiteral("AA"))->GetValue(3), QStringLiteral("alpha"));
}

TEST_F(DictionaryEditorTest, ASaveFailureKeepsBothFlagsAndTheGrid) {
    // The edit raises the change flag first, so the check after the failed save shows that it was
    // kept.
    ASSERT_TRUE(TypeInto(Focus(QStringLiteral("AA"), 3), 3, QStringLiteral("changed")));
    // the library folder becomes a file: the dictionary cannot be written there
    UseSystemLibraryFolder(Folder + QStringLiteral("DICREG.SYS/"));
    EXPECT_THROW(Editor->SaveCurrentDictionary(), Exception);
    EXPECT_TRUE(Editor->DicChanged());
    EXPECT_NE(Editor->EditGrid(), nullptr) << "the grid is built again";
}

// The Types button is shown and usable for a code and for a type parameter; the dialog lists each identifier with
// its type's name, or with the identifier again when no type parameter has it.
TEST_F(DictionaryEditorTest, TheTypesButtonOpensTheTypeListsOfTheFocusedCodeOrTypeParameter) {
    // Type 5 exists as "Soil" and 13 has no type parameter, which gives the entries "Soil  5" and
    // "13  13". The identifiers are added behind the editor's back, so its change flag stays down.
    Dictionary().Codes()->FindCode(QStringLiteral("AA"), false)->CodeTypes()->Types()->AddIDs({5, 13});
    auto* types = Editor->findChild<QPushButton*>(QStringLiteral("BTCodeTypes"));
    ASSERT_NE(types, nullptr);
    QStringList opened;
    QStringList listed;
    OnDialog = [&](QDialog& ADialog) {
        opened << ADialog.windowTitle();
        // The list is read before the dialog is cancelled; both rows add to the same lists, in the
        // order of the loop.
        if (auto* list = ADialog.findChild<QListWidget*>(QStringLiteral("ViewTyp")))
            for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        return int(mrCancel);
    };
    for (const QString& row : {QStringLiteral("AA"), QStringLiteral("$TYP5")}) {
        SCOPED_TRACE(row.toStdString());
        // The button follows the focused record, so the focus must move before its state is
        // checked.
        ASSERT_NE(Focus(row), nullptr);
        EXPECT_TRUE(types->isVisible());
        EXPECT_TRUE(types->isEnabled());
        QTest::mouseClick(types, Qt::LeftButton);
    }
    // A code is titled by its code, a type parameter by its name and not by "$TYP5".
    EXPECT_EQ(opened, (QStringList{GetText(2675) + QStringLiteral(" : AA"), GetText(2675) + QStringLiteral(" : Soil")}));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Soil  5"), QStringLiteral("13  13")})); // the type has none
    EXPECT_FALSE(Editor->DicChanged()) << "Cancel keeps the types";
    // a parameter has no types
    ASSERT_NE(Focus(QStringLiteral("$PRE")), nullptr);
    EXPECT_FALSE(types->isVisible());
}

// The preview shows what the sign dialog stored: it is painted again after the dialog has closed, not only before
// (the dialog's own event loop paints the old sign).
TEST_F(DictionaryEditorTest, ThePreviewIsPaintedAgainAfterTheSignDialog) {
    ASSERT_NE(Focus(QStringLiteral("AA"), 3), nullptr);
    int paints = 0;
    // Declared after the variable it counts into, so it is destroyed first.
    PaintCounter counter(Editor->MonBox(), paints);
    OnDialog = [&](QDialog& ADialog) {
        ADialog.show();
        QCoreApplication::processEvents(); // what the modal loop does while the dialog is open
        // Discards the paints made while the dialog was open, so that the final check counts only
        // those that come later.
        paints = 0;
        auto* transparent = ADialog.findChild<QCheckBox*>(QStringLiteral("cbx_Transparent"));
        // A click in the middle of a wide check box can miss its clickable area, so the click goes
        // to the left edge at half height.
        QTest::mouseClick(transparent, Qt::LeftButton, {}, QPoint(6, transparent->height() / 2)); // its box
        return int(mrOk);
    };
    QTest::mouseClick(Editor->findChild<QPushButton*>(QStringLiteral("BTSigDlg")), Qt::LeftButton);
    // Standard 5 is the default one, whose text is in the focused field 3.
    const TQClass_DictionaryCodeDef* def =
        Dictionary().Codes()->FindCode(QStringLiteral("AA"), false)->CodeDefs()->FindCodeDef(5);
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(def->Sign()->Transparent());
    EXPECT_TRUE(Editor->DicChanged());
    // Qt may only queue a requested repaint, so the events are processed before the count is read.
    QCoreApplication::processEvents();
    EXPECT_GT(paints, 0);
}

} // namespace quarvo::test

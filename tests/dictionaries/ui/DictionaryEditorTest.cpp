#include "dictionaries/ui/DictionaryEditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/ui/DictionaryEditorDialogs.h"
#include "runtime/ui/QuarvoControls.h"

#include <QListWidget>
#include <QPushButton>

namespace quarvo::test {

namespace {

// The dictionary as a fresh registration reads it from the system library folder.
std::unique_ptr<TQClass_DictionaryRegistration> FreshRegistration(const QString& AFolder) {
    auto registration = CreateRoot<TQClass_DictionaryRegistration>();
    registration->LoadQuarvoClassFromFile(AFolder + QStringLiteral("DICREG.SYS"), true);
    return registration;
}

} // namespace

TEST_F(DictionaryEditorTest, ANewCodeIsSavedIntoTheFileAndTheRegistrationStaysAsItWas) {
    EXPECT_EQ(Editor->windowTitle(), GetText(1870));
    EXPECT_EQ(Editor->CaptionPanel()->Caption(),
              QStringLiteral("  Test dictionary  [TSTDIC]  -  ") + GetText(1778) + QStringLiteral(": 2"));
    const QByteArray registrationBefore = FileBytes(QStringLiteral("DICREG.SYS"));
    ASSERT_FALSE(registrationBefore.isEmpty());

    TQClass_Record* row = TypeNewRow(QStringLiteral("xy"));
    ASSERT_NE(row, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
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
    EXPECT_EQ(read->Codes()->Count(), 3);
}

TEST_F(DictionaryEditorTest, ANewDefaultStandardRewritesTheRegistrationWhenSaved) {
    const QByteArray registrationBefore = FileBytes(QStringLiteral("DICREG.SYS"));
    OnDialog = [](QDialog& ADialog) {
        auto* standards = qobject_cast<TDlgSelDicLang*>(&ADialog);
        if (!standards) return int(mrOk);
        for (int i = 0; i < standards->Lbx_DicLanguages->count(); ++i)
            if (standards->Lbx_DicLanguages->item(i)->data(Qt::UserRole).toInt() == 1)
                standards->Lbx_DicLanguages->setCurrentRow(i);
        standards->Btn_SetDefaultClick();
        return int(mrOk);
    };
    Editor->SB_LanguagesClick();
    EXPECT_EQ(Dictionary().Description()->DefaultStandard(), 1);
    EXPECT_TRUE(Editor->DicChanged());
    EXPECT_TRUE(Editor->DicRegChanged());
    EXPECT_EQ(FileBytes(QStringLiteral("DICREG.SYS")), registrationBefore) << "written only together with the dictionary";

    OnDialog = nullptr;
    Editor->SaveCurrentDictionary();
    EXPECT_FALSE(Editor->DicRegChanged());
    EXPECT_NE(FileBytes(QStringLiteral("DICREG.SYS")), registrationBefore);
    const auto fresh = FreshRegistration(Folder);
    ASSERT_NE(fresh->GetRegistrationItemByDescriptor(TestDictionary), nullptr);
    EXPECT_EQ(fresh->GetRegistrationItemByDescriptor(TestDictionary)->DefaultStandard(), 1);
}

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
    EXPECT_FALSE(Editor->CanChangeNode(false)) << "without messages a change keeps the window";

    OnDialog = [](QDialog&) { return int(mrNo); };
    EXPECT_TRUE(Editor->CanChangeNode(true));
    EXPECT_FALSE(Editor->DicChanged());
    TQClass_Dictionary* reloaded = FindLoadedDictionary(TestDictionary);
    ASSERT_EQ(reloaded, Editor->CurrentDic());
    EXPECT_EQ(reloaded->Codes()->FindCode(QStringLiteral("AA"), false)->DefaultLong(), QStringLiteral("alpha"));
    EXPECT_EQ(Row(QStringLiteral("AA"))->GetValue(3), QStringLiteral("alpha"));
}

TEST_F(DictionaryEditorTest, ASaveFailureKeepsBothFlagsAndTheGrid) {
    ASSERT_TRUE(TypeInto(Focus(QStringLiteral("AA"), 3), 3, QStringLiteral("changed")));
    // the library folder becomes a file: the dictionary cannot be written there
    UseSystemLibraryFolder(Folder + QStringLiteral("DICREG.SYS/"));
    EXPECT_THROW(Editor->SaveCurrentDictionary(), Exception);
    EXPECT_TRUE(Editor->DicChanged());
    EXPECT_NE(Editor->EditGrid(), nullptr) << "the grid is built again";
}

} // namespace quarvo::test

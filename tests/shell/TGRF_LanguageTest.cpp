/*
 * Drives the dialog for the data input language, the standard and the input category, and checks
 * its return value, the globals it sets and what it stores in the registry. SetUp prepares a
 * temporary library folder, the translation types and a registry file, then routes the dialog to
 * Script. A test therefore sets Script before it calls ExecuteDataInputLanguageDialog, and the
 * result that Script leaves in the form is the answer the function gets.
 */
#include "shell/TGRF_Language.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quarvo;

namespace {

// The standards: the automatic entry and NEN [2], whose sign table is installed.
class DataInputLanguageTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The file stays empty; its presence under this name is enough for the standard to appear
        // in the list.
        QFile sign(Folder.path() + QStringLiteral("/nennorm.sgn"));
        ASSERT_TRUE(sign.open(QIODevice::WriteOnly));
        CurrentSyslibFolder = Folder.path() + QLatin1Char('/');
        GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
        // A registry file that holds a value already.
        UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("UserLId"), QStringLiteral("9"));
        ExecModalHandler = [this](QDialog& D) {
            auto& form = static_cast<TGRF_Language&>(D);
            form.show();
            Script(form);
            return form.result();
        };
    }
    // The rows follow the order of the enum, so the language's value serves as the row index. The
    // old selection is cleared first, which leaves exactly one language selected.
    static void Choose(TGRF_Language& F, TResourceLanguage ALanguage) {
        F.LanguagesList->clearSelection();
        F.LanguagesList->Root()->Items(int(ALanguage))->SetSelected(true);
    }
    // A file that cannot be opened gives empty bytes, and two failed reads would compare as equal.
    // The value written in SetUp ensures that there is a file to compare.
    static QByteArray RegistryBytes() {
        QFile file(QuarvoRegistryFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir Folder;
    std::function<void(TGRF_Language&)> Script;
};

} // namespace

TEST_F(DataInputLanguageTest, UnchangedWritesNothingAndAChoiceIsKept) {
    int rows = 0;
    QString selected;
    QStringList standards;
    Script = [&](TGRF_Language& F) {
        rows = int(F.LanguagesList->AllNodes().size());
        selected = F.LanguagesList->Selected() ? F.LanguagesList->Selected()->Texts(0) : QString();
        for (int i = 0; i < F.CBL_TRC->count(); ++i) standards << F.CBL_TRC->itemText(i);
        QTest::mouseClick(F.OkCancelPanel->OkButton(), Qt::LeftButton);
    };
    const QByteArray before = RegistryBytes();
    // OK is pressed here, yet the call returns false: a confirmation that changes nothing counts
    // as no change and leaves the registry file as it was.
    EXPECT_FALSE(ExecuteDataInputLanguageDialog(QPoint(10, 10), true, QString()));
    EXPECT_EQ(RegistryBytes(), before);
    EXPECT_EQ(rows, 13);
    EXPECT_EQ(selected, GetText(1038)) << "the automatic entry first, and current";
    EXPECT_EQ(standards, (QStringList{GetAutoEntryText(), QStringLiteral("NEN (nederlands) [2]")}));

    Script = [](TGRF_Language& F) {
        Choose(F, TResourceLanguage::gstr_english);
        // Index 1 is the NEN entry. What gets stored is the number in its brackets, 2, and not its
        // position in the list.
        F.CBL_TRC->setCurrentIndex(1);
        QTest::mouseClick(F.OkCancelPanel->OkButton(), Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteDataInputLanguageDialog(QPoint(10, 10), true, QString()));
    EXPECT_EQ(DataInputLanguage, TResourceLanguage::gstr_english);
    EXPECT_EQ(DataPreviewTranslationType, 2);
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("UserDataInputLId"), -1), 2);
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("UserDataPreviewLId"), -1), 2);
}

TEST_F(DataInputLanguageTest, OKWithoutALanguageDoesNothingAndCancelKeepsEverything) {
    int resultAfterOk = -1;
    // OK comes first without a selection and must not close the form. German is then chosen and
    // cancelled, so a language is pending when the dialog ends and still must not be taken over.
    Script = [&](TGRF_Language& F) {
        F.LanguagesList->clearSelection();
        QTest::mouseClick(F.OkCancelPanel->OkButton(), Qt::LeftButton);
        resultAfterOk = F.result();
        Choose(F, TResourceLanguage::gstr_german);
        QTest::mouseClick(F.OkCancelPanel->CancelButton(), Qt::LeftButton);
    };
    const QByteArray before = RegistryBytes();
    EXPECT_FALSE(ExecuteDataInputLanguageDialog(QPoint(), false, QString()));
    EXPECT_EQ(resultAfterOk, 0) << "the dialog stays open";
    EXPECT_EQ(DataInputLanguage, TResourceLanguage::gstr_automatic);
    EXPECT_EQ(RegistryBytes(), before);
}

TEST_F(DataInputLanguageTest, HiddenPanelsTakeTheirHeight) {
    QSize full, bare;
    bool standardShown = true;
    // One script serves both calls: the visibility of the standard panel decides whether the size
    // goes to full or to bare.
    Script = [&](TGRF_Language& F) {
        (F.PNStandard->isVisible() ? full : bare) = F.size();
        if (!F.PNStandard->isVisible()) standardShown = false;
        F.done(mrCancel);
    };
    ExecuteDataInputLanguageDialog(QPoint(), true, QString());
    ExecuteDataInputLanguageDialog(QPoint(), false, QString());
    EXPECT_FALSE(standardShown);
    // A hidden panel takes 48 off the height: 367 - 48 = 319 without the category panel, and 367 -
    // 96 = 271 when the standard panel is hidden as well.
    EXPECT_EQ(full, QSize(315, 367 - 48)) << "no object type: no category panel";
    EXPECT_EQ(bare, QSize(315, 367 - 2 * 48));
}

TEST_F(DataInputLanguageTest, AChangedCategoryBecomesTheObjectTypesAndIsKept) {
    QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
    auto* bore = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    bore->SetDescriptor(QStringLiteral("BORE"));
    for (const char* code : {"FIELD", "LAB"}) {
        auto* category = bore->InputCategories()->AddClassToCollection<TQClass_ObjectTypeInputCategory>();
        category->SetCategoryCode(QLatin1String(code));
        // The name differs from the code only in case, so the expected entry "field [FIELD]" shows
        // which part comes from which.
        category->SetCategoryName(QLatin1String(code).toString().toLower());
    }
    bore->CurrentInputCategory = QStringLiteral("FIELD");
    struct Case {
        bool System;
        bool Enabled;
    };
    // A system category disables the box but does not stop a change: the script sets the index in
    // code, which works on a disabled box too, and OK takes it over in both cases.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        bore->SystemInputCategory = c.System;
        // Starts as the opposite of the expected value, so a script that never ran would fail the
        // check.
        bool enabled = !c.Enabled;
        QString shown;
        Script = [&](TGRF_Language& F) {
            enabled = F.CBL_Category->isEnabled();
            shown = F.CBL_Category->currentText();
            // Index 2 is LAB, the second category, since one other entry stands before the two.
            F.CBL_Category->setCurrentIndex(2);
            QTest::mouseClick(F.OkCancelPanel->OkButton(), Qt::LeftButton);
        };
        // The previous pass has left LAB behind; without the reset the second pass would change
        // nothing.
        bore->CurrentInputCategory = QStringLiteral("FIELD");
        EXPECT_TRUE(ExecuteDataInputLanguageDialog(QPoint(), false, QStringLiteral("BORE")));
        EXPECT_EQ(enabled, c.Enabled);
        EXPECT_EQ(shown, QStringLiteral("field [FIELD]"));
        EXPECT_EQ(bore->CurrentInputCategory, QStringLiteral("LAB"));
        EXPECT_EQ(UserRegReadString(QString(), QStringLiteral("InputCategories"), QStringLiteral("BORE"), QString()),
                  QStringLiteral("LAB"));
    }
}

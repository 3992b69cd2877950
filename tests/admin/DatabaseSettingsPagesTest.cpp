// The pages of a system database connection: the connection page with its account, group and further lines, the
// connection string editor, the document-archive page and the document-type page.
#include "admin/UserPageHost.h"
#include "admin/dialogs/EditConnectionStringDialog.h"
#include "admin/frames/TQFRM_DatabaseSettings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDODatabase.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Puts a settings object on its page with PageOn, works the controls and reads the settings back,
// so the checks follow a value from control to property. The other way round, a page shows what
// was set before it was built, and a later change after SetupEdits. Settings is the root object;
// the document settings and document types used here are reached through it. Modal dialogs are
// answered by ExecModalHandler, which a test sets before the click or text that brings one up.
class DatabaseSettingsPagesTest : public QuarvoTest {
protected:
    // Call it before building the page that is to show the groups. Each call sets the
    // configuration up anew, so UseGroups({}) after Alpha and Beta leaves no group. The temporary
    // folder is passed as the -af argument.
    void UseGroups(const QStringList& AGroups) {
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        for (const QString& Group : AGroups) QuarvoConfig->SystemDatabasesGroups.Add(Group);
    }
    // The folder and its contents are removed together with the fixture.
    QTemporaryDir Folder;
    // The pages work on this object by reference; they are local to the tests and so are gone
    // before it.
    std::unique_ptr<TQClass_DatabaseSettings> Settings = CreateRoot<TQClass_DatabaseSettings>();
};

TEST_F(DatabaseSettingsPagesTest, TheAccountEditsFollowTheStoredAccountSwitchAndEveryControlWritesItsProperty) {
    UseGroups({QStringLiteral("Alpha")});
    // The account is stored while the stored-account switch is off: the page has to show empty,
    // disabled edits and still leave both values as they are.
    Settings->SetUserName(QStringLiteral("kept"));
    Settings->SetPassword(QStringLiteral("hidden"));
    auto Page = PageOn<TQFRM_DatabaseSettings>(*Settings);
    EXPECT_EQ(Page->LB_ConnectionString->text(), GetTextColon(7669));
    EXPECT_EQ(Page->Edit_UserName->text(), QString());
    EXPECT_EQ(Page->Edit_Password->text(), QString());
    EXPECT_FALSE(Page->Edit_UserName->isEnabled());
    EXPECT_FALSE(Page->Edit_Password->isEnabled());
    EXPECT_EQ(Settings->GetPVString(12), QStringLiteral("hidden")) << "showing changes nothing";
    // The click turns the switch on and enables the edits, but "kept" is not loaded into them; the
    // account read below is the one typed afterwards.
    Page->Check_UseStoredPassword->click();
    EXPECT_TRUE(Settings->UseStoredPassword());
    EXPECT_TRUE(Page->Edit_UserName->isEnabled());
    EXPECT_TRUE(Page->Edit_Password->isEnabled());
    EXPECT_EQ(Page->Edit_UserName->text(), QString()) << "checking the box fills nothing";
    Page->Edit_UserName->setText(QStringLiteral("ann"));
    Page->Edit_Password->setText(QStringLiteral("pw"));
    EXPECT_EQ(Settings->UserName(), QStringLiteral("ann"));
    EXPECT_EQ(Settings->Password(), QStringLiteral("pw"));
    EXPECT_EQ(Page->Edit_Password->echoMode(), QLineEdit::Password);

    // The enclosing braces are not part of the stored value: "{Database=x}" is kept as
    // "Database=x".
    Page->BtnEdit_ConnectionString->setText(QStringLiteral("{Database=x}"));
    EXPECT_EQ(Settings->ConnectionString(), QStringLiteral("Database=x"));
    Page->Edit_Schema->setText(QStringLiteral("site"));
    EXPECT_EQ(Settings->Schema(), QStringLiteral("site"));
    // Pairs a box with the getter of its property, so a box wired to another property fails under
    // its own name.
    struct Case {
        TQuarvoCheckBox* Check;
        bool (TQClass_DatabaseSettings::*Get)() const;
    };
    for (const Case c : {Case{Page->Check_AutoOpen, &TQClass_DatabaseSettings::AutoOpen},
                         Case{Page->Check_HideLocationTypes, &TQClass_DatabaseSettings::HideLocationTypes},
                         Case{Page->Check_HideEmptyLocationTypes, &TQClass_DatabaseSettings::HideEmptyLocationTypes},
                         Case{Page->Check_HideMesPointTypes, &TQClass_DatabaseSettings::HideMesPointTypes},
                         Case{Page->Check_HideEmptyMesPointTypes, &TQClass_DatabaseSettings::HideEmptyMesPointTypes},
                         Case{Page->Check_HideDBSysQueries, &TQClass_DatabaseSettings::HideDBSysQueries}}) {
        // The expected value is taken from the property and not written down, so the loop holds
        // for boxes that start ticked as well as for those that do not.
        const bool Before = ((*Settings).*c.Get)();
        EXPECT_EQ(c.Check->isChecked(), Before) << c.Check->objectName().toStdString();
        EXPECT_FALSE(c.Check->text().isEmpty()) << c.Check->objectName().toStdString();
        c.Check->click();
        EXPECT_EQ(((*Settings).*c.Get)(), !Before) << c.Check->objectName().toStdString();
    }
    // "Alpha" is the one configured group and therefore has index 0.
    Page->Cbx_DatabaseGroup->setCurrentIndex(0);
    EXPECT_EQ(Settings->QOMGroup(), QStringLiteral("Alpha"));
    // Help mode replaces the visible text with a sample, and this change of text must not reach
    // the property as typed text does.
    Page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(Page->BtnEdit_ConnectionString->text(),
              QStringLiteral("DriverID=MSACC;Database=D:\\QuarvoDatabases\\Area51.mdb"));
    EXPECT_EQ(Settings->ConnectionString(), QStringLiteral("Database=x")) << "the help sample is not stored";
}

TEST_F(DatabaseSettingsPagesTest, AGroupNoLongerConfiguredShowsNoSelectionAndNoGroupsDisableTheList) {
    UseGroups({QStringLiteral("Alpha"), QStringLiteral("Beta")});
    // "Gone" is not among the configured groups, so the list has nothing to select and gives index
    // -1, while the property keeps the name until the clear button is clicked.
    Settings->SetQOMGroup(QStringLiteral("Gone"));
    auto Page = PageOn<TQFRM_DatabaseSettings>(*Settings);
    EXPECT_TRUE(Page->Cbx_DatabaseGroup->isEnabled());
    EXPECT_EQ(Page->Cbx_DatabaseGroup->currentIndex(), -1);
    EXPECT_EQ(Settings->QOMGroup(), QStringLiteral("Gone")) << "showing changes nothing";
    Page->Btn_ClearZIVGroup->click();
    EXPECT_EQ(Settings->QOMGroup(), QString());
    Settings->SetQOMGroup(QStringLiteral("Beta"));
    // The property was changed without the page, so the page has to read the settings again before
    // the list shows the new group.
    Page->SetupEdits();
    EXPECT_EQ(Page->Cbx_DatabaseGroup->currentText(), QStringLiteral("Beta"));

    // A second page is built because the first one was filled from the earlier groups.
    UseGroups({});
    auto Empty = PageOn<TQFRM_DatabaseSettings>(*Settings);
    EXPECT_FALSE(Empty->Cbx_DatabaseGroup->isEnabled());
}

// Six lines go in and two come out. AutoOpen, Owner, QOMGroup and PasswordEncrypt are dropped, and
// the checks on AutoOpen and QOMGroup show that their values do not reach the properties by this
// way either.
TEST_F(DatabaseSettingsPagesTest, TheFurtherLinesNeverCreateTheKeysWithPropertiesOfTheirOwn) {
    auto Page = PageOn<TQFRM_DatabaseSettings>(*Settings);
    Page->Memo_Compatibility->setPlainText(
        QStringLiteral("Timeout=5\nAutoOpen=1\nOwner=me\nQOMGroup=Alpha\nPasswordEncrypt=1\nColour=red"));
    EXPECT_EQ(Settings->ConfigParams().ToQStringList(), QStringList({"Timeout=5", "Colour=red"}));
    EXPECT_FALSE(Settings->AutoOpen());
    EXPECT_EQ(Settings->QOMGroup(), QString());
}

TEST_F(DatabaseSettingsPagesTest, TheEditorGivesTheEditedStringAndCancelKeepsIt) {
    // The page opens its connection editor through this hook, so it is set before the pick button
    // is used.
    QDOConnectionEditor = EditConnectionStringDialog;
    Settings->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=/data/a.db"));
    auto Page = PageOn<TQFRM_DatabaseSettings>(*Settings);
    QStringList Shown;
    // The first handler makes real changes and then cancels, so an edit that got through to the
    // page or the settings would show.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& D = dynamic_cast<TDlgEditConnectionString&>(ADialog);
        // The driver is taken out of the string into the list, and the remaining items become rows
        // of name and value: here a single row, Database.
        Shown << D.Cbx_Driver->currentData().toString();
        for (int Row = 0; Row < D.Grid_Items->rowCount(); ++Row)
            Shown << D.Grid_Items->item(Row, 0)->text() + QLatin1Char('=') + D.Grid_Items->item(Row, 1)->text();
        D.Cbx_Driver->setCurrentIndex(D.Cbx_Driver->findData(QStringLiteral("PG")));
        D.Grid_Items->item(0, 1)->setText(QStringLiteral("site"));
        D.Btn_AddClick();
        D.Grid_Items->item(1, 0)->setText(QStringLiteral("Password"));
        D.Grid_Items->item(1, 1)->setText(QStringLiteral("a;b"));
        return int(mrCancel);
    };
    Page->BtnEdit_ConnectionString->PickButtonClick();
    EXPECT_EQ(Shown, QStringList({"SQLite", "Database=/data/a.db"}));
    EXPECT_EQ(Settings->ConnectionString(), QStringLiteral("DriverID=SQLite;Database=/data/a.db"));

    // The dialog starts again from the unchanged SQLite string, so the same edits are made once
    // more, this time with OK.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& D = dynamic_cast<TDlgEditConnectionString&>(ADialog);
        D.Cbx_Driver->setCurrentIndex(D.Cbx_Driver->findData(QStringLiteral("PG")));
        D.Grid_Items->item(0, 1)->setText(QStringLiteral("site"));
        D.Btn_AddClick();
        D.Grid_Items->item(1, 0)->setText(QStringLiteral("Password"));
        D.Grid_Items->item(1, 1)->setText(QStringLiteral("a;b"));
        EXPECT_EQ(D.Grid_Items->item(1, 1)->text(), QStringLiteral("*****")) << "a password is shown masked";
        D.Btn_AddClick(); // a row left without a name is dropped
        return int(mrOk);
    };
    Page->BtnEdit_ConnectionString->PickButtonClick();
    // The password comes out as typed although its cell shows asterisks, and it is quoted because
    // its semicolon would otherwise end the item. The nameless third row is missing.
    EXPECT_EQ(Page->BtnEdit_ConnectionString->text(), QStringLiteral("DriverID=PG;Database=site;Password=\"a;b\""));
    EXPECT_EQ(Settings->ConnectionString(), Page->BtnEdit_ConnectionString->text());
}

// The dialog is used without a page and without being shown, so its string goes in and comes out
// directly.
TEST_F(DatabaseSettingsPagesTest, TheEditorKeepsADriverItDoesNotKnowAndThePasswordAfterRenaming) {
    TDlgEditConnectionString D;
    D.SetConnectionString(QStringLiteral("DriverID=Odd;User_Name=u;Password=p;;Server=\"h;1\""));
    // A driver missing from the list is still selected, so that it is written back and not
    // replaced by a known one.
    EXPECT_EQ(D.Cbx_Driver->currentData().toString(), QStringLiteral("Odd"));
    // The rows are User_Name, Password and Server: DriverID belongs to the list above them, and
    // the empty item between the two semicolons is left out.
    ASSERT_EQ(D.Grid_Items->rowCount(), 3);
    EXPECT_EQ(D.Grid_Items->item(1, 1)->text(), QStringLiteral("*****"));
    // The name in the first column decides whether the value is masked. The value behind the mask
    // survives both renames: the final string holds "p" and not the asterisks.
    D.Grid_Items->item(1, 0)->setText(QStringLiteral("Secret"));
    EXPECT_EQ(D.Grid_Items->item(1, 1)->text(), QStringLiteral("p")) << "no longer a password";
    D.Grid_Items->item(1, 0)->setText(QStringLiteral("PASSWORD"));
    EXPECT_EQ(D.ConnectionString(), QStringLiteral("DriverID=Odd;User_Name=u;PASSWORD=p;Server=\"h;1\""));
}

TEST_F(DatabaseSettingsPagesTest, TheDocumentsPageWritesEachBoxIntoItsProperty) {
    TQClass_DatabaseSettingsDocuments& Docs = *Settings->DocumentSettings();
    // Set before the page is built, so the unticked box is known to come from the property.
    Docs.SetAllowURL(false);
    auto Page = PageOn<TQFRM_DatabaseSettingsDocuments>(Docs);
    EXPECT_EQ(Page->Group_DocOnNodes->title(), GetTextColon(11061));
    EXPECT_FALSE(Page->Check_AllowURL->isChecked());
    EXPECT_FALSE(Docs.AllowURL()) << "showing changes nothing";
    using D = TQClass_DatabaseSettingsDocuments;
    // Pairs each box of the page with the getter it has to change.
    struct Case {
        TQuarvoCheckBox* Check;
        bool (D::*Get)() const;
    };
    for (const Case c : {Case{Page->Check_AllowDocuments, &D::Enabled}, Case{Page->Check_DB, &D::AllowOnDatabase},
                         Case{Page->Check_Project, &D::AllowOnProject}, Case{Page->Check_Object, &D::AllowOnLocation},
                         Case{Page->Check_Measurement, &D::AllowOnMeasurementpoint},
                         Case{Page->Check_RegisteredDocTypesOnly, &D::RegisteredDocTypesOnly},
                         Case{Page->Check_AllowURL, &D::AllowURL}, Case{Page->Check_AllowLinks, &D::AllowLinks},
                         Case{Page->Check_NullDocs, &D::AllowNULL}}) {
        // One click has to turn the value round, whichever state the property starts in.
        const bool Before = (Docs.*c.Get)();
        c.Check->click();
        EXPECT_EQ((Docs.*c.Get)(), !Before) << c.Check->objectName().toStdString();
    }
}

// Adds recorded messages and document types to the settings fixture for the page of a single
// document type.
class DocTypePageTest : public DatabaseSettingsPagesTest {
protected:
    // The new type belongs to the settings' collection, where the other types of the test are too;
    // the caller gets a plain pointer and does not delete it.
    TQClass_DatabaseSettingsDocType* AddType(const QString& AExtension) {
        auto* Type = Settings->DocumentSettings()
                         ->DatabaseSettingsDocTypes()
                         ->AddClassToCollection<TQClass_DatabaseSettingsDocType>();
        Type->SetDocExtension(AExtension);
        return Type;
    }
    QStringList Messages;
    void SetUp() override {
        DatabaseSettingsPagesTest::SetUp();
        // Answering with OK keeps a message from blocking the test, and the record shows which one
        // came and how often.
        ExecModalHandler = [this](QDialog& ADialog) {
            Messages << MessageRecord(ADialog);
            return int(mrOk);
        };
    }
};

TEST_F(DocTypePageTest, TheExtensionIsStoredInUpperCaseAndDotsOrAsterisksOnlyMarkIt) {
    TQClass_DatabaseSettingsDocType* Type = AddType(QStringLiteral("PDF"));
    auto Page = PageOn<TQFRM_DatabaseSettingsDocType>(*Type);
    // Taken once and read after each change of text, because the mark is updated in place.
    TQuarvoEditNotify* Mark = Page->Edit_DocExtension->Notify();
    EXPECT_EQ(Mark->ImageIndex(), 364);
    struct Case {
        // The text put into the edit, the extension expected in the property, and the picture
        // expected on the mark.
        const char* Typed;
        const char* Stored;
        int Image;
    };
    // Dots and asterisks are not refused: "a.b" is stored as "A.B", with picture 420 and a
    // tooltip, while "jpg" becomes "JPG" with picture 364 and no tooltip.
    for (const Case c : {Case{"jpg", "JPG", 364}, Case{"*.jpg", "*.JPG", 420}, Case{"a.b", "A.B", 420}}) {
        Page->Edit_DocExtension->setText(QString::fromLatin1(c.Typed));
        EXPECT_EQ(Type->DocExtension(), QString::fromLatin1(c.Stored)) << c.Typed;
        EXPECT_EQ(Mark->ImageIndex(), c.Image) << c.Typed;
        EXPECT_EQ(Mark->ValidationImage()->toolTip(), c.Image == 420 ? GetText(11059) : QString()) << c.Typed;
    }
    // The mark is the whole warning; no dialog comes up for these texts.
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(DocTypePageTest, ADuplicateExtensionIsRefusedAlsoInAnotherCaseAndTheOldOneReturns) {
    AddType(QStringLiteral("JPG"));
    TQClass_DatabaseSettingsDocType* Type = AddType(QStringLiteral("PDF"));
    auto Page = PageOn<TQFRM_DatabaseSettingsDocType>(*Type);
    // The comparison ignores case. The second round starts from "PDF" again, because the first
    // refusal put the old extension back into the edit and left the property alone.
    for (const char* Typed : {"JPG", "jpg"}) {
        Messages.clear();
        Page->Edit_DocExtension->setText(QString::fromLatin1(Typed));
        EXPECT_EQ(Type->DocExtension(), QStringLiteral("PDF")) << Typed;
        EXPECT_EQ(Page->Edit_DocExtension->text(), QStringLiteral("PDF")) << Typed;
        // Exactly one message is expected per attempt, and it names the extension as typed: "jpg"
        // appears in lower case although it would be stored in upper case.
        EXPECT_EQ(Messages,
                  QStringList({GetText(1635) + QLatin1Char('|') + GetTextFmt(1036, {QString::fromLatin1(Typed)})}))
            << Typed;
    }
}

TEST_F(DocTypePageTest, StoringInTheDatabaseSwitchesTheSizeFieldWhichKeepsItsValue) {
    TQClass_DatabaseSettingsDocType* Type = AddType(QStringLiteral("PDF"));
    // Set before the page is built, which then ticks the matching radio button.
    Type->SetZipType(TADCZipOption::zo_compressedOnly);
    auto Page = PageOn<TQFRM_DatabaseSettingsDocType>(*Type);
    EXPECT_TRUE(Page->RB_CompressedOnly->isChecked());
    // No size was set, so 2048 is the value a new document type starts with.
    EXPECT_EQ(Page->SpinEdit_MaxDBSize->IntValue(), 2048);
    EXPECT_TRUE(Page->SpinEdit_MaxDBSize->isEnabled());
    // Storing is allowed at first, so this click forbids it: the size field is disabled, but 2048
    // stays in the property.
    Page->Check_AllowStoreDB->click();
    EXPECT_FALSE(Type->AllowStoreDB());
    EXPECT_FALSE(Page->SpinEdit_MaxDBSize->isEnabled());
    EXPECT_EQ(Type->MaxDBSize(), 2048u);
    // A disabled field refuses input from the user but not setText, so the new size still reaches
    // the property.
    Page->SpinEdit_MaxDBSize->setText(QStringLiteral("512"));
    EXPECT_EQ(Type->MaxDBSize(), 512u);
    // A negative size ends at 0; converted directly to a 32-bit unsigned number, -4 would become
    // 4294967292.
    Page->SpinEdit_MaxDBSize->setText(QStringLiteral("-4"));
    EXPECT_EQ(Type->MaxDBSize(), 0u) << "the unsigned size does not wrap";
    Page->RB_UnCompressedOnly->click();
    EXPECT_EQ(Type->GetZipType(), TADCZipOption::zo_uncompressedOnly);
    Page->RB_Userdefined->click();
    EXPECT_EQ(Type->GetZipType(), TADCZipOption::zo_Userdefined);
    // Both boxes start ticked, so one click each turns their properties off.
    Page->Check_AllowLinks->click();
    Page->Check_AllowEdit->click();
    EXPECT_FALSE(Type->AllowStoreLink());
    EXPECT_FALSE(Type->GetAllowEdit());
    // The descriptors are stored as one text, with the semicolon between them unchanged.
    Page->Edit_DocDescriptors->setText(QStringLiteral("Photo;Plan"));
    EXPECT_EQ(Type->PossibleDescriptors(), QStringLiteral("Photo;Plan"));
}

} // namespace
} // namespace quarvo::test

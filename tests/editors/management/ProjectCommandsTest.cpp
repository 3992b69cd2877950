// The create, edit and delete project commands, started from the main window, on each database system.
#include "editors/management/Meth_ProjectCreate.h"
#include "editors/management/Meth_ProjectDelete.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/management/ManagementTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest/QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Takes projects through their windows and compares what the windows show with the rows that reach
// the database. Handlers in OnWindow fill in and click the form while StartOn runs the command,
// and Answers supplies the replies to questions. The database has to be made before OpenWindow,
// and the site node expanded before Database() is queried. The life-cycle test runs once for each
// system named at the end of the file; the geotechnical test is a plain TEST_F and must not call
// GetParam.
class ProjectCommandsTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The ids of the project manager's rows other than the fixture's project.
    QStringList NewProjectIDs() const {
        // Reads the table by SQL instead of asking the program's project list, so it shows what
        // was really written. A failed query also gives an empty list.
        QStringList IDs;
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        Query.exec(QStringLiteral("SELECT PRJ_ID FROM ") + Database().Connection().QDO_GetSchemaTabName("LOCPRMGR"));
        while (Query.next())
            if (Query.value(0).toString() != SiteProject) IDs << Query.value(0).toString();
        return IDs;
    }
    // The window's OK clicked: its modal result, 0 while it stays open.
    static int ClickOK(TMethProjectCreate& AForm) {
        AForm.ButtonOK->click();
        return AForm.result();
    }
};

TEST_P(ProjectCommandsTest, AProjectIsCreatedWithAGeneratedIdEditedAndDeletedWithAllItsRows) {
    UseSystem(QLatin1String(GetParam()));
    // A skip or fatal failure inside a helper returns only from that helper, so the test body has
    // to ask before it goes on.
    if (SetUpStopped()) return;
    MakeDatabase(0);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen());

    // A blank author is refused with 2008 and nothing is written; the window stays open with its input.
    int Result = -1;
    // The reference cast throws std::bad_cast when another window comes, so no null check is
    // needed. This one handler clicks OK twice in the same window, first without an author and
    // then with one.
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethProjectCreate&>(AForm);
        EXPECT_EQ(Form.FMethodMode, TMethProjectEditMode::mpem_Create);
        EXPECT_EQ(Form.PageControl->count(), 1);
        EXPECT_EQ(Form.PageControl->currentWidget(), Form.tab_Standard);
        EXPECT_TRUE(Form.Edit_Name->text().isEmpty());
        QTest::keyClicks(Form.Edit_Name, QStringLiteral("Quay"));
        EXPECT_EQ(ClickOK(Form), 0);
        EXPECT_EQ(Messages, QStringList({GetText(2008)}));
        EXPECT_TRUE(NewProjectIDs().isEmpty());
        EXPECT_EQ(Form.Edit_Name->text(), QStringLiteral("Quay"));
        QTest::keyClicks(Form.Edit_Autor, QStringLiteral("Bea"));
        Result = ClickOK(Form);
        return Result;
    };
    StartOn(Site(), TMethodIdent::CWT_ProjectCreate);
    ASSERT_EQ(Result, int(mrOk)) << Messages.join(QLatin1Char('\n')).toStdString();
    const QStringList IDs = NewProjectIDs();
    ASSERT_EQ(IDs.size(), 1);
    const QString ID = IDs.first();
    // Six characters from the digits and A to Y, with Z left out: 0A3YK9 would match, 0A3ZK9 would
    // not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Y]{6}$")).match(ID).hasMatch()) << ID.toStdString();
    EXPECT_EQ(Rows(QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = ? AND PRJ_NAME = ? AND PRJ_USER = ?"),
                   {ID, QStringLiteral("Quay"), QStringLiteral("Bea")}),
              1);

    // Edited on its node: the window shows the stored values; the changed name reaches the project-manager row.
    TQOMDB_Project* Node = Site().SearchProjektKnoten(ID);
    ASSERT_NE(Node, nullptr);
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethProjectCreate&>(AForm);
        // The same command serves both purposes: started on the database node the window creates,
        // started on a project node it edits.
        EXPECT_EQ(Form.FMethodMode, TMethProjectEditMode::mpem_Update);
        EXPECT_EQ(Form.windowTitle(), GetText(3295));
        EXPECT_EQ(Form.Edit_Name->text(), QStringLiteral("Quay"));
        EXPECT_EQ(Form.Edit_Autor->text(), QStringLiteral("Bea"));
        // The line edit's cursor stands behind the text it was given, so typing appends: "Quay"
        // becomes "Quay North".
        QTest::keyClicks(Form.Edit_Name, QStringLiteral(" North"));
        Result = ClickOK(Form);
        return Result;
    };
    // Drops the 2008 message of the refused first attempt, so a failure below prints only what the
    // edit reported.
    Messages.clear();
    StartOn(*Node, TMethodIdent::CWT_ProjectCreate);
    EXPECT_EQ(Result, int(mrOk)) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows(QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = ? AND PRJ_NAME = ?"),
                   {ID, QStringLiteral("Quay North")}),
              1);

    // Deleted with an object in it: "No" keeps it, "Yes" leaves no row of its id; Enter cancels.
    QString ProjectID = ID;
    const int Number = CreateRoot<TQClass_DBData_Object>()->OBJECT_New(Database(), BoreholeType, ProjectID);
    // The id goes in as a modifiable copy; this makes sure the object landed in the project that
    // is deleted below.
    ASSERT_EQ(ProjectID, ID);
    const QString General = QStringLiteral("LOC_") +
                            Database().ObjectTypeDefinitions()->FindObjectTypeCoreStructureDescriptor(BoreholeType, 1);
    // Proves that the object's row exists; without it, the zero rows expected after the deletion
    // would say nothing.
    ASSERT_EQ(Rows(General, QStringLiteral("PRJ_ID = ? AND LOCID = ?"), {ID, Number}), 1);
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethProjectDelete&>(AForm);
        EXPECT_EQ(Form.PrjName->text(), Site().SearchProjektKnoten(ID)->UserClassName());
        EXPECT_TRUE(Form.BtnCancel->isDefault());
        EXPECT_FALSE(Form.BtnDelete->isDefault());
        // isVisibleTo tells whether the label would show along with its form, so the check does
        // not depend on the form being on screen.
        EXPECT_FALSE(Form.LB11->isVisibleTo(&Form)) << "no documents";
        Form.BtnDelete->click();
        Result = Form.result();
        // After "No" the result is 0 and the window is still open, so the handler answers mrCancel
        // to end it. The same handler serves the second start, where "Yes" gives mrOk.
        return Result == 0 ? int(mrCancel) : Result;
    };
    Answers = {mrNo};
    StartOn(*Site().SearchProjektKnoten(ID), TMethodIdent::CWT_ProjectDelete);
    EXPECT_EQ(Result, 0);
    EXPECT_EQ(Rows(QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = ?"), {ID}), 1);
    Answers = {mrYes};
    StartOn(*Site().SearchProjektKnoten(ID), TMethodIdent::CWT_ProjectDelete);
    EXPECT_EQ(Result, int(mrOk));
    // Covers the project manager's row, the registration tables, the project's definitions and the
    // object's general data; a row left in one of them fails with that table's name.
    for (const QString& Table : {QStringLiteral("LOCPRMGR"), QStringLiteral("LOC_LOCREG"), QStringLiteral("LOC_FILREG"),
                                 QStringLiteral("LOC_PRBREG"), QStringLiteral("SYS_PRJDEFS"), General})
        EXPECT_EQ(Rows(Table, QStringLiteral("PRJ_ID = ?"), {ID}), 0) << Table.toStdString();
    EXPECT_EQ(Site().SearchProjektKnoten(ID), nullptr);
    EXPECT_NE(Site().SearchProjektKnoten(SiteProject), nullptr) << "the other project stays";
}

// With the geotechnical project manager the four lists take the codes of the dictionaries that the project
// manager's columns name; a list whose dictionary is empty stays disabled, and a contractor once set cannot be
// changed.
TEST_F(ProjectCommandsTest, TheGeotechnicalPageListsTheCodesOfTheDictionariesOfTheProjectManagerColumns) {
    // Set here for the steps before the window opens, and once more after OpenWindow.
    QuarvoConfig->GetConfigDatabase()->GeotechnicalProjectDialog = true;
    // One dictionary per project manager column: the table that holds it and its single code. A
    // null Code leaves the table created but empty.
    struct TDictionary {
        const char* Column;
        const char* Table;
        const char* Code;
    };
    const TDictionary Dictionaries[] = {{"PRJ_GEOPOS", "TGEO", "North"},
                                        {"PRJ_KXCLNT", "TCLIENT", "City"},
                                        {"PRJ_KXCONT", "TCONTR", "Builder"},
                                        {"PRJ_KXLTP", "TLTP", nullptr}};
    QStringList Statements;
    for (const TDictionary& D : Dictionaries) {
        const QString Descriptor = TMethProjectCreate::ColumnDictionary(QLatin1String(D.Column));
        ASSERT_FALSE(Descriptor.isEmpty()) << D.Column;
        // Registered under the descriptor that the window itself derives from the column; under
        // another name the list would not find its entries.
        TQClass_DictionaryRegistrationItem* Item =
            QuarvoDictionaryRegistration->AddRegistrationItem(Descriptor, Descriptor, QString(), 0, 1, QString());
        Item->SetIsDatabaseDictionary(true);
        Item->SetDatabaseSource(QLatin1String(D.Table));
        Item->SetDatabaseFieldCode(QStringLiteral("CODE"));
        Item->SetDatabaseFieldLong(QStringLiteral("LONGTXT"));
        Statements << QStringLiteral("CREATE TABLE %1 (CODE VARCHAR(10), LONGTXT VARCHAR(40))").arg(D.Table);
        // Both %2 are replaced by the code, so TGEO gets the row ('North', 'North long'): the code
        // to be stored and the long text to be shown.
        if (D.Code) Statements << QStringLiteral("INSERT INTO %1 VALUES ('%2', '%2 long')").arg(D.Table, D.Code);
    }
    MakeDatabase(0);
    // The dictionary tables go into the finished database, but before the main window opens it.
    RunAdminStatements(Connection, Statements);
    OpenWindow();
    // The main window made the configuration anew.
    QuarvoConfig->GetConfigDatabase()->GeotechnicalProjectDialog = true;
    Site().TreeViewUI_ExpandNode(false);
    int Result = -1;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethProjectCreate&>(AForm);
        EXPECT_EQ(Form.PageControl->currentWidget(), Form.tab_Kovra);
        // One handler serves both starts below; the mode tells creating from editing.
        const bool Editing = Form.FMethodMode == TMethProjectEditMode::mpem_Update;
        struct TList {
            QComboBox* List;
            const char* Text;
        };
        for (const TList& L : {TList{Form.Edit_KovraGeoPos, "North long"}, TList{Form.Edit_KovraClient, "City long"},
                               TList{Form.Edit_KovraContractor, "Builder long"}}) {
            EXPECT_GE(L.List->findText(QLatin1String(L.Text)), 0) << L.Text;
            // When creating, !Editing is true and all three lists must be enabled. When editing,
            // the second half decides: true for position and client, false for the contractor.
            EXPECT_EQ(L.List->isEnabled(), !Editing || L.List != Form.Edit_KovraContractor) << L.Text;
        }
        EXPECT_FALSE(Form.Edit_KovraLTP->isEnabled()) << "an empty dictionary";
        if (Editing) {
            EXPECT_EQ(Form.Edit_KovraContractor->currentText(), QStringLiteral("Builder long"));
            // Leaves Result untouched and cancels, so the edit only looks at the stored values.
            return int(mrCancel);
        }
        QTest::keyClicks(Form.Edit_KovraName, QStringLiteral("P-17"));
        QTest::keyClicks(Form.Edit_KovraAutor, QStringLiteral("Bea"));
        const int Line = Form.Edit_KovraContractor->findText(QStringLiteral("Builder long"));
        Form.Edit_KovraContractor->setCurrentIndex(Line);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user;
        // it is emitted by hand so that the form reacts as to a real selection.
        emit Form.Edit_KovraContractor->activated(Line);
        Result = ClickOK(Form);
        return Result;
    };
    StartOn(Site(), TMethodIdent::CWT_ProjectCreate);
    ASSERT_EQ(Result, int(mrOk)) << Messages.join(QLatin1Char('\n')).toStdString();
    const QStringList IDs = NewProjectIDs();
    ASSERT_EQ(IDs.size(), 1);
    // The list showed "Builder long", but the row must hold the code "Builder".
    EXPECT_EQ(Rows(QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = ? AND PRJ_NAME = ? AND PRJ_KXCONT = ?"),
                   {IDs.first(), QStringLiteral("P-17"), QStringLiteral("Builder")}),
              1);
    StartOn(*Site().SearchProjektKnoten(IDs.first()), TMethodIdent::CWT_ProjectCreate);
    // One window for creating and one for editing; this shows that the second start really opened
    // a window.
    EXPECT_EQ(WindowsShown, 2);
}

// The lambda turns the system's name into the test's suffix, so a run reads .../PG or .../FB. Such
// names must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Databases, ProjectCommandsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace

// A new foundation object created through the real main window: the new-object window asks for the kernel template,
// whose dialog lists the configuration's foundation types with their pre-defined foundations and the project's own
// foundation marked as a template; the chosen one enables OK and the new object starts from it.
#include "analyses/OstrelTemplateSource.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "editors/management/ManagementTestSupport.h"
#include "editors/management/Meth_LocationCreate.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/objectdata/ObjectDataBridgeDialogs.h"
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TQuarvoUIHandler.h"
#include "tables/TQClass_Table.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Plays a user who creates a foundation from a template, from the window's opening to the stored
// rows. OnWindow picks the object type and presses OK; ExecModalHandler answers the template
// dialog and passes other dialogs to the handler that was set before. The project's foundation
// must be written before OpenWindow, and both handlers must be in place before StartOn. Inside the
// template dialog the handler only records what it sees, and the expectations follow once StartOn
// has returned.
const QString ActionType = QStringLiteral("Q1GRACTN");
// Shared by the configured type, its pre-defined foundation and the project's foundation, which is
// why both foundations are expected under one type node.
const QString PileType = QStringLiteral("{PILE}");

class KernelTemplateMainWindowTest : public ManagementTest {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        // The binding is global and is not undone in TearDown, so it is made only when none exists
        // yet.
        if (!OstrelTemplateSource) BindOstrelTemplateSource();
        Config = CreateRoot<TQClass_Ostrel_Config>();
        auto* Class = Config->Ostrel_FoundationClasses()->AddClassToCollection<TQClass_Ostrel_FoundationClass>();
        Class->SetGUID(QStringLiteral("{PILES}"));
        auto* Type = Class->FoundationTypes()->AddClassToCollection<TQClass_Ostrel_FoundationType>();
        Type->SetGUID(PileType);
        Type->SetName(QStringLiteral("Bored pile"));
        auto* Standard = Type->PreDefinedFoundations()->AddClassToCollection<TQClass_OstrelO_Foundation>();
        Standard->SetName(QStringLiteral("Standard pile"));
        Standard->SetFoundationTypeGUID(PileType);
        SetOstrelConfigRoot(Config.get());
    }
    void TearDown() override {
        // The global root is a plain pointer to Config, so it is cleared first. Config itself is
        // destroyed last and stays alive while the base class tears down.
        SetOstrelConfigRoot(nullptr);
        ManagementTest::TearDown();
        Config.reset();
    }
    // A foundation object of the pile type named AName, written into the project before the window opens.
    void WriteProjectFoundation(const QString& AName) {
        auto Db = CreateRoot<TQClass_Database>();
        Db->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"));
        Db->Connection().SetShowQDOCursor(false);
        Db->Connection().QDO_Open(Connection, true);
        // The schema has to be set before the structure is prepared, so that the tables are
        // created there.
        if (!Schema.isEmpty()) Db->Connection().DatabaseSettings().SetSchema(Schema);
        Db->STRUCTURE_PrepareDatabase();
        WriteNewObject(*Db, SiteProject, ActionType,
                       [&](TQClass_QuarvoObject& AObject) {
                           AObject.RUNTIME_PrepareAfterCreate();
                           TQClass_Table* Table = AObject.GENDATA_GetQuarvoClassTable();
                           // A failing ASSERT leaves only this lambda, not the test.
                           // WriteNewObject goes on and the connection is still closed, so the
                           // test asks HasFatalFailure() after the call.
                           ASSERT_NE(Table, nullptr);
                           auto* Foundation = dynamic_cast<TQClass_OstrelO_Foundation*>(Table->TableClassData());
                           ASSERT_NE(Foundation, nullptr);
                           Foundation->SetName(AName);
                           Foundation->SetFoundationTypeGUID(PileType);
                           // The name is stored twice, in the foundation data and as the object's
                           // long name; the row count at the end searches for the latter.
                           AObject.GENDATA_SetLongName(AName);
                           AObject.GENDATA_SetQuarvoClassTableUpdated();
                       },
                       {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        Db->Connection().QDO_CloseDataBase();
    }

    std::unique_ptr<TQClass_Ostrel_Config> Config;
};

TEST_F(KernelTemplateMainWindowTest, ANewFoundationStartsFromTheTemplateChosenAmongTheProjectsFoundations) {
    MakeDatabase(0);
    WriteProjectFoundation(QStringLiteral("Old quay pile"));
    ASSERT_FALSE(HasFatalFailure());
    OpenWindow();
    // bound as at the window's first activation and the editors' registration at start-up
    BindUIHandler(QuarvoUIBridge());
    BindObjectDataBridgeDialogs();

    QStringList Listed;
    bool DisabledOnAType = false;
    bool EnabledOnAFoundation = false;
    // A copy, because the next statement replaces the global handler that it comes from.
    const auto Others = ExecModalHandler;
    ExecModalHandler = [&](QDialog& ADialog) -> int {
        auto* Dialog = dynamic_cast<TDlgSelectOstrelTemplate*>(&ADialog);
        if (!Dialog) return Others(ADialog);
        // Cancelling ends the dialog instead of reading a node that is not there. Listed then
        // stays empty and the comparison after StartOn fails.
        if (Dialog->TVTemplates->TopLevelCount() != 1) return int(mrCancel);
        TQuarvoTreeNode* TypeNode = Dialog->TVTemplates->TopLevelNode(0)->Items(0);
        Listed << TypeNode->Texts(0);
        TQuarvoTreeNode* ProjectNode = nullptr;
        for (int i = 0; i < TypeNode->Count(); ++i) {
            TQuarvoTreeNode* Node = TypeNode->Items(i);
            Listed << Node->Texts(0) + QStringLiteral(" (%1)").arg(Node->ImageIndex());
            // Image 97 marks the project's own foundation; the pre-defined one carries 341.
            if (Node->ImageIndex() == 97) ProjectNode = Node;
        }
        Dialog->TVTemplates->SetCurrentNode(TypeNode);
        // A type only groups templates, so OK must be disabled here and become enabled once a
        // foundation is current.
        DisabledOnAType = !Dialog->BtOK->isEnabled();
        if (!ProjectNode) return int(mrCancel);
        Dialog->TVTemplates->SetCurrentNode(ProjectNode);
        EnabledOnAFoundation = Dialog->BtOK->isEnabled();
        Dialog->ButtonOKClick();
        return Dialog->result();
    };
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        // The cast to a reference throws std::bad_cast if another window comes up.
        auto& Form = dynamic_cast<TMethLocationCreate&>(AForm);
        Form.DescView->SetCurrentNode(Form.DescView->FindItemByDesc(ActionType));
        Form.ButtonOK->click();
        return Form.result();
    };
    StartOn(AllObjects(), TMethodIdent::CWT_CreateLoc);

    EXPECT_EQ(Listed, QStringList({"Bored pile", "Standard pile (341)", "Old quay pile (97)"}));
    EXPECT_TRUE(DisabledOnAType);
    EXPECT_TRUE(EnabledOnAFoundation);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    // The configuration keeps the chosen template after the dialog has closed, so it can still be
    // read here.
    ASSERT_NE(Config->FoundationTemplate, nullptr);
    EXPECT_EQ(static_cast<const TQClass_OstrelO_Foundation*>(Config->FoundationTemplate.get())->Name(),
              QStringLiteral("Old quay pile"));
    // the new object is a second foundation generator of the project, named after the template
    EXPECT_EQ(
        Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCTYPE = ?"), {SiteProject, ActionType}), 2);
    // One row is the foundation written beforehand, the other the new object. No name was entered
    // in the window, so the second match can only come from the template.
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LONGNAME = ?"),
                   {SiteProject, QStringLiteral("Old quay pile")}),
              2);
    EXPECT_EQ(Rows(QStringLiteral("LOC_Q1GROOPT"), QStringLiteral("PRJ_ID = ? AND OBJECTOPT = 1"), {SiteProject}), 2);
}

} // namespace

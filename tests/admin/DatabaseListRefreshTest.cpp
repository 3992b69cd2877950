// The list of databases read anew from the connection files, as the commands that add, import or delete a system
// database connection do, while the object data editor is open on a borehole of the open database "Site": the open
// database and its opened project stay the objects the editor works with, and a closed connection is read anew.
#include "admin/commands/Meth_SystemDatabaseConfigs.h"
#include "editors/EditorTestSupport.h"

#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/tree/TQOMSY_System.h"

#include <QLineEdit>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DatabaseListRefreshTest : public EditorTest {
protected:
    static void Click(TBAS_EDITOR& AForm, int ATag) {
        ASSERT_TRUE(AForm.ToolButton(ATag)->isEnabled()) << ATag;
        AForm.ToolButton(ATag)->click();
        QCoreApplication::processEvents();
    }
    QString StoredName(int ANumber) const {
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Loader->OBJECT_LoadData(Database(), *Object, EditorProjectID, ANumber);
        return Object->GENDATA_GetLongName();
    }
    TQOMSY_DatabaseConfigs* Configs() const {
        return dynamic_cast<TQOMSY_DatabaseConfigs*>(
            Window->SystemRoot()->GetSystemClass(TQOMSY_DatabaseConfigs::Class()));
    }
};

} // namespace

// The editor holds a borehole of the open database "Site" with an edit not yet saved. A connection is added, as its
// command writes it, and the list and both trees are read anew: "Site" stays the open database object the editor
// works with, with its opened project; the edit reaches the database; the borehole shows again from the new tree.
TEST_F(DatabaseListRefreshTest, AnOpenDatabaseAndTheEditorOnItOutliveTheRefresh) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    TQClass_Databases& List = *QuarvoApplication->Databases();
    TQClass_Database* Open = &Database();
    TQClass_DatabaseProject* OpenProject = List.FindProject(QStringLiteral("Site"), EditorProjectID);
    ASSERT_NE(OpenProject, nullptr);
    Click(*Form, 102);
    ASSERT_TRUE(Form->IsInEditMode());
    const TQClass_MaskItem_Edit* Item = Form->MaskEditor()->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"));
    auto* Edit = Item ? qobject_cast<QLineEdit*>(Item->EditComponent) : nullptr;
    ASSERT_NE(Edit, nullptr);
    Edit->setFocus();
    Edit->selectAll();
    Edit->insert(QStringLiteral("BH 1 kept"));

    CreateRoot<TQClass_DatabaseSettings>()->SaveQuarvoClassToFile(QuarvoConfig->GetConfigSystem()->ConfigFolder() +
                                                                   QStringLiteral("Archive.CON"));
    RefreshSystemDatabases(Configs(), &Root());
    QCoreApplication::processEvents();
    EXPECT_EQ(List.FindDataBase(QStringLiteral("Site")), Open);
    EXPECT_EQ(List.FindDataBase(QStringLiteral("Site [1]")), nullptr) << "the kept database stands for its entry";
    EXPECT_TRUE(Open->Connection().IsOpen());
    EXPECT_EQ(List.FindProject(QStringLiteral("Site"), EditorProjectID), OpenProject);
    ASSERT_NE(List.FindDataBase(QStringLiteral("Archive")), nullptr);
    EXPECT_FALSE(List.FindDataBase(QStringLiteral("Archive"))->Connection().IsOpen());
    EXPECT_EQ(Site().GetDatabase(), Open) << "the new tree shows the database it kept";
    EXPECT_TRUE(Site().DatabaseIsOpen());

    // the edit is saved, by the change of node or at the end of the edit mode
    ASSERT_EQ(Editor(), Form);
    if (Form->IsInEditMode()) Click(*Form, 102);
    EXPECT_EQ(StoredName(1), QStringLiteral("BH 1 kept")) << Shown.join(QLatin1Char('\n')).toStdString();
    Site().TreeViewUI_ExpandNode(false);
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    ASSERT_NE(Form->QuarvoObject(), nullptr);
    EXPECT_EQ(Form->QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 1 kept"));

    // closed by its command, the database goes with the next refresh and comes back as a new closed one
    StartAt(Site(), TMethodIdent::CWT_CloseDatabase);
    ASSERT_FALSE(Open->Connection().IsOpen()) << Shown.join(QLatin1Char('\n')).toStdString();
    RefreshSystemDatabases(Configs(), &Root());
    ASSERT_NE(List.FindDataBase(QStringLiteral("Site")), nullptr);
    EXPECT_FALSE(List.FindDataBase(QStringLiteral("Site"))->Connection().IsOpen());
}

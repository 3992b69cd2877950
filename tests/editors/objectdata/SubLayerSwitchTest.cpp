// The sub-layer switch of the layer view through the real main window, on a borehole type whose layer table keeps
// sub-layers: the test turns the layer table of the object type into one with components (the layer id, layer counter
// and depth fields of such tables put after the record id, in its structure and in its SQLite table).
#include "LayerViewTestSupport.h"

#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SubLayerSwitchTest : public LayerViewTest {
protected:
    void SetUp() override {
        LayerViewTest::SetUp();
        if (HasFatalFailure()) return;
        TQClass_ObjectTypeDefinitions* Defs =
            Database().ObjectTypeDefinitions() ? Database().ObjectTypeDefinitions() : QuarvoObjectTypeDefinitions;
        ASSERT_NE(Defs, nullptr);
        TQClass_TableStructure* LayerStructure = Defs->FindDefinitionsDataStructure(QStringLiteral("QVBLAYER"));
        ASSERT_NE(LayerStructure, nullptr);
        LayerStructure->GetDescription()->SetTab_Opt(LayerStructure->GetDescription()->Tab_Opt() | (1u << 8));
        // the layer id and counter follow the record id, in the structure and in the database table
        TQClass_FieldDefs* Fields = LayerStructure->GetFieldDefs();
        const char* const Keys[] = {"LAYERID", "LAYERCNTR", "DEPTHFROM", "DEPTHTO"};
        for (int i = 0; i < 4; ++i) {
            Fields->AddField(QLatin1String(Keys[i]), QStringLiteral("N"), i < 2 ? 4 : 20, i < 2 ? 0 : 4);
            Fields->MoveItem(Fields->Count() - 1, 2 + i);
        }
        TQDOBASDatabase& Db = Database().Connection();
        const QString Table = Db.QDO_GetPrefixTabName(QStringLiteral("LOC_QVBLAYER"));
        QSqlQuery Sql(Db.QDO_SqlDatabase());
        ASSERT_TRUE(Sql.exec(QStringLiteral("PRAGMA table_info(") + Table + QLatin1Char(')')));
        QStringList Old, New;
        while (Sql.next()) {
            const QString Column = Sql.value(1).toString() + QLatin1Char(' ') + Sql.value(2).toString();
            Old << Sql.value(1).toString();
            New << Column;
            if (Sql.value(1).toString() == QLatin1String("RECID"))
                New << QStringLiteral("LAYERID INTEGER") << QStringLiteral("LAYERCNTR INTEGER")
                    << QStringLiteral("DEPTHFROM FLOAT") << QStringLiteral("DEPTHTO FLOAT");
        }
        for (const QString& Statement :
             {QStringLiteral("CREATE TABLE NEWLAYERS (") + New.join(QLatin1Char(',')) + QLatin1Char(')'),
              QStringLiteral("INSERT INTO NEWLAYERS (") + Old.join(QLatin1Char(',')) + QStringLiteral(") SELECT ") +
                  Old.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + Table,
              QStringLiteral("DROP TABLE ") + Table, QStringLiteral("ALTER TABLE NEWLAYERS RENAME TO ") + Table})
            ASSERT_TRUE(Sql.exec(Statement)) << Sql.lastError().text().toStdString();
        ASSERT_TRUE(LayerStructure->GetDescription()->IsLayerDataTableWithComponents());
    }

    // The layer view of borehole 1 with one main layer (layer id 1) and no sub-layer.
    TBAS_EDITOR& OpenMainLayers() {
        TBAS_EDITOR* Form = &OpenLayerView(1);
        TQClass_Record* Main = Layers->RecordCount() > 0 ? Layers->GetRecord(0) : Layers->AppendRecord();
        Main->SetValue(QStringLiteral("LAYERID"), QStringLiteral("1"));
        Main->SetValue(QStringLiteral("LAYERCNTR"), QStringLiteral("0"));
        Main->SetValue(QStringLiteral("DEPTH"), QStringLiteral("2"));
        Form->RebuildViews(false);
        if (!Form->MaskEditor() || !Form->MaskEditor()->CurrentRecord())
            throw Exception(QStringLiteral("no main layer shown"));
        return *Form;
    }
};

TEST_F(SubLayerSwitchTest, ALayerWithoutSubLayersOutsideEditModeExplainsAndTheMainLayersStay) {
    TBAS_EDITOR& Form = OpenMainLayers();
    EXPECT_TRUE(Form.ToolButton(171)->isVisibleTo(&Form)) << "the table keeps sub-layers: the switch is offered";
    TQuarvoMaskEditor* MainLayers = Form.MaskEditor();
    Shown.clear();
    Form.Action_SubLayers(true);
    ASSERT_FALSE(Shown.isEmpty());
    EXPECT_TRUE(Shown.last().contains(GetText(2302))) << Shown.last().toStdString();
    EXPECT_EQ(Form.LayersCurrentLayerID(), -1);
    EXPECT_EQ(Form.MaskEditor(), MainLayers) << "the main layers stay shown";
    EXPECT_TRUE(Form.ToolButton(171)->isChecked());
    EXPECT_FALSE(Form.ToolButton(172)->isChecked());

    // Ctrl+K asks the same switch
    Shown.clear();
    Form.KeyDown(Qt::Key_K, Qt::ControlModifier);
    ASSERT_FALSE(Shown.isEmpty());
    EXPECT_TRUE(Shown.last().contains(GetText(2302)));
    EXPECT_EQ(Form.LayersCurrentLayerID(), -1);
}

TEST_F(SubLayerSwitchTest, AnEmptyMainLayerInEditModeAsksForTheMainLayerFirst) {
    TBAS_EDITOR& Form = OpenMainLayers();
    Form.SetEditMode(true);
    TQClass_Record* Main = Form.MaskEditor()->CurrentRecord();
    Form.MaskEditor()->SetFieldContent(QStringLiteral("DEPTH"), QString());
    ASSERT_TRUE(Main->GetValue(QStringLiteral("DEPTH")).isEmpty());
    Shown.clear();
    Form.Action_SubLayers(true);
    ASSERT_FALSE(Shown.isEmpty());
    EXPECT_TRUE(Shown.last().contains(GetText(2301))) << Shown.last().toStdString();
    EXPECT_EQ(Form.LayersCurrentLayerID(), -1);
    EXPECT_TRUE(Form.ToolButton(171)->isChecked());
}

} // namespace

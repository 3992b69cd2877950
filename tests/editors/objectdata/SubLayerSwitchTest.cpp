// The sub-layer switch of the layer view through the real main window, on a borehole type whose layer table keeps
// sub-layers: the test turns the layer table of the object type into one with components (the layer id, layer counter
// and depth fields of such tables put after the record id, in its structure and in its SQLite table).
#include "LayerViewTestSupport.h"

#include "editors/SystemLibraryOverlay.h"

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
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SubLayerSwitchTest : public LayerViewTest {
protected:
    // A form for the sub-layers of the layer table (QVBMSUB).
    QString SystemLibrarySources() override {
        WriteSystemLibrarySources(FSources.path(), {SystemLibraryOverlayFolder(QStringLiteral("sublayermask"))});
        GenerateSystemLibrary(FSources.path(), SyslibFolder);
        return FSources.path();
    }
    void SetUp() override {
        LayerViewTest::SetUp();
        if (HasFatalFailure()) return;
        // the form is offered for the layer table
        TQClass_InputMaskList* LayerMasks = QuarvoInputMaskRegistration->FindMaskList(QStringLiteral("QVBLAYER"));
        ASSERT_NE(LayerMasks, nullptr);
        LayerMasks->MaskDescriptors()->AddString(QStringLiteral("QVBMSUB"));
        QuarvoInputMaskRegistration->SaveRegistration();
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
    QTemporaryDir FSources;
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

    // Ctrl+K and Ctrl with the "+" of the number pad ask the same switch, not the "+" of the main keys
    const struct {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        bool Asks;
    } Keys[] = {{Qt::Key_K, Qt::ControlModifier, true},
                {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, true},
                {Qt::Key_Plus, Qt::ControlModifier, false},
                {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, false}};
    for (const auto& [Key, Modifiers, Asks] : Keys) {
        Shown.clear();
        Form.KeyDown(Key, Modifiers);
        EXPECT_EQ(!Shown.isEmpty() && Shown.last().contains(GetText(2302)), Asks) << Key << " " << int(Modifiers);
        EXPECT_EQ(Form.LayersCurrentLayerID(), -1);
    }
}

// The syntax check finds a faulty sub-layer of another main layer: the editor goes to that main layer, shows its
// sub-layers on the faulty one and the mask shows its message.
TEST_F(SubLayerSwitchTest, TheSyntaxCheckGoesToAFaultySubLayer) {
    TBAS_EDITOR& Form = OpenMainLayers();
    TQClass_Record* Second = Layers->AppendRecord();
    TQClass_Record* Sub = Layers->AppendRecord();
    for (const auto& [Record, Layer, Counter, Depth] :
         {std::tuple{Second, "2", "0", "5"}, std::tuple{Sub, "2", "1", "4"}}) {
        Record->SetValue(QStringLiteral("LAYERID"), QLatin1String(Layer));
        Record->SetValue(QStringLiteral("LAYERCNTR"), QLatin1String(Counter));
        Record->SetValue(QStringLiteral("DEPTH"), QLatin1String(Depth));
    }
    Sub->SetValue(QStringLiteral("COLOUR"), QStringLiteral("NOCOLOUR"));
    Form.RebuildViews(false);
    QTest::mouseClick(Form.ToolButton(102), Qt::LeftButton);
    ASSERT_TRUE(Form.InEditMode());
    ASSERT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 0);
    Shown.clear();
    QTest::mouseClick(Form.ToolButton(125), Qt::LeftButton);
    EXPECT_EQ(Form.LayersCurrentLayerID(), 2) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Form.ToolButton(172)->isChecked());
    ASSERT_NE(Form.MaskEditor(), nullptr);
    EXPECT_EQ(Form.MaskEditor()->CurrentRecord(), Sub);
    EXPECT_FALSE(Shown.isEmpty()) << "the sub-layer's message";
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

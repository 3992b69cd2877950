// The formula calculation window, started from the real main window of the editor fixture (three boreholes of
// "QVBORE" in the project "TST001") at the database node and at the borehole query.
#include "exchange/publications/TMeth_ObjectCalculateFormulas.h"

#include "base/QuarvoTexts.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "editors/EditorTestSupport.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQAction.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ObjectCalculateFormulasTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMeth_ObjectCalculateFormulas*>(&Dialog)) {
                Opened = true;
                return OnWindow ? OnWindow(*Form) : int(mrCancel);
            }
            Shown << DialogText(Dialog);
            return mrOk;
        };
    }

    // The boreholes' general data get the formula ZCOORDE = ZCOORDB + 1 (in the database's definitions and the
    // program's, when they are two), ZCOORDB becomes ten times the object id and ZCOORDE is emptied.
    void AddFormula() {
        for (TQClass_ObjectTypeDefinitions* Definitions :
             {Database().ObjectTypeDefinitions(), QuarvoObjectTypeDefinitions}) {
            TQClass_TableStructure* General = Definitions->FindDefinitionsCoreStructure(QStringLiteral("QVBHEAD"));
            ASSERT_NE(General, nullptr);
            if (General->GetCalcFormulas()->Count() == 0)
                AddCalcFormula(General->GetCalcFormulas(), "ZCOORDE", "$ZCOORDB$+1");
        }
        ASSERT_TRUE(Database().ObjectTypeDefinitions()->ObjectType_HasFormulas(QStringLiteral("QVBORE")));
        QSqlQuery Plain(Database().Connection().QDO_SqlDatabase());
        ASSERT_TRUE(Plain.exec(QStringLiteral("UPDATE %1 SET ZCOORDB = LOCID * 10, ZCOORDE = NULL").arg(GeneralTable())));
    }
    QString GeneralTable() const { return Database().Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_QVBHEAD")); }
    // The objects whose ZCOORDE holds the formula's value, by id.
    QList<int> Calculated() const {
        QSqlQuery Plain(Database().Connection().QDO_SqlDatabase());
        EXPECT_TRUE(Plain.exec(QStringLiteral("SELECT LOCID, ZCOORDB, ZCOORDE FROM %1 ORDER BY LOCID").arg(GeneralTable())));
        QList<int> IDs;
        while (Plain.next())
            if (!Plain.value(2).isNull() && Plain.value(2).toDouble() == Plain.value(1).toDouble() + 1)
                IDs << Plain.value(0).toInt();
        return IDs;
    }
    // Presses the busy window's cancel button while its action line shows the second of three objects. The
    // program's busy window is made and switched on (the global reset frees it after the test).
    void CancelAtTheSecondObject() {
        if (!quarvo::QAction) quarvo::QAction = new TQAction;
        ProgressWindowEnabled = true;
        const QString Second = QStringLiteral("(") + GetTextFmt(1707, {2, 3}) + QLatin1Char(')');
        Press = [this, Second] {
            TQAction* Action = quarvo::QAction;
            const bool AtSecond = Action && ((Action->AL1() && Action->AL1()->Caption().startsWith(Second)) ||
                                             (Action->AL2() && Action->AL2()->Caption().startsWith(Second)));
            if (AtSecond) {
                ProgressCancelled = true;
                Pressed = true;
            } else if (!Pressed) {
                QMetaObject::invokeMethod(&PressContext, Press, Qt::QueuedConnection);
            }
        };
        QMetaObject::invokeMethod(&PressContext, Press, Qt::QueuedConnection);
    }

    bool Opened = false;
    std::function<int(TMeth_ObjectCalculateFormulas&)> OnWindow;
    std::function<void()> Press;
    bool Pressed = false;
    // a press still queued when the test ends is dropped with it
    QObject PressContext;
};

// At the database node: no layer-description options; a run over the register ends with "Completed", and the
// window stays open for a further run.
TEST_F(ObjectCalculateFormulasTest, ADatabaseRunEndsWithCompletedAndKeepsTheWindowOpen) {
    OnWindow = [&](TMeth_ObjectCalculateFormulas& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(10409));
        EXPECT_TRUE(Form.pan_CreateGDesc->isHidden());
        EXPECT_EQ(Form.LBHelp->text(), GetText(10410));
        EXPECT_EQ(Form.ButtonOK->text(), GetText(6295));
        Form.ButtonOK->click();
        EXPECT_EQ(Form.result(), 0) << "the window closed after the run";
        Form.ButtonOK->click();
        return int(mrCancel);
    };
    StartAt(Site(), TMethodIdent::CWT_ObjectCalculateFormulas);
    ASSERT_TRUE(Opened);
    EXPECT_EQ(Shown.size(), 2);
    for (const QString& Text : Shown) EXPECT_TRUE(Text.contains(GetText(10403))) << Text.toStdString();
}

// At the borehole query every result object is recalculated and saved; the objects load as before. The overwrite
// option follows the layer-description option, whose state alone chooses the help text.
TEST_F(ObjectCalculateFormulasTest, AQueryRunHandlesEveryResultObject) {
    OnWindow = [&](TMeth_ObjectCalculateFormulas& Form) {
        EXPECT_FALSE(Form.cbx_OverwriteUser->isEnabled());
        Form.cbx_CreateGDesc->click();
        EXPECT_EQ(Form.LBHelp->text(), GetText(10470));
        EXPECT_TRUE(Form.cbx_OverwriteUser->isEnabled());
        Form.cbx_OverwriteUser->click();
        EXPECT_EQ(Form.LBHelp->text(), GetText(10470));
        Form.cbx_CreateGDesc->click();
        EXPECT_EQ(Form.LBHelp->text(), GetText(10410));
        EXPECT_FALSE(Form.cbx_OverwriteUser->isEnabled());
        Form.ButtonOK->click();
        return int(mrCancel);
    };
    StartAt(Query(), TMethodIdent::CWT_ObjectCalculateFormulas);
    ASSERT_TRUE(Opened);
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(10403))) << Shown[0].toStdString();
    EXPECT_EQ(Query().QueryObjectCount(), 3);
}

// A formula of the boreholes' general data is calculated for every object of the database and written; the values
// are read back from the database's own table.
TEST_F(ObjectCalculateFormulasTest, ADatabaseRunWritesTheFormulaFieldsOfEveryObject) {
    AddFormula();
    if (HasFatalFailure()) return;
    OnWindow = [&](TMeth_ObjectCalculateFormulas& Form) {
        Form.ButtonOK->click();
        return int(mrCancel);
    };
    StartAt(Site(), TMethodIdent::CWT_ObjectCalculateFormulas);
    ASSERT_TRUE(Opened);
    EXPECT_EQ(Calculated(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Shown.size(), 1);
}

// The busy window's cancel ends a database run before its next object; a query run goes on to its last object.
TEST_F(ObjectCalculateFormulasTest, CancelStopsADatabaseRunButNotAQueryRun) {
    AddFormula();
    if (HasFatalFailure()) return;
    OnWindow = [&](TMeth_ObjectCalculateFormulas& Form) {
        CancelAtTheSecondObject();
        Form.ButtonOK->click();
        return int(mrCancel);
    };
    StartAt(Site(), TMethodIdent::CWT_ObjectCalculateFormulas);
    ASSERT_TRUE(Opened);
    ASSERT_TRUE(Pressed);
    EXPECT_EQ(Calculated(), QList<int>{1}) << "the objects after the cancel are left alone";

    AddFormula();
    Opened = Pressed = false;
    StartAt(Query(), TMethodIdent::CWT_ObjectCalculateFormulas);
    ASSERT_TRUE(Opened);
    ASSERT_TRUE(Pressed);
    EXPECT_EQ(Calculated(), (QList<int>{1, 2, 3}));
}

// The definitions are asked once for each run of register rows of one object type, in the register's order; rows
// of a type without formulas are skipped (their objects do not exist, so loading them would fail).
TEST_F(ObjectCalculateFormulasTest, TheFormulasOfAnObjectTypeAreAskedOncePerRunOfItsRows) {
    AddFormula();
    if (HasFatalFailure()) return;
    std::unique_ptr<TQClass_Table> Register = ReadFormulaObjectRegister(Database());
    ASSERT_EQ(Register->RecordCount(), 3);
    auto Append = [&](int AObjectID, const char* AType) {
        TQClass_Record* Row = Register->TableData()->AppendRecord();
        Row->SetValue(Register->FindFieldIndex(QStringLiteral("PRJ_ID")), EditorProjectID);
        Row->SetValue(Register->FindFieldIndex(QStringLiteral("LOCID")), QString::number(AObjectID));
        Row->SetValue(Register->FindFieldIndex(QStringLiteral("LONGNAME")), QStringLiteral("X%1").arg(AObjectID));
        Row->SetValue(Register->FindFieldIndex(QStringLiteral("LOCTYPE")), QLatin1String(AType));
    };
    Append(901, "QVWELL");
    Append(902, "QVWELL");
    Append(2, "QVBORE");
    Append(903, "QVWELL");
    QStringList Asked;
    QStringList Rows;
    CalculateRegisterObjects(
        Database(), *Register, false, false,
        [&](int APosition, int ACount, const QString& AName) {
            Rows << QStringLiteral("%1/%2 %3").arg(APosition).arg(ACount).arg(AName);
            return true;
        },
        [&](const QString& AType) {
            Asked << AType;
            return AType == QStringLiteral("QVBORE");
        });
    EXPECT_EQ(Asked, (QStringList{"QVBORE", "QVWELL", "QVBORE", "QVWELL"}));
    EXPECT_EQ(Rows.size(), 7);
    EXPECT_EQ(Rows.front(), "1/7 BH 1");
    EXPECT_EQ(Calculated(), (QList<int>{1, 2, 3}));
}

// The layer-description option shows at a query whose object type has a ground description (here a depth table
// "GDTAB" of class data added to the boreholes), never at the database node. Chosen, the run regenerates the layer
// descriptions instead of calculating the formulas.
TEST_F(ObjectCalculateFormulasTest, TheLayerDescriptionOptionShowsAtAQueryWithGroundDescriptions) {
    AddFormula();
    if (HasFatalFailure()) return;
    for (TQClass_ObjectTypeDefinitions* Definitions : {QuarvoObjectTypeDefinitions, Database().ObjectTypeDefinitions()}) {
        TQClass_TableStructure* Structure = Definitions->AddStructure_PrepareForGraphic(
            QStringLiteral("QVBORE"), QStringLiteral("GDTAB"), QStringLiteral("GDTAB"), 2, 0, 1u << 10);
        ASSERT_NE(Structure, nullptr);
        // a depth table: the layer keys and the depth to
        if (Structure->GetFieldDefs()->Count() < 3) {
            Structure->GetFieldDefs()->Clear();
            Structure->GetFieldDefs()->AddCollectionClassItems(
                GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
            DefinitionsBuilder::Field(Structure, QStringLiteral("DEPTHTO"), "N", 20, 2);
        }
    }
    Database().STRUCTURE_DoUpdate(QStringLiteral("QVBORE"));
    ASSERT_TRUE(Database().ObjectTypeDefinitions()->GroundDescription_Exists(QStringLiteral("QVBORE")));

    bool Visible = true;
    OnWindow = [&](TMeth_ObjectCalculateFormulas& Form) {
        Visible = !Form.pan_CreateGDesc->isHidden();
        return int(mrCancel);
    };
    StartAt(Site(), TMethodIdent::CWT_ObjectCalculateFormulas);
    ASSERT_TRUE(Opened);
    EXPECT_FALSE(Visible) << "the database node";

    Opened = false;
    OnWindow = [&](TMeth_ObjectCalculateFormulas& Form) {
        Visible = !Form.pan_CreateGDesc->isHidden();
        Form.cbx_CreateGDesc->click();
        Form.ButtonOK->click();
        return int(mrCancel);
    };
    Shown.clear();
    StartAt(Query(), TMethodIdent::CWT_ObjectCalculateFormulas);
    ASSERT_TRUE(Opened);
    EXPECT_TRUE(Visible);
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(10403))) << Shown[0].toStdString();
    EXPECT_TRUE(Calculated().isEmpty()) << "the layer descriptions instead of the formulas";
}

} // namespace

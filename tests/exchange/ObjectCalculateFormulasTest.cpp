// The formula calculation window, started from the real main window of the editor fixture (three boreholes of
// "QVBORE" in the project "TST001") at the database node and at the borehole query.
#include "exchange/publications/TMeth_ObjectCalculateFormulas.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/EditorTestSupport.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_TableStructure.h"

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

    bool Opened = false;
    std::function<int(TMeth_ObjectCalculateFormulas&)> OnWindow;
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
    // the database's definitions and the program's, when they are two
    for (TQClass_ObjectTypeDefinitions* Definitions : {Database().ObjectTypeDefinitions(), QuarvoObjectTypeDefinitions}) {
        TQClass_TableStructure* General = Definitions->FindDefinitionsCoreStructure(QStringLiteral("QVBHEAD"));
        ASSERT_NE(General, nullptr);
        if (General->GetCalcFormulas()->Count() == 0) AddCalcFormula(General->GetCalcFormulas(), "ZCOORDE", "$ZCOORDB$+1");
    }
    ASSERT_TRUE(Database().ObjectTypeDefinitions()->ObjectType_HasFormulas(QStringLiteral("QVBORE")));
    const QString Table = Database().Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_QVBHEAD"));
    QSqlQuery Plain(Database().Connection().QDO_SqlDatabase());
    ASSERT_TRUE(Plain.exec(QStringLiteral("UPDATE %1 SET ZCOORDB = LOCID * 10").arg(Table)));
    OnWindow = [&](TMeth_ObjectCalculateFormulas& Form) {
        Form.ButtonOK->click();
        return int(mrCancel);
    };
    StartAt(Site(), TMethodIdent::CWT_ObjectCalculateFormulas);
    ASSERT_TRUE(Opened);
    ASSERT_TRUE(Plain.exec(QStringLiteral("SELECT LOCID, ZCOORDE FROM %1 ORDER BY LOCID").arg(Table)));
    int Rows = 0;
    while (Plain.next()) {
        ++Rows;
        EXPECT_DOUBLE_EQ(Plain.value(1).toDouble(), Plain.value(0).toInt() * 10 + 1) << "object " << Rows;
    }
    EXPECT_EQ(Rows, 3);
    EXPECT_EQ(Shown.size(), 1);
}

} // namespace

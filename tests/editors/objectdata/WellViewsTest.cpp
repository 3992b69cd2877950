// The well-construction view of the object data editor through the real main window: the detail shown first, the
// detail buttons, the piezometer tabs with their icons and keys, and the filter button that follows the code of the
// casing record.
#include "editors/EditorTestSupport.h"

#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QTabBar>

using namespace quarvo;
using namespace quarvo::test;

namespace {

TEST(WellDetailTypes, OnlyTheWellDetailTypesStayAndOthersFollowTheVersions) {
    for (const int Type : {3, 4, 5, 6, 7, 8, 15}) {
        EXPECT_EQ(WellDetailEditorType(Type, false), Type);
        EXPECT_EQ(WellDetailEditorType(Type, true), Type);
    }
    for (const int Type : {0, 1, 2, 9, 14, 16, 26, -1}) {
        EXPECT_EQ(WellDetailEditorType(Type, true), 3) << Type;
        EXPECT_EQ(WellDetailEditorType(Type, false), 4) << Type;
    }
    const std::pair<int, int> Pairs[] = {{3, 26}, {4, 27}, {15, 32}, {5, 28}, {6, 29}, {8, 31}, {7, 30}, {9, 0}};
    for (const auto& [Plain, Versioned] : Pairs) EXPECT_EQ(WellVersionTableType(Plain), Versioned) << Plain;
}

class WellViewsTest : public EditorTest {
protected:
    TBAS_EDITOR& OpenWell() {
        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        if (!Form) throw Exception(QStringLiteral("no editor"));
        Form->ChangeEditorType(TObjectEditorType::Well_Editor);
        return *Form;
    }
};

TEST_F(WellViewsTest, ABoreholeWithoutVersionsOpensOnTheBoreholeDetail) {
    TBAS_EDITOR& Form = OpenWell();
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form.WellDetailType(), 4);
    EXPECT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_TRUE(Form.ToolButton(161)->isChecked());
    EXPECT_FALSE(Form.ToolButton(164)->isChecked());
    EXPECT_FALSE(Form.PiezometerTabSet()->isVisibleTo(&Form));
    EXPECT_FALSE(Form.ToolButton(165)->isEnabled());
}

TEST_F(WellViewsTest, APiezometerTabWithOneValueShowsItsIconAndTheKeysSelectTabs) {
    TBAS_EDITOR& Form = OpenWell();
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor);
    Form.ToolButton(164)->click();
    ASSERT_EQ(Form.WellDetailType(), 6);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_TRUE(Form.ToolButton(164)->isChecked());
    QTabBar* Tabs = Form.PiezometerTabSet();
    ASSERT_TRUE(Tabs->isVisibleTo(&Form));
    ASSERT_EQ(Tabs->count(), 9);
    EXPECT_EQ(Tabs->tabText(0), QStringLiteral("1"));
    EXPECT_EQ(Tabs->tabText(8), QStringLiteral("9"));
    EXPECT_EQ(Form.Well_PiezometerTabSetGetImageIndex(0), 0);

    TQClass_Table* First = Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    ASSERT_NE(First, nullptr);
    TQClass_Record* Record = First->AppendRecord();
    EXPECT_EQ(Form.Well_PiezometerTabSetGetImageIndex(0), 0) << "an empty record is no data";
    Record->SetValue(QStringLiteral("ELCODE"), QStringLiteral("ZZZ"));
    EXPECT_EQ(Form.Well_PiezometerTabSetGetImageIndex(0), 98);
    EXPECT_EQ(Form.Well_PiezometerTabSetGetImageIndex(1), 0);

    // a code that is no measuring-point code keeps the filter button disabled, so does an empty one
    Form.Well_CheckPiezometer(First, Record);
    EXPECT_FALSE(Form.ToolButton(165)->isEnabled());
    Record->SetValue(QStringLiteral("ELCODE"), QString());
    Form.Well_CheckPiezometer(First, Record);
    EXPECT_FALSE(Form.ToolButton(165)->isEnabled());

    EXPECT_TRUE(Form.KeyDown(Qt::Key_3, Qt::ControlModifier));
    EXPECT_EQ(Tabs->currentIndex(), 2);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_NE(Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable(), First) << "tab 3 shows its own table";
}

TEST_F(WellViewsTest, ACancelledTakeoverLeavesTheWellDesignAndBringsTheViewBack) {
    TBAS_EDITOR& Form = OpenWell();
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor);
    Form.SetEditMode(true);
    TQClass_Table* Borehole = Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    Borehole->AppendRecord()->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("12"));
    const int Records = Borehole->RecordCount();
    int Dialogs = 0;
    const ScopedValue<TExecModalHandler> Cancel(ExecModalHandler, [&](QDialog&) {
        ++Dialogs;
        return int(mrCancel);
    });
    ASSERT_TRUE(Form.ToolButton(167)->isEnabled());
    Form.ToolButton(167)->click();
    EXPECT_GE(Dialogs, 1) << "the takeover asks for the source object";
    EXPECT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor);
    EXPECT_EQ(Form.WellDetailType(), 4);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_EQ(Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->RecordCount(), Records);
}

} // namespace

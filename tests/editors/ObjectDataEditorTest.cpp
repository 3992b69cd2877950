// The object data editor in the real main window: taking and refusing nodes, the general-data mask of an object,
// the query grid, the start parameter of command 42, the keys and the main window's codes.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ObjectDataEditorTest : public EditorTest {};

TEST_F(ObjectDataEditorTest, AnObjectNodeShowsItsGeneralDataOnThePagesOfItsMask) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form->ValidQOMClass(), TValidQOMClass::validgc_SingleObject);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    TQuarvoMaskEditor* Mask = Form->MaskEditor();
    ASSERT_NE(Mask, nullptr) << Form->LabMessage()->text().toStdString();
    ASSERT_EQ(Mask->count(), 2);
    EXPECT_EQ(Mask->tabText(0), QStringLiteral("Location"));
    EXPECT_EQ(Mask->tabText(1), QStringLiteral("Drilling"));
    // the first label of page 0 is item 1 (after the frame): (12, 15, 150, 17) with H = 13
    QWidget* Label = Mask->PageControl(0, QStringLiteral("L01S"));
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->geometry(), QRect(14, 17, 147, 13));
    auto* Name = qobject_cast<QLineEdit*>(
        Mask->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"))->EditComponent);
    ASSERT_NE(Name, nullptr);
    EXPECT_EQ(Name->text(), QStringLiteral("BH 1"));
    EXPECT_TRUE(Form->LabMessage()->text().isEmpty());
    EXPECT_TRUE(Form->CaptionPanel()->Caption().startsWith(QStringLiteral("  BH 1     (Test site - TST001)")))
        << Form->CaptionPanel()->Caption().toStdString();
}

} // namespace

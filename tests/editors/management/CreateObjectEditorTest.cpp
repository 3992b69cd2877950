// The new-object command on the editor fixture: started at the borehole query node of the real main window, it
// preselects the borehole type, and OK opens the object data editor on the new object (code 8 of the command
// message) in edit mode, in the general-data mask with its first field focused.
#include "editors/management/Meth_LocationCreate.h"

#include "editors/EditorTestSupport.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class CreateObjectEditorTest : public EditorTest {};

TEST_F(CreateObjectEditorTest, OKOpensTheEditorOnTheNewObjectInEditMode) {
    ASSERT_NE(QuarvoInputMaskRegistration, nullptr);
    QuarvoInputMaskRegistration->LastUsedLayerTable.clear();
    QString Preselected;
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto* Form = dynamic_cast<TMethLocationCreate*>(&ADialog);
        if (!Form) {
            Shown << DialogText(ADialog);
            return int(mrOk);
        }
        Preselected =
            Form->DescView->SelectedName() + QStringLiteral(" [") + Form->SelectedObjectType() + QLatin1Char(']');
        Form->ButtonOK->click();
        return Form->result();
    });
    StartAt(Query(), TMethodIdent::CWT_CreateLoc);
    QCoreApplication::processEvents();
    EXPECT_EQ(Preselected, QStringLiteral("Borehole [QVBORE]"));
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    TQOMDB_Object& Node = Borehole(4);
    EXPECT_TRUE(Node.TreeViewUI_NodeIsSelected());
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->QOMClass(), &Node);
    EXPECT_TRUE(Form->IsInEditMode());
    EXPECT_EQ(Form->CurrentEditorType(), TObjectEditorType::GenData_Editor);
    TQuarvoMaskEditor* Mask = Form->MaskEditor();
    ASSERT_NE(Mask, nullptr);
    EXPECT_EQ(Mask->currentIndex(), 0);
    auto* First = qobject_cast<QLineEdit*>(Mask->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"))->EditComponent);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), First);
    EXPECT_FALSE(First->isReadOnly());
    EXPECT_EQ(QuarvoInputMaskRegistration->LastUsedLayerTable, QStringLiteral("QVBLAYER"));
}

} // namespace

// The new-object command on the editor fixture: started at the borehole query node of the real main window, it
// preselects the borehole type, and OK opens the object data editor on the new object (code 8 of the command
// message).
#include "editors/management/Meth_LocationCreate.h"

#include "editors/EditorTestSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"

#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class CreateObjectEditorTest : public EditorTest {};

TEST_F(CreateObjectEditorTest, OKOpensTheEditorOnTheNewObject) {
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
}

} // namespace

// The new-object command on the editor fixture: started at the borehole query node of the real main window, it
// preselects the borehole type, and OK opens the object data editor on the new object (code 8 of the command
// message) in edit mode, in the general-data mask with its first field focused. The first layer of a borehole that
// the borehole query's own "New object" made is typed in that editor and saved.
#include "editors/management/Meth_LocationCreate.h"

#include "editors/EditorTestSupport.h"
#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class CreateObjectEditorTest : public EditorTest {
protected:
    // "New object" of the borehole query, as its command list offers it: the object of the query's type is made at
    // once, and the object data editor opens on it.
    TBAS_EDITOR* CreateBorehole() {
        StartAt(Query(), TMethodIdent::CWT_CreateLocFunc);
        QCoreApplication::processEvents();
        return Editor();
    }
    // The control of the mask's field.
    static QWidget* FieldControl(TBAS_EDITOR& AForm, const char* AField) {
        const TQClass_MaskItem_Edit* Item = AForm.MaskEditor()->InputMask()->FindItem_Edit(QLatin1String(AField));
        return Item ? qobject_cast<QWidget*>(Item->EditComponent) : nullptr;
    }
    // The record counter of the editor's status bar ("current / count").
    static QString RecordCounter(TBAS_EDITOR& AForm) {
        const QStatusBar* Bar = AForm.findChild<QStatusBar*>();
        const QList<QLabel*> Panels = Bar ? Bar->findChildren<QLabel*>() : QList<QLabel*>();
        return Panels.isEmpty() ? QString() : Panels.front()->text().trimmed();
    }
    static void ClickTool(TBAS_EDITOR& AForm, int ATag) {
        ASSERT_TRUE(AForm.ToolButton(ATag)->isEnabled()) << ATag;
        QTest::mouseClick(AForm.ToolButton(ATag), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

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

// The first layer of a new borehole: BH 9 made with "New object" and its general data saved, the layer data shown in
// edit mode make the first layer ("1 / 1"); its depth, soil and description typed with the keys, Tab going from
// field to field in the form's order, are saved and read back from the database.
TEST_F(CreateObjectEditorTest, TheFirstLayerOfANewBoreholeIsTypedSavedAndReadBack) {
    QuarvoInputMaskRegistration->LastUsedLayerTable.clear();
    // the layer view asks for its input form; every other window is a message
    ExecModalHandler = [this](QDialog& ADialog) {
        if (!dynamic_cast<TDlgSelMaske*>(&ADialog)) Shown << DialogText(ADialog);
        return int(mrOk);
    };
    TBAS_EDITOR* Form = CreateBorehole();
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Form->IsInEditMode());
    const int Number = int(Form->QuarvoObject()->Params()->LocationID());
    auto* Name = qobject_cast<QLineEdit*>(FieldControl(*Form, "LONGNAME"));
    ASSERT_NE(Name, nullptr);
    Name->selectAll();
    QTest::keyClicks(Name, QStringLiteral("BH 9"));
    ClickTool(*Form, 103);

    ClickTool(*Form, 155);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Layer_Editor) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(Form->MaskEditor(), nullptr);
    EXPECT_EQ(RecordCounter(*Form), QStringLiteral("1 / 1")) << "the form makes the layer it shows";
    QWidget* Depth = FieldControl(*Form, "DEPTH");
    QWidget* Soil = FieldControl(*Form, "SOILNAME");
    QWidget* Description = FieldControl(*Form, "SOILDESC");
    ASSERT_TRUE(Depth && Soil && Description);
    QApplication::setActiveWindow(Form->window());
    Depth->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Soil) << "Tab goes to the next field of the form";
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("TOP"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Description);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Topsoil, humic"));
    ClickTool(*Form, 103);
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();

    auto Loader = CreateRoot<TQClass_DBData_Object>();
    auto Stored = TQClass_QuarvoObject::Database_Create(&Database());
    Loader->OBJECT_LoadData(Database(), *Stored, EditorProjectID, Number);
    EXPECT_EQ(Stored->GENDATA_GetLongName(), QStringLiteral("BH 9"));
    const TQClass_Table* Layers = Stored->TABLES_FindTable(QStringLiteral("QVBLAYER"));
    ASSERT_NE(Layers, nullptr);
    ASSERT_EQ(Layers->RecordCount(), 1);
    const TQClass_Record* Layer = Layers->GetRecord(0);
    EXPECT_DOUBLE_EQ(Layer->GetValueReal(QStringLiteral("DEPTH")), 0.5);
    EXPECT_EQ(Layer->GetValue(QStringLiteral("SOILNAME")), QStringLiteral("TOP"));
    EXPECT_EQ(Layer->GetValue(QStringLiteral("SOILDESC")), QStringLiteral("Topsoil, humic"));
}

} // namespace

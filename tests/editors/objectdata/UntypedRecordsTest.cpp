// Records that nobody typed into. The first layer that the layer view makes for a borehole without layers carries
// the defaults of the layer table's fields; looked at and left untyped it is not stored when another change is. The
// well's general data that the well view appends for a borehole without well versions take no defaults and go as an
// empty record. Driven through the real main window with mouse and key clicks; what the save wrote is read back with
// sqlite3.
#include "editors/EditorTestSupport.h"
#include "editors/SystemLibraryOverlay.h"

#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The buttons of the editor's tool bar.
constexpr int EditButton = 102;
constexpr int SaveButton = 103;
constexpr int NextButton = 121;
constexpr int GeneralDataButton = 151;
constexpr int LayersButton = 155;
constexpr int WellButton = 157;
constexpr int WellGeneralDataButton = 160;

class UntypedRecordsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        // defaults as the structure editor sets them, on fields that the masks show
        SetDefault("QVBLAYER", "GENESIS", QStringLiteral("unknown"));
        SetDefault("QVBLAYER", "LAYERREM", QStringLiteral("$%NOW$"));
        SetDefault("QVBWELL", "WELLKIND", QStringLiteral("observation well"));
    }
    // The well's general-data form listed under the well's general-data table, where the well view looks for it.
    QString SystemLibrarySources() override {
        WriteSystemLibrarySources(FSources.path(), {SystemLibraryOverlayFolder(QStringLiteral("wellmask"))});
        GenerateSystemLibrary(FSources.path(), SyslibFolder);
        return FSources.path();
    }
    void SetDefault(const char* ATable, const char* AField, const QString& ADefault) {
        TQClass_TableStructure* Structure = Database().ObjectTypeDefinitions()->FindObjectTypeDataStructure(
            QStringLiteral("QVBORE"), QLatin1String(ATable));
        ASSERT_NE(Structure, nullptr) << ATable;
        TQClass_FieldDef* Field = Structure->GetFieldDefs()->FindFieldDef(QLatin1String(AField));
        ASSERT_NE(Field, nullptr) << AField;
        Field->SetField_Def(ADefault);
    }

    TBAS_EDITOR& Open(int ABorehole) {
        StartAt(Borehole(ABorehole), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        if (!Form || !Form->MaskEditor()) throw Exception(QStringLiteral("no general-data mask"));
        Form->window()->activateWindow();
        return *Form;
    }
    static void Click(TBAS_EDITOR& AForm, int ATag) {
        ASSERT_TRUE(AForm.ToolButton(ATag)->isEnabled()) << ATag;
        QTest::mouseClick(AForm.ToolButton(ATag), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static QWidget& Control(TBAS_EDITOR& AForm, const char* AField) {
        TQuarvoMaskEditor* Mask = AForm.MaskEditor();
        const TQClass_MaskItem_Edit* Item = Mask ? Mask->InputMask()->FindItem_Edit(QLatin1String(AField)) : nullptr;
        auto* Widget = Item ? qobject_cast<QWidget*>(Item->EditComponent) : nullptr;
        if (!Widget) throw Exception(QStringLiteral("no field ") + QLatin1String(AField));
        return *Widget;
    }
    // Clicks into the field, replaces its text by typing, and leaves it with Tab.
    static void Type(TBAS_EDITOR& AForm, const char* AField, const QString& AText) {
        QWidget& Widget = Control(AForm, AField);
        if (auto* Page = qobject_cast<QWidget*>(Widget.parentWidget())) AForm.MaskEditor()->setCurrentWidget(Page);
        QTest::mouseClick(&Widget, Qt::LeftButton);
        QTest::keyClick(&Widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&Widget, AText);
        QTest::keyClick(&Widget, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // The rows of the table as sqlite3 reads them, one line a row with the fields separated by "|".
    QString Rows(const char* ATable, const char* AFields) const {
        return SiteShell(QStringLiteral("SELECT %1 FROM QUARVO_LOC_%2 ORDER BY RECID")
                             .arg(QLatin1String(AFields), QLatin1String(ATable)));
    }

    QTemporaryDir FSources;
};

// The ways of looking at a record that the view made, then going back to the general data to edit a remark.
TEST_F(UntypedRecordsTest, ARecordOnlyLookedAtIsNotStoredWhenAnotherChangeIsSaved) {
    struct Case {
        const char* Name;
        std::vector<int> Look; // the buttons clicked to look at the record and back
        const char* Table;
    };
    const Case Cases[] = {
        {"layers in read mode", {LayersButton, GeneralDataButton, EditButton}, "QVBLAYER"},
        {"layers in edit mode", {EditButton, LayersButton, GeneralDataButton}, "QVBLAYER"},
        {"layers saved in their view", {EditButton, LayersButton, SaveButton, GeneralDataButton}, "QVBLAYER"},
        {"edit mode ended in the layers",
         {EditButton, LayersButton, EditButton, GeneralDataButton, EditButton},
         "QVBLAYER"},
        {"well general data in read mode",
         {WellButton, WellGeneralDataButton, GeneralDataButton, EditButton},
         "QVBWELL"},
        {"well general data in edit mode",
         {EditButton, WellButton, WellGeneralDataButton, GeneralDataButton},
         "QVBWELL"},
    };
    // a borehole of its own for each case: the fixture's three and more
    for (int i = 4; i <= int(std::size(Cases)); ++i) AddBorehole(QStringLiteral("BH %1").arg(i));
    int Number = 1;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBAS_EDITOR& Form = Open(Number);
        for (const int Button : C.Look) {
            Click(Form, Button);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(Form.IsInEditMode());
        ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::GenData_Editor);
        Type(Form, "REMARKS", QStringLiteral("Looked at only"));
        Click(Form, SaveButton);
        EXPECT_EQ(SiteShell(QStringLiteral("SELECT REMARKS FROM QUARVO_LOC_QVBHEAD WHERE LOCID = %1").arg(Number)),
                  QStringLiteral("Looked at only"))
            << Shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(SiteShell(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_%1 WHERE LOCID = %2")
                                .arg(QLatin1String(C.Table))
                                .arg(Number)),
                  QStringLiteral("0"));
        Click(Form, EditButton);
        ++Number;
    }
}

TEST_F(UntypedRecordsTest, TheFirstLayerTypedIsStoredWithTheDefaults) {
    TBAS_EDITOR& Form = Open(1);
    Click(Form, LayersButton);
    ASSERT_EQ(qobject_cast<QLineEdit*>(&Control(Form, "GENESIS"))->text(), QStringLiteral("unknown"))
        << "the layer shows the defaults";
    Click(Form, EditButton);
    Type(Form, "DEPTH", QStringLiteral("2.5"));
    Type(Form, "GEOLUNIT", QStringLiteral("Holocene"));
    Click(Form, SaveButton);
    EXPECT_EQ(Rows("QVBLAYER", "DEPTH, GEOLUNIT, GENESIS"), QStringLiteral("2.5|Holocene|unknown"))
        << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Rows("QVBLAYER", "LAYERREM").isEmpty()) << "the moment of the layer's making";

    // the next layer is made by "next" and left untyped: it is not stored, the first stays
    Click(Form, NextButton);
    ASSERT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 1);
    Click(Form, EditButton);
    EXPECT_EQ(Rows("QVBLAYER", "DEPTH, GEOLUNIT, GENESIS"), QStringLiteral("2.5|Holocene|unknown"))
        << Shown.join(QLatin1Char('\n')).toStdString();
}

} // namespace

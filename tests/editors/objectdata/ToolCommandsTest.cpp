// The tool commands of the object data editor opened from the real main window: the short-cut list, the document
// manager for the object or a sample, the graphics window, the new object through the editor, the coordinate
// transformation, the jump to a grid row's object, the graphic preview's state and the link button's choice.
#include "editors/EditorTestSupport.h"
#include "editors/measurement/MesEditorFixture.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "editors/objectdata/IQuarvoDocumentManagerCall.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TDLG_CoordCalculator.h"
#include "editors/objectdata/TDlgSelIInv.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The document manager as the editor sees it: it remembers what it was given.
class TTestDocumentManager : public TTestMethodForm, public IQuarvoDocumentManagerCall {
public:
    using TTestMethodForm::TTestMethodForm;
    void SetCallFromBaseEdit() override { FromEditor = true; }
    void SetPrimaryParams(const TDocumentManagerParams& AParams) override { Params = AParams; }
    bool FromEditor = false;
    TDocumentManagerParams Params;
};

QList<TTestDocumentManager*>& Managers() {
    static QList<TTestDocumentManager*> List;
    return List;
}

class ToolCommandsTest : public EditorTest {
protected:
    // The test document manager is registered before the main window takes the window classes.
    void SetUp() override {
        Managers().clear();
        FClasses = std::make_unique<TScopedMethodWindowClasses>(
            std::initializer_list<const char*>{"TADCMan"}, [](QWidget* AOwner) -> TQuarvoMethodForm* {
                auto* Manager = new TTestDocumentManager(AOwner);
                Managers() << Manager;
                return Manager;
            });
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        FClasses.reset();
        Managers().clear();
    }

private:
    std::unique_ptr<TScopedMethodWindowClasses> FClasses;
};

} // namespace

TEST_F(ToolCommandsTest, TheShortCutListNamesTheConfiguredEntryFieldHelpKey) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    QuarvoConfig->GetConfigSystem()->LongHelpShortCut = 114;
    const QString Text = Form->ShortCutText();
    EXPECT_TRUE(Text.contains(QStringLiteral("\r\nCtrl+F3:\t\t\t") + GetText(2939) + QStringLiteral("\r\n")))
        << Text.toStdString();
    EXPECT_TRUE(Text.startsWith(GetText(2932) + QStringLiteral(":\t\t\t") + GetText(2934))) << "the mask's pages first";
    EXPECT_TRUE(Text.contains(QStringLiteral("F3:\t\t\t") + GetText(2187)));
    Shown.clear();
    ASSERT_TRUE(Form->ToolButton(144)->isEnabled());
    Form->ToolButton(144)->click();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown.first().contains(GetText(2939)));
}

TEST_F(ToolCommandsTest, TheDocumentManagerOpensForTheFocusedSampleWithItsMeasuringPoint) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Sample_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Sample_Editor);
    ASSERT_NE(Form->ObjectGrid(), nullptr);
    ASSERT_EQ(Form->ObjectGrid()->FocusedQuarvoRecord(), nullptr);
    Form->Action_Documents();
    EXPECT_TRUE(Managers().isEmpty()) << "no focused sample, no documents";

    TQClass_Table* Samples = Form->QuarvoObject()->TABLES_TableNeeded(QStringLiteral("QVBSMPL"));
    TQClass_Record* Sample = Samples->AppendRecord();
    Sample->SetValue(QStringLiteral("INVID"), QStringLiteral("TST0010001PRB001"));
    Sample->SetValue(QStringLiteral("INVNAME"), QStringLiteral("S 1"));
    Form->ChangeEditorType(TObjectEditorType::GenData_Editor);
    Form->ChangeEditorType(TObjectEditorType::Sample_Editor);
    ASSERT_NE(Form->ObjectGrid(), nullptr);
    Form->ObjectGrid()->SetFocusedQuarvoRecordIndex(0);
    ASSERT_NE(Form->ObjectGrid()->FocusedQuarvoRecord(), nullptr);
    Form->Action_Documents();
    ASSERT_EQ(Managers().size(), 1) << Shown.join('/').toStdString();
    const TTestDocumentManager& Manager = *Managers().first();
    EXPECT_TRUE(Manager.FromEditor);
    EXPECT_EQ(Manager.Params.ProjectID, EditorProjectID);
    EXPECT_EQ(Manager.Params.INVID, QStringLiteral("TST0010001PRB001"));
    EXPECT_EQ(Manager.Params.LinkKind, 6);
    EXPECT_EQ(Manager.Params.LinkName, QStringLiteral("S 1"));
    EXPECT_EQ(Manager.Params.Database, &Database());
}

// In the filter details of a well the documents belong to the filter shown in the mask, not to the object.
class WellDocumentsTest : public MesEditorFixtureOn<ToolCommandsTest> {};

TEST_F(WellDocumentsTest, TheFilterDetailsOpenTheDocumentsOfTheShownFilter) {
    AddFilterWell();
    StartAt(FilterNode(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Well_Editor);
    Form->Action_WellDetail(8);
    ASSERT_EQ(Form->WellDetailType(), 8);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    ASSERT_NE(Form->MaskEditor()->CurrentRecord(), nullptr);
    Form->Action_Documents();
    ASSERT_EQ(Managers().size(), 1) << Shown.join('/').toStdString();
    const TTestDocumentManager& Manager = *Managers().first();
    EXPECT_EQ(Manager.Params.LinkKind, 6);
    EXPECT_EQ(Manager.Params.INVID, Filters[1]);
    EXPECT_EQ(Manager.Params.LinkName, QStringLiteral("F2"));

    // a filter without its measuring-point id has no documents
    Managers().clear();
    Form->MaskEditor()->CurrentRecord()->SetValue(QStringLiteral("INVID"), QString());
    Form->Action_Documents();
    EXPECT_TRUE(Managers().isEmpty());
}

TEST_F(ToolCommandsTest, GraphicsAndNewObjectPostTheirCodesToTheMainWindow) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    TMainWindowStub Stub;
    QWidget* Main = ApplicationMainForm;
    ApplicationMainForm = &Stub;
    Form->Action_ShowGraphics();
    Form->Action_NewObject();
    ApplicationMainForm = Main;
    const QList<QPair<WPARAM, LPARAM>> Posted = Stub.Posted();
    ASSERT_EQ(Posted.size(), 2);
    EXPECT_EQ(Posted[0], (QPair<WPARAM, LPARAM>{2, LPARAM(TMethodIdent::CWT_GrfMain)}));
    EXPECT_EQ(Posted[1].first, WPARAM(21));
    EXPECT_TRUE(Form->QuarvoObject()->LastLayerDepthChecked);
}

// Code 21 from the editor: without unique object numbers the borehole query creates an object of its type, and
// the editor opens on it.
TEST_F(ToolCommandsTest, ANewObjectThroughTheEditorIsMadeInTheQueryOfItsType) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    ASSERT_NE(Editor(), nullptr);
    const int Before = Query().Count();
    Editor()->Action_NewObject();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(Query().Count(), Before + 1) << Shown.join('/').toStdString();
}

// The coordinate command: Yes takes the calculator's point into the object and the general-data mask shows it, No
// changes nothing.
TEST_F(ToolCommandsTest, TheCoordinateCommandPassesTheConvertedPointToTheMask) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    Form->Action_EditStart();
    ASSERT_TRUE(Form->InEditMode());
    ASSERT_NE(Form->MaskEditor(), nullptr);
    Form->QuarvoObject()->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), 25832, true);
    Form->SetControlStatus();
    ASSERT_TRUE(Form->ToolButton(193)->isEnabled()) << "a known coordinate system";
    for (const bool Accept : {false, true}) {
        SCOPED_TRACE(Accept ? "Yes" : "No");
        QStringList Asked;
        ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
            if (auto* Calculator = qobject_cast<TDLG_CoordCalculator*>(&ADialog)) {
                Calculator->Edit_OutputX->setText(QStringLiteral("3500123.5"));
                Calculator->Edit_OutputY->setText(QStringLiteral("5600456.25"));
                Calculator->Edit_OutputEPSG->setText(QStringLiteral("31467"));
                return int(mrOk);
            }
            Asked << DialogText(ADialog);
            return int(Accept ? mrYes : mrNo);
        });
        Form->ToolButton(193)->click();
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked.first().contains(GetText(11139)));
        TQClass_QuarvoEditObject& Object = *Form->QuarvoObject();
        EXPECT_EQ(Object.GENDATA_GetX() == 3500123.5, Accept);
        if (Accept) {
            EXPECT_DOUBLE_EQ(Object.GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")), 5600456.25);
            EXPECT_EQ(Object.GENDATA_GetEPSG(), 31467);
            const TQClass_Record* Shown = Form->MaskEditor()->CurrentRecord();
            ASSERT_NE(Shown, nullptr);
            EXPECT_DOUBLE_EQ(Shown->GetValue(QStringLiteral("XCOORD")).toDouble(), 3500123.5);
        }
    }
}

// In the query grid: the jump selects the focused row's object in the tree; the preview buttons keep their state
// for the user.
TEST_F(ToolCommandsTest, TheJumpSelectsTheGridRowsObjectAndThePreviewsRememberTheirState) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->GenDataGrid(), nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Form->GenDataGrid()->SetFocusedQuarvoRecordIndex(1);
    TQClass_QuarvoEditObject* Row = Form->FocusedGridObject();
    ASSERT_NE(Row, nullptr);
    // the editor lets go of the grid's objects when the tree selection moves
    const QString ProjectID = Row->ProjectID();
    const int ObjectID = int(Row->ObjectID());
    ASSERT_TRUE(Form->ToolButton(188)->isEnabled());
    Form->ToolButton(188)->click();
    EXPECT_EQ(Window->QOM_GetSelectedNode(), Query().GetLocationNode(ProjectID, ObjectID));

    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Layer_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Layer_Editor);
    for (const bool Down : {true, false}) {
        Form->ToolButton(126)->setChecked(Down);
        Form->Action_Previews(126);
        EXPECT_EQ(UserRegReadBool(QLatin1String(EditorRegistryKey), QLatin1String(EditorRegistrySection),
                                  QStringLiteral("GraphicPreview"), !Down),
                  Down);
    }
}

// The link button for the record's own measuring point in the object-link kind offers the object's measuring point
// under the long name of the link table's fifth field, and hands back the chosen id and name.
TEST_F(ToolCommandsTest, TheLinkButtonOffersTheObjectsOwnMeasuringPoint) {
    TQClass_TableStructure* Structure = Database().ObjectTypeDefinitions()->AddStructure_PrepareForGraphic(
        QStringLiteral("QVBORE"), QStringLiteral("QVBLINK"), QStringLiteral("QVBLINK"), 12, 0, 0);
    const TQClass_TableStructure* Fields = GetSystemStructure(QStringLiteral("LNKREG"));
    ASSERT_NE(Structure, nullptr);
    ASSERT_NE(Fields, nullptr);
    Structure->GetFieldDefs()->FreeAll();
    Structure->GetFieldDefs()->AddCollectionClassItems(Fields->GetFieldDefs());
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::ObjectLink_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::ObjectLink_Editor) << Shown.join('\n').toStdString();
    QString Caption;
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto* Choice = qobject_cast<TDlgSelIInv*>(&ADialog);
        if (!Choice) return int(mrCancel);
        Caption = Choice->windowTitle();
        Choice->ButtonOKClick();
        return Choice->result();
    });
    QString Inv;
    QString InvT;
    ASSERT_TRUE(Form->Event_DefineLink(TLinkDialogType::ldt_Parent, Inv, InvT));
    EXPECT_EQ(Caption, GetTextFmt(2221, {Structure->GetFieldDefs()->FieldDef(4)->Field_LocalizedLong()}));
    EXPECT_EQ(Inv, Form->QuarvoObject()->INVID_GetLocationINVID().left(16));
    EXPECT_EQ(InvT, Form->QuarvoObject()->GENDATA_GetLongName());
}

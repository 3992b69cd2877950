// The kinds of the object data editor: changing the kind and the view each kind builds, the change between the
// query grid and a single object, the enabling of the tools by state, and the title line and status bar.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_UnitSystems.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QLineEdit>
#include <QTest>

#include <set>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Class data of a result table that note the interface language while the class editor connects them; with Fail
// set their editor hook raises.
class LanguageProbe : public TQ_Quarvo {
    QUARVO_CLASS(LanguageProbe, TQ_Quarvo)
public:
    // The language is noted before the throw, so a run that fails leaves an entry as well. The
    // language test counts on that entry in its final list.
    void AfterInitEditor() override {
        SeenLanguages.push_back(CurrentUILanguage);
        if (Fail) throw Exception(QStringLiteral("probe failed"));
    }
    // Kept per class, not per instance: the test hands its probe over to the table and reads the
    // result here. Entries pile up over all connections until a test clears the list.
    static inline std::vector<TResourceLanguage> SeenLanguages;
    // Stays set until it is reset, so a test that turns it on has to turn it off again before the
    // next class editor is built.
    static inline bool Fail = false;
};
QUARVO_CLASS_IMPL(LanguageProbe)

class EditorKindsTest : public EditorTest {
protected:
    // A structure of the table type added to the borehole type (as a graphic's table is added).
    void AddBoreholeTable(const char* ADescriptor, quint16 ATableType) {
        // A failing ASSERT returns from this helper only, and the calling test runs on. The
        // descriptor is passed twice, so a table added here carries the same text in both places,
        // which is why a tool tip can later be compared with "GWLEVELS".
        ASSERT_NE(Database().ObjectTypeDefinitions()->AddStructure_PrepareForGraphic(
                      QStringLiteral("QVBORE"), QLatin1String(ADescriptor), QLatin1String(ADescriptor), ATableType,
                      0, 0),
                  nullptr);
    }
    // A missing grid and a grid without a table both give an empty string, so a comparison with a
    // table name fails cleanly instead of following a null pointer.
    static QString GridTable(const TQuarvoCxGrid* AGrid) {
        return AGrid && AGrid->QuarvoRootLevelView()->QuarvoTable()
                   ? AGrid->QuarvoRootLevelView()->QuarvoTable()->TableDescriptor()
                   : QString();
    }
};

// One form is taken through the kinds in sequence, and each stage starts from the state the stage
// before it left. Moving a block changes what the later checks see.
TEST_F(EditorKindsTest, EachKindBuildsItsViewAndTheKindButtonsFollowTheObjectType) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // isVisibleTo asks whether the button would show if the form were shown, so the check does not
    // depend on the test window really being on screen.
    EXPECT_TRUE(Form->ToolButton(151)->isVisibleTo(Form));
    EXPECT_TRUE(Form->ToolButton(156)->isVisibleTo(Form)) << "QVBORE has samples";
    EXPECT_FALSE(Form->ToolButton(152)->isVisibleTo(Form)) << "no 1:n table yet";
    EXPECT_FALSE(Form->ToolButton(159)->isVisibleTo(Form)) << "no result table yet";

    Form->ChangeEditorType(TObjectEditorType::Sample_Editor);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::Sample_Editor);
    // The view of the previous kind is gone after the change, so a mask editor pointer fetched
    // earlier must not be used any longer.
    EXPECT_EQ(Form->MaskEditor(), nullptr);
    EXPECT_EQ(GridTable(Form->ObjectGrid()), QStringLiteral("QVBSMPL"));
    EXPECT_EQ(QuarvoInputMaskRegistration->LastUsedSampleTable, QStringLiteral("QVBSMPL"));
    // The table name is part of the settings name, so the view settings of one sample table are
    // kept apart from those of another table.
    EXPECT_EQ(Form->ObjectGrid()->QuarvoRootLevelView()->ViewSettingsName(),
              QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:QVBSMPL"));
    EXPECT_TRUE(Form->ToolButton(156)->isChecked());
    EXPECT_FALSE(Form->ToolButton(151)->isChecked());
    EXPECT_EQ(Form->ToolButton(122)->toolTip(), GetText(5157));

    // a 1:n table and a result table for the borehole type: the next object shows them
    AddBoreholeTable("GWLEVELS", 16);
    // The last number is the table type and decides which kind offers the table: GWLEVELS with 16
    // turns up under the 1:n kind, RESULTS with 37 under the result tables.
    AddBoreholeTable("RESULTS", 37);
    StartAt(Borehole(2), TMethodIdent::CWT_BASEditor);
    // Starting at another object reuses the open form. The rest of the test relies on this, as it
    // goes on using the pointer fetched for the first borehole.
    ASSERT_EQ(Editor(), Form);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::Sample_Editor) << "the kind stays when the type allows it";
    Form->ChangeEditorType(TObjectEditorType::One2N_Editor);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::One2N_Editor);
    EXPECT_EQ(GridTable(Form->ObjectGrid()), QStringLiteral("GWLEVELS"));
    EXPECT_TRUE(Form->ToolButton(152)->isVisibleTo(Form));
    EXPECT_TRUE(Form->ToolButton(159)->isVisibleTo(Form));
    EXPECT_EQ(Form->ToolButton(152)->toolTip(), QStringLiteral("GWLEVELS")) << "the 1:n tables by their names";

    Form->ChangeEditorType(TObjectEditorType::DynMesData_Editor);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::DynMesData_Editor);
    EXPECT_EQ(Form->ObjectGrid(), nullptr);
    ASSERT_NE(Form->ClassEditor(), nullptr);
    EXPECT_TRUE(Form->ClassEditor()->isVisibleTo(Form));
    EXPECT_FALSE(Form->findChild<QWidget*>(QStringLiteral("ControlBar2"))->isVisibleTo(Form))
        << "the vertical tool bar is hidden for result tables";
    // F3 checks the result tables' input all the same
    EXPECT_FALSE(Form->KeyDown(Qt::Key_F3, Qt::NoModifier)) << "not outside edit mode";
    // The same button switches edit mode on and off. The second click below leaves edit mode
    // again, so that the following kind changes start from a form that is not editing.
    QTest::mouseClick(Form->ToolButton(102), Qt::LeftButton);
    ASSERT_TRUE(Form->InEditMode());
    EXPECT_TRUE(Form->KeyDown(Qt::Key_F3, Qt::NoModifier));
    QTest::mouseClick(Form->ToolButton(102), Qt::LeftButton);
    ASSERT_FALSE(Form->InEditMode());

    // a kind the object type does not offer builds nothing and is not ready
    Form->ChangeEditorType(TObjectEditorType::GWSingle_Editor);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::NoEditor);
    EXPECT_EQ(Form->ClassEditor(), nullptr);

    // After a kind that built nothing the form must still be usable: a valid kind builds its view
    // again and brings back the tool bar that the result tables had hidden.
    Form->ChangeEditorType(TObjectEditorType::GenData_Editor);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    EXPECT_TRUE(Form->findChild<QWidget*>(QStringLiteral("ControlBar2"))->isVisibleTo(Form));
}

// The class editor of a result table is made in the data-input language; the interface language comes back after
// it, also when the class data raise while they are connected, and stays untouched with an automatic input language.
TEST_F(EditorKindsTest, TheClassEditorIsMadeInTheDataInputLanguage) {
    AddBoreholeTable("RESULTS", 37);
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    TQClass_Table* Results = Form->QuarvoObject()->TABLES_TableNeeded(QStringLiteral("RESULTS"));
    ASSERT_NE(Results, nullptr);
    // The probe has to be in place before the kind is changed, because its hook runs while the
    // class editor is being connected to the table.
    Results->SetTableClassData(CreateRoot<LanguageProbe>());
    // The list is static and is compared as a whole at the end, so entries from before this test
    // would break the comparison.
    LanguageProbe::SeenLanguages.clear();
    // Two different languages are needed to tell a switch from no switch. Both globals are put
    // back when the test ends, also when an ASSERT leaves it early.
    const ScopedValue Interface(CurrentUILanguage, TResourceLanguage::gstr_german);
    const ScopedValue Input(DataInputLanguage, TResourceLanguage::gstr_english);

    Form->ChangeEditorType(TObjectEditorType::DynMesData_Editor);
    ASSERT_NE(Form->ClassEditor(), nullptr);
    EXPECT_EQ(CurrentUILanguage, TResourceLanguage::gstr_german);

    // Going back to the general data first makes the next change build the class editor anew.
    // Without this step the hook would have no new connection to report.
    Form->ChangeEditorType(TObjectEditorType::GenData_Editor);
    LanguageProbe::Fail = true;
    // The error is expected to come out through ChangeEditorType. The language therefore has to be
    // restored while the exception passes, not only on the normal way out.
    EXPECT_ANY_THROW(Form->ChangeEditorType(TObjectEditorType::DynMesData_Editor));
    LanguageProbe::Fail = false;
    EXPECT_EQ(CurrentUILanguage, TResourceLanguage::gstr_german) << "put back after the error";

    Form->ChangeEditorType(TObjectEditorType::GenData_Editor);
    DataInputLanguage = TResourceLanguage::gstr_automatic;
    Form->ChangeEditorType(TObjectEditorType::DynMesData_Editor);
    // One entry for each of the three connections: English for the normal run, English for the run
    // that raised, German for the automatic input language, where the interface language was left
    // as it was.
    EXPECT_EQ(LanguageProbe::SeenLanguages,
              (std::vector{TResourceLanguage::gstr_english, TResourceLanguage::gstr_english,
                           TResourceLanguage::gstr_german}));
    EXPECT_EQ(CurrentUILanguage, TResourceLanguage::gstr_german);
}

// A tool whose command the editor does not run yet is never enabled, whatever the state table says.
TEST_F(EditorKindsTest, OnlyToolsWithACommandAreEnabled) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    QList<int> EnabledTags;
    // The tag numbers have gaps, so the button is tested for null before it is asked for its
    // state.
    for (int Tag = 101; Tag <= 193; ++Tag)
        if (const TQuarvoToolButton* Button = Form->ToolButton(Tag); Button && Button->isEnabled()) EnabledTags << Tag;
    // The rule holds in one direction only: an enabled tool must have a command, while a tool with
    // a command may well be disabled by the state.
    for (const int Tag : EnabledTags) EXPECT_TRUE(EditorToolCommandBuilt(Tag)) << "tag " << Tag;
    EXPECT_TRUE(EnabledTags.contains(146)) << "Help";
    EXPECT_TRUE(EnabledTags.contains(156)) << "the sample kind";
    EXPECT_TRUE(EnabledTags.contains(102)) << "editing";
    EXPECT_TRUE(EnabledTags.contains(155)) << "the layer kind";
    EXPECT_TRUE(EnabledTags.contains(117)) << "the input-mask choice";
    EXPECT_TRUE(EnabledTags.contains(187)) << "the input-language choice";
    EXPECT_FALSE(EnabledTags.contains(181)) << "the style choice, without a ground description";
    EXPECT_EQ(Form->GetControlStatus(181), 0);
}

TEST_F(EditorKindsTest, TheQueryGridOpensTheFocusedRowsObjectAndTakesItsDataBack) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    TQuarvoCxGrid* Grid = Form->GenDataGrid();
    ASSERT_NE(Grid, nullptr);
    // Index -1 takes the focus off every row. The pending events are then processed so that the
    // form has reacted to the move before its state is read.
    Grid->SetFocusedQuarvoRecordIndex(-1);
    QCoreApplication::processEvents();
    ASSERT_EQ(Form->FocusedGridObject(), nullptr);
    EXPECT_FALSE(Form->ToolButton(155)->isEnabled()) << "no object at hand";

    // without a focused row nothing changes
    Form->ChangeEditorType(TObjectEditorType::Layer_Editor);
    EXPECT_EQ(Form->CurrentEditorType(), TObjectEditorType::GenDataGrid_Editor);
    EXPECT_EQ(Form->GenDataGrid(), Grid);
    // The refused change must not leave the layer button pressed: the checked button still has to
    // match the kind that is really shown.
    EXPECT_TRUE(Form->ToolButton(192)->isChecked());
    EXPECT_FALSE(Form->ToolButton(155)->isChecked());

    // Record indexes start at 0, so index 1 is the second row, "BH 2". The same index is used
    // below to find the row in the summary table.
    Grid->SetFocusedQuarvoRecordIndex(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form->ToolButton(151)->isEnabled());
    Form->ChangeEditorType(TObjectEditorType::GenData_Editor);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    ASSERT_NE(Form->QuarvoObject(), nullptr);
    EXPECT_EQ(Form->QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 2"));
    // Hidden, not destroyed: the same grid pointer is checked now and again after the way back, so
    // the query's grid is not built a second time.
    EXPECT_FALSE(Grid->isVisibleTo(Form)) << "the grid is only hidden";
    EXPECT_EQ(Form->GenDataGrid(), Grid);

    // the edited object's general data go back into its row
    Form->QuarvoObject()->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("BH 2 deepened"), true);
    // The return to the grid is the step that carries the edit over. The object is let go by then,
    // so the new name can only be checked in the summary table.
    Form->ChangeEditorType(TObjectEditorType::GenDataGrid_Editor);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenDataGrid_Editor);
    EXPECT_EQ(Form->GenDataGrid(), Grid);
    EXPECT_TRUE(Grid->isVisibleTo(Form));
    EXPECT_EQ(Form->QuarvoObject(), nullptr);
    const TQClass_Table* Summary = Form->SummaryGenDataTable();
    const int Field = Summary->TableStructure()->FieldDefs()->FindFieldIndex(QStringLiteral("LONGNAME"));
    // A field that is not found would give a negative index, and GetValue must not be called with
    // it.
    ASSERT_GE(Field, 0);
    EXPECT_EQ(Summary->GetRecord(1)->GetValue(Field), QStringLiteral("BH 2 deepened"));
    // The neighbouring row is the counter-check: the data went into the row of the edited object
    // and nowhere else.
    EXPECT_EQ(Summary->GetRecord(0)->GetValue(Field), QStringLiteral("BH 1"));
}

TEST_F(EditorKindsTest, TheTitleLineNamesAReadOnlyObjectItsProjectUnitSystemAndMask) {
    // This setting is plain text, which the title shows as it stands. The inner block further down
    // sets an identifier instead, which the title has to turn into a name.
    const ScopedValue Units(CurrentUnitSystem, QStringLiteral("SI (metric)"));
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // The bit is added to the options already set. As it is changed directly on the open object,
    // the title and the tool states have to be brought up to date by hand afterwards.
    Form->QuarvoObject()->LocRegOptions |= 1;
    Form->SetControlText();
    EXPECT_EQ(Form->CaptionPanel()->Caption(),
              QStringLiteral("  BH 1  (Read only)     (Test site - TST001)    Borehole  -  Unit system: SI (metric)"
                             "  -  Input form: ") +
                  Form->MaskEditor()->InputMask()->Name());
    EXPECT_EQ(Form->StatusPanelText(0), QString()) << "no record counter for the general data";
    {
        // a unit system of the program by its name
        const QString Metric = QStringLiteral("{75B31B90-E720-4986-83C8-099AAD85F1A7}");
        const QString Name = QuarvoUnitSystemsHolder->GetUnitSystemName(Metric);
        // With an empty name the text searched for would shrink to the label and its separators,
        // and the check would no longer prove that the name was looked up.
        ASSERT_FALSE(Name.isEmpty());
        const ScopedValue Known(CurrentUnitSystem, Metric);
        Form->SetControlText();
        EXPECT_TRUE(Form->CaptionPanel()->Caption().contains(QStringLiteral("  -  ") + GetTextColonSpace(8621) + Name +
                                                              QStringLiteral("  -  ")))
            << Form->CaptionPanel()->Caption().toStdString();
        Form->SetControlText();
    }
    EXPECT_EQ(Form->ToolButton(102)->toolTip(), GetText(2138));
    Form->SetControlStatus();
    EXPECT_FALSE(Form->ToolButton(102)->isEnabled()) << "a read-only object cannot be edited";

    // a grid kind: the table's name
    Form->ChangeEditorType(TObjectEditorType::Sample_Editor);
    EXPECT_TRUE(Form->CaptionPanel()->Caption().startsWith(
        QStringLiteral("  BH 1  (Read only)     (Test site - TST001)    ")))
        << Form->CaptionPanel()->Caption().toStdString();
    // The title of a grid ends with the unit system: the input form part seen with the general
    // data is missing, since no mask is shown.
    EXPECT_TRUE(Form->CaptionPanel()->Caption().endsWith(QStringLiteral("  -  Unit system: SI (metric)")));
}

TEST_F(EditorKindsTest, CoordinateSystemsAreKnownByTheirEPSGCode) {
    // The caller owns the returned coordinate system. A code that finds nothing, such as 0, gives
    // null, so the result has to be tested before its members are read.
    const std::unique_ptr<TCoordinateSystem> Utm = GetCoordinateSystemByEPSG(25832);
    ASSERT_NE(Utm, nullptr);
    EXPECT_FALSE(Utm->Unknown);
    EXPECT_TRUE(Utm->Name.contains(QStringLiteral("UTM zone 32N"))) << Utm->Name.toStdString();
    EXPECT_EQ(GetCoordinateSystemByEPSG(0), nullptr);
    EXPECT_TRUE(KnownCoordinateSystem(25832));
    EXPECT_FALSE(KnownCoordinateSystem(0));
    EXPECT_FALSE(KnownCoordinateSystem(999999));

    // the object's code decides the coordinate tool; outside edit mode it is off either way
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    // The code is stored as field text and read back as a number: "25832" becomes 25832.
    Form->QuarvoObject()->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("25832"), true);
    EXPECT_EQ(Form->QuarvoObject()->GENDATA_GetEPSG(), 25832);
    EXPECT_FALSE(Form->ToolState().KnownEPSG);
    EXPECT_FALSE(Form->ToolButton(193)->isEnabled());
}

// A new object is offered for an object type of the program's system library, not for one that only the
// database knows.
TEST_F(EditorKindsTest, ANewObjectNeedsTheObjectTypeInTheSystemLibrary) {
    SiteObjectFixture Other;
    ASSERT_TRUE(Database().OBJECTTYPE_Register(QLatin1String(SiteObjectFixture::ObjectType), &Other.Definitions(), {}));
    // This is the premise of the test. If the system library knew the type too, the disabled
    // button at the end would say nothing about a type known only to the database.
    ASSERT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false),
              nullptr);
    const int Number = AddObject(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("T 1"));
    // both shown in the sample grid (the test type has no general-data form)
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Sample_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Sample_Editor);
    // The borehole is the counterpart: same form, same kind, tool enabled. When the tool is off
    // for the second object, the object type is what makes the difference.
    EXPECT_TRUE(Form->ToolButton(135)->isEnabled()) << "a borehole";
    TQOMDB_Object* Node = Query(QString()).GetLocationNode(EditorProjectID, Number);
    ASSERT_NE(Node, nullptr);
    StartAt(*Node, TMethodIdent::CWT_BASEditor);
    ASSERT_EQ(Form->QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("T 1"));
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Sample_Editor);
    EXPECT_FALSE(Form->ToolButton(135)->isEnabled()) << "a type of this database only";
}

// The general-data grid of a query shows the short help of the focused cell's mask field.
TEST_F(EditorKindsTest, TheQueryGridShowsTheShortHelpOfItsMask) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->GenDataGrid(), nullptr);
    // The help text is set on the mask the registration hands out, after the grid was opened. The
    // open grid is expected to show it, so both have to work with the same mask.
    TQClass_Mask* Mask = QuarvoInputMaskRegistration->LoadQuarvoEditMask(
        QStringLiteral("QVBORE"), TQuarvoMaskType::qmaskt_GeneralData, TMaskSelectionOptions{});
    ASSERT_NE(Mask, nullptr);
    Mask->FindItem_Edit(QStringLiteral("LONGNAME"))
        ->ShortHelpLocalizeStrings()
        ->SetString(TResourceLanguage::gstr_english, QStringLiteral("The name of the borehole"));
    TQuarvoCxTableView* View = Form->GenDataGrid()->QuarvoRootLevelView();
    Form->GenDataGrid()->SetFocusedQuarvoRecordIndex(1);
    // The help belongs to a cell, so a row and a field both need the focus. The field is looked up
    // by name because its position in the table may change.
    View->SetFocusedFieldIndex(View->QuarvoTable()->FindFieldIndex(QStringLiteral("LONGNAME")));
    QCoreApplication::processEvents();
    Form->SetControlText();
    EXPECT_EQ(Form->StatusPanelText(1), QStringLiteral("The name of the borehole"));
}

// A language change reaches the grids: the sample grid's headers in the new data-input language, the grid not
// painted between the window's before and after.
TEST_F(EditorKindsTest, ALanguageChangeRenamesTheGridColumns) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    // the sample name in French, in the object's own copy of the sample structure
    TQClass_Table* Samples = Form->QuarvoObject()->TABLES_TableNeeded(QStringLiteral("QVBSMPL"));
    ASSERT_NE(Samples, nullptr);
    // The French name has to be in the structure before the grid is built. It stays out of sight
    // at first, as the headers start out with "Sample name".
    Samples->OwnTableStructure()
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("INVNAME"))
        ->Field_LongLocalizeStrings()
        ->SetString(TResourceLanguage::gstr_france, QStringLiteral("Nom de l'échantillon"));
    Form->ChangeEditorType(TObjectEditorType::Sample_Editor);
    ASSERT_NE(Form->ObjectGrid(), nullptr);
    // The captions are read from the model on each call, so the same helper serves before and
    // after the change. They are joined into one string to be searched and printed on failure.
    const auto Headers = [Form] {
        QStringList Captions;
        const QAbstractItemModel* Model = Form->ObjectGrid()->QuarvoRootLevelView()->MainView()->model();
        for (int c = 0; c < Model->columnCount(); ++c) Captions << Model->headerData(c, Qt::Horizontal).toString();
        return Captions.join(QLatin1Char('|'));
    };
    ASSERT_TRUE(Headers().contains(QStringLiteral("Sample name"))) << Headers().toStdString();
    const ScopedValue Input(DataInputLanguage, TResourceLanguage::gstr_france);
    // The widget is remembered across the whole change, so the grid has to rename its columns in
    // place. Replacing the view would leave this pointer dangling.
    QWidget* Painted = Form->ObjectGrid()->QuarvoRootLevelView()->MainView();
    // The three calls belong together in this order. The first one switches painting off and it is
    // on again after the last, so a missing last call would leave the grid frozen.
    Form->BeforeLanguageChanged();
    EXPECT_FALSE(Painted->updatesEnabled());
    Form->LanguageChanged();
    Form->AfterLanguageChanged();
    EXPECT_TRUE(Painted->updatesEnabled());
    EXPECT_TRUE(Headers().contains(QStringLiteral("Nom de l'échantillon"))) << Headers().toStdString();
}

// ---- the enabling table

using enum TObjectEditorType;

// Gives the common base of the cases. Fields not set here keep the defaults of the struct, so each
// case spells out only what it is about.
TEditorToolState State(TObjectEditorType AReady, bool AEditMode) {
    TEditorToolState S;
    S.HasDatabase = true;
    S.Ready = AReady;
    S.EditMode = AEditMode;
    return S;
}

// The range is wider than the expected tags, which run from 101 to 244, so a tool enabled by
// mistake just outside them shows up as well.
std::set<int> Enabled(const TEditorToolState& AState) {
    std::set<int> Tags;
    for (int Tag = 100; Tag <= 250; ++Tag)
        if (EditorToolEnabled(Tag, AState)) Tags.insert(Tag);
    return Tags;
}

// These tags are expected as a block: in the cases below either all of them are enabled or none.
const std::set<int> KindTags = {127, 151, 152, 153, 154, 155, 156, 157, 158, 159};

std::set<int> Joined(std::initializer_list<std::set<int>> ASets) {
    std::set<int> All;
    for (const std::set<int>& Set : ASets) All.insert(Set.begin(), Set.end());
    return All;
}

TEST(EditorToolStatus, EachStateEnablesTheToolsOfItsTerms) {
    // These need a database but no ready editor. Without a database even they are off, as the
    // first case shows.
    const std::set<int> Always = {116, 146, 187};
    // shown, not editing: layout, edit, previews, kinds, shortcuts, well buttons
    const std::set<int> ShownSingle = Joined({Always, KindTags, {101, 102, 126, 143, 144, 160, 161, 162, 163, 164, 166}});

    struct Case {
        const char* Name;
        TEditorToolState State;
        std::set<int> Expected;
    };
    // Made from a ready, editing state on purpose, so that only the missing database can explain
    // the empty set.
    TEditorToolState NoDatabase = State(GenData_Editor, true);
    NoDatabase.HasDatabase = false;
    TEditorToolState GridRow = State(GenDataGrid_Editor, false);
    GridRow.FocusedObject = true;
    GridRow.QueryNode = true;
    GridRow.HasCurrentGrid = true;
    // Copied from the focused row, so the two cases differ in two flags only. Without an object
    // the kind buttons and 188 go; with edit mode 103, 104 and 125 come.
    TEditorToolState GridEditing = GridRow;
    GridEditing.EditMode = true;
    GridEditing.FocusedObject = false;
    TEditorToolState Defaults = State(GenData_Editor, true);
    Defaults.EditDefaults = true;
    // Edit mode is set although the table cannot be written. Tools 102, 103 and 104 are expected
    // to be off all the same, so the write right counts for more than the mode.
    TEditorToolState ReadOnlyTable = State(Sample_Editor, true);
    ReadOnlyTable.Writable = false;
    ReadOnlyTable.HasCurrentGrid = true;
    // Compared with plain editing of the general data, the two flags together add exactly 189 and
    // 193.
    TEditorToolState Coordinates = State(GenData_Editor, true);
    Coordinates.KnownEPSG = true;
    Coordinates.GeometryPanel = true;
    TEditorToolState DataSequences = State(DataSeq_Editor, true);
    DataSequences.DSFree7 = false;
    DataSequences.SelectedDS = 1;
    DataSequences.WritableSelectedDS = 1;
    // Starts from the data sequences state, so the changed type and list flags account for the one
    // tag that is added, 132.
    TEditorToolState Register = DataSequences;
    Register.DSTypeDPOrPCPT = true;
    Register.DSListEmpty = false;
    TEditorToolState Object = State(GenData_Editor, false);
    Object.CanCreateObject = true;
    Object.Documents = true;

    // The expected sets are complete, so a tool that is enabled too much fails a case just like
    // one that is missing. A new tool has to be entered in each state that enables it.
    const Case Cases[] = {
        {"no database", NoDatabase, {}},
        {"not ready", State(NoEditor, false), Always},
        {"general data, read", State(GenData_Editor, false), Joined({ShownSingle, {117}})},
        {"general data, editing", State(GenData_Editor, true),
         Joined({ShownSingle, {103, 104, 117, 119, 125, 128, 129, 132, 167, 179}})},
        {"general data, editing, EPSG known and a map", Coordinates,
         Joined({ShownSingle, {103, 104, 117, 119, 125, 128, 129, 132, 167, 179, 189, 193}})},
        {"single object with new-object and document rights", Object, Joined({ShownSingle, {117, 135, 145}})},
        {"query grid with a focused object", GridRow, Joined({Always, KindTags, {101, 102, 117, 144, 160, 161, 162, 163, 164, 166, 185, 188, 191, 192}})},
        {"query grid editing without a focused object", GridEditing,
         Joined({Always, {101, 102, 103, 104, 117, 125, 144, 160, 161, 162, 163, 164, 166, 185, 191, 192}})},
        {"project defaults: nothing is shown, so nothing edits", Defaults, Joined({Always, {102, 117, 119, 125, 144}})},
        {"read-only sample table, editing", ReadOnlyTable,
         Joined({Always, KindTags, {101, 126, 128, 143, 144, 160, 161, 162, 163, 164, 166, 167, 179, 185}})},
        {"data sequences: register forbids new records", DataSequences,
         Joined({ShownSingle, {103, 104, 125, 128, 130, 131, 133, 134, 167, 179, 244}})},
        {"data sequences of type dp or pcpt", Register,
         Joined({ShownSingle, {103, 104, 125, 128, 130, 131, 132, 133, 134, 167, 179, 244}})},
    };
    for (const Case& C : Cases) EXPECT_EQ(Enabled(C.State), C.Expected) << C.Name;
}

TEST(EditorToolStatus, RecordToolsFollowTheMaskOrGridAndTheWellAndLayerButtonsTheirKind) {
    // This one state is changed step by step, and later checks rest on the flags set before them.
    // Only flags meant to stay should be set in between.
    TEditorToolState S = State(Layer_Editor, true);
    S.CanPrev = true;
    S.CanAdd = true;
    S.LayerVersions = true;
    S.LayerComponents = true;
    EXPECT_TRUE(EditorToolEnabled(120, S));
    EXPECT_FALSE(EditorToolEnabled(121, S));
    EXPECT_TRUE(EditorToolEnabled(122, S));
    EXPECT_TRUE(EditorToolEnabled(190, S));
    EXPECT_TRUE(EditorToolEnabled(169, S));
    EXPECT_FALSE(EditorToolEnabled(171, S)) << "the title data are shown";
    // Only this flag changes between the two checks of 171, so it alone decides between off and
    // on.
    S.SVZTitleDown = false;
    EXPECT_TRUE(EditorToolEnabled(171, S));
    // a mask editor whose current layer takes no sub-layers
    S.SubLayersEnabled = false;
    EXPECT_FALSE(EditorToolEnabled(171, S));
    EXPECT_FALSE(EditorToolEnabled(172, S));
    // Sub-layers are allowed again before the defaults flag is set, so they cannot be the reason
    // that 190, enabled further up, is now off.
    S.SubLayersEnabled = true;
    S.EditDefaults = true;
    EXPECT_FALSE(EditorToolEnabled(190, S));
    // the filter button of the well construction is never enabled here: the piezometer check decides it
    TEditorToolState Well = State(Well_Editor, true);
    // The detail value decides about the input-mask choice: 117 is enabled with 8 and disabled
    // with 4, the kind and edit mode being the same.
    Well.WellDetail = 8;
    EXPECT_FALSE(EditorToolEnabled(165, Well));
    EXPECT_TRUE(EditorToolEnabled(117, Well));
    Well.WellDetail = 4;
    EXPECT_FALSE(EditorToolEnabled(117, Well));
    // The pumping test tool does not need edit mode: the state is built with it switched off.
    EXPECT_TRUE(EditorToolEnabled(173, State(Pumpingtest_Editor, false)));
    TEditorToolState Pumping = State(Pumpingtest_Editor, false);
    Pumping.HNMTitleDown = false;
    EXPECT_FALSE(EditorToolEnabled(117, Pumping));
}

} // namespace

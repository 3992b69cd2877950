// The measurement editor opened from the real main window: its node checks, its pages on a measuring point of a
// borehole with two filters and records in two data types, the start by another program (code 43), the remembered
// measurement program and the check that guards a page change.
#include "editors/measurement/MesEditorFixture.h"

#include "base/QuarvoLanguages.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "tables/TQClass_MesValueExtension.h"

#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "core/TQ_ClassRegistry.h"
#include "pages/grain/TQFRM_GrainAlluviumAnalysis.h"
#include "pages/grain/TQFRM_GrainChartSetup.h"
#include "pages/grain/TQFRM_GrainFilterAnalysis.h"
#include "pages/grain/TQFRM_GrainMain.h"
#include "pages/grain/TQFRM_PolyCurve.h"
#include "primitives/TQClass_PolyPoints.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QPainter>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace quarvo::test {
namespace {

// The tests use the fixture's real window, database and user settings. AddFilterWell gives the
// first filter two GWL records and one QGW record, and the second filter one GWL record. The
// record counts 2, 1 and 3 expected in these tests all come from that data, so a change to it
// shifts them.
class MesEditorWindowTest : public MesEditorFixture {
protected:
    // A grain-size configuration file where the system configuration names it: the pages only ask for it.
    static void WriteGrainConfFile() {
        // The file is created empty, as opening it for writing is enough to make it exist. A
        // failed assertion here only returns from this helper; the calling test records the
        // failure but runs on.
        const QString Name = MesEditGrainConfFile();
        ASSERT_FALSE(Name.isEmpty());
        QDir().mkpath(QFileInfo(Name).absolutePath());
        QFile File(Name);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    }
};

TEST_F(MesEditorWindowTest, AMeasuringPointOpensOnePagePerDataTypeWithTheRecordsOfTheFirstInTheGrid) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    EXPECT_TRUE(Editor.isVisible());
    // Qt::Widget has the value 0, so this holds only when the window bit is clear: the editor is
    // embedded in the main window and is not a window of its own.
    EXPECT_EQ(Editor.windowFlags() & Qt::Window, Qt::Widget);
    EXPECT_FALSE(Editor.ToolBar_INVType()->isVisible());
    EXPECT_EQ(PageCaptions(Editor), QStringList({QStringLiteral("Groundwater levels"),
                                                 QStringLiteral("Groundwater analysis")}));
    TMES_EditorPage* First = Editor.ActivePage();
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->CBMesProgram->currentText(), GetText(6568));
    ASSERT_NE(Editor.EditGrid(), nullptr);
    // the records of this filter only
    const TQClass_Table* Loaded = Editor.ActiveDBDataType()->LoadedDataTypeTable();
    ASSERT_EQ(Loaded->RecordCount(), 2);
    EXPECT_EQ(Loaded->GetRecord(0)->GetValue(0), Filters[0]);
    // The layout key is put together from the data type, the measurement program and the parameter
    // group. NULL is the stored form of the "all parameters" program and LVL is the group shown,
    // so each combination keeps its own column layout.
    EXPECT_EQ(Editor.EditGrid()->QuarvoRootLevelView()->ViewSettingsName(),
              QStringLiteral("ChildWindows\\MesEdit\\GWL|ViewSettings|NULL:LVL"));
    EXPECT_EQ(Editor.CaptionPanel()->Caption(), QStringLiteral("  ") + GetText(6210));
    {
        // ScopedValue puts the old unit system back at the end of the block. The caption is
        // composed only on request, hence the explicit SetControlText. It has to show a readable
        // text for the unit system, so it must not end with the raw identifier.
        ScopedValue Metric(CurrentUnitSystem, QStringLiteral("{75B31B90-E720-4986-83C8-099AAD85F1A7}"));
        Editor.SetControlText();
        EXPECT_TRUE(Editor.CaptionPanel()->Caption().startsWith(QStringLiteral("  ") + GetText(6210) +
                                                                 QStringLiteral("  -  ") + GetTextColonSpace(8621)))
            << Editor.CaptionPanel()->Caption().toStdString();
        EXPECT_FALSE(Editor.CaptionPanel()->Caption().endsWith(CurrentUnitSystem));
    }

    // the second page loads its own data type when it is chosen
    Editor.EditorPages()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("QGW"));
    ASSERT_NE(Editor.EditGrid(), nullptr);
    EXPECT_EQ(Editor.ActiveDBDataType()->LoadedDataTypeTable()->RecordCount(), 1);

    // The other command number opens the same class.
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
    FilterNode(1).TreeViewUI_SelectNode();
    Window->QOM_StartMethod(TMethodIdent::CWT_GTEditor, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    QCoreApplication::processEvents();
    EXPECT_NE(qobject_cast<TMES_Editor*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GTEditor)), nullptr);
}

// The grid's columns, laid out before the editor's window is shown, are as wide as their headers and their values:
// the client width of a grid not yet shown narrows none of them.
TEST_F(MesEditorWindowTest, TheColumnsAreAsWideAsTheirHeadersAndValues) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    QCoreApplication::processEvents();
    ASSERT_NE(Editor.EditGrid(), nullptr);
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    QStringList Cut;
    int Columns = 0;
    // The view paints its columns in two bands, fixed and scrolling. Each is a table view with its
    // own model and widths, so both are measured, and a band that is not shown is left out.
    for (QTableView* Band : {View.FixedView(), View.MainView()}) {
        if (!Band->isVisible()) continue;
        QStyleOptionViewItem Option;
        Option.initFrom(Band);
        for (int c = 0; c < Band->model()->columnCount(); ++c) {
            if (Band->isColumnHidden(c)) continue;
            ++Columns;
            // The needed width starts from the header's size hint and grows to the widest cell
            // hint of the column. With a header of 60 and cells of 45 and 72, the column needs 72;
            // a width of 70 would be listed as "name: 70 < 72".
            int Needed = Band->horizontalHeader()->sectionSizeHint(c);
            for (int r = 0; r < Band->model()->rowCount(); ++r)
                Needed = std::max(Needed, Band->itemDelegateForIndex(Band->model()->index(r, c))
                                              ->sizeHint(Option, Band->model()->index(r, c))
                                              .width());
            if (Band->columnWidth(c) < Needed)
                Cut << QStringLiteral("%1: %2 < %3")
                           .arg(Band->model()->headerData(c, Qt::Horizontal).toString())
                           .arg(Band->columnWidth(c))
                           .arg(Needed);
        }
    }
    // This guards against an empty pass: if no column were visible, the list of cut columns would
    // be empty too and the next check would prove nothing.
    EXPECT_GE(Columns, 3);
    EXPECT_EQ(Cut, QStringList());
}

TEST_F(MesEditorWindowTest, NodesWithoutMeasurementDataShowWhy) {
    // a database node
    TMES_Editor& Editor = OpenAt(Site());
    // The plain hint for an unsuitable node stands in angle brackets, while the two messages about
    // missing data types further down are compared without them.
    EXPECT_EQ(Editor.LabMessage()->text(), QLatin1Char('<') + GetText(4717) + QLatin1Char('>'));
    EXPECT_EQ(Editor.PageCount(), 0);
    // an object of a database without data types: the manager's hint, or that it is disabled
    Editor.TreeViewChange(&Borehole(1));
    EXPECT_EQ(Editor.LabMessage()->text(), GetText(5160));
    // The flag sits on the connection, so it applies to the whole database and changes the message
    // for the next object chosen.
    Database().Connection().SetStatusFlag(QDO_Status_NoDataTypeManager);
    Editor.TreeViewChange(&Borehole(2));
    EXPECT_EQ(Editor.LabMessage()->text(), GetText(7533));
    EXPECT_TRUE(GetText(7533).contains(QStringLiteral("Contact your Quarvo administrator")));
    // a language change empties the message
    Editor.LanguageChanged();
    EXPECT_TRUE(Editor.LabMessage()->text().isEmpty());
}

TEST_F(MesEditorWindowTest, AReadOnlyDataTypeKeepsTheEditButtonUp) {
    AddFilterWell();
    TQClass_MeasurementDataType& Levels = *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(
        QStringLiteral("GWL"));
    // The option is a bit position, so it is shifted and or-ed in to keep the other options. It
    // has to be set before the editor opens, since the page is built from the data type.
    Levels.SetOptions(Levels.Options() | (1u << TQClass_MeasurementDataType::obReadOnly));
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    ASSERT_TRUE(Editor.HasEditor());
    EXPECT_TRUE(Editor.IsPageReadOnly());
    EXPECT_FALSE(Editor.ToolButton(102)->isEnabled());
    // Both ways into edit mode are tried, setting the button and calling BeginEditing directly.
    // Neither may leave the button down or the editor in edit mode.
    Editor.SetEditModeButton(true);
    Editor.BeginEditing();
    EXPECT_FALSE(Editor.ToolButton(102)->isChecked());
    EXPECT_FALSE(Editor.IsInEditMode());
    // the other page may be edited
    Editor.EditorPages()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Editor.IsPageReadOnly());
    EXPECT_TRUE(Editor.ToolButton(102)->isEnabled());
}

TEST_F(MesEditorWindowTest, AnObjectNodeOffersTheInvestigationTypesAndAMeasuringPointDoesNot) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    EXPECT_FALSE(Editor.ToolBar_INVType()->isVisible());
    // The well was written to the database by AddFilterWell, so the tree is refreshed before its
    // node is looked up. A node pointer fetched before the refresh should not be relied on
    // afterwards.
    Query().Refresh(true, false);
    TQOMDB_Object* Well = Query().GetLocationNode(EditorProjectID, WellNumber);
    ASSERT_NE(Well, nullptr);
    Editor.TreeViewChange(Well);
    EXPECT_TRUE(Editor.ToolBar_INVType()->isVisible());
    QStringList Entries;
    for (int i = 0; i < Editor.CmBInvTypes()->count(); ++i) Entries << Editor.CmBInvTypes()->itemText(i);
    EXPECT_TRUE(Entries.contains(QStringLiteral("Well screen"))) << Entries.join(QLatin1Char('|')).toStdString();
    // choosing the filters shows their data types, with the records of both filters
    Editor.CmBInvTypes()->setCurrentIndex(int(Entries.indexOf(QStringLiteral("Well screen"))));
    QCoreApplication::processEvents();
    ASSERT_EQ(Editor.PageCount(), 2);
    // The descriptor is given in lower case here and in upper case elsewhere, so the lookup is
    // expected to ignore case.
    Editor.EditorPages()->setCurrentIndex(Editor.FindPageIndex(QStringLiteral("gwl")));
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    // Two records of the first filter and one of the second: the object node gathers the measuring
    // points of the chosen investigation type, where a filter node loads its own records only.
    EXPECT_EQ(Editor.ActiveDBDataType()->LoadedDataTypeTable()->RecordCount(), 3);
}

TEST_F(MesEditorWindowTest, StartParametersOpenTheEditorAndThePasswordIsNeverStored) {
    AddFilterWell();
    // The start text takes the measuring points as one identifier per line, each ended by a line
    // feed. Only the second filter is handed over, so a single GWL record is expected.
    PostStart(StartText(Filters[1] + QLatin1Char('\n')));
    TMES_Editor* Editor = MesEditor();
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(Editor->MesEditMode, TMES_EditMode::tmemNoQOMSmpid);
    // Only the data type named in the start text gets a page, although the filter node itself
    // would offer two.
    EXPECT_EQ(PageCaptions(*Editor), QStringList({QStringLiteral("Groundwater levels")}));
    ASSERT_NE(Editor->ActiveDBDataType(), nullptr);
    EXPECT_EQ(Editor->ActiveDBDataType()->LoadedDataTypeTable()->RecordCount(), 1);
    // The password is looked for in each place that could carry it on: the parsed parameters,
    // their text form, the parameters the main window keeps for the method and, after closing, the
    // settings file.
    EXPECT_TRUE(Editor->StartParams.Password.isEmpty());
    EXPECT_FALSE(Editor->StartParams.Text().contains(QStringLiteral("Secret-4711")));
    EXPECT_FALSE(Window->MethodParamsText().contains(QStringLiteral("Secret-4711")));
    // no layout is stored in parameter mode
    EXPECT_TRUE(Editor->EditGrid()->QuarvoRootLevelView()->ViewSettingsName().isEmpty());

    // A second start only brings the open editor to the front.
    PostStart(StartText(Filters[0] + QLatin1Char('\n')));
    // The open editor keeps its own parameters. The second start named the first filter, but the
    // list still holds the second one.
    EXPECT_EQ(MesEditor(), Editor);
    EXPECT_EQ(Editor->StartParams.ObjIDs.Strings(0), Filters[1]);
    // Code 61 makes the editor let go of the handed-over points.
    SendMessage(Window.get(), MQ3_Message, 61, 0);
    // The message is sent, not posted, so it has been handled when the call returns and the result
    // can be checked without processing events.
    EXPECT_EQ(Editor->PageCount(), 0);
    EXPECT_EQ(Editor->StartParams.ObjIDs.Count(), 0);

    // The editor is closed and the events are processed before the settings file is read, so that
    // what the editor stores on closing is included in the search.
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
    QCoreApplication::processEvents();
    QFile Settings(QuarvoRegistryFile());
    ASSERT_TRUE(Settings.open(QIODevice::ReadOnly));
    const QByteArray Stored = Settings.readAll();
    // Finding the editor's own key shows that its settings did reach the file. Without this, the
    // missing password would also be explained by an empty or unrelated file.
    EXPECT_TRUE(Stored.contains("MesEdit"));
    EXPECT_FALSE(Stored.contains("Secret-4711"));
}

TEST_F(MesEditorWindowTest, FaultyStartParametersAreRefused) {
    AddFilterWell();
    // Each faulty text is made from a valid one by a single replacement, so only one thing is
    // wrong per case. If a replaced piece were no longer part of the start text, the start would
    // succeed and the page count below would report it.
    const QString Point = Filters[0] + QLatin1Char('\n');
    const struct {
        const char* Name;
        QString Text;
        QString Message; // empty: refused without a message
    } Cases[] = {
        {"no objects", StartText(QString()), GetText(7880)},
        {"an unknown database", QString(StartText(Point)).replace(QStringLiteral("=Site"), QStringLiteral("=Nowhere")),
         Format(GetText(2354), {QStringLiteral("Nowhere")})},
        {"no investigation type", QString(StartText(Point)).replace(QStringLiteral("INVTYPE=FIL"), QString()), {}},
        {"an unknown data type", QString(StartText(Point)).replace(QStringLiteral("=GWL"), QStringLiteral("=XYZ")), {}},
        {"an investigation type the database lacks",
         QString(StartText(Point)).replace(QStringLiteral("=FIL"), QStringLiteral("=ZZZ")), {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The list of shown messages is shared by all cases, so it is emptied before each start;
        // otherwise a message of an earlier case could satisfy or break the check of a later one.
        Shown.clear();
        PostStart(Case.Text);
        const QString Messages = Shown.join(QLatin1Char('\n'));
        if (Case.Message.isEmpty())
            EXPECT_TRUE(Messages.isEmpty()) << Messages.toStdString();
        else
            EXPECT_TRUE(Messages.contains(Case.Message)) << Messages.toStdString();
        // An error leaves no window; a refusal leaves an empty one.
        TMES_Editor* Editor = MesEditor();
        // The same flag decides both results: a case with an expected message must leave no
        // editor, and a case without one must leave an editor with no pages.
        EXPECT_EQ(Editor != nullptr, Case.Message.isEmpty());
        if (!Editor) continue;
        EXPECT_EQ(Editor->PageCount(), 0);
        EXPECT_EQ(Editor->LabMessage()->text(), QLatin1Char('<') + GetText(4717) + QLatin1Char('>'));
        // The editor has to be gone before the next case, because a start with an open editor only
        // brings that one to the front and would not read the new parameters.
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
        QCoreApplication::processEvents();
        FreeReleasedForms();
    }
}

TEST_F(MesEditorWindowTest, AProgramThatNoLongerExistsFallsBackToAllParameters) {
    AddFilterWell();
    const QString Key = QStringLiteral("ChildWindows\\MesEdit");
    // A program name that matches no entry is stored before the editor opens. Opening then has to
    // do two things: choose the entry for all parameters and overwrite the stale name with NULL,
    // so that the next start finds a valid setting.
    UserRegWriteString(Key, QStringLiteral("GWL"), QStringLiteral("MesProg"), QStringLiteral("Gone"));
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    EXPECT_EQ(Editor.ActivePage()->CBMesProgram->currentText(), GetText(6568));
    EXPECT_EQ(UserRegReadString(Key, QStringLiteral("GWL"), QStringLiteral("MesProg"), QString()),
              QStringLiteral("NULL"));

    // "<used parameters>" is remembered by its kind and shows only the fields holding a value
    Editor.ActivePage()->CBMesProgram->setCurrentIndex(Editor.ActivePage()->CBMesProgram->findText(GetText(7775)));
    QCoreApplication::processEvents();
    EXPECT_EQ(UserRegReadString(Key, QStringLiteral("GWL"), QStringLiteral("MesProg"), QString()),
              QStringLiteral("UsedCols"));
    ASSERT_NE(Editor.EditGrid(), nullptr);
    const TQClass_Table& Table = *Editor.ActiveDBDataType()->LoadedDataTypeTable();
    // The identifiers in the view's field list are indexes into the table's field definitions,
    // which is how the names are found. The expected outcome is DEPTHW shown, as it holds
    // readings, and LEVELW left out.
    TQClass_IDList& Fields = *Editor.EditGrid()->QuarvoRootLevelView()->FieldList();
    QStringList ShownFields;
    for (int i = 0; i < Fields.Count(); ++i)
        ShownFields << Table.TableStructure()->GetFieldDefs()->FieldDef(int(Fields.GetID(i)))->Field_Name();
    EXPECT_TRUE(ShownFields.contains(QStringLiteral("DEPTHW")));
    EXPECT_FALSE(ShownFields.contains(QStringLiteral("LEVELW")));
}

TEST_F(MesEditorWindowTest, APendingValidationMessageKeepsThePageAndTheEditMode) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    ASSERT_TRUE(Editor.HasEditor());
    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    EXPECT_EQ(Editor.ToolButton(102)->toolTip(), GetText(2445));
    // The replaced handler declares every record invalid. Any action that first has to post or
    // check the grid's record is therefore refused until the handler is taken away again.
    Editor.EditGrid()->QGrid_OnRecordValidate = [](TObject*, TQClass_Table*, TQClass_Record*, TQClass_IDList*,
                                                   TTQ_ValidInfo& AInfo) { AInfo.IsValid = false; };
    Shown.clear();
    Editor.EditorPages()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // The tab index has already moved when the check refuses, so the editor must set it back. The
    // index and the active data type are both compared, because the two could otherwise drift
    // apart.
    EXPECT_EQ(Editor.EditorPages()->currentIndex(), 0);
    EXPECT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("GWL"));
    EXPECT_FALSE(Shown.isEmpty());
    // releasing the edit button keeps the editor in edit mode as well
    Editor.ToolButton(102)->click();
    EXPECT_TRUE(Editor.IsInEditMode());

    // With the handler gone the same click succeeds, which shows that only the failed validation
    // had kept the edit mode. The button's tooltip follows the mode: text 2445 while editing, text
    // 6188 otherwise.
    Editor.EditGrid()->QGrid_OnRecordValidate = nullptr;
    Editor.ToolButton(102)->click();
    EXPECT_FALSE(Editor.IsInEditMode());
    EXPECT_EQ(Editor.ToolButton(102)->toolTip(), GetText(6188));
}

// Leaving a page lets go of its grid's records: the value-extension frame shows none of them, and the stored state
// of a record is read from the database again when the page comes back.
TEST_F(MesEditorWindowTest, LeavingAPageForgetsTheRecordsOfItsGrid) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    TMES_EditorPage& Levels = *Editor.ActivePage();
    ASSERT_EQ(Levels.DataType->Descriptor(), QStringLiteral("GWL"));
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    const int Row = 1;
    // The click makes this record the current one, and the value-extension frame takes it over
    // from the grid. Without it the frame would be empty from the start, and its being empty later
    // would prove nothing.
    ClickCell(View, QStringLiteral("DEPTHW"), Row);
    // The reference is used again after two page changes, so the loaded table has to keep this
    // record object alive while its page is left and reopened.
    TQClass_Record& Record = *View.RecordOfViewRow(Row);
    ASSERT_EQ(Levels.ExtFrame->CurrentRecord(), &Record);
    const int Depth = Record.FindFieldIndex(QStringLiteral("DEPTHW"));
    // This first request makes the editor fetch the stored state before the reading changes. Only
    // then does the later value 9.25 show that the fetched copy was dropped and read anew.
    ASSERT_NE(Editor.MacroParser_OnGetOriginalRecord(nullptr, &Record), nullptr);
    // someone else changes the reading meanwhile
    auto Changed = CreateRoot<TQClass_Record>();
    // The change is made on a copy and written straight to the database, past the editor. The
    // record in the grid keeps its old value, so 9.25 can only come from a new read.
    Changed->AssignValues(&Record);
    Changed->SetValueReal(Depth, 9.25);
    CreateRoot<TQClass_DBData_Measurements>()->MesRecordAction(Database(), *Levels.DataType, *Changed,
                                                               TExeCmdAction::tecmd_update, {});

    QTabBar& Tabs = *Editor.EditorPages()->tabBar();
    // A mouse click on the tab bar takes the same way as a user's page change, including the focus
    // leaving the grid, which setting the index in code would not cover.
    QTest::mouseClick(&Tabs, Qt::LeftButton, {}, Tabs.tabRect(Editor.FindPageIndex(QStringLiteral("QGW"))).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(Editor.ActivePage()->DataType->Descriptor(), QStringLiteral("QGW"));
    EXPECT_EQ(Levels.ExtFrame->CurrentRecord(), nullptr);
    QTest::mouseClick(&Tabs, Qt::LeftButton, {}, Tabs.tabRect(Editor.FindPageIndex(QStringLiteral("GWL"))).center());
    QCoreApplication::processEvents();
    TQClass_Record* Original = Editor.MacroParser_OnGetOriginalRecord(nullptr, &Record);
    ASSERT_NE(Original, nullptr);
    // 9.25 is 37/4 and so has an exact binary form; the strict comparison needs no tolerance.
    EXPECT_EQ(Original->GetValueReal(Depth), 9.25);
}

// A change of the data-input language re-localises the grid's headers and the value-extension frame.
TEST_F(MesEditorWindowTest, ALanguageChangeRelocalisesTheGridAndTheValueFrame) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    TQClass_FieldDef& Depth = *View.QuarvoTable()->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTHW"));
    // The German name is added to the field definition after the grid was built. The header must
    // not show it yet, which the check before the language switch makes sure of.
    Depth.Field_LongLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Abstich"));
    TQFRM_MesValueExtension& Frame = *Editor.ActivePage()->ExtFrame;
    // The label gets a text that LanguageChanged has to overwrite. If the frame were not reached
    // by the change, this text would stay and the last check would fail.
    Frame.LMesChar->SetCaption(QStringLiteral("Zusatzzeichen:"));
    // The band and the column are looked up at each call, so no position from before the language
    // change is reused if the headers were rebuilt.
    const auto Header = [&] {
        QTableView& Band = BandOf(View, QStringLiteral("DEPTHW"));
        return Band.model()->headerData(View.ColumnByFieldName(QStringLiteral("DEPTHW")), Qt::Horizontal).toString();
    };
    ASSERT_FALSE(Header().contains(QStringLiteral("Abstich")));
    // The global input language is switched only for the rest of this test; ScopedValue restores
    // it even when a check ends the test early.
    ScopedValue German(DataInputLanguage, TResourceLanguage::gstr_german);
    Editor.LanguageChanged();
    EXPECT_TRUE(Header().contains(QStringLiteral("Abstich"))) << Header().toStdString();
    EXPECT_EQ(Frame.LMesChar->Caption(), GetTextColon(7403));
}

// A value with a comment carries the red mark in the corner of its cell; the grid keeps the plausibility warnings
// for the preview instead of a message after each post.
TEST_F(MesEditorWindowTest, AValueWithACommentIsMarkedInItsCell) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    EXPECT_FALSE(Editor.EditGrid()->ShowRecordWarnings);
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    TQClass_Record& Record = *View.RecordOfViewRow(0);
    // The comment is put on the value directly, without an edit in the grid. The mark must
    // therefore come from the record's state at the time of painting.
    Record.GetValueExtWrite(Record.FindFieldIndex(QStringLiteral("DEPTHW")))->SetMesComment(QStringLiteral("checked"));
    // the cell as its band paints it
    QTableView& Band = BandOf(View, QStringLiteral("DEPTHW"));
    const QModelIndex Index = Band.model()->index(0, View.ColumnByFieldName(QStringLiteral("DEPTHW")));
    // The cell is painted into an image of its own with a white ground, so that the result depends
    // neither on the screen nor on neighbouring cells.
    QImage Cell(80, 20, QImage::Format_ARGB32);
    Cell.fill(Qt::white);
    {
        // The painter lives in its own block, so it has finished with the image before the pixels
        // are read.
        QPainter Painter(&Cell);
        QStyleOptionViewItem Option;
        Option.initFrom(Band.viewport());
        Option.rect = Cell.rect();
        Band.itemDelegateForIndex(Index)->paint(&Painter, Option, Index);
    }
    // In the 80 by 20 image this is pixel (78, 1), just inside the top right corner. The opposite
    // corner, pixel (1, 18), must not be red, so a cell filled with red would fail.
    EXPECT_EQ(Cell.pixelColor(Cell.width() - 2, 1), QColor(255, 0, 0));
    EXPECT_NE(Cell.pixelColor(1, Cell.height() - 2), QColor(255, 0, 0));
}

TEST_F(MesEditorWindowTest, AParameterGroupTabShowsItsFieldsAndIsRemembered) {
    AddFilterWell();
    // This second QGW record of the filter gives the page two rows, so that index 1 can take the
    // focus further down. It also puts a value into FE, a field of another group than TEMPW.
    WriteRecords(QStringLiteral("QGW"), {{Filters[0], "FE", 0.25}});
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    Editor.EditorPages()->setCurrentIndex(Editor.FindPageIndex(QStringLiteral("QGW")));
    QCoreApplication::processEvents();
    TMES_EditorPage& Page = *Editor.ActivePage();
    ASSERT_EQ(Page.StfGroups->count(), 3);
    EXPECT_TRUE(Page.StfGroups->isVisible());
    // The names are collected anew at each call, because changing the tab or the option can
    // replace the grid's field list.
    const auto GridFields = [&] {
        const TQClass_Table& Table = *Editor.ActiveDBDataType()->LoadedDataTypeTable();
        QStringList Names;
        TQClass_IDList& Fields = *Editor.EditGrid()->QuarvoRootLevelView()->FieldList();
        for (int i = 0; i < Fields.Count(); ++i)
            Names << Table.TableStructure()->GetFieldDefs()->FieldDef(int(Fields.GetID(i)))->Field_Name();
        return Names;
    };
    EXPECT_TRUE(GridFields().contains(QStringLiteral("TEMPW")));
    EXPECT_FALSE(GridFields().contains(QStringLiteral("FE")));
    // Row 1 is focused instead of row 0, which a new grid might choose anyway. Finding the index
    // still at 1 after the tab change shows that the focus was carried over.
    Editor.EditGrid()->SetFocusedQuarvoRecordIndex(1);
    Page.StfGroups->setCurrentIndex(1);
    QCoreApplication::processEvents();
    ASSERT_NE(Editor.EditGrid(), nullptr);
    EXPECT_TRUE(GridFields().contains(QStringLiteral("FE")));
    EXPECT_FALSE(GridFields().contains(QStringLiteral("TEMPW")));
    EXPECT_EQ(Editor.EditGrid()->FocusedQuarvoRecordIndex(), 1);
    // The group is stored by its key MET and not by its tab position, and the same key ends the
    // name of the layout. Each group thus keeps its own columns.
    EXPECT_EQ(UserRegReadString(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("QGW"),
                                QStringLiteral("ParameterGroup"), QString()),
              QStringLiteral("MET"));
    EXPECT_EQ(Editor.EditGrid()->QuarvoRootLevelView()->ViewSettingsName(),
              QStringLiteral("ChildWindows\\MesEdit\\QGW|ViewSettings|NULL:MET"));

    // A record that cannot be posted keeps the tab that the grid shows.
    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    Editor.EditGrid()->QGrid_OnRecordValidate = [](TObject*, TQClass_Table*, TQClass_Record*, TQClass_IDList*,
                                                   TTQ_ValidInfo& AInfo) { AInfo.IsValid = false; };
    QTest::mouseClick(Page.StfGroups, Qt::LeftButton, {}, Page.StfGroups->tabRect(2).center());
    QCoreApplication::processEvents();
    // The click had moved to tab 2, so the refusal must bring back tab 1 and leave the grid with
    // the fields of that group; a tab that disagreed with the grid would mislead the user.
    EXPECT_EQ(Page.StfGroups->currentIndex(), 1);
    EXPECT_TRUE(GridFields().contains(QStringLiteral("FE")));
    // The handler is removed before the edit button is released. In the other order the release
    // would be refused too, and the editor would stay in edit mode.
    Editor.EditGrid()->QGrid_OnRecordValidate = nullptr;
    Editor.ToolButton(102)->click();

    // Without the tabs every group's fields are shown, and the choice is stored.
    Page.ShowStfGroups->setChecked(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Page.StfGroups->isVisible());
    EXPECT_TRUE(GridFields().contains(QStringLiteral("FE")));
    EXPECT_TRUE(GridFields().contains(QStringLiteral("TEMPW")));
    // The default passed here is true, so false can only have come from the stored setting.
    EXPECT_FALSE(UserRegReadBool(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("QGW"),
                                 QStringLiteral("ShowStfGrp"), true));
}

TEST_F(MesEditorWindowTest, ARefusedCheckPutsTheInvestigationTypeBack) {
    AddFilterWell();
    Query().Refresh(true, false);
    TQOMDB_Object* Well = Query().GetLocationNode(EditorProjectID, WellNumber);
    ASSERT_NE(Well, nullptr);
    TMES_Editor& Editor = OpenAt(*Well);
    const int Screens = Editor.CmBInvTypes()->findText(QStringLiteral("Well screen"));
    ASSERT_GE(Screens, 0);
    Editor.CmBInvTypes()->setCurrentIndex(Screens);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Editor.HasEditor());
    // The editor remembers the last accepted index. This is the value the box must return to when
    // a change is refused, so it is checked before and after the attempt.
    EXPECT_EQ(Editor.LastInvTypeIndex(), Screens);
    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    Editor.EditGrid()->QGrid_OnRecordValidate = [](TObject*, TQClass_Table*, TQClass_Record*, TQClass_IDList*,
                                                   TTQ_ValidInfo& AInfo) { AInfo.IsValid = false; };
    // The new index only has to differ from the current one: with the filters at 0 entry 1 is
    // chosen, with the filters at 2 entry 0. Setting the same index again would raise no change
    // and the test would check nothing.
    Editor.CmBInvTypes()->setCurrentIndex(Screens == 0 ? 1 : 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor.CmBInvTypes()->currentIndex(), Screens);
    EXPECT_EQ(Editor.LastInvTypeIndex(), Screens);
    EXPECT_TRUE(Editor.IsInEditMode());
    EXPECT_EQ(Editor.PageCount(), 2);
}

TEST_F(MesEditorWindowTest, ChangedMeasurementsRefreshTheDetailsOfTheListedPointsOrOfAll) {
    AddFilterWell();
    TQClass_ObjectDetails& Details = *Database().ObjectDetailsMeasurements();
    // Dropping the entries of both filters gives each step a known start, so that an entry found
    // afterwards was made by the call under test.
    const auto Reset = [&] {
        for (const QString& Filter : Filters) Details.DeleteINVID(Filter);
    };
    Reset();
    TStringList Listed;
    Listed.Add(Filters[0]);
    // With a list, only the points in it are refreshed, so the second filter stays without
    // details. A null list stands for all points, as the next call shows.
    FilterQuery->DBMesEditChange(&Listed);
    EXPECT_TRUE(Details.HasINVID(Filters[0]));
    EXPECT_FALSE(Details.HasINVID(Filters[1]));
    FilterQuery->DBMesEditChange(nullptr);
    EXPECT_TRUE(Details.HasINVID(Filters[1]));
    // not when the database shows no details in the tree
    Reset();
    // The setting is kept per database name. The entries were dropped just before, so an absent
    // entry means that the refresh was skipped.
    UserRegWriteBool(QStringLiteral("Database"), Database().DatabaseName(), QStringLiteral("DetailsInObjectManager"),
                     false);
    FilterQuery->DBMesEditChange(nullptr);
    EXPECT_FALSE(Details.HasINVID(Filters[0]));
}

TEST_F(MesEditorWindowTest, AGrainSizePageWithoutConfigurationFileNamesTheFile) {
    AddFilterWell();
    TQClass_MeasurementDataType& Levels = *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(
        QStringLiteral("GWL"));
    // The option turns the ordinary GWL page into one that asks for the grain-size class editor.
    // That makes the missing file matter without setting up a grain-size data type.
    Levels.SetOptions(Levels.Options() | (1u << TQClass_MeasurementDataType::obQuarvoClass));
    // a new installation brings the file
    ASSERT_TRUE(QFile::remove(MesEditGrainConfFile()));
    // The error reaches the caller (the tree's handler shows it); the window keeps no page.
    QString Message;
    // If nothing is thrown, the message stays empty and the check after the block fails, so a
    // silent success is noticed as well.
    try {
        StartAt(FilterNode(0), TMethodIdent::CWT_MESEditor);
    } catch (const EQuarvoError& E) {
        Message = E.Message;
    }
    EXPECT_TRUE(Message.contains(Format(GetText(5811), {MesEditGrainConfFile()}))) << Message.toStdString();
    // Both outcomes are allowed, no window or a window without a page; only an editor that kept a
    // usable page would be wrong.
    if (TMES_Editor* Editor = MesEditor()) {
        EXPECT_FALSE(Editor->HasEditor());
    }
}

TEST_F(MesEditorWindowTest, AGrainSizePageWithoutTheResultFieldNamesTheTableAndTheField) {
    AddFilterWell();
    TQClass_MeasurementDataType& Levels =
        *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    Levels.SetOptions(Levels.Options() | (1u << TQClass_MeasurementDataType::obQuarvoClass));
    // The file has to be there this time, otherwise the start would end with the message about the
    // file and the check for the result field would not be reached.
    WriteGrainConfFile();
    QString Message;
    try {
        StartAt(FilterNode(0), TMethodIdent::CWT_MESEditor);
    } catch (const EQuarvoError& E) {
        Message = E.Message;
    }
    EXPECT_TRUE(Message.contains(QStringLiteral("GRZRESULT"))) << Message.toStdString();
    // The text is a pattern with placeholders, so only the fixed part before the first "%s" is
    // compared. From "Table %s lacks %s", for example, it would be "Table ".
    EXPECT_TRUE(Message.contains(GetText(1919).section(QStringLiteral("%s"), 0, 0))) << Message.toStdString();
    if (TMES_Editor* Editor = MesEditor()) {
        EXPECT_FALSE(Editor->HasEditor());
        EXPECT_EQ(Editor->GrainMain(), nullptr);
    }
}

// The grain-size data type at the filters, its page chosen in the editor: the analysis in its class editor.
class MesEditorGrainPageTest : public MesEditorWindowTest {
protected:
    // The helper returns a reference, and the ASSERT macros work only in functions without a
    // return value. A failed preparation therefore throws, which ends the test with the given
    // text.
    TMES_Editor& OpenGrainPage() {
        AddFilterWell();
        TStringList InvTypes;
        InvTypes.Add(QStringLiteral("FIL"));
        const TQClass_MeasurementDataType* Grain =
            QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("G78"));
        if (!Grain || !Database().MEASUREMENTS_ROOT_AddDataType(*Grain, {}, InvTypes, nullptr))
            throw Exception(QStringLiteral("no grain-size data type"));
        // The file is written before the editor opens and before the page is chosen, as a
        // grain-size page refuses to open without it.
        WriteGrainConfFile();
        TMES_Editor& Editor = OpenAt(FilterNode(0));
        const int Index = Editor.FindPageIndex(QStringLiteral("G78"));
        if (Index < 0) throw Exception(QStringLiteral("no grain-size page"));
        Editor.EditorPages()->setCurrentIndex(Index);
        QCoreApplication::processEvents();
        return Editor;
    }
    // The G78 records of the filter in the database.
    TQClass_Table& Stored() {
        // Each call replaces the previous holder and reads the database again. The returned table
        // belongs to the holder, so a reference from an earlier call is invalid after the next
        // one, including a call made through StoredAnalysis.
        FStored = CreateRoot<TQClass_DBData_DataTypes>();
        const TQClass_MeasurementDataType& Grain =
            *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("G78"));
        TQClass_DBData_DataType& Entry = *FStored->NeedMesdataDataType(Grain, true);
        Entry.LoadDataType(Database(), Grain, Filters[0], {});
        return *Entry.LoadedDataTypeTable();
    }
    // The analysis of the first stored record, read from its class XML.
    std::unique_ptr<TQ_Quarvo> StoredAnalysis() {
        // The caller has to make sure that a record exists, because record 0 is read without a
        // check. The tests assert the record count first.
        TQClass_Table& Table = Stored();
        auto Read = CreateQuarvoClassByGUID(GrainMainClassNumber);
        Read->LoadFromClassXMLString(Table.GetRecord(0)->GetValue(Table.FindFieldIndex(QStringLiteral("GRZRESULT"))));
        return Read;
    }
    void Answer(int AResult) {
        // The handler takes the place of a modal dialog: it notes the dialog's text in Shown and
        // returns the given result at once. It stays in force until another one is set.
        ExecModalHandler = [this, AResult](QDialog& Dialog) {
            Shown << DialogText(Dialog);
            return AResult;
        };
    }

private:
    // Owns the table that Stored returns, and so decides how long that reference lives.
    std::unique_ptr<TQClass_DBData_DataTypes> FStored;
};

TEST_F(MesEditorGrainPageTest, TheAnalysisIsEditedSavedIntoItsRecordAndRestoredByUndo) {
    TMES_Editor& Editor = OpenGrainPage();
    ASSERT_NE(Editor.EditClass(), nullptr);
    EXPECT_EQ(Editor.EditGrid(), nullptr);
    ASSERT_NE(Editor.GrainMain(), nullptr);
    EXPECT_EQ(Editor.GrainMain()->ClassType()->Name, QStringLiteral("TQClass_GrainMain"));
    EXPECT_TRUE(Editor.EditClass()->isVisibleTo(Editor.ActivePage()));
    EXPECT_EQ(Editor.GetHelpID(), 11409);
    // The editor already shows an analysis although nothing is stored: opening the page creates an
    // empty one in memory, and only saving makes a record of it.
    EXPECT_EQ(Stored().RecordCount(), 0);

    // saved as the first record of the point, as class XML
    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    Editor.GrainMain()->SetPVString(2, QStringLiteral("S-17"));
    Editor.ToolButton(103)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Stored().RecordCount(), 1);
    EXPECT_EQ(StoredAnalysis()->GetPVString(2), QStringLiteral("S-17"));

    // undo asks only when the analysis changed; No keeps the change, Yes takes the saved one back
    Shown.clear();
    // Right after saving, the analysis equals its stored state, so undo ends the edit mode without
    // a question.
    Editor.ToolButton(104)->click();
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Editor.IsInEditMode());
    // The order matters. After No the editor still holds S-18 while S-17 is stored. The second
    // round sets S-18 again and must still be asked, so the comparison is made with the saved
    // analysis and not with the state at the start of the edit. Yes then brings S-17 back.
    for (const int Result : {mrNo, mrYes}) {
        Editor.ToolButton(102)->click();
        ASSERT_TRUE(Editor.IsInEditMode());
        Editor.GrainMain()->SetPVString(2, QStringLiteral("S-18"));
        Answer(Result);
        Shown.clear();
        Editor.ToolButton(104)->click();
        // Exactly one question is expected; the assertion also keeps the access to the first entry
        // from running on an empty list.
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown[0].contains(GetText(2137))) << Shown[0].toStdString();
        EXPECT_FALSE(Editor.IsInEditMode());
        EXPECT_EQ(Editor.GrainMain()->GetPVString(2),
                  Result == mrYes ? QStringLiteral("S-17") : QStringLiteral("S-18"));
    }
    // nothing of the undone edit reached the database
    EXPECT_EQ(StoredAnalysis()->GetPVString(2), QStringLiteral("S-17"));
}

TEST_F(MesEditorGrainPageTest, DeleteRemovesTheRecordAndShowsANewAnalysis) {
    TMES_Editor& Editor = OpenGrainPage();
    Editor.ToolButton(102)->click();
    Editor.GrainMain()->SetPVString(2, QStringLiteral("S-17"));
    Editor.ToolButton(103)->click();
    // A saved record has to exist here, otherwise deleting would have nothing to remove and the
    // zero below would prove nothing.
    ASSERT_EQ(Stored().RecordCount(), 1);
    Editor.ToolButton(124)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored().RecordCount(), 0);
    ASSERT_NE(Editor.EditClass(), nullptr);
    ASSERT_NE(Editor.GrainMain(), nullptr);
    EXPECT_EQ(Editor.GrainMain()->GetPVString(2), QString());
    // After the deletion the user goes on in a new, empty analysis, and the edit mode is kept so
    // that it can be filled in directly.
    EXPECT_TRUE(Editor.IsInEditMode());
    // leaving the page frees the class editor and the analyses
    Editor.EditorPages()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor.EditClass(), nullptr);
    EXPECT_EQ(Editor.GrainMain(), nullptr);
    EXPECT_NE(Editor.EditGrid(), nullptr);
}

TEST_F(MesEditorWindowTest, StartParametersFocusTheNamedSampleAndChooseTheColumnHeaders) {
    AddFilterWell();
    // the sample id of the second filter's reading
    auto Entries = CreateRoot<TQClass_DBData_DataTypes>();
    const TQClass_MeasurementDataType& Levels =
        *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    TQClass_DBData_DataType& Entry = *Entries->NeedMesdataDataType(Levels, true);
    ASSERT_TRUE(Entry.LoadDataType(Database(), Levels, Filters[1], {}));
    ASSERT_EQ(Entry.LoadedDataTypeTable()->RecordCount(), 1);
    // Column 2 of the table holds the sample identifier and column 0 the measuring point. The
    // identifier is given by the database, so it is read from the record instead of being fixed in
    // the test.
    const QString Sample = Entry.LoadedDataTypeTable()->GetRecord(0)->GetValue(2);

    // Both filters are handed over, so the table holds three records and the named sample lies
    // behind a different point than the first. The extra section asks for short names, by
    // switching the long ones off, and for units in the headers.
    PostStart(StartText(Filters[0] + QLatin1Char('\n') + Filters[1] + QLatin1Char('\n')) +
              QStringLiteral("[Params]\nJumpToSMPID=") + Sample + QStringLiteral("\nParamLongnames=0\nParamUnits=1\n"));
    TMES_Editor* Editor = MesEditor();
    ASSERT_NE(Editor, nullptr);
    ASSERT_NE(Editor->EditGrid(), nullptr);
    EXPECT_EQ(Editor->ActiveDBDataType()->LoadedDataTypeTable()->RecordCount(), 3);
    TQClass_Record* Focused = Editor->EditGrid()->FocusedQuarvoRecord();
    ASSERT_NE(Focused, nullptr);
    EXPECT_EQ(Focused->GetValue(2), Sample);
    // The sample belongs to the second filter. A grid that simply focused its first record of the
    // first filter would fail here.
    EXPECT_EQ(Focused->GetValue(0), Filters[1]);
    TQuarvoCxTableView* View = Editor->EditGrid()->QuarvoRootLevelView();
    EXPECT_TRUE(View->HeaderShortNames());
    EXPECT_TRUE(View->HeaderUnits());
    // the measuring points are those the caller named: their column cannot be edited, the values can
    Editor->ToolButton(102)->click();
    ASSERT_TRUE(Editor->IsInEditMode());
    const TQClass_Table& Table = *Editor->ActiveDBDataType()->LoadedDataTypeTable();
    EXPECT_FALSE(Editor->EditGrid()->State_CanEditCell(Focused, Table.FindFieldIndex(QStringLiteral("INVID"))));
    EXPECT_TRUE(Editor->EditGrid()->State_CanEditCell(Focused, Table.FindFieldIndex(QStringLiteral("DEPTHW"))));
}

// The sieve analysis of the grain-size page: its node shows the sieve page, the residues typed into its grid are
// saved with the record and come back when the page opens again.
TEST_F(MesEditorGrainPageTest, TheSieveResiduesOfThePageAreSavedAndShownAgain) {
    TMES_Editor& Editor = OpenGrainPage();
    // The analysis is fetched through the editor at each use, because leaving the page frees it
    // and coming back creates another object.
    const auto Analysis = [&Editor] { return dynamic_cast<TQClass_GrainMain*>(Editor.GrainMain()); };
    // The configuration is a global raw pointer. It is created only when none exists yet, and
    // release hands the ownership over to the global.
    if (!QuarvoGrainConfiguration) QuarvoGrainConfiguration = CreateRoot<TQClass_GrainConfiguration>().release();
    auto* Set = QuarvoGrainConfiguration->GetFilterSets()->AddClassToCollection<TQClass_GrainConfFilterSet>();
    Set->SetFilterSetName(QStringLiteral("Lab set"));
    // A new filter set already contains one sieve, which gets the diameter 2. With the two added
    // next, the set has sieves of 2, 0.5 and 0.063.
    Set->GetFilters()->Filter(0)->SetFilterDiameter(2);
    for (double D : {0.5, 0.063}) Set->GetFilters()->AddClassToCollection<TQClass_GrainConfFilter>()->SetFilterDiameter(D);
    // the class editor's page of the object, its node selected
    const auto PageOf = [&Editor]<class F>(TQ_Quarvo* AObject, F*) -> F* {
        Editor.EditClass()->FrameHandler()->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        for (QWidget* W : Editor.EditClass()->findChildren<QWidget*>())
            if (auto* Page = dynamic_cast<F*>(W)) return Page;
        return nullptr;
    };
    const auto SievePage = [&] {
        return PageOf(Analysis()->GetFilterAnalysis(), static_cast<TQFRM_GrainFilterAnalysis*>(nullptr));
    };
    const auto Root = [](TQFRM_GrainFilterAnalysis& APage) {
        return APage.findChild<TQuarvoCxGrid*>(QStringLiteral("RArid"))->QuarvoRootLevelView();
    };
    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    ASSERT_NE(Analysis(), nullptr);
    // a new analysis has no kind: choosing the sieve analysis asks nothing and adds its node
    TQFRM_GrainMain* Main = PageOf(Analysis(), static_cast<TQFRM_GrainMain*>(nullptr));
    ASSERT_NE(Main, nullptr);
    Main->ddl_AnalysisType->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Analysis()->GetAnalysisType(), TTrialType::an_Filter);
    TQFRM_GrainFilterAnalysis* Page = SievePage();
    ASSERT_NE(Page, nullptr);
    Page->ddl_FilterSets->setCurrentIndex(0);
    Page->tbx_ProbeWeight->SetValue(100);
    // the residues will add up to the initial weight: no sieving loss to confirm on saving
    Page->tbx_NetWeight->SetValue(40);
    // The chosen set has three sieves, and the analysis adds one more row after them, which the
    // test leaves untouched.
    ASSERT_EQ(Root(*Page)->ViewModel()->rowCount(), 4);
    // The typed column holds running sums, so the three rows get 10, 25 and 40. The view is
    // fetched again in each round, since posting a row may rebuild the grid.
    for (int Row = 0; Row < 3; ++Row) {
        TQuarvoCxTableView* View = Root(*Page);
        const QModelIndex Index = View->ViewModel()->index(Row, View->ColumnByFieldName(QStringLiteral("GFI_RemSum")));
        View->MainView()->setCurrentIndex(Index);
        View->MainView()->edit(Index);
        // The cell editor exists only while the cell is being edited. If the column did not accept
        // input there would be no widget, and the assertion stops before it is used.
        auto* Cell = qobject_cast<QLineEdit*>(View->MainView()->indexWidget(Index));
        ASSERT_NE(Cell, nullptr);
        Cell->selectAll();
        QTest::keyClick(Cell, Qt::Key_Delete);
        QTest::keyClicks(Cell, QString::number(10 + 15 * Row));
        QTest::keyClick(Cell, Qt::Key_Tab);
        // The Tab key ends the input in the cell; Post then hands the whole record over to the
        // analysis.
        View->Post();
        QCoreApplication::processEvents();
    }
    // The same check serves the analysis in memory and the one read back from the database. An
    // assertion that fails inside it leaves only the lambda, not the test.
    const auto ExpectResidues = [](const TQClass_GrainFilterAnalysis& A) {
        ASSERT_EQ(A.Filters()->Count(), 4);
        // The sums 10, 25 and 40 are turned into each sieve's own residue: 10, then 25 - 10 = 15,
        // then 40 - 25 = 15. Together they make 40, the net weight entered above.
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(A.Filters()->Filter(i)->Remainder(), i == 0 ? 10 : 15) << i;
        // The percentage matches the running sum: 10 + 15 = 25 of a probe weight of 100. The
        // sieve's own residue of 15 would give 15.
        EXPECT_DOUBLE_EQ(A.Filters()->Filter(1)->RemainderPercent(), 25);
        EXPECT_DOUBLE_EQ(A.ProbeWeight(), 100);
    };
    ExpectResidues(*Analysis()->GetFilterAnalysis());
    Editor.ToolButton(103)->click();
    QCoreApplication::processEvents();
    {
        ASSERT_EQ(Stored().RecordCount(), 1);
        const std::unique_ptr<TQ_Quarvo> Read = StoredAnalysis();
        auto* Main = dynamic_cast<TQClass_GrainMain*>(Read.get());
        ASSERT_NE(Main, nullptr);
        ExpectResidues(*Main->GetFilterAnalysis());
    }
    // away from the page and back: the saved analysis, its grid with the same residues
    Editor.EditorPages()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    Editor.EditorPages()->setCurrentIndex(Editor.FindPageIndex(QStringLiteral("G78")));
    QCoreApplication::processEvents();
    // The page has to be looked up again, because leaving the tab freed the class editor and with
    // it the page that the pointer referred to.
    Page = SievePage();
    ASSERT_NE(Page, nullptr);
    TQClass_Table* Shown = Root(*Page)->QuarvoTable();
    ASSERT_EQ(Shown->RecordCount(), 4);
    // In the grid's table, column 1 holds the sieve's own residue and column 2 the running sum, so
    // the third row must show 15 and 40.
    EXPECT_DOUBLE_EQ(Shown->GetRecord(2)->GetValueReal(1), 15);
    EXPECT_DOUBLE_EQ(Shown->GetRecord(2)->GetValueReal(2), 40);
    EXPECT_DOUBLE_EQ(Page->tbx_NetWeight->Value(), 40);
}

// The hydrometer analysis of the grain-size page: its node shows the hydrometer page; the masses entered through the
// number dialog and a reading typed into the grid are saved with the record and shown again.
TEST_F(MesEditorGrainPageTest, TheHydrometerMassesAndReadingsOfThePageAreSavedAndShownAgain) {
    TMES_Editor& Editor = OpenGrainPage();
    const auto Analysis = [&Editor] { return dynamic_cast<TQClass_GrainMain*>(Editor.GrainMain()); };
    if (!QuarvoGrainConfiguration) QuarvoGrainConfiguration = CreateRoot<TQClass_GrainConfiguration>().release();
    auto* Configured = QuarvoGrainConfiguration->GetAreometers()->AddClassToCollection<TQClass_GrainConfAreometer>();
    Configured->SetName(QStringLiteral("H 152"));
    Configured->SetHeight1(0.995);
    Configured->SetHeight8(1.03);
    // an analysis is saved only with a dispersing agent
    QuarvoGrainConfiguration->GetDispersions()->AddClassToCollection<TQClass_GrainConfDispersion>()->SetName(
        QStringLiteral("Sodium pyrophosphate"));
    // Unlike a plain search by type, this one also asks whether the page is visible within the
    // editor, so a page that exists but is hidden does not count as shown.
    const auto HydrometerPage = [&]() -> TQFRM_GrainAlluviumAnalysis* {
        Editor.EditClass()->FrameHandler()->DoTVSelectNodeByObject(Analysis()->GetAlluviumAnalysis());
        QCoreApplication::processEvents();
        for (QWidget* W : Editor.EditClass()->findChildren<QWidget*>())
            if (auto* Page = dynamic_cast<TQFRM_GrainAlluviumAnalysis*>(W); Page && Page->isVisibleTo(&Editor))
                return Page;
        return nullptr;
    };
    const auto Grid = [](TQFRM_GrainAlluviumAnalysis& APage) {
        return APage.findChild<TQuarvoCxGrid*>(QStringLiteral("RArid"))->QuarvoRootLevelView();
    };
    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    ASSERT_NE(Analysis(), nullptr);
    Editor.EditClass()->FrameHandler()->DoTVSelectNodeByObject(Analysis());
    QCoreApplication::processEvents();
    TQFRM_GrainMain* Main = nullptr;
    for (QWidget* W : Editor.EditClass()->findChildren<QWidget*>())
        if (auto* Page = dynamic_cast<TQFRM_GrainMain*>(W)) Main = Page;
    ASSERT_NE(Main, nullptr);
    Main->ddl_AnalysisType->setCurrentIndex(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(Analysis()->GetAnalysisType(), TTrialType::an_Areometer);

    TQFRM_GrainAlluviumAnalysis* Page = HydrometerPage();
    ASSERT_NE(Page, nullptr);
    // The boxes are filled from the configuration, so index 0 is the hydrometer and the agent
    // added above. Their names are checked later in the analysis and after reading it back.
    Page->ddl_Areometers->setCurrentIndex(0);
    Page->ddl_Dispersions->setCurrentIndex(0);
    Page->rbt_Dry->click();
    // each field entered opens the number dialog; its OK computes the masses
    for (const auto& [Field, Value] : {std::pair{Page->tbx_GrainDensity, "2.7"}, std::pair{Page->tbx_DryMassCompl2, "48"},
                                       std::pair{Page->tbx_Flask2, "8"}}) {
        // The counter is new for each field, so every field must open its dialog exactly once; a
        // second opening, for instance through the focus coming back, would be noticed.
        int Asked = 0;
        ExecModalHandler = [&Asked, Value = Value](QDialog& Dialog) {
            ++Asked;
            dynamic_cast<TFRM_Dlg_Number&>(Dialog).EDNumber->setText(QLatin1String(Value));
            return int(mrOk);
        };
        // The focus event is sent directly to the field, so the test does not depend on the window
        // really having the keyboard focus.
        QFocusEvent Focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(Field, &Focus);
        QCoreApplication::processEvents();
        EXPECT_EQ(Asked, 1) << Field->objectName().toStdString();
    }
    // the test started at 08:15, the first reading half a minute later; neither the reading nor the saving asks
    Page->dtp_Date->setDate(QDate(2026, 5, 6));
    Page->dtp_Time->setTime(QTime(8, 15));
    const TDateTime Start = EncodeDate(2026, 5, 6) + EncodeTime(8, 15, 0, 0);
    // The times are counted in days, so the tolerance of 1e-9 is about 0.09 milliseconds. It only
    // allows for rounding when date and time are added.
    ASSERT_NEAR(Analysis()->GetAlluviumAnalysis()->StartTime(), Start, 1e-9);
    Shown.clear();
    // This also replaces the last handler of the loop, which refers to a counter that no longer
    // exists. From here on any dialog would leave its text in Shown, which must still be empty
    // after saving.
    Answer(mrOk);
    // The page is captured by reference and the grid is fetched at each call, so the second input
    // works on the current view even if the first one rebuilt it.
    const auto TypeCell = [&](const char* AField, const QString& AText) {
        TQuarvoCxTableView* View = Grid(*Page);
        const QModelIndex Index = View->ViewModel()->index(0, View->ColumnByFieldName(QLatin1String(AField)));
        View->MainView()->setCurrentIndex(Index);
        View->MainView()->edit(Index);
        auto* Cell = qobject_cast<QLineEdit*>(View->MainView()->indexWidget(Index));
        ASSERT_NE(Cell, nullptr) << AField;
        Cell->selectAll();
        QTest::keyClick(Cell, Qt::Key_Delete);
        QTest::keyClicks(Cell, AText);
        QTest::keyClick(Cell, Qt::Key_Tab);
        View->Post();
        QCoreApplication::processEvents();
    };
    TypeCell("GAr_Time", DateTimeToStr(Start + EncodeTime(0, 0, 30, 0)));
    TypeCell("GAr_R", QStringLiteral("20"));
    const auto ExpectHydrometer = [](const TQClass_GrainAlluviumAnalysis& A) {
        EXPECT_DOUBLE_EQ(A.GrainDensity(), 2.7);
        // The dry mass is the filled flask less the empty one: 48 - 8 = 40.
        EXPECT_NEAR(A.Md(), 40, 1e-9);
        // The submerged mass is the dry mass times (density - 1) / density: with 2.7 this is 40 *
        // 1.7 / 2.7, about 25.19.
        EXPECT_NEAR(A.Mu(), 40 * 1.7 / 2.7, 1e-9);
        EXPECT_EQ(A.GetAlluviumConf()->GetGrainConfAreometer()->Name(), QStringLiteral("H 152"));
        EXPECT_EQ(A.GetAlluviumConf()->GetGrainConfDispersion()->Name(), QStringLiteral("Sodium pyrophosphate"));
        ASSERT_GT(A.Readings()->Count(), 0);
        EXPECT_DOUBLE_EQ(A.Readings()->Reading(0)->R(), 20);
        // The reading was typed as a point in time, 08:15:30, but is kept as the span since the
        // start in days. Multiplied by 86400 it gives seconds, here 30, with a tolerance of a
        // millisecond for the way through text and back.
        EXPECT_NEAR(A.Readings()->Reading(0)->TimeD() * 86400, 30, 1e-3);
    };
    ExpectHydrometer(*Analysis()->GetAlluviumAnalysis());
    Editor.ToolButton(103)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    {
        ASSERT_EQ(Stored().RecordCount(), 1);
        const std::unique_ptr<TQ_Quarvo> Read = StoredAnalysis();
        auto* Saved = dynamic_cast<TQClass_GrainMain*>(Read.get());
        ASSERT_NE(Saved, nullptr);
        EXPECT_EQ(Saved->GetAnalysisType(), TTrialType::an_Areometer);
        ExpectHydrometer(*Saved->GetAlluviumAnalysis());
    }
    // away from the page and back: the saved masses, the hydrometer and the reading are shown
    Editor.EditorPages()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    Editor.EditorPages()->setCurrentIndex(Editor.FindPageIndex(QStringLiteral("G78")));
    QCoreApplication::processEvents();
    Page = HydrometerPage();
    ASSERT_NE(Page, nullptr);
    EXPECT_DOUBLE_EQ(Page->tbx_DryMassCompl2->Value(), 48);
    EXPECT_DOUBLE_EQ(Page->tbx_Flask2->Value(), 8);
    EXPECT_DOUBLE_EQ(Page->tbx_GrainDensity->Value(), 2.7);
    // The dry mass is not entered but computed, so its panel must be filled again from the loaded
    // analysis. Formatting the expected value the same way keeps the check independent of the
    // decimal separator.
    EXPECT_EQ(Page->cpa_DrySample->Caption(), FormatFloat(QStringLiteral("0.00"), 40));
    EXPECT_EQ(Page->ddl_Areometers->currentText(), QStringLiteral("H 152"));
    TQClass_Table* Readings = Grid(*Page)->QuarvoTable();
    ASSERT_GT(Readings->RecordCount(), 0);
    EXPECT_DOUBLE_EQ(Readings->GetRecord(0)->GetValueReal(Readings->FindFieldIndex(QStringLiteral("GAr_R"))), 20);
}

// The evaluation settings of the grain-size page: their node shows the page with the curve type inside; a bedding
// type and a spline chosen there are saved with the record.
TEST_F(MesEditorGrainPageTest, TheEvaluationSettingsOfThePageAreSaved) {
    TMES_Editor& Editor = OpenGrainPage();
    const auto Analysis = [&Editor] { return dynamic_cast<TQClass_GrainMain*>(Editor.GrainMain()); };
    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    ASSERT_NE(Analysis(), nullptr);
    // Selecting the node creates and shows the settings page, so the search for it has to follow
    // and the events have to be processed in between.
    Editor.EditClass()->FrameHandler()->DoTVSelectNodeByObject(Analysis()->GetGrainChartSetup());
    QCoreApplication::processEvents();
    TQFRM_GrainChartSetup* Page = nullptr;
    for (QWidget* W : Editor.EditClass()->findChildren<QWidget*>())
        if (auto* Found = dynamic_cast<TQFRM_GrainChartSetup*>(W)) Page = Found;
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->isVisibleTo(&Editor));
    Page->ddl_StorageTypeBeyer->setCurrentIndex(2);
    Page->PolyCurve->ddl_CurveType->setCurrentIndex(1);
    // The quality field can be used only with a curve type that needs it. The check shows that
    // choosing the spline has enabled the field before a value is written into it.
    EXPECT_TRUE(Page->PolyCurve->EDQ->isEnabled());
    Page->PolyCurve->EDQ->setText(QStringLiteral("25"));
    Editor.ToolButton(103)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Stored().RecordCount(), 1);
    // The values are read from the stored XML and not from the editor, so an input that reached
    // only the page or the analysis in memory would fail here.
    const std::unique_ptr<TQ_Quarvo> Read = StoredAnalysis();
    auto* Saved = dynamic_cast<TQClass_GrainMain*>(Read.get());
    ASSERT_NE(Saved, nullptr);
    const TQClass_GrainChartSetup* Setup = Saved->GetGrainChartSetup();
    EXPECT_EQ(Setup->StorageTypeBeyer(), 2);
    EXPECT_EQ(Setup->CurveType(), TQuarvoPolyCurveType::tqpdt_spline);
    EXPECT_EQ(Setup->CurveSplineQuality(), 25);
}

} // namespace
} // namespace quarvo::test

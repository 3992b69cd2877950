// The new-object wizard: moving between the steps, the steps' checks and captions, the field mappings with their
// registry list and replace list, the whole wizard on a site database (SQLite and PostgreSQL), and the dialog that
// picks a map field.
#include "map/MapSiteTestSupport.h"
#include "map/MapTestFixture.h"
#include "map/WizardTestSupport.h"
#include "support/QuarvoTest.h"

#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "map/editor/TGeometryEditor.h"
#include "map/editor/ui/TDlgShowFieldsMatching.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_MainDataMask.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQDO_CommandSetRecords.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace quarvo::test {
namespace {

// Exercises the wizard that makes a new object from a map: first its steps in memory, then whole
// runs on a site database, then the dialog that picks a map field. A TWizard joins the assistant,
// four steps and one session, through which the steps pass their results: type and project, field
// mappings, drawn geometry, and at last the stored object. Fire_BeforeStep and Fire_AfterStep are
// where a step takes up and hands over its state, so the tests call them in that order around
// their changes. Registry settings outlive a wizard, and some tests use them to pass data from one
// TWizard to the next.
class NewObjectWizardTest : public QuarvoTest {};

TEST_F(NewObjectWizardTest, StepsMoveForwardAndBackAndTheLastOneFinishes) {
    TWizard wizard;
    ASSERT_TRUE(wizard.Select && wizard.Mapping && wizard.Geometry && wizard.Mask);
    // A number without a step gives null and adds nothing, so the count stays at the wizard's own
    // four.
    EXPECT_EQ(wizard.Assistent->RegisterStep(60999), nullptr);
    EXPECT_EQ(wizard.Assistent->StepCount(), 4);
    EXPECT_EQ(wizard.Select->EditorSession(), &wizard.Session());
    QStringList events;
    wizard.Assistent->OnStepEvent = [&](int AOld, int ANew, TStepDirection ADirection) {
        events << QStringLiteral("%1>%2%3").arg(AOld).arg(ANew).arg(ADirection == TStepDirection::tsd_next ? "+" : "-");
    };
    int finished = 0;
    wizard.Assistent->OnFinish = [&](TObject* ASender) {
        EXPECT_EQ(ASender, wizard.Assistent.get());
        ++finished;
    };
    EXPECT_FALSE(wizard.Assistent->CanStepNext()) << "not started";
    // Starting is reported as a forward step from -1 to 0, the first event expected below.
    wizard.Assistent->Start(0);
    EXPECT_FALSE(wizard.Assistent->CanStepPrev());
    // step 1 refuses until it has a type and a project
    wizard.Assistent->DoStep(TStepDirection::tsd_next);
    EXPECT_EQ(wizard.Assistent->StepIndex, 0);
    wizard.Select->SetDescriptor(QStringLiteral("TESTBORE"));
    wizard.Select->SetAssignedPRJID(QStringLiteral("TST001"));
    wizard.Assistent->DoStep(TStepDirection::tsd_next);
    EXPECT_TRUE(wizard.Assistent->CanStepPrev());
    wizard.Assistent->DoStep(TStepDirection::tsd_prev);
    // This second step back finds index 0 already reached. It is ignored without an event, as the
    // refused step forward was, so three events remain.
    wizard.Assistent->DoStep(TStepDirection::tsd_prev);
    EXPECT_EQ(events, QStringList({"-1>0+", "0>1+", "1>0-"}));
    // a list of the last step alone: forward runs its DoStep and finishes, with no step event
    auto single = CreateRoot<TQClass_Assistent>();
    // RegisterStep is not typed by the step's class, so the cast confirms that this list really
    // holds the mask step whose callback is set below.
    auto* mask = dynamic_cast<TQClass_VYRA_AssistentStep_MainDataMask*>(single->RegisterStep(1552));
    ASSERT_NE(mask, nullptr);
    int masked = 0;
    mask->OnFinalGetMaskData = [&](TObject* ASender) { masked += ASender == mask; };
    single->OnStepEvent = wizard.Assistent->OnStepEvent;
    single->OnFinish = [&](TObject*) { ++finished; };
    events.clear();
    single->Start(0);
    // There is no index after 0 in this list, so the mask's callback and OnFinish run once each.
    // The counter was still 0, as the first wizard never reached its last step.
    single->DoStep(TStepDirection::tsd_next);
    EXPECT_EQ(events, QStringList({"-1>0+"}));
    EXPECT_EQ(masked, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(single->CanStepPrev());
}

TEST_F(NewObjectWizardTest, EachStepHasItsCaptionAndTheFirstOneAsksForProjectBeforeType) {
    TWizard wizard;
    EXPECT_EQ(wizard.Select->FrameMainCaption(), "Step 1 of 4: Choose object type and destination project");
    EXPECT_EQ(wizard.Mapping->FrameMainCaption(), "Step 2 of 4: Map contents to Quarvo data fields");
    EXPECT_EQ(wizard.Geometry->FrameMainCaption(), "Step 3 of 4: Create geometry in the map window");
    EXPECT_EQ(wizard.Mask->FrameMainCaption(), "Step 4 of 4: Input general data");
    const QString project = QStringLiteral("Please choose a project assignment.");
    const QString type = QStringLiteral("First select the type of object to be created.");
    // One set of choices with the messages it must give, project before type. pa_Manuel looks at
    // the project number and pa_FromMap at the map field. Filling in the other one does not help:
    // the second case has a map field under pa_Manuel, the third has TST001 under pa_FromMap, and
    // both still ask for a project.
    struct TCase {
        TProjectAssignment Assignment;
        const char* PRJID;
        const char* FieldInMap;
        const char* Descriptor;
        QStringList Messages;
    } cases[] = {
        {TProjectAssignment::pa_Manuel, "", "", "", {project, type}},
        {TProjectAssignment::pa_Manuel, "", "Areas.PRJ_ID", "TESTBORE", {project}},
        {TProjectAssignment::pa_FromMap, "TST001", "", "TESTBORE", {project}},
        {TProjectAssignment::pa_FromMap, "", "Areas.PRJ_ID", "", {type}},
        {TProjectAssignment::pa_Manuel, "TST001", "", "TESTBORE", {}},
    };
    for (const TCase& c : cases) {
        // All four choices are set in every pass, because the same step is used throughout and a
        // value left from the case before could decide the result.
        wizard.Select->SetProjectAssignment(c.Assignment);
        wizard.Select->SetAssignedPRJID(QLatin1String(c.PRJID));
        wizard.Select->SetPRJIDFieldInMap(QLatin1String(c.FieldInMap));
        wizard.Select->SetDescriptor(QLatin1String(c.Descriptor));
        EXPECT_EQ(wizard.Select->StepValid(), c.Messages.isEmpty()) << c.FieldInMap << c.Descriptor;
        EXPECT_EQ(Lines(wizard.Select->Messages()), c.Messages);
    }
    // the choices reach the wizard state as they are set
    EXPECT_EQ(wizard.Session().OTDescriptor(), "TESTBORE");
    // TESTBORE and TST001 come from the last case, and no Fire_AfterStep was needed to bring them
    // here.
    EXPECT_EQ(wizard.Session().QuarvoObjectSerialize().AssignedPRJID, "TST001");
    // the mapping step is always valid, with a hint while nothing is mapped
    EXPECT_TRUE(wizard.Mapping->StepValid());
    EXPECT_EQ(Lines(wizard.Mapping->Messages()),
              QStringList({"Now you can assign content from the map to Quarvo data fields."}));
    // One mapping silences the hint. A line holds the caption, the data field in brackets and,
    // after the equals sign, the layer and field of the map.
    wizard.Session().FieldMappings.Add(QStringLiteral("Remark [REMARK] =Areas.NOTE"));
    EXPECT_TRUE(wizard.Mapping->StepValid());
    EXPECT_TRUE(wizard.Mapping->Messages().Count() == 0);
}

TEST_F(NewObjectWizardTest, TheFirstStepComesBackFromTheRegistryAndADamagedValueLeavesTheDefaults) {
    {
        // The block ends this wizard before the next one is made, so what the second one shows has
        // to come from the registry.
        TWizard wizard;
        wizard.Select->SetDescriptor(QStringLiteral("TESTBORE"));
        wizard.Select->SetProjectAssignment(TProjectAssignment::pa_FromMap);
        wizard.Select->SetPRJIDFieldInMap(QStringLiteral("Areas.PRJ_ID"));
        // Leaving the step stores its choices; Fire_BeforeStep of the next wizard reads them back.
        wizard.Select->Fire_AfterStep();
    }
    TWizard again;
    again.Select->Fire_BeforeStep();
    EXPECT_EQ(again.Select->Descriptor(), "TESTBORE");
    EXPECT_EQ(again.Select->PRJIDFieldInMap(), "Areas.PRJ_ID");
    // what the page shows is what the later steps use
    EXPECT_EQ(again.Session().ProjectAssignment, TProjectAssignment::pa_FromMap);
    EXPECT_EQ(again.Session().PRJIDFieldInMap, "Areas.PRJ_ID");

    // These bytes replace the valid Step1 value stored above. Reading them must neither throw nor
    // bring back a part of the old choices: the step opens with an empty type and pa_Manuel.
    TQuarvoStream garbage;
    garbage.write(QByteArray("\x01\x02garbage", 9));
    UserRegWriteBinaryStream(QStringLiteral("ChildWindows\\VYRA"), QStringLiteral("DigiToolSettings"),
                             QStringLiteral("Step1"), garbage);
    TWizard damaged;
    damaged.Select->Fire_BeforeStep();
    EXPECT_EQ(damaged.Select->Descriptor(), "");
    EXPECT_EQ(damaged.Select->ProjectAssignment(), TProjectAssignment::pa_Manuel);
}

TEST_F(NewObjectWizardTest, MappingsComeBackFromTheRegistryUpToTheFirstEmptyLine) {
    TWizard wizard;
    TStringList mappings;
    for (const char* line : {"Remark [REMARK] =Areas.NOTE", "Map sheet [TK25] =", "", "Driller [DRILLER] =A.B"})
        mappings.Add(QLatin1String(line));
    // Saving writes the list as it stands, the empty third line included, so the raw read below
    // finds four entries.
    wizard.Session().SaveFieldMappings(mappings);
    TStringList stored;
    UserRegReadStringList(QStringLiteral("ChildWindows\\VYRA"), QStringLiteral("LastUsedFieldMapping"),
                          QStringLiteral("FLD"), stored, 255);
    EXPECT_EQ(stored.Count(), 4);
    TWizard again;
    // Loading stops at the empty third line, so the Driller mapping behind it is not restored
    // although it is stored. The TK25 line has no map field but is not empty, and it comes back.
    again.Session().InitFieldMappingsFromRegistry();
    EXPECT_EQ(Lines(again.Session().FieldMappings), QStringList({"Remark [REMARK] =Areas.NOTE", "Map sheet [TK25] ="}));
    // a shorter list erases the longer one first
    mappings.Clear();
    mappings.Add(QStringLiteral("Remark [REMARK] =Areas.NOTE"));
    // One entry now stands where four were. Without the erasing, the old entries behind the first
    // would be read along with it.
    wizard.Session().SaveFieldMappings(mappings);
    // The target still holds the four lines of the first read; a count of 1 shows that reading
    // replaces them as well.
    UserRegReadStringList(QStringLiteral("ChildWindows\\VYRA"), QStringLiteral("LastUsedFieldMapping"),
                          QStringLiteral("FLD"), stored, 255);
    EXPECT_EQ(stored.Count(), 1);
}

TEST_F(NewObjectWizardTest, TheReplaceListTakesOnlyResolvedSingleValuesAndEndsWithTheEPSGCode) {
    QTemporaryDir folder;
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    auto map = AreasMap(folder, viewer, nullptr);
    TWizard wizard;
    wizard.Session().SetQuarvoMap(map.get());
    // The six lines cover the outcomes of a mapping: three name existing fields of Areas, one has
    // no source, one names a layer the map lacks and one has no field after the dot.
    for (const char* line : {"System [EPSG] =Areas.DEPTH", "Remark [REMARK] =Areas.NOTE", "Sheet [TK25] =Areas.PRJ_ID",
                             "Driller [DRILLER] =", "Number [ARNUM] =Missing.NOTE", "Short [SHORTNAME] =Areas."})
        wizard.Session().FieldMappings.Add(QLatin1String(line));
    wizard.Geometry->GeometryChanged(InsideAreas);
    // Here the mappings are resolved: the attributes of the area at the drawn geometry go into
    // FieldValues, so the geometry has to be set first.
    wizard.Geometry->Fire_AfterStep();
    // A resolved line has two spaces before the equals sign, while an unresolved one keeps its
    // single space and its mapping text. The expected strings have to keep this difference.
    EXPECT_EQ(Lines(wizard.Session().FieldValues),
              QStringList({"System [EPSG]  =12", "Remark [REMARK]  =Clay pit", "Sheet [TK25]  =TST001",
                           "Driller [DRILLER] =", "Number [ARNUM] =Missing.NOTE", "Short [SHORTNAME] =Areas."}));
    TStringList replaces;
    // The three unresolved lines are left out, as otherwise a text such as Missing.NOTE would land
    // in a data field. The mapped EPSG value 12 goes too, and 4326 is appended, so EPSG moves from
    // the first place to the last.
    wizard.Session().GetReplaceList(replaces);
    // the viewer's system replaces a mapped one and ends the list
    EXPECT_EQ(Lines(replaces), QStringList({"REMARK=Clay pit", "TK25=TST001", "EPSG=4326"}));

    // values of several shapes are joined by ";" and never written
    wizard.Session().FieldValues.Clear();
    // The line has the two spaces of a resolved value, so it is turned down for holding two values
    // and not for being unresolved.
    wizard.Session().FieldValues.AddObjectInt(QStringLiteral("Remark [REMARK]  =Clay pit;Sand pit"), 1);
    replaces.Clear();
    wizard.Session().GetReplaceList(replaces);
    EXPECT_EQ(Lines(replaces), QStringList({"EPSG=4326"}));
}

TEST_F(NewObjectWizardTest, TooFewVerticesCountAsNoGeometry) {
    TWizard wizard;
    // No text, a ring with two distinct vertices, a line whose two vertices coincide and a text
    // that breaks off: all four give the same hint, and the broken one must not throw.
    for (const char* text : {"", "POLYGON ((0 0,1 0,0 0))", "LINESTRING (1 2,1 2)", "POLYGON ((0 0"}) {
        wizard.Geometry->GeometryChanged(QLatin1String(text));
        EXPECT_FALSE(wizard.Geometry->StepValid()) << text;
        EXPECT_EQ(Lines(wizard.Geometry->Messages()),
                  QStringList({"Now create a geometry directly in the map window."}));
    }
    // A third distinct vertex before the closing one is enough to make the ring valid.
    wizard.Geometry->GeometryChanged(QStringLiteral("POLYGON ((0 0,1 0,1 1,0 0))"));
    EXPECT_TRUE(wizard.Geometry->StepValid());
}

TEST_F(NewObjectWizardTest, TheGeometryStepDrawsWithTheEditorOnTheMapsViewer) {
    QTemporaryDir folder;
    // The form owns the viewer. It is declared before the map and the wizard and, as locals end in
    // reverse order, destroys the viewer after both of them are gone.
    QWidget form;
    form.resize(400, 300);
    auto* viewer = new TQuarvo_GisViewerWnd(&form);
    viewer->resize(400, 300);
    auto map = AreasMap(folder, viewer->Viewer(), nullptr);
    TWizard wizard;
    wizard.Session().SetQuarvoMap(map.get());
    // without a viewer nothing happens
    wizard.Geometry->SetupComponents();
    wizard.Geometry->ClearLayerAndSetNewMode(false, TGeometryMode::gmLine);
    EXPECT_EQ(wizard.Geometry->GeometryEditor(), nullptr);
    // The behaviour is there already, while the editor needs a viewer and appears with the second
    // SetupComponents below.
    ASSERT_NE(wizard.Geometry->EditorBehavior(), nullptr);

    wizard.Geometry->ParentGIS = viewer;
    wizard.Geometry->SetupComponents();
    TGeometryEditor* editor = wizard.Geometry->GeometryEditor();
    ASSERT_NE(editor, nullptr);
    // The editor starts with points although a line was asked for above: a mode requested while
    // there is no editor is not kept for it.
    EXPECT_EQ(editor->GeometryMode(), TGeometryMode::gmPoint);
    wizard.Geometry->SetEditMode(TEditMode::emNew);
    // One click is a press and a release at the same pixel, handed straight to the step instead of
    // passing through Qt's event delivery.
    const auto click = [&](int AX, int AY) {
        wizard.Geometry->GISMouseDown(viewer, Qt::LeftButton, Qt::NoModifier, AX, AY);
        wizard.Geometry->GISMouseUp(viewer, Qt::LeftButton, Qt::NoModifier, AX, AY);
    };
    click(200, 150);
    // The expected text comes from the viewer's own conversion of the clicked pixel. The
    // comparison is of strings, so the 15 significant digits have to match the way the step writes
    // its numbers.
    const QPointF at = viewer->Viewer()->ScreenToMap(QPointF(200, 150));
    EXPECT_EQ(wizard.Session().WKTString,
              QStringLiteral("POINT (%1 %2)").arg(QString::number(at.x(), 'g', 15), QString::number(at.y(), 'g', 15)));
    EXPECT_TRUE(wizard.Geometry->StepValid());
    // a checked kind keeps the drawing; a new kind clears it and the wizard state with it
    wizard.Geometry->ClearLayerAndSetNewMode(true, TGeometryMode::gmPoint);
    EXPECT_FALSE(wizard.Session().WKTString.isEmpty());
    wizard.Geometry->ClearLayerAndSetNewMode(false, TGeometryMode::gmLine);
    EXPECT_EQ(wizard.Session().WKTString, "");
    EXPECT_EQ(editor->GeometryMode(), TGeometryMode::gmLine);
    // a line of one vertex is no geometry to store
    click(100, 100);
    EXPECT_FALSE(wizard.Geometry->StepValid());
    // The second vertex completes the line at once; no closing action such as a double click is
    // needed for a valid step.
    click(300, 200);
    EXPECT_TRUE(wizard.Geometry->StepValid());
    EXPECT_TRUE(wizard.Session().WKTString.startsWith(QStringLiteral("LINESTRING (")));
    wizard.Geometry->SetLastUsedGeometryType(TGeometryMode::gmPolygon);
    EXPECT_EQ(editor->GeometryMode(), TGeometryMode::gmPolygon);
}

TEST_F(NewObjectWizardTest, TheStepClassesNoLongerWaitInTheFrameRegistrations) {
    // the step pages come with the map user interface: neither key nor page is missing
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pair.KeyClassName.startsWith(QLatin1String("TQClass_VYRA_AssistentStep_"))) << pair.KeyClassName;
}

// ---- the whole wizard on a site database ----

class NewObjectWizardEndToEnd : public MapSiteTest {
protected:
    void SetUp() override {
        MapSiteTest::SetUp();
        // A skip or a fatal failure in the base's SetUp returns from that function alone. Without
        // this check the code below would go on to use a database that may not be open.
        if (IsSkipped() || HasFatalFailure()) return;
        // The object type's general data keeps the system of the geometry, and its map geometry table takes
        // points.
        const QString type = QLatin1String(SiteObjectFixture::ObjectType);
        TQClass_TableStructure* geometry =
            Database().ObjectTypeDefinitions()->FindObjectTypeDataStructure(type, 34, false, -1);
        ASSERT_NE(geometry, nullptr);
        AddEPSGToTestBore();
        // An ASSERT inside the helper ends just the helper, so its failure has to be asked for
        // here.
        if (HasFatalFailure()) return;
        geometry->GetDescription()->Tab_ExtOptions()->TableExtOption_Geometry()->SetSupportsPoint(true);
        Map = AreasMap(Folder, View, &Database());
        ASSERT_NE(Map->GetQuarvoLayerVector(QStringLiteral("Areas")), nullptr);
        Wizard.Session().SetQuarvoMap(Map.get());
    }

    // Steps 1 to 3 with the project from the map, the mappings and the drawn geometry.
    void RunToMask(const QStringList& AMappings, const QString& AGeometry) {
        Wizard.Assistent->Start(0);
        // Entering the step loads what an earlier run left in the registry. It therefore comes
        // before the setters, whose values it would otherwise replace.
        Wizard.Select->Fire_BeforeStep();
        Wizard.Select->SetDescriptor(QStringLiteral("TESTBORE"));
        Wizard.Select->SetProjectAssignment(TProjectAssignment::pa_FromMap);
        Wizard.Select->SetPRJIDFieldInMap(QStringLiteral("Areas.PRJ_ID"));
        Wizard.Select->Fire_AfterStep();
        Wizard.Assistent->DoStep(TStepDirection::tsd_next);
        ASSERT_EQ(Wizard.Assistent->StepIndex, 1);
        TStringList mappings;
        for (const QString& line : AMappings) mappings.Add(line);
        // No mapping page exists here, so the lines are handed to the session directly before the
        // step is left.
        Wizard.Mapping->SaveCurrentMappingToSession(mappings);
        Wizard.Assistent->DoStep(TStepDirection::tsd_next);
        ASSERT_EQ(Wizard.Assistent->StepIndex, 2);
        EXPECT_FALSE(Wizard.Assistent->CanStepNext()) << "nothing drawn";
        Wizard.Geometry->GeometryChanged(AGeometry);
        ASSERT_TRUE(Wizard.Geometry->StepValid()) << Lines(Wizard.Geometry->Messages()).join(' ');
        // This reads the mapped values from the map at the drawn geometry. Without it the mask
        // step would have no field values to write into the new object.
        Wizard.Geometry->Fire_AfterStep();
        Wizard.Assistent->DoStep(TStepDirection::tsd_next);
        ASSERT_EQ(Wizard.Assistent->StepIndex, 3);
    }

    // Reads the object afresh from the database, so the tests compare what was stored and not the
    // wizard's copy in memory. Loading a number that does not exist throws, which the tests use to
    // prove a deletion.
    std::unique_ptr<TQClass_QuarvoObject> LoadObject(int AObjectID) {
        auto object = TQClass_QuarvoObject::Database_Create(&Database());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(Database(), *object, EditorProjectID, AObjectID);
        return object;
    }

    // The integer the statement reads from the table, whose name stands for "%1"; -1 when it reads nothing.
    int Scalar(const QString& AStatement, const char* ATable) {
        QSqlQuery query(Database().Connection().QDO_SqlDatabase());
        // The connection supplies the schema prefix, so the same statement text serves SQLite and
        // PostgreSQL.
        const QString table = Database().Connection().QDO_GetSchemaPrefixTabName(QLatin1String(ATable));
        // next() has to move to the first row before value() can be read. A failed statement and
        // an empty result both record a test failure, so -1 does not pass unnoticed.
        if (!query.exec(AStatement.arg(table)) || !query.next()) {
            ADD_FAILURE() << query.lastError().text();
            return -1;
        }
        return query.value(0).toInt();
    }

    // The order of the members matters: the wizard goes first, as its session was given a plain
    // pointer to the map, and the folder with the map's files goes last.
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    TWizard Wizard;
};

TEST_P(NewObjectWizardEndToEnd, TheNewObjectHasTheDrawnPointTheMappedValueAndTheViewersSystem) {
    // The first mapping resolves to Clay pit at the drawn point, the second names a layer the map
    // lacks. The object must be made with the one value and stay empty in the other field.
    RunToMask({QStringLiteral("Remark [REMARK] =Areas.NOTE"), QStringLiteral("Number [ARNUM] =Missing.NOTE")},
              InsideAreas);
    // Entering the mask step already creates the object: its number and its general data exist
    // from here on, before the wizard is finished.
    Wizard.Mask->Fire_BeforeStep();
    TQuarvoObjectSerialize& serialize = Wizard.Session().QuarvoObjectSerialize();
    EXPECT_EQ(serialize.AssignedPRJID, EditorProjectID);
    ASSERT_GT(serialize.ObjectID, 0);
    ASSERT_NE(serialize.GENDATA_Record(), nullptr);
    EXPECT_TRUE(Wizard.Session().SupportedGeometries.Contains(TGeometryMode::gmPoint));
    int finished = 0;
    Wizard.Assistent->OnFinish = [&](TObject*) { ++finished; };
    // Forward from the last step saves the object and then has no further step to show, so the
    // wizard finishes.
    Wizard.Assistent->DoStep(TStepDirection::tsd_next);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(serialize.DataSaved);
    // going back and forward again creates no second object
    const int number = serialize.ObjectID;
    Wizard.Mask->Fire_BeforeStep();
    EXPECT_EQ(serialize.ObjectID, number);

    auto stored = LoadObject(number);
    EXPECT_EQ(stored->GENDATA_GetFieldContent(QStringLiteral("REMARK")), "Clay pit");
    // the column added for the test is read straight from the table
    EXPECT_EQ(Scalar(QStringLiteral("SELECT EPSG FROM %1 WHERE LOCID = ") + QString::number(number), "LOC_GENMAIN"),
              4326);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LOCID = 0"), "LOC_LOCREG"), 0) << "no stray row";
    EXPECT_EQ(stored->GENDATA_GetFieldContent(QStringLiteral("ARNUM")), "") << "an unresolved mapping is no data";
    const TQClass_Table* geometry = stored->TABLES_FindTable(QStringLiteral("GEOMETRY"));
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(geometry->RecordCount(), 1);
    // The geometry table keeps the drawn text exactly, not a rewritten form of the same point.
    EXPECT_EQ(geometry->GetRecord(0)->GetValue(QStringLiteral("GEOWKT")), InsideAreas);

    serialize.RemoveObject();
    EXPECT_ANY_THROW(LoadObject(number));
}

// A type without map-geometry table is a point object: a point is the only geometry it is offered, and the drawn
// point becomes the coordinates of its general data, saved with the object: in the viewer's system (EPSG 4326), or,
// once the project's defaults of the type name EPSG 25832, converted into that system with its code, as every other
// object of the project.
TEST_P(NewObjectWizardEndToEnd, APointObjectTakesTheDrawnPointAsItsCoordinatesInTheSystemOfItsDefaults) {
    // The order of the passes matters: the second writes 25832 into the project's defaults, where
    // it stays, so the pass that needs defaults without a system has to come first.
    for (const int defaultEPSG : {0, 25832}) {
        if (defaultEPSG != 0) {
            auto data = CreateRoot<TQClass_DBData_Object>();
            auto defaults = TQClass_QuarvoObject::Database_Create(&Database());
            // The defaults are loaded whole, changed in one field and written back, so the other
            // defaults of the type are carried along.
            data->LOCDEF_LoadDefaults(Database(), EditorProjectID, QStringLiteral("QVBORE"), *defaults);
            defaults->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), defaultEPSG, true);
            data->LOCDEF_SetDefaults(Database(), EditorProjectID, *defaults, true);
        }
        // Each pass has a wizard of its own, so neither the object number nor the saved state of
        // the first pass reaches the second.
        TWizard wizard;
        TGeometryEditorSessionVariables& session = wizard.Session();
        session.SetQuarvoMap(Map.get());
        wizard.Assistent->Start(0);
        // TESTBORE has a map geometry table and QVBORE has none. Choosing one after the other
        // shows that the session drops the table and recomputes the kinds of geometry.
        wizard.Select->SetDescriptor(QStringLiteral("TESTBORE"));
        wizard.Select->SetDescriptor(QStringLiteral("QVBORE"));
        wizard.Select->SetAssignedPRJID(EditorProjectID);
        EXPECT_TRUE(session.PointObject());
        EXPECT_EQ(session.GeometryTableStructure(), nullptr) << "the table of the type chosen before is gone";
        EXPECT_TRUE(session.SupportedGeometries == TSupportedGeometries{TGeometryMode::gmPoint});
        wizard.Assistent->DoStep(TStepDirection::tsd_next);
        wizard.Assistent->DoStep(TStepDirection::tsd_next);
        ASSERT_EQ(wizard.Assistent->StepIndex, 2);
        wizard.Geometry->GeometryChanged(QStringLiteral("POINT (9.25 50.75)"));
        wizard.Geometry->Fire_AfterStep();
        wizard.Assistent->DoStep(TStepDirection::tsd_next);
        ASSERT_EQ(wizard.Assistent->StepIndex, 3);
        wizard.Mask->Fire_BeforeStep();
        TQuarvoObjectSerialize& serialize = session.QuarvoObjectSerialize();
        ASSERT_GT(serialize.ObjectID, 0);
        // the general data as the mask shows them, then changed there: the save keeps the change
        serialize.QuarvoObject()->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("BH 9"), true);
        wizard.Assistent->DoStep(TStepDirection::tsd_next);
        EXPECT_TRUE(serialize.DataSaved);
        // The system to expect is 4326 in the first pass and 25832 in the second. In the first,
        // source and target are the same, so the point stays at 9.25 and 50.75.
        const int stored = defaultEPSG != 0 ? defaultEPSG : 4326;
        double x = 0;
        double y = 0;
        ASSERT_TRUE(ConvertCoordinate2D(4326, stored, 9.25, 50.75, x, y));
        auto object = LoadObject(serialize.ObjectID);
        // The tolerance is in units of the stored system: a millimetre in EPSG 25832, which counts
        // in metres, and a thousandth of a degree in EPSG 4326.
        EXPECT_NEAR(object->GENDATA_GetX(), x, 0.001) << stored;
        EXPECT_NEAR(object->GENDATA_GetY(), y, 0.001) << stored;
        // The code has to change together with the coordinates, since converted numbers under the
        // old code would name another place.
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("EPSG")), QString::number(stored));
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), "BH 9");
        // the register row, read straight from the table
        EXPECT_EQ(Scalar(QStringLiteral("SELECT EPSG FROM %1 WHERE LOCID = ") + QString::number(serialize.ObjectID),
                         "LOC_LOCREG"),
                  stored);
        serialize.RemoveObject();
    }
}

TEST_P(NewObjectWizardEndToEnd, AFailingGeneralDataWriteDeletesTheNewObject) {
    // a text that no number field takes
    RunToMask({QStringLiteral("Easting [XCOORD] =Areas.NOTE")}, InsideAreas);
    // The object is created first, and then Clay pit does not fit into XCOORD. The step deletes
    // the object again and passes the exception on, so no half-filled one stays in the database.
    EXPECT_ANY_THROW(Wizard.Mask->Fire_BeforeStep());
    TQuarvoObjectSerialize& serialize = Wizard.Session().QuarvoObjectSerialize();
    // The number that stays set blocks a second attempt: as long as it is there, entering the step
    // makes no new object.
    ASSERT_GT(serialize.ObjectID, 0) << "the number stays set";
    EXPECT_ANY_THROW(LoadObject(serialize.ObjectID)) << "the object is deleted again";
    EXPECT_EQ(serialize.QuarvoObject(), nullptr);
    // finishing now saves nothing of the deleted object
    Wizard.Assistent->DoStep(TStepDirection::tsd_next);
    EXPECT_FALSE(serialize.DataSaved);
    EXPECT_ANY_THROW(LoadObject(serialize.ObjectID));
    // entering the step again creates nothing
    const int number = serialize.ObjectID;
    EXPECT_NO_THROW(Wizard.Mask->Fire_BeforeStep());
    EXPECT_EQ(serialize.ObjectID, number);
    // RemoveObject lets go of the number of the object that is gone: with the mapping mended, entering the step
    // again makes a new object
    EXPECT_NO_THROW(serialize.RemoveObject());
    EXPECT_EQ(serialize.ObjectID, -1);
    // The mending consists of emptying the resolved values. With Clay pit still meant for XCOORD,
    // the next object would fail as the first one did.
    Wizard.Session().FieldValues.Clear();
    Wizard.Mask->Fire_BeforeStep();
    ASSERT_GT(serialize.ObjectID, 0);
    EXPECT_NE(serialize.QuarvoObject(), nullptr);
    EXPECT_NO_THROW(LoadObject(serialize.ObjectID));
    serialize.RemoveObject();
}

TEST_P(NewObjectWizardEndToEnd, AProjectMissingAtTheGeometryAndATwoVertexPolygonAreRefused) {
    // The assistant is not started here; the geometry step judges a drawing by the type and
    // project source that the first step has put into the session.
    Wizard.Select->SetDescriptor(QStringLiteral("TESTBORE"));
    Wizard.Select->SetProjectAssignment(TProjectAssignment::pa_FromMap);
    Wizard.Select->SetPRJIDFieldInMap(QStringLiteral("Areas.PRJ_ID"));
    // The point lies outside the areas, so no project number can be read from the map. The message
    // then has two spaces where the number would stand.
    Wizard.Geometry->GeometryChanged(QStringLiteral("POINT (20 20)"));
    EXPECT_FALSE(Wizard.Geometry->StepValid());
    EXPECT_EQ(Lines(Wizard.Geometry->Messages()), QStringList({"The project  could not be found."}));
    // inside the area, but no polygon to store: no project is found at it either
    Wizard.Geometry->GeometryChanged(QStringLiteral("POLYGON ((9.2 50.2,9.4 50.2,9.2 50.2))"));
    // The ring has two distinct vertices and so counts as no geometry. That hint comes first, and
    // value(0) leaves a later message about the project unchecked.
    EXPECT_FALSE(Wizard.Geometry->StepValid());
    EXPECT_EQ(Lines(Wizard.Geometry->Messages()).value(0), "Now create a geometry directly in the map window.");
    // The third distinct vertex, 9.4 50.4, makes a triangle inside the area, so both the geometry
    // and the project are found.
    Wizard.Geometry->GeometryChanged(QStringLiteral("POLYGON ((9.2 50.2,9.4 50.2,9.4 50.4,9.2 50.2))"));
    EXPECT_TRUE(Wizard.Geometry->StepValid()) << Lines(Wizard.Geometry->Messages()).join(' ');
}

TEST_P(NewObjectWizardEndToEnd, TheMaskPageWritesTheTypedDataAndMarksTheObjectAsMadeOnAMap) {
    RunToMask({}, InsideAreas);
    Wizard.Mask->Fire_BeforeStep();
    TQuarvoObjectSerialize& serialize = Wizard.Session().QuarvoObjectSerialize();
    ASSERT_GT(serialize.ObjectID, 0);
    const std::unique_ptr<TQClass_Mask> mask = SimpleMask(QStringLiteral("GENMAIN"), {QStringLiteral("REMARK")});
    // REMARK is the one field of this mask and so its item 0. The mask keeps ownership, so the
    // pointer is good for as long as the mask lives.
    auto* remark = static_cast<TQClass_MaskItem_Edit*>(mask->MaskPages()->Page(0)->MaskItems()->At(0));
    remark->Position()->SetBounds(110, 10, 250, 21);
    // The mask has to be set before the page is attached, because SetupEdits builds the controls
    // from it and fills the item's EditComponent.
    Wizard.Mask->Mask = mask.get();
    QWidget host;
    host.resize(600, 400);
    auto* page = new TQFRM_VYRA_AssistentStep_MainDataMask(&host);
    page->resize(600, 400);
    page->SetPropertyClassObject(Wizard.Mask, nullptr);
    page->SetupEdits();
    ASSERT_NE(page->FEditNote, nullptr);
    // The host is shown so that the edit can take the focus and the key presses as it would for a
    // user.
    host.show();
    auto* edit = qobject_cast<QWidget*>(remark->EditComponent);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Nothing confirms the typed text. The forward step has to fetch it from the page before it
    // saves, or the stored object would lack it.
    QTest::keyClicks(edit, QStringLiteral("Typed on the map"));

    Wizard.Assistent->DoStep(TStepDirection::tsd_next);
    ASSERT_TRUE(serialize.DataSaved);
    auto stored = LoadObject(serialize.ObjectID);
    EXPECT_EQ(stored->GENDATA_GetFieldContent(QStringLiteral("REMARK")), "Typed on the map");
    // The bit of option 5 is 1 << 5, that is 32. Masking with it keeps other options in the same
    // number from disturbing the comparison.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT OPT_PARAM FROM %1 WHERE LOCID = ") + QString::number(serialize.ObjectID),
                     "LOC_LOCREG") &
                  (1 << 5),
              1 << 5)
        << "option 5 reaches the registry row";
    // a page that is gone posts nothing
    delete page;
    // The callback stays in the step after its page is deleted, so it has to notice that the page
    // is gone; a plain pointer to it would dangle.
    EXPECT_NO_THROW(Wizard.Mask->OnFinalGetMaskData(Wizard.Mask));
    serialize.RemoveObject();
}

// Every NewObjectWizardEndToEnd test runs once for each name. The name also becomes the suffix of
// the test's name, where GoogleTest accepts letters, digits and underscores, so a new entry has to
// keep to these.
INSTANTIATE_TEST_SUITE_P(Databases, NewObjectWizardEndToEnd, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// ---- the field-matching dialog ----

class FieldsMatchingDialogTest : public QuarvoTest {
protected:
    // Length and decimals are narrowed to quint8, so a value above 255 would wrap round; the tests
    // stay at 20 and below.
    std::unique_ptr<TQClass_FieldDef> Field(const char* AType, int ALength, int ADecimals) {
        auto field = CreateRoot<TQClass_FieldDef>();
        field->SetField_Name(QStringLiteral("FIELD"));
        field->SetField_Type(QLatin1String(AType));
        field->SetField_Len(quint8(ALength));
        field->SetField_Dec(quint8(ADecimals));
        return field;
    }
    // Layer and field names of the tree, "layer: field, field".
    static QStringList Tree(const TDlgShowFieldsMatching& ADialog) {
        QStringList shown;
        // The nodes are read in tree order, so the expected text also fixes the order of the
        // fields, such as PRJ_ID before NOTE.
        for (int i = 0; i < ADialog.TreeView1->TopLevelCount(); ++i) {
            const TQuarvoTreeNode* layer = ADialog.TreeView1->TopLevelNode(i);
            QStringList fields;
            for (int f = 0; f < layer->Count(); ++f) fields << layer->Items(f)->Texts(0);
            shown << layer->Texts(0) + QStringLiteral(": ") + fields.join(QStringLiteral(", "));
        }
        return shown;
    }

    QTemporaryDir Folder;
    std::shared_ptr<TGIS_ViewerBmp> Viewer = std::make_shared<TGIS_ViewerBmp>();
};

TEST_F(FieldsMatchingDialogTest, TheTreeOffersTheFieldsThatSuitTheFieldKind) {
    auto map = AreasMap(Folder, Viewer, nullptr);
    // A number field of length 10 without decimals is offered DEPTH alone; length 11, or two
    // decimals at length 8, brings in RATIO as well. Nothing suits the D field, and then the layer
    // is left out too, so the tree is empty and not a layer without fields.
    struct TCase {
        const char* Type;
        int Length;
        int Decimals;
        QStringList Tree;
    } cases[] = {
        {"C", 20, 0, {"Areas: PRJ_ID, NOTE"}},
        {"N", 10, 0, {"Areas: DEPTH"}},
        {"N", 11, 0, {"Areas: DEPTH, RATIO"}},
        {"N", 8, 2, {"Areas: DEPTH, RATIO"}},
        {"D", 8, 0, {}},
    };
    for (const TCase& c : cases) {
        auto field = Field(c.Type, c.Length, c.Decimals);
        TDlgShowFieldsMatching dialog;
        // The map and the field have to be set before FormShow, which fills the tree from them. It
        // is called directly because the dialog is not shown here.
        dialog.QuarvoMap = map.get();
        dialog.FieldDef = field.get();
        dialog.FormShow();
        EXPECT_EQ(Tree(dialog), c.Tree) << c.Type << c.Length << "," << c.Decimals;
        // Filling the tree chooses nothing, even when DEPTH is the single field on offer.
        EXPECT_FALSE(dialog.btnOK->isEnabled());
    }
}

TEST_F(FieldsMatchingDialogTest, TheSearchSelectsAFieldAndOKGivesLayerDotField) {
    auto map = AreasMap(Folder, Viewer, nullptr);
    auto field = Field("N", 20, 4);
    // A modal dialog would block the test. This handler is given the dialog in its place, acts as
    // the user and returns the dialog's result; ScopedValue puts the previous handler back at the
    // end of the test.
    const ScopedValue handler(ExecModalHandler, TExecModalHandler([](QDialog& ADialog) {
                                  auto& dialog = dynamic_cast<TDlgShowFieldsMatching&>(ADialog);
                                  EXPECT_EQ(dialog.windowTitle(), "Data fields");
                                  EXPECT_EQ(dialog.btnCancel->text(), "Cancel");
                                  dialog.show();
                                  // The search ignores case: the lower-case text finds DEPTH and
                                  // selects it, which enables OK.
                                  QTest::keyClicks(dialog.SearchBox1, QStringLiteral("depth"));
                                  EXPECT_NE(dialog.SelectedFieldNode(), nullptr);
                                  EXPECT_TRUE(dialog.btnOK->isEnabled());
                                  // a layer node is no choice
                                  dialog.TreeView1->SetCurrentNode(dialog.TreeView1->TopLevelNode(0));
                                  EXPECT_FALSE(dialog.btnOK->isEnabled());
                                  dialog.SearchBox1->clear();
                                  QTest::keyClicks(dialog.SearchBox1, QStringLiteral("xyz"));
                                  EXPECT_EQ(dialog.SelectedFieldNode(), nullptr);
                                  // a search emptied again finds nothing
                                  dialog.SearchBox1->clear();
                                  QTest::keyClicks(dialog.SearchBox1, QStringLiteral("de"));
                                  EXPECT_NE(dialog.SelectedFieldNode(), nullptr);
                                  // The two key presses take "de" away letter by letter. The
                                  // second leaves an empty text, which has to drop the selection
                                  // made before.
                                  QTest::keyClick(dialog.SearchBox1, Qt::Key_Backspace);
                                  QTest::keyClick(dialog.SearchBox1, Qt::Key_Backspace);
                                  EXPECT_EQ(dialog.SelectedFieldNode(), nullptr);
                                  // The search also matches inside a name: "tio" is part of RATIO
                                  // and not of DEPTH, so OK returns Areas.RATIO.
                                  QTest::keyClicks(dialog.SearchBox1, QStringLiteral("tio"));
                                  dialog.btnOK->click();
                                  return dialog.result();
                              }));
    EXPECT_EQ(ShowFieldsMatching(nullptr, map.get(), field.get()), "Areas.RATIO");
    // This replaces the first handler for the second call. It is destroyed before the first
    // ScopedValue, so the handlers are put back in the right order.
    const ScopedValue cancel(ExecModalHandler, TExecModalHandler([](QDialog& ADialog) {
                                 auto& dialog = dynamic_cast<TDlgShowFieldsMatching&>(ADialog);
                                 // DEPTH is selected before Cancel is pressed, so the empty result
                                 // comes from cancelling and not from a missing choice.
                                 QTest::keyClicks(dialog.SearchBox1, QStringLiteral("depth"));
                                 dialog.btnCancel->click();
                                 return dialog.result();
                             }));
    EXPECT_EQ(ShowFieldsMatching(nullptr, map.get(), field.get()), "");
}

} // namespace
} // namespace quarvo::test

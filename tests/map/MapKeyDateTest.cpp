// The key-date measurement map over a project database: the start checks in their order, the measurement nearest to
// the key date per investigation on PostgreSQL (the one system here with a form of the statement), placed in the
// map's system, labelled and saved as a shape file (read back by ogrinfo), and the refusal of the other systems
// before any statement.
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/GisKernelFixture.h"
#include "map/MapGeneratorsTestSupport.h"
#include "map/MapTestFixture.h"

#include "base/QuarvoTexts.h"
#include "database/QDO_KeyDateSQL.h"
#include "database/QDO_SQLText.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "map/generators/TQClass_VYRA_KeyDateMeasurement.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/generators/TQFRM_VYRA_KeyDateMeasurement.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the key-date measurement generator from its start checks to a saved shape file, against the
// databases instantiated at the end. The fixture joins a measurement type, a map in the generator
// system, a preview window and the generator; on PostgreSQL it also fills an object table and a
// measurement table. The tests change parameter, date or tolerance, start a run, wait for its end
// and read the points back from the preview. Measurement days are stored as offsets from this
// date, while SetUp gives the generator the same day separately, so both must change together.
const QDate KeyDate(2026, 3, 10);

class MapKeyDateTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // When the base has stopped the set-up, Map, Preview and Generator stay null.
        if (SetUpStopped()) return;
        // groundwater levels: LEVEL a number, NOTE a text
        Type = Database->MeasurementDescription()->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        // GWL is the part before the colon in the parameter name "GWL:LEVEL", and it also stands
        // in the name of the measurement table filled below.
        Type->SetDescriptor(QStringLiteral("GWL"));
        auto* group = Type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("MAIN"));
        // One numeric and one text field: LEVEL can be mapped, NOTE is there to be refused as a
        // parameter that is not a number.
        for (const char* name : {"LEVEL", "NOTE"}) {
            auto* field = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            field->SetField_Name(QLatin1String(name));
            const bool number = QLatin1String(name) == QLatin1String("LEVEL");
            field->SetField_Type(number ? QStringLiteral("N") : QStringLiteral("C"));
            field->SetField_Len(number ? 12 : 40);
            field->SetField_Dec(number ? 2 : 0);
            field->SetField_Grp(QStringLiteral("MAIN"));
        }
        Map = CreateRoot<TQClass_VYRA_Map>();
        // The map gets a plain pointer, the fixture's Database stays the owner.
        Map->CurrentDB = Database.get();
        Map->MapSettings()->SetEPSGCode(GeneratorEPSG);
        Preview = std::make_unique<TQuarvo_GisViewerWnd>(nullptr);
        Preview->resize(500, 400);
        Generator = CreateRoot<TQClass_VYRA_KeyDateMeasurement>();
        Generator->SetPreviewGIS(Preview.get());
        Generator->MapPreview_InitByMap(Map.get());
        Generator->SetParameterName(QStringLiteral("GWL:LEVEL"));
        // The same day as KeyDate in the other date type. The tolerance is left at the generator's
        // default, which the nearest-value test relies on.
        Generator->SetReferenceDate(EncodeDate(2026, 3, 10));
        // The other systems are refused before any statement, so they need no tables.
        if (Postgres()) CreateTables();
    }

    // Four objects: A measured a day before and a day after the key date, B on it and three days later, C only five
    // days off, D on it without a value. A keeps its coordinates (no system), B is in WGS 84.
    void CreateTables() {
        TQDO_DF_TabDef objects;
        AddEntry(objects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(objects, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(objects, "INVID", TQuarvoFieldType::quarft_Text, 16);
        AddEntry(objects, "XCOORD", TQuarvoFieldType::quarft_Double);
        AddEntry(objects, "YCOORD", TQuarvoFieldType::quarft_Double);
        AddEntry(objects, "EPSG", TQuarvoFieldType::quarft_Int);
        AddEntry(objects, "LONGNAME", TQuarvoFieldType::quarft_Text, 40);
        CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
        // EPSG 0 stands for a row without a system. B alone is given in degrees, 9° E and 50° N,
        // so a run has to transform it but not its neighbours.
        const struct {
            const char* Name;
            double X, Y;
            int EPSG;
        } rows[] = {
            {"A", 500100, 5540200, 0}, {"B", 9, 50, 4326}, {"C", 500300, 5540400, 0}, {"D", 500400, 5540500, 0}};
        // The braces of the bound values are evaluated from left to right, so ObjectId(n) already
        // sees the raised number: A gets LOCID 1 and INVID P000010001BOH000, 16 characters, which
        // is the full width of the column.
        int n = 0;
        for (const auto& row : rows)
            Db->QDO_ExecuteBound(
                QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                                QStringLiteral(" (PRJ_ID, LOCID, INVID, XCOORD, YCOORD, EPSG, LONGNAME) VALUES "
                                               "(:W0, :W1, :W2, :W3, :W4, :W5, :W6)"),
                            {QStringLiteral("P00001"), ++n, ObjectId(n) + QStringLiteral("BOH000"), row.X, row.Y,
                             row.EPSG, QStringLiteral("Well ") + QLatin1String(row.Name)}));
        TQDO_DF_TabDef values;
        AddEntry(values, "INVID", TQuarvoFieldType::quarft_Text, 16);
        AddEntry(values, "SMPDATE", TQuarvoFieldType::quarft_Date);
        AddEntry(values, "LEVEL", TQuarvoFieldType::quarft_Double);
        AddEntry(values, "NOTE", TQuarvoFieldType::quarft_Text, 40);
        CreateTable(QStringLiteral("QUARVO_MES_GWLTAB01"), values);
        // Object is the LOCID from above and Days the distance to KeyDate: {1, -1, 1.5} is A on 9
        // March 2026. D gets a null QVariant of type double, so that its row exists with a NULL
        // level.
        const struct {
            int Object, Days;
            QVariant Level;
        } measurements[] = {{1, -1, 1.5}, {1, 1, 2.5}, {2, 0, 5.25},
                            {2, 3, 9.0},  {3, 5, 7.0}, {4, 0, QVariant(QMetaType(QMetaType::Double))}};
        // These INVIDs end in GWM001 and those of the objects in BOH000, so a measurement and its
        // object agree in the first ten characters only. NOTE is not among the inserted columns.
        for (const auto& m : measurements)
            Db->QDO_ExecuteBound(
                QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_MES_GWLTAB01")) +
                                QStringLiteral(" (INVID, SMPDATE, LEVEL) VALUES (:W0, :W1, :W2)"),
                            {ObjectId(m.Object) + QStringLiteral("GWM001"), KeyDate.addDays(m.Days), m.Level}));
    }
    // The number is padded to four digits: 1 gives P000010001.
    static QString ObjectId(int AObject) { return QStringLiteral("P00001%1").arg(AObject, 4, 10, QLatin1Char('0')); }

    // True means that the run ended within 30 seconds and OnDone came; it does not mean success,
    // as a run with a database error also gives true.
    bool Run() { return RunGenerator(*Generator, 30000); }
    // Null when the preview has no such layer or it is no vector layer. The viewer keeps the
    // ownership.
    TGIS_LayerVector* Points() const {
        return dynamic_cast<TGIS_LayerVector*>(Preview->Viewer()->Get(QStringLiteral("PreviewLayer")));
    }
    // LONGNAME → LEVEL of the preview's points.
    QMap<QString, double> Levels() const {
        // Keyed by name, so two points of one well would fall together here; the number of points
        // shows in the finished message. No layer and an empty layer both give an empty map.
        QMap<QString, double> levels;
        if (TGIS_LayerVector* points = Points())
            points->Loop(nullptr, {}, [&](TGIS_Shape& shape) {
                levels.insert(shape.GetField(QStringLiteral("LONGNAME")).toString(),
                              shape.GetField(QStringLiteral("LEVEL")).toDouble());
                return true;
            });
        return levels;
    }

    // Members are destroyed from the last to the first: the generator goes before the preview and
    // the map it was given as pointers.
    TQClass_MeasurementDataType* Type = nullptr;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::unique_ptr<TQuarvo_GisViewerWnd> Preview;
    std::unique_ptr<TQClass_VYRA_KeyDateMeasurement> Generator;
};

TEST_P(MapKeyDateTest, OnlyPostgreSQLPassesAndThenTheFirstFailingRuleWins) {
    if (!Postgres()) {
        // refused before any statement: nothing is read, nothing is shown, no run starts
        EXPECT_EQ(Generator->CanExecuteHint(), GetText(10307));
        // The log is compared as a whole, so a single statement sent by Execute would show.
        const QStringList logged = LogLines();
        Generator->Execute();
        EXPECT_EQ(LogLines(), logged);
        EXPECT_FALSE(Generator->Running());
        EXPECT_EQ(Generator->ResultTable(), nullptr);
        EXPECT_EQ(Points(), nullptr);
        return;
    }
    // A name without a colon leaves the type empty, it is not taken as the type itself. The
    // passing row must stay last, because the run below starts with the parameter and table form
    // it leaves behind.
    const struct {
        const char* Parameter;
        bool LDM;
        QString Hint;
    } cases[] = {
        {"GWLLEVEL", false, QStringLiteral("The data type '' is unknown!")},
        {"XYZ:LEVEL", false, QStringLiteral("The data type 'XYZ' is unknown!")},
        {"GWL:LEVEL", true, GetText(10308)},
        {"GWL:DEPTH", false, QStringLiteral("The parameter [DEPTH] is unknown.")},
        {"GWL:", false, QStringLiteral("The parameter [] is unknown.")},
        {"GWL:NOTE", false, GetText(10331)},
        {"GWL:LEVEL", false, QString()},
    };
    for (const auto& c : cases) {
        Generator->SetParameterName(QLatin1String(c.Parameter));
        // Set in both directions for each row, otherwise the LDM form of the third row would carry
        // over into the following ones.
        c.LDM ? Type->TABLE_SetLDM() : Type->TABLE_SetSDM();
        EXPECT_EQ(Generator->CanExecuteHint(), c.Hint) << c.Parameter;
        EXPECT_EQ(Generator->CanExecute(), c.Hint.isEmpty()) << c.Parameter;
    }
    // while running, a second start is refused; the end clears it
    Generator->Execute();
    // Has to come straight after Execute, before WaitUntil processes events and lets the run end.
    EXPECT_EQ(Generator->CanExecuteHint(), GetText(10311));
    EXPECT_TRUE(WaitUntil([&] { return !Generator->Running(); }, 30000));
    EXPECT_TRUE(Generator->CanExecute());
}

TEST_P(MapKeyDateTest, EachInvestigationGivesItsValueNearestToTheKeyDateWithinTheTolerance) {
    if (!Postgres()) GTEST_SKIP() << "the statement has a form on PostgreSQL only";
    EXPECT_EQ(Generator->KeyDateText(), QStringLiteral("10.03.2026"));
    // the command log records the statement (the refusal of the other systems logs none)
    const qsizetype logged = LogLines().size();
    // Covers the default tolerance: one day off is found, five days off is not.
    ASSERT_TRUE(Run());
    EXPECT_GT(LogLines().size(), logged);
    ASSERT_EQ(Generator->ErrorMessage(), QString());
    EXPECT_EQ(Generator->GetFinishedMessage(), QStringLiteral("2 measurement values found."));
    // A: two equally far, one row (the earlier); B: the one on the key date; C is too far off, D has no value
    const QMap<QString, double> expected{{QStringLiteral("Well A"), 1.5}, {QStringLiteral("Well B"), 5.25}};
    EXPECT_EQ(Levels(), expected);

    TGIS_LayerVector* points = Points();
    ASSERT_NE(points, nullptr);
    // The preview layer is in the map's system, whatever system the stored rows name.
    EXPECT_EQ(points->EPSG(), GeneratorEPSG);
    // The names in braces are fields of the points, so the layer must carry LONGNAME, SMPDATE and
    // LEVEL.
    EXPECT_EQ(points->Params().Value(QLatin1String(TGIS_ParamsList::LabelField)),
              QStringLiteral("<b><u>{LONGNAME}</u></b></br>{SMPDATE}: {LEVEL}"));
    // Opaque light grey. The fallback is black, so a parameter that was not set would fail here.
    EXPECT_EQ(points->Params().ColorValue(QLatin1String(TGIS_ParamsList::LabelColor), Qt::black).rgba(), 0xFFC0C0C0u);
    // A without a system keeps its coordinates; B moves from WGS 84 into UTM 32N (9° E is its central meridian)
    points->Loop(nullptr, {}, [&](TGIS_Shape& shape) {
        // The centroid of a point shape is the point itself.
        const QPointF at = shape.Centroid();
        if (shape.GetField(QStringLiteral("LONGNAME")).toString() == QLatin1String("Well A")) {
            EXPECT_DOUBLE_EQ(at.x(), 500100);
            EXPECT_DOUBLE_EQ(at.y(), 5540200);
        } else {
            // On the central meridian the easting is the false easting of 500000, hence the narrow
            // centimetre; the northing of 50° N is held to one metre.
            EXPECT_NEAR(at.x(), 500000, 0.01);
            EXPECT_NEAR(at.y(), 5538630.7, 1);
        }
        return true;
    });

    ASSERT_TRUE(Generator->CanSaveData());
    TFileSuggestions suggestions;
    Generator->GetSuggestionSaveFileNames(suggestions);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0]->FileName, QStringLiteral("Key date measurement (GWL:LEVEL)"));
    EXPECT_EQ(suggestions[0]->FileFilter, GetText(5756));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("levels.shp"));
    Generator->SaveData(file);
    // An independent reader lists the saved features; its whole output is added to a failure.
    const QString info = gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), file});
    EXPECT_TRUE(info.contains(QStringLiteral("Feature Count: 2"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("LEVEL (Real) = 5.25"))) << info.toStdString();
}

TEST_P(MapKeyDateTest, ToleranceZeroTakesOnlyTheKeyDateAndAnEmptyWindowFindsNothing) {
    if (!Postgres()) GTEST_SKIP() << "the statement has a form on PostgreSQL only";
    // The window shrinks to 10 March: A with its days before and after drops out, B stays with
    // 5.25, and D still has no value.
    Generator->SetTolerance(0);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Levels(), (QMap<QString, double>{{QStringLiteral("Well B"), 5.25}}));

    // 29 December 2024 to 4 January 2025 lies more than a year before the stored measurements.
    Generator->SetReferenceDate(EncodeDate(2025, 1, 1));
    Generator->SetTolerance(3);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Generator->GetFinishedMessage(), QStringLiteral("0 measurement values found."));
    // An empty result still gives a layer. Levels() could not tell this from having none.
    ASSERT_NE(Points(), nullptr);
    EXPECT_EQ(Points()->ShapeCount(), 0);
}

TEST_P(MapKeyDateTest, ADatabaseErrorBecomesTheFinishedMessageAndStillEndsTheRun) {
    if (!Postgres()) GTEST_SKIP() << "the statement has a form on PostgreSQL only";
    // Only the measurement table goes. The start checks work on the measurement description, so
    // the generator can be started before and after the failure.
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("DROP TABLE ") + Table(QStringLiteral("QUARVO_MES_GWLTAB01"))));
    ASSERT_TRUE(Run());
    EXPECT_FALSE(Generator->ErrorMessage().isEmpty());
    EXPECT_EQ(Generator->GetFinishedMessage(), Generator->ErrorMessage());
    EXPECT_TRUE(Generator->CanExecute());
}

TEST_P(MapKeyDateTest, TheStatementBindsTheKeyDateAndToleranceAndRefusesANameThatIsNotPlain) {
    // The statement is composed and not executed, so this test needs no PostgreSQL connection and
    // runs on the other systems too.
    const QString form = QDO_KeyDateMeasurementTemplate(TQDO_ProviderType::ProviderType_PostGre);
    const TQDO_SQLClause statement =
        QDO_KeyDateMeasurementStatement(Database->Connection(), form, QStringLiteral("MES_GWLTAB01"),
                                        QStringLiteral("LEVEL"), Generator->KeyDateText(), 2);
    EXPECT_FALSE(statement.Text().contains(QStringLiteral("10.03.2026")));
    EXPECT_FALSE(statement.Text().contains(QStringLiteral("<#")));
    // A placeholder may occur several times in the form, and each occurrence binds its own value;
    // hence the counts are compared with the form.
    EXPECT_EQ(statement.Values().count(QVariant(QStringLiteral("10.03.2026"))),
              form.count(QStringLiteral("<#KEYDATE>")));
    EXPECT_EQ(statement.Values().count(QVariant(2)), form.count(QStringLiteral("<#TOLERANCE>")));
    // A column name cannot be bound as a value and becomes part of the text, so a name with other
    // characters has to throw.
    for (const char* name : {"LEVEL; DROP TABLE X", "LEVEL\"--"})
        EXPECT_THROW(QDO_KeyDateMeasurementStatement(Database->Connection(), form, QStringLiteral("MES_GWLTAB01"),
                                                     QLatin1String(name), Generator->KeyDateText(), 2),
                     std::exception)
            << name;
    EXPECT_TRUE(QDO_KeyDateMeasurementTemplate(TQDO_ProviderType::ProviderType_SQLite).isEmpty());
}

TEST_P(MapKeyDateTest, TheFramesParameterButtonPicksAFieldOfTheMeasurementDescriptionsAsTypeAndName) {
    // Emptied first, so that the name at the end can only come from the chooser.
    Generator->SetParameterName(QString());
    TQFRM_VYRA_KeyDateMeasurement frame(nullptr);
    frame.SetPropertyClassObject(Generator.get(), nullptr);
    frame.SetupEdits();
    QString caption;
    bool offered = false;
    // Takes the place of the modal loop: it gets the dialog, works it and returns its result.
    // Findings go into locals, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    ExecModalHandler = [&](QDialog& D) {
        auto* chooser = qobject_cast<TQFRM_DLG_EditMakro*>(&D);
        if (!chooser) return int(mrCancel);
        chooser->show();
        QCoreApplication::processEvents();
        caption = chooser->windowTitle();
        TQuarvoCxTreeListNode* node =
            chooser->ParameterList->FindNode(QStringLiteral("LEVEL"), 1, TStringSearchType::stst_CaseSensitive);
        offered = node != nullptr;
        if (!node) return int(mrCancel);
        // Leaves LEVEL as the one selected node before the double click is played.
        chooser->ParameterList->clearSelection();
        node->SetSelected(true);
        chooser->ParameterListDblClick();
        return chooser->result();
    };
    // The handler outlives this test and refers to its locals, so it is taken away on every way
    // out.
    const auto reset = qScopeGuard([] { ExecModalHandler = nullptr; });
    frame.BtnEdit_ParameterName->Button()->click();
    EXPECT_TRUE(offered);
    EXPECT_EQ(caption, GetText(6157));
    EXPECT_EQ(frame.BtnEdit_ParameterName->text(), QStringLiteral("GWL:LEVEL"));
    EXPECT_EQ(Generator->ParameterName(), QStringLiteral("GWL:LEVEL"));
}

QUARVO_INSTANTIATE_DATABASES(MapKeyDateTest);

} // namespace

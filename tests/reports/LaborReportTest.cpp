// The laboratory control report built from a measurement table: analysis groups, text, page-break and caption rows
// and their removal, the laboratory fields of a parameter row with presets and extension attributes, and the
// comparison-list fields.
#include "reports/ReportGridFixture.h"

#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "graphics/TQuarvoDC.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "objects/SiteObjectFixture.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/PrintedLayout.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_MesValueExtension.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Builds laboratory reports from a small hand-filled table and checks the grid cells, the fields
// the report writes back and the drawn layout. A test fills Table with Records, adds lines to
// Labor, sets Cols with SetColumnTexts and then calls Build, which combines all three; Field reads
// the result out of Table afterwards. Lines and columns must therefore stand before Build. The
// system description and the value extensions are global pointers that some tests fill, and
// TearDown releases them.
class LaborReportTest : public ReportGridTest {
protected:
    void SetUp() override {
        ReportGridTest::SetUp();
        Object = Fixture.NewObject();
        Labor = CreateRoot<TQClass_ReportLabor>();
        Table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs& fields = *Table->TableStructure()->GetFieldDefs();
        // The order of these three fields is relied on elsewhere: Records writes the fields 0 and
        // 1, extensions are attached to field 1, and LaborStart counts all three.
        fields.AddTextFieldDef(QStringLiteral("SMPNAME"), 20, QStringLiteral("Sample"));
        TQClass_FieldDef* nitrate =
            fields.AddField(QStringLiteral("CHM:NO3"), QStringLiteral("N"), 10, 2, QStringLiteral("Nitrate"));
        nitrate->SetField_Unit(QStringLiteral("mg/l"));
        fields.AddField(QStringLiteral("CHM:PH"), QStringLiteral("N"), 10, 2, QStringLiteral("pH"));
    }
    void TearDown() override {
        // Tests hand these globals over with release(), so they are deleted by hand here. A test
        // that never set them deletes a null pointer, which does nothing, and the reset to null
        // keeps the next test from seeing a freed description.
        delete QuarvoMesValueExtensions;
        QuarvoMesValueExtensions = nullptr;
        delete QuarvoMeasurementDescription;
        QuarvoMeasurementDescription = nullptr;
        ReportGridTest::TearDown();
    }

    // One record per nitrate value, named S1, S2, ...
    void Records(std::initializer_list<const char*> ANitrate) {
        // The count starts again with every call, so a refilled table has S1 first once more. The
        // pH field is not written and stays without a value.
        int n = 0;
        for (const char* value : ANitrate) {
            TQClass_Record* record = Table->AppendRecord();
            record->SetValue(0, QStringLiteral("S%1").arg(++n));
            record->SetValue(1, QLatin1String(value));
        }
    }
    // AText counts only for parameter lines, where it is the field name, and for text lines; other
    // types ignore it. The returned reference points into Labor's collection, so a test can go on
    // setting options on the line.
    TQClass_ReportLaborLine& AddLine(TQReportLaborLine AType, const QString& AText = QString()) {
        auto* line = Labor->LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>();
        line->SetLineType(AType);
        if (AType == TQReportLaborLine::rplb_MesParam) line->LineParam()->SetParameterName(AText);
        if (AType == TQReportLaborLine::rplb_Text) line->LineText()->TextParams()->SetText(AText);
        return *line;
    }
    // A caption line of one text.
    TQClass_ReportLaborLine& AddCaption(const QString& AText) {
        TQClass_ReportLaborLine& line = AddLine(TQReportLaborLine::rplb_DynamicCaptions);
        line.DynamicCaptions()->AddClassToCollection<TQClass_ReportLaborLineText>()->TextParams()->SetText(AText);
        return line;
    }
    // Replaces the columns of an earlier call. Without widths each column gets 300; given widths
    // must be at least as many as the texts, because each text is written to the column of its own
    // index.
    void SetColumnTexts(const QStringList& ATexts, std::vector<int> AWidths = {}) {
        if (AWidths.empty()) AWidths.assign(size_t(ATexts.size()), 300);
        Cols = Columns(AWidths);
        for (int k = 0; k < ATexts.size(); ++k) Cols->Column(k)->TextParams()->SetText(ATexts[k]);
    }
    // Varies only the removal of empty parameter rows and the project description; the other
    // arguments stay the same for all tests. Cols is null until SetColumnTexts has run.
    std::unique_ptr<TQClass_QReport> Build(bool ARemoveEmptyMeasurementLines = false,
                                           const TQClass_MeasurementDescription* AProject = nullptr) {
        return Labor->CreateQReportFromData(Object.get(), Table.get(), 0, QString(), Cols.get(), false,
                                            ARemoveEmptyMeasurementLines, false, 0, AProject, false);
    }
    // AOffset counts from the first laboratory field, so Field(1) reads table field 4. Those
    // fields exist only after a build has appended them.
    QString Field(int AOffset, int ARecord = 0) const {
        return Table->GetRecord(ARecord)->GetValue(LaborStart + AOffset);
    }
    // A system description with the data type CHM and its parameter NO3, whose property list is given.
    TQClass_FieldDef* SystemParameter(TQClass_MeasurementDescription*& ADescription, const QString& AProperties) {
        // A null pointer gets a new description whose ownership passes to the caller: TearDown
        // deletes the global one, a test deletes its own project. With a description already
        // there, the call appends one more data type to it.
        if (!ADescription) ADescription = CreateRoot<TQClass_MeasurementDescription>().release();
        auto* type = ADescription->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("CHM"));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G"));
        auto* param = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        param->SetField_Name(QStringLiteral("NO3"));
        param->SetField_Type(QStringLiteral("N"));
        // Repeats the descriptor of the group above, which ties the parameter to that group.
        param->SetField_Grp(QStringLiteral("G"));
        param->SetField_Prp(AProperties);
        return param;
    }

    // Index of the first laboratory field, right behind the three fields made in SetUp. A field
    // added there moves it, and with it every offset that Field uses.
    const int LaborStart = 3;
    // Declared before Object, which it creates: members are destroyed in reverse order, so the
    // object goes first.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_ReportLabor> Labor;
    std::unique_ptr<TQClass_Table> Table;
    std::unique_ptr<TQClass_ReportCols> Cols;
};

TEST_F(LaborReportTest, TheStructureEndsWithTheFurtherValueFields) {
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        Labor->SetMultiAnalysesCount(quint16(count));
        auto structure = CreateRoot<TQClass_TableStructure>();
        Labor->AddLaborParams(*structure, true);
        const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
        // The first value already belongs to the fixed fields, so a count of 3 adds only two more,
        // and a count of 1 adds none.
        ASSERT_EQ(fields.Count(), TQClass_ReportLabor::LaborFieldCount + count - 1);
        // The structure starts out empty, so the indexes are absolute here. Both starts coincide
        // because no comparison lists were prepared: their block would lie between the fixed
        // fields and the further values, and it has no entries.
        EXPECT_EQ(Labor->LCValuesStartFld, 61);
        EXPECT_EQ(Labor->MultiAnalysesStartFld, 61);
        EXPECT_EQ(fields.FieldDef(0)->Field_Name(), "%MESPARAMLONG");
        EXPECT_EQ(fields.FieldDef(10)->Field_Long(), "Method DIN-Norm");
        EXPECT_EQ(fields.FieldDef(21)->Field_Type(), "D");
        EXPECT_EQ(fields.FieldDef(21)->Field_Len(), 10);
        EXPECT_EQ(fields.FieldDef(15)->Field_Len(), 254);
        EXPECT_EQ(fields.FieldDef(60)->Field_Name(), "%MESPARAMSYSPROPCAS");
        EXPECT_EQ(fields.FieldDef(60)->Field_Long(), "Additional properties CAS");
        if (count == 3) {
            EXPECT_EQ(fields.FieldDef(61)->Field_Name(), "%MESPARAMVALUE2");
            EXPECT_EQ(fields.FieldDef(62)->Field_Name(), "%MESPARAMVALUE3");
            EXPECT_EQ(fields.FieldDef(62)->Field_Long(), "Measurement value 3");
        }
    }
}

TEST_F(LaborReportTest, AnalysesStandSideBySideInGroups) {
    Records({"1", "2", "3", "4", "5", "6", "7"});
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    SetColumnTexts({"$%MESPARAMVALUE$", "$%MESPARAMVALUE2$", "$%MESPARAMVALUE3$", "$%MESPARAMLONG$/$%MESPARAMUNIT$"});
    Labor->SetShowMultiAnalyses(true);
    Labor->SetMultiAnalysesCount(3);
    auto grid = Build();
    ASSERT_NE(grid, nullptr);
    // Seven records in groups of three give rows of 3, 3 and 1; the places without a record in the
    // last row stay empty instead of repeating a value.
    EXPECT_EQ(Rows(*grid),
              (std::vector<QStringList>{
                  {"1", "2", "3", "Nitrate/mg/l"}, {"4", "5", "6", "Nitrate/mg/l"}, {"7", "", "", "Nitrate/mg/l"}}));
    // The groups start at the records 0, 3 and 6, so record 6 carries the parameter fields of the
    // third row.
    EXPECT_EQ(Field(1, 6), "NO3");
}

TEST_F(LaborReportTest, WithoutMultiAnalysesEveryRecordIsAGroupButTheFurtherFieldsStay) {
    Records({"1", "2"});
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    SetColumnTexts({"$%MESPARAMVALUE$", "$%MESPARAMVALUE2$"});
    // Only the count is set and ShowMultiAnalyses is left alone. The count alone decides how many
    // value fields are appended, the switch decides whether records are grouped, so VALUE2
    // resolves to an empty text here instead of staying as a raw macro.
    Labor->SetMultiAnalysesCount(3);
    auto grid = Build();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Rows(*grid), (std::vector<QStringList>{{"1", ""}, {"2", ""}}));
    EXPECT_EQ(Table->FindFieldIndex(QStringLiteral("%MESPARAMVALUE3")), LaborStart + 62);
}

TEST_F(LaborReportTest, WithoutTableOrColumnsThereIsNoGridAndWithoutRecordsOnlyTextAndBreaks) {
    AddLine(TQReportLaborLine::rplb_Text, QStringLiteral("Head"));
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    AddLine(TQReportLaborLine::rplb_NewPage);
    AddCaption(QStringLiteral("Caption"));
    SetColumnTexts({"$%MESPARAMVALUE$", "x"});
    EXPECT_EQ(Labor->CreateQReportFromData(Object.get(), nullptr, 0, QString(), Cols.get(), false, false, false, 0,
                                           nullptr, false),
              nullptr);
    // Cleared explicitly so that the collection is there but has no column, which is a different
    // case from a null pointer.
    auto empty = Columns(0);
    empty->Clear();
    EXPECT_EQ(Labor->CreateQReportFromData(Object.get(), Table.get(), 0, QString(), empty.get(), false, false, false, 0,
                                           nullptr, false),
              nullptr);
    auto grid = Build();
    ASSERT_NE(grid, nullptr);
    // Of the four lines only the text and the page break need no record; the parameter and the
    // caption are written per analysis and give nothing for an empty table.
    ASSERT_EQ(grid->LineCount(), 2);
    EXPECT_EQ(grid->GetCell(0, 0)->CellType(), TQReportCellType::rpct_SimpleBottomWide);
    EXPECT_EQ(grid->GetCellText(0, 0), "Head");
    EXPECT_EQ(grid->GetCell(0, 0)->LaborCellFlag, quint8(TQReportLaborCellFlag::qrcf_ReportLaborTextLineFixed));
    // The text takes the whole row: its first cell is the wide one and the cells beside it are
    // null cells.
    EXPECT_EQ(grid->GetCell(1, 0)->CellType(), TQReportCellType::rpct_Null);
    EXPECT_EQ(grid->GetCell(0, 1)->CellType(), TQReportCellType::rpct_NewPage);
    EXPECT_EQ(grid->GetCell(0, 1)->LaborCellFlag, quint8(TQReportLaborCellFlag::qrcf_ReportLaborNewPageFixed));
}

// Whether a removable line stays depends on the rows that are left, not on the lines as defined.
// The first text is followed by another text and goes, the second stands before the nitrate row
// and stays, and the text without the option stays wherever it is.
TEST_F(LaborReportTest, RemovableHeadersSurviveOnlyBeforeAParameterRow) {
    Records({"5"});
    AddLine(TQReportLaborLine::rplb_Text, QStringLiteral("dropped: a text follows")).SetRemoveHeaders(true);
    AddLine(TQReportLaborLine::rplb_Text, QStringLiteral("kept: a parameter follows")).SetRemoveHeaders(true);
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    AddLine(TQReportLaborLine::rplb_Text, QStringLiteral("fixed"));
    AddLine(TQReportLaborLine::rplb_NewPage).SetRemoveHeaders(true);
    // Names no field of the table, so its row goes. The removable text behind it goes as well,
    // which leaves the page break with no parameter row to introduce.
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:MISSING"));
    AddLine(TQReportLaborLine::rplb_Text, QStringLiteral("dropped: last")).SetRemoveHeaders(true);
    SetColumnTexts({"$%MESPARAMVALUE$", "[$%MESPARAMLONG$]"});
    auto grid = Build(true);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Rows(*grid),
              (std::vector<QStringList>{{"kept: a parameter follows", ""}, {"5", "[Nitrate]"}, {"fixed", ""}}))
        << "the missing parameter is dropped with RemoveEmptyMeasurementLines, so the page break stands last";
}

TEST_F(LaborReportTest, CaptionsSpanColumnsAndSelectTheirAnalysis) {
    Records({"1", "2", "3"});
    TQClass_ReportLaborLine& line = AddLine(TQReportLaborLine::rplb_DynamicCaptions);
    line.SetRepeatDynamicCaptions(true);
    for (const char* text : {"First $SMPNAME$", "", "Second $SMPNAME$"})
        line.DynamicCaptions()->AddClassToCollection<TQClass_ReportLaborLineText>()->TextParams()->SetText(
            QLatin1String(text));
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    SetColumnTexts({"$%MESPARAMVALUE$", "x", "$%MESPARAMVALUE2$", "y"}, {100, 200, 300, 400});
    Labor->SetShowMultiAnalyses(true);
    Labor->SetMultiAnalysesCount(3);
    auto grid = Build();
    ASSERT_NE(grid, nullptr);
    // Three records with a count of three make one group, hence one caption row and one parameter
    // row.
    ASSERT_EQ(grid->LineCount(), 2);
    EXPECT_EQ(grid->GetCellText(0, 0), "First S1");
    EXPECT_EQ(grid->GetCellText(2, 0), "Second S2") << "the column's value macro 2 selects the second record";
    // An empty caption text hands its column to the caption on its left: 100 + 200 = 300. The
    // second caption also takes the last column, which has no caption text of its own: 300 + 400 =
    // 700. The covered cells stay in the row with width 0, so the column indexes still match.
    EXPECT_EQ(grid->GetCell(0, 0)->CellDesign()->CellWide(), 300);
    EXPECT_EQ(grid->GetCell(1, 0)->CellType(), TQReportCellType::rpct_Null);
    EXPECT_EQ(grid->GetCell(1, 0)->CellDesign()->CellWide(), 0);
    EXPECT_EQ(grid->GetCell(2, 0)->CellDesign()->CellWide(), 700);
    EXPECT_EQ(grid->GetCell(3, 0)->CellType(), TQReportCellType::rpct_Null);
    EXPECT_EQ(grid->GetCell(0, 0)->LaborCellFlag, quint8(TQReportLaborCellFlag::qrcf_ReportLaborDynCaptionFixed));
    EXPECT_TRUE(grid->GetCell(0, 0)->RepeatDynCaption);

    // the number 1 selects no record: a caption with macros over that column is empty
    Cols->Column(2)->TextParams()->SetText(QStringLiteral("$%MESPARAMVALUE1$"));
    Table->ClearRecords();
    Records({"1", "2", "3"});
    grid = Build();
    // The plain word Second disappears too: the caption is dropped as a whole, not just its macro.
    EXPECT_EQ(grid->GetCellText(2, 0), "");
}

// The layout of a laboratory report numbers its parameter rows only: the caption rows (the repeated one too) and
// the page break between the analyses are no data lines, as the element resolves the numbers before it measures.
TEST_F(LaborReportTest, RowNumbersOfTheLayoutSkipCaptionRowsAndPageBreaks) {
    // Two records without grouping run through all six lines one after the other, which gives
    // twelve rows.
    Records({"1.5", "2.5"});
    AddCaption(QStringLiteral("$%ROWNUMBER$ $SMPNAME$")).SetRepeatDynamicCaptions(true);
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    AddLine(TQReportLaborLine::rplb_NewPage);
    AddCaption(QStringLiteral("$%ROWNUMBER$ pH"));
    // Records leaves pH empty and empty rows are not removed here, so this row exists and takes a
    // number: 2 in the first analysis, 5 in the second.
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:PH"));
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    SetColumnTexts({"$%ROWNUMBER$.", "$%MESPARAMLONG$"});
    auto grid = Build();
    ASSERT_NE(grid, nullptr);
    auto layout = CreateRoot<TQClass_GraphicDrawReport>();
    auto header = CreateRoot<TQClass_QReportHeader>();
    layout->GenerateFromQReport(grid.get(), *Cols, header.get());
    // Works on the lines that GenerateFromQReport has just created, so it has to come second. In
    // caption rows the macro stays as literal text, as the expected list shows, and the count runs
    // on from 3 to 4 across the analyses.
    layout->ParseRowCountMacro();
    QStringList first;
    for (int i = 0; i < layout->GetLines()->Count(); ++i)
        first << (layout->GetCell(0, i)->CellType() == TQReportCellType::rpct_NewPage ? QStringLiteral("|")
                                                                                       : layout->GetCellText(0, i));
    // every record is an analysis of its own
    EXPECT_EQ(first, QStringList({"$%ROWNUMBER$ S1", "1.", "|", "$%ROWNUMBER$ pH", "2.", "3.", "$%ROWNUMBER$ S2", "4.",
                                  "|", "$%ROWNUMBER$ pH", "5.", "6."}));
}

TEST_F(LaborReportTest, PresetsComeFromTheFieldDefinitionsUnderTheirExactKeys) {
    // The first three keys are read in exactly this spelling. The similar keys carry the value
    // wrong, so a report that read them instead would show it in the fields 15, 21 or 39.
    SystemParameter(QuarvoMeasurementDescription,
                    QStringLiteral("DEFAULTLABORATY=Lab A\nDFEAULTLABDATE=01.02.2024\nDFEAULTLABTIME=10:00\n"
                                   "DEFAULTLABDATE=wrong\nDEFAULTLABTIME=wrong\nDEFAULTLABORATORY=wrong\nCAS=14797"));
    TQClass_MeasurementDescription* project = nullptr;
    // Method and detection limit come from the project's own definition, while laboratory, date,
    // time and CAS come from the system description, so both sources have to be combined in one
    // row.
    TQClass_FieldDef* own = SystemParameter(project, QString());
    own->SetField_Met(QStringLiteral("7"));
    own->SetField_Dtl(QStringLiteral("0.5"));
    QuarvoMesValueExtensions = CreateRoot<TQClass_MesValueExtensions>().release();
    auto* method = QuarvoMesValueExtensions->Methods()->AddClassToCollection<TQClass_MesValueMethod>();
    // The definition stores only the method number 7; this entry supplies the name that the fields
    // 4 and 9 show.
    method->SetIdent(7);
    method->SetName(QStringLiteral("Ion chromatography"));
    Records({"5", "6"});
    TMEMClass_MesValueExtension* ext = Table->GetRecord(1)->GetValueExtWrite(1);
    // Set to empty on purpose: an extension that exists wins over the preset even when its value
    // is empty.
    ext->SetMesLaboratory(QString());
    ext->SetMesEvidence(QStringLiteral("1E-3"));
    ext->SetMesComment(QStringLiteral("own"));
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    SetColumnTexts({"$%MESPARAMVALUE$"});
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    auto grid = Build(false, project);
    ASSERT_NE(grid, nullptr);
    // One entry per parameter line, not per record: two records share the single nitrate line.
    ASSERT_EQ(Labor->LaborParameters.size(), 1u);
    // the first record has no extension: the presets stand
    EXPECT_EQ(Field(4), "Ion chromatography");
    EXPECT_EQ(Field(9), "Ion chromatography");
    // The preset limit is passed on as text and keeps its point, although the decimal separator is
    // a comma. Only the limit from the extension below is converted, from 1E-3 to 0,001.
    EXPECT_EQ(Field(5), "0.5");
    EXPECT_EQ(Field(8), "0.5");
    EXPECT_EQ(Field(15), "Lab A");
    EXPECT_EQ(Field(32), "Lab A");
    EXPECT_EQ(Field(21), "01.02.2024");
    EXPECT_EQ(Field(39), "10:00");
    EXPECT_EQ(Field(60), "14797");
    // the second has one: its own (empty) laboratory replaces the preset, the default column keeps it
    EXPECT_EQ(Field(15, 1), "");
    EXPECT_EQ(Field(32, 1), "Lab A");
    EXPECT_EQ(Field(14, 1), "own");
    EXPECT_EQ(Field(17, 1), "0,001");
    EXPECT_EQ(ext->GetMesEvidence(), "0.001") << "the extension keeps the expanded text";

    // a quantification limit that is no number ends the calculation, naming the text
    Table->GetRecord(1)->GetValueExtWrite(1)->SetMesSensib(QStringLiteral("n.n."));
    QString message;
    // If nothing is thrown, message stays empty and the check below fails, so a missing exception
    // is noticed as well.
    try {
        Build(false, project);
    } catch (const EConvertError& E) {
        message = E.Message;
    }
    EXPECT_TRUE(message.contains(QLatin1String("n.n."))) << message.toStdString();
    delete project;
}

// A limit stored in exponent form is written out with the digits that were entered: 2.5E-2 is printed as 0,025, not
// with the binary tail of the double (0,025000000000000001), and the extension keeps 0.025.
TEST_F(LaborReportTest, ALimitInExponentFormIsPrintedWithTheDigitsThatWereEntered) {
    Records({"5"});
    TMEMClass_MesValueExtension* ext = Table->GetRecord(0)->GetValueExtWrite(1);
    ext->SetMesEvidence(QStringLiteral("2.5E-2"));
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    SetColumnTexts({"$%MESPARAMSHORT$", "$%MESPARAMDETECTIONLIMIT$"}, {500, 700});
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    auto grid = Build();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Rows(*grid), (std::vector<QStringList>{{"NO3", "0,025"}}));
    EXPECT_EQ(ext->GetMesEvidence(), "0.025");

    // the grid on a layout's report element, printed to a PDF file and read back by pdftotext
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicLayers()->Layers()->CreateVisTab();
    auto* element = AddTestChild<TQClass_DrawReport>(layout->GraphicObjects());
    element->SetBasicProperties(100, 100, 0, 1000, 1);
    TQClass_Report& definition = *element->Report();
    // Without the header the printed page has less text of its own in which the values could be
    // found.
    definition.GetReportHeader()->SetDrawHeader(false);
    TQClass_ReportCols& columns = *definition.GetReportCols();
    // The element has its own column collection, separate from Cols. It needs the same two columns
    // with the same widths, because the grid is laid out over these.
    for (int width : {500, 700})
        columns.AddClassToCollection<TQClass_ReportCol>()->ColParams()->SetColumnWidth(quint16(width));
    definition.PrepareColWide();
    auto drawn = CreateRoot<TQClass_GraphicDrawReport>();
    drawn->GenerateFromQReport(grid.get(), columns, definition.GetReportHeader());
    // The element takes over the drawn report; drawn is empty from here on.
    element->SetGraphicDrawReport(std::move(drawn));
    {
        // The image only gives the painter a device to calculate on, and its content is never
        // looked at. The block ends the painter before the image goes, as Qt requires, and before
        // the layout is printed.
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        element->CalcDraw(&dc);
    }
    ASSERT_TRUE(element->CalcOK);
    QTemporaryDir folder;
    const QString text = PrintedFirstPageText(*layout, folder.filePath(QStringLiteral("labor.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("NO3"))) << text.toStdString();
    // The number must stand between blanks or at the ends of the text. A plain search for 0,025
    // would also find it at the start of 0,025000000000000001.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("(^|\\s)0,025(\\s|$)")).match(text).hasMatch()) << text.toStdString();
}

TEST_F(LaborReportTest, EveryDataTypeOwningAComparisonListGivesAField) {
    for (const char* descriptor : {"CHM", "WAT", "GAS"}) {
        TQClass_FieldDef* param = SystemParameter(QuarvoMeasurementDescription, QString());
        // SystemParameter appends a further type named CHM on each pass, so the one just made is
        // the last in the collection; it is then renamed to the descriptor of this pass.
        auto* type = dynamic_cast<TQClass_MeasurementDataType*>(
            QuarvoMeasurementDescription->DataTypes()->At(QuarvoMeasurementDescription->DataTypes()->Count() - 1));
        type->SetDescriptor(QLatin1String(descriptor));
        (void)param;
        auto* group = type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("G"));
        auto* list = group->CompLists()->AddClassToCollection<TQClass_CompList>();
        // GAS gets a list of another name, so the macro for group G and list L must pass it over.
        list->SetListName(QLatin1String(descriptor) == QLatin1String("GAS") ? QStringLiteral("Other")
                                                                            : QStringLiteral("L"));
        auto* entry = list->CompListFields()->AddClassToCollection<TQClass_CompListField>();
        entry->SetFieldName(QStringLiteral("NO3"));
        // Only CHM has 12.5; a value taken from another data type would show up as 99.
        entry->SetValue(QLatin1String(descriptor) == QLatin1String("CHM") ? 12.5 : 99);
        entry->SetFieldUnitSymbol(QStringLiteral("mg/l"));
    }
    TQClass_MeasurementDescription* project = nullptr;
    // The same unit as in the list entries, so the limit is expected unchanged.
    SystemParameter(project, QString())->SetField_Unit(QStringLiteral("mg/l"));
    SetColumnTexts({"$%MESPARAMVALUE$ $%LCVALUE:G#L$", "$%lcvalue:G#Missing$"});
    // Called directly so that the references can be checked before a table is involved. It reads
    // the column texts, so these have to be set first.
    Labor->PrepareListCompareReferences(Cols.get());
    ASSERT_EQ(Labor->ListCompareReferences.size(), 2u) << "one per data type with the list, none for a missing one";
    EXPECT_EQ(Labor->ListCompareReferences[0].FieldName, "%LCVALUE:G#L");
    EXPECT_EQ(Labor->ListCompareReferences[0].DatType, "CHM");
    EXPECT_EQ(Labor->ListCompareReferences[1].DatType, "WAT");
    Records({"5"});
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    auto grid = Build(false, project);
    ASSERT_NE(grid, nullptr);
    const TQClass_FieldDefs& fields = *Table->TableStructure()->GetFieldDefs();
    // The comparison fields follow the 61 fixed ones: 3 + 61 = 64 for CHM and 65 for WAT. Both
    // have the same name, so only the position tells the data types apart.
    ASSERT_EQ(Labor->LCValuesStartFld, LaborStart + 61);
    EXPECT_EQ(fields.FieldDef(LaborStart + 61)->Field_Name(), "%LCVALUE:G#L");
    EXPECT_EQ(fields.FieldDef(LaborStart + 62)->Field_Name(), "%LCVALUE:G#L");
    EXPECT_EQ(fields.FieldDef(LaborStart + 61)->Field_Type(), "C") << "numeric only while the designs are calculated";
    EXPECT_EQ(Field(61), "12,5") << "the value of the row's own data type";
    // WAT lists NO3 too, with 99, but the row belongs to CHM, so the field stays empty.
    EXPECT_EQ(Field(62), "");
    delete project;

    // the parameter tree shows the laboratory fields without the comparison-list fields
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    Labor->AddLaborParameters(*tree);
    // Filling the tree resets the start index, so the 64 from the build before no longer holds
    // after this call.
    EXPECT_EQ(Labor->LCValuesStartFld, -1);
    const TQClass_QuarvoTreeNode* top = tree->RootNode();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Text(), "Laboratory control report   [CALCPARS]");
    EXPECT_EQ(top->NodeImage(), 132);
    EXPECT_EQ(top->Items()->Count(), TQClass_ReportLabor::LaborFieldCount);
}

TEST_F(LaborReportTest, LaterAnalysesOverwriteTheAttributesOfEarlierOnes) {
    Records({"1", "2", "3"});
    Table->GetRecord(0)->GetValueExtWrite(1)->SetMesLaboratory(QStringLiteral("first"));
    Table->GetRecord(1)->GetValueExtWrite(1)->SetMesLaboratory(QStringLiteral("second"));
    // The third analysis has neither a value nor an extension. It must not blank the laboratory
    // that the second one wrote over the first.
    Table->GetRecord(2)->SetValue(1, QString());
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    // a program line without a graphic element above gives no rows
    AddLine(TQReportLaborLine::rplb_MesProg).LineMesProg()->SetDatType(QStringLiteral("CHM"));
    SetColumnTexts({"$%MESPARAMLABORATORY$"});
    Labor->SetShowMultiAnalyses(true);
    Labor->SetMultiAnalysesCount(3);
    auto grid = Build();
    ASSERT_NE(grid, nullptr);
    // The single row also shows that the three records form one group.
    EXPECT_EQ(Rows(*grid), (std::vector<QStringList>{{"second"}}));
}

TEST_F(LaborReportTest, GatheredTablesKeepTheirObjects) {
    Records({"1", "2"});
    auto other = Fixture.NewObject(QStringLiteral("P00001"), 8);
    Labor->AppendToObjectData(*Table, Object.get());
    Labor->AppendToObjectData(*Table, other.get());
    // Has one field where the gathered table has three, so its record must not be added.
    auto different = CreateRoot<TQClass_Table>();
    different->TableStructure()->GetFieldDefs()->AddTextFieldDef(QStringLiteral("SMPNAME"), 20, QString());
    different->AppendRecord();
    Labor->AppendToObjectData(*different, other.get());
    ASSERT_NE(Labor->ObjectData(), nullptr);
    ASSERT_EQ(Labor->ObjectData()->RecordCount(), 4) << "a table of other fields is ignored";
    // The same table was appended twice, once per object: the records 0 and 1 are tagged with the
    // first object, 2 and 3 with the other. The tag is a plain pointer to the object, not a copy
    // of it.
    EXPECT_EQ(Labor->ObjectData()->GetRecord(1)->QuarvoTag, Object.get());
    EXPECT_EQ(Labor->ObjectData()->GetRecord(2)->QuarvoTag, other.get());
    EXPECT_EQ(Labor->ObjectData()->GetRecord(3)->GetValue(1), "2");
    Labor->DoneObjectData();
    EXPECT_EQ(Labor->ObjectData(), nullptr);
}

TEST_F(LaborReportTest, ACancelKeepsTheRowsBuiltSoFar) {
    Records({"1", "2", "3"});
    AddLine(TQReportLaborLine::rplb_MesParam, QStringLiteral("CHM:NO3"));
    SetColumnTexts({"$%MESPARAMVALUE$"});
    // Set before the build starts, so the cancel takes effect before the first row. The result is
    // an empty grid and not null, which is what a missing table gives.
    ProgressCancelled = true;
    auto grid = Build();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->LineCount(), 0);
}

} // namespace
} // namespace quarvo::test

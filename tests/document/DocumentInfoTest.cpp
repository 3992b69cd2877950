// The document's information walks: the variables of macro texts in their order and values, the first calculation's
// clean-up on failure, the extent without selection, pictures and layout-list questions, and map pictures offered
// a stored map.
#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/DocumentTestClasses.h"
#include "document/IQuarvoReportCalculation.h"
#include "document/RegisterClassIds_document.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_ReportTableExport.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "elements/TQClass_ReportCols.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "platform/ScopedValue.h"
#include "support/QuarvoTest.h"

#include "base/EQuarvoError.h"
#include "queries/QuarvoQueryHooks.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "primitives/TQClass_TextOut.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::test {

    // A variable text that counts how often its pictures are made.
    class TTestSelectorText : public TTestElementKind<TQL_OType::QLOT_DrawVarText> {
    QUARVO_CLASS(TTestSelectorText, TTestElementKind<TQL_OType::QLOT_DrawVarText>)
public:
    // Starts at 0 and rises by one per call, so a test can tell an element that was passed over
    // (0) from one that was handled once (1) or twice (2).
    int Created = 0;
    QString GetUserClassName() const override { return QStringLiteral("Test variable text"); }
    // Replaces the element's own picture making: nothing is built, and the count is the one trace
    // a call leaves.
    void CreateElementPictures() override { ++Created; }
};
inline QUARVO_CLASS_IMPL(TTestSelectorText)

    // A chart that names the area of a record by the record's first value.
    class TTestAreaChart : public TTestElementKind<TQL_OType::QLOT_DrawQDChart> {
    QUARVO_CLASS(TTestAreaChart, TTestElementKind<TQL_OType::QLOT_DrawQDChart>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test area chart"); }
    // The cast doubles as the check of the argument: a null pointer or an object of another class
    // gives "no record", and a record whose first value is W1 gives "Area of W1". The answer goes
    // into Text and overwrites what was there.
    void CALC_AreaClassification(QString& Text, TQ_Quarvo* ARecord) override {
        const auto* record = dynamic_cast<const TQClass_Record*>(ARecord);
        Text = record ? QStringLiteral("Area of ") + record->GetValue(0) : QStringLiteral("no record");
    }
};
inline QUARVO_CLASS_IMPL(TTestAreaChart)

    // A legend that breaks up into one rectangle on the layer it is given.
    class TTestBreakLegend : public TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend> {
    QUARVO_CLASS(TTestBreakLegend, TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend>)
public:
    // Set by the test after the legend is created. Link_IsLinkedTo compares it with the whole
    // name, case included, so "Log" does not match "log".
    QString LinkedTo;
    QString GetUserClassName() const override { return QStringLiteral("Test legend"); }
    bool Link_IsLinkedTo(const QString& ALinkToName) const override { return ALinkToName == LinkedTo; }
    // The part goes into the list that the caller passes, not into one the legend chooses, and it
    // takes the layer from the argument. A test can therefore see from the part which list and
    // which layer the document handed over.
    void DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System*, quint8 Layer) override {
        auto* part = ElementList->AddClassToCollection<TTestRectangleElement>();
        part->GetBasic()->SetLayer(Layer);
    }
};
inline QUARVO_CLASS_IMPL(TTestBreakLegend)

    namespace {

    class DocumentInfoTest : public QuarvoTest {
    protected:
        // The base set-up and the class registrations run before the document is created, and each
        // test gets a new document, so no elements or page settings carry over from one test to
        // the next.
        void SetUp() override {
            QuarvoTest::SetUp();
            RegisterDocumentTestClasses();
            // A local static is initialised when control first reaches it, so the class number is
            // registered once per process, however many tests of this fixture run. The area chart
            // is registered here because one test writes it to a layout file.
            static const bool Registered = [] {
                RegisterQuarvoClass(TTestAreaChart::Class(), 60898);
                return true;
            }();
            (void)Registered;
            Graphic = CreateRoot<TQClass_Graphic>();
        }

        // Returns the variables as plain pairs of ID and value in the order in which the document
        // appended them. The texts are copied out because the list itself ends with this function.
        std::vector<std::pair<int, QString>> Variables() {
            TLTO_CalculatedLocTypeVars vars;
            // The list may hold entries of its own right after construction. Counting them first
            // and starting the loop there leaves just those that FillCalculatedVariables added.
            const int before = vars.Count();
            Graphic->FillCalculatedVariables(vars);
            std::vector<std::pair<int, QString>> result;
            for (int i = before; i < vars.Count(); ++i) result.emplace_back(vars.At(i)->ID, vars.At(i)->Value);
            return result;
        }

        // Searches from the front, so the first entry wins if an ID occurs twice. The text
        // "<missing>" keeps a variable that was not delivered apart from one delivered with an
        // empty value, as 76 and 77 are.
        static QString ValueOf(const std::vector<std::pair<int, QString>>& AVars, int AID) {
            for (const auto& [id, value] : AVars)
                if (id == AID) return value;
            return QStringLiteral("<missing>");
        }

        // Appends a single-object frame to the top level of the given document, which keeps it;
        // the result is a plain pointer. It is null if the new object is not a graphic element, so
        // callers test it before use.
        TQClass_GraphicElementar* AddFrame(TQClass_Graphic& AGraphic) {
            return dynamic_cast<TQClass_GraphicElementar*>(
                AGraphic.GraphicObjects()->AddClassToCollection(TQClass_SObjectFrame::Class()));
        }

        std::unique_ptr<TQClass_Graphic> Graphic;
    };

    TEST_F(DocumentInfoTest, VariablesComeInTheirOrderWithTheFileAndFolderOfAWindowsPath) {
        Graphic->SetClassFileName(QStringLiteral("C:\\a\\b.qlo"));
        Graphic->SetDescription(QStringLiteral("Logs"));
        TPageInformation& info = Graphic->GraphicPage()->PageInformation;
        // Variable 7 is the page number within the folder: the folder's start 3 plus the current
        // page 2 gives 5. Variable 8 stays at the document's own count of 4 because no folder
        // maximum is set here.
        info.CurrentPage = 2;
        info.PageCount = 4;
        info.FFolderPageStartsAt = 3;
        // Independent of the page information above: this number comes back unchanged as variable
        // 33.
        Graphic->Q4_ActPrnPage = 6;
        const auto vars = Variables();
        std::vector<int> ids;
        for (const auto& entry : vars) ids.push_back(entry.first);
        // The whole sequence is compared, not just the set of IDs. The order is not ascending (39,
        // 72, 73, 71), so sorting the variables or adding one in between fails here.
        EXPECT_EQ(ids, (std::vector<int>{7, 8, 33, 11, 12, 13, 14, 39, 72, 73, 71, 76, 77}));
        EXPECT_EQ(ValueOf(vars, 7), QStringLiteral("5"));
        EXPECT_EQ(ValueOf(vars, 8), QStringLiteral("4"));
        EXPECT_EQ(ValueOf(vars, 33), QStringLiteral("6"));
        EXPECT_EQ(ValueOf(vars, 13), QStringLiteral("b.qlo"));
        // Each backslash of the folder is replaced by this character, the closing one included:
        // "C:\a\b.qlo" is split into the file name "b.qlo" and the folder "C:", mark, "a", mark.
        const QChar mark(17);
        EXPECT_EQ(ValueOf(vars, 14), QStringLiteral("C:") + mark + QStringLiteral("a") + mark);
        EXPECT_EQ(ValueOf(vars, 39), QStringLiteral("Logs"));
        // no log and no well column in a first single-object frame
        EXPECT_EQ(ValueOf(vars, 76), QString());
        EXPECT_EQ(ValueOf(vars, 77), QString());
        bool isNumber = false;
        // The values of 11 and 12 are checked by form and range, not by an exact text: a whole
        // number above 40000 and a number from 0 up to but not including 1. Each conversion
        // overwrites isNumber, so it is tested before the next one.
        EXPECT_GT(ValueOf(vars, 11).toLongLong(&isNumber), 40000);
        EXPECT_TRUE(isNumber);
        const double time = ValueOf(vars, 12).toDouble(&isNumber);
        EXPECT_TRUE(isNumber);
        EXPECT_GE(time, 0.0);
        EXPECT_LT(time, 1.0);
        // a local folder keeps its "/": only "\" is marked
        Graphic->SetClassFileName(QStringLiteral("/data/layouts/b.qlo"));
        EXPECT_EQ(ValueOf(Variables(), 14), QStringLiteral("/data/layouts/"));
    }

    TEST_F(DocumentInfoTest, PageVariablesOfAFolderAndOfThePrintPreview) {
        TPageInformation& info = Graphic->GraphicPage()->PageInformation;
        info.CurrentPage = 1;
        info.PageCount = 3;
        info.FFolderMaxPage = 12;
        // The folder's maximum of 12 takes precedence over the document's own page count of 3.
        EXPECT_EQ(ValueOf(Variables(), 8), QStringLiteral("12"));
        // With this flag set both variables come from the preview's counters. The current page 1
        // and the folder maximum 12 are still stored, so the results 7 and 9 show that the preview
        // outranks them.
        info.FUsePrintPreviewPageCounts = true;
        info.FPrintPreviewCurrentPage = 7;
        info.FPrintPreviewPageCount = 9;
        const auto vars = Variables();
        EXPECT_EQ(ValueOf(vars, 7), QStringLiteral("7"));
        EXPECT_EQ(ValueOf(vars, 8), QStringLiteral("9"));
    }

    TEST_F(DocumentInfoTest, FirstCalculationResetsTheSelectionAlsoWhenTheCalculationRaises) {
        auto* element = Graphic->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
        element->GetBasic()->SetLayer(Graphic->LAYER_ActLayer());
        // Selected by hand so that the calculation has a selection to reset; without it the checks
        // below would hold even if nothing was done.
        element->GetBasic()->SetSelected(true);
        {
            // Puts a throwing function in place of the shared calculation pass for this block
            // only. The old pass has to be back after the closing brace, because the second
            // CALC_Initialization below must run through without an exception.
            const ScopedValue passes(
                GraphicElementPasses.CalcDraw,
                std::function<void(TQClass_GraphicElementar&, QPainter*)>(
                    [](TQClass_GraphicElementar&, QPainter*) { throw std::runtime_error("calc"); }));
            EXPECT_THROW(Graphic->CALC_Initialization(), std::runtime_error);
        }
        // The exception leaves CALC_Initialization early, yet both effects of its clean-up must be
        // visible: the selection is gone, and the document no longer counts as being in its first
        // calculation. A state left set would mislead later calls.
        EXPECT_FALSE(element->GetBasic()->Selected());
        EXPECT_FALSE(Graphic->HasGraphicState(TGraphicState::gsta_InFirstCalculation));
        // The failed run has already cleared the flag, so it is set again to give the successful
        // run something to reset.
        element->GetBasic()->SetSelected(true);
        Graphic->CALC_Initialization();
        EXPECT_FALSE(element->GetBasic()->Selected());
    }

    TEST_F(DocumentInfoTest, TheLayoutMacroClassifiesARecordByTheFirstChartOfTheLayoutFile) {
        // the chart of the first single-object frame answers; the one of the second frame is not asked
        for (const char* name : {"first", "second"}) {
            TQClass_GraphicElementar* frame = AddFrame(*Graphic);
            ASSERT_NE(frame, nullptr);
            TQClass_GraphicObjects::GroupObjectsOf(frame)
                ->AddClassToCollection<TTestAreaChart>()
                ->GetBasic()
                ->SetElementName(QString::fromLatin1(name));
        }
        // The directory and the layout file in it are deleted when this object goes out of scope,
        // so it has to outlive the calls of the hook.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Piper.QLO"));
        // The hook takes a path and not a document, so the charts are written to a file first. The
        // answer then comes from the chart as stored there.
        Graphic->SaveToFile(path);
        auto table = CreateRoot<TQClass_Table>();
        // The only field of the table has index 0, which is the value the test chart reads from
        // the record.
        table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("SAMPLE"), QStringLiteral("C"), 20, 0);
        TQClass_Record* record = table->TableData()->AppendRecord();
        record->SetValue(0, QStringLiteral("W1"));

        RegisterLayoutAreaClassificationHook(); // the hooks are reset between tests
        const TQueryLayoutAreaClassification& classify = QuarvoQueryHooks().LayoutAreaClassification;
        ASSERT_TRUE(classify);
        EXPECT_EQ(classify(path, *table, *record), QStringLiteral("Area of W1"));
        // A layout file that does not exist raises an error instead of leaving the classification
        // empty, so a caller must be ready for the exception.
        EXPECT_THROW(classify(dir.filePath(QStringLiteral("Missing.QLO")), *table, *record), EQuarvoError);
    }

    TEST_F(DocumentInfoTest, ExtentPicturesAndLegendsOfAnEmptySelection) {
        Graphic->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
        const TRect extent = Graphic->INFO_GetExtent();
        // The document holds an element, but none is selected, and the extent then has -1 in all
        // four values. A caller has to check for this before using it as a rectangle.
        EXPECT_EQ(extent, (TRect{-1, -1, -1, -1}));
        EXPECT_FALSE(Graphic->INFO_HasPictureElement());
        EXPECT_FALSE(Graphic->INFO_HasReportElement());
        EXPECT_EQ(Graphic->FIND_LegendLinkedTo(QStringLiteral("Log")), nullptr);
        // LEGEND_BreakOff answers false for null and for an object that is no graphic element,
        // here the page; it does not raise.
        EXPECT_FALSE(Graphic->LEGEND_BreakOff(nullptr));
        EXPECT_FALSE(Graphic->LEGEND_BreakOff(Graphic->GraphicPage())); // not an element
        TQClass_GraphicElementar* frame = AddFrame(*Graphic);
        ASSERT_NE(frame, nullptr);
        TQClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber);
        EXPECT_TRUE(Graphic->INFO_HasPictureElement()); // a child of a top-level group counts
        EXPECT_EQ(Graphic->FIND_SFrameElementByIdent(TQL_OType::QLOT_DrawVarPicture, QString())->GetBasic()->GetIdent(),
                  TQL_OType::QLOT_DrawVarPicture);
        // The search goes by element type: the frame's only child is a variable picture, so asking
        // for a log gives null.
        EXPECT_EQ(Graphic->FIND_SFrameElementByIdent(TQL_OType::QLOT_DrawLog, QString()), nullptr);
        Graphic->ExceptionStack.Add(QStringLiteral("failed"));
        Graphic->EXCEPTION_ClearStack();
        EXPECT_EQ(Graphic->ExceptionStack.Count(), 0);
    }

    TEST_F(DocumentInfoTest, ALegendBreaksUpIntoTheListThatHoldsItOnItsLayer) {
        Graphic->InitialisizeBackSteps();
        // Stores a first state, so that the count taken next is the baseline and the one further
        // step can only come from the break-up.
        Graphic->StoreToBackStream(QString(), 0, true);
        const int before = Graphic->BackSteps->Count();
        TQClass_GraphicElementar* frame = AddFrame(*Graphic);
        ASSERT_NE(frame, nullptr);
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(frame);
        auto* legend = children->AddClassToCollection<TTestBreakLegend>();
        // Number 0 adds a new layer and returns its number, and -1 gives it no option bit. The
        // legend lies on this layer, so the part's layer can be traced back to the legend.
        const int layer = Graphic->LAYER_SetName(0, QStringLiteral("Legend"), -1);
        legend->GetBasic()->SetLayer(quint8(layer));
        // Cleared just before the call, so that finding it true afterwards proves that the
        // break-up itself marked the document.
        Graphic->IsBadGraph = false;
        EXPECT_TRUE(Graphic->LEGEND_BreakOff(legend));
        // The list held one legend and now holds one rectangle: the part was added and the legend
        // taken out. The legend pointer is not used again after the call.
        ASSERT_EQ(children->Count(), 1);
        EXPECT_EQ(children->ElementAt(0)->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawRectangle);
        EXPECT_EQ(children->ElementAt(0)->GetBasic()->Layer(), layer);
        EXPECT_EQ(Graphic->GraphicObjects()->Count(), 1); // nothing went to the top level
        EXPECT_TRUE(Graphic->IsBadGraph);
        // Breaking up a legend is a single step in the history. Steps count from 0, so with
        // "before" steps stored earlier the new one has the index "before".
        ASSERT_EQ(Graphic->BackSteps->Count(), before + 1);
        EXPECT_TRUE(Graphic->BackSteps->Step(before)->StepName.contains(QStringLiteral("Break up legend")))
            << Graphic->BackSteps->Step(before)->StepName.toStdString();
    }

    TEST_F(DocumentInfoTest, TheLinkedLegendIsFoundAtAnyDepth) {
        auto* log = Graphic->GraphicObjects()->AddClassToCollection<TTestLogElement>();
        log->GetBasic()->SetElementName(QStringLiteral("Log"));
        auto* other = Graphic->GraphicObjects()->AddClassToCollection<TTestBreakLegend>();
        // This legend sits at the top level but names another element, so the first search must
        // pass over it and return null rather than take the first legend it meets.
        other->LinkedTo = QStringLiteral("Chart");
        EXPECT_EQ(Graphic->FindLinkedElement(log), nullptr);
        TQClass_GraphicElementar* frame = AddFrame(*Graphic);
        ASSERT_NE(frame, nullptr);
        auto* nested = TQClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection<TTestBreakLegend>();
        nested->LinkedTo = QStringLiteral("Log");
        // The match lies inside a frame, so the search has to go down into groups. It is driven by
        // the element's name "Log", which the legend compares with its own link.
        EXPECT_EQ(Graphic->FindLinkedElement(log), nested);
        EXPECT_EQ(Graphic->FindLinkedElement(nullptr), nullptr);
    }

    TEST_F(DocumentInfoTest, OnlyVariableTextsWithSelectorContentAreMadeAgain) {
        TQClass_GraphicElementar* frame = AddFrame(*Graphic);
        ASSERT_NE(frame, nullptr);
        auto* nested = TQClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection<TTestSelectorText>();
        auto* plain = Graphic->GraphicObjects()->AddClassToCollection<TTestSelectorText>();
        // Only the nested text gets the flag. The counts 1 and 0 below then show two things at
        // once: the walk enters groups, and the flag decides, not the class.
        nested->HasSelectorContent = true;
        Graphic->CALC_SelectorContentTextElements();
        EXPECT_EQ(nested->Created, 1);
        EXPECT_EQ(plain->Created, 0);
    }

    TEST_F(DocumentInfoTest, LayoutListQuestionsAndTheSourceFile) {
        Graphic->SetClassFileName(QStringLiteral("/data/own.qlo"));
        EXPECT_FALSE(Graphic->HasLayoutInLayoutList(QStringLiteral("A"))); // not in a list
        // Outside a layout list the source is the document's own file, and the folder keeps its
        // closing slash.
        EXPECT_EQ(Graphic->GetGraphSourceFileName(), QStringLiteral("/data/own.qlo"));
        EXPECT_EQ(Graphic->GetGraphSourceFolder(), QStringLiteral("/data/"));
        auto list = CreateRoot<TQClass_LayoutList>();
        list->SetClassFileName(QStringLiteral("/lists/set.qll"));
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(QStringLiteral("A"));
        // The move hands the layout over to the list, and the local pointer is empty from here on.
        list->AtInsertLayout(0, std::move(layout));
        // A plain pointer without ownership: the list stays with the local variable above.
        Graphic->QVLayoutList = list.get();
        EXPECT_TRUE(Graphic->IsInLayoutList());
        EXPECT_TRUE(Graphic->HasLayoutInLayoutList(QStringLiteral("A")));
        EXPECT_FALSE(Graphic->HasLayoutInLayoutList(QStringLiteral("B")));
        EXPECT_FALSE(Graphic->HasLayoutInLayoutList(QString()));
        // The list's file now takes the place of the document's own name, although "/data/own.qlo"
        // is still set. Code that needs the document's own file must not ask for the source file.
        EXPECT_EQ(Graphic->GetGraphSourceFileName(), QStringLiteral("/lists/set.qll"));
        EXPECT_EQ(Graphic->GetGraphSourceFolder(), QStringLiteral("/lists/"));
        // The list is destroyed at the end of this test body, while the document lives on in the
        // fixture until later. Without this line the document would hold a dangling pointer during
        // its own destruction.
        Graphic->QVLayoutList = nullptr;
    }

    TEST_F(DocumentInfoTest, AReportByCallSetsUpTheReportElementsColumnsAndDataSource) {
        TStringList macros;
        macros.Add(QStringLiteral("$DEPTH$"));
        macros.Add(QStringLiteral("$NAME$"));
        TStringList lines;
        // The call builds a frame with a report in it and returns the report as a general element,
        // hence the cast below. Each macro becomes one column in the order of the list, and
        // "lines" is there to take computed results.
        TQClass_GraphicElementar* report =
            Graphic->REPORT_CalculateResults(nullptr, QStringLiteral("SV_VERST"), macros, lines);
        auto* element = dynamic_cast<TQClass_DrawReport*>(report);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->ReportDataSource(), QStringLiteral("SV_VERST"));
        const TQClass_ReportCols* cols = element->Report()->GetReportCols();
        ASSERT_EQ(cols->ColumnCount(), 2);
        EXPECT_EQ(cols->Column(0)->TextParams()->Text(), QStringLiteral("$DEPTH$"));
        EXPECT_EQ(cols->Column(1)->TextParams()->Text(), QStringLiteral("$NAME$"));
        // without an object in the frame nothing is computed
        EXPECT_EQ(lines.Count(), 0);
        // frame and report stay in the document
        ASSERT_EQ(Graphic->GraphicObjects()->Count(), 1);
        EXPECT_EQ(Graphic->GraphicObjects()->ElementAt(0)->GetBasic()->GetIdent(), TQL_OType::QLOT_MObjectFrame);
        EXPECT_TRUE(Graphic->INFO_HasReportElement());
    }

    TEST_F(DocumentInfoTest, AFormatLayoutShowsTheStoredMapWithAMarginAndOneMapFrame) {
        Graphic->VYRA_PrepareFormatLayout(2970, 2100, true, QStringLiteral("A4 landscape"), true);
        EXPECT_EQ(Graphic->GetPageSizeX(), 2970);
        EXPECT_EQ(Graphic->GetPageSizeY(), 2100);
        EXPECT_EQ(Graphic->Description(), QStringLiteral("A4 landscape"));
        ASSERT_EQ(Graphic->GraphicObjects()->Count(), 1);
        auto* frame = dynamic_cast<TQClass_SObjectFrame*>(Graphic->GraphicObjects()->ElementAt(0));
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->Children().size(), 1u);
        auto* picture = dynamic_cast<TQClass_DrawVarPicture*>(frame->Children()[0]);
        ASSERT_NE(picture, nullptr);
        const TQClass_GraphicBasic* basic = picture->GetBasic();
        // The picture leaves a margin of 200 on each side of the page: 2970 - 2 * 200 = 2570 wide
        // and 2100 - 2 * 200 = 1700 high, starting at 200, 200.
        EXPECT_EQ((std::vector<int>{basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide()}),
                  (std::vector<int>{200, 200, 2570, 1700}));
        const TQClass_PictureDataSource* source = picture->GetDataSource();
        EXPECT_EQ(source->PictureType(), TGraphPictureType::gpt_adc);
        EXPECT_EQ(source->VarPictureSource(), TGraphVarPictureSource::gvps_adc);
        EXPECT_EQ(source->PictureSourceMacro(), QStringLiteral("Map"));
        auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(picture->GetVYRAMapLayout());
        ASSERT_NE(layout, nullptr);
        // The current map view was asked for, so the extent works with a centre set by the user;
        // the second document below expects the opposite.
        EXPECT_TRUE(layout->Extent()->UseUserCenter());
        ASSERT_EQ(layout->Frames()->Count(), 1);
        const TQClass_SitePlanFrame* mapFrame = layout->Frames()->Frame(0);
        // The map frame is there, but plain: neither grid lines nor grid texts on any of its four
        // sides.
        EXPECT_FALSE(mapFrame->Grid()->DrawHorizontalGrid() || mapFrame->Grid()->DrawVerticalGrid());
        const TQClass_SitePlanGridText* texts = mapFrame->GridText();
        EXPECT_FALSE(texts->TopGridText() || texts->BottomGridText() || texts->LeftGridText() ||
                     texts->RightGridText());

        // without the current map view the picture shows the map's own extent
        auto other = CreateRoot<TQClass_Graphic>();
        other->VYRA_PrepareFormatLayout(2100, 2970, false, QStringLiteral("A4"), false);
        auto* otherFrame = dynamic_cast<TQClass_SObjectFrame*>(other->GraphicObjects()->ElementAt(0));
        ASSERT_NE(otherFrame, nullptr);
        auto* otherLayout = dynamic_cast<TQClass_VYRA_MapLayout*>(otherFrame->Children()[0]->GetVYRAMapLayout());
        ASSERT_NE(otherLayout, nullptr);
        EXPECT_FALSE(otherLayout->Extent()->UseUserCenter());
    }

    TEST_F(DocumentInfoTest, OnlyTheMapPictureOfTheSecondFrameTakesTheStoredMap) {
        std::vector<TQClass_DrawVarPicture*> pictures;
        std::vector<TQClass_ObjectFrameLinkOptions*> links;
        // Three frames whose pictures differ in their macro alone. The last one does not want the
        // map either, but it stands behind the accepting one, which matters for the link types
        // checked at the end.
        for (const char* macro : {"Logo.png", "map", "Logo.png"}) {
            auto* frame = dynamic_cast<TQClass_SObjectFrame*>(AddFrame(*Graphic));
            ASSERT_NE(frame, nullptr);
            links.push_back(frame->FrameParams()->ObjectFrameLinkOptions());
            // Both links are switched off first, so that any link found set later was set by
            // VYRA_AssignMap.
            links.back()->SetLinkDatabase(false);
            links.back()->SetLinkProject(false);
            auto* picture = dynamic_cast<TQClass_DrawVarPicture*>(
                TQClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection(
                    TQClass_DrawVarPicture::ClassNumber));
            ASSERT_NE(picture, nullptr);
            TQClass_PictureDataSource* source = picture->GetDataSource();
            // Type and source are the same for all three pictures, so these two settings cannot
            // decide which picture takes the map; the macro text does.
            source->SetPictureType(TGraphPictureType::gpt_adc);
            source->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
            source->SetPictureSourceMacro(QString::fromLatin1(macro));
            pictures.push_back(picture);
        }
        auto map = CreateRuntime<TQClass_DocumentItem>();
        map->SetADC_ID(42);
        auto owner = CreateRuntime<TQClass_DocumentItem>();
        EXPECT_TRUE(Graphic->VYRA_AssignMap(owner.get(), map.get(), 6));
        EXPECT_EQ(pictures[0]->GetDataSource()->PictureSourceMacro(), QStringLiteral("Logo.png"));
        // Accepting the map replaces the macro by a reference to the map's ID, here 42. The
        // picture no longer carries the text "map", which is why offering the same map a second
        // time below finds no taker and returns false.
        EXPECT_EQ(pictures[1]->GetDataSource()->PictureSourceMacro(), QStringLiteral("%ADC_ID=42"));
        EXPECT_EQ(pictures[1]->GetDataSource()->PictureADCLink(), TGraphPictureADCLink::gpadcl_invid);
        EXPECT_EQ(pictures[2]->GetDataSource()->PictureSourceMacro(), QStringLiteral("Logo.png"));
        // the frame of the accepting picture and every later frame take all link types for the map's owner
        EXPECT_FALSE(links[0]->LinkDatabase() || links[0]->LinkProject());
        for (int i : {1, 2}) EXPECT_TRUE(links[i]->LinkDatabase() && links[i]->LinkProject()) << i;
        // the map is no longer offered by name, and no picture shows it yet
        EXPECT_FALSE(Graphic->VYRA_AssignMap(owner.get(), map.get(), 6));
        EXPECT_FALSE(Graphic->VYRA_RefreshMap(map.get(), 42, false));
    }

} // namespace
} // namespace quarvo::test

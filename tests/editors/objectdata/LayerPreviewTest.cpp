// The layer-description preview: rows and depths of the layer table in the current unit system, descriptions on one
// converted copy per change, the drawn fill of a registered document, the selected row, the page height of resized
// rows, focus and its events, and the empty grid.
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "objects/SiteObjectFixture.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/UnitCatalogueFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Layers = QStringLiteral("LAYERS");
const QString USCustomary = USCustomaryUnitSystem;
// The unit-system hook takes a plain function pointer, which cannot capture anything, so the
// system to report lives in this variable and a test switches it by assignment.
QString CurrentSystem;
QString ReadCurrentSystem() {
    return CurrentSystem;
}

// A document that draws a red square at (10, 10) to (29, 29) on its transparent colour (blue for a layer of silt) and
// records what it is told.
class TTestPreviewGraphic : public TLayerPreviewGraphic {
public:
    void LayerPreview_Prepare() override { ++Prepared; }
    void LayerPreview_Init(TQClass_QuarvoObject*, const QString& ADrawTableDescriptor, int) override {
        DrawTable = ADrawTableDescriptor;
    }
    // The blanks around the macro are deliberate input: the cells are expected to show "sand",
    // without blanks.
    QString LayerPreview_GetMacro(int) override { return QStringLiteral("  $PETRO$ "); }
    void SetPageHeight(int AHeight) override { PageHeights.push_back(AHeight); }
    void LayerPreview_Change(TQClass_QuarvoObject*, const QString&, const QString&, TQ_Quarvo* ACollection,
                             int ARecordIndex, int, const QString&) override {
        DrawnRecords.push_back(ARecordIndex);
        DrawnCollection = ACollection;
        // The collection is a table for layer tables, but a layer collection for ground
        // descriptions. There the cast gives null, Silt becomes false and the square is red.
        const auto* table = dynamic_cast<TQClass_Table*>(ACollection);
        const TQClass_Record* record = table ? table->GetRecord(ARecordIndex) : nullptr;
        Silt = record && record->GetValue(QStringLiteral("PETRO")) == QLatin1String("silt");
    }
    QImage CreateBitmap(int AMaxSize) override {
        QImage image(AMaxSize, AMaxSize, QImage::Format_RGB32);
        // One step of red away from pure white. A test that finds Qt::white outside the square
        // therefore proves that this colour was replaced by the row's background and not just
        // copied.
        image.fill(QColor(0xFE, 0xFF, 0xFF));
        // The temporary painter ends with this statement, so the image is no longer being painted
        // on when it is returned.
        QPainter(&image).fillRect(10, 10, 20, 20, Silt ? Qt::blue : Qt::red);
        return image;
    }
    bool Silt = false;

    // The records are static because the grid makes its documents through the factory and the
    // tests hold no pointer to them. They outlive a test, so SetUp clears the counter and the
    // lists that tests compare.
    static inline int Prepared = 0;
    static inline QString DrawTable;
    static inline std::vector<int> PageHeights;
    static inline std::vector<int> DrawnRecords;
    static inline TQ_Quarvo* DrawnCollection = nullptr;
};

// The fixture builds one object with three main layers at 1, 2 and 3 metres and a component under
// the second. Tests show it through ShownGrid, change records or CurrentSystem, and read back
// cells, pixels or the static records of the test document.
class LayerPreviewTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        TTestPreviewGraphic::Prepared = 0;
        TTestPreviewGraphic::PageHeights.clear();
        TTestPreviewGraphic::DrawnRecords.clear();
        // metres and feet, and the depth field shown in feet in the US customary system
        InstallMetreFootUnits();
        CurrentSystem = USCustomary;
        // Held by pointer so that the override can begin here and end in TearDown, longer than a
        // local variable would last.
        Reader = std::make_unique<ScopedValue<QString (*)()>>(QuarvoCurrentUnitSystemReader, &ReadCurrentSystem);

        Object = Fixture.NewObject();
        Object->TakeOwnObjectTypeDefinitions();
        TQClass_FieldDef* depth =
            Object->TABLES_FindDataStructure(Layers)->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTHTO"));
        // Values are stored in metres, while the view added below shows them in feet with two
        // decimals when the US customary system is current.
        depth->SetField_Unit(QStringLiteral("m"));
        auto* view = depth->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("ft"));
        view->UnitSystems()->AddString(USCustomary);
        view->SetViewDecimals(2);

        // three main layers, the second with one component
        EXPECT_TRUE(Object->LAYERS_RecordNeeded(Layers, 2, -1, false));
        const char* petro[] = {"sand", "clay", "gravel"};
        for (int i = 0; i < 3; ++i) {
            TQClass_Record* record = Object->TABLES_GetRecord(Layers, i, -1);
            record->SetValue(QStringLiteral("DEPTHTO"), QString::number(i + 1));
            record->SetValue(QStringLiteral("PETRO"), QLatin1String(petro[i]));
        }
        // A component is addressed by the LAYERID of its main layer in place of -1, so the second
        // layer's id is read first and then used as the parent.
        const int layer = Object->TABLES_GetRecord(Layers, 1, -1)->GetValue(QStringLiteral("LAYERID")).toInt();
        EXPECT_TRUE(Object->LAYERS_RecordNeeded(Layers, 0, layer, false));
        Component = Object->TABLES_GetRecord(Layers, 0, layer);
    }
    void TearDown() override {
        // The real reader is put back before the base class takes down its part.
        Reader.reset();
        QuarvoTest::TearDown();
    }

    // A grid on the test document, shown offscreen, with the layer table and its first layer focused.
    std::unique_ptr<TLayerPreviewCxGrid> ShownGrid() {
        auto grid = std::make_unique<TLayerPreviewCxGrid>();
        // Attached while the model is still empty, so the tester also watches the rows arrive.
        AttachModelTester(grid->LayerDataSource());
        // High enough for three rows of 70 pixels, and still for the top of the third row, at 210,
        // once a test has raised the second row to 140.
        grid->resize(400, 320);
        grid->InitializeGraphic(Object.get(), Layers);
        grid->ShowTableData(Object.get(), Layers, Object->TABLES_GetRecord(Layers, 0, -1));
        grid->show();
        // Lets the grid lay out and paint once, so tests start with the row pictures already
        // drawn.
        QApplication::processEvents();
        return grid;
    }
    static QString Cell(const TLayerPreviewCxGrid& AGrid, int ARow, int AColumn) {
        return AGrid.model()->index(ARow, AColumn).data().toString();
    }
    // The colour at a point of the cell, as drawn on the screen.
    static QColor Pixel(TLayerPreviewCxGrid& AGrid, int ARow, int AColumn, QPoint AOffset) {
        // Grabbing the viewport paints it, so each call can also add to the document's records.
        // visualRect uses the same viewport coordinates as the picture.
        const QImage picture = AGrid.viewport()->grab().toImage();
        const QRect cell = AGrid.visualRect(AGrid.model()->index(ARow, AColumn));
        return picture.pixelColor(cell.topLeft() + AOffset);
    }

    // Members are destroyed in reverse order, so the fixture outlives the object made from it.
    // Component only points into the object's table and is not owned.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    TQClass_Record* Component = nullptr;
    std::unique_ptr<ScopedValue<QString (*)()>> Reader;
};

} // namespace

TEST_F(LayerPreviewTest, MainLayersShowTheirDepthsInTheUnitSystemTheirFillAndTheirDescription) {
    // Declared before the grid, so the factory stays installed until the grid is destroyed. The
    // other tests keep the same order.
    ScopedValue<TLayerPreviewGraphicFactory> hook(LayerPreviewGraphicFactory,
                                                  [] { return std::make_unique<TTestPreviewGraphic>(); });
    auto grid = ShownGrid();
    EXPECT_EQ(TTestPreviewGraphic::Prepared, 1);
    EXPECT_EQ(TTestPreviewGraphic::DrawTable, Layers);
    ASSERT_EQ(grid->model()->rowCount(), 3) << "the component is no row of its own";
    // One metre is 3.28084 feet, so 1, 2 and 3 metres give 3.28, 6.56 and 9.84 after rounding to
    // two decimals.
    const char* depths[] = {"3.28", "6.56", "9.84"};
    const char* descriptions[] = {"sand", "clay", "gravel"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Cell(*grid, row, 0), QLatin1String(depths[row])) << row;
        EXPECT_EQ(Cell(*grid, row, 1), QString()) << row;
        EXPECT_EQ(Cell(*grid, row, 2), QLatin1String(descriptions[row])) << row;
    }
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(),
                  GetText(quint16(std::array{1130, 1561, 8590}[column])));
    EXPECT_EQ(grid->columnWidth(0), 60);
    EXPECT_EQ(grid->columnWidth(1), 60);
    EXPECT_EQ(grid->rowHeight(0), 70);

    // the document's picture lies at the cell's top left, its transparent colour shows the row's background
    EXPECT_EQ(Pixel(*grid, 0, 1, {15, 15}), QColor(Qt::red));
    // (15, 15) lies inside the square of 10 to 29, (40, 40) outside it but still inside the cell
    // of 60 by 70. Row 0 shows the focus colour because ShownGrid focused the first layer.
    EXPECT_EQ(Pixel(*grid, 0, 1, {40, 40}), QColor(216, 220, 237)) << "the focused row";
    EXPECT_EQ(Pixel(*grid, 1, 1, {15, 15}), QColor(Qt::red));
    EXPECT_EQ(Pixel(*grid, 1, 1, {40, 40}), QColor(Qt::white));
    EXPECT_EQ(Pixel(*grid, 1, 0, {40, 5}), QColor(Qt::white));
    EXPECT_FALSE(TTestPreviewGraphic::DrawnRecords.empty());
    EXPECT_EQ(TTestPreviewGraphic::PageHeights.back(), 202);

    // a higher row draws a higher page, so the picture keeps its scale
    grid->setRowHeight(1, 140);
    // Cleared after the resize, so a 404 found below must come from the next paint. It is searched
    // for because other rows may be drawn in that paint too.
    TTestPreviewGraphic::PageHeights.clear();
    grid->viewport()->grab();
    EXPECT_NE(std::find(TTestPreviewGraphic::PageHeights.begin(), TTestPreviewGraphic::PageHeights.end(), 404),
              TTestPreviewGraphic::PageHeights.end());
    // Up to 70 pixels the page stays at 202; above that it grows in proportion. For 71 it is 202 *
    // 71 / 70 = 204.9, rounded to 205, and for 140 it is 404.
    for (const auto& [height, page] : {std::pair{1, 202}, std::pair{70, 202}, std::pair{71, 205}, std::pair{140, 404}})
        EXPECT_EQ(LayerPreviewPageHeightFor(height), page) << height;
}

TEST_F(LayerPreviewTest, DescriptionsAreEvaluatedOnOneConvertedCopyPerChange) {
    ScopedValue<TLayerPreviewGraphicFactory> hook(LayerPreviewGraphicFactory,
                                                  [] { return std::make_unique<TTestPreviewGraphic>(); });
    auto grid = ShownGrid();
    TLayerPreviewCxDataSource& source = *grid->LayerDataSource();
    // Nine reads of the description column. The copy count may rise by one at most for all of
    // them, which shows that the converted copy is shared by rows and repeated reads.
    const auto readAll = [&] {
        for (int pass = 0; pass < 3; ++pass)
            for (int row = 0; row < 3; ++row) Cell(*grid, row, 2);
    };
    readAll();
    EXPECT_EQ(source.ConvertedCopyCount(), 1);
    Object->TABLES_GetRecord(Layers, 0, -1)->SetValue(QStringLiteral("PETRO"), QStringLiteral("silt"));
    // The source is told of the changed value here, and the next reads make the second copy.
    source.DataChanged();
    readAll();
    EXPECT_EQ(source.ConvertedCopyCount(), 2);
    EXPECT_EQ(Cell(*grid, 0, 2), QStringLiteral("silt"));
    // No DataChanged follows: the source has to notice the other unit system by itself when it is
    // next read.
    CurrentSystem = QString();
    readAll();
    EXPECT_EQ(source.ConvertedCopyCount(), 3);
    EXPECT_EQ(Cell(*grid, 0, 0), QStringLiteral("1.0000"));   // the depth with its display decimals
    // Conversion works on the copy only, so the record still holds the 1 that SetUp wrote.
    EXPECT_EQ(Object->TABLES_GetRecord(Layers, 0, -1)->GetValue(QStringLiteral("DEPTHTO")), QStringLiteral("1"))
        << "the object's table keeps its values";
}

// A row's picture is drawn once and shown again at every paint until something it is drawn from changes: then the
// rows are drawn anew and show the change.
TEST_F(LayerPreviewTest, RowPicturesAreDrawnAgainOnlyAfterWhatTheyShowChanged) {
    ScopedValue<TLayerPreviewGraphicFactory> hook(LayerPreviewGraphicFactory,
                                                  [] { return std::make_unique<TTestPreviewGraphic>(); });
    // One of the cases below sets this global to 1; the scope restores it for later tests.
    const ScopedValue<int> translation(DataPreviewTranslationType, 0);
    auto grid = ShownGrid();
    const auto drawnAtPaint = [&] {
        TTestPreviewGraphic::DrawnRecords.clear();
        grid->viewport()->grab();
        // Sorted and freed of duplicates, so neither the paint order nor a row drawn twice
        // matters: 2, 0, 2 becomes 0, 2.
        std::vector<int> drawn = TTestPreviewGraphic::DrawnRecords;
        std::sort(drawn.begin(), drawn.end());
        drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
        return drawn;
    };
    // The document is told record indexes, not row numbers. The component lies in the same table,
    // so the two need not agree.
    const auto indexOfRow = [&](int ARow) { return grid->LayerDataSource()->RecordOfRow(ARow)->RecordIndex(); };
    const std::vector<int> everyRow{indexOfRow(0), indexOfRow(1), indexOfRow(2)};
    EXPECT_EQ(drawnAtPaint(), std::vector<int>{}) << "painted again, nothing changed";
    EXPECT_EQ(Pixel(*grid, 2, 1, {15, 15}), QColor(Qt::red));

    TQClass_Record* third = Object->TABLES_GetRecord(Layers, 2, -1);
    // The cases build on each other and must keep their order. The first turns the third layer to
    // silt, which the blue pixel check relies on in every case, and "the unit system back" needs
    // the change before it.
    const struct {
        const char* Name;
        std::function<void()> Change;
        std::vector<int> Drawn;
    } Cases[] = {
        // the layer table has components: a layer is drawn from the records of its main layer
        {"a value of a layer", [&] { third->SetValue(QStringLiteral("PETRO"), QStringLiteral("silt")); }, everyRow},
        {"a value of a component", [&] { Component->SetValue(QStringLiteral("PETRO"), QStringLiteral("peat")); },
         everyRow},
        {"another unit system", [&] { CurrentSystem = QString(); }, everyRow},
        {"the unit system back", [&] { CurrentSystem = USCustomary; }, everyRow},
        {"a higher row", [&] { grid->setRowHeight(1, 140); }, {indexOfRow(1)}},
        {"the log template taken again", [&] { grid->InitializeGraphic(Object.get(), Layers); }, everyRow},
        {"another language", [&] { grid->LanguageChanged(); }, everyRow},
        {"another translation of the preview", [&] { DataPreviewTranslationType = 1; }, everyRow},
        {"the empty grid and the table again",
         [&] {
             // The table is shown again without a new InitializeGraphic, and the rows must still
             // be drawn, afresh.
             grid->DeInitialize();
             grid->ShowTableData(Object.get(), Layers, nullptr);
         },
         everyRow},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Change();
        // The first paint after a change draws exactly the expected rows, and the second draws
        // none, so the new pictures were kept as well.
        EXPECT_EQ(drawnAtPaint(), C.Drawn);
        EXPECT_EQ(drawnAtPaint(), std::vector<int>{}) << "and kept again";
        EXPECT_EQ(Pixel(*grid, 2, 1, {15, 15}), QColor(Qt::blue)) << "the silt layer";
        EXPECT_EQ(Pixel(*grid, 0, 1, {15, 15}), QColor(Qt::red));
    }
    // 202 is the page of a row of normal height: the higher second row leaves no trace in the row
    // drawn last.
    EXPECT_EQ(TTestPreviewGraphic::PageHeights.back(), 202);

    // another object of the same values is drawn for itself
    auto other = Fixture.NewObject();
    ASSERT_TRUE(other->LAYERS_RecordNeeded(Layers, 0, -1, false));
    other->TABLES_GetRecord(Layers, 0, -1)->SetValue(QStringLiteral("PETRO"), QStringLiteral("silt"));
    // This object's only layer also has row 0, so a picture kept by row alone would show the first
    // object's red sand instead of blue silt.
    grid->ShowTableData(other.get(), Layers, nullptr);
    EXPECT_EQ(drawnAtPaint(), std::vector<int>{0});
    EXPECT_EQ(Pixel(*grid, 0, 1, {15, 15}), QColor(Qt::blue));
    // The second object is declared after the grid and so destroyed before it; the grid has to let
    // go of it first.
    grid->DeInitialize();
}

TEST_F(LayerPreviewTest, FocusFollowsMainLayersAndIsReportedOncePerObject) {
    auto grid = ShownGrid();
    std::vector<TObject*> reported;
    // Set after ShownGrid, so the focus on the first layer is not in the list and the first entry
    // is the second layer.
    grid->OnFocusedClassChanged = [&](TLayerPreviewCxGrid*, TObject* AObject) { reported.push_back(AObject); };
    TQClass_Record* second = Object->TABLES_GetRecord(Layers, 1, -1);
    grid->SetFocusedRecord(Component);
    EXPECT_EQ(grid->FocusedRecord(), second) << "a component focuses its main layer";
    // Null does not clear the focus: the second layer keeps it and nothing is reported.
    grid->SetFocusedRecord(nullptr);
    EXPECT_EQ(grid->FocusedRecord(), second);
    grid->setCurrentIndex(grid->model()->index(1, 2));
    EXPECT_EQ(reported, std::vector<TObject*>{second}) << "another cell of the same row reports nothing";

    // the handler may keep the focus where it is
    bool allow = false;
    TObject* asked = nullptr;
    grid->OnCanFocusClass = [&](TLayerPreviewCxGrid*, TObject* AObject, bool& AAllow) {
        asked = AObject;
        AAllow = allow;
    };
    grid->setCurrentIndex(grid->model()->index(2, 0));
    // The handler is asked about the object that would lose the focus, the second layer, and not
    // about the row that was clicked.
    EXPECT_EQ(asked, second);
    EXPECT_EQ(grid->FocusedRecord(), second);
    allow = true;
    grid->setCurrentIndex(grid->model()->index(2, 0));
    EXPECT_EQ(grid->FocusedRecord(), Object->TABLES_GetRecord(Layers, 2, -1));
    // One report for the second layer and one for the third; the refused attempt in between added
    // none.
    EXPECT_EQ(reported.size(), 2u);

    // the wheel scrolls one line, down for a negative delta
    grid->resize(400, 150);
    QApplication::processEvents();
    grid->ScrollView(-120);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 1);
    grid->ScrollView(120);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

TEST_F(LayerPreviewTest, WithoutTableObjectOrDocumentTheGridStaysEmptyOrWhite) {
    // no preview document (the document folder registers the real one)
    ScopedValue<TLayerPreviewGraphicFactory> hook(LayerPreviewGraphicFactory, nullptr);
    auto grid = ShownGrid();
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(Cell(*grid, 0, 2), QString()) << "no macro without a document";
    EXPECT_EQ(Pixel(*grid, 1, 1, {15, 15}), QColor(Qt::white));

    grid->ShowTableData(Object.get(), QStringLiteral("NOTABLE"), nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    grid->ShowTableData(Object.get(), Layers, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    // Switching to ground descriptions with no edited object must empty the grid, although a table
    // was shown just before.
    grid->ShowGroundDescription(Object.get(), Layers, Layers, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    grid->ShowTableData(nullptr, Layers, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    // The component belongs to an object that the grid no longer shows, so it finds no main layer
    // to focus.
    grid->SetFocusedRecord(Component);
    EXPECT_EQ(grid->FocusedRecord(), nullptr);

    // a table without a depth-to field shows an empty depth column
    TQClass_Table* levels = Object->TABLES_TableNeeded(QStringLiteral("GWLEVELS"));
    SiteObjectFixture::AddRecord(levels, {{"GWDEPTH", QStringLiteral("3")}});
    grid->ShowTableData(Object.get(), QStringLiteral("GWLEVELS"), nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // The record does hold a GWDEPTH of 3, but that field is not taken for the depth-to field.
    EXPECT_EQ(Cell(*grid, 0, 0), QString());
}

// A ground-description borehole with two main layers and one sample of one layer: the rows are the layers of the
// collection the edited object belongs to, the layer it is or lies in is focused, and the fill column draws the
// row's layer of that collection.
TEST_F(LayerPreviewTest, GroundDescriptionsShowTheLayersOfTheEditedObjectsCollection) {
    ScopedValue<TLayerPreviewGraphicFactory> hook(LayerPreviewGraphicFactory,
                                                  [] { return std::make_unique<TTestPreviewGraphic>(); });
    // Owns all the layers and samples used below and is declared before the grid, so the pointers
    // in the cases stay valid as long as the grid may use them.
    auto borehole = CreateRoot<TQClass_UGL_Borehole>();
    TQClass_UGL_Layers* main = borehole->LayerData()->UGL_Layers();
    for (const double bottom : {1.5, 4.0}) main->AddClassToCollection<TQClass_UGL_Layer>()->SetBottom(bottom);
    main->Layer(1)->SetDescription(QStringLiteral("clay, stiff"));
    auto* sample = borehole->SampleData()->UGL_Samples()->AddClassToCollection<TQClass_UGL_Sample>();
    TQClass_UGL_Layers* sampleLayers = sample->LayerData()->UGL_Layers();
    sampleLayers->AddClassToCollection<TQClass_UGL_Layer>()->SetBottom(0.3);

    auto grid = std::make_unique<TLayerPreviewCxGrid>();
    AttachModelTester(grid->LayerDataSource());
    grid->resize(400, 320);
    std::vector<TObject*> reported;
    // Connected before anything is shown, so the list covers every focus change of all the cases.
    grid->OnFocusedClassChanged = [&](TLayerPreviewCxGrid*, TObject* AObject) { reported.push_back(AObject); };
    grid->show();

    // Rows is the collection expected in the grid, and null means an empty grid. Where Focused is
    // null, the test does not check which layer has the focus.
    const struct {
        const char* Name;
        TQ_Quarvo* Edited;
        TQClass_UGL_Layers* Rows;
        TQClass_UGL_Layer* Focused;
    } Cases[] = {{"the borehole", borehole.get(), main, nullptr},
                 {"the description of a main layer", main->Layer(1)->UGL_Description(), main, main->Layer(1)},
                 {"a sample", sample, sampleLayers, nullptr},
                 {"a sample's layer", sampleLayers->Layer(0), sampleLayers, sampleLayers->Layer(0)},
                 {"the samples, outside any sample", borehole->SampleData()->UGL_Samples(), nullptr, nullptr}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        grid->ShowGroundDescription(Object.get(), QStringLiteral("GDTAB"), QStringLiteral("GDTAB:FIELD"), C.Edited);
        EXPECT_EQ(grid->DrawTableDescriptor(), QStringLiteral("GDTAB:FIELD"));
        ASSERT_EQ(grid->model()->rowCount(), C.Rows ? C.Rows->Count() : 0);
        // The check of C.Rows keeps the case without a collection from being dereferenced.
        for (int i = 0; C.Rows && i < C.Rows->Count(); ++i) {
            EXPECT_EQ(Cell(*grid, i, 0), C.Rows->Layer(i)->BottomDisplayText());
            EXPECT_EQ(Cell(*grid, i, 2), C.Rows->Layer(i)->LayerPreviewText());
        }
        if (C.Focused) {
            EXPECT_EQ(grid->FocusedUGL_Layer(), C.Focused);
        }
        EXPECT_EQ(grid->FocusedRecord(), nullptr) << "no table record in this mode";
    }
    // Just the two cases that edit a layer, or something inside one, report. Showing the borehole,
    // a sample or the samples adds no entry, not even a null one for the focus lost.
    EXPECT_EQ(reported, (std::vector<TObject*>{main->Layer(1), sampleLayers->Layer(0)}));

    // the fill of a row is the row's layer of the collection; focusing a layer of another collection does nothing
    grid->ShowGroundDescription(Object.get(), QStringLiteral("GDTAB"), QStringLiteral("GDTAB"), main->Layer(0));
    // Clears what the cases above drew, so the list below holds this one paint: each of the two
    // main layers drawn once, from top to bottom.
    TTestPreviewGraphic::DrawnRecords.clear();
    grid->viewport()->grab();
    EXPECT_EQ(TTestPreviewGraphic::DrawnCollection, main);
    EXPECT_EQ(TTestPreviewGraphic::DrawnRecords, (std::vector<int>{0, 1}));
    // This layer has index 0 in its own collection, just like the focused one. The layer itself
    // must be compared, and one that is not shown leaves the focus alone.
    grid->SetFocusedUGL_Layer(sampleLayers->Layer(0));
    EXPECT_EQ(grid->FocusedUGL_Layer(), main->Layer(0));
    grid->SetFocusedUGL_Layer(main->Layer(1));
    EXPECT_EQ(grid->FocusedUGL_Layer(), main->Layer(1));
}

// The scenes of quarvo_shots: each opens one window or drawing of the program as a user would meet it and gives its
// picture. ShotScenes.cpp holds the list, one line a scene; a scene raises when its window cannot be made.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

class QDialog;
class QPainter;
class QWidget;

namespace quarvo {
class TBAS_EDITOR;
class TGRF_MAIN;
class TMES_Editor;
class TQOMDB_MesQuery;
class TQOMDB_ObjectQuery;
class TQOMDB_Project;
class TQ_Quarvo;
class TQClass_Graphic;
class TQClass_GraphicObjects;
class TWO_SystemEx;
class TQClass_MeasurementDataType;
class TQuarvoOM;
class TQClass_UserPalette;
} // namespace quarvo

namespace quarvo::shots {

// What the scenes share: the program's main window, started on first use over the installation that the first
// start of a user creates in the (temporary) user data folder, and freed with the session.
class TShotSession {
public:
    TShotSession();
    ~TShotSession();
    TShotSession(const TShotSession&) = delete;
    TShotSession& operator=(const TShotSession&) = delete;

    // The main window, shown at 1280 x 800 with its first activation finished; raises the start's error when the
    // start fails.
    TQuarvoOM& MainWindow();

    // Around every scene, so that each starts from the same state whatever ran before it: BeginScene keeps the
    // user's registry and the program's lists of recent projects and graphic files as they are; EndScene closes the
    // command windows and other windows the scene left open and puts them back (as the main window's start left
    // them, when the scene made the main window).
    void BeginScene();
    void EndScene();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

struct TShotScene {
    // The name of the picture's file, without ".png".
    const char* Name;
    QImage (*Make)(TShotSession& Session);
};

// Every scene, in the order they run.
std::span<const TShotScene> ShotScenes();

// ---- what the scenes use
// Handles pending events a few times, so that posted messages, timers due now and layouts have run.
void Settle();
// The widget's picture, its events settled first.
QImage Picture(QWidget& Widget);
// Runs Open, which must show a dialog modally (ExecModal), and gives the picture of that dialog, shown, after
// Prepare has acted on it; the dialog is then answered with Cancel. Raises when Open shows no dialog.
QImage PictureOfModal(const std::function<void()>& Open, const std::function<void(QDialog&)>& Prepare = {});
// The properties dialog of the object with its property frame, as the program opens it: ASize, the tree panel
// APanelWidth wide, ASelected (or the object itself) selected.
QImage FrameDialogPicture(TQ_Quarvo* AObject, TQ_Quarvo* ASelected = nullptr, QSize ASize = QSize(1000, 640),
                          int APanelWidth = 260);
// The pictures one below the other on white, as wide as the widest (MapLayerFrameScenes.cpp).
QImage StackedPictures(const QList<QImage>& APictures);
// The demo project's node, its database and itself expanded (ObjectDataEditorScenes.cpp).
TQOMDB_Project& DemoProject(TQuarvoOM& Window);
// The borehole query of the demo project, expanded (ObjectDataEditorScenes.cpp).
TQOMDB_ObjectQuery& DemoBoreholes(TQuarvoOM& Window);
// The graphics window on the demo borehole ALocation with the demo layout list from the graphic history, its layout
// ALayout chosen, zoomed to the page (DemoBoreholeLogScenes.cpp).
TGRF_MAIN& OpenDemoLog(TShotSession& Session, int ALocation, int ALayout = 1, const char* AFileName = nullptr);
// The first general-data mask of the object type counts as the one a user chose before, so that the editor does not
// ask for one (ObjectDataEditorScenes.cpp).
void PreselectGeneralDataMask(const QString& AObjectType);
// The object data editor opened on the demo project's first borehole in its general data (EditorViewScenes.cpp).
TBAS_EDITOR& OpenEditorOnFirstDemoBorehole(TQuarvoOM& AWindow);
// The demo project's query of its well screens, made when the project has none (MesEditorScenes.cpp).
TQOMDB_MesQuery& DemoScreens(TQuarvoOM& Window);
// The measurement editor on the first well screen of the demo project, showing its records (MesEditorScenes.cpp).
TMES_Editor& OpenDemoEditor(TQuarvoOM& Window);
// The object data editor on the demo project's first borehole in its layer view, on the first layer mask
// (LayerTableScenes.cpp).
TBAS_EDITOR& OpenDemoLayerView(TQuarvoOM& AWindow);
// The window's picture; then the editor drops its edits (the object loaded again without writing) and closes.
QImage PictureAndDiscardEdits(TQuarvoOM& AWindow, TBAS_EDITOR& AEditor);

// ---- the scenes (ShellScenes.cpp, UiScenes.cpp, EditorScenes.cpp, MeasurementEditorScenes.cpp,
// MeasurementFrameScenes.cpp, ManagementScenes.cpp, ObjectDataEditorScenes.cpp, EditorEditScenes.cpp)
QImage MainWindowScene(TShotSession& Session);
QImage DictionaryEditorScene(TShotSession& Session);
QImage SignEditorScene(TShotSession& Session);
QImage ClassAndCalcScene(TShotSession& Session);
QImage NewLayerQueryScene(TShotSession& Session);
QImage LayerQueryFoldersScene(TShotSession& Session);
QImage DeleteLayerQueryScene(TShotSession& Session);
QImage LayerQueryManagerScene(TShotSession& Session);
QImage ClassAndCalcGeneralDataScene(TShotSession& Session);
// QueryParamsDialogScenes.cpp
QImage QueryParametersScene(TShotSession& Session);
QImage QuerySequenceScene(TShotSession& Session);
// ObjectQueryBuilderScenes.cpp
QImage ObjectQueryBuilderScene(TShotSession& Session);
QImage ObjectQueryBuilderSubQueryScene(TShotSession& Session);
// SystemQueryScenes.cpp
QImage NewSystemQueryScene(TShotSession& Session);
// ImportWindowsScenes.cpp
QImage Sep1ImportScene(TShotSession& Session);
QImage DocumentImportScene(TShotSession& Session);
QImage SoundingImportWindowScene(TShotSession& Session);
QImage ObjectGroupImportPreviewScene(TShotSession& Session);
QImage ProtocolWindowScene(TShotSession& Session);
QImage CheckMeasurementsEventsScene(TShotSession& Session);
// CalculateFormulasScenes.cpp
QImage CalculateFormulasScene(TShotSession& Session);
// LayerQueryEditorScenes.cpp
QImage LayerQueryEditorScene(TShotSession& Session);
QImage TableCompareFrameScene(TShotSession& Session);
// CompareObjectsScenes.cpp
QImage CompareObjectsScene(TShotSession& Session);
QImage CompareObjectsResultScene(TShotSession& Session);
QImage CompareObjectsTableDetailsScene(TShotSession& Session);
QImage DictionarySettingsScene(TShotSession& Session);
// DictionaryFrameScenes.cpp
QImage DictionaryRegistrationItemScene(TShotSession& Session);
QImage CodeTransformDictionaryScene(TShotSession& Session);
QImage DictionaryCodeScene(TShotSession& Session);
QImage Sep3SyntaxDialogScene(TShotSession& Session);
QImage Sep3TreeDialogScene(TShotSession& Session);
QImage ExportAllDictionariesScene(TShotSession& Session);
QImage SystemTreeScene(TShotSession& Session);
QImage EditorEditModeScene(TShotSession& Session);
QImage SplashScene(TShotSession& Session);
QImage ErrorDialogScene(TShotSession& Session);
QImage GridViewScene(TShotSession& Session);
QImage SystemQueryPageScene(TShotSession& Session);
QImage QueryConditionPageScene(TShotSession& Session);
QImage LayerQueryClausePageScene(TShotSession& Session);
QImage LayerQuerySearchPageScene(TShotSession& Session);
QImage LayerQuerySequencePageScene(TShotSession& Session);
QImage PropertyFrameDialogScene(TShotSession& Session);
QImage MessageDialogScene(TShotSession& Session);
// ObjectDataEditorScenes.cpp
QImage EditorGeneralDataScene(TShotSession& Session);
QImage EditorSyntaxOptionsScene(TShotSession& Session);
QImage EditorQueryGridScene(TShotSession& Session);
QImage EditorSamplesScene(TShotSession& Session);
QImage EditorResultTablesScene(TShotSession& Session);
// EditorViewScenes.cpp
QImage EditorWellPiezometersScene(TShotSession& Session);
QImage EditorLayersScene(TShotSession& Session);
QImage EditorPumpingTestScene(TShotSession& Session);
// The layer view with the layer table choice over it (LayerTableScenes.cpp).
QImage EditorLayerTableChoiceScene(TShotSession& Session);
QImage PropertiesDialogScene(TShotSession& Session);
QImage BusyWindowScene(TShotSession& Session);
QImage BusyDownloadScene(TShotSession& Session);
QImage MultilingualTextDialogScene(TShotSession& Session);
QImage OptionsDialogScene(TShotSession& Session);
// EditorScenes.cpp
QImage CoordinateDialogScene(TShotSession& Session);
QImage LayerPreviewScene(TShotSession& Session);
// EditorDialogScenes.cpp
QImage SelectMaskScene(TShotSession& Session);
QImage CreateGroupScene(TShotSession& Session);
QImage CoordCalculatorScene(TShotSession& Session);
QImage EpsgPickerScene(TShotSession& Session);
// DataSequenceScenes.cpp
QImage EditorDataSequencesScene(TShotSession& Session);
QImage SoundingImportScene(TShotSession& Session);
QImage ImportFilterScene(TShotSession& Session);
QImage DataseqCalculationScene(TShotSession& Session);
QImage DizeBaseLineScene(TShotSession& Session);
QImage LayerQueryPreviewScene(TShotSession& Session);
QImage MeasuringPointChoiceScene(TShotSession& Session);
QImage InputLanguageScene(TShotSession& Session);
QImage StyleChoiceScene(TShotSession& Session);
QImage MaskEditDialogScene(TShotSession& Session);
// MeasurementEditorScenes.cpp
QImage MesEditOptionsScene(TShotSession& Session);
// MesEditorScenes.cpp
QImage MesEditorScene(TShotSession& Session);
QImage MesEditorInsertScene(TShotSession& Session);
// DataTypeManagerScenes.cpp
QImage DataTypeManagerScene(TShotSession& Session);
QImage ParameterSelectionScene(TShotSession& Session);
// DatabaseParameterScenes.cpp
QImage DatabaseParameterGroupsScene(TShotSession& Session);
QImage ParameterPropertiesScene(TShotSession& Session);
QImage AddDataTypeWizardScene(TShotSession& Session);
QImage WorkStatusDialogScene(TShotSession& Session);
// MesRulerPreviewScenes.cpp
QImage MesEditorRulerPreviewScene(TShotSession& Session);
QImage MesEditorListComparisonScene(TShotSession& Session);
// MesValueExtensionScenes.cpp
QImage MesValueExtensionScene(TShotSession& Session);
QImage MesvalMethodFrameScene(TShotSession& Session);
QImage MesvalLaborFrameScene(TShotSession& Session);
// MeasurementFrameScenes.cpp
QImage DataTypeFrameScene(TShotSession& Session);
QImage FieldDefFrameScene(TShotSession& Session);
QImage UnitDialogScene(TShotSession& Session);
// MeasurementFrameScenes2.cpp
QImage ParameterGroupsScene(TShotSession& Session);
QImage AddRecordsScene(TShotSession& Session);
QImage CalcFormulaScene(TShotSession& Session);
QImage ComparisonListScene(TShotSession& Session);
// The properties dialog on the object that APick chooses in the data type QGW of a copy of the system description.
QImage PropertiesPicture(TShotSession& Session, const std::function<TQ_Quarvo*(TQClass_MeasurementDataType&)>& APick);
// PlausibilityScenes.cpp
QImage PlausibilityScene(TShotSession& Session);
// MesBatchDialogScenes.cpp
QImage CalcFormulasDialogScene(TShotSession& Session);
QImage CompactDialogScene(TShotSession& Session);
QImage MesPointLinkDialogScene(TShotSession& Session);
// ManagementScenes.cpp
QImage DeleteObjectScene(TShotSession& Session);
QImage DeleteAllObjectsScene(TShotSession& Session);
QImage DuplicateObjectScene(TShotSession& Session);
QImage ProjectCreateScene(TShotSession& Session);
QImage ProjectDeleteScene(TShotSession& Session);
QImage ConnectionCreateScene(TShotSession& Session);
QImage ConnectionDeleteScene(TShotSession& Session);
QImage DatabaseViewScene(TShotSession& Session);
// MaskRecordScenes.cpp
QImage MaskLayersScene(TShotSession& Session);
// CreateObjectScenes.cpp
QImage CreateObjectScene(TShotSession& Session);
QImage CreateObjectDigitisingScene(TShotSession& Session);
QImage WellDesignTakeoverScene(TShotSession& Session);
// ProjectCommandScenes.cpp
QImage ProjectCopyScene(TShotSession& Session);
QImage ProjectCopyAllScene(TShotSession& Session);
QImage CopyDifferencesScene(TShotSession& Session);
QImage AddObjectsScene(TShotSession& Session);
QImage AddObjectsOptionsTreeScene(TShotSession& Session);
QImage DataTypeDifferencesScene(TShotSession& Session);
QImage ConversionDownloadScene(TShotSession& Session);
QImage ObjectGroupScene(TShotSession& Session);
QImage DeleteQueryScene(TShotSession& Session);
QImage DeleteGroupScene(TShotSession& Session);
QImage DuplicateQueryScene(TShotSession& Session);
// GraphicsScenes.cpp
QImage WorldShapesScene(TShotSession& Session);
QImage PdfPicturePageScene(TShotSession& Session);
// PaletteScenes.cpp
QImage PalettesScene(TShotSession& Session);
QImage SignLibraryScene(TShotSession& Session);
// UserPaletteScenes.cpp
QImage UserPaletteCellsScene(TShotSession& Session);
// SymbolScenes.cpp
QImage SymbolLibraryScene(TShotSession& Session);
QImage SamplesAndConsistencyScene(TShotSession& Session);
// HatchFillScenes.cpp
QImage HatchFillsScene(TShotSession& Session);
// ChartScenes.cpp
QImage CircleChartScene(TShotSession& Session);
// SignPreviewScenes.cpp
QImage SignPreviewsScene(TShotSession& Session);
QImage LinesAndTextsScene(TShotSession& Session);
// SymbolElementScenes.cpp
QImage SymbolElementScene(TShotSession& Session);
// ElementDrawingScenes.cpp
// A new layout whose second layer "Hidden" is not shown (the default palettes created).
std::unique_ptr<TQClass_Graphic> CreateLayoutWithHiddenLayer();
// The element list drawn once over the whole A4 page of the world system, a white page on grey.
QImage DrawLayoutPage(TQClass_GraphicObjects& AList, QSize ASize, const TWO_SystemEx& AWorld);
QImage ElementDrawingPassScene(TShotSession& Session);
QImage LayoutRectanglesScene(TShotSession& Session);
// PictureElementScenes.cpp
QImage PictureElementScene(TShotSession& Session);
QImage TextLegendElementsScene(TShotSession& Session);
QImage ChartTemplatesScene(TShotSession& Session);
QImage ChartXYScene(TShotSession& Session);
// ChartMeasurementScenes.cpp
QImage ChartXYMeasurementsScene(TShotSession& Session);
QImage ChartPiperMeasurementsScene(TShotSession& Session);
QImage ChartTimeLineMeasurementsScene(TShotSession& Session);
QImage LogMeasurementSoundingScene(TShotSession& Session);
QImage ChartHistogramScene(TShotSession& Session);
QImage ChartBoxplotScene(TShotSession& Session);
QImage ChartSchoellerScene(TShotSession& Session);
QImage ChartDurov2020Scene(TShotSession& Session);
// ChartSingleScenes.cpp
QImage ChartPieScene(TShotSession& Session);
QImage ChartBarScene(TShotSession& Session);
QImage ChartStiffScene(TShotSession& Session);
QImage ChartCirclePointsScene(TShotSession& Session);
QImage ChartGrainScene(TShotSession& Session);
// ChartLegendScenes.cpp
QImage ChartLegendScene(TShotSession& Session);
// ChartTimeLineScenes.cpp
QImage ChartTimeLineScene(TShotSession& Session);
QImage ChartTimeLinePortalScene(TShotSession& Session);
QImage ChartTimeLineRegressionScene(TShotSession& Session);
QImage ChartTimeLineRegressionWarningsScene(TShotSession& Session);
// VarTextScenes.cpp
QImage VariableTextElementScene(TShotSession& Session);
QImage TextStatisticMacrosScene(TShotSession& Session);
QImage EditingOverlayScene(TShotSession& Session);
QImage KnotEditingScene(TShotSession& Session);
QImage DocumentPrintScene(TShotSession& Session);
// ReportTableScenes.cpp
QImage ReportTablePage1Scene(TShotSession& Session);
QImage ReportTablePage2Scene(TShotSession& Session);
QImage ReportErrorOutlineScene(TShotSession& Session);
// ReportDataScenes.cpp
QImage ReportBasicSamplesScene(TShotSession& Session);
QImage ReportListComparisonScene(TShotSession& Session);
QImage ReportStatisticsFooterScene(TShotSession& Session);
QImage ReportYearStatisticsScene(TShotSession& Session);
QImage ReportLaboratoryScene(TShotSession& Session);
QImage ReportPlausibilityScene(TShotSession& Session);
QImage ReportGrainSieveScene(TShotSession& Session);
// LineElementScenes.cpp
QImage LineElementsScene(TShotSession& Session);
// DocumentPrintScenes.cpp: APage of APageCount pages of ADocument printed alone into a PDF file through the
// document's print path and rendered back by pdftoppm at 60 dpi.
QImage PrintLayoutPage(TQClass_Graphic& ADocument, int APage, int APageCount);
// LayoutPrintScenes.cpp
QImage LayoutPrintPageScene(TShotSession& Session);
// PictureScenes.cpp
QImage PicturesScene(TShotSession& Session);
QImage ArchiveDocumentPicturesScene(TShotSession& Session);
QImage SignsAndShapesScene(TShotSession& Session);
// GroupFrameScenes.cpp
QImage GroupAndSingleObjectFrameScene(TShotSession& Session);
QImage BoreholeLogColumnScene(TShotSession& Session);
QImage GroundwaterColumnScene(TShotSession& Session);
// SignLibraryScenes.cpp: the signs of the default sign library in sign-box cells, AColumns a row from AOrigin; the
// height they take.
int PaintDefaultSignCells(QPainter& APainter, QPoint AOrigin, int AColumns);
int DefaultSignCellsHeight(int AColumns);

// PrintPreviewScenes.cpp
QImage PrintPreviewScene(TShotSession& Session);
QImage SplitPrintJobScene(TShotSession& Session);
QImage PdfSettingsDialogScene(TShotSession& Session);
// GroundDescriptionFrameScenes.cpp
QImage UGLBoreholeFrameScene(TShotSession& Session);
QImage UGLLayerFrameScene(TShotSession& Session);
QImage UGLSubLayerFrameScene(TShotSession& Session);
QImage UGLGroundTypeMaskScene(TShotSession& Session);
// InputValueScenes.cpp
QImage InputValuesPageScene(TShotSession& Session);
QImage InputValueTwoRowsScene(TShotSession& Session);
QImage PrintPreviewPngPageScene(TShotSession& Session);

// TypeTransferScenes.cpp
QImage ObjectTypeDeleteScene(TShotSession& Session);
QImage ObjectTypeExportScene(TShotSession& Session);
QImage DataTypeExportScene(TShotSession& Session);
QImage DataTypeImportScene(TShotSession& Session);
// ListComparisonScenes.cpp
QImage ListComparisonScene(TShotSession& Session);
// CompareDialogScenes.cpp
QImage CompareClassesDialogScene(TShotSession& Session);
QImage ComparePropertiesDialogScene(TShotSession& Session);
QImage CompareRecordViewScene(TShotSession& Session);

// InputPropertyScenes.cpp
QImage InputPropertyScene(TShotSession& Session);
QImage SampleMixerScene(TShotSession& Session);
// MeasurementCommandScenes.cpp
QImage DataTypeUninstallScene(TShotSession& Session);
QImage DataTypesUninstallScene(TShotSession& Session);
QImage SelectionDeleteScene(TShotSession& Session);
QImage MoveMesPointScene(TShotSession& Session);
// QuickViewScenes.cpp
QImage QuickViewConfigTreeScene(TShotSession& Session);
// QuickViewThumbnailScenes.cpp
QImage QuickViewThumbnailScene(TShotSession& Session);
// GraphicsWindowScenes.cpp
QImage GraphicsWindowScene(TShotSession& Session);
// LayoutListPageScenes.cpp
QImage LayoutListPageScene(TShotSession& Session);
QImage LayoutListConfigurationScene(TShotSession& Session);
// DemoBoreholeLogScenes.cpp
QImage DemoBoreholeLogScene(TShotSession& Session);
QImage DemoWellLogScene(TShotSession& Session);
QImage DemoSectionScene(TShotSession& Session);
QImage DemoSitePlanScene(TShotSession& Session);
QImage DemoWaterLevelScene(TShotSession& Session);
QImage DemoPiperScene(TShotSession& Session);
QImage DemoGrainSizeScene(TShotSession& Session);
QImage DemoMapScene(TShotSession& Session);
QImage GraphicsWindowFromObjectScene(TShotSession& Session);
// CrossSectionScenes.cpp
QImage CrossSectionScene(TShotSession& Session);
// SectionLineToolScenes.cpp
QImage SectionLineToolScene(TShotSession& Session);
// SectionPageScenes.cpp
QImage SectionParamsPageScene(TShotSession& Session);
QImage LinkTypeDialogScene(TShotSession& Session);
// BoreholeLogPagesScenes.cpp
QImage BoreholeLogPagesScene(TShotSession& Session);

// QuickViewTreeScenes.cpp
QImage QuickViewTreeScene(TShotSession& Session);
// QuickViewWindowScenes.cpp
QImage QuickViewWindowScene(TShotSession& Session);
QImage QuickViewMakeThumbScene(TShotSession& Session);
QImage QuickViewSaveQuestionScene(TShotSession& Session);

// VarPictureScenes.cpp
QImage VarPictureScene(TShotSession& Session);
// SampleWellColumnScenes.cpp
QImage SampleWellColumnScene(TShotSession& Session);
// EmbeddedLayoutScenes.cpp
QImage EmbeddedLayoutScene(TShotSession& Session);

// SelectedRectangleScenes.cpp
QImage SelectedRectangleScene(TShotSession& Session);
QImage AttributeStructureDialogScene(TShotSession& Session);
// DataSequenceColumnScenes.cpp
QImage DataSequenceColumnScene(TShotSession& Session);
// DataSequencePageScenes.cpp
QImage DataSequenceParameterPageScene(TShotSession& Session);
QImage DataSequenceCurvePagesScene(TShotSession& Session);
// AxisPageScenes.cpp
QImage ValueAxisPagesScene(TShotSession& Session);
QImage ValueAxisRangeDialogScene(TShotSession& Session);
QImage DepthScalePagesScene(TShotSession& Session);
QImage DepthRangeDialogScene(TShotSession& Session);
// ChartPageScenes.cpp
QImage ChartKindPageScene(TShotSession& Session);
QImage ChartAxisPagesScene(TShotSession& Session);
QImage ChartSeriesPagesScene(TShotSession& Session);
// TimeLinePageScenes.cpp
QImage TimeAxisRangePageScene(TShotSession& Session);
QImage PointInTimeDialogScene(TShotSession& Session);
QImage TimeLineSeriesPagesScene(TShotSession& Session);
QImage TimeAxisScaleAndLabelPagesScene(TShotSession& Session);
// the log column's pages and the dictionary code search
QImage LogColumnPagesScene(TShotSession& Session);
QImage DictionaryCodeSearchDialogScene(TShotSession& Session);
// ReportPageScenes.cpp
QImage ReportTypeAndSourcePagesScene(TShotSession& Session);
QImage ReportColumnPagesScene(TShotSession& Session);
QImage ReportColumnChoiceDialogScene(TShotSession& Session);
// SignFromGraphicScenes.cpp
QImage SignFromGraphicScene(TShotSession& Session);
// SymbolLogScenes.cpp
QImage SymbolLogScene(TShotSession& Session);
// ImageLogScenes.cpp
QImage ImageLogScene(TShotSession& Session);
// FillPatternDefinitionScenes.cpp
QImage FillPatternDefinitionScene(TShotSession& Session);
// GisKernelScenes.cpp
QImage GisKernelScene(TShotSession& Session);
// MapArchiveLayerScenes.cpp
QImage MapArchiveLayersScene(TShotSession& Session);
// MapLayoutScenes.cpp
QImage MapLayoutScene(TShotSession& Session);
// MapOverlayScenes.cpp
QImage MapOverlaysScene(TShotSession& Session);

// MapDocumentScenes.cpp
QImage MapDocumentScene(TShotSession& Session);
QImage MapBoreholesScene(TShotSession& Session);
QImage MapThumbnailScene(TShotSession& Session);
QImage MapSettingsFrameScene(TShotSession& Session);
QImage MapStartViewFrameScene(TShotSession& Session);
QImage CoordinateSystemDialogScene(TShotSession& Session);
QImage WebCacheConfigFrameScene(TShotSession& Session);
// MapLayerFrameScenes.cpp
QImage MapLayerFramesScene(TShotSession& Session);
QImage MapLayoutFramesScene(TShotSession& Session);
// MapViewerWindowScenes.cpp
QImage MapViewerWindowScene(TShotSession& Session);

// GeometryEditorScenes.cpp
QImage GeometryEditorScene(TShotSession& Session);
// GeometryPanelScenes.cpp
QImage GeometryPanelScene(TShotSession& Session);
// MapSectionLineScenes.cpp
QImage MapSectionLinesScene(TShotSession& Session);
// MapTopologyScenes.cpp
QImage TopologyResultScene(TShotSession& Session);
// TopologyFramesScenes.cpp
QImage TopologyFramesScene(TShotSession& Session);
// MapGeneratorScenes.cpp
QImage InterpolationPreviewScene(TShotSession& Session);
QImage ContoursPreviewScene(TShotSession& Session);
QImage ElevationPreviewScene(TShotSession& Session);
QImage CrossSectionExportPreviewScene(TShotSession& Session);
QImage TriangulationPreviewScene(TShotSession& Session);
// GeneratorFrameScenes.cpp
QImage GeneratorFramesScene(TShotSession& Session);
// WizardStepsScenes.cpp
QImage WizardStepsScene(TShotSession& Session);
// WebServerFrameScenes.cpp
QImage WebServerFramesScene(TShotSession& Session);
// MiniLayoutFrameScenes.cpp
QImage MiniLayoutFrameScene(TShotSession& Session);
// InterpolationFrameScenes.cpp
QImage InterpolationFramesScene(TShotSession& Session);
// LayerExportScenes.cpp
QImage LayerExportDialogScene(TShotSession& Session);
// SearchInPolygonScenes.cpp
QImage SearchInPolygonScene(TShotSession& Session);
// WebMapScenes.cpp
QImage WebMapScene(TShotSession& Session);
QImage MapViewScene(TShotSession& Session);
// The window of the map view's tool, by its place in the tool menu (0 interpolation ... 6 layer export), as it
// opens on the demo map.
QImage MapViewToolScene(TShotSession& Session, int ATool);
template <int ATool> QImage MapViewToolScene(TShotSession& Session) {
    return MapViewToolScene(Session, ATool);
}
// The map view's mini graphics on the demo map: the main window with a mini graphic drawn at every object, above
// the dialog of the mini graphics as the tool menu opens it.
QImage MapViewOverlayScene(TShotSession& Session);
QImage MapBehaviorFramesScene(TShotSession& Session);
// MapDecorationFrameScenes.cpp
QImage MapDecorationFramesScene(TShotSession& Session);
// ConditionPanelScenes.cpp
QImage ConditionPanelScene(TShotSession& Session);
// FieldMatchingScenes.cpp
QImage FieldMatchingDialogScene(TShotSession& Session);
// MapsManagerScenes.cpp
QImage MapsManagerScene(TShotSession& Session);
QImage DemoMapWindowScene(TShotSession& Session);
// GraphicDialogsScenes.cpp
QImage LayoutSelectionDialogScene(TShotSession& Session);
QImage LayoutSelectionThumbnailsScene(TShotSession& Session);
QImage LayoutCollectionEditorScene(TShotSession& Session);
QImage FillPatternDialogScene(TShotSession& Session);
QImage LinkDatabaseChoiceScene(TShotSession& Session);
QImage MediaPlayerScene(TShotSession& Session);
// PropertyPageDialogScenes.cpp
QImage ProjectionModelDialogScene(TShotSession& Session);
QImage PolylineImportDialogScene(TShotSession& Session);
QImage LayerBoundaryImportDialogScene(TShotSession& Session);
// GraphicOptionDialogScenes.cpp
QImage SnapDialogScene(TShotSession& Session);
QImage PreferencesDialogScene(TShotSession& Session);
QImage SectionToolDialogScene(TShotSession& Session);
QImage ExportOptionsDialogScene(TShotSession& Session);
// The demo log's page exported as a DXF file and drawn from what an independent reader found in it
// (DXFExportScenes.cpp).
QImage DXFExportOfTheDemoLogScene(TShotSession& Session);
QImage FavouredLayoutPageScene(TShotSession& Session);
QImage ConditionLinkPageScene(TShotSession& Session);
QImage WebConfigPageScene(TShotSession& Session);
QImage ObjectLinkDialogScene(TShotSession& Session);
// PropertyPanelScenes.cpp; FillExamplePalette (UserPaletteScenes.cpp) gives a palette a few entries of each kind
QImage PropertyPanelLogScene(TShotSession& Session);
QImage PaletteToolScene(TShotSession& Session);
void FillExamplePalette(TQClass_UserPalette& APalette);

// ContextMenuScenes.cpp
QImage ContextMenuOnObjectFrameScene(TShotSession& Session);
QImage JoinLayersDialogScene(TShotSession& Session);

// SitePlanScenes.cpp
QImage SitePlanScene(TShotSession& Session);
// ObjectToolScenes.cpp
QImage SectionObjectsToolScene(TShotSession& Session);
QImage SitePlanObjectsToolScene(TShotSession& Session);
// SitePlanPageScenes.cpp
QImage SitePlanParamsPageScene(TShotSession& Session);
// ImportPreviewScenes.cpp
QImage ImportFilePreviewScene(TShotSession& Session);
QImage ImportFormatOptionsScene(TShotSession& Session);
QImage SelectDatabaseFileScene(TShotSession& Session);
// PublicationScenes.cpp
QImage PublishAndExportScene(TShotSession& Session);
QImage PublicationEditorScene(TShotSession& Session);
QImage NewPublicationScene(TShotSession& Session);
QImage PublicationMesExportScene(TShotSession& Session);
QImage PublicationAGSExportScene(TShotSession& Session);
QImage PublicationSEPExportScene(TShotSession& Session);
QImage PublicationShapeExportScene(TShotSession& Session);
QImage PublicationShapeExportAttributesScene(TShotSession& Session);
// XMLExportScenes.cpp
QImage PublicationXMLExportScene(TShotSession& Session);
QImage PublicationXMLExportRunScene(TShotSession& Session);
QImage XMLConfigTesterScene(TShotSession& Session);

// MeasurementImportScenes.cpp
QImage MeasurementImportSourceScene(TShotSession& Session);
QImage MeasurementImportLinksScene(TShotSession& Session);
QImage MeasurementImportPreviewScene(TShotSession& Session);
QImage ImportLoadConfigScene(TShotSession& Session);
QImage SampleImportPreviewScene(TShotSession& Session);
QImage NewObjectsImportPreviewScene(TShotSession& Session);
QImage UpdateObjectsImportLinksScene(TShotSession& Session);

// DatabaseCommandScenes.cpp
QImage DatabaseConfigurationScene(TShotSession& Session);
QImage SelectProjectDialogScene(TShotSession& Session);
QImage DatabaseAddObjectsScene(TShotSession& Session);

// OnlineUpdateScenes.cpp
QImage OnlineUpdateNewVersionScene(TShotSession& Session);
QImage OnlineUpdateObjectTypesScene(TShotSession& Session);

// GrainPageScenes.cpp
QImage GrainAnalysisPagesScene(TShotSession& Session);

// FramePageScenes.cpp
QImage ScalePageScene(TShotSession& Session);
QImage ScaleRangeDialogScene(TShotSession& Session);
QImage PageWrapDialogScene(TShotSession& Session);
QImage ObjectFramePagesScene(TShotSession& Session);
QImage WellPagesScene(TShotSession& Session);
QImage SamplePagesScene(TShotSession& Session);

// SectionSitePlanPageScenes.cpp: the pages of a cross-section's and a site plan's nodes, of text outputs, palettes,
// picture effects and a scale's inclination
QImage SectionSitePlanPagesScene(TShotSession& Session);

// PublicationExportScenes.cpp: the pages of transfer data, the report, the ground-description export and report lines
QImage PublicationSendDataScene(TShotSession& Session);
QImage PublicationDatabaseReportScene(TShotSession& Session);
QImage PublicationGroundDescriptionsScene(TShotSession& Session);
QImage ReportLineOptionsScene(TShotSession& Session);
// DocumentManagerScenes.cpp
QImage DocumentManagerScene(TShotSession& Session);
QImage DocumentManagerAliasScene(TShotSession& Session);
QImage DocumentManagerRegisterScene(TShotSession& Session);
QImage DocumentManagerLevelsScene(TShotSession& Session);
QImage AddDocumentStep1Scene(TShotSession& Session);
QImage AddDocumentStep2Scene(TShotSession& Session);
QImage DocumentManagerNewFolderScene(TShotSession& Session);
// DocumentNodePageScenes.cpp
QImage LayersPageScene(TShotSession& Session);
QImage LayerPropertiesDialogScene(TShotSession& Session);
QImage PageParamsPageScene(TShotSession& Session);
QImage PageSizesDialogScene(TShotSession& Session);
QImage MultiSelectionPagesScene(TShotSession& Session);
QImage UnitSystemsPageScene(TShotSession& Session);
QImage ElementListPagesScene(TShotSession& Session);
// QuickViewPageScenes.cpp
QImage SelectorPageScene(TShotSession& Session);
QImage QuickViewElementPagesScene(TShotSession& Session);
QImage QuickViewScaleAndLayerPagesScene(TShotSession& Session);
QImage QuickViewTimeAndReportPagesScene(TShotSession& Session);
QImage TextOptionPageScene(TShotSession& Session);
// DocumentPreviewScenes.cpp
QImage DocumentPreviewPictureScene(TShotSession& Session);

// FoundationScenes.cpp
QImage SpudcanFoundationPreviewScene(TShotSession& Session);
QImage KernelTemplateDialogScene(TShotSession& Session);
// KernelConfigurationScenes.cpp
QImage KernelConfigurationScene(TShotSession& Session);
// KernelPageScenes.cpp: the pages of an analysis definition, an analysis run, a ground unit and a foundation
QImage KernelAnalysisDefinitionScene(TShotSession& Session);
QImage AnalysisRunScene(TShotSession& Session);
QImage GroundUnitScene(TShotSession& Session);
QImage KernelFoundationScene(TShotSession& Session);
// src/pages/texts/ and src/pages/pictures/ (TextPictureScenes.cpp)
QImage TextPagesScene(TShotSession& Session);
QImage VariableTextPageScene(TShotSession& Session);
QImage PicturePagesScene(TShotSession& Session);
QImage ArchiveDocumentDialogScene(TShotSession& Session);
// ReportSettingsPageScenes.cpp: the pages of a report's settings and the date range pop-up
// The registry's pages of the objects, each 330 wide and boxed, in columns of APerColumn pages.
QImage RegistryPagesPicture(std::initializer_list<TQ_Quarvo*> AObjects, int APerColumn);
QImage LaboratoryReportPagesScene(TShotSession& Session);
QImage StatisticsReportPagesScene(TShotSession& Session);
QImage ReportLayoutPagesScene(TShotSession& Session);
QImage GrainReportTablePagesScene(TShotSession& Session);
QImage AnnualStatisticsPagesScene(TShotSession& Session);
QImage DateRangeDialogScene(TShotSession& Session);
// TimeLineDetailPageScenes.cpp
QImage TimeLineCalculationPagesScene(TShotSession& Session);
QImage TimeLineLinePagesScene(TShotSession& Session);
QImage StatisticsTimeRangePageScene(TShotSession& Session);
QImage XYXAxisPageScene(TShotSession& Session);
QImage ResultCurvePageScene(TShotSession& Session);
// LegendSignPageScenes.cpp
QImage LegendPagesScene(TShotSession& Session);
QImage MergedSignPageScene(TShotSession& Session);
QImage SignColourPagesScene(TShotSession& Session);
QImage SymbolPagesScene(TShotSession& Session);
QImage RangeLegendItemPageScene(TShotSession& Session);
// AnalysisResultScenes.cpp
QImage AnalysisResultSelectionDialogScene(TShotSession& Session);
// src/pages/logs/ text, line and document pages, src/pages/groundwater/ and src/pages/axes/
// (LogTextAxisRangeScenes.cpp)
QImage LogTextAndAxisRangePagesScene(TShotSession& Session);
QImage LogLinesDocumentsAndGroundwaterPagesScene(TShotSession& Session);
QImage LogDocumentsPageInThePropertyPanelScene(TShotSession& Session);
// ChartItemPageScenes.cpp
QImage AngleParameterPagesScene(TShotSession& Session);
QImage ChartParameterPagesScene(TShotSession& Session);
QImage ChartAnnotationPagesScene(TShotSession& Session);
QImage InterbeddingAndScripterPagesScene(TShotSession& Session);
// RegressionTextPageScene.cpp
QImage RegressionTextPageScene(TShotSession& Session);
// ChartOptionPageScenes.cpp: the time-line wizard, source link, generator, value legend, coloured segments and
// design point; the grain-size chart, chart option, quick-view axis, absolute point and report header pages
QImage ChartAndTimeLinePagesScene(TShotSession& Session);
QImage ChartOptionAndAxisPagesScene(TShotSession& Session);

// LayoutPageScenes.cpp
QImage QuickSettingsPanelScene(TShotSession& Session);
QImage LayoutListPagesScene(TShotSession& Session);
// DocumentWindowScenes.cpp
QImage RTFEditorScene(TShotSession& Session);
QImage DocumentPreviewWindowScene(TShotSession& Session);
QImage DocumentBrowseScene(TShotSession& Session);
QImage DocImportDepthsScene(TShotSession& Session);
// GrainConfigurationScenes.cpp
QImage GrainConfigurationScene(TShotSession& Session);
QImage GrainHydrometerScene(TShotSession& Session);
QImage GrainImportScene(TShotSession& Session);
QImage KoehnPageScene(TShotSession& Session);
QImage RegressionTestPagesScene(TShotSession& Session);
QImage RegressionEventPagesScene(TShotSession& Session);
// DatabaseSettingsScenes.cpp
QImage DatabaseSettingsScene(TShotSession& Session);
// SystemPasswordScenes.cpp
QImage SystemPasswordScene(TShotSession& Session);
// GraphicWindow10Scenes.cpp
QImage GraphicWindow10Scene(TShotSession& Session);
// MiniLayoutPictureScenes.cpp
QImage MiniLayoutPicturesScene(TShotSession& Session);
QImage AddSystemDatabaseScene(TShotSession& Session);
QImage ImportSystemDatabasesScene(TShotSession& Session);
QImage DatabaseSettingsDDLScene(TShotSession& Session);
QImage DatabaseLoginScene(TShotSession& Session);
QImage UserPageScene(TShotSession& Session);
QImage UserGroupPageScene(TShotSession& Session);
QImage UserRestrictionsScene(TShotSession& Session);
QImage FieldDefinitionsScene(TShotSession& Session);

// HelpScenes.cpp
QImage HelpWindowScene(TShotSession& Session);
QImage HelpIndexScene(TShotSession& Session);
QImage HelpFullTextResultsScene(TShotSession& Session);
// PreferencesScenes.cpp
QImage PreferencesProxyScene(TShotSession& Session);
QImage PluginConfigurationScene(TShotSession& Session);
QImage PluginNodeScene(TShotSession& Session);
QImage HttpServerConfigScene(TShotSession& Session);
QImage DatabaseActionsPermissionsScene(TShotSession& Session);
// PluginCatalogueScenes.cpp
QImage PluginCatalogueScene(TShotSession& Session);
// DatabaseActionsScenes.cpp
QImage DatabaseActionsScene(TShotSession& Session);
// ObjectTypeAdminScenes.cpp
QImage ObjectTypeInstallerScene(TShotSession& Session);
QImage DatabaseStructureUpdateScene(TShotSession& Session);
QImage InstallObjectTypeDialogScene(TShotSession& Session);
QImage ObjectTypeSystemPageScene(TShotSession& Session);
QImage DataSequenceTypesScene(TShotSession& Session);
// ObjectTypeRemovalScenes.cpp
QImage DeinstallObjectTypesScene(TShotSession& Session);
QImage ForcedObjectTypeUpdateScene(TShotSession& Session);
// ObjectTypeEditorScenes.cpp
QImage ObjectTypeFrameScene(TShotSession& Session);
QImage ObjectTypeVariablesScene(TShotSession& Session);
QImage ObjectTypeVariablesCompareScene(TShotSession& Session);
QImage InputCategoryFrameScene(TShotSession& Session);
QImage TableDescriptionFrameScene(TShotSession& Session);
QImage TableStructuresRefScene(TShotSession& Session);
// MaskFrameScenes.cpp
QImage MaskListFrameScene(TShotSession& Session);
QImage MaskRegistrationFrameScene(TShotSession& Session);
QImage MaskFrameScene(TShotSession& Session);
// XmlTemplatePageScenes.cpp
QImage XMLTemplateDocumentScene(TShotSession& Session);
QImage XMLTransformItemScene(TShotSession& Session);
QImage XMLTransformSimpleScene(TShotSession& Session);
QImage UGLStandardScene(TShotSession& Session);
QImage DocImportRuleScene(TShotSession& Session);
// ConfigEditorScenes.cpp
QImage MethodRestrictionsScene(TShotSession& Session);
QImage SendSystemFilesScene(TShotSession& Session);
QImage UnitSystemsReadOnlyScene(TShotSession& Session);
QImage UsersConfigurationScene(TShotSession& Session);
// MaskItemFrameScenes.cpp
QImage MaskEditItemFrameScene(TShotSession& Session);
QImage MaskValidFloatFrameScene(TShotSession& Session);
QImage MaskValidDictionaryFrameScene(TShotSession& Session);
QImage MaskLabelFrameScene(TShotSession& Session);
// InputPropertyDefinitionScenes.cpp
QImage InputPropertyStringFrameScene(TShotSession& Session);
QImage InputPropertyRefFrameScene(TShotSession& Session);
// SmallConfigFrameScenes.cpp
QImage ObjectConversionFrameScene(TShotSession& Session);
QImage ObjectConvertOptionsScene(TShotSession& Session);
QImage NameFrameScene(TShotSession& Session);
// UnitSystemScenes.cpp
QImage UnitSystemsFrameScene(TShotSession& Session);
QImage UnitSystemFrameScene(TShotSession& Session);
QImage XMLTransformNodeFrameScene(TShotSession& Session);
// UGLConfFrameScenes.cpp
QImage UGLDescriptionTypeFrameScene(TShotSession& Session);
QImage UGLMaskHeaderFrameScene(TShotSession& Session);
// BuildListFrameScenes.cpp
QImage BuildUpdateFrameScene(TShotSession& Session);
QImage UpdateActionFrameScene(TShotSession& Session);
// ReplacementProtocolScenes.cpp
QImage ReplacementProtocolScene(TShotSession& Session);
// PluginScenes.cpp
QImage PluginProcessDialogScene(TShotSession& Session);
// PluginWindowScenes.cpp
QImage NETPluginWindowScene(TShotSession& Session);

// DictionaryComparisonScenes.cpp
QImage SEP3DictionaryComparisonScene(TShotSession& Session);
QImage TARVDictionaryComparisonScene(TShotSession& Session);
// PUSNImportScenes.cpp
QImage PUSNImportScene(TShotSession& Session);
// BorvArchiveScenes.cpp
QImage BorvUpdateArchiveScene(TShotSession& Session);

// SepConversionScenes.cpp
QImage SepConversionWindowScene(TShotSession& Session);
// KolvenWaterLevelScenes.cpp
QImage KolvenWaterLevelsScene(TShotSession& Session);
// KQArchiveImportScenes.cpp
QImage KQImportToArchiveScene(TShotSession& Session);
// TarvArchiveScenes.cpp
QImage TarvUpdateScene(TShotSession& Session);
QImage TarvMoveScene(TShotSession& Session);
// KUBSAImportScenes.cpp
QImage KUBSAImportScene(TShotSession& Session);

} // namespace quarvo::shots

// The list of scenes: one line a scene. A new window, drawing, printed page or exported picture adds its line here.
#include "ShotScenes.h"

namespace quarvo::shots {

namespace {

// Pairs the name of each picture file with the function that makes the picture, and hands the
// table out as a read-only view. The row "splash" with SplashScene, for example, stands for
// splash.png. The order of the rows is the order of the run, and a name must occur once, since two
// rows with the same name would mean the same file. Declaring a scene in the header does not list
// it; only a row here does. A function must take a TShotSession reference and return a QImage to
// fit the Make pointer, which is why scenes that ignore the session still have the parameter.
constexpr TShotScene Scenes[] = {
    {"main-window", &MainWindowScene},
    {"system-tree", &SystemTreeScene},
    {"splash", &SplashScene},
    {"error-dialog", &ErrorDialogScene},
    {"help-window", &HelpWindowScene},
    {"grid-saved-view", &GridViewScene},
    {"property-frame-dialog", &PropertyFrameDialogScene},
    {"message-dialog", &MessageDialogScene},
    {"editor-general-data", &EditorGeneralDataScene},
    {"editor-query-grid", &EditorQueryGridScene},
    {"editor-samples", &EditorSamplesScene},
    {"editor-result-tables", &EditorResultTablesScene},
    {"editor-edit-mode", &EditorEditModeScene},
    {"editor-well-piezometers", &EditorWellPiezometersScene},
    {"editor-layers", &EditorLayersScene},
    {"properties-dialog", &PropertiesDialogScene},
    {"busy-window", &BusyWindowScene},
    {"busy-download", &BusyDownloadScene},
    {"multilingual-text-dialog", &MultilingualTextDialogScene},
    {"options-dialog", &OptionsDialogScene},
    {"mesedit-options", &MesEditOptionsScene},
    {"measurement-editor", &MesEditorScene},
    {"measurement-editor-insert", &MesEditorInsertScene},
    {"work-status-dialog", &WorkStatusDialogScene},
    {"measurement-value-extension", &MesValueExtensionScene},
    {"mesval-method-frame", &MesvalMethodFrameScene},
    {"mesval-laboratory-frame", &MesvalLaborFrameScene},
    {"coordinate-dialog", &CoordinateDialogScene},
    {"select-mask", &SelectMaskScene},
    {"create-group", &CreateGroupScene},
    {"coord-calculator", &CoordCalculatorScene},
    {"editor-data-sequences", &EditorDataSequencesScene},
    {"sounding-import", &SoundingImportScene},
    {"import-filter", &ImportFilterScene},
    {"dataseq-calculation", &DataseqCalculationScene},
    {"dize-baseline", &DizeBaseLineScene},
    {"layer-query-preview", &LayerQueryPreviewScene},
    {"measuring-point-choice", &MeasuringPointChoiceScene},
    {"mask-edit-dialog", &MaskEditDialogScene},
    {"editor-layers-preview", &LayerPreviewScene},
    {"datatype-frame", &DataTypeFrameScene},
    {"fielddef-frame", &FieldDefFrameScene},
    {"unit-dialog", &UnitDialogScene},
    {"delete-object", &DeleteObjectScene},
    {"delete-all-objects", &DeleteAllObjectsScene},
    {"duplicate-object", &DuplicateObjectScene},
    {"project-create", &ProjectCreateScene},
    {"project-delete", &ProjectDeleteScene},
    {"connection-create", &ConnectionCreateScene},
    {"connection-delete", &ConnectionDeleteScene},
    {"database-view", &DatabaseViewScene},
    {"editor-mask-layers", &MaskLayersScene},
    {"create-object", &CreateObjectScene},
    {"create-object-digitising", &CreateObjectDigitisingScene},
    {"well-design-takeover", &WellDesignTakeoverScene},
    {"project-copy", &ProjectCopyScene},
    {"project-copy-all", &ProjectCopyAllScene},
    {"copy-differences", &CopyDifferencesScene},
    {"add-objects", &AddObjectsScene},
    {"object-group", &ObjectGroupScene},
    {"delete-query", &DeleteQueryScene},
    {"delete-group", &DeleteGroupScene},
    {"duplicate-query", &DuplicateQueryScene},
    {"parameter-groups", &ParameterGroupsScene},
    {"add-records", &AddRecordsScene},
    {"calc-formula", &CalcFormulaScene},
    {"comparison-list", &ComparisonListScene},
    {"calc-formulas-dialog", &CalcFormulasDialogScene},
    {"compact-dialog", &CompactDialogScene},
    {"mespoint-link-dialog", &MesPointLinkDialogScene},
};

} // namespace

// The only way to the table from outside, as the unnamed namespace hides the array itself. The
// span owns nothing and copies nothing; it stays valid for the whole run because the array has
// static storage, and its const elements keep callers from changing a row.
std::span<const TShotScene> ShotScenes() {
    // The array converts to the span with its length taken from its type, so adding or removing a
    // row needs no count to be adjusted.
    return Scenes;
}

} // namespace quarvo::shots

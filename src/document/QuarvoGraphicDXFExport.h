// The DXF export of a graphic document: one page drawn for DXF output into an export model (QuarvoGrfExport.h),
// written by the DXF writer with the graphic editor's DXF settings and the layers under their DXF names.
#pragma once

#include <QString>
#include <memory>

namespace quarvo {

class TQClass_Graphic;
class TQClass_GrfExpGroup;

// Page APage (the current page is set to it) recalculated and drawn for DXF output of the active layer's options
// into a new model; the page's elements are its items.
std::unique_ptr<TQClass_GrfExpGroup> CreateGraphicExportModel(TQClass_Graphic& AGraphic, int APage);
// The model of page APage as a DXF file (WriteDXFFile: EFOpenError or EWriteError when the file cannot be written).
void ExportGraphicToDXF(TQClass_Graphic& AGraphic, int APage, const QString& AFileName);

} // namespace quarvo

// The end of a report element's picture, which a cross-section needs when it measures its break-off height. The
// report element lives in a folder above the sections; that folder binds the reader when it registers its classes.
#pragma once

namespace quarvo {

class TQClass_GraphicElementar;

// The Y below the last line of the report's picture on its current page; none while the reports are not registered.
using TSectionReportPictureEnd = int (*)(const TQClass_GraphicElementar& AReport);
inline TSectionReportPictureEnd SectionReportPictureEnd = nullptr;

} // namespace quarvo

// The slot through which the log data-source page reaches the document-picture dialog of the picture pages. The
// picture pages fill it from their registration; while it is empty the page's document search button is disabled.
#pragma once

#include <functional>

namespace quarvo {

class TQClass_PictureDataSource;

// Runs the document-picture dialog on the data source; AShowLevelPanel shows its panel of document scopes. True on
// OK, with the chosen document name or folder path in the data source's property 7.
using TExecuteVarPictureDocumentDialog =
    std::function<bool(TQClass_PictureDataSource& ASource, bool AShowLevelPanel)>;

struct TLogPageHooks {
    TExecuteVarPictureDocumentDialog ExecuteVarPictureDocumentDialog;
};

// The one table; a function-local static, filled at start-up.
TLogPageHooks& LogPageHooks();

} // namespace quarvo

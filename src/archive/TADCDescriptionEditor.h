// The editor of a document's description record, shared by the document manager's description page and the
// add-document dialog.
#pragma once

#include <QString>

class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_Record;
class TQuarvoMaskEditor;

// The table type of a description type's record structure.
inline constexpr int DocumentDescriptionTableType = 33;

// A mask editor in APanel on the record, for the description type of the database: its dictionaries loaded, its
// record structure and input mask found. A changed field and the record's check run the edit rules of a site object
// of the description type. ACaption takes the mask's caption in the user's language. None when the database's
// definitions hold no record structure for the type.
TQuarvoMaskEditor* CreateDescriptionEditor(TQClass_Database& ADatabase, const QString& ADescriptionType,
                                           TQClass_Record& ARecord, QWidget& APanel, bool AEditable,
                                           QString& ACaption);

} // namespace quarvo

// Several document writes of one action as one unit of the document tables.
#pragma once

#include <QString>

#include <functional>

namespace quarvo {

class TQClass_Database;

// The document writes of AWrites (adding, deleting documents) as one unit: a failure leaves none of them. The
// description table of ADescriptionType is made before the unit (DDL would end the unit on MySQL, and Firebird
// would not see the table inside it).
void DOCUMENTS_WriteAsOneUnit(TQClass_Database& ADatabase, const QString& ADescriptionType,
                              const std::function<void()>& AWrites);

} // namespace quarvo

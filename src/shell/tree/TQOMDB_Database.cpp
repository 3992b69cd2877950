#include "shell/tree/TQOMDB_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_Database)

QString TQOMDB_Database::GetUserClassName() const {
    return FDatabase ? FDatabase->DatabaseName() : GetText(2324);
}

int TQOMDB_Database::GetImageIndex() const {
    return FDatabase ? FDatabase->GetImageIndex() : 25;
}

bool TQOMDB_Database::TreeViewUI_CanAddChildsOnExpand() const {
    if (!FDatabase) return false;
    if (FDatabase->DuplicateName) throw EQuarvoError::CreateRes(3012);
    return FDatabase->INIT_OpenPhysicalLink();
}

bool TQOMDB_Database::DatabaseIsOpen() const {
    return FDatabase && FDatabase->QDODatabase() && FDatabase->QDODatabase()->IsOpen();
}

} // namespace quarvo

// The build-list reader of TQClass_Updates.h.
#include "config/TQClass_Updates.h"

#include "base/EQuarvoError.h"
#include "platform/LeastForm.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace quarvo {

TQClass_BuildUpdate* TQClass_Updates::GetLastUpdateFromFileByUpdateFile(const QString& AUpdateFile,
                                                                        const QString& AProgramFile) {
    Q_UNUSED(AProgramFile);
    const QString file = ResolveFileCase(AUpdateFile);
    if (!QFileInfo::exists(file)) return nullptr;
    QUARVO_LEAST_FORM("the build list of the online update");
    throw EQuarvoError::CreateResFmt(1044, {file});
}

} // namespace quarvo

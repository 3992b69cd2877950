#include "shell/TQOM_Elementar.h"

#include "base/QuarvoTexts.h"

namespace quarvo {

QString TQOMDB_Databases::NodeCaption() const {
    return GetText(2424);
}

QString TQOMSY_System::NodeCaption() const {
    return GetText(2425);
}

} // namespace quarvo

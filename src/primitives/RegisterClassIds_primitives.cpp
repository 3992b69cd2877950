#include "primitives/RegisterClassIds_primitives.h"

#include "primitives/TQL_EditorOptions.h"
#include "shell/QuarvoInstallation.h"

namespace quarvo {

void RegisterClassIds_primitives() {
    static const bool added = [] {
        FirstActivationHooks().push_back([] { ReadEditorOptions(); });
        return true;
    }();
    (void)added;
}

} // namespace quarvo

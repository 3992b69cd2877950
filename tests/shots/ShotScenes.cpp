// The list of scenes: one line a scene. A new window, drawing, printed page or exported picture adds its line here.
#include "ShotScenes.h"

namespace quarvo::shots {

namespace {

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
};

} // namespace

std::span<const TShotScene> ShotScenes() {
    return Scenes;
}

} // namespace quarvo::shots

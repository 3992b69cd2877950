#pragma once
// Scene settings of a folder above the sections (charts, reports) that name sign and symbol libraries: the scene
// has them loaded without knowing their class.
#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class IQuarvoSceneSettingsSigns {
public:
    QUARVO_INTERFACE(IQuarvoSceneSettingsSigns, "{8C4D2E61-3B7F-4A95-9E0D-5F1A6C2B7D43}")
    // Loads the libraries that the settings name; a non-empty AChangeDefaultTable replaces their sign table first.
    virtual void LoadSgnSymTabs(const QString& AChangeDefaultTable) = 0;

protected:
    ~IQuarvoSceneSettingsSigns() = default;
};

} // namespace quarvo

// The kernel configuration of a scene, put in the program's place while the scene is drawn.
#pragma once

#include <QImage>

#include <functional>
#include <memory>

namespace quarvo {
class TQClass_Ostrel_Config;
}

namespace quarvo::shots {

class TShotSession;

// Opens the session's main window with the program's property frames, makes the configuration with AMake and
// draws AScene while it stands as the program's configuration; the program's own comes back afterwards.
QImage WithKernelSceneConfig(TShotSession& Session,
                             const std::function<std::unique_ptr<TQClass_Ostrel_Config>()>& AMake,
                             const std::function<QImage(TQClass_Ostrel_Config&)>& AScene);

} // namespace quarvo::shots

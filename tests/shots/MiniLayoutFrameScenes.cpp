// The property frame of a mini layout in the properties dialog: a layout file, the bottom-right corner, a red frame
// line of 3 pixels, transparency and overlap part way.
#include "ShotScenes.h"

#include "elements/TQClass_VYRA_LayerConfig.h"
#include "primitives/TQClass_Line.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

namespace quarvo::shots {

QImage MiniLayoutFrameScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto mini = CreateRoot<TQClass_VYRA_MiniLayout>();
    mini->SetFileName(QStringLiteral("/data/layouts/BoreholeMini.qlo"));
    mini->SetPlacementCorner(TPlacementCorner::pc_BottomRight);
    mini->SetDrawOutLine(true);
    mini->OutLine()->SetColor(TColor(0x0000FF));
    mini->OutLine()->SetWidth(2);
    mini->SetAlpha(180);
    mini->SetOverlapValue(40);
    return FrameDialogPicture(mini.get());
}

} // namespace quarvo::shots

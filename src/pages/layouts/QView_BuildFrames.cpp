/*
 * Stacks property frames for a graphic's quick settings from top to bottom in a host panel.
 * BuildQuickSettingFrames goes through paper sizes, units and the configured objects, and
 * AddSubFrame places a frame for those with a registered class. ATop is the running offset, and
 * ASubFrames collects the frames for their later release. An event filter on the panel keeps the
 * stacked children at its width.
 */
#include "pages/layouts/QView_BuildFrames.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_PageParams.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QEvent>

#include <utility>

namespace quarvo {

namespace {

// Keeps the marked children of the host panel as wide as the panel.
class TAnchorRightFilter : public QObject {
public:
    explicit TAnchorRightFilter(QWidget* AHost) : QObject(AHost) { AHost->installEventFilter(this); }
    // Returns false so that the panel still handles its own resize. Direct children without the
    // mark keep their width.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Resize)
            if (auto* Host = qobject_cast<QWidget*>(Watched))
                for (QWidget* Child : Host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (Child->property("QuickSettingAnchor").toBool()) Child->resize(Host->width(), Child->height());
        return false;
    }
};

// The mark on the host ensures one filter per panel, however many children are added. It stays
// after the frames are freed, so a rebuild in the same panel uses the filter already there, which
// lives as long as the panel.
void AnchorLeftTopRight(QWidget* AHost, QWidget* AChild) {
    if (!AHost->property("QuickSettingHost").toBool()) {
        AHost->setProperty("QuickSettingHost", true);
        new TAnchorRightFilter(AHost);
    }
    AChild->setProperty("QuickSettingAnchor", true);
}

void AddSubFrame(TQ3PropertyFrameClass AFrameClass, TQ_Quarvo* AObject, QWidget* AHostPanel, TObject* AFrameHandler,
                 TQuickSettingFrames& ASubFrames, int& ATop) {
    TQ3PropertyFrame* Frame =
        CreateSubFrame(AFrameClass, AHostPanel, QStringLiteral("SubFrame") + AObject->ClassName(), 0, ATop);
    ASubFrames.push_back(Frame);
    Frame->SetPropertyClassObject(AObject, AFrameHandler);
    // The filter acts only on later resizes, so the first width is set here. The height is read
    // after the object has been set; frames of 120 and 80 starting at 0 get the tops 0 and 120 and
    // leave ATop at 200.
    Frame->resize(AHostPanel->width(), Frame->height());
    ATop += Frame->height();
    AnchorLeftTopRight(AHostPanel, Frame);
    Frame->show();
    AHostPanel->resize(AHostPanel->width(), Frame->BottomEnd());
}

} // namespace

bool BuildQuickSettingFrames(TQClass_Graphic& AGraphic, QWidget* AHostPanel, TObject* AFrameHandler,
                             TQuickSettingFrames& ASubFrames, int& ATop) {
    const TQuarvoFrameClasses& Registry = QuarvoFrameClasses();
    if (TQClass_GraphicPage* Page = AGraphic.GraphicPage())
        if (TQClass_PageParams* Params = Page->PageParams(); Params && Params->AllowQuickConfig()) {
            TQClass_PaperSizes* List = Params->PaperSizes();
            // Raised before the registry and the frame receive the object, and not lowered here.
            List->IsQVC = true;
            if (TQ3PropertyFrameClass Class = Registry.FindClass(List, List))
                AddSubFrame(Class, List, AHostPanel, AFrameHandler, ASubFrames, ATop);
        }
    if (TQClass_GraphicUnitSystems* Units = AGraphic.GraphicUnitSystems(); Units && Units->AllowQuickConfig())
        if (TQ3PropertyFrameClass Class = Registry.FindClass(Units, Units))
            AddSubFrame(Class, Units, AHostPanel, AFrameHandler, ASubFrames, ATop);
    TQClass_GraphicQVConfig* Config = AGraphic.QVConfig();
    TQClass_QVConfigs* Configs =
        Config && Config->GraphicQVClasses() ? Config->GraphicQVClasses()->QVConfigs() : nullptr;
    // Without configurations the loop does not run. An object without a registered frame class is
    // skipped before the separator, so it leaves neither a line nor a gap.
    for (int i = 0; Configs && i < Configs->Count(); ++i) {
        auto* Object = dynamic_cast<TQ_Quarvo*>(Configs->At(i));
        TQ3PropertyFrameClass Class = Object ? Registry.FindClass(Object, Object) : nullptr;
        if (!Class) continue;
        // A line is drawn only when a frame already stands above. At ATop 120 it covers 120 to 122
        // and the next frame starts at 123.
        if (!ASubFrames.empty()) {
            auto* Bevel = new TQuarvoBevel(AHostPanel);
            Bevel->setObjectName(QStringLiteral("_BV") + QString::number(i));
            Bevel->setFrameShape(QFrame::HLine);
            Bevel->setFrameShadow(QFrame::Sunken);
            Bevel->setGeometry(0, ATop, AHostPanel->width(), 3);
            AnchorLeftTopRight(AHostPanel, Bevel);
            Bevel->show();
            ATop += 3;
        }
        AddSubFrame(Class, Object, AHostPanel, AFrameHandler, ASubFrames, ATop);
    }
    return AGraphic.DisableMFrameObjektListWork();
}

void RemoveQuickSettingSeparators(QWidget* AHostPanel) {
    // The separators are not in ASubFrames, so clearing the panel takes this call as well as
    // FreeQuickSettingFrames. The name prefix spares other bevels, and deleting is possible inside
    // the loop because findChildren returns its own list.
    for (TQuarvoBevel* Bevel : AHostPanel->findChildren<TQuarvoBevel*>(Qt::FindDirectChildrenOnly))
        if (Bevel->objectName().startsWith(QLatin1String("_BV"))) delete Bevel;
}

void FreeQuickSettingFrames(TQuickSettingFrames& ASubFrames) {
    // The caller's list is emptied before the first frame is deleted, so code running during the
    // deletion finds no dangling pointers in it.
    for (TQ3PropertyFrame* Frame : std::exchange(ASubFrames, {})) delete Frame;
}

} // namespace quarvo

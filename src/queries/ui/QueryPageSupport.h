// What the property pages of the queries share: the page's panel, handlers that run only outside setup and
// inside GuardedCall, the red caption of a value that differs in a comparison, and texts kept one per line.
#pragma once

#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QIcon>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <functional>

namespace quarvo {

class TQClass_StringList;
class TQuarvoPanel;

// The page's "FramePanel", laid into the page so that it fills it; its own layout is the caller's.
TQuarvoPanel* QueryPagePanel(TQ3PropertyFrame* APage);

// The caption (or, for an edit or memo, the text) of the control red while ADiffers; the inherited colours else.
void MarkDiffering(QWidget* AControl, bool ADiffers);

// The object the page's object is compared with, when the page shows one side of a comparison and the other side
// is an object of the same class; none else.
template <class T> const T* ComparedObject(const TQ3PropertyFrame& APage, const T& AObject) {
    if (!APage.ShowCompareFrame() || !AObject.Compare_CompareInfo()) return nullptr;
    return dynamic_cast<const T*>(AObject.Compare_CompareInfo()->FCompareResultClass);
}

// A change handler: does nothing while the page is filled, else runs AHandler inside GuardedCall.
class TQueryPageGuard {
public:
    explicit TQueryPageGuard(const bool& AInSetup) : FInSetup(AInSetup) {}
    std::function<void()> operator()(std::function<void()> AHandler) const {
        const bool* inSetup = &FInSetup;
        return [inSetup, AHandler = std::move(AHandler)] {
            if (!*inSetup) GuardedCall(AHandler);
        };
    }

private:
    const bool& FInSetup;
};

// The picture of the property image list; a null icon without the image module or outside the list.
QIcon PropertyImage(int AIndex);

// The lines of the list as the memo shows them (one per line, no line break after the last).
QString LinesText(const TQClass_StringList& AList);
// The trimmed text, one entry per line.
void SetLinesText(TQClass_StringList& AList, const QString& AText);

} // namespace quarvo

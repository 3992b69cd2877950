// The progress window of a document operation: started with its caption when the window exists, stopped when the
// operation ends on any path. Nothing happens without a progress window.
#pragma once

#include "runtime/ui/TQAction.h"

#include <QString>

namespace quarvo {

class TDocumentProgress {
public:
    TDocumentProgress(quint16 ACaptionID, int AMax, TQDActionOptions AOptions = {}) {
        if (!QAction) return;
        QAction->Start(ACaptionID, AMax, AOptions);
        FStarted = true;
    }
    ~TDocumentProgress() {
        if (FStarted) QAction->Stop();
    }
    TDocumentProgress(const TDocumentProgress&) = delete;
    TDocumentProgress& operator=(const TDocumentProgress&) = delete;

    // The text of the current step, one step further.
    void Next(const QString& AText) const {
        if (FStarted) QAction->SetActionTxtInc(AText);
    }
    // The text of the current step, by number, one step further.
    void NextRes(quint16 ATextID) const {
        if (FStarted) QAction->SetActionResInc(ATextID);
    }
    void SetText(const QString& AText) const {
        if (FStarted) QAction->SetActionTxt(AText);
    }
    void SetMax(int AMax) const {
        if (FStarted) QAction->SetMax(AMax);
    }

private:
    bool FStarted = false;
};

} // namespace quarvo

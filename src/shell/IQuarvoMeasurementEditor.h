// What the main window asks of the measurement editor (the window of commands 109 and 145), which lives in a higher
// folder: the main window finds it by a dynamic_cast on the open window of command 109.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

// The two modes of the measurement editor: on the selected tree node, or on the measuring points of start
// parameters handed over by another program.
enum class TMES_EditMode : quint8 { tmemQOMInvid, tmemNoQOMSmpid };

class IQuarvoMeasurementEditor {
public:
    QUARVO_INTERFACE(IQuarvoMeasurementEditor, "{3C8F5A21-7D4E-4B96-A0E2-5F1B9C6D8E47}")
    virtual TMES_EditMode GetMesEditMode() const = 0;
    // Set once, before the first node is prepared.
    virtual void SetMesEditMode(TMES_EditMode AMode) = 0;
    // The INI-style text of the start parameters, parsed at once.
    virtual void SetStartParamsText(const QString& AText) = 0;
    virtual void QOMEvent_RemoveObject() = 0;
    virtual void ClearMethod() = 0;

protected:
    ~IQuarvoMeasurementEditor() = default;
};

} // namespace quarvo

// What the main window and the command manager ask of the graphics window (the window of command 44), which lives
// in a higher folder: they find it by a dynamic_cast on the open window of that command, or on the new window in
// the creation hook of ShowQuarvoMethod.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/Messages.h"

#include <QString>

namespace quarvo {

class TExtMemIniFile;

class IQuarvoGraphicsWindow {
public:
    QUARVO_INTERFACE(IQuarvoGraphicsWindow, "{3C9A51E2-7B64-4F0D-A2E8-5D17B0C6F943}")
    // Read by the first show: true starts the quick view, false the editing layout with LoadOnStartFile.
    virtual void SetStartWithQV(bool Value) = 0;
    // The file the first show opens (editing layout only); no load problems are raised for it.
    virtual void SetLoadOnStartFile(const QString& AFileName) = 0;
    // Leaves the quick view for the editing layout; nothing outside the quick view.
    virtual void QuickView_Off(bool WorkWithLayout) = 0;
    // Switches the quick view on; nothing when it is on.
    virtual void QuickView_On() = 0;
    // Opens the file into a page; what a failing load raises passes on (the window has removed its page then).
    virtual void LoadFile(const QString& AFileName, bool UseActPage, bool InsertPage, bool ShowLoadExeception) = 0;
    // An automation request whose "Method" section names "ZoomCrossSection", handed to the active page.
    virtual void COM_OpenGraphicFile(TExtMemIniFile& Params) = 0;
    // Any other automation request: the quick-view layout the text names ("LAYOUT:" or "REPORT:" and a name, or a
    // layout file, optionally "|" and a list file) is selected; its look-up errors pass on. Nothing before the quick
    // view has been on.
    virtual void QuickView_COMLayoutNeeded(const QString& AParameters) = 0;
    // Main-window codes 11 and 12: the cross-section or the site plan of the active page starts (CallFromQOM).
    virtual void DoGeoProfil(bool CallFromQOM) = 0;
    virtual void DoLageplan(bool CallFromQOM) = 0;
    // Main-window code 22 from the palette tool: argument 1 the tool closed, 2 apply its choice to the selection.
    virtual void MsgFromPalette(WPARAM AWParam, LPARAM ALParam) = 0;
    // Main-window code 36: the active document switches its default sign table.
    virtual void ChangeQUARDEFSign() = 0;

protected:
    ~IQuarvoGraphicsWindow() = default;
};

} // namespace quarvo

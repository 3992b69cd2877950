// The settings of the outside surface-interpolation program: the path of its script host, the option it is started
// with and the user's scripts. The program is never started from here: path and option are data.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_CommandScripts;

// The script host of a new container.
inline constexpr const char* DefaultScripterPath = "C:\\program files\\golden software\\surfer\\scripter\\scripter.exe";
inline constexpr const char* DefaultScripterExecuteParam = "-x";

// Class 958: 1 ScripterPath, 2 ScripterExecuteParam (strings with the defaults above), 3 Scripts (owned, created).
// Text 3489 "Templates", image 129, help class 7280; shown as a collection of scripts with the hint 5739.
class TQClass_SurferScriptContainer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SurferScriptContainer, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 958;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void TreeViewUI_CreateChildNodes() override;

    QString ScripterPath() const { return GetPVString(1); }
    void SetScripterPath(const QString& AValue) { SetPVString(1, AValue); }
    QString ScripterExecuteParam() const { return GetPVString(2); }
    void SetScripterExecuteParam(const QString& AValue) { SetPVString(2, AValue); }
    TQClass_CommandScripts* Scripts() const;
};

} // namespace quarvo

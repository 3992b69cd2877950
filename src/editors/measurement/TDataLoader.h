// The start parameters of the measurement editor when another program starts it on measuring points of a named
// database: an INI-style text, parsed as soon as it is set.
//
//   [Params]      Database, Username, Password, INVTYPE, DatType, GrpVisible (1), ParamLongnames (1),
//                 ParamUnits (0), JumpToSMPID (-1)
//   [Objects]     one measuring-point key a line
//   [Parameters]  one parameter field a line
//
// Booleans are integers (0 false, any other number true); a missing or unreadable value takes its default. Nothing
// raises. The password lives in memory only: ClearPassword drops it from the properties and from Text.
#pragma once

#include "platform/StringList.h"

#include <QString>

namespace quarvo {

class TDataLoader {
public:
    TDataLoader();

    const QString& Text() const { return FText; }
    void SetText(const QString& AText);

    QString DBName;
    QString Username;
    QString Password;
    QString InvTyp;
    QString DatTyp;
    bool GrpVisible = true;
    bool ParamLongnames = true;
    bool ParamUnits = false;
    int JumpToSMPID = -1;
    TStringList ObjIDs;
    TStringList Parameters;

    // The password emptied, and its line taken out of Text.
    void ClearPassword();

private:
    QString FText;
};

} // namespace quarvo

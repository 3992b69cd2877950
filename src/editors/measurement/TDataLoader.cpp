/*
 * Turns the start text into plain fields and can later strip the password from both. SetText
 * parses once and keeps the text beside the fields, so a field changed afterwards does not show in
 * Text.
 */
#include "editors/measurement/TDataLoader.h"

#include "config/QuarvoIniFiles.h"

namespace quarvo {

namespace {

const QString ParamsSection = QStringLiteral("Params");

} // namespace

TDataLoader::TDataLoader() = default;

void TDataLoader::SetText(const QString& AText) {
    FText = AText;
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(AText);
    DBName = Ini.ReadString(ParamsSection, QStringLiteral("Database"), QString());
    Username = Ini.ReadString(ParamsSection, QStringLiteral("Username"), QString());
    Password = Ini.ReadString(ParamsSection, QStringLiteral("Password"), QString());
    InvTyp = Ini.ReadString(ParamsSection, QStringLiteral("INVTYPE"), QString());
    DatTyp = Ini.ReadString(ParamsSection, QStringLiteral("DatType"), QString());
    // A line GrpVisible=0 gives false and GrpVisible=2 gives true; without the line the default 1
    // is read, which is true as well.
    GrpVisible = Ini.ReadInteger(ParamsSection, QStringLiteral("GrpVisible"), 1) != 0;
    ParamLongnames = Ini.ReadInteger(ParamsSection, QStringLiteral("ParamLongnames"), 1) != 0;
    ParamUnits = Ini.ReadInteger(ParamsSection, QStringLiteral("ParamUnits"), 0) != 0;
    JumpToSMPID = Ini.ReadInteger(ParamsSection, QStringLiteral("JumpToSMPID"), -1);
    Ini.ReadSectionValues(QStringLiteral("Objects"), ObjIDs);
    Ini.ReadSectionValues(QStringLiteral("Parameters"), Parameters);
}

// Parses the kept text again instead of rebuilding it from the fields, so that lines no field
// stands for are not lost.
void TDataLoader::ClearPassword() {
    Password.clear();
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(FText);
    TStringList Lines;
    Ini.ReadSectionValues(ParamsSection, Lines);
    // every line of the name, should the text repeat it; at most one a line
    for (int i = 0; i < Lines.Count(); ++i) Ini.DeleteKey(ParamsSection, QStringLiteral("Password"));
    FText = Ini.Text();
}

} // namespace quarvo

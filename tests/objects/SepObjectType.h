// The object type "SEPBORE" with the tables an SEP file fills: general data (SEPHEAD), a SEP1 layer table without
// components (SEPLAY: DEPTH at field 2, the text fields L3 to L13), samples (SEPSAMP, the fields S6 to S11 behind
// the system's), the borehole diameter (SEPDIAM), the backfill (SEPFILL), the well elements (SEPPIPE) and the well
// inventory (SEPINV).
#pragma once

#include "objects/SmallObjectTypes.h"

namespace quarvo::test {

class SepObjectType {
public:
    static constexpr const char* ObjectType = "SEPBORE";

    SepObjectType() {
        TQClass_ObjectType* type = FTypes.Type(QLatin1String(ObjectType));
        FTypes.Table(type, QStringLiteral("SEPHEAD"), 1, "LOCHEAD", OptMain,
                     {{"SHORTNAME", "C", 20, 0}, // position 3
                      {"LONGNAME", "C", 60, 0},  // 4
                      {"XCOORD", "N", 20, 2},    // 5
                      {"YCOORD", "N", 20, 2},    // 6
                      {"ZCOORDB", "N", 20, 2},   // 7
                      {"TK25", "C", 10, 0},      // 8
                      {"ARFACH", "C", 10, 0},    // 9
                      {"ARNUM", "C", 10, 0},     // 10
                      {"BOHRDAT", "D", 10, 0},   // 11
                      {"KOMMENTAR", "C", 80, 0}, // 12
                      {"AUSFUEHR", "C", 10, 0}}) // 13
            ->GetDescription()
            ->SetTab_InvestigationType(QStringLiteral("BRG"));
        FTypes.Table(type, QStringLiteral("SEPLAY"), 2, "LOCDEPTH", OptMain | OptSEP1,
                     {{"L3", "C", 250, 0},
                      {"L4", "C", 250, 0},
                      {"L5", "C", 250, 0},
                      {"L6", "C", 250, 0},
                      {"L7", "C", 250, 0},
                      {"L8", "C", 250, 0},
                      {"L9", "C", 250, 0},
                      {"L10", "C", 250, 0},
                      {"L11", "C", 250, 0},
                      {"L12", "C", 250, 0},
                      {"L13", "C", 250, 0}});
        FTypes.Table(type, QStringLiteral("SEPSAMP"), 9, "LOCPRBS", 0,
                     {{"S6", "C", 40, 0},
                      {"S7", "C", 40, 0},
                      {"S8", "C", 40, 0},
                      {"S9", "C", 40, 0},
                      {"S10", "C", 40, 0},
                      {"S11", "C", 40, 0}})
            ->GetDescription()
            ->SetTab_InvestigationType(QStringLiteral("PRB"));
        FTypes.Table(type, QStringLiteral("SEPDIAM"), 4, "ASBBOHRL", 0, {});
        FTypes.Table(type, QStringLiteral("SEPFILL"), 5, "ASBVERFL", 0, {{"VFTYP", "C", 20, 0}});
        FTypes.Table(type, QStringLiteral("SEPPIPE"), 6, "ASBRTOUR", 0, {{"ELTYP", "C", 20, 0}, {"ELMAT", "C", 20, 0}})
            ->GetDescription()
            ->SetTab_InvestigationType(QStringLiteral("ASB"));
        FTypes.Table(type, QStringLiteral("SEPINV"), 8, "ASBFILTR", 0, {})
            ->GetDescription()
            ->SetTab_InvestigationType(QStringLiteral("FIL"));
        FTypes.Definitions().AddRuntimeObjectTypeVars();
    }

    TQClass_ObjectTypeDefinitions& Definitions() const { return FTypes.Definitions(); }
    // Object 7 of project "P00001".
    std::unique_ptr<TQClass_QuarvoObject> NewObject() const { return FTypes.NewObject(QLatin1String(ObjectType)); }

private:
    SmallObjectTypes FTypes;
};

} // namespace quarvo::test

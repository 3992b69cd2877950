// The object type "SEPBORE" with the tables an SEP file fills: general data (SEPHEAD), a SEP1 layer table without
// components (SEPLAY: DEPTH at field 2, the text fields L3 to L13), samples (SEPSAMP, the fields S6 to S11 behind
// the system's), the borehole diameter (SEPDIAM), the backfill (SEPFILL), the well elements (SEPPIPE) and the well
// inventory (SEPINV).
#pragma once

#include "core/legacy/LegacyObjectTypes.h"
#include "objects/SmallObjectTypes.h"
#include "platform/StringList.h"

#include <QFile>

#include <array>
#include <vector>

namespace quarvo::test {

class SepObjectType {
public:
    static constexpr const char* ObjectType = "SEPBORE";

    SepObjectType() {
        TQClass_ObjectType* type = FTypes.Type(QLatin1String(ObjectType));
        FTypes
            .Table(type, QStringLiteral("SEPHEAD"), 1, "LOCHEAD", OptMain,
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
        FTypes
            .Table(type, QStringLiteral("SEPSAMP"), 9, "LOCPRBS", 0,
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

    // A filter for the type with the entries (line, first column, length, decimals, position).
    static std::unique_ptr<TSVO_SEPFltr> Filter(const std::vector<std::array<quint8, 5>>& AEntries) {
        auto filter = NewOlderObject<TSVO_SEPFltr>();
        filter->HeadDesc = QLatin1String(ObjectType);
        filter->Entrys = NewOlderObject<TColl>();
        for (const auto& values : AEntries) {
            auto entry = NewOlderObject<TSVO_SEPEntry>();
            entry->LineNr = values[0];
            entry->FBeg = values[1];
            entry->FLen = values[2];
            entry->FDec = values[3];
            entry->FPos = values[4];
            filter->Entrys->AtInsert(filter->Entrys->Count(), std::move(entry));
        }
        return filter;
    }
    // The entries of tests/fixtures/sep/IMEXFLTR.SYS: KOMMENTAR as line 1; the key (TK25, ARFACH, ARNUM) in columns
    // 1 to 10 of line 2, SHORTNAME and LONGNAME on line 2; XCOORD, YCOORD, ZCOORDB with two decimals on line 3;
    // BOHRDAT on line 4; then one entry without field on each of the lines 5 to 19, so that the header pass reads
    // line 18 and moves past it.
    static std::vector<std::array<quint8, 5>> B1Entries() {
        std::vector<std::array<quint8, 5>> entries = {
            {1, 1, 0, 0, 12},  {2, 1, 4, 0, 8},   {2, 5, 2, 0, 9},   {2, 7, 4, 0, 10}, {2, 14, 10, 0, 3},
            {2, 32, 30, 0, 4}, {3, 14, 10, 2, 5}, {3, 25, 10, 2, 6}, {3, 36, 7, 2, 7}, {4, 14, 8, 0, 11}};
        for (quint8 line = 5; line <= 19; ++line) entries.push_back({line, 14, 1, 0, 0});
        return entries;
    }
    static QStringList Lines(const TStringList& AList) {
        QStringList lines;
        for (int i = 0; i < AList.Count(); ++i) lines << AList.Strings(i);
        return lines;
    }
    // The lines of a text file (LF or CR LF).
    static TStringList ReadLines(const QString& AFileName) {
        TStringList lines;
        QFile file(AFileName);
        if (!file.open(QIODevice::ReadOnly)) return lines;
        QList<QByteArray> raw = file.readAll().split('\n');
        if (!raw.isEmpty() && raw.back().isEmpty()) raw.removeLast();
        for (QByteArray line : raw) {
            if (line.endsWith('\r')) line.chop(1);
            lines.Add(QString::fromUtf8(line));
        }
        return lines;
    }

private:
    SmallObjectTypes FTypes;
};

} // namespace quarvo::test

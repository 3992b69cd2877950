// CONVERT_SEPToVUKE: a SEP1 site object into the borehole tables of the VUKE customer database: the general data by
// a fixed field map, the layers from the VUKE text lines of the converted layer trees, the well design with its code
// tables.
//
// A VUKE text line ("|"-separated parts, numbered from 0) is placed into a layer record by position: part 2 into the
// pair 8/9, parts 3 and 4 into the groups of five from 10 and from 11 (steps of 2), part 6 into 22, parts 7 and 8
// into the groups from 23 and from 24, parts 9 to 13 into 40, 43, 36, 37 and 35.
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TSEP3TreeConverter.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <functional>
#include <map>

namespace quarvo {

namespace {

using TCodePair = std::pair<const char*, const char*>;

// KeywordCode walks this table from the top, so a text that contains two keywords gets the code of
// the higher row, whatever their order in the text: "Rotary, Schappe" gives "SB". The place of a
// new row therefore matters as much as its content.
constexpr TCodePair DrillingMethods[] = {
    {"Schappe", "SB"},       {"Pürckhauer", "SB"},        {"Gestängefreifall", "B"}, {"Seilschlag", "B"},
    {"Unbekannt", "B"},      {"Drehbohr", "B"},           {"Gegenspül", "B"},        {"Tellerbohr", "B"},
    {"Seilbohr", "B"},       {"Saugstrahl", "B"},         {"Drillbohr", "B"},        {"Schnecke", "TDSN"},
    {"Trocken", "T"},        {"Spülmeißel", "SP"},        {"Rotary", "SP"},          {"Kraftspülkopf", "SP"},
    {"Rotationsspül", "SP"}, {"Rammrotationskern", "KB"}, {"Stechrohrkern", "KB"},   {"Seilkern", "KB"},
    {"Druckkern", "KB"},     {"Counterflush", "SPCF"},    {"Seilfreifall", "TSFF"},  {"Hammerdrill", "TSSH"},
    {"Hammer", "TSSH"},      {"Rammkern", "RAKB"},        {"Schlauchkern", "SLKB"},  {"Saugbohr", "SPSA"},
    {"Lufthebe", "LUHE"},    {"Druckspül", "SPDR"},       {"Trockendreh", "TD"},
};
// Searched by keyword too. "Doppelkernrohr mit Diamantkrone" becomes "DK", because that row stands
// above "Diamantkrone".
constexpr TCodePair DrillingTools[] = {
    {"Schappe", "SCHAP"},
    {"Schnecke", "SCHN"},
    {"Sonde", "K"},
    {"Schlagrohr", "K"},
    {"Rammrotationskernrohr", "K"},
    {"Stauchrohr", "K"},
    {"Rammkernrohr", "K"},
    {"Tellerbohrer", "MEI"},
    {"Meißel", "MEI"},
    {"Ventilbohrer", "VEN"},
    {"Ventilbüchse", "VEN"},
    {"offene Bohrkrone", "HK"},
    {"Hohlkrone", "HK"},
    {"Seilkernrohr", "SK"},
    {"Doppelkernrohr", "DK"},
    {"Dreifachkernrohr", "TK"},
    {"Einfachkernrohr", "EK"},
    {"Spirale", "SPI"},
    {"Kiespumpe", "KIS"},
    {"Vollkrone", "VK"},
    {"Hartmetallkrone", "H"},
    {"Diamantkrone", "D"},
    {"Greifer", "GR"},
};
// Compared as whole values, so "ins" and "ins1" cannot be confused. An empty code is a real
// result: "ak" is found and empties the target ELCODE, while a value that is not in the table
// leaves the target as it is.
constexpr TCodePair PipeElements[] = {
    {"ak", ""},       {"bk", ""},       {"gez", ""},      {"gw", ""},     {"kon", ""},      {"mg", ""},
    {"pu", ""},       {"sak", ""},      {"schr", ""},     {"spi", ""},    {"spr", ""},      {"stl", ""},
    {"zen", ""},      {"aus1", "G"},    {"aus2", "G"},    {"aus3", "G"},  {"aus4", "G"},    {"aus5", "G"},
    {"aus6", "G"},    {"fik", "G"},     {"fis", "G"},     {"ins", "G"},   {"ins1", "G"},    {"ins2", "G"},
    {"ins3", "G"},    {"ins4", "G"},    {"ins5", "G"},    {"ins6", "G"},  {"sur", "RO"},    {"ueb", "RO"},
    {"vor", "RO"},    {"fib", "FI"},    {"fir", "FI"},    {"firs", "FI"}, {"fisb", "FI"},   {"fiki", "FIKI"},
    {"fikt", "FIKI"}, {"firl", "FISB"}, {"firq", "FISB"}, {"bt", "ZE"},   {"filo", "FILO"}, {"fisl", "FISL"},
    {"fiwi", "FIWI"}, {"pak", "DM"},    {"roto", "ROTO"},
};
// "verz. Stahl" has to stay above "Stahl", which it contains: a galvanised pipe is then found as
// "SZ", and only the other steel texts reach the last row and get "ST".
constexpr TCodePair PipeMaterials[] = {
    {"PVC", "VC"},          {"Kunststoff", "VC"},  {"Zink", "SZ"},    {"verz. Stahl", "SZ"},
    {"Asbestzement", "FZ"}, {"Faserzement", "FZ"}, {"Keramik", "SG"}, {"Beton", "SG"},
    {"HDPE", "HD"},         {"Holz", "LM"},        {"Kupfer", "CU"},  {"Stahl", "ST"},
};
// Matched as whole values with regard to case: "ton" gives "T", "TON" finds nothing. The "?" of
// some rows is written into the record like any other code.
constexpr TCodePair Backfills[] = {
    {"ac", "T"},  {"tg", "T"},  {"tk", "T"},  {"ton", "T"},  {"tr", "T"},   {"ts", "T"},  {"as", "?"},   {"nh", "?"},
    {"unb", "?"}, {"fuf", "?"}, {"bf", "BG"}, {"bg", "BG"},  {"bgb", "BG"}, {"bs", "BG"}, {"fuk", "GT"}, {"fus", "GT"},
    {"gs", "GT"}, {"fik", "G"}, {"fis", "G"}, {"brs", "BS"}, {"bt", "ZE"},  {"gf", "GF"},
};

// ACode is written only on a hit, so a caller must test the result before using it. Case and
// blanks count in the comparison. The literals go through fromUtf8 so that umlauts compare
// correctly.
template <size_t N> bool ExactCode(const TCodePair (&ATable)[N], const QString& AValue, QString& ACode) {
    for (const auto& [Value, Code] : ATable)
        if (AValue == QString::fromUtf8(Value)) {
            ACode = QString::fromUtf8(Code);
            return true;
        }
    return false;
}

// The text searched for each keyword without regard to case; the first keyword contained wins. The comparison folds
// letter by letter, so that "ß" stays one letter as in the keywords: upper-casing the text first would make it "SS".
template <size_t N> bool KeywordCode(const TCodePair (&ATable)[N], const QString& AText, QString& ACode) {
    // An empty text contains none of the keywords, so an unfilled source field gives false and its
    // target keeps its value.
    for (const auto& [Keyword, Code] : ATable)
        if (AText.contains(QString::fromUtf8(Keyword), Qt::CaseInsensitive)) {
            ACode = QString::fromUtf8(Code);
            return true;
        }
    return false;
}

// The working copy of a layer record while a line is placed.
using TSlots = std::map<int, QString>;

// Reads a field from the record at its first use and hands out the copy from then on, so later
// steps see what earlier ones placed. The reference stays valid while further positions are added,
// because a std::map does not move its entries; PlacePair holds two of them at once.
QString& Slot(TSlots& ASlots, const TQClass_Record& ARecord, int APosition) {
    auto Found = ASlots.find(APosition);
    if (Found == ASlots.end()) Found = ASlots.emplace(APosition, ARecord.GetValue(APosition)).first;
    return Found->second;
}

// An occupied field refuses the part even when both texts are equal.
bool PlaceSingle(TSlots& ASlots, const TQClass_Record& R, int APosition, const QString& APart) {
    QString& Value = Slot(ASlots, R, APosition);
    if (!Value.isEmpty()) return false;
    Value = APart;
    return true;
}

// Without ";" the part takes the first free field of the pair. With ";" it claims both, split at
// the first ";": "a;b" gives A = "a" and B = "b", and in "a;b;c" the second field receives "b;c".
bool PlacePair(TSlots& ASlots, const TQClass_Record& R, int A, int B, const QString& APart) {
    QString& First = Slot(ASlots, R, A);
    QString& Second = Slot(ASlots, R, B);
    if (const qsizetype Semicolon = APart.indexOf(QLatin1Char(';')); Semicolon >= 0) {
        // The two halves belong together, so one occupied field is enough to refuse them; nothing
        // has been changed at this point.
        if (!First.isEmpty() || !Second.isEmpty()) return false;
        First = APart.left(Semicolon);
        Second = APart.mid(Semicolon + 1);
        return true;
    }
    if (First.isEmpty()) {
        First = APart;
        return true;
    }
    if (Second.isEmpty()) {
        Second = APart;
        return true;
    }
    return false;
}

// Puts the pieces of a part into neighbouring places of a group, which lie two field numbers
// apart: AFirst 10 means 10, 12, 14, 16 and 18. The odd numbers between them belong to the group
// from 11. For "a;b" with 10 filled and 12 empty, k is 1, Start becomes 1, and the pieces go to 12
// and 14.
bool PlaceGroup(TSlots& ASlots, const TQClass_Record& R, int AFirst, const QString& APart) {
    const QStringList Pieces = APart.split(QLatin1Char(';'));
    // split returns at least one piece, so k, the number of semicolons, is never negative.
    const int k = int(Pieces.size()) - 1;
    // More than five pieces cannot fit a group. Such a part is passed over but reported as placed,
    // so it does not hold back the other parts of its line.
    if (k > 4) return true;
    const auto Position = [AFirst](int AIndex) { return AFirst + 2 * AIndex; };
    int Start = -1;
    // no ";": the first empty of the five; k ";": a start from 0 to 4 - k, the first empty of them
    for (int s = 0; s <= (k == 0 ? 4 : 4 - k) && Start < 0; ++s)
        if (Slot(ASlots, R, Position(s)).isEmpty()) Start = s;
    if (Start < 0) return false;
    for (int p = 0; p <= k; ++p) Slot(ASlots, R, Position(Start + p)) = Pieces[p];
    return true;
}

} // namespace

// A line is placed completely or not at all. The parts are collected in Slots, and the record is
// written only after the last one has found room, so a refused line leaves the record exactly as
// it was. Example: "||a;b|x" puts "a" into 8, "b" into 9 and "x" into 10.
bool TQClass_QuarvoObjectConverter::VUKE_PlaceLine(TQClass_Record& ARecord, const QString& ALine) {
    const QStringList Parts = ALine.split(QLatin1Char('|'));
    TSlots Slots;
    for (int k = 0; k < Parts.size(); ++k) {
        const QString& Part = Parts[k];
        // An empty part claims no field; without this test it would pass for a value and could
        // make an occupied field refuse the line.
        if (Part.isEmpty()) continue;
        bool Placed = true;
        switch (k) {
        case 2:
            Placed = PlacePair(Slots, ARecord, 8, 9, Part);
            break;
        case 3:
            Placed = PlaceGroup(Slots, ARecord, 10, Part);
            break;
        case 4:
            Placed = PlaceGroup(Slots, ARecord, 11, Part);
            break;
        case 6:
            Placed = PlaceSingle(Slots, ARecord, 22, Part);
            break;
        case 7:
            Placed = PlaceGroup(Slots, ARecord, 23, Part);
            break;
        case 8:
            Placed = PlaceGroup(Slots, ARecord, 24, Part);
            break;
        case 9:
            Placed = PlaceSingle(Slots, ARecord, 40, Part);
            break;
        case 10:
            Placed = PlaceSingle(Slots, ARecord, 43, Part);
            break;
        case 11:
            Placed = PlaceSingle(Slots, ARecord, 36, Part);
            break;
        case 12:
            Placed = PlaceSingle(Slots, ARecord, 37, Part);
            break;
        case 13:
            Placed = PlaceSingle(Slots, ARecord, 35, Part);
            break;
        default:
            break;
        }
        if (!Placed) return false;
    }
    // Slots also holds fields that were only looked at, so only real differences are written back.
    for (const auto& [Position, Value] : Slots)
        if (ARecord.GetValue(Position) != Value) ARecord.SetValue(Position, Value);
    return true;
}

// Each source layer yields one main record, followed by a record for each of its sub-layers. Field
// 2 carries the layer number from 1 and field 3 the number within the layer, which stays unset in
// the main record. Converter and tree are reused from layer to layer, so sub-layers and errors
// must be cleared before the next one.
void TQClass_QuarvoObjectConverter::VUKE_ConvertLayers(TQClass_QuarvoObject& ASource, TSEP3TreeConverter& AConverter,
                                                       TQuarvoTreeSEP3& ATree, const TStringList& APetroConvList,
                                                       const TStringList& AGeneseConvList,
                                                       const TStringList& AStratConvList, TStringList& AErrorList) {
    TQClass_Table* Source = ASource.TABLES_FindTable(QStringLiteral("SSGSVGEO"));
    // Leaves before ClearRecords: a source without layers does not wipe layers already present in
    // the target.
    if (!Source || Source->RecordCount() == 0) return;
    TQClass_Table* Dest = TABLES_TableNeeded(QStringLiteral("VUKESCHV"));
    if (!Dest) return;
    Dest->ClearRecords();
    const TQClass_TableStructure* SourceStructure = Source->TableStructure();
    const TQClass_TableStructure* DestStructure = Dest->TableStructure();
    const int SourceDepthTo = SourceStructure ? SourceStructure->GetDepthToFldNr() : -1;
    const int DestDepthTo = DestStructure ? DestStructure->GetDepthToFldNr() : -1;
    TStringList Lines;
    TStringList SubLists;
    double CurrentDepth = 0;

    for (int i = 0; i < Source->RecordCount(); ++i) {
        const TQClass_Record& r = *Source->GetRecord(i);
        // This reference is still written to after sub-records have been appended, so the table
        // must not move its existing records when it grows.
        TQClass_Record& d = *Dest->AppendObjectRecord();
        // A layer stores only its lower depth; its upper one is the lower depth of the layer
        // before. Depths 1.5 and 4 give the spans 0 to 1.5 and 1.5 to 4, so the records must come
        // in depth order.
        const double PreviousDepth = CurrentDepth;
        CurrentDepth = r.GetValueReal(SourceDepthTo);
        d.SetValueInt(2, i + 1);
        d.SetValueRealOrNAN(DestDepthTo, CurrentDepth, 4);
        int SubRecord = 0;
        // the sub-records of the lines handed out: a new record each, numbered within the layer
        const auto AddSubRecords = [&] {
            for (int k = 0; k < SubLists.Count(); ++k) {
                // The cast is unchecked: the object beside each string has to be a TStringList, or
                // null, which gives a record without placed lines.
                const auto* SubLines = static_cast<const TStringList*>(SubLists.Objects(k));
                TQClass_Record& e = *Dest->AppendObjectRecord();
                e.SetValueInt(2, i + 1);
                // SubRecord is declared outside the lambda, so the numbers run on over all
                // petrography sub-layers and the genesis records of the layer instead of starting
                // again at 1.
                e.SetValueInt(3, ++SubRecord);
                e.SetValue(7, SubLists.Strings(k));
                for (int l = 0; SubLines && l < SubLines->Count(); ++l) VUKE_PlaceLine(e, SubLines->Strings(l));
            }
        };

        // Stands in when there is no stratigraphy or no line comes back for it: split at "|" it
        // puts "#" into field 41 and leaves 42 and 43 empty.
        QString StratLine = QStringLiteral("|#");
        if (const QString Strat = r.GetValue(3); !Strat.isEmpty()) {
            AConverter.CreateTreeSEP1SEP3(QStringLiteral("S3STRAT"), Strat, 0, 1.0);
            AConverter.GetVUKEText(Lines, SubLists, AStratConvList, 1);
            if (Lines.Count() > 0) StratLine = Lines.Strings(0);
        }
        const QStringList StratParts = StratLine.split(QLatin1Char('|'));
        // value() returns an empty text for a part that does not exist, so short lines need no
        // length check.
        d.SetValue(41, StratParts.value(1).trimmed());
        d.SetValue(42, StratParts.value(2).trimmed());
        // Field 43 is also the target of line part 10. A value written here counts as occupied
        // when the lines are placed further down.
        d.SetValue(43, StratParts.value(3).trimmed());

        // Upper case comes first so that "bu" is caught as well: "gr,bu" becomes "GR,BT" and fills
        // 20 with "GR" and 21 with "BT". A third colour is not taken over.
        const QString Colour = r.GetValue(6).toUpper().replace(QStringLiteral("BU"), QStringLiteral("BT"));
        if (!Colour.contains(QLatin1Char(','))) {
            d.SetValue(20, Colour.trimmed());
        } else {
            const QStringList Colours = Colour.split(QLatin1Char(','));
            d.SetValue(20, Colours.value(0).trimmed());
            d.SetValue(21, Colours.value(1).trimmed());
        }

        const QString Petro = r.GetValue(4);
        if (!Petro.isEmpty()) {
            AConverter.CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), Petro, PreviousDepth, CurrentDepth);
            // This is the tree the converter was constructed with. It is emptied and rebuilt from
            // the main layer alone before the text lines are requested; the sub-layers follow one
            // by one below.
            ATree.Items()->Clear();
            ATree.CreateTreeSEP3(QStringLiteral("S3PETRO"), AConverter.Hauptschicht().Schicht(), 0, 0, false);
            AConverter.GetVUKEText(Lines, SubLists, APetroConvList, 0);
            for (int l = 0; l < Lines.Count(); ++l) VUKE_PlaceLine(d, Lines.Strings(l));
            AConverter.MakeSublayers(PreviousDepth, CurrentDepth);
            for (int j = 0; j < AConverter.SubLayerCount(); ++j) {
                const TSubSchicht& Sub = *AConverter.GetSubLayer(j);
                ATree.Items()->Clear();
                // The sub-layer is wrapped as a component of its own: key "k" and content "c" give
                // "S,k(c)".
                ATree.CreateTreeSEP3(QStringLiteral("S3PETRO"),
                                     QStringLiteral("S,") + Sub.SARTKey() + QLatin1Char('(') + Sub.Schicht() +
                                         QLatin1Char(')'),
                                     0, 0, false);
                AConverter.GetVUKEText(Lines, SubLists, APetroConvList, 0);
                AddSubRecords();
            }
            // Without this the sub-layers of this layer could still be there when the next one is
            // converted.
            AConverter.ClearSubLayers();
        }

        if (const QString Genes = r.GetValue(5); !Genes.isEmpty()) {
            // Genesis, like stratigraphy, is converted with the fixed values 0 and 1.0 instead of
            // the depths of the layer.
            AConverter.CreateTreeSEP1SEP3(QStringLiteral("S3GENES"), Genes, 0, 1.0);
            AConverter.GetVUKEText(Lines, SubLists, AGeneseConvList, 0);
            for (int l = 0; l < Lines.Count(); ++l) VUKE_PlaceLine(d, Lines.Strings(l));
            AddSubRecords();
        }

        // Keeps the source texts as they were written, in the order stratigraphy, petrography,
        // colour, genesis. The colour is the raw field, not the upper-cased one, and empty fields
        // still leave their "/".
        d.SetValue(45, r.GetValue(3) + QLatin1Char('/') + Petro + QLatin1Char('/') + r.GetValue(6) + QLatin1Char('/') +
                           r.GetValue(5));

        // The list has gathered the messages of all conversions of this layer, so one heading with
        // depth and petrography covers them.
        TStringList& Errors = AConverter.ErrList();
        if (Errors.Count() > 0) {
            AErrorList.Add(QString());
            AErrorList.Add(Format(GetTextColon(9099), {FloatToStr(CurrentDepth)}) + QStringLiteral(" (") + Petro +
                           QLatin1Char(')'));
            AErrorList.Add(QString());
            for (int k = 0; k < Errors.Count(); ++k) AErrorList.Add(Errors.Strings(k));
            // Clears the converter's own list through the reference; otherwise the next layer
            // would report these messages again under its depth.
            Errors.Clear();
        }
    }
}

// Fills this object from SourceObject in three steps. The general data come first because they
// supply LocName, the heading for layer errors. Tables are copied by field name and then corrected
// with the code tables.
void TQClass_QuarvoObjectConverter::CONVERT_SEPToVUKE(TQClass_QuarvoObject& SourceObject,
                                                      const TStringList& APetroConvList,
                                                      const TStringList& AGeneseConvList,
                                                      const TStringList& AStratConvList, TStringList& AnErrList,
                                                      TLayerStatistic& AStatisticObj) {
    // Declared before the converter, which receives the bare pointer: locals are destroyed in
    // reverse order, so the tree outlives it.
    auto Tree = CreateRuntime<TQuarvoTreeSEP3>();
    TSEP3TreeConverter Converter(Tree.get(), &AStatisticObj, nullptr, nullptr, false);
    TStringList ErrorList;
    QString LocName;

    // the general data by the field map
    const std::pair<const char*, const char*> FieldMap[] = {
        {"XCOORD", "XCOORD"},       {"YCOORD", "YCOORD"},     {"ZCOORDB", "ZCOORDB"},    {"ZCOORDE", "ZCOORDE"},
        {"SHORTNAME", "SHORTNAME"}, {"LONGNAME", "LONGNAME"}, {"TK25", "TK25"},          {"HOEHENFIN", "HFIND"},
        {"DATENSICHERH", "VERTR"},  {"BRGART", "ART"},        {"KOORDFIN", "RHF"},       {"PROJEKT", "BEMERKUNG"},
        {"AUFTRAG", "AUFGEB"},      {"BEARBEITER", "AUFG"},   {"BEARB_DAT", "AUFG_DAT"}, {"KOMMENTAR", "BEMERKUNG"},
        {"AUTOR", "USERID"},        {"BRGORT", "ORT"},        {"BOHRFIRMA", "UNTERN"},
    };
    for (const auto& [SourceName, DestName] : FieldMap) {
        // "DATENSICHERH" is kept under its first ten characters, as every field name of a stored object type
        const QString Value =
            SourceObject.GENDATA_GetFieldContent(TQClass_FieldDef::StoredFieldName(QLatin1String(SourceName)));
        // An empty source field never overwrites a target that already has content.
        if (Value.isEmpty()) continue;
        const QString Source = QLatin1String(SourceName);
        const QString Dest = QLatin1String(DestName);
        if (Dest == QLatin1String("VERTR")) {
            // "0" and "1" become "0", "2" and "3" become "1"; any other value empties the target.
            QString Vertr;
            if (Value == QLatin1String("0") || Value == QLatin1String("1")) Vertr = QStringLiteral("0");
            if (Value == QLatin1String("2") || Value == QLatin1String("3")) Vertr = QStringLiteral("1");
            GENDATA_SetFieldContent(Dest, Vertr, true);
        } else if (Dest == QLatin1String("ART")) {
            const bool Borehole = QStringList({"BR", "BK", "BT", "DP", "SK"}).contains(Value);
            GENDATA_SetFieldContent(Dest, Borehole ? QStringLiteral("B") : QString(), true);
        } else if (Source == QLatin1String("KOMMENTAR")) {
            // PROJEKT stands earlier in the map and also goes to BEMERKUNG, so its text is already
            // there. The comment is put in front: comment "K" and project "P" give "K; P".
            // Swapping the two rows would lose the comment.
            const QString Current = GENDATA_GetFieldContent(Dest);
            GENDATA_SetFieldContent(Dest, Current.isEmpty() ? Value : Value + QStringLiteral("; ") + Current, true);
        } else if (Source == QLatin1String("AUTOR")) {
            // "a/b" gives USERID "a" and SUID "b"; without a "/" SUID is not touched.
            const QStringList Parts = Value.split(QLatin1Char('/'));
            GENDATA_SetFieldContent(QStringLiteral("USERID"), Parts.value(0), true);
            if (Parts.size() > 1) GENDATA_SetFieldContent(QStringLiteral("SUID"), Parts.value(1), true);
        } else {
            GENDATA_SetFieldContent(Dest, Value, true);
            if (Source == QLatin1String("LONGNAME")) LocName = Value;
        }
    }

    // the layers, only with the petrography dictionary
    if (QuarvoDictionaryRegistration &&
        QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("S3PETRO"))) {
        VUKE_ConvertLayers(SourceObject, Converter, *Tree, APetroConvList, AGeneseConvList, AStratConvList, ErrorList);
        if (ErrorList.Count() > 0) {
            AnErrList.Add(QString());
            AnErrList.Add(LocName + QStringLiteral(": "));
            AnErrList.Add(QString(50, QLatin1Char('=')));
            for (int i = 0; i < ErrorList.Count(); ++i) AnErrList.Add(ErrorList.Strings(i));
        }
    }

    // the well design
    const auto CopyWithCodes = [&](const char* ASource, const char* ADest,
                                   const std::function<void(const TQClass_Record&, TQClass_Record&)>& ACodes) {
        const QString SourceDesc = QLatin1String(ASource);
        TABLES_AssignDataByFieldName(SourceObject, SourceDesc, QLatin1String(ADest), nullptr);
        const TQClass_Table* S = SourceObject.TABLES_FindTable(SourceDesc);
        TQClass_Table* D = TABLES_FindTable(QLatin1String(ADest));
        // An empty function means that the copy by name is all this table needs.
        if (!S || !D || !ACodes) return;
        // Records are paired by index, which relies on the copy keeping the source order; the
        // double bound covers tables of different length.
        for (int i = 0; i < S->RecordCount() && i < D->RecordCount(); ++i) ACodes(*S->GetRecord(i), *D->GetRecord(i));
    };
    CopyWithCodes("ASBBOHRL", "VUKEBOHR", [](const TQClass_Record& s, TQClass_Record& d) {
        QString Code;
        // A text without a known keyword leaves BVERF as the copy left it. Code can be shared by
        // both searches because it is used only after a hit.
        if (KeywordCode(DrillingMethods, s.GetValue(QStringLiteral("BLVERF")), Code))
            d.SetValue(QStringLiteral("BVERF"), Code);
        if (KeywordCode(DrillingTools, s.GetValue(QStringLiteral("BLWERK")), Code))
            d.SetValue(QStringLiteral("WERK"), Code);
    });
    CopyWithCodes("ASBVERFL", "VUKERIVF", [](const TQClass_Record& s, TQClass_Record& d) {
        QString Code;
        if (ExactCode(Backfills, s.GetValue(QStringLiteral("VFCODE")), Code))
            d.SetValue(QStringLiteral("VFCODE"), Code);
        // The depth fields have different names on the two sides, so they are carried over by
        // hand, and only when filled.
        if (const QString From = s.GetValue(QStringLiteral("VFKGVON")); !From.isEmpty())
            d.SetValue(QStringLiteral("KVON"), From);
        if (const QString To = s.GetValue(QStringLiteral("VFKGBIS")); !To.isEmpty())
            d.SetValue(QStringLiteral("KBIS"), To);
    });
    CopyWithCodes("ASBROHRE", "VUKEROHR", [](const TQClass_Record& s, TQClass_Record& d) {
        QString Code;
        // The code comes from the source record, not from the copied value, so the target field is
        // never translated twice.
        if (ExactCode(PipeElements, s.GetValue(QStringLiteral("ELCODE")), Code))
            d.SetValue(QStringLiteral("ELCODE"), Code);
        if (KeywordCode(PipeMaterials, s.GetValue(QStringLiteral("ELMAT")), Code))
            d.SetValue(QStringLiteral("SPEZ"), Code);
    });
    CopyWithCodes("ASBFILTR", "VUKEFILT", nullptr);
    CopyWithCodes("ASBSEINB", "VUKESEIN", nullptr);
}

} // namespace quarvo

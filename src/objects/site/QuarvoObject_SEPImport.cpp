// The SEP1 reader: a site object filled from the lines of a fixed-column layer-description file. The header lines
// are read by the object type's import filter; a few header lines carry the borehole diameter, the filter pipes
// and the backfill of a well; the numbered layer lines carry the layer texts with their samples.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/TDictionaryParseHelper.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <array>
#include <cmath>

namespace quarvo {

namespace {

// Fills a site object from SEP1 lines in two passes over the same list. The header pass follows
// the filter's entries, moving a reader forward line by line; as the reader leaves a line, its
// hook may add diameter, filter pipe or backfill records. The layer pass starts where the reader
// stopped, joins numbered pieces up to a "$", and splits each text into a layer record and sample
// records. Each layer record is then recoded with the loaded dictionaries. The header pass must
// come first, because later steps copy general data it has set.
constexpr int DiameterType = 4;
constexpr int BackfillType = 5;
constexpr int WellElementType = 6;
constexpr int WellInventoryType = 8;
constexpr int SampleType = 9;
// Columns 1 to 10 hold the key and 11 to 13 the line number, so the text begins at 14.
constexpr int LayerTextColumn = 14;
constexpr int FirstLayerLineNumber = 100;
// Field of the layer record that takes the quoted values split off the sixth text part.
constexpr int QuotedPartsField = 13;

bool IsObjectType(const QString& AType, const char* ADescriptor) {
    return SameText(AType, QLatin1String(ADescriptor));
}

// Columns AFirst to AFirst + ACount - 1 of the line, trimmed.
QString Columns(const QString& ALine, int AFirst, int ACount) {
    return Trim(Copy(ALine, AFirst, ACount));
}

// A depth in fixed notation with two decimals and a point; empty when it is no number.
QString DepthText(double AValue, bool AValid) {
    return AValid && std::isfinite(AValue) ? FloatToStrFixedPoint(AValue, 2) : QString();
}

// The text after "(" up to ")" (to the end without one); empty without "(".
QString InParentheses(const QString& AText) {
    // "1.00-1.50(a)" gives "a", and an unclosed "(a" gives "a" as well.
    const qsizetype open = AText.indexOf(QLatin1Char('('));
    if (open < 0) return QString();
    const qsizetype close = AText.indexOf(QLatin1Char(')'), open + 1);
    return AText.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

QString BeforeParenthesis(const QString& AText) {
    const qsizetype open = AText.indexOf(QLatin1Char('('));
    return Trim(open < 0 ? AText : AText.left(open));
}

// The header pass of one import: the lines consumed, the current line and the line hooks.
class TSEP1Reader {
public:
    // Keeps references only, so the object and the lines must outlive the reader.
    TSEP1Reader(TQClass_QuarvoObject& AObject, const TStringList& ALines) : FObject(AObject), FLines(ALines) {}

    // 2 when the file ends before the line; else the line is current.
    bool Advance() {
        // Hooks run for the line being left, after the filter's entries on it have been read. The
        // hook of the last line therefore runs only if a further line is asked for, and it runs
        // even when the file ends there. After a false result the caller must stop, or that hook
        // would add its records again.
        if (FConsumed > 0) RunHooks(FConsumed, FCurrent);
        if (FConsumed >= FLines.Count()) return false;
        FCurrent = FLines.Strings(FConsumed++);
        return true;
    }
    int Consumed() const { return FConsumed; }
    const QString& Current() const { return FCurrent; }

private:
    void RunHooks(int ALineNumber, const QString& ALine) {
        if (ALineNumber == 14)
            Diameter(ALine);
        else if (ALineNumber == 15)
            FilterPipe(ALine, 1, {52, 57, 62, 66});
        else if (ALineNumber == 16 || ALineNumber == 17)
            FilterPipe(ALine, ALineNumber - 14, {15, 21, 27, 32});
        else if (ALineNumber == 18)
            Backfill(ALine);
    }

    void Diameter(const QString& ALine) {
        const QString width = Columns(ALine, 62, 5);
        // A blank width means no diameter was recorded, so no record is added.
        if (width.isEmpty()) return;
        TQClass_Table* table = FObject.TABLES_TableNeeded(DiameterType);
        if (!table) return;
        TQClass_Record* record = table->AppendObjectRecord();
        record->SetValue(QStringLiteral("BLBEG"), FloatToStrFixedPoint(0, 2));
        // an object without elevation gets no bottom rather than a text that is no number
        record->SetValue(QStringLiteral("BLEND"), DepthText(FObject.GENDATA_GetElevation(), true));
        int value = 0;
        // A width that is no whole number is stored as 0; the record is kept.
        record->SetValue(QStringLiteral("BLWIDE"),
                         TryStrToInt(width, value) ? QString::number(value) : QStringLiteral("0"));
    }

    void FilterPipe(const QString& ALine, int ATour, std::array<int, 4> AColumns) {
        const QString fromText = Columns(ALine, AColumns[0], 5);
        const QString toText = Columns(ALine, AColumns[1], 5);
        const QString widthText = Columns(ALine, AColumns[2], 4);
        const QString material = Columns(ALine, AColumns[3], 14);
        double from = 0;
        double to = 0;
        // Nothing is added unless both depths are numbers and a width is given. The width itself
        // may be unreadable and then counts as 0.
        if (fromText.isEmpty() || toText.isEmpty() || widthText.isEmpty() || !TryTextToFloatValue(fromText, from) ||
            !TryTextToFloatValue(toText, to))
            return;
        TQClass_Table* elements = FObject.TABLES_TableNeeded(WellElementType);
        if (!elements) return;
        double width = 0;
        if (!TryTextToFloatValue(widthText, width)) width = 0;
        // The same id goes into the well element and its inventory record below and ties the two
        // together.
        const QString invID = FObject.TABLES_GetNewInvID(elements);
        TQClass_Record* record = elements->AppendObjectRecord();
        record->SetValue(QStringLiteral("TOURID"), QString::number(ATour));
        record->SetValue(QStringLiteral("ELCODE"), QStringLiteral("fir"));
        record->SetValue(QStringLiteral("ELTYP"), QStringLiteral("Filterrohr"));
        if (!material.isEmpty()) record->SetValue(QStringLiteral("ELMAT"), material);
        record->SetValue(QStringLiteral("ELBEG"), FloatToStrFixedPoint(from, 2));
        record->SetValue(QStringLiteral("ELEND"), FloatToStrFixedPoint(to, 2));
        record->SetValue(QStringLiteral("ELWIDE"), FloatToStrFixedPoint(width, 0));
        record->SetValue(QStringLiteral("INVID"), invID);
        // Without an inventory table the well element is kept on its own.
        if (TQClass_Table* inventory = FObject.TABLES_TableNeeded(WellInventoryType)) {
            TQClass_Record* item = inventory->AppendObjectRecord();
            item->SetValue(QStringLiteral("INVZBEG"), FloatToStrFixedPoint(from, 2));
            item->SetValue(QStringLiteral("INVZEND"), FloatToStrFixedPoint(to, 2));
            item->SetValue(QStringLiteral("INVID"), invID);
        }
    }

    void Backfill(const QString& ALine) {
        // First columns of top and bottom for six intervals on one line, each depth five columns
        // wide.
        static constexpr std::array<std::pair<int, int>, 6> intervals = {
            {{15, 20}, {25, 30}, {36, 41}, {46, 51}, {57, 62}, {67, 72}}};
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            double from = 0;
            double to = 0;
            // An interval with a missing or unreadable depth is passed over, and the ones after it
            // are still read.
            if (!TryTextToFloatValue(Columns(ALine, intervals[i].first, 5), from) ||
                !TryTextToFloatValue(Columns(ALine, intervals[i].second, 5), to))
                continue;
            TQClass_Table* table = FObject.TABLES_TableNeeded(BackfillType);
            if (!table) return;
            // Seals and gravel alternate along the line: the intervals at columns 15, 36 and 57
            // are seals, those at 25, 46 and 67 gravel.
            const bool seal = i % 2 == 0;
            TQClass_Record* record = table->AppendObjectRecord();
            record->SetValue(QStringLiteral("VFBEG"), FloatToStrFixedPoint(from, 2));
            record->SetValue(QStringLiteral("VFEND"), FloatToStrFixedPoint(to, 2));
            record->SetValue(QStringLiteral("VFCODE"), seal ? QStringLiteral("ts") : QStringLiteral("fik"));
            record->SetValue(QStringLiteral("VFTYP"),
                             seal ? QStringLiteral("Wassersperre") : QString::fromUtf8("Kiesschüttung"));
        }
    }

    TQClass_QuarvoObject& FObject;
    const TStringList& FLines;
    // Also the number of the current line counted from 1; 0 means that no line has been read yet.
    int FConsumed = 0;
    QString FCurrent;
};

} // namespace

// Returns 0 when done, 1 without a general-data structure, 2 when the lines end too early and 3
// when a needed version or layer table is missing. Values and records set before a failure stay in
// the object.
quint8 TQClass_QuarvoObject::IMPORT_ReadSEP1(const TStringList& ALines, const TSVO_SEPFltr& AFilter) {
    const TQClass_TableStructure* general = TABLES_FindGenDataStructure();
    if (!general) return 1;
    const TQClass_FieldDefs* generalFields = general->GetFieldDefs();
    const QString objectType = ObjectDescriptor();
    TSEP1Reader reader(*this, ALines);

    // header pass: one line further for each entry on a later line
    for (int e = 0; AFilter.Entrys && e < AFilter.Entrys->Count(); ++e) {
        const auto* entry = AFilter.Entrys->AtAs<TSVO_SEPEntry>(e);
        if (!entry) continue;
        // Moves one line at most, so the entries must be sorted by line with none left out.
        // Entries on the same line find it already current.
        if (entry->LineNr > reader.Consumed() && !reader.Advance()) return 2;
        const QString& line = reader.Current();
        QString value;
        bool counted = true;
        if (entry->FLen != 0) {
            // The line must reach the last column of the entry: FBeg 15 and FLen 5 need 19
            // characters. A value from a shorter line may be incomplete and is not used.
            counted = line.size() >= int(entry->FBeg) + int(entry->FLen) - 1;
            value = Columns(line, entry->FBeg, entry->FLen);
        } else {
            // A length of 0 means the rest of the line, up to 255 characters.
            value = Columns(line, entry->FBeg, 255);
        }
        // Three entries have a default for blank columns. It counts even if the line is too short
        // to reach them, which is why counted is set again below.
        if (value.isEmpty()) {
            if (entry->FPos == 6)
                value = QStringLiteral("0");
            else if (entry->FPos == 13 && entry->LineNr == 2 && entry->FBeg == 14)
                value = QStringLiteral("1");
            else if (entry->FPos == 14 && entry->LineNr == 2 && entry->FBeg == 15)
                value = QStringLiteral("U");
            if (!value.isEmpty()) counted = true;
        }
        if (!counted || value.isEmpty()) continue;
        // Position 200 stands for a date that this object type keeps in three fields: "31121999"
        // is split into "31", "12" and "1999".
        if (entry->FPos == 200 && IsObjectType(objectType, "PUSNSTV2")) {
            GENDATA_SetFieldContent(QStringLiteral("BZEITA_T"), Copy(value, 1, 2), true);
            GENDATA_SetFieldContent(QStringLiteral("BZEITA_M"), Copy(value, 3, 2), true);
            GENDATA_SetFieldContent(QStringLiteral("BZEITA_J"), Copy(value, 5, 4), true);
        } else if (entry->FPos >= 1 && entry->FPos <= generalFields->Count()) {
            const TQClass_FieldDef* field = generalFields->FieldDef(entry->FPos - 1);
            // Field 28 of PUSNSTV1 is converted as a date whatever its field type says.
            if (SameText(field->Field_Type(), QLatin1String("D")) ||
                (entry->FPos == 28 && IsObjectType(objectType, "PUSNSTV1")))
                value = SEPDateToDMY(value);
            GENDATA_SetFieldContent(field->Field_Name(), value, true);
        }
    }

    // Runs after the header pass because the version record copies author, dates and names from
    // the general data just read.
    if (IsObjectType(objectType, "PUSNSTV2")) {
        GENDATA_SetFieldContent(QStringLiteral("ORIGNAME"), GENDATA_GetLongName(), true);
        GENDATA_SetFieldContent(QStringLiteral("VERTR"), QStringLiteral("2"), true);
        GENDATA_SetFieldContent(QStringLiteral("UEBERVON"), QStringLiteral("FR"), true);
        TQClass_Table* versions = TABLES_TableNeeded(QStringLiteral("PUS2SVST"));
        if (!versions) return 3;
        TQClass_Record* record = versions->AppendObjectRecord();
        record->SetValue(2, QStringLiteral("0"));
        record->SetValue(3, GENDATA_GetFieldContent(QStringLiteral("AUTOR")));
        record->SetValue(4, GENDATA_GetFieldContent(QStringLiteral("AUFDAT")));
        record->SetValue(5, QStringLiteral("FR"));
        record->SetValue(7, GENDATA_GetFieldContent(QStringLiteral("ERFNAME")));
        record->SetValue(8, GENDATA_GetFieldContent(QStringLiteral("ERFDAT")));
    }

    const QString layerDesc = LAYERS_GetSEPTabDesc();
    TQClass_TableStructure* layerStructure = layerDesc.isEmpty() ? nullptr : TABLES_FindDataStructure(layerDesc);
    TQClass_Table* layers = layerStructure ? TABLES_TableNeeded(layerDesc) : nullptr;
    // Also covers a layer description without a structure, so layerStructure is not null from here
    // on.
    if (!layers) return 3;
    // May be null; the layers are then read without their samples.
    TQClass_Table* samples = TABLES_TableNeeded(SampleType);
    const int depthTo = layerStructure->GetDepthToFldNr();
    const bool sampleDetails = !IsObjectType(objectType, "PUSNSTV1") && !IsObjectType(objectType, "PUSNSTV2");

    const auto addSamples = [&](const QString& APart) {
        // Samples are separated by ";", and empty ones add no record.
        for (const QString& text : APart.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QStringList parts;
            for (const QString& part : text.split(QLatin1Char(',')))
                if (!Trim(part).isEmpty()) parts << Trim(part);
            if (parts.isEmpty()) continue;
            TQClass_Record* sample = samples->AppendObjectRecord();
            // The id is built from the record's own number, so the record has to be appended
            // first.
            sample->SetValue(2, BuildInvID(ProjectID(), int(ObjectID()), QStringLiteral("PRB"), sample->RecordID));
            double from = 0;
            double to = 0;
            bool hasFrom = false;
            bool hasTo = false;
            ParseDepthRange(BeforeParenthesis(parts[0]), from, to, hasFrom, hasTo);
            // A bottom of 0 beside a given top is taken as a sample at one depth: top 3 and bottom
            // 0 give 3.00 for both.
            if (hasTo && to == 0 && hasFrom) to = from;
            // a side without a number stays empty
            sample->SetValue(3, DepthText(from, hasFrom));
            sample->SetValue(4, DepthText(to, hasTo));
            // Only the text before "=" is kept, so "(a=b)" stores "a".
            sample->SetValue(5, InParentheses(parts[0]).section(QLatin1Char('='), 0, 0));
            if (!sampleDetails) continue;
            // "1.00-1.50(a),b(c),d(2:4),e" fills fields 3 to 5 with the depths and "a", field 7
            // with "b", 6 with "c", 8 with "d", 9 and 10 with "2" and "4", and 11 with "e".
            if (parts.size() > 1) {
                sample->SetValue(7, BeforeParenthesis(parts[1]));
                sample->SetValue(6, InParentheses(parts[1]));
            }
            if (parts.size() > 2) {
                sample->SetValue(8, BeforeParenthesis(parts[2]));
                const QString range = InParentheses(parts[2]);
                sample->SetValue(9, range.section(QLatin1Char(':'), 0, 0));
                sample->SetValue(10, range.contains(QLatin1Char(':')) ? range.section(QLatin1Char(':'), 1) : QString());
            }
            if (parts.size() > 3) sample->SetValue(11, parts[3]);
        }
    };
    const auto addLayer = [&](const QString& AText) {
        TQClass_Record* record = layers->AppendObjectRecord();
        const QStringList parts = AText.split(QLatin1Char('/'));
        // The seven parts are the bottom depth, five layer texts and the samples; whatever follows
        // a seventh "/" is ignored. An empty part leaves its field unset but keeps its place, so
        // the later parts do not shift.
        for (int k = 0; k < parts.size() && k < 7; ++k) {
            const QString part = Trim(parts[k]);
            if (part.isEmpty()) continue;
            if (k < 5) {
                // The first part goes to the bottom depth field itself, parts two to five to the
                // four fields after it.
                record->SetValue(depthTo + k, part);
            } else if (k == 5) {
                // Quoted values are taken out of the sixth part, and what remains goes to the
                // fifth field after the bottom depth.
                QString quoted;
                QString rest;
                SplitQuotedValues(part, quoted, rest);
                record->SetValue(depthTo + 5, Trim(rest));
                if (!quoted.isEmpty()) record->SetValue(QuotedPartsField, quoted);
            } else if (samples) {
                addSamples(part);
            }
        }
        // The same "0" that the version record was given in its field 2.
        if (SameText(layerDesc, QLatin1String("PUS2SVDA"))) record->SetValue(2, QStringLiteral("0"));
        // Must follow the loop, because recoding reads the five text fields set there and writes
        // them back.
        IMPORT_RecodeSEPRecord(record, layerStructure);
    };

    // layer pass: a text runs over lines until one holds "$"
    QString pending;
    // Starts behind the last line the header pass consumed. Header lines the filter did not ask
    // for are skipped by their number below.
    for (int i = reader.Consumed(); i < ALines.Count(); ++i) {
        const QString& line = ALines.Strings(i);
        if (line.size() < LayerTextColumn) continue;
        int number = FirstLayerLineNumber;
        // A line whose number cannot be read is treated as a layer line, while one numbered below
        // 100, such as 042, is not.
        if (!TryStrToInt(Copy(line, 11, 3), number)) number = FirstLayerLineNumber;
        if (number < FirstLayerLineNumber) continue;
        // Joined without trimming, since a piece may begin or end with a blank that belongs to the
        // text.
        pending += line.mid(LayerTextColumn - 1);
        if (!pending.contains(QLatin1Char('$'))) continue;
        QString text = TrimRight(pending);
        while (text.endsWith(QLatin1Char('$'))) text.chop(1);
        addLayer(text);
        pending.clear();
    }
    // a layer text without its closing "$" means the file was cut off
    if (!pending.isEmpty()) return 2;
    // Reached only when every layer text was closed.
    TABLES_CalculateUpdated();
    return 0;
}

// Sorts the codes of the five text fields after the bottom depth into the fields of their code
// groups. It does nothing for a null argument, a structure that is not SEP compatible or one
// without a bottom depth field.
void TQClass_QuarvoObject::IMPORT_RecodeSEPRecord(TQClass_Record* ARecord, const TQClass_TableStructure* AStructure) {
    if (!ARecord || !AStructure || !AStructure->IsSEPCompatible(-1)) return;
    const TQClass_FieldDefs* fields = AStructure->GetFieldDefs();
    const int depthTo = AStructure->GetDepthToFldNr();
    if (depthTo < 0) return;
    // Entry m belongs to field depthTo + 1 + m. Entries 0 to 4 rebuild the five text fields; 6 to
    // 9 collect, from all five, the codes with group options 0 to 3.
    std::array<QString, 11> work;
    const auto dictionaryOf = [&](int AField) -> const TQClass_Dictionary* {
        // The structure may have fewer fields than the work array has entries, so a field past its
        // end simply has no dictionary.
        if (AField >= fields->Count()) return nullptr;
        const QString descriptor = fields->GetFieldDictionaryDesc(AField);
        return descriptor.isEmpty() ? nullptr : FindLoadedDictionary(descriptor);
    };
    for (int m = 0; m < 5; ++m) {
        const int field = depthTo + 1 + m;
        const QString value = ARecord->GetValue(field);
        if (value.isEmpty()) continue;
        const TQClass_Dictionary* own = dictionaryOf(field);
        if (!own || !QuarvoDictionaryRegistration) {
            // without its dictionary the field is not recoded
            work[m] = value;
            continue;
        }
        TDictionaryParseHelper parser(*QuarvoDictionaryRegistration, value, fields->GetFieldDictionaryDesc(field), true,
                                      AStructure->GetSEPDefWB(field));
        // Takes the value piece by piece until CutCode is 0. Code 1 is kept with an opening quote
        // only and ends the loop, code 2 with both quotes, and any other is looked up as a
        // dictionary code.
        for (;;) {
            parser.NextCut();
            if (parser.CutCode == 0) break;
            // Looked up again for each piece, as the parser names the dictionary that applies to
            // it.
            const TQClass_Dictionary* dictionary = FindLoadedDictionary(parser.FinalDictionaryDesc);
            if (dictionary) {
                const QString cutChars = dictionary->Description()->Delimiters();
                if (parser.CutCode == 1) {
                    work[m] += QLatin1Char('\'') + parser.CutTeil;
                } else if (parser.CutCode == 2) {
                    work[m] += QLatin1Char('\'') + parser.CutTeil + QLatin1Char('\'');
                    if (!parser.CutChar.isNull()) work[m] += parser.CutChar;
                } else {
                    const TQClass_DictionaryCode* code = dictionary->SEARCH_SearchCode(parser.CutTeil, false);
                    // A code with one of these group options leaves its own field and is added to
                    // the shared entry. The tests run in the order 0, 1, 3, 2, so a code with both
                    // options 2 and 3 goes to entry 9.
                    if (code && code->HasCodeGroupOption(0)) {
                        work[6] = parser.AppendCode(work[6], cutChars, QString());
                    } else if (code && code->HasCodeGroupOption(1)) {
                        work[7] = parser.AppendCode(work[7], cutChars, QString());
                    } else if (code && code->HasCodeGroupOption(3)) {
                        work[9] = parser.AppendCode(work[9], cutChars, QString());
                    } else if (code && code->HasCodeGroupOption(2)) {
                        work[8] = parser.AppendCode(work[8], cutChars, dictionary->DefaultNormText(parser.CutTeil));
                    } else {
                        // Codes without a group option, and texts the dictionary does not know,
                        // stay in their own field with prefix and extensions.
                        work[m] = parser.AppendCodeExtensions(work[m] + parser.SatzCodePrefix() + parser.CutTeil);
                    }
                }
            }
            if (parser.CutCode == 1) break;
        }
    }
    for (int m = 0; m < 11; ++m) {
        QString& text = work[m];
        const TQClass_Dictionary* dictionary = dictionaryOf(depthTo + 1 + m);
        // A closing parenthesis ends a code's extension and must stay, even if the dictionary
        // lists it as a delimiter.
        if (text.isEmpty() || text.endsWith(QLatin1Char(')')) || !dictionary) continue;
        const QChar last = text.back();
        // Removes the one separator left behind the last code: with "," as a delimiter, "fS,gS,"
        // becomes "fS,gS".
        if (last == QLatin1Char(';') || dictionary->Description()->Delimiters().contains(last)) text.chop(1);
    }
    // Empty entries are written too, so a field whose codes all moved to a group ends up empty
    // instead of keeping them twice.
    for (int m = 0; m < 10; ++m) ARecord->SetValue(depthTo + 1 + m, work[m]);
}

} // namespace quarvo

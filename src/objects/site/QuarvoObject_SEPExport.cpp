// The SEP writer: a site object as the lines of an SEP file. Header lines carry the general data at the columns of
// the object type's filter, the layer lines the full text of the SEP layer table with the samples of each layer,
// cut into numbered pieces.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

namespace {

// Writes a site object as numbered fixed-column lines that the SEP1 reader can take in again. The
// filter's entries place general data on the header lines; then each layer text, with its samples
// as the seventh part, is cut into pieces numbered from 100 on. Lines are appended to the caller's
// list as they are finished, so a failure in the layer part leaves the header lines there. The
// header and layer parts share one ten-character key, followed by a three-digit line number.
constexpr int FirstLayerLineNumber = 100;
constexpr int LastLineNumber = 999;
// With the ten key characters and three digits in front, a full layer line has 76 columns.
constexpr int LayerPieceLength = 63;
// 13 columns of key and number plus 67 blanks make an 80-column header line.
constexpr int HeaderTemplateBlanks = 67;
constexpr int MaxLineTail = 250;

// A general-data value at its columns: dates compact, numbers right-aligned with the entry's decimals, every value
// padded or cut to the width. ACut: characters other than blanks were cut off.
QString HeaderValue(const TQClass_FieldDef& AField, const QString& AContent, const TSVO_SEPEntry& AEntry, bool& ACut) {
    // Only the text within the width reaches the file, but ACut lets the caller report the loss. A
    // number too long for its columns loses its right end: 1234567 without decimals in a width of
    // 5 becomes "12345".
    QString value = AContent;
    const int width = AEntry.FLen;
    if (SameText(AField.Field_Type(), QLatin1String("D"))) {
        // The length is taken before the separators are removed, so the tests refer to the
        // original text. "31.12.1999" becomes "3112.1999", then "31121999", and in a width of 6
        // "311299".
        const int length = int(value.size());
        if (length > 2) value.remove(2, 1);
        if (length > 5) value.remove(4, 1);
        if (width == 6 && length > 7) value.remove(4, 2);
    } else if (SameText(AField.Field_Type(), QLatin1String("N"))) {
        bool ok = false;
        const double number = TryTextToFloat(value, ok);
        // A content that is no finite number becomes blanks of the full width, which never count
        // as cut.
        value = ok && std::isfinite(number)
                    ? FloatToStrFixedPoint(number, AEntry.FDec).rightJustified(width, QLatin1Char(' '))
                    : QString(width, QLatin1Char(' '));
    }
    ACut = TrimRight(value).size() > width;
    return value.leftJustified(width, QLatin1Char(' '), true);
}

QString SampleDepth(const TQClass_Record& ASample, int AField) {
    bool ok = false;
    const double depth = TryTextToFloat(ASample.GetValue(AField), ok);
    // A comma separates the parts of a sample, so a decimal comma must become a point. A depth
    // that is no number leaves its side of the "-" empty.
    return ok ? FloatToStrFixedPoint(depth, 2).replace(QLatin1Char(','), QLatin1Char('.')) : QString();
}

// One sample in the SEP form: "from-to", "(5)", ",7", "(6)" and, with details, ",8", "(9:10)", ",11".
QString SampleText(const TQClass_Record& ASample, bool ADetails) {
    const auto field = [&](int AIndex) { return ASample.GetValue(AIndex); };
    QString text = SampleDepth(ASample, 3) + QLatin1Char('-') + SampleDepth(ASample, 4);
    if (!field(5).isEmpty()) text += QLatin1Char('(') + field(5) + QLatin1Char(')');
    if (!field(7).isEmpty()) text += QLatin1Char(',') + field(7);
    if (!field(6).isEmpty()) text += QLatin1Char('(') + field(6) + QLatin1Char(')');
    if (!ADetails) return text;
    if (!field(8).isEmpty()) text += QLatin1Char(',') + field(8);
    // The colon is kept when only field 10 is filled, since the reader takes a value without a
    // colon as field 9: "(:4)" is field 10, "(4)" is field 9.
    if (!field(9).isEmpty() && !field(10).isEmpty())
        text += QLatin1Char('(') + field(9) + QLatin1Char(':') + field(10) + QLatin1Char(')');
    else if (!field(10).isEmpty())
        text += QStringLiteral("(:") + field(10) + QLatin1Char(')');
    else if (!field(9).isEmpty())
        text += QLatin1Char('(') + field(9) + QLatin1Char(')');
    if (!field(11).isEmpty()) text += QLatin1Char(',') + field(11);
    return text;
}

} // namespace

// Returns 0 when done, 1 without a general-data structure, 2 without a filter for the object type
// and 3 without a layer table. ACutValues may be null; then cut values are not reported.
quint8 TQClass_QuarvoObject::EXPORT_WriteSEPToStrings(TStringList& ALines, TStringList* ACutValues) {
    const TQClass_TableStructure* general = TABLES_FindGenDataStructure();
    if (!general) return 1;
    const QString objectType = ObjectDescriptor();
    const TSVO_SEPFltr* filter = QuarvoImportExportFilters ? QuarvoImportExportFilters->GetFltr(objectType) : nullptr;
    if (!filter) return 2;
    const TQClass_FieldDefs* generalFields = general->GetFieldDefs();

    const QString tk25 = GENDATA_GetFieldContent(QStringLiteral("TK25"));
    const QString arfach = GENDATA_GetFieldContent(QStringLiteral("ARFACH"));
    // A sheet or subject of the wrong length is replaced as a whole to keep the columns fixed.
    // "3412", "GE" and "27" give "3412GE0027", and line number 5 makes it "3412GE0027005".
    const QString key = (tk25.size() == 4 ? tk25 : QStringLiteral("0000")) +
                        (arfach.size() == 2 ? arfach : QStringLiteral("HY")) +
                        PadLeftChar(GENDATA_GetFieldContent(QStringLiteral("ARNUM")), QLatin1Char('0'), 4);
    const auto numbered = [&](int ANumber) { return key + IntToStrZeroPad(ANumber, 3); };

    // header lines; the first four entries are the comment and the key, which the writer sets itself
    QString line = GENDATA_GetFieldContent(QStringLiteral("KOMMENTAR"));
    int counter = 1;
    for (int e = 4; filter->Entrys && e < filter->Entrys->Count(); ++e) {
        const auto* entry = filter->Entrys->AtAs<TSVO_SEPEntry>(e);
        if (!entry) continue;
        // An entry on a later line closes the current one. The counter moves by one each time, so
        // the entries must be sorted by line and leave none out. The first line carries no number,
        // hence the second is numbered 001.
        if (entry->LineNr > counter) {
            // Column 31 of the second line is set on closing, after its entries, and so replaces
            // what they put there.
            if (counter == 2 && line.size() >= 31) line[30] = QLatin1Char('U');
            ALines.Add(line);
            ++counter;
            line = numbered(entry->LineNr - 1) + QString(HeaderTemplateBlanks, QLatin1Char(' '));
        }
        // Checked after the line change, so an entry without a matching field still starts its
        // line. FPos counts from 1, FieldDef from 0.
        if (entry->FPos < 1 || entry->FPos > generalFields->Count()) continue;
        const TQClass_FieldDef* field = generalFields->FieldDef(entry->FPos - 1);
        const QString content = GENDATA_GetFieldContent(field->Field_Name());
        bool cut = false;
        const QString value = HeaderValue(*field, content, *entry, cut);
        if (cut && ACutValues)
            ACutValues->Add(field->Field_Long() + QStringLiteral(" (") + field->Field_Name() + QStringLiteral("): ") +
                            Trim(content));
        const int begin = std::max(int(entry->FBeg), 1) - 1;
        // Replaces columns in place. With FBeg 15 and FLen 5, begin is 14: columns 1 to 14 stay,
        // the value fills 15 to 19 and the old text goes on at 20. The padding covers a line still
        // shorter than that, such as the comment line.
        line = line.leftJustified(begin, QLatin1Char(' ')).left(begin) + value +
               line.mid(begin + entry->FLen, MaxLineTail);
    }
    ALines.Add(line);

    // layer lines
    const QString layerDesc =
        SameText(objectType, QLatin1String("PUSNSTV2")) ? LAYERS_GetBestPUSN2() : LAYERS_GetSEPTabDesc();
    if (layerDesc.isEmpty() || !TABLES_FindDataStructure(layerDesc)) return 3;
    const bool sampleDetails =
        !SameText(objectType, QLatin1String("PUSNSTV1")) && !SameText(objectType, QLatin1String("PUSNSTV2"));
    TStringList texts;
    LAYERS_CreateFullTextSEPExport(layerDesc, texts);
    QStringList layerLines;
    for (int j = 0; j < texts.Count(); ++j) {
        QString text = texts.Strings(j);
        // Skipped rather than removed from the list, because the index j also selects the samples
        // of the layer.
        if (text.isEmpty()) continue;
        const std::unique_ptr<TQClass_Table> samples = SAMPLES_CreateSampleList(layerDesc, j, -1);
        // The reader expects samples after the sixth "/". "Sand/grau$" loses its "$", gets five
        // more slashes, then the samples joined by ";" and a new "$" as the end mark.
        if (samples && samples->RecordCount() > 0) {
            while (text.endsWith(QLatin1Char('$'))) text.chop(1);
            while (text.count(QLatin1Char('/')) < 6) text += QLatin1Char('/');
            QStringList parts;
            for (int s = 0; s < samples->RecordCount(); ++s) parts << SampleText(*samples->GetRecord(s), sampleDetails);
            text += parts.join(QLatin1Char(';')) + QLatin1Char('$');
        }
        // Pieces are cut without regard to words, as the reader joins them again up to the "$":
        // 130 characters give pieces of 63, 63 and 4.
        for (qsizetype start = 0; start < text.size(); start += LayerPieceLength)
            layerLines << text.mid(start, LayerPieceLength);
    }
    // the reader takes the line number from three columns: a fourth digit would move the text
    if (layerLines.size() > LastLineNumber - FirstLayerLineNumber + 1)
        throw EQuarvoError::CreateResFmt(4244, {LastLineNumber - FirstLayerLineNumber + 1});
    // Numbers run on across layers, so only the "$" marks where a layer ends.
    for (int i = 0; i < layerLines.size(); ++i) ALines.Add(numbered(FirstLayerLineNumber + i) + layerLines[i]);
    return 0;
}

} // namespace quarvo

// CONVERT_SEPToSEP3: a whole site object of one of the SEP1 agency forms into the tables of the SEP3 object type:
// the general data by form, groundwater, the versions of the layer description, samples, casing, soundings and the
// table-qualified dictionaries of the transformer.
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"

#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// These three names are each used in more than one step below, the other table names are written
// out where they are needed.
const QString S3STAMM = QStringLiteral("S3STAMM");
const QString S3SCHDAT = QStringLiteral("S3SCHDAT");
const QString S3GRUNDW = QStringLiteral("S3GRUNDW");

// A missing table and an empty one count alike. Callers rely on this before they read
// GetRecord(0), which needs at least one row.
bool HasRecords(const TQClass_Table* ATable) {
    return ATable && ATable->RecordCount() > 0;
}

// The text added to the remark field: the new text alone, or behind the value with CR LF for a memo, else ", ".
void AddToNote(TQClass_Table& ATable, TQClass_Record& ARecord, const QString& AText) {
    // A table without NOTIZSTM drops the text silently, so callers need not check for the field
    // first.
    const int Field = ATable.FindFieldIndex(QStringLiteral("NOTIZSTM"));
    if (Field < 0) return;
    const QString Current = ARecord.GetValue(Field);
    if (Current.isEmpty()) {
        ARecord.SetValue(Field, AText);
        return;
    }
    // The field type picks the separator: type M continues on a new line, and a missing definition
    // is treated like a plain text field. A plain remark "trocken" plus "ZWECK: Brunnen" becomes
    // "trocken, ZWECK: Brunnen".
    const TQClass_FieldDef* Def = ATable.TableStructure()->GetFieldDefs()->FieldDef(Field);
    const bool Memo = Def && Def->Field_TypeC() == QLatin1Char('M');
    ARecord.SetValue(Field, Current + (Memo ? QStringLiteral("\r\n") : QStringLiteral(", ")) + AText);
}

// The materials of the pipes by their codes; exact and case-sensitive.
constexpr std::pair<const char*, const char*> PipeMaterials[] = {
    {"Asbestzement", "asze"},
    {"Beton", "bt"},
    {"Edelstahl", "est"},
    {"Eisen", "fe"},
    {"Gummi", "gum"},
    {"HDPE", "hdpe"},
    {"Kunststoff", "k"},
    {"Kupfer", "cu"},
    {"Messing", "mess"},
    {"PE", "pe"},
    {"PA6", "pa"},
    {"OBO", "prholz"},
    {"PS", "ps"},
    {"PTFE", "ptfe"},
    {"PVC", "pvc"},
    {"Sonstige", "sonst"},
    {"Stahl", "st"},
    {"Stahl verzinkt", "zn"},
    {"HAGUSTA", "sgum"},
    {"V2a", "2V"},
    {"V4a", "4V"},
    {"Zink", "zink"},
};

} // namespace

// Turns digits in the order year, month, day into DD.MM.YYYY and fills unknown parts with a middle
// value. "19870412" gives 12.04.1987, "198704" gives 15.04.1987 and "1987" gives 30.06.1987. An
// empty result means that no usable date was found.
QString TQClass_QuarvoObjectConverter::SEP3_DrillingDate(const QString& AText) {
    if (AText.isEmpty() || AText == QLatin1String("00000000")) return {};
    bool IsInteger = false;
    // The number check rejects text that holds points or letters, such as "12.04.1987", before it
    // is cut at fixed positions.
    AText.toLongLong(&IsInteger);
    if (!IsInteger) return {};
    const QString Year = AText.mid(0, 4);
    QString Month = AText.mid(4, 2);
    QString Day = AText.mid(6, 2);
    const int YearValue = Year.toInt();
    // Both limits are included: 1800 and 2015 pass, 1799 and 2016 give an empty text.
    if (YearValue < 1800 || YearValue > 2015) return {};
    // Without a month the day has no meaning, so it is replaced too: "19870012" becomes
    // 30.06.1987, not the 12th of some month.
    if (Month == QLatin1String("00") || (Month.isEmpty() && Day.isEmpty())) {
        Month = QStringLiteral("06");
        Day = QStringLiteral("30");
    } else if (Day == QLatin1String("00") || Day.isEmpty()) {
        Day = QStringLiteral("15");
    }
    if (Day.toInt() > 30) Day = QStringLiteral("15");
    // This test has to follow the filling of the day. "198713" first gets day 15, then month 13 is
    // refused and the whole date falls back to 30.06.1987.
    if (Month.toInt() > 12) {
        Month = QStringLiteral("06");
        Day = QStringLiteral("30");
    }
    return Day + QLatin1Char('.') + Month + QLatin1Char('.') + Year;
}

// Looks the name up in PipeMaterials and hands back unknown text unchanged. "PVC" becomes "pvc",
// and a "pvc" that is already a code passes through as it is.
QString TQClass_QuarvoObjectConverter::SEP3_PipeMaterialCode(const QString& AMaterial) {
    for (const auto& [Material, Code] : PipeMaterials)
        if (AMaterial == QLatin1String(Material)) return QLatin1String(Code);
    return AMaterial;
}

// Basic step for most tables: fields are first assigned by name, then, if ATransfer is set, the
// transformer works on the same pair of tables. With a missing or empty source the destination is
// not touched. ARenaming may be null when no field names differ.
void TQClass_QuarvoObjectConverter::SEP3_CopyTransferred(const TQClass_QuarvoObject& ASource,
                                                         const QString& ASourceDesc, const QString& ADestDesc,
                                                         bool ATransfer, const TStringList* ARenaming) {
    const TQClass_Table* Source = ASource.TABLES_FindTable(ASourceDesc);
    if (!HasRecords(Source)) return;
    TABLES_AssignDataByFieldName(ASource, ASourceDesc, ADestDesc, ARenaming);
    // The destination is looked up only after the assignment, so that the transformer works on the
    // table as it stands after the copy.
    if (ATransfer) TransferWithTransformer(Source, TABLES_FindTable(ADestDesc), false);
}

// Tells whether the transformer has dictionaries for this destination table. Without a transformer
// or without its dictionaries the answer is false, so callers need no null check of their own.
bool TQClass_QuarvoObjectConverter::SEP3_HasDestinationDictionary(const QString& ADestDesc) const {
    const TQClass_DictCodeTransformDictionaries* Dictionaries =
        FDictTransformer ? FDictTransformer->DictCodeTransformDictionaries() : nullptr;
    return Dictionaries && Dictionaries->HasDestination(ADestDesc);
}

// Fills S3STAMM from the general data table of the source, whatever its name is in this form, and
// then adds what the plain copy cannot derive. Without a general data structure nothing happens,
// and FSep3LocName and FSep3ShortName keep their former values.
void TQClass_QuarvoObjectConverter::SEP3_GeneralDataSEP1(TQClass_QuarvoObject& ASource) {
    const TQClass_TableStructure* General = ASource.TABLES_FindGenDataStructure();
    if (!General) return;
    const QString GeneralDesc = General->StructureDescriptor();
    SEP3_CopyTransferred(ASource, GeneralDesc, S3STAMM, true, nullptr);
    // NN is set only if the source names no height system and its coordinates are GK3. A filled
    // HOEHENSYS is left to the copy and the transformer above.
    if (ASource.GENDATA_GetFieldContent(QStringLiteral("HOEHENSYS")).isEmpty() &&
        ASource.GENDATA_GetFieldContent(QStringLiteral("KOORDSYS")) == QLatin1String("GK3"))
        GENDATA_SetFieldContent(QStringLiteral("HSYS"), QStringLiteral("NN"), true);
    // Both names are kept in members because the layer steps later pass them to
    // SEP3_AddErrorBlock. This is why the general data must run before the layers.
    FSep3LocName = ASource.GENDATA_GetFieldContent(QStringLiteral("LONGNAME"));
    FSep3ShortName = ASource.GENDATA_GetFieldContent(QStringLiteral("SHORTNAME"));
    const QString Descriptor = ASource.ObjectDescriptor();
    if (SameText(Descriptor, QStringLiteral("PUSNSTV2"))) {
        const QString Date = SEP3_DrillingDate(ASource.GENDATA_GetFieldContent(QStringLiteral("BOHRZ_VON")));
        // An unusable drilling date leaves BZEITA as the copy made it, instead of clearing it.
        if (!Date.isEmpty()) GENDATA_SetFieldContent(QStringLiteral("BZEITA"), Date, true);
    }
    // The one general data table may also feed S3ARCHIV and S3GRUNDW. Asking for a dictionary
    // first keeps a copy by equal field names from filling these tables when the transformer has
    // nothing for them.
    for (const QString& Dest : {QStringLiteral("S3ARCHIV"), S3GRUNDW})
        if (SEP3_HasDestinationDictionary(Dest)) SEP3_CopyTransferred(ASource, GeneralDesc, Dest, true, nullptr);

    if (Descriptor != QLatin1String("SSGD4022")) return;
    const TQClass_Table* Remarks = ASource.TABLES_FindTable(QStringLiteral("D4022_01"));
    TQClass_Table* Stamm = TABLES_FindTable(S3STAMM);
    if (!Remarks || !Stamm) return;
    const std::pair<const char*, const char*> Notes[] = {
        {"D_FACHAUFS", "Fachaufsicht: "}, {"D_TAGESBER", "Tagesbericht: "}, {"D_PRJNUM", "Projektnummer: "}};
    // Rows are paired by position, up to the end of the shorter table. Each filled field is added
    // with its label, so a project number 12 appears in the remark as "Projektnummer: 12".
    for (int i = 0; i < Remarks->RecordCount() && i < Stamm->RecordCount(); ++i)
        for (const auto& [Field, Label] : Notes)
            if (const QString Value = Remarks->GetRecord(i)->GetValue(QLatin1String(Field)); !Value.isEmpty())
                AddToNote(*Stamm, *Stamm->GetRecord(i), QLatin1String(Label) + Value);
}

// Copies SHSTMLOC to S3STAMM, sets the derived fields row by row, and lets the transformer run
// last over the finished rows. For that run the source table is changed for a while, which is why
// Source is not const here.
void TQClass_QuarvoObjectConverter::SEP3_GeneralDataSH(TQClass_QuarvoObject& ASource) {
    const QString SourceDesc = QStringLiteral("SHSTMLOC");
    TQClass_Table* Source = ASource.TABLES_FindTable(SourceDesc);
    if (!HasRecords(Source)) return;
    TABLES_AssignDataByFieldName(ASource, SourceDesc, S3STAMM, nullptr);
    TQClass_Table* Stamm = TABLES_FindTable(S3STAMM);
    if (!Stamm) return;
    const int KindField = Source->FindFieldIndex(QStringLiteral("AUFART_KRZ"));
    // Holds the original AUFART_KRZ of each visited row, in row order, so that the loop after the
    // transfer can put it back.
    QStringList KindsBefore;
    for (int i = 0; i < Source->RecordCount() && i < Stamm->RecordCount(); ++i) {
        TQClass_Record& s = *Source->GetRecord(i);
        TQClass_Record& d = *Stamm->GetRecord(i);
        const auto S = [&s](const char* AName) { return s.GetValue(QLatin1String(AName)); };
        const auto Set = [&d](const char* AName, const QString& AValue) { d.SetValue(QLatin1String(AName), AValue); };

        const QString Kind = S("AUFART_KRZ");
        KindsBefore << Kind;
        // With a list such as "A,B" the source keeps just "A" during the transfer. A value without
        // a comma is left alone.
        if (const qsizetype Comma = Kind.indexOf(QLatin1Char(',')); Comma >= 0 && KindField >= 0)
            s.SetValue(KindField, Kind.left(Comma));
        // LOGMESS is a yes/no flag derived from GS_VON: "1" if that field has content, else "0".
        Set("LOGMESS", S("GS_VON").isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        // This replaces the remark, so it has to come before the AddToNote calls below. Placed
        // after them, it would wipe out the notes they had added.
        if (const QString Remark = S("BEMERK"); !Remark.isEmpty()) Set("NOTIZSTM", Remark);
        if (const QString Special = S("SPEZ_KRZ"); !Special.isEmpty()) {
            // the clear text: the long texts of the codes (translate type 2)
            const QString Text = QuarvoDictionaryRegistration
                                     ? QuarvoDictionaryRegistration->TRANSLATE_Content(
                                           Special, QStringLiteral("SHSPEZ"), 0, 2, 0, false, 0)
                                     : Special;
            AddToNote(*Stamm, d, QStringLiteral("SPEZIALUNTERSUCHUNG: ") + Text);
        }
        const std::pair<const char*, const char*> Notes[] = {
            {"ZWECK", "ZWECK: "}, {"GUTACHTNR", "GUTACHTEN-NR.: "}, {"LANGNAME", "LANGNAME: "}};
        for (const auto& [Field, Label] : Notes)
            if (const QString Value = S(Field); !Value.isEmpty()) AddToNote(*Stamm, d, QLatin1String(Label) + Value);
        // The long text is appended to PROJEKT, so "Nord" and "Trasse" give "Nord, Trasse". If the
        // code has no long text or the dictionary is missing, PROJEKT stays as it is.
        if (const QString Code = S("UP_KRZ"); !Code.isEmpty() && QuarvoDictionaryRegistration) {
            const TQClass_Dictionary* Dictionary =
                QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("SHUP"));
            const QString Long = Dictionary ? Dictionary->SEARCH_DefaultLong(Code, false) : QString();
            if (!Long.isEmpty()) {
                const QString Project = d.GetValue(QStringLiteral("PROJEKT"));
                Set("PROJEKT", Project.isEmpty() ? Long : Project + QStringLiteral(", ") + Long);
            }
        }
        Set("AUFGEB", S("AUFTRAG"));
        Set("BOHRPUNKTK", S("BPKTKARTE"));
        const QString Confidence = S("VERTRAU");
        // Empty and "1" become V, "2" becomes N, "3" becomes F, and other content goes through
        // unchanged. The tests look at Confidence rather than at Vertr, so one result is never
        // mapped a second time.
        QString Vertr = Confidence;
        if (Confidence.isEmpty() || Confidence == QLatin1String("1")) Vertr = QStringLiteral("V");
        if (Confidence == QLatin1String("2")) Vertr = QStringLiteral("N");
        if (Confidence == QLatin1String("3")) Vertr = QStringLiteral("F");
        Set("VERTR", Vertr);
        // The members are overwritten in each round, so with several rows the names of the last
        // row handled are the ones that later reach the error blocks.
        FSep3LocName = S("LONGNAME");
        Set("LONGNAME", FSep3LocName);
        Set("ANAME", FSep3LocName);
        FSep3ShortName = S("SHORTNAME");
        Set("SHORTNAME", FSep3ShortName);
        Set("AKBEZ", FSep3ShortName);
        // The last letter of the location name decides: W sets BART alone, B sets BART and BZW.
        // The test is case-sensitive, and other endings leave both fields as the copy filled them.
        if (FSep3LocName.endsWith(QLatin1Char('W'))) Set("BART", QStringLiteral("BA"));
        if (FSep3LocName.endsWith(QLatin1Char('B'))) {
            Set("BART", QStringLiteral("BA"));
            Set("BZW", QStringLiteral("IG"));
        }
        Set("ARNUM", S("LFD_ARNUM"));
        // The first digit of the easting tells the strip: "4512345" gives GK4, while "3512345"
        // gives GK3, as does any other start. With an empty XCOORD the field KSYS is not set here.
        if (const QString X = S("XCOORD"); !X.isEmpty())
            Set("KSYS", X.startsWith(QLatin1Char('4')) ? QStringLiteral("GK4") : QStringLiteral("GK3"));
        Set("HSYS", QStringLiteral("NN"));
    }
    // only the first kind of investigation takes part in the transfer; the source keeps all of them
    TransferWithTransformer(Source, Stamm, false);
    // KindsBefore has exactly one entry per row visited above, so its size is the right bound even
    // if the source has more rows than S3STAMM.
    for (int i = 0; KindField >= 0 && i < KindsBefore.size(); ++i)
        Source->GetRecord(i)->SetValue(KindField, KindsBefore[i]);

    // Row 0 exists, because an empty source has returned at the top. Only this row's RUHEWASSER is
    // used, and it gets a new row of its own in S3GRUNDW.
    const QString RestWater = Source->GetRecord(0)->GetValue(QStringLiteral("RUHEWASSER"));
    if (RestWater.isEmpty()) return;
    if (TQClass_Table* Groundwater = TABLES_TableNeeded(S3GRUNDW))
        Groundwater->AppendObjectRecord()->SetValue(QStringLiteral("GWR"), RestWater);
}

// Copies SSGMVPST to S3STAMM, sets the names, runs the transformer, and then spreads the same
// source table over further destinations as far as the transformer knows them and the source has
// content for them.
void TQClass_QuarvoObjectConverter::SEP3_GeneralDataMV(TQClass_QuarvoObject& ASource) {
    const QString SourceDesc = QStringLiteral("SSGMVPST");
    const TQClass_Table* Source = ASource.TABLES_FindTable(SourceDesc);
    if (!HasRecords(Source)) return;
    TABLES_AssignDataByFieldName(ASource, SourceDesc, S3STAMM, nullptr);
    TQClass_Table* Stamm = TABLES_FindTable(S3STAMM);
    if (!Stamm) return;
    for (int i = 0; i < Source->RecordCount() && i < Stamm->RecordCount(); ++i) {
        const TQClass_Record& s = *Source->GetRecord(i);
        TQClass_Record& d = *Stamm->GetRecord(i);
        FSep3LocName = s.GetValue(QStringLiteral("LONGNAME"));
        FSep3ShortName = s.GetValue(QStringLiteral("SHORTNAME"));
        d.SetValue(QStringLiteral("LONGNAME"), FSep3LocName);
        d.SetValue(QStringLiteral("ANAME"), FSep3LocName);
        d.SetValue(QStringLiteral("SHORTNAME"), FSep3ShortName);
        d.SetValue(QStringLiteral("AKBEZ"), FSep3ShortName);
    }
    // The transformer runs after the names are set, so it works on complete rows.
    TransferWithTransformer(Source, Stamm, false);

    const TQClass_DictCodeTransformDictionaries* Dictionaries =
        FDictTransformer ? FDictTransformer->DictCodeTransformDictionaries() : nullptr;
    if (!Dictionaries) return;
    const TQClass_Record& First = *Source->GetRecord(0);
    for (const char* Dest : {"S3ARCHIV", "S3GRUNDW", "S3SNDREG", "S3SCHTIT", "S3ASBSTM"}) {
        const QString DestDesc = QLatin1String(Dest);
        if (!Dictionaries->HasDestination(DestDesc)) continue;
        TStringList Fields;
        Dictionaries->DestinationSrcFieldList(DestDesc, Fields);
        bool Filled = false;
        // Searches the source fields that the dictionaries name for this destination and stops at
        // the first one with content. Only the first source row is examined, so values that appear
        // only in later rows do not count.
        for (int k = 0; k < Fields.Count() && !Filled; ++k) {
            QString Name = Fields.Strings(k);
            // A field may be listed with its table in front. "SSGMVPST.NAME" is cut to "NAME", as
            // FindFieldIndex is asked on the source table itself.
            if (const qsizetype Point = Name.indexOf(QLatin1Char('.')); Point >= 0) Name = Name.mid(Point + 1);
            const int Field = Source->FindFieldIndex(Name);
            Filled = Field >= 0 && !First.GetValue(Field).isEmpty();
        }
        // The order of the two tests matters: TABLES_TableNeeded is not called when there is no
        // content, so a destination is not requested for nothing.
        if (!Filled || !TABLES_TableNeeded(DestDesc)) continue;
        SEP3_CopyTransferred(ASource, SourceDesc, DestDesc, true, nullptr);
    }
}

// Fills the casing tables. SH and PUSN have a full set of six tables of their own and finish after
// a plain copy, while SEP1, MV and YOV go on to the renamed fields, the pipe materials and the
// filter starts. Other forms get no casing.
void TQClass_QuarvoObjectConverter::SEP3_Casing(TQClass_QuarvoObject& ASource, TSEPSourceForm AForm) {
    using enum TSEPSourceForm;
    // Source and destination are matched by position alone. The names passed in must keep the
    // order filter, borehole, pipe, seal, base data, filling used in Dests, and there may be at
    // most six of them.
    const auto CopyAll = [&](const std::initializer_list<const char*> ASources) {
        const char* Dests[] = {"S3ASBFI", "S3ASBBL", "S3ASBRO", "S3ASBSE", "S3ASBSTM", "S3ASBVF"};
        int k = 0;
        for (const char* Source : ASources)
            SEP3_CopyTransferred(ASource, QLatin1String(Source), QLatin1String(Dests[k++]), true, nullptr);
    };
    if (AForm == sfSH) {
        CopyAll({"SHAFILTR", "SHABOHRL", "SHAROHRE", "SHASEINB", "SHASTAMM", "SHAVERFL"});
        return;
    }
    if (AForm == sfPUSN) {
        CopyAll({"PUS2FILT", "PUS2BOHR", "PUS2ROHR", "PUS2SEIN", "PUS2BSTM", "PUS2VERF"});
        return;
    }
    if (AForm != sfSEP1 && AForm != sfMV && AForm != sfYOV) return;
    // Each line pairs two field names around a bar. INVKENN appears twice, once with ROHRKENN and
    // once with MKZ. The list is used for the filter table only.
    TStringList Renaming;
    for (const char* Line : {"SCHLITZW|INVSCHLITZ", "ROHRKENN|INVKENN", "MKZ|INVKENN", "MESART|INVMSART",
                             "GWLNR|INVGWTYP", "HYDEINH|INVGWHYD", "GWSTOCK|INVGWSTOC"})
        Renaming.Add(QLatin1String(Line));
    SEP3_CopyTransferred(ASource, AForm == sfYOV ? QStringLiteral("YOVFILTR") : QStringLiteral("ASBFILTR"),
                         QStringLiteral("S3ASBFI"), true, &Renaming);
    // A YOV object takes its borehole rows from YOVBOHRL if it has that structure, and otherwise
    // from ASBBOHRL like the other forms. The filter table has no such fallback.
    const bool YOVBorehole = AForm == sfYOV && ASource.TABLES_HasDataStructure(QStringLiteral("YOVBOHRL"));
    SEP3_CopyTransferred(ASource, YOVBorehole ? QStringLiteral("YOVBOHRL") : QStringLiteral("ASBBOHRL"),
                         QStringLiteral("S3ASBBL"), true, nullptr);
    for (const auto& [Source, Dest] : {std::pair{"ASBROHRE", "S3ASBRO"}, std::pair{"ASBSEINB", "S3ASBSE"},
                                       std::pair{"ASBSTAMM", "S3ASBSTM"}, std::pair{"ASBVERFL", "S3ASBVF"}})
        SEP3_CopyTransferred(ASource, QLatin1String(Source), QLatin1String(Dest), true, nullptr);

    // Runs after the transfer, so it sees what the transformer has left in ELMAT. Values not
    // listed in PipeMaterials, including most finished codes, stay as they are.
    if (TQClass_Table* Pipes = TABLES_FindTable(QStringLiteral("S3ASBRO"))) {
        const int Field = Pipes->FindFieldIndex(QStringLiteral("ELMAT"));
        for (int i = 0; Field >= 0 && i < Pipes->RecordCount(); ++i) {
            TQClass_Record& R = *Pipes->GetRecord(i);
            if (const QString Material = R.GetValue(Field); !Material.isEmpty())
                R.SetValue(Field, SEP3_PipeMaterialCode(Material));
        }
    }

    if (ASource.ObjectDescriptor() != QLatin1String("SSGD4022")) return;
    const TQClass_Table* Starts = ASource.TABLES_FindTable(QStringLiteral("D4022_02"));
    TQClass_Table* Filters = TABLES_FindTable(QStringLiteral("S3ASBFI"));
    if (!HasRecords(Starts) || !Filters) return;
    const TQClass_Record& First = *Starts->GetRecord(0);
    const int From = Filters->FindFieldIndex(QStringLiteral("INVZBEG"));
    const int To = Filters->FindFieldIndex(QStringLiteral("INVZEND"));
    const int Start = Filters->FindFieldIndex(QStringLiteral("INVMBEG"));
    // The three fields are used together, so if one is missing the starts are not entered at all.
    if (From < 0 || To < 0 || Start < 0) return;
    // The source row holds up to three filters side by side in numbered fields, for example
    // D_ABFIVON1, D_ABFIBIS1 and D_ABOKPR1. Each group is compared with the filter rows already
    // copied to S3ASBFI.
    for (int n = 1; n <= 3; ++n) {
        const QString N = QString::number(n);
        const QString FilterFrom = First.GetValue(QStringLiteral("D_ABFIVON") + N);
        const QString FilterTo = First.GetValue(QStringLiteral("D_ABFIBIS") + N);
        const double MeasuringStart = First.GetValueReal(QStringLiteral("D_ABOKPR") + N);
        for (int i = 0; i < Filters->RecordCount(); ++i) {
            TQClass_Record& R = *Filters->GetRecord(i);
            // A start that is already filled wins, whether it came with the copy or from an
            // earlier group.
            if (!R.GetValue(Start).isEmpty()) continue;
            // Both limits must be equal: a group from 12 to 15 fits a filter row 12 to 15, but not
            // one from 12 to 16. A limit that is empty or not a number becomes NaN, which is
            // unequal to everything, so an unused group matches no row.
            if (R.GetValueReal(From) != StrToFloatDef(FilterFrom, qQNaN()) ||
                R.GetValueReal(To) != StrToFloatDef(FilterTo, qQNaN()))
                continue;
            R.SetValueRealOrNAN(Start, MeasuringStart, 4);
            R.SetRecordState(TRecordState::trst_update);
        }
    }
}

// Runs the dictionaries that are bound to a pair of tables. The last argument of the transfer is
// true here, while the other steps pass false.
void TQClass_QuarvoObjectConverter::SEP3_QualifiedDictionaries(const TQClass_QuarvoObject& ASource) {
    const TQClass_DictCodeTransformDictionaries* Dictionaries =
        FDictTransformer ? FDictTransformer->DictCodeTransformDictionaries() : nullptr;
    if (!Dictionaries) return;
    TStringList Pairs;
    Dictionaries->GetSourceTabList(Pairs);
    for (int i = 0; i < Pairs.Count(); ++i) {
        const QString Pair = Pairs.Strings(i);
        const qsizetype Bar = Pair.indexOf(QLatin1Char('|'));
        // A pair is written as source, bar, destination: "SONDREG|S3SNDREG" takes SONDREG from the
        // source object and S3SNDREG from this one.
        TransferWithTransformer(ASource.TABLES_FindTable(Pair.left(Bar)), TABLES_FindTable(Pair.mid(Bar + 1)), true);
    }
}

// The descriptor of the source fixes the form, and the form selects the tables in each step. The
// order counts: the general data sets the names for the error blocks, and the qualified
// dictionaries run last because they work on tables filled before. In-place forms leave the method
// before the samples.
void TQClass_QuarvoObjectConverter::CONVERT_SEPToSEP3(TQClass_QuarvoObject& SourceQuarvoObject, TStringList& AnErrList,
                                                      TLayerStatistic& AStatisticObj,
                                                      TQClass_ObjectConvertOptions* AObjectConvertOptions,
                                                      TQClass_SvzCodeTransformer* ASvzTransformer) {
    using enum TSEPSourceForm;
    TQClass_QuarvoObject& Source = SourceQuarvoObject;
    const QString Descriptor = Source.ObjectDescriptor();
    const TSEPSourceForm Form = SEPSourceForm(Descriptor);
    TSEP3LayerContext Context;
    Context.Source = &Source;
    Context.Form = Form;
    Context.Statistic = &AStatisticObj;
    Context.Options = AObjectConvertOptions;
    Context.SvzTransformer = ASvzTransformer;

    // 1. the versioned destination, the error list and the interpretation codes
    const bool Versioned = TABLES_TableNeeded(QStringLiteral("S3SCHTIT")) != nullptr;
    const bool KEVVersioned = Form == sfKEV && Versioned;
    TStringList ErrorList;
    // Stays empty without a transformer or without the matching dictionary. It is what step 4 uses
    // to recognise a layer table that also holds an interpretation.
    TStringList InterpretationCodes;
    if (ASvzTransformer)
        if (const TQClass_SvzCodeTransformDictionary* Dictionary = ASvzTransformer->GetDictionary(
                QStringLiteral("KLAR"), QStringLiteral("CODE"), QStringLiteral("S3STRAT")))
            Dictionary->GetListForDestinationClass(QStringLiteral("I:"), InterpretationCodes);

    // 2. the general data
    switch (Form) {
    case sfSEP1:
    case sfYOV:
    case sfPUSN:
        SEP3_GeneralDataSEP1(Source);
        break;
    case sfKEV:
        // Without versions KEV takes no general data here, because step 7 writes back into the
        // source object itself.
        if (Versioned) SEP3_GeneralDataSEP1(Source);
        break;
    case sfSH:
        SEP3_GeneralDataSH(Source);
        break;
    case sfMV:
        SEP3_GeneralDataMV(Source);
        break;
    default:
        break;
    }

    // 3. groundwater
    if (!KEVVersioned) {
        GWATER_ConvertLayerGroundwater(Source, Form, Versioned);
    } else if (HasRecords(Source.TABLES_FindTable(QStringLiteral("KEVGRWS3")))) {
        TABLES_AssignDataByFieldName(Source, QStringLiteral("KEVGRWS3"), S3GRUNDW, nullptr);
    }

    // 4. the layers of the SEP1, MV and YOV forms and of KEV into a versioned destination
    if (Form == sfSEP1 || Form == sfMV || Form == sfYOV || KEVVersioned) {
        // The later lines override the earlier ones. SEP1 and YOV keep SSGSVGEO unless the
        // descriptor is BWSTDLOC, and MV and versioned KEV have tables of their own.
        QString LayerDesc = QStringLiteral("SSGSVGEO");
        if (SameText(Descriptor, QStringLiteral("BWSTDLOC"))) LayerDesc = QStringLiteral("BWSVZGEO");
        if (Form == sfMV) LayerDesc = QStringLiteral("MVPSVGEO");
        if (KEVVersioned) LayerDesc = QStringLiteral("KEVSCHGE");
        TQClass_Table* Layers = Source.TABLES_FindTable(LayerDesc);
        TQClass_Table* Dest = TABLES_TableNeeded(S3SCHDAT);
        if (HasRecords(Layers) && Dest) {
            int Version = 0;
            SEP3_AddVersion(Context, Version, false);
            SEP3_ConvertLayerTable(Context, *Layers, *Dest, Version, ErrorList, false, 0);
            // The same layers are converted a second time into a version of their own, now with
            // the interpretation flag set. A table with interpretation codes therefore yields two
            // passes, any other table one.
            if (SEP3_IsInterpretationTable(*Layers, InterpretationCodes)) {
                SEP3_AddVersion(Context, Version, false);
                SEP3_ConvertLayerTable(Context, *Layers, *Dest, Version, ErrorList, true, 0);
            }
            if (ErrorList.Count() > 0) SEP3_AddErrorBlock(AnErrList, ErrorList, FSep3LocName, FSep3ShortName);
        }
    }

    // 5. and 6. the versions of the SH and PUSN forms; the collected errors are written also on a failure
    const auto ConvertVersions = [&](const auto& AConvert) {
        try {
            AConvert();
        } catch (...) {
            if (ErrorList.Count() > 2) SEP3_AddErrorBlock(AnErrList, ErrorList, FSep3LocName, FSep3ShortName);
            throw;
        }
        if (ErrorList.Count() > 2) SEP3_AddErrorBlock(AnErrList, ErrorList, FSep3LocName, FSep3ShortName);
    };
    if (Form == sfSH) {
        ConvertVersions([&] {
            // Declared outside the loop so that the same counter serves all five tables.
            int Version = 0;
            for (int n = 1; n <= 5; ++n) {
                TQClass_Table* Layers = Source.TABLES_FindTable(QStringLiteral("SHSVZV0") + QString::number(n));
                // Empty tables get no version: if just SHSVZV01 and SHSVZV03 have rows,
                // SEP3_AddVersion is called twice, not three times.
                if (!HasRecords(Layers)) continue;
                TQClass_Table* Dest = TABLES_TableNeeded(S3SCHDAT);
                if (!Dest) return;
                // Must be set before the two calls below, as both receive the context.
                Context.SHTableNumber = n;
                SEP3_AddVersion(Context, Version, false);
                SEP3_ConvertLayerTable(Context, *Layers, *Dest, Version, ErrorList, false, 0);
            }
        });
    }
    if (Form == sfPUSN) {
        ConvertVersions([&] {
            TQClass_Table* Layers = Source.TABLES_FindTable(QStringLiteral("PUS2SVDA"));
            if (!HasRecords(Layers)) return;
            TQClass_Table* Dest = TABLES_TableNeeded(S3SCHDAT);
            if (!Dest) return;
            int Version = 0;
            SEP3_AddVersion(Context, Version, false);
            SEP3_ConvertLayerTable(Context, *Layers, *Dest, Version, ErrorList, false, 1);
        });
    }

    // 7. in place: KEV without a versioned destination and SEP3 objects
    const bool InPlace = (Form == sfKEV && !Versioned) || Form == sfSEP3;
    // Source and destination are both tables of the source object here, unlike in the steps above,
    // which write into this object.
    if (InPlace) {
        TQClass_Table* Layers = Source.TABLES_TableNeeded(QStringLiteral("KEVSCHGE"));
        TQClass_Table* Dest = Source.TABLES_TableNeeded(S3SCHDAT);
        // Layers are written only while S3SCHDAT is empty, so rows already there are neither
        // doubled nor mixed with converted ones.
        if (HasRecords(Layers) && Dest && Dest->RecordCount() == 0) {
            int Version = 0;
            SEP3_AddVersion(Context, Version, true);
            // Step 2 does not set the names for these two forms, so they are read here, before the
            // error block needs them.
            FSep3LocName = Source.GENDATA_GetFieldContent(QStringLiteral("LONGNAME"));
            FSep3ShortName = Source.GENDATA_GetFieldContent(QStringLiteral("SHORTNAME"));
            SEP3_ConvertLayerTable(Context, *Layers, *Dest, Version, ErrorList, false, 0);
            if (ErrorList.Count() > 0) SEP3_AddErrorBlock(AnErrList, ErrorList, FSep3LocName, FSep3ShortName);
            // the layers are new rows of the source: listing their ids as read would save them as updates of rows
            // that do not exist, so they stay marked as inserted
            TQClass_TableData* Data = Dest->TableData();
            Data->RecordIDs_RecountIDs();
            Data->RecordIDs_SetAllRecordsAsNewInserted();
        }
        // Samples, casing, soundings and qualified dictionaries are skipped for in-place forms,
        // even if no layer was converted.
        return;
    }

    // 8. samples, casing, soundings, then the table-qualified dictionaries
    if (AObjectConvertOptions && AObjectConvertOptions->Sampling()) {
        if (Form == sfSH)
            SEP3_CopyTransferred(Source, QStringLiteral("SHPROBEN"), QStringLiteral("S3PROBEN"), false, nullptr);
        else if (Form == sfPUSN)
            SEP3_CopyTransferred(Source, QStringLiteral("PUS2PROB"), QStringLiteral("S3PROBEN"), true, nullptr);
        else
            SEP3_CopyTransferred(Source, QStringLiteral("SSGPROBE"), QStringLiteral("S3PROBEN"), false, nullptr);
    }
    if (AObjectConvertOptions && AObjectConvertOptions->Casing()) SEP3_Casing(Source, Form);
    if (AObjectConvertOptions && AObjectConvertOptions->DataSequences()) {
        // Register stays null for forms without sounding tables, such as MV and versioned KEV, and
        // then nothing is copied. Both names are always set together, so testing one is enough.
        const char* Register = nullptr;
        const char* Data = nullptr;
        if (Form == sfSEP1 || Form == sfYOV) Register = "SONDREG", Data = "SONDDATA";
        if (Form == sfSH) Register = "SHSNDREG", Data = "SHSNDDAT";
        if (Form == sfPUSN) Register = "PUS2SNDR", Data = "PUS2SNDD";
        if (Register) {
            SEP3_CopyTransferred(Source, QLatin1String(Register), QStringLiteral("S3SNDREG"), false, nullptr);
            SEP3_CopyTransferred(Source, QLatin1String(Data), QStringLiteral("S3SNDDAT"), false, nullptr);
        }
    }
    SEP3_QualifiedDictionaries(Source);
}

} // namespace quarvo

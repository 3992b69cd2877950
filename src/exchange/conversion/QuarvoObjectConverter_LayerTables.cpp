// SEP3_: a SEP1 layer table turned into one version of SEP3 layer and sub-layer records, the version's title
// record, the error lines and the error block, and the test for an interpretation pass.
//
// Layer records are read and written by position: the SEP1 tables of the agency forms share their field order from
// the layer offset b on (b + 3 stratigraphy ... b + 13 remark), and the SEP3 layer table "S3SCHDAT" keeps 2 the
// version, 7 the sub-layer key, 8 to 17 the layer fields, 18 the version group, 19 the interpretation, 20 the
// remark and 21 to 29 the extra texts of two installation variants.
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TSEP3TreeConverter.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QSet>

#include <algorithm>

namespace quarvo {

namespace {

// Turns each row of a source layer table into one main-layer record, followed by a record for each
// sub-layer split off from it. SEP3_ConvertLayerTable passes the code fields through a
// TSEP3TreeConverter. Codes that belong to another field come back as errata lines with a key such
// as "P:", and the table below and AddCodes put them in place. The source row is scratch space
// until it is restored at the end of its turn. SEP3_AddVersion writes the title record for a
// version number, and SEP3_AddErrorBlock puts collected error lines under a heading.
const QString Crlf = QStringLiteral("\r\n");

// Where the entries of an errata key go: relative to the layer offset in the source record for a main layer, and
// absolute in a sub-layer record (-1: nowhere). "I:" goes to position 19 of the main layer's SEP3 record.
struct TErratumDestDef {
    // The key includes its colon and is matched at the start of the line with regard to case.
    const char* Key;
    // Added to the layer offset b, except for "I:", whose 19 is compared with
    // InterpretationPosition and then used as an absolute position in the destination record.
    int SourcePosition;
    int SubLayerPosition;
};
// Apart from "I:", the sub-layer position is the source position plus 5, the same shift by which
// the main layer's fields are copied: "K:" goes to b + 12 in the source row and to 17 in a
// sub-layer record. A changed field order must be followed in both columns.
constexpr TErratumDestDef ErratumDestDefs[] = {
    {"P:", 4, 9},   {"G:", 5, 10},  {"F:", 6, 11},  {"S:", 3, 8},   {"K:", 12, 17}, {"Z:", 7, 12},
    {"B:", 9, 14},  {"V:", 10, 15}, {"R:", 11, 16}, {"E:", 8, 13},  {"I:", 19, -1},
};
// Must equal the source position of the "I:" row, because DistributeMainErrata recognises that row
// by this number and then writes to the destination record instead of the source row.
constexpr int InterpretationPosition = 19;

// No key is the beginning of another, so the order of the rows does not matter. The result points
// into the static table; null means that the line has no known key, which callers treat as "leave
// the line out".
const TErratumDestDef* ErratumDestination(const QString& ALine) {
    for (const TErratumDestDef& Row : ErratumDestDefs)
        if (ALine.startsWith(QLatin1String(Row.Key))) return &Row;
    return nullptr;
}

// Cuts at the first colon only, so later colons stay part of the value: "P:a:b" gives "a:b".
// Blanks are kept, and a line without a colon gives an empty text.
QString ErratumValue(const QString& ALine) {
    const qsizetype Colon = ALine.indexOf(QLatin1Char(':'));
    return Colon < 0 ? QString() : ALine.mid(Colon + 1);
}

// The codes of AValue added to the field: an empty field takes the value; otherwise each ","-separated part that
// the field does not hold yet (without regard to case) is appended with ",".
void AddCodes(TQClass_Record& ARecord, int AField, const QString& AValue) {
    // Lets callers pass a position of -1 without a test of their own.
    if (AField < 0) return;
    QString Current = ARecord.GetValue(AField);
    // The first value is taken over whole, so repeated parts inside it stay.
    if (Current.isEmpty()) {
        ARecord.SetValue(AField, AValue);
        return;
    }
    QStringList Parts = Current.split(QLatin1Char(','));
    for (const QString& Part : AValue.split(QLatin1Char(','))) {
        const bool Known =
            std::any_of(Parts.begin(), Parts.end(), [&Part](const QString& P) { return AnsiSameText(P, Part); });
        if (Known) continue;
        // The new part joins the known ones at once, so a repetition inside AValue is dropped as
        // well: "S,fs" with "FS,ms,MS" becomes "S,fs,ms".
        Parts << Part;
        Current += QLatin1Char(',') + Part;
    }
    ARecord.SetValue(AField, Current);
}

// "ERST" for the first version, "SV0" and the version + 1 for later ones.
QString VersionGroup(int AVersion) {
    // Version 1 gives "SV02" and version 2 gives "SV03", since versions count from 0 and the group
    // numbers from 1.
    return AVersion == 0 ? QStringLiteral("ERST") : QStringLiteral("SV0") + QString::number(AVersion + 1);
}

QString DepthText(double ADepth) {
    return FloatToStr(ADepth);
}

// The first five code fields of a layer, in their order of conversion.
struct TCodeField {
    int SourcePosition;
    const char* Dictionary;
    const char* Key;
    int DestPosition;
};
// The order is that of the conversion calls, not of the positions: stratigraphy (3) comes after
// petrography (4) and genesis (5). All five calls share one converter, so changing the order
// changes what it has seen before a field.
constexpr TCodeField CodeFields[] = {
    {4, "S3PETRO", "P", 9}, {5, "S3GENES", "G", 10}, {3, "S3STRAT", "S", 8}, {6, "S3FARBE", "F", 11},
    {7, "S3ZUSAT", "Z", 12},
};

// The destination of a sub-layer's text by the dictionary of the field it was found in; -1 for none.
int SubLayerPosition(const QString& ADictionary) {
    if (ADictionary == QLatin1String("S3PETRO")) return 9;
    if (ADictionary == QLatin1String("S3GENES")) return 10;
    if (ADictionary == QLatin1String("S3STRAT")) return 8;
    if (ADictionary == QLatin1String("S3ZUSAT")) return 12;
    return -1;
}

// Without a configuration the variant counts as switched off.
bool NetworkKUBHH() {
    return QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->NetworkKUBHH;
}

bool NetworkPEKO() {
    return QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->NetworkPEKO;
}

} // namespace

// Works on the master table of this object or, with AInSource, of the source object, and gives up
// silently when there is no target or no table. It first fills general defaults and then lets the
// source form overwrite them, so the defaults have to come first.
void TQClass_QuarvoObjectConverter::SEP3_AddVersion(const TSEP3LayerContext& AContext, int AVersion, bool AInSource) {
    TQClass_QuarvoObject* Target = AInSource ? AContext.Source : this;
    if (!Target) return;
    TQClass_Table* Master = Target->CATTABS_MasterTableNeeded(TCategorieTableType::CatT_LayerDescription);
    if (!Master) return;
    if (AInSource) Master->TableData()->RecordIDs_Create();
    // Version 0 reuses the first record of a table that already has one, so a title that exists is
    // completed and not doubled. Later versions append a record on each call; calling twice for
    // version 1 gives two titles.
    TQClass_Record* Record =
        AVersion != 0 || Master->RecordCount() == 0 ? Master->AppendObjectRecord() : Master->GetRecord(0);
    if (SameText(Master->StructureDescriptor(), QStringLiteral("S3SCHTIT"))) {
        Record->SetValueInt(2, AVersion);
        Record->SetValue(11, QStringLiteral("ERST"));
        Record->SetValue(13, QStringLiteral("1"));
        Record->SetValue(12, QStringLiteral("0"));
    }
    const TQClass_QuarvoObject* Source = AContext.Source;
    switch (AContext.Form) {
    case TSEPSourceForm::sfSEP1:
        // Version 1 of this form gets the group "HSM_", the same text that SEP3_ConvertLayerTable
        // writes to the layer records of an interpretation pass. The two must stay equal for
        // titles and layers to match.
        if (AVersion == 1) {
            Record->SetValue(11, QStringLiteral("HSM_"));
            Record->SetValue(13, QStringLiteral("2"));
        }
        break;
    case TSEPSourceForm::sfSH: {
        if (AVersion > 0) Record->SetValue(11, QStringLiteral("SV0") + QString::number(AVersion + 1));
        const TQClass_Table* Titles = Source ? Source->TABLES_FindTable(QStringLiteral("SHSTMSVZ")) : nullptr;
        if (!Titles || Titles->RecordCount() == 0) break;
        const TQClass_Record* First = Titles->GetRecord(0);
        const QString N = QString::number(AContext.SHTableNumber);
        // The title table keeps several layer descriptions side by side in its first record, told
        // apart by a number at the end of the field name: with table number 2, "BEARB" reads the
        // field "BEARB2".
        const auto Field = [&](const char* AName) { return First->GetValue(QLatin1String(AName) + N); };
        QString Processor = Field("BEARB");
        // The inserted name goes in front: "A" inserted and "B" as processor give "A;B". An empty
        // processor gets no separator.
        if (const QString Inserted = Field("BEARB_INS"); !Inserted.isEmpty())
            Processor = Processor.isEmpty() ? Inserted : Inserted + QLatin1Char(';') + Processor;
        Record->SetValue(4, Processor);
        Record->SetValue(5, Field("BEDAT"));
        if (const QString Kind = Field("VERZ_ART"); !Kind.isEmpty()) {
            const TQClass_DictCodeTransformDictionary* Dictionary =
                FDictTransformer ? FDictTransformer->GetDictionary(QStringLiteral("VERZ_ART"), QStringLiteral("SVART"),
                                                                   QStringLiteral("S3SCHTIT"))
                                 : nullptr;
            const QString Translated = Dictionary ? Dictionary->ConvertCode(Kind) : QString();
            // A code that the dictionary does not translate, or for which there is no dictionary,
            // is kept as it was read, so it is not lost.
            Record->SetValue(15, Translated.isEmpty() ? Kind : Translated);
        }
        QStringList Remark;
        for (const char* Name : {"BEARB_PLZ", "BEARB_ORT", "BEMERK"})
            if (const QString Value = Field(Name); !Value.isEmpty()) Remark << Value;
        Record->SetValue(14, Remark.join(QLatin1Char(',')));
        break;
    }
    case TSEPSourceForm::sfPUSN: {
        const TQClass_Table* Titles = Source ? Source->TABLES_FindTable(QStringLiteral("PUS2SVST")) : nullptr;
        if (!Titles) break;
        // This form lists its versions as title rows, so one call writes them all. The first row
        // completes the record made above, the others append their own with the same defaults;
        // three rows give the groups "ERST", "SV02" and "SV03".
        for (int k = 0; k < Titles->RecordCount(); ++k) {
            TQClass_Record* Title = Record;
            if (k > 0) {
                Title = Master->AppendObjectRecord();
                Title->SetValue(11, QStringLiteral("SV0") + QString::number(k + 1));
                Title->SetValue(13, QStringLiteral("1"));
                Title->SetValue(12, QStringLiteral("0"));
            }
            // The version number of the source row replaces AVersion, for the first record too.
            Title->SetValueInt(2, Titles->GetRecord(k)->GetValueInt(QStringLiteral("INTV")));
        }
        break;
    }
    default: break;
    }
}

// Appends the records of one source table to ADest and counts AVersion up for the next table.
// AContext.Statistic must be set, as it is used without a test, while QAction may be null. The
// result is false only when the user cancels: AVersion then stays as it was, the ids are not
// recounted, and the records appended so far remain in ADest. An empty source table still uses up
// a version.
bool TQClass_QuarvoObjectConverter::SEP3_ConvertLayerTable(const TSEP3LayerContext& AContext, TQClass_Table& ASource,
                                                           TQClass_Table& ADest, int& AVersion,
                                                           TStringList& AErrorList, bool AInterpretation,
                                                           int ALayerOffset) {
    // Added to every agency field position below; positions in the destination records are
    // absolute.
    const int b = ALayerOffset;
    TLayerStatistic* Statistic = AContext.Statistic;
    const bool PUSN = AContext.Form == TSEPSourceForm::sfPUSN;
    auto Tree = CreateRuntime<TQuarvoTreeSEP3>();
    if (QAction) {
        QAction->SetMax(ASource.RecordCount());
        QAction->SetActionTxt(FSep3LocName);
    }
    const TQClass_TableStructure* SourceStructure = ASource.TableStructure();
    const TQClass_TableStructure* DestStructure = ADest.TableStructure();
    const int SourceDepthTo = SourceStructure ? SourceStructure->GetDepthToFldNr() : -1;
    const int DestDepthFrom = DestStructure ? DestStructure->GetDepthFromFldNr() : -1;
    const int DestDepthTo = DestStructure ? DestStructure->GetDepthToFldNr() : -1;
    const int LayerIDField = DestStructure ? DestStructure->GetDepthLayerIDFld() : -1;
    const int LayerCntField = DestStructure ? DestStructure->GetDepthLayerCntFld() : -1;
    // Decides where the reports go: a memo field at 20 takes them with line breaks, otherwise they
    // are added to the supplements at 13.
    const TQClass_FieldDef* RemarkDef = DestStructure ? DestStructure->GetFieldDefs()->FieldDef(20) : nullptr;
    const bool RemarkIsMemo = RemarkDef && RemarkDef->Field_TypeC() == QLatin1Char('M');
    bool FirstError = true;
    int MainLayerCounter = 0;
    double PreviousDepth = 0;
    double CurrentDepth = 0;

    for (int i = 0; i < ASource.RecordCount(); ++i) {
        TQClass_Record& r = *ASource.GetRecord(i);
        TQClass_Record& d = *ADest.AppendObjectRecord();
        if (!AInterpretation) ++Statistic->LayerCnt;
        Statistic->PetCodes().Clear();
        QString ErrorText;
        bool ErrorFlag = false;

        const QString Group = AInterpretation ? QStringLiteral("HSM_") : VersionGroup(AVersion);
        d.SetValueInt(2, AVersion);
        // In this form each row names its own version in the field just before the lower depth,
        // and that number replaces AVersion. The test for more than 0 keeps the position from
        // becoming negative.
        if (PUSN && SourceDepthTo > 0) d.SetValueInt(2, r.GetValueInt(SourceDepthTo - 1));
        d.SetValue(18, Group);

        // A row holds only its lower edge; the upper edge is that of the row before, and 0 for the
        // first. Rows with lower edges 1.5 and 4 are therefore converted as 0 to 1.5 and 1.5 to 4,
        // so the source must be in depth order.
        PreviousDepth = CurrentDepth;
        CurrentDepth = r.GetValueReal(SourceDepthTo);
        d.SetValueRealOrNAN(DestDepthTo, CurrentDepth, 4);
        if (QAction) {
            QAction->SetActionTxt(FSep3LocName + QLatin1Char(' ') + DepthText(CurrentDepth));
            QAction->SetPosition(i);
        }

        TSEP3TreeConverter Converter(Tree.get(), Statistic, AContext.Options, AContext.SvzTransformer,
                                     AInterpretation);
        Converter.SetOriginal(r, b);
        // the record is working storage of the passes: it is given back as it was on every way out
        try {
            QString Petro = r.GetValue(b + 4);
            QString Genes = r.GetValue(b + 5);
            // Has to run before the passes below, which read both fields again from the row.
            if (Converter.ExtractPetroFromGenese(Petro, Genes)) {
                r.SetValue(b + 4, Petro);
                r.SetValue(b + 5, Genes);
            }

            const auto DistributeMainErrata = [&] {
                const TStringList& Errata = Converter.Hauptschicht().Errata();
                for (int k = 0; k < Errata.Count(); ++k) {
                    const QString& Line = Errata.Strings(k);
                    const TErratumDestDef* Row = ErratumDestination(Line);
                    if (!Row) continue;
                    if (Row->SourcePosition == InterpretationPosition)
                        AddCodes(d, InterpretationPosition, ErratumValue(Line));
                    else
                        AddCodes(r, b + Row->SourcePosition, ErratumValue(Line));
                }
            };
            // A pass can move codes into a field that has had its turn, such as a petrography code
            // found in the stratigraphy. Positions 4 to 7 are therefore run a second time after
            // position 3, which picks up what was moved in.
            const std::pair<int, const char*> Preparation[] = {
                {9, "S3BSBG"},  {7, "S3ZUSAT"}, {6, "S3FARBE"}, {5, "S3GENES"}, {4, "S3PETRO"},
                {3, "S3STRAT"}, {4, "S3PETRO"}, {5, "S3GENES"}, {6, "S3FARBE"}, {7, "S3ZUSAT"},
            };
            for (const auto& [Position, Dictionary] : Preparation) {
                const QString Text = r.GetValue(b + Position);
                if (Text.isEmpty()) continue;
                Converter.CreateTreeSEP1SEP3Prepare(QLatin1String(Dictionary), Text, PreviousDepth, CurrentDepth);
                // The prepared text must be written back before the errata are distributed; the
                // other way round it would overwrite a code that an errata line adds to this same
                // field.
                r.SetValue(b + Position, Converter.Hauptschicht().Schicht());
                DistributeMainErrata();
            }

            ++MainLayerCounter;
            d.SetValueInt(LayerIDField, MainLayerCounter);
            // The main layer has count 0 and its sub-layers 1, 2 and so on under the same layer
            // id: the third layer with two sub-layers gives 3/0, 3/1 and 3/2.
            d.SetValueInt(LayerCntField, 0);

            const TOriginalLayer& Original = Converter.Original();
            for (const TCodeField& Field : CodeFields) {
                const QString Key = QLatin1String(Field.Key);
                const QString* Kept = nullptr;
                if (Field.DestPosition == 9 && Original.KeepPetro) Kept = &Original.Petro;
                if (Field.DestPosition == 10 && Original.KeepGenes) Kept = &Original.Genes;
                if (Field.DestPosition == 8 && Original.KeepStrat) Kept = &Original.Strat;
                // A field marked to be kept takes its original text, not the prepared one, and
                // skips the conversion.
                if (Kept) {
                    d.SetValue(Field.DestPosition, *Kept);
                    continue;
                }
                const QString Text = r.GetValue(b + Field.SourcePosition);
                if (Text.isEmpty()) continue;
                try {
                    Converter.CreateTreeSEP1SEP3Modify(QLatin1String(Field.Dictionary), Text, PreviousDepth,
                                                       CurrentDepth);
                } catch (const std::exception&) {
                    // A failing field does not stop the table. It is noted with its key, the row
                    // counted from 1, its content and the lower edge, as in "P-Fehler!!! Schicht:
                    // 3", and the record takes whatever the converter holds at that point.
                    ErrorText += Key + QStringLiteral("-Fehler") + QStringLiteral("!!!") + QLatin1Char(' ') +
                                 QStringLiteral("Schicht") + QStringLiteral(": ") + QString::number(i + 1) +
                                 QLatin1Char(' ') + QStringLiteral("Inhalt") + QStringLiteral(": ") + Text +
                                 QLatin1Char(' ') + QStringLiteral("Unterkante") + QStringLiteral(": ") +
                                 DepthText(CurrentDepth);
                    ErrorFlag = true;
                }
                d.SetValue(Field.DestPosition, Converter.Hauptschicht().Schicht());
                if (Statistic->HasHauptError()) {
                    ErrorText += Key + QStringLiteral("-Fehler") + QStringLiteral(": ") +
                                 QString::number(Statistic->HSErrCode) + QLatin1Char(' ');
                    ErrorFlag = true;
                }
            }

            // Read from the working row only now, so that codes moved there by the errata are
            // included; b + 8 to b + 12 go to 13 to 17, and the remark goes to 20.
            for (const auto& [To, From] : {std::pair{13, 8}, {14, 9}, {15, 10}, {16, 11}, {17, 12}, {20, 13}})
                d.SetValue(To, r.GetValue(b + From));

            if (NetworkKUBHH()) {
                d.SetValue(21, Converter.KlarList().Text());
                d.SetValue(22, Converter.ActList().Text());
                d.SetValue(23, Converter.ErrList().Text());
                if (const qsizetype Semicolon = Original.Petro.indexOf(QLatin1Char(';')); Semicolon >= 0) {
                    // Only the first two parts have a field: "a;b;c" fills 24 with "a" and 25 with
                    // "b".
                    const QStringList Parts = Original.Petro.split(QLatin1Char(';'));
                    d.SetValue(24, Parts.value(0));
                    d.SetValue(25, Parts.value(1));
                } else {
                    d.SetValue(24, Original.Petro);
                }
                d.SetValue(26, Converter.OrgSchichtText());
                d.SetValue(27, r.GetValue(b + 13));
            }
            // Shares the positions 21 to 27 with the block above and comes second, so its values
            // win when both variants are switched on.
            if (NetworkPEKO()) {
                d.SetValue(21, Converter.OrgSchichtText());
                d.SetValue(22, Original.Strat);
                d.SetValue(23, Original.Petro);
                d.SetValue(24, Original.Genes);
                d.SetValue(25, Original.Farb);
                d.SetValue(26, Original.Zusatz);
                d.SetValue(27, Converter.KlarList().Text());
                d.SetValue(28, Converter.ActList().Text());
                d.SetValue(29, Converter.ErrList().Text());
            }

            const QString Report = Converter.GetMessageText(ErrorText);
            if (!RemarkIsMemo) {
                const QString Supplements = d.GetValue(13);
                d.SetValue(13, Supplements.isEmpty() ? Report : Supplements + QStringLiteral(", ") + Report);
            } else {
                // Replaces the remark copied above with the original one followed by the report.
                d.SetValue(20, Original.Bemerk.isEmpty() ? Report : Original.Bemerk + Crlf + Report);
            }

            TStringList& Errors = Converter.ErrList();
            if (!AInterpretation && Errors.Count() > 0) {
                // The heading with the number of the layer description appears once per table,
                // before its first layer with errors.
                if (AContext.Form == TSEPSourceForm::sfSH && FirstError) {
                    AErrorList.Add(QString::number(AVersion + 1) + QStringLiteral(". ") + GetTextColon(9017));
                    AErrorList.Add(QString());
                }
                FirstError = false;
                AErrorList.Add(QString());
                AErrorList.Add(Format(GetTextColon(9099), {DepthText(CurrentDepth)}) + QStringLiteral(" (") +
                               Converter.OrgSchichtText() + QLatin1Char(')'));
                AErrorList.Add(QString());
                for (int k = 0; k < Errors.Count(); ++k) AErrorList.Add(Errors.Strings(k));
                // Must stay behind the extra fields and the report above, which still need the
                // error list.
                Errors.Clear();
            }

            if (Converter.SubLayerCount() > 0) {
                Converter.MakeSublayers(PreviousDepth, CurrentDepth);
                for (int j = 0; j < Converter.SubLayerCount(); ++j) {
                    const TSubSchicht& Sub = *Converter.GetSubLayer(j);
                    const int Position = SubLayerPosition(Sub.SrcFieldDictionary());
                    TQClass_Record& e = *ADest.AppendObjectRecord();
                    e.SetValueInt(2, AVersion);
                    if (PUSN && SourceDepthTo > 0) e.SetValueInt(2, r.GetValueInt(SourceDepthTo - 1));
                    e.SetValue(18, Group);
                    // The interpretation codes of the main layer are handed down, as "I:" has no
                    // position of its own in a sub-layer record.
                    if (AInterpretation) e.SetValue(InterpretationPosition, d.GetValue(InterpretationPosition));
                    e.SetValueInt(LayerIDField, MainLayerCounter);
                    e.SetValueInt(LayerCntField, j + 1);
                    e.SetValue(7, Sub.SARTKey());
                    if (!RemarkIsMemo)
                        e.SetValue(13, Sub.Original());
                    else
                        e.SetValue(20, Sub.GetMessageText());
                    // A failed sub-layer gets its message and error number at 20, in both remark
                    // variants, and no converted text.
                    if (Sub.Fehler() != 0)
                        e.SetValue(20, Sub.GetMessageText() + Crlf + QStringLiteral("-Fehler") +
                                           QStringLiteral(": ") + QString::number(Sub.Fehler()));
                    else
                        e.SetValue(Position, Sub.Schicht());
                    const TStringList& Errata = Sub.Errata();
                    for (int k = 0; k < Errata.Count(); ++k) {
                        const QString& Line = Errata.Strings(k);
                        int Depth = -1;
                        if (Line.startsWith(QLatin1String("DF:"))) Depth = DestDepthFrom;
                        if (Line.startsWith(QLatin1String("DT:"))) Depth = DestDepthTo;
                        if (Depth >= 0) {
                            // The first depth line wins; a depth that is already filled is not
                            // overwritten.
                            if (e.GetValue(Depth).isEmpty()) e.SetValue(Depth, ErratumValue(Line));
                            continue;
                        }
                        const TErratumDestDef* Row = ErratumDestination(Line);
                        if (Row && Row->SubLayerPosition >= 0) AddCodes(e, Row->SubLayerPosition, ErratumValue(Line));
                    }
                    // Comes after the errata, because a "P:" line may still supply the
                    // petrography; only a sub-layer left without one gets "KA".
                    if (e.GetValue(9).isEmpty()) e.SetValue(9, QStringLiteral("KA"));
                    if (NetworkKUBHH()) e.SetValue(27, r.GetValue(b + 13));
                }
            }

            if (!AInterpretation) {
                // A layer counts as failed once, however many of its fields went wrong. Errors of
                // sub-layers do not set the flag.
                if (ErrorFlag)
                    ++Statistic->ErrLayerCnt;
                else
                    ++Statistic->succLayerCnt;
            }
        } catch (...) {
            // An exception leaves the method, but the source row gets its original fields back
            // first.
            Converter.GetOriginal(r, b);
            throw;
        }
        Converter.GetOriginal(r, b);
        // Tested after the row is restored, so cancelling leaves no half-converted source row
        // behind.
        if (ProgressCancelled) return false;
    }
    ADest.TableData()->RecordIDs_RecountIDs();
    ++AVersion;
    return true;
}

void TQClass_QuarvoObjectConverter::SEP3_AddErrorBlock(TStringList& AnErrList, const TStringList& AErrorList,
                                                       const QString& ALocName, const QString& AShortName) {
    const QString Header =
        AShortName.isEmpty() ? ALocName + QStringLiteral(": ") : ALocName + QLatin1Char('|') + AShortName +
                                                                     QStringLiteral(": ");
    AnErrList.Add(QString());
    AnErrList.Add(Header);
    // As long as the heading with its colon and blank: "A|B: " is underlined with five signs.
    AnErrList.Add(QString(Header.size(), QLatin1Char('=')));
    AnErrList.Add(QString());
    for (int i = 0; i < AErrorList.Count(); ++i) AnErrList.Add(AErrorList.Strings(i));
}

bool TQClass_QuarvoObjectConverter::SEP3_IsInterpretationTable(const TQClass_Table& ASource,
                                                               const TStringList& AInterpretationCodes) {
    QSet<QString> Seen;
    for (int i = 0; i < ASource.RecordCount(); ++i) {
        // An absolute position, without the layer offset that the conversion adds.
        const QString Value = ASource.GetRecord(i)->GetValue(3);
        // Layer tables repeat their values, so each different value is compared with the codes
        // only once.
        if (Seen.contains(Value)) continue;
        Seen.insert(Value);
        // A code counts anywhere inside the value and with regard to case; one hit in one row
        // makes the whole table an interpretation table.
        for (int k = 0; k < AInterpretationCodes.Count(); ++k)
            if (Value.contains(AInterpretationCodes.Strings(k))) return true;
    }
    return false;
}

} // namespace quarvo

// What the object converter asks of the tree converter around the field conversions: a main rock derived from the
// genesis, the SEP1 texts of the layer saved and restored, the report of a layer's conversion, and the lines of a
// VUKE code list for the codes of a converted tree.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TSEP3TreeConverter_Nodes.h"
#include "platform/Format.h"
#include "tables/TQClass_Record.h"

#include <QHash>

#include <vector>

namespace quarvo {

using namespace sep3conv;

namespace {

QString Crlf() {
    return QStringLiteral("\r\n");
}

const QString PetroDescriptor = QStringLiteral("S3PETRO");

// The field of a TOriginalLayer text and its offset in the layer record, in the order of reading and writing.
struct TOriginalField {
    // A pointer to member lets one table serve both SetOriginal and GetOriginal, so reading and
    // writing cannot drift apart.
    QString TOriginalLayer::*Member;
    // Counted from the start of the layer within the record; the callers add ALayerOffset.
    int Offset;
};
const TOriginalField OriginalFields[] = {
    {&TOriginalLayer::Petro, 4},   {&TOriginalLayer::Genes, 5},   {&TOriginalLayer::Strat, 3},
    {&TOriginalLayer::Farb, 6},    {&TOriginalLayer::Zusatz, 7},  {&TOriginalLayer::Bemerk, 13},
    {&TOriginalLayer::Ergbem, 8},  {&TOriginalLayer::BeschBg, 9}, {&TOriginalLayer::BeschBv, 10},
    {&TOriginalLayer::Gruppe, 11}, {&TOriginalLayer::Kalk, 12},
};

// One "|" column of a code-list line written, the line padded with empty columns where it has fewer.
QString WithColumn(const QString& ALine, int AColumn, const QString& AValue) {
    // Columns count from 0. Writing "3" into column 4 of "a|b" gives "a|b|||3".
    QStringList Columns = ALine.split(QLatin1Char('|'));
    while (Columns.size() <= AColumn) Columns << QString();
    Columns[AColumn] = AValue;
    return Columns.join(QLatin1Char('|'));
}

QString Column(const QString& ALine, int AColumn) {
    // A column beyond the end of a short line reads as empty, so callers need not tell a missing
    // column from a blank one.
    const QStringList Columns = ALine.split(QLatin1Char('|'));
    return AColumn < Columns.size() ? Columns[AColumn] : QString();
}

// The first line whose column 0 is the code; -1 without.
int FindEntry(const TStringList& AConvertList, const QString& ACode) {
    for (int i = 0; i < AConvertList.Count(); ++i)
        if (Column(AConvertList.Strings(i), 0) == ACode) return i;
    return -1;
}

// The code-list lines of the nodes at the tree positions from AStart up to (not including) AEnd.
void AddVUKEEntries(const std::vector<Node*>& ANodes, int AStart, int AEnd, TStringList& ATarget,
                    TStringList& ASubSVList, const TStringList& AConvertList, quint8 AModus) {
    // Turns a node back into its index in the flat list. A node that is not found gives AEnd,
    // which closes the range instead of running past it.
    const auto PositionOf = [&ANodes, AEnd](const Node* ANode) {
        for (int i = 0; ANode && i < int(ANodes.size()); ++i)
            if (ANodes[size_t(i)] == ANode) return i;
        return AEnd;
    };
    int Position = AStart;
    while (Position < AEnd) {
        Node* Current = ANodes[size_t(Position)];
        // Only the operator itself is passed over. Its children follow in the flat list and are
        // handled as ordinary codes.
        if (TSEP3TreeConverter::IsOperatorNode(Current)) {
            ++Position;
            continue;
        }
        QString Code = Current->Text();
        // In mode 1 a matching line is copied as it stands: no digit is split off, no default is
        // entered and no sub-list is opened.
        if (AModus == 1) {
            if (const int Entry = FindEntry(AConvertList, Code); Entry >= 0) ATarget.Add(AConvertList.Strings(Entry));
            ++Position;
            continue;
        }
        // A last digit from 1 to 5 is split off before the lookup. "x4" is searched as "x", and
        // the "4" goes into column 4 if column 3 is filled, otherwise into column 8 if column 7 is
        // filled. With neither filled, the line is added without the digit.
        if (!Code.isEmpty() && Code.back() >= QLatin1Char('1') && Code.back() <= QLatin1Char('5')) {
            const QString Digit = Code.right(1);
            Code.chop(1);
            if (const int Entry = FindEntry(AConvertList, Code); Entry >= 0) {
                QString Line = AConvertList.Strings(Entry);
                if (!Column(Line, 3).isEmpty())
                    Line = WithColumn(Line, 4, Digit);
                else if (!Column(Line, 7).isEmpty())
                    Line = WithColumn(Line, 8, Digit);
                ATarget.Add(Line);
            }
            ++Position;
            continue;
        }
        const int Entry = FindEntry(AConvertList, Code);
        if (Entry < 0) {
            ++Position;
            continue;
        }
        QString Line = AConvertList.Strings(Entry);
        // A filled column 1 makes the code a heading: its line is not added itself, but its key
        // opens a list of its own for the nodes below it. ASubSVList owns that list. Deeper
        // headings go into the same ASubSVList, so the result is flat.
        if (const QString Key = Column(Line, 1); !Key.isEmpty()) {
            auto* Lines = new TStringList();
            ASubSVList.AddObject(Key, Lines);
            const Node* Next = Current->GetNextSibling();
            const int NextPosition = Next ? PositionOf(Next) : AEnd;
            AddVUKEEntries(ANodes, Position + 1, NextPosition, *Lines, ASubSVList, AConvertList, AModus);
            // Jumps past the range that the recursive call has handled; otherwise those codes
            // would be listed a second time in ATarget.
            Position = NextPosition;
            continue;
        }
        // A code without a digit gets the default "3", as long as column 2 is empty: "x|||q"
        // becomes "x|||q|3". Unlike the digit case, this line and the next are independent, so
        // columns 4 and 8 can both be filled.
        if (Column(Line, 2).isEmpty() && !Column(Line, 3).isEmpty()) Line = WithColumn(Line, 4, QStringLiteral("3"));
        if (Column(Line, 2).isEmpty() && !Column(Line, 7).isEmpty()) Line = WithColumn(Line, 8, QStringLiteral("3"));
        ATarget.Add(Line);
        ++Position;
    }
}

} // namespace

// ---- petrography from genesis

bool TSEP3TreeConverter::IsTopsoilGenese(const QString& AText) {
    // The whole text must match, including case, and the last form includes its apostrophes.
    return AText == QLatin1String("bo") || AText == QLatin1String("Abo") || AText == QLatin1String("Wbo") ||
           AText == QLatin1String("'Mutterboden'");
}

// Supplies a main rock from the genesis when the petrography has none. It uses QuarvoTree as
// working space for both fields, so a tree held there before is lost, and FDictionary stays on the
// dictionary loaded last. True means that both texts were rewritten.
bool TSEP3TreeConverter::ExtractPetroFromGenese(QString& APetro, QString& AGenese) {
    if (!QuarvoTree || APetro.contains(QLatin1Char(';'))) return false;
    const auto Build = [this](const QString& ADescriptor, const QString& AText) {
        FDictionary = sep3::LoadedDictionary(ADescriptor);
        QuarvoTree->Items()->Clear();
        if (!AText.isEmpty()) QuarvoTree->CreateTreeSEP3(ADescriptor, AText, 0, 0, false);
    };
    Build(PetroDescriptor, APetro);
    // "KA" stands for an unknown rock here, so it is replaced rather than kept behind the derived
    // one.
    const bool Unknown = APetro == QLatin1String("KA");
    if (!Unknown && TreeHasMainComponent()) {
        QuarvoTree->Items()->Clear();
        return false;
    }
    if (!APetro.isEmpty() && APetro.startsWith(QLatin1Char('\'')) && APetro.endsWith(QLatin1Char('\'')))
        ExtractQuotedTexts(APetro);
    // Quoted texts are masked before the delimiters are cleaned and the tree is built, so that
    // commas or brackets inside them do not act as syntax. UnmaskTreeTexts puts them back once the
    // tree stands.
    MaskQuotedText(AGenese);
    CleanDelimiters(AGenese);
    // Must be asked before the next Build, which replaces the petrography tree with that of the
    // genesis.
    const bool HoldsH = TreeHasCode(QStringLiteral("h"));
    Build(QStringLiteral("S3GENES"), AGenese);
    UnmaskTreeTexts();
    QString Rock = TakeGenesePGCodes();
    if (Rock.isEmpty() && IsTopsoilGenese(AGenese)) Rock = AGenese;
    bool Result = false;
    if (!Rock.isEmpty()) {
        // The derived rock stands alone when there is nothing to keep; otherwise it goes in front,
        // separated by ";". A topsoil in front of other entries becomes "Lc", with ",h" added only
        // if the petrography lacks that code: "s" turns into "Lc,h;s".
        if (Unknown || APetro.isEmpty()) {
            APetro = QStringLiteral("G:") + Rock;
        } else if (IsTopsoilGenese(Rock)) {
            Rock = HoldsH ? QStringLiteral("Lc") : QStringLiteral("Lc,h");
            APetro = Rock + QLatin1Char(';') + APetro;
        } else {
            APetro = QStringLiteral("G:") + Rock + QLatin1Char(';') + APetro;
        }
        QString Message = GetText(9273);
        try {
            // If the text does not fit its argument, Message keeps the unformatted text, so the
            // action is still logged.
            Message = Format(Message, {Rock});
        } catch (const EConvertError&) {
        }
        // The descriptor is given explicitly because FDictionary already points to the genesis at
        // this step.
        FActList->Add(FieldPrefix(PetroDescriptor) + Message);
        AGenese = TreeToText(*QuarvoTree);
        Result = true;
    }
    QuarvoTree->Items()->Clear();
    return Result;
}

// Cuts each entry holding a quoted text out of AText and adds it to FKlarList with the field's
// prefix. The whole entry goes, not just the quotation: "a,b 'x',c" becomes "a,c" and the list
// gets "b 'x'".
bool TSEP3TreeConverter::ExtractQuotedTexts(QString& AText) {
    if (!AText.contains(QLatin1Char('\''))) return false;
    // An unpaired quote is closed at the end of the text, so the last quotation reaches that far.
    if (AText.count(QLatin1Char('\'')) % 2 != 0) AText += QLatin1Char('\'');
    const QString Prefix = FieldPrefix(CurrentDescriptor());
    const auto IsStop = [](QChar C) { return C == QLatin1Char('(') || C == QLatin1Char(',') || C == QLatin1Char(';'); };
    const auto IsSeparator = [](QChar C) { return C == QLatin1Char(',') || C == QLatin1Char(';'); };
    QStringList Lines;
    qsizetype From = 0;
    for (qsizetype Open = AText.indexOf(QLatin1Char('\''), From); Open >= 0;
         Open = AText.indexOf(QLatin1Char('\''), From)) {
        const qsizetype Close = AText.indexOf(QLatin1Char('\''), Open + 1);
        if (Close < 0) break;
        qsizetype Start = Open;
        while (Start > 0 && !IsStop(AText[Start - 1])) --Start;
        qsizetype End = Close + 1;
        // Separators inside brackets do not end the entry, so "'x'(a,b),c" is cut after the
        // bracket. A closing bracket that was not opened within the entry ends it.
        for (int Depth = 0; End < AText.size(); ++End) {
            const QChar C = AText[End];
            if (C == QLatin1Char('('))
                ++Depth;
            else if (C == QLatin1Char(')') && Depth-- == 0)
                break;
            else if (IsSeparator(C) && Depth == 0)
                break;
        }
        Lines << Prefix + AText.mid(Start, End - Start);
        // One separator, or the pair of brackets, has to go with the entry, or an empty element
        // would remain. "a('x')" becomes "a", and so does "a,'x'", where the comma in front is
        // taken because none follows.
        if (Start > 0 && AText[Start - 1] == QLatin1Char('(') && End < AText.size() && AText[End] == QLatin1Char(')')) {
            AText.remove(Start - 1, End - Start + 2);
            From = Start - 1;
        } else if (End < AText.size() && IsSeparator(AText[End])) {
            AText.remove(Start, End - Start + 1);
            From = Start;
        } else if (Start > 0 && IsSeparator(AText[Start - 1])) {
            AText.remove(Start - 1, End - Start + 1);
            From = Start - 1;
        } else {
            AText.remove(Start, End - Start);
            From = Start;
        }
    }
    if (Lines.isEmpty()) return false;
    for (const QString& Line : Lines) FKlarList->Add(Line);
    return true;
}

// ---- the texts of the layer before conversion

void TSEP3TreeConverter::SetOriginal(const TQClass_Record& ADS, int ALayerOffset) {
    for (const TOriginalField& Field : OriginalFields)
        FOriginal.*Field.Member = ADS.GetValue(ALayerOffset + Field.Offset);
    // The flags belong to one layer, so they start afresh with each record read. GetOriginal
    // neither checks nor writes them.
    FOriginal.KeepPetro = FOriginal.KeepGenes = FOriginal.KeepStrat = false;
}

void TSEP3TreeConverter::GetOriginal(TQClass_Record& ADS, int ALayerOffset) const {
    for (const TOriginalField& Field : OriginalFields)
        ADS.SetValue(ALayerOffset + Field.Offset, FOriginal.*Field.Member);
}

QString TSEP3TreeConverter::OrgSchichtText() const {
    const TOriginalLayer& O = FOriginal;
    // The order differs from that of OriginalFields. Empty fields keep their slash, so a position
    // always means the same field.
    return QStringList{O.Strat,   O.Petro,   O.Genes,  O.Farb, O.Zusatz, O.Ergbem,
                       O.BeschBg, O.BeschBv, O.Gruppe, O.Kalk, O.Bemerk}
        .join(QLatin1Char('/'));
}

// ---- the report

QString TSEP3TreeConverter::GetMessageText(const QString& AErrorMessage) {
    // The line of "=" is as long as the heading text, whatever the language of the texts.
    QString Result = GetTextColon(9108) + Crlf() + QString(GetText(9108).size(), QLatin1Char('=')) + Crlf() +
                     GetTextColon(9109) + Crlf() + OrgSchichtText();
    if (!AErrorMessage.isEmpty() || FErrList->Count() > 0) {
        Result += Crlf() + Crlf() + GetTextColon(9110);
        if (!AErrorMessage.isEmpty()) Result += Crlf() + AErrorMessage;
        if (FErrList->Count() > 0) Result += Crlf() + FErrList->Text();
    }
    if (FKlarList->Count() > 0) {
        Result += Crlf() + Crlf() + GetTextColon(9107) + Crlf() + JoinedLines(*FKlarList);
        // Building the report empties this list, and FActList below, so the next report starts
        // without the entries of this one. A second call for the same layer would no longer show
        // them.
        FKlarList->Clear();
    }
    if (FActList->Count() > 0) {
        Result += Crlf() + Crlf() + GetTextColon(9111) + Crlf() + JoinedLines(*FActList);
        FActList->Clear();
    }
    return Result;
}

// ---- the VUKE code list

void TSEP3TreeConverter::GetVUKEText(TStringList& ASVList, TStringList& ASubSVList, const TStringList& AConvertList,
                                     quint8 AModus) {
    ASVList.Clear();
    // Ownership is set before Clear, so that lists left from an earlier call are freed with their
    // entries.
    ASubSVList.SetOwnsObjects(true);
    ASubSVList.Clear();
    // The flat list lets AddVUKEEntries treat the nodes below a heading as a range of indexes.
    std::vector<Node*> Nodes;
    if (QuarvoTree)
        for (Node* Visit = QuarvoTree->Items()->GetFirstNode(); Visit; Visit = Visit->GetNext()) Nodes.push_back(Visit);
    AddVUKEEntries(Nodes, 0, int(Nodes.size()), ASVList, ASubSVList, AConvertList, AModus);
}

} // namespace quarvo

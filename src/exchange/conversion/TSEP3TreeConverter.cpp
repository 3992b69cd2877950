/*
 * Keeps the working state of one layer conversion and turns numbered texts into messages about it.
 * One static table of field keys answers the look-ups in both directions, from key to field name
 * or dictionary and from dictionary descriptor to message prefix. Messages depend on the current
 * dictionary, so it has to be set before AddConversionMessage is called, or they come out without
 * a prefix. Sub-layers go into a list that owns them; each can carry a detached copy of its
 * subtree until that copy is handed to a tree. ResetLayer prepares the tree, main layer and
 * statistic for the next layer, but leaves sub-layers, message lists and dictionary alone.
 */
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace quarvo {

namespace {

// One row of the table, held as UTF-8 literals, hence the fromUtf8 at every use. An empty Prefix
// is valid beside a filled Dictionary: messages for "S3KALK" and "S3BSBV" carry no field name.
struct TFieldKey {
    const char* Key;
    const char* Name;
    const char* Dictionary;
    const char* Prefix;
};

// The fields of an older layer description by their keys; "E:" and "I:" name record fields without dictionary.
const TFieldKey FieldKeys[] = {
    {"P:", "Petrografie", "S3PETRO", "Petrografie => "},
    {"S:", "Stratigrafie", "S3STRAT", "Stratigrafie => "},
    {"G:", "Genese", "S3GENES", "Genese => "},
    {"F:", "Farbe", "S3FARBE", "Farbe => "},
    {"K:", "Kalkgehalt", "S3KALK", ""},
    {"B:", "Bohrgut", "S3BSBG", "Bohrgut => "},
    {"V:", "Bohrverfahren", "S3BSBV", ""},
    {"R:", "Bodengruppe", "S3BOGRP", "Bodengruppe => "},
    {"Z:", "Zusatzangaben", "S3ZUSAT", "Zusatzangaben => "},
    {"E:", "Ergänzungen", "", ""},
    {"I:", "Interpretation", "", ""},
};

// Matches the whole key with its colon, so "P" finds nothing. The pointer leads into the static
// table and is never to be freed.
const TFieldKey* FindKey(const QString& AKey) {
    for (const TFieldKey& Key : FieldKeys)
        if (AKey == QString::fromUtf8(Key.Key)) return &Key;
    return nullptr;
}

QString Crlf() {
    return QStringLiteral("\r\n");
}

// The text formatted; a text whose place holders the arguments do not fill stays as it is.
QString FormatMessage(const QString& AText, const FormatArgs& AArgs) {
    try {
        return Format(AText, AArgs);
    } catch (const EConvertError&) {
        return AText;
    }
}

} // namespace

// ---- a layer

void TSchicht::Clear() {
    FSchicht.clear();
    FErrata.Clear();
}

// Compares by prefix, so the key needs its colon: a bare "D" would hit a "DF:" line. A miss
// appends a line, which means that even a mere look-up can change Errata.
qint32 TSchicht::GetWBLinkIndex(const QString& AWBLink) {
    for (int i = 0; i < FErrata.Count(); ++i)
        if (FErrata.Strings(i).startsWith(AWBLink)) return i;
    FErrata.Add(AWBLink);
    return FErrata.Count() - 1;
}

void TSchicht::AddErratum(const QString& AWBLink, const QString& ALinker, const QString& AText) {
    const int i = GetWBLinkIndex(AWBLink);
    const QString Line = FErrata.Strings(i);
    // A line equal to the bare key has no entry yet and gets no linker. With key "P:" and linker
    // ",", adding "T" and then "u" gives "P:T" and then "P:T,u". An empty first text leaves the
    // line bare, so the next text again follows the key directly.
    FErrata.SetStrings(i, Line == AWBLink ? AWBLink + AText : Line + ALinker + AText);
}

// ---- a sub-layer

TSubSchicht::TSubSchicht() : TSchicht(TLayerType::ltSubLayer) {}

// Defined here because the header only forward-declares the node type, and the unique_ptr needs
// the complete type to delete it.
TSubSchicht::~TSubSchicht() = default;

QString TSubSchicht::GetSubLayerString() const {
    switch (FFoundBy) {
    case TDirections::Direction_Forward:
        return FSARTKey + QLatin1Char(',') + Schicht();
    case TDirections::Direction_Backward:
        return Schicht() + QLatin1Char(',') + FSARTKey;
    case TDirections::Direction_ChildUp:
        return Schicht() + QLatin1Char('(') + FSARTKey + QLatin1Char(')');
    case TDirections::Direction_ChildDown:
        return FSARTKey + Schicht();
    }
    // Reached only by a value outside the four enumerators.
    return QString();
}

void TSubSchicht::SetTreeAndNode(const TQClass_QuarvoTreeNode* ANode) {
    // Dropped before the null test, so passing no node is the way to discard a stored subtree.
    FTreeNode.reset();
    if (!ANode) return;
    auto Copy = CreateRoot<TQClass_QuarvoTreeNode>();
    Copy->AssignClass(ANode);
    FTreeNode = std::move(Copy);
}

void TSubSchicht::GetTreeAndNode(TQClass_QuarvoTree& ATreeView, TQClass_QuarvoTreeNode*& ANode) {
    if (!FTreeNode) return;
    TQClass_QuarvoTreeNodes* Nodes = ATreeView.Items();
    // Invalidates every node pointer the caller still holds into this tree.
    Nodes->Clear();
    TQClass_QuarvoTreeNode* Root = Nodes->AddChild(nullptr, QString(sep3::RootChar));
    TQClass_QuarvoTreeNode* Node = Nodes->AddChild(Root, QString());
    Node->AssignClass(FTreeNode.get());
    // Released only after its content is copied into the new node; from here HasTree is false.
    FTreeNode.reset();
    ANode = Node;
}

QString TSubSchicht::GetMessageText() const {
    // Kept without the colon, because its length sets the number of "=" in the underline.
    const QString Heading = GetText(9108);
    QString Result = GetTextColon(9108) + Crlf() + QString(Heading.size(), QLatin1Char('=')) + Crlf() +
                     GetTextColon(9109) + Crlf() + Original();
    const std::pair<quint16, const QString*> Sections[] = {{9110, &FFehlerText}, {9107, &FKlarText}, {9111, &FActText}};
    for (const auto& [Title, Text] : Sections)
        if (!Text->isEmpty()) Result += Crlf() + Crlf() + GetTextColon(Title) + Crlf() + *Text;
    return Result;
}

// ---- the sub-layers

TSubSchicht* TSchichtList::AddSchicht(const QString& ASartKey, const QString& ASubschicht, TDirections ADirection,
                                      const QString& ADictionary) {
    auto Layer = std::make_unique<TSubSchicht>();
    Layer->SetFoundBy(ADirection);
    Layer->SetSARTKey(ASartKey);
    Layer->SetSchicht(ASubschicht);
    Layer->SetSrcFieldDictionary(ADictionary);
    // Taken before the move, which empties Layer. The list owns the object, so the returned
    // pointer ends with the list's entry.
    TSubSchicht* Result = Layer.get();
    Insert(std::move(Layer));
    return Result;
}

// ---- the converter

TSEP3TreeConverter::TSEP3TreeConverter(TQuarvoTreeSEP3* ATree, TLayerStatistic* ALayerStatistic,
                                       TQClass_ObjectConvertOptions* AObjectConvertOptions,
                                       TQClass_SvzCodeTransformer* ASvzTransformer, bool AWithInterpretation)
    : QuarvoTree(ATree), FHauptschicht(std::make_unique<TSchicht>(TLayerType::ltMainLayer)),
      FSvzCodeTransformer(ASvzTransformer), FObjectConvertOptions(AObjectConvertOptions),
      FKlarList(std::make_unique<TStringList>()), FErrList(std::make_unique<TStringList>()),
      FActList(std::make_unique<TStringList>()), FWithInterpretation(AWithInterpretation),
      FSubschichtList(std::make_unique<TSchichtList>()), FLayerStatistic(ALayerStatistic),
      FSplitter(std::make_unique<TLayerDescriptionSplitter>()) {
    // Runs in the body, when splitter and transformer are both set. SetSvzCodeTransformer does not
    // repeat it, so a transformer set later needs its own call to fill the lists.
    LoadSplitterCaseLists();
}

TSEP3TreeConverter::~TSEP3TreeConverter() = default;

QString TSEP3TreeConverter::FieldKeyName(const QString& AKey) {
    const TFieldKey* Key = FindKey(AKey);
    return Key ? QString::fromUtf8(Key->Name) : QString();
}

QString TSEP3TreeConverter::FieldKeyDictionary(const QString& AKey) {
    const TFieldKey* Key = FindKey(AKey);
    return Key ? QString::fromUtf8(Key->Dictionary) : QString();
}

QString TSEP3TreeConverter::FieldPrefix(const QString& ADescriptor) {
    if (ADescriptor.isEmpty()) return QString();
    for (const TFieldKey& Key : FieldKeys)
        if (ADescriptor == QString::fromUtf8(Key.Dictionary)) return QString::fromUtf8(Key.Prefix);
    return QString();
}

// The test on the first character of Dictionary skips the rows without one: "P:T" gives true,
// "E:T" false.
bool TSEP3TreeConverter::HasFieldKey(const TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return false;
    const QString Text = ANode->Text();
    for (const TFieldKey& Key : FieldKeys)
        if (*Key.Dictionary && Text.startsWith(QString::fromUtf8(Key.Key))) return true;
    return false;
}

bool TSEP3TreeConverter::IsOperatorText(const QString& AText) {
    // The size test comes first, so at(0) is never reached for an empty text; a longer text that
    // merely starts with an operator character is no operator.
    return AText.size() == 1 && (AText.at(0) == sep3::RootChar || AText.at(0) == sep3::EnumChar ||
                                 AText.at(0) == sep3::TransChar || AText.at(0) == sep3::AttribChar);
}

bool TSEP3TreeConverter::IsOperatorNode(const TQClass_QuarvoTreeNode* ANode) {
    return ANode && IsOperatorText(ANode->Text());
}

QString TSEP3TreeConverter::OperatorTextName(const QString& AText) {
    if (!IsOperatorText(AText)) return AText;
    const QChar C = AText.at(0);
    if (C == sep3::RootChar) return GetText(9279);
    if (C == sep3::EnumChar) return GetText(9274);
    if (C == sep3::TransChar) return GetText(9275);
    // Only the attribute character is left here. An operator added to IsOperatorText needs its own
    // line above, or it would be named as an attribute.
    return GetText(9278);
}

QString TSEP3TreeConverter::NodeKindText(const TQClass_QuarvoTreeNode* ANode) {
    return ANode ? OperatorTextName(ANode->Text()) : QString();
}

void TSEP3TreeConverter::ResetLayer() {
    // Tree and statistic may each be missing and are then skipped. The main layer's Fehler and
    // Original survive its Clear.
    if (QuarvoTree) QuarvoTree->Items()->Clear();
    FHauptschicht->Clear();
    if (FLayerStatistic) {
        FLayerStatistic->HSErrCode = 0;
        FLayerStatistic->SubSchichtError().Clear();
    }
}

void TSEP3TreeConverter::LoadSplitterCaseLists() {
    if (!FSvzCodeTransformer) return;
    const TQClass_SvzCodeTransformDictionary* Dict =
        FSvzCodeTransformer->GetDictionary(QStringLiteral("UPPER"), QStringLiteral("LOWER"), QStringLiteral("S3PETRO"));
    if (!Dict) return;
    Dict->GetLists(FSplitter->Uppers(), FSplitter->Lowers());
}

void TSEP3TreeConverter::AddConversionMessage(quint16 ATextNumber, const QString& AArgument,
                                              TStringList& ATargetList) const {
    const QString Text = GetText(ATextNumber);
    QString Message = Text;
    // Only the first "|" splits; further ones stay in the value.
    const qsizetype Bar = AArgument.indexOf(QLatin1Char('|'));
    if (Text.contains(QLatin1Char('%'))) {
        if (Bar < 0) {
            Message = FormatMessage(Text, {AArgument});
        } else if (Text.count(QLatin1Char('%')) == 1) {
            // With a single "%", the subject goes in front and only the value is formatted: "a|b"
            // with the text "x %s" gives "a: x b".
            Message = AArgument.left(Bar) + QStringLiteral(": ") + FormatMessage(Text, {AArgument.mid(Bar + 1)});
        } else {
            // With more than one "%", subject and value both fill place holders, and a value that
            // is an operator character is replaced by its word.
            Message = FormatMessage(Text, {AArgument.left(Bar), OperatorTextName(AArgument.mid(Bar + 1))});
        }
    } else if (AArgument != QString(sep3::RootChar)) {
        // A text without "%" gets the whole argument in front, including any "|". The root
        // character names no particular entry, so the text then stands alone.
        Message = AArgument + QStringLiteral(": ") + Text;
    }
    // Without a dictionary the descriptor is empty, and FieldPrefix then adds nothing. Under
    // "S3PETRO" the message "a: x b" is stored as "Petrografie => a: x b".
    const QString Descriptor = FDictionary ? FDictionary->GetDescription().Descriptor : QString();
    ATargetList.Add(FieldPrefix(Descriptor) + Message);
}

} // namespace quarvo

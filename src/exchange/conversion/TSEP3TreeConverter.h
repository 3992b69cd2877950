// What the steps of the conversion of an older (SEP1) layer description into SEP3 share: the layer under
// conversion and its sub-layers, the SEP1 texts of a layer before conversion, the field keys ("P:" ... "Z:", "E:",
// "I:") and the operator nodes of the SEP3 parse tree, the errata, the three message lists and the report of a
// sub-layer. The converter works on a parse tree, a statistic, options and a code transformer of its caller; it
// owns only its layers, its lists and its splitter.
//
// Nothing here raises: look-ups with an unknown key or descriptor give empty texts.
#pragma once

#include "core/QuarvoCollections.h"
#include "exchange/conversion/TLayerDescriptionSplitter.h"
#include "platform/StringList.h"

#include <memory>

namespace quarvo {

class TLayerStatistic;
class TQClass_Dictionary;
class TQClass_ObjectConvertOptions;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQClass_SvzCodeTransformer;
class TQuarvoTreeSEP3;

enum class TLayerType : quint8 { ltMainLayer, ltSubLayer };

// How a sub-layer was found relative to its key code.
enum class TDirections : quint8 { Direction_Forward, Direction_Backward, Direction_ChildUp, Direction_ChildDown };

// One layer under conversion.
class TSchicht : public TObject {
public:
    explicit TSchicht(TLayerType ALayerType) : FLayerType(ALayerType) {}

    const QString& Schicht() const { return FSchicht; }
    void SetSchicht(const QString& Value) { FSchicht = Value; }
    // One line per field key with foreign entries ("P:T,u"), and the depth lines "DF:", "DT:".
    TStringList& Errata() { return FErrata; }
    const TStringList& Errata() const { return FErrata; }
    TLayerType LayerType() const { return FLayerType; }
    qint32 Fehler() const { return FFehler; }
    void SetFehler(qint32 Value) { FFehler = Value; }
    // The SEP1 text of the layer before conversion.
    const QString& Original() const { return FOriginal; }
    void SetOriginal(const QString& Value) { FOriginal = Value; }

    // Empties Schicht and Errata; Fehler, Original and LayerType stay.
    void Clear();
    // The first line of Errata that begins with AWBLink; a new line holding AWBLink alone when none does.
    qint32 GetWBLinkIndex(const QString& AWBLink);
    // AText added to the key's line: right after the key for the first entry, after ALinker for later ones.
    void AddErratum(const QString& AWBLink, const QString& ALinker, const QString& AText);

private:
    QString FSchicht;
    TStringList FErrata;
    TLayerType FLayerType;
    qint32 FFehler = 0;
    QString FOriginal;
};

// A sub-layer found inside a layer.
class TSubSchicht : public TSchicht {
public:
    TSubSchicht();
    ~TSubSchicht() override;

    TDirections FoundBy() const { return FFoundBy; }
    void SetFoundBy(TDirections Value) { FFoundBy = Value; }
    // The key code of the sub-layer (a code of "S3SART").
    const QString& SARTKey() const { return FSARTKey; }
    void SetSARTKey(const QString& Value) { FSARTKey = Value; }
    bool HasTree() const { return FTreeNode != nullptr; }
    const QString& FehlerText() const { return FFehlerText; }
    void SetFehlerText(const QString& Value) { FFehlerText = Value; }
    const QString& FehlerTyp() const { return FFehlerTyp; }
    void SetFehlerTyp(const QString& Value) { FFehlerTyp = Value; }
    // The descriptor of the dictionary of the field in which the sub-layer was found.
    const QString& SrcFieldDictionary() const { return FSrcFieldDc; }
    void SetSrcFieldDictionary(const QString& Value) { FSrcFieldDc = Value; }
    const QString& ActText() const { return FActText; }
    void SetActText(const QString& Value) { FActText = Value; }
    const QString& KlarText() const { return FKlarText; }
    void SetKlarText(const QString& Value) { FKlarText = Value; }

    // Forward "key,text", backward "text,key", child up "text(key)", child down "keytext".
    QString GetSubLayerString() const;
    // Stores a copy of the node with its subtree, replacing a stored one.
    void SetTreeAndNode(const TQClass_QuarvoTreeNode* ANode);
    // With a stored subtree: the tree emptied, a root "¥" with one child holding the stored subtree, that child in
    // ANode; the stored subtree is handed over, so a second call does nothing. Without one nothing changes.
    void GetTreeAndNode(TQClass_QuarvoTree& ATreeView, TQClass_QuarvoTreeNode*& ANode);
    // The report of the sub-layer, lines joined by CR LF: the heading 9108 with its underline, 9109 and Original,
    // then the error texts (9110), the clear texts (9107) and the actions (9111) where there are any.
    QString GetMessageText() const;

private:
    TDirections FFoundBy = TDirections::Direction_Forward;
    QString FSARTKey;
    std::unique_ptr<TQClass_QuarvoTreeNode> FTreeNode;
    QString FFehlerText;
    QString FFehlerTyp;
    QString FSrcFieldDc;
    QString FActText;
    QString FKlarText;
};

// The sub-layers of the current layer, in the order of insertion (owned).
class TSchichtList : public TQuarvoObjectCollection {
public:
    TSubSchicht* Item(int AIndex) const { return static_cast<TSubSchicht*>(At(AIndex)); }
    TSubSchicht* AddSchicht(const QString& ASartKey, const QString& ASubschicht, TDirections ADirection,
                            const QString& ADictionary);
    void Clear() { FreeAll(); }
};

// The SEP1 field texts of a layer before conversion.
struct TOriginalLayer {
    QString Petro;
    QString Genes;
    QString Strat;
    QString Farb;
    QString Zusatz;
    QString Bemerk;
    QString Ergbem;
    QString BeschBg;
    QString BeschBv;
    QString Gruppe;
    QString Kalk;
    bool KeepPetro = false;
    bool KeepGenes = false;
    bool KeepStrat = false;
};

class TSEP3TreeConverter : public TObject {
public:
    // The tree, the statistic, the options and the transformer stay the caller's; options and transformer may be
    // none. Fills the splitter's case lists from the transformer (LoadSplitterCaseLists).
    TSEP3TreeConverter(TQuarvoTreeSEP3* ATree, TLayerStatistic* ALayerStatistic,
                       TQClass_ObjectConvertOptions* AObjectConvertOptions, TQClass_SvzCodeTransformer* ASvzTransformer,
                       bool AWithInterpretation);
    ~TSEP3TreeConverter() override;
    TSEP3TreeConverter(const TSEP3TreeConverter&) = delete;
    TSEP3TreeConverter& operator=(const TSEP3TreeConverter&) = delete;

    // The field-key table: the field name and the dictionary of a key ("P:" ...), the message prefix of a
    // dictionary descriptor ("S3PETRO" -> "Petrografie => "); exact, empty for anything else.
    static QString FieldKeyName(const QString& AKey);
    static QString FieldKeyDictionary(const QString& AKey);
    static QString FieldPrefix(const QString& ADescriptor);
    // The node's text begins with one of the nine keys that have a dictionary.
    static bool HasFieldKey(const TQClass_QuarvoTreeNode* ANode);
    // Root, enumeration, transition or attribute (not blank); false for no node.
    static bool IsOperatorText(const QString& AText);
    static bool IsOperatorNode(const TQClass_QuarvoTreeNode* ANode);
    // The message word of an operator (9279, 9274, 9275, 9278), else the text itself; empty for no node.
    static QString OperatorTextName(const QString& AText);
    static QString NodeKindText(const TQClass_QuarvoTreeNode* ANode);

    TSchicht& Hauptschicht() { return *FHauptschicht; }
    TSchichtList& SubschichtList() { return *FSubschichtList; }
    qint32 SubLayerCount() const { return FSubschichtList->Count(); }
    TQClass_SvzCodeTransformer* SvzCodeTransformer() const { return FSvzCodeTransformer; }
    void SetSvzCodeTransformer(TQClass_SvzCodeTransformer* Value) { FSvzCodeTransformer = Value; }
    TQClass_ObjectConvertOptions* ConvertOptions() const { return FObjectConvertOptions; }
    void SetConvertOptions(TQClass_ObjectConvertOptions* Value) { FObjectConvertOptions = Value; }
    TStringList& KlarList() { return *FKlarList; }
    TStringList& ErrList() { return *FErrList; }
    TStringList& ActList() { return *FActList; }
    const TOriginalLayer& Original() const { return FOriginal; }
    TLayerStatistic* StatisticObj() const { return FLayerStatistic; }
    void SetStatisticObj(TLayerStatistic* Value) { FLayerStatistic = Value; }
    TLayerDescriptionSplitter& Splitter() { return *FSplitter; }
    bool WithInterpretation() const { return FWithInterpretation; }
    // The dictionary of the field being converted (not owned); its descriptor chooses the message prefix.
    TQClass_Dictionary* Dictionary() const { return FDictionary; }
    void SetDictionary(TQClass_Dictionary* Value) { FDictionary = Value; }

    // Before a new layer: the tree emptied, the main layer cleared, the statistic's HSErrCode 0 and its
    // SubSchichtError empty.
    void ResetLayer();
    // The splitter's Uppers and Lowers refilled from the transformer's "UPPER"/"LOWER" dictionary of "S3PETRO";
    // without transformer or dictionary both stay.
    void LoadSplitterCaseLists();
    // The numbered text, formatted with the argument (a "|" splits it into a subject and a value), behind the field
    // prefix of the current dictionary, appended to ATargetList.
    void AddConversionMessage(quint16 ATextNumber, const QString& AArgument, TStringList& ATargetList) const;

    TQuarvoTreeSEP3* QuarvoTree = nullptr;

private:
    TQClass_Dictionary* FDictionary = nullptr;
    std::unique_ptr<TSchicht> FHauptschicht;
    QString FInpString;
    TQClass_SvzCodeTransformer* FSvzCodeTransformer = nullptr;
    TQClass_ObjectConvertOptions* FObjectConvertOptions = nullptr;
    std::unique_ptr<TStringList> FKlarList;
    std::unique_ptr<TStringList> FErrList;
    std::unique_ptr<TStringList> FActList;
    TOriginalLayer FOriginal;
    bool FWithInterpretation = false;
    std::unique_ptr<TSchichtList> FSubschichtList;
    TLayerStatistic* FLayerStatistic = nullptr;
    std::unique_ptr<TLayerDescriptionSplitter> FSplitter;
};

} // namespace quarvo

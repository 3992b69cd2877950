// The layer display of a log column: whether layers are drawn, in which layer-description standard, how wide the
// column is, how the main layers are filled and framed, and the sub-layers. Each layer-description standard with a
// sub-layer model of its own has its settings object below TQClass_SubLayers; ConfigType, set from the object type
// of the drawn object, chooses among them, and all of them keep their values when it changes.
//
// Nothing here raises: an object-type code outside the table gives slcft_empty, and then every reading operation of
// TQClass_SubLayers answers false, 0 or none.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Line;
class TQClass_SignOutLine;
class TStringList;

enum class TSignLevelType : quint8 { dlogsl_unique, dlogsl_merge };
QUARVO_ENUM_RANGE(TSignLevelType, dlogsl_unique, dlogsl_merge)
enum class TSubLayerConfigType : quint8 {
    slcft_empty,
    slcft_tarv,
    slcft_veltan,
    slcft_q1,
    slcft_q3,
    slcft_r1,
    slcft_z1,
    slcft_jemen,
    slcft_ENISO,
    slcft_sep3,
    slcft_me,
    slcft_OENB4400,
    slcft_ENISO002
};
QUARVO_ENUM_RANGE(TSubLayerConfigType, slcft_empty, slcft_ENISO002)

// Class 183. 1 SignType (dlogst_auto). Node text 3133 "Fill pattern mixer", change 203.
class TQClass_LayerSign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayerSign, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TLayerSignType SignType() const { return static_cast<TLayerSignType>(GetPVByte(1)); }
    void SetSignType(TLayerSignType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
};

// Class 186. 1 LevelType (dlogsl_unique), 2 MergedLevel, 3 BackColorLevel, 4 SignLevel (bytes, 0). Node text 3140
// "Fill calculation", change 203.
class TQClass_LayerSignLevel : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayerSignLevel, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TSignLevelType LevelType() const { return static_cast<TSignLevelType>(GetPVByte(1)); }
    void SetLevelType(TSignLevelType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    quint8 MergedLevel() const { return GetPVByte(2); }
    quint8 BackColorLevel() const { return GetPVByte(3); }
    void SetBackColorLevel(quint8 Value) { SetPVByte(3, Value); }
    quint8 SignLevel() const { return GetPVByte(4); }
    void SetSignLevel(quint8 Value) { SetPVByte(4, Value); }
};

// Class 184. 1 Boundaries, 2 Sides (lines, solid unless the owner sets other defaults). Node text 1030 "Outline".
class TQClass_LayerBorders : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayerBorders, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    TQClass_Line* Boundaries() const;
    TQClass_Line* Sides() const;
};

// Class 182. 1 DrawMainLayers (true), 2 DrawColors (true), 3 Transparent, 4 SignPenWidth (byte), 5 LayerSign,
// 6 LayerSignLevel, 7 LayerBorders. Node text 3131 "Main layers".
class TQClass_MainLayers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MainLayers, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The three children only while DrawMainLayers.
    void TreeViewUI_CreateChildNodes() override;
    bool DrawMainLayers() const { return GetPVBoolean(1); }
    void SetDrawMainLayers(bool Value) { SetPVBoolean(1, Value); }
    bool DrawColors() const { return GetPVBoolean(2); }
    bool Transparent() const { return GetPVBoolean(3); }
    quint8 SignPenWidth() const { return GetPVByte(4); }
    TQClass_LayerSign* LayerSign() const;
    TQClass_LayerSignLevel* LayerSignLevel() const;
    TQClass_LayerBorders* LayerBorders() const;
};

// The family of the component areas: 1 DrawLayers (true), 2 LayerSignLevel (sort id 1), 3 LayerBorders (sort id 2),
// 4 XOffset (16-bit signed, 0). The classes differ only in the start styles of their border pens. Node text 3194
// "Show areas", change 203.
class TQClass_SubLayersAreas : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersAreas, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool DrawLayers() const { return GetPVBoolean(1); }
    void SetDrawLayers(bool Value) { SetPVBoolean(1, Value); }
    TQClass_LayerSignLevel* LayerSignLevel() const;
    TQClass_LayerBorders* LayerBorders() const;
    qint16 XOffset() const { return GetPVInt16(4); }
    void SetXOffset(qint16 Value) { SetPVInt16(4, Value); }

protected:
    // The pen styles of new borders (0 no line, 1 solid).
    virtual quint8 BoundariesStyle() const { return 0; }
    virtual quint8 SidesStyle() const { return 0; }
};

// Class 234: solid boundaries, no sides.
class TQClass_SubLayersTARVLayers : public TQClass_SubLayersAreas {
    QUARVO_CLASS(TQClass_SubLayersTARVLayers, TQClass_SubLayersAreas)
protected:
    quint8 BoundariesStyle() const override { return 1; }
};
// Class 273: no boundaries, solid sides.
class TQClass_SubLayersQ1Layers : public TQClass_SubLayersAreas {
    QUARVO_CLASS(TQClass_SubLayersQ1Layers, TQClass_SubLayersAreas)
protected:
    quint8 SidesStyle() const override { return 1; }
};
// Class 592: neither.
class TQClass_SubLayersQ3Layers : public TQClass_SubLayersAreas {
    QUARVO_CLASS(TQClass_SubLayersQ3Layers, TQClass_SubLayersAreas)
};
// Class 609: neither.
class TQClass_SubLayersR1Layers : public TQClass_SubLayersAreas {
    QUARVO_CLASS(TQClass_SubLayersR1Layers, TQClass_SubLayersAreas)
};
// Class 628: solid boundaries, no sides.
class TQClass_SubLayersZ1Layers : public TQClass_SubLayersAreas {
    QUARVO_CLASS(TQClass_SubLayersZ1Layers, TQClass_SubLayersAreas)
protected:
    quint8 BoundariesStyle() const override { return 1; }
};

// The family of the component symbols: 1 DrawSymbols (true), 2 SymbolSignOutLine (prepared as a symbol outline),
// 3 XWide, 4 YWide (16-bit signed, 40), 5 XOffset (16-bit signed). Node text 3193 "Show symbols", change 201.
class TQClass_SubLayersSymbols : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersSymbols, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;
    bool DrawSymbols() const { return GetPVBoolean(1); }
    void SetDrawSymbols(bool Value) { SetPVBoolean(1, Value); }
    TQClass_SignOutLine* SymbolSignOutLine() const;
    qint16 XWide() const { return GetPVInt16(3); }
    qint16 YWide() const { return GetPVInt16(4); }
    qint16 XOffset() const { return GetPVInt16(5); }

protected:
    virtual qint16 DefaultXOffset() const { return 0; }
};

// Class 235: XOffset 80.
class TQClass_SubLayersTARVSymbols : public TQClass_SubLayersSymbols {
    QUARVO_CLASS(TQClass_SubLayersTARVSymbols, TQClass_SubLayersSymbols)
protected:
    qint16 DefaultXOffset() const override { return 80; }
};
// Class 627: XOffset 0.
class TQClass_SubLayersZ1Symbols : public TQClass_SubLayersSymbols {
    QUARVO_CLASS(TQClass_SubLayersZ1Symbols, TQClass_SubLayersSymbols)
};

// Class 233: 1 SubLayersTARVSymbols (sort id 1), 2 SubLayersTARVLayers (sort id 2). No node of its own.
class TQClass_SubLayersTARV : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersTARV, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_SubLayersTARVSymbols* SubLayersTARVSymbols() const;
    TQClass_SubLayersTARVLayers* SubLayersTARVLayers() const;
};

// Class 237. 1 MaxAnzahl (byte, 3), 2 MinProzent (byte, 10), 3 MinBlockHeight (16-bit, 200). Node text 3219
// "Configuration", change 203.
class TQClass_SubLayersVELTANParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersVELTANParams, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    quint8 MaxAnzahl() const { return GetPVByte(1); }
    quint8 MinProzent() const { return GetPVByte(2); }
    quint16 MinBlockHeight() const { return GetPVWord16(3); }
};

// Class 238. 1 Wechselfolge (dotted), 2 Abfolge (no line), 3 Mischgestein (dotted). Node text 1164 "Line types".
class TQClass_SubLayersVELTANLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersVELTANLines, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    TQClass_Line* Wechselfolge() const;
    TQClass_Line* Abfolge() const;
    TQClass_Line* Mischgestein() const;
};

// Class 239. 1 SubLayersVELTANParams, 2 SubLayersVELTANLines (sort id 1). Node text 3219 "Configuration".
class TQClass_SubLayersVELTAN : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersVELTAN, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_SubLayersVELTANParams* SubLayersVELTANParams() const;
    TQClass_SubLayersVELTANLines* SubLayersVELTANLines() const;
};

// Class 606. 1 MaxAnzahl (byte, 3), 2 MinBlockHeight (16-bit, 200). Node text 5866 "Interbedding", change 203.
class TQClass_SubLayersQ1InterbeddingParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersQ1InterbeddingParams, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    quint8 MaxAnzahl() const { return GetPVByte(1); }
    quint16 MinBlockHeight() const { return GetPVWord16(2); }
};

// Class 607. 1 Wechselfolge (dotted), the one separator pen of the Q1 configuration. Node text 1164 "Line types".
class TQClass_SubLayersQ1InterbeddingLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersQ1InterbeddingLines, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    TQClass_Line* Wechselfolge() const;
};

// Class 605. 1 SubLayersQ1InterbeddingParams, 2 SubLayersQ1InterbeddingLines (sort id 1). Node text 5866.
class TQClass_SubLayersQ1Interbedding : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersQ1Interbedding, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_SubLayersQ1InterbeddingParams* SubLayersQ1InterbeddingParams() const;
    TQClass_SubLayersQ1InterbeddingLines* SubLayersQ1InterbeddingLines() const;
};

// Class 274: 1 SubLayersQ1Layers, 2 SubLayersQ1Interbedding. No node of its own.
class TQClass_SubLayersQ1 : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersQ1, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_SubLayersQ1Layers* SubLayersQ1Layers() const;
    TQClass_SubLayersQ1Interbedding* SubLayersQ1Interbedding() const;
};

// Class 591: 1 SubLayersQ3Layers (sort id 1). No node of its own.
class TQClass_SubLayersQ3 : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersQ3, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_SubLayersQ3Layers* SubLayersQ3Layers() const;
};

// Class 608: 1 SubLayersR1Layers. No node of its own.
class TQClass_SubLayersR1 : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersR1, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_SubLayersR1Layers* SubLayersR1Layers() const;
};

// Class 629: 1 SubLayersZ1Symbols (sort id 1), 2 SubLayersZ1Layers (sort id 2). No node of its own.
class TQClass_SubLayersZ1 : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayersZ1, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_SubLayersZ1Symbols* SubLayersZ1Symbols() const;
    TQClass_SubLayersZ1Layers* SubLayersZ1Layers() const;
};

// Class 193. 1 DrawSubLayers (false), 2 ConfigType (slcft_empty), 3 SubLayersTARV, 4 SubLayersVELTAN,
// 5 SubLayersQ1, 6 SubLayersQ3 (q3 and me), 7 SubLayersR1, 8 SubLayersZ1 (z1, jemen, ENISO, sep3, OENB4400,
// ENISO002). Node text "Interbedding / Components" (5866, 3150), change 203.
class TQClass_SubLayers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SubLayers, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The settings of the configuration in force (see the table of the source).
    void TreeViewUI_CreateChildNodes() override;

    bool DrawSubLayers() const { return GetPVBoolean(1); }
    void SetDrawSubLayers(bool Value) { SetPVBoolean(1, Value); }
    TSubLayerConfigType ConfigType() const { return static_cast<TSubLayerConfigType>(GetPVByte(2)); }
    void SetConfigType(TSubLayerConfigType Value) { SetPVByte(2, static_cast<quint8>(Value)); }
    TQClass_SubLayersTARV* SubLayersTARV() const;
    TQClass_SubLayersVELTAN* SubLayersVELTAN() const;
    TQClass_SubLayersQ1* SubLayersQ1() const;
    TQClass_SubLayersQ3* SubLayersQ3() const;
    TQClass_SubLayersR1* SubLayersR1() const;
    TQClass_SubLayersZ1* SubLayersZ1() const;

    // The configuration of an object-type code (compared without case); slcft_empty for any other code.
    static TSubLayerConfigType ConfigTypeOfDesc(const QString& AObjectTypeDesc);
    void SetConfigTypeByDesc(const QString& AObjectTypeDesc);
    // SetConfigTypeByDesc, then the new ConfigType.
    TSubLayerConfigType GetConfigTypeByDesc(const QString& AObjectTypeDesc);
    // An empty line, then "display name [descriptor]" of each installed object type of the listed codes; the index
    // of the last line whose configuration is ConfigType, 0 when none is.
    int GetConfigTypeList(TStringList& AList) const;

    // The settings of the configuration in force; false, 0 or none where it has no such part.
    bool DrawAreaComponents() const;
    int AreaXOffset() const;
    TQClass_LayerBorders* AreaLayerBorders() const;
    bool DrawSymbolComponents() const;
    TQClass_SignOutLine* SymbolSignOutLine() const;
    int SymbolXOffset() const;
    int SymbolXWide() const;
    int SymbolYWide() const;

private:
    TQClass_SubLayersAreas* ActiveAreas() const;
    TQClass_SubLayersSymbols* ActiveSymbols() const;
};

// Class 181. 1 DrawLayers (true), 2 LogTRC (byte, 0: the standard of the layer data), 3 LogWidthAuto (true),
// 4 LogWidth (16-bit signed, 100), 5 MainLayers, 6 SubLayers. Node text 3130 "Graphical log", change 203.
class TQClass_LogLayers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogLayers, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The main layers and sub-layers only while DrawLayers.
    void TreeViewUI_CreateChildNodes() override;

    bool DrawLayers() const { return GetPVBoolean(1); }
    void SetDrawLayers(bool Value) { SetPVBoolean(1, Value); }
    quint8 LogTRC() const { return GetPVByte(2); }
    void SetLogTRC(quint8 Value) { SetPVByte(2, Value); }
    bool LogWidthAuto() const { return GetPVBoolean(3); }
    void SetLogWidthAuto(bool Value) { SetPVBoolean(3, Value); }
    qint16 LogWidth() const { return GetPVInt16(4); }
    void SetLogWidth(qint16 Value) { SetPVInt16(4, Value); }
    TQClass_MainLayers* MainLayers() const;
    TQClass_SubLayers* SubLayers() const;
};

} // namespace quarvo

// Fill signs as stored data: a graphic sign (class 103) holds a merged sign (101: the fill kind, the sign library and
// up to four main signs, a help sign and four additional sign numbers) and its colours (102). Drawing and the export
// of hatched areas belong to the graphics, which read these objects; here is what every owner stores and the few
// operations that build a sign from numbers. Nothing here raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "runtime/QuarvoLayerSigns.h"

#include <QString>

namespace quarvo {

// The descriptor of the default sign library, the sign table of every new merged sign; empty until the sign
// libraries are read.
inline QString DefaultSignTable;

// One sign reference (class 100): 1 Index (0: none), 2 Intensity (1 to 5; a loaded 0 or a value above 5 reads 1).
class TQClass_SingleSign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SingleSign, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterLoad() override;
    quint16 Index() const { return GetPVWord16(1); }
    void SetIndex(quint16 Value) { SetPVWord16(1, Value); }
    quint8 Intensity() const { return GetPVByte(2); }
    void SetIntensity(quint8 Value) { SetPVByte(2, Value); }
};

// The colours of a sign (class 102): 1 UserDefined, 2 BackColor (white), 3 SignColor (black), 4 Transparent,
// 5 PenWidth. Text 3086, image 68.
class TQClass_SignColors : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SignColors, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 68; }
    quint16 GetClassChangeMsg() const override { return 201; }
    bool UserDefined() const { return GetPVBoolean(1); }
    void SetUserDefined(bool Value) { SetPVBoolean(1, Value); }
    quint32 BackColor() const { return quint32(GetPVInt32(2)); }
    void SetBackColor(quint32 Value) { SetPVInt32(2, qint32(Value)); }
    quint32 SignColor() const { return quint32(GetPVInt32(3)); }
    void SetSignColor(quint32 Value) { SetPVInt32(3, qint32(Value)); }
    bool Transparent() const { return GetPVBoolean(4); }
    void SetTransparent(bool Value) { SetPVBoolean(4, Value); }
    quint8 PenWidth() const { return GetPVByte(5); }
    void SetPenWidth(quint8 Value) { SetPVByte(5, Value); }
};

// The signs of a fill (class 101): 1 SignType, 2 SignTab, 3-6 MainSign1-4, 7 HelpSign, 8-11 AddSign1-4. Text 1172,
// image 69.
class TQClass_MergedSign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MergedSign, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 69; }
    quint16 GetClassChangeMsg() const override { return 201; }

    // Every main sign and the help sign to index 0 and intensity 1, the additional signs to 0; kind and table stay.
    void Clear();
    TQLBT_FillType SignType() const { return static_cast<TQLBT_FillType>(GetPVByte(1)); }
    void SetSignType(TQLBT_FillType Value) { SetPVByte(1, quint8(Value)); }
    QString SignTab() const { return GetPVString(2); }
    void SetSignTab(const QString& Value) { SetPVString(2, Value); }
    // Main sign Idx for 1 to 4; any other Idx gives main sign 1.
    TQClass_SingleSign* MainSign(int Idx) const;
    TQClass_SingleSign* HelpSign() const { return GetObjectAs<TQClass_SingleSign>(7); }
    // How many of the four main signs have an index (gaps allowed).
    int MainSignC() const;
    // Additional sign Idx (1 to 4; any other Idx means 1).
    quint16 GetAddSign(int Idx) const;
    void SetAddSign(int Idx, quint16 ASign);
    int AddSignC() const;
};

// The frame key of a fill sign inside a layer query or a graphic symbol: the simple vector-sign frame.
class TQFrame_SimpleVectorSign : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_SimpleVectorSign, TQ_Quarvo)
};

// A fill sign (class 103): 1 SignDefs (sort 1), 2 Colors (sort 2). Image 30.
class TQClass_GraphicSign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicSign, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1009 "Background" inside a report header or layout (486, 246), 1561 "Fill" inside a layer-query part (189,
    // 757, 762, 768), 3593 "Column heading" inside the grain-size report settings (716, 725), else 3085 "Fill".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 30; }
    quint16 GetClassChangeMsg() const override { return 201; }
    TQClass_MergedSign* SignDefs() const { return GetObjectAs<TQClass_MergedSign>(1); }
    TQClass_SignColors* Colors() const { return GetObjectAs<TQClass_SignColors>(2); }
    // TQFrame_SimpleVectorSign inside a layer query or its sequence, layer or package (189, 768, 757, 762) or a
    // graphic symbol (144); else the frame registered for the class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // Only tclpo_PasteClass: every property and child copied from ClipClass; under the simple vector-sign frame the
    // two children then get sort id 0. Other options do nothing.
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;

    // A vector sign of the table: main sign 1 SignIdx, main sign 2 SignIdx2 (both intensity 3 when SignIdx2 is set,
    // else 1), the two colours, UserDefined set.
    void SetVectorSign(const QString& SignTab, quint16 SignIdx, quint32 SignCol, quint32 SignBCol, quint16 SignIdx2);
    // SetVectorSign with the legend sign's two indexes and colours.
    void BuildFromLegendSign(const QString& SignTab, const TLegendSign& LegendSign);
    // The signs and colours of the flat form (UserDefined set); kind and table stay. Only the first MainSignC main
    // signs and AddSignC additional signs are taken, a count above 4 read as 4 (records of older files and layer
    // data may carry more); additional signs keep their low 16 bits.
    void BuildFromDrawSign(const TDrawSign& ADrawSign);
    // A brush sign whose main sign 1 is 0.
    bool IsEmptySign() const;
    // Vector sign: not Transparent; brush sign: main sign 1 set and not Transparent.
    bool HasSolidHatch() const;
    // A vector sign with main sign 1 set, or any sign with a help sign.
    bool HasVectorSign() const;
    // BackColor for a vector sign, SignColor for a brush sign.
    TColor GetMasterColor() const;
    quint16 MainSignIndex() const;
    // The flat form that sign libraries and legends read: the four main signs in their places (index and
    // intensity) with MainSignC the number of those with an index, the help sign, the colours and transparency,
    // and AddSignC = the number of additional signs with a number, the first that many of them in order.
    TDrawSign DrawSign() const;
};

} // namespace quarvo

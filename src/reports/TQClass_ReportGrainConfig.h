// The settings of the four grain-size reports: the sieve and presieve analysis (captions of five columns), the
// hydrometer analysis (eight columns and the decimals of the diameter) and the line of grain-size parameters per
// sample (a text with macros and its width). Default captions come from the text tables in the interface language
// current at creation and are stored; a later language change leaves them as they are. The report layout writes
// the lines (TQClass_GraphicDrawReport::AddToGrain…Report).
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Font;
class TQClass_GraphicSign;

// Class 725, the sieve (child 14 of its report) or presieve (child 18) analysis: 1 Font (sort 1), 2 BasicCellWide
// (190), 3 DrawHeader (1; only 1 draws the caption line), 4-7 Row1-Row4, 8 BackGround (sort 2), 9 FontHeader (sort 3),
// 10 Row5.
class TQClass_ReportGrainConfigF : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportGrainConfigF, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 725;
    void InitProperties() override;
    // Text 5794 "Sieve analysis" as child 14 of its report, otherwise text 5695 "Presieve".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 288; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_Font* GetFont() const;
    quint16 BasicCellWide() const { return GetPVWord16(2); }
    void SetBasicCellWide(quint16 Value) { SetPVWord16(2, Value); }
    quint8 DrawHeader() const { return GetPVByte(3); }
    void SetDrawHeader(quint8 Value) { SetPVByte(3, Value); }
    // The caption of column 1..5; empty for another number.
    QString Row(int AColumn) const;
    void SetRow(int AColumn, const QString& Value);
    TQClass_GraphicSign* GetBackGround() const;
    TQClass_Font* GetFontHeader() const;
};

// Class 716, the hydrometer analysis: 1 Font (sort 1), 2 Decimals (2), 3 BasicCellWide (193), 4 DrawHeader (1),
// 5-12 Row1-Row8, 13 BackGround (sort 2), 14 FontHeader (sort 3).
class TQClass_ReportGrainConfigA : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportGrainConfigA, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 716;
    void InitProperties() override;
    void InitHelp() override {}
    // Text 5795 "Hydrometer analysis".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 290; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_Font* GetFont() const;
    quint8 Decimals() const { return GetPVByte(2); }
    void SetDecimals(quint8 Value) { SetPVByte(2, Value); }
    quint16 BasicCellWide() const { return GetPVWord16(3); }
    void SetBasicCellWide(quint16 Value) { SetPVWord16(3, Value); }
    quint8 DrawHeader() const { return GetPVByte(4); }
    void SetDrawHeader(quint8 Value) { SetPVByte(4, Value); }
    // The caption of column 1..8; empty for another number.
    QString Row(int AColumn) const;
    void SetRow(int AColumn, const QString& Value);
    TQClass_GraphicSign* GetBackGround() const;
    TQClass_Font* GetFontHeader() const;
};

// Class 726, the grain-size parameters: 1 Font (sort 1), 2 Params (grain-size and general-data macros), 3 Wide (350).
class TQClass_ReportGrainConfigMain : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportGrainConfigMain, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 726;
    void InitProperties() override;
    void InitHelp() override {}
    // Text 5389 "Particle size parameter".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 307; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The nearest parent graphic element.
    TObject* GetFrameInfoHandler() override;

    TQClass_Font* GetFont() const;
    QString Params() const { return GetPVString(2); }
    void SetParams(const QString& Value) { SetPVString(2, Value); }
    quint32 Wide() const { return GetPVWord32(3); }
    void SetWide(quint32 Value) { SetPVWord32(3, Value); }
};

} // namespace quarvo

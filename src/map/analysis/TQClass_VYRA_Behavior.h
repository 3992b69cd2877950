// The user's map behaviour: which layers a mouse selection reaches and in which colour selections show, how the
// quick search presents a found object, the search marker's colour, the units of distances and a few display
// switches. One small tree: TQClass_VYRA_Behavior with its five children. Property numbers, types and defaults are
// stored data. No operation raises: an unknown target-mode name gives tm_AllLayers, an unknown mode -1.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

namespace quarvo {

class TStringList;

// One byte in the stored settings.
enum class TTargetModeEnum : quint8 { tm_AllLayers = 0, tm_ActiveOnly = 1, tm_TopMost = 2 };
enum class TScaleUnitOptionEnum : quint8 { suo_UseMapUnitsystem = 0, suo_UseMetric = 1, suo_UseImperial = 2 };

// 1 InsertMode (byte, stored only), 2 TargetMode (tm_AllLayers), 3 Geometry (byte, stored only), 4 Color (the
// graphic editor's fixed selection colour at creation), 5 ShowOnlySelectionOutline (false).
class TQClass_VYRA_BehaviorSelection : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_BehaviorSelection, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 961;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;

    TTargetModeEnum TargetMode() const { return TTargetModeEnum(GetPVByte(2)); }
    void SetTargetMode(TTargetModeEnum AValue) { SetPVByte(2, quint8(AValue)); }
    TColor Color() const { return TColor(GetPVInt32(4)); }
    void SetColor(TColor AValue) { SetPVInt32(4, qint32(AValue)); }
    bool ShowOnlySelectionOutline() const { return GetPVBoolean(5); }
    void SetShowOnlySelectionOutline(bool AValue) { SetPVBoolean(5, AValue); }

    // The names of the three modes (texts 4998, 4997, 4872) in member order, the list emptied first.
    static void FillSelectionTargets(TStringList& AList);
    // The mode of that name, letter case ignored; tm_AllLayers for any other name.
    static TTargetModeEnum GetTargetModeEnumByName(const QString& AName);
    // The position of TargetMode among the names; -1 for a stored value outside them.
    int GetCurrentTargetModeIndex() const;
};

// 1 CrossColor (255, red).
class TQClass_VYRA_BehaviorSearchMarker : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_BehaviorSearchMarker, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 962;
    void InitProperties() override;
    QString GetUserClassName() const override;
    TColor CrossColor() const { return TColor(GetPVInt32(1)); }
    void SetCrossColor(TColor AValue) { SetPVInt32(1, qint32(AValue)); }
};

// 1 UseFlash (true), 2 UseSelect (false), 3 UseZoom (true), 4 ZoomPercent (75).
class TQClass_VYRA_BehaviorQuickSearch : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_BehaviorQuickSearch, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 968;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    bool UseFlash() const { return GetPVBoolean(1); }
    void SetUseFlash(bool AValue) { SetPVBoolean(1, AValue); }
    bool UseSelect() const { return GetPVBoolean(2); }
    void SetUseSelect(bool AValue) { SetPVBoolean(2, AValue); }
    bool UseZoom() const { return GetPVBoolean(3); }
    void SetUseZoom(bool AValue) { SetPVBoolean(3, AValue); }
    quint8 ZoomPercent() const { return GetPVByte(4); }
    void SetZoomPercent(quint8 AValue) { SetPVByte(4, AValue); }
    // The viewer zoom of UseZoom: ZoomPercent / 100.
    double ZoomFactor() const { return ZoomPercent() / 100.0; }
};

// 1 SourceFolder, 2 MappingShape, 3 MappingField (all empty). Checked only with the special function NetworkKolven.
class TQClass_VYRA_BehaviorSenSubMap : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_BehaviorSenSubMap, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1024;
    void InitProperties() override;
    QString GetUserClassName() const override;
    // With NetworkKolven, first failure wins: SourceFolder an existing folder (8212), MappingShape an existing file
    // (3692), MappingField not empty (8213). Without it always valid.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    QString SourceFolder() const { return GetPVString(1); }
    void SetSourceFolder(const QString& AValue) { SetPVString(1, AValue); }
    QString MappingShape() const { return GetPVString(2); }
    void SetMappingShape(const QString& AValue) { SetPVString(2, AValue); }
    QString MappingField() const { return GetPVString(3); }
    void SetMappingField(const QString& AValue) { SetPVString(3, AValue); }
};

// 1 ScaleUnitOption (suo_UseMapUnitsystem).
class TQClass_VYRA_BehaviorScaleOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_BehaviorScaleOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1376;
    void InitProperties() override;
    QString GetUserClassName() const override;
    TScaleUnitOptionEnum ScaleUnitOption() const { return TScaleUnitOptionEnum(GetPVByte(1)); }
    void SetScaleUnitOption(TScaleUnitOptionEnum AValue) { SetPVByte(1, quint8(AValue)); }
};

// 1 ShowScalebar (true), 2 VYRA_BehaviorSelection, 3 VYRA_BehaviorSeachMarker, 4 VYRA_BehaviorQuickSearch,
// 5 AntiAliasing (false), 6 FlashOnQOMHit (true), 7 VYRA_BehaviorSenSubMap, 8 VYRA_BehaviorScaleOptions,
// 9 InvertMouseWheel (false). The tree shows scale options, selection, quick search, search marker, and the
// object-map settings last, only with NetworkKolven.
class TQClass_VYRA_Behavior : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_Behavior, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 960;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    void TreeViewUI_CreateChildNodes() override;

    bool ShowScalebar() const { return GetPVBoolean(1); }
    void SetShowScalebar(bool AValue) { SetPVBoolean(1, AValue); }
    bool AntiAliasing() const { return GetPVBoolean(5); }
    void SetAntiAliasing(bool AValue) { SetPVBoolean(5, AValue); }
    bool FlashOnQOMHit() const { return GetPVBoolean(6); }
    void SetFlashOnQOMHit(bool AValue) { SetPVBoolean(6, AValue); }
    bool InvertMouseWheel() const { return GetPVBoolean(9); }
    void SetInvertMouseWheel(bool AValue) { SetPVBoolean(9, AValue); }

    TQClass_VYRA_BehaviorSelection* VYRA_BehaviorSelection() const;
    TQClass_VYRA_BehaviorSearchMarker* VYRA_BehaviorSeachMarker() const;
    TQClass_VYRA_BehaviorQuickSearch* VYRA_BehaviorQuickSearch() const;
    TQClass_VYRA_BehaviorSenSubMap* VYRA_BehaviorSenSubMap() const;
    TQClass_VYRA_BehaviorScaleOptions* VYRA_BehaviorScaleOptions() const;

    // The children in the order of the tree.
    std::vector<TQ_Quarvo*> TreeChildren() const;
};

// True while the configuration's special function NetworkKolven is on.
bool VYRA_NetworkKolvenEnabled();

} // namespace quarvo

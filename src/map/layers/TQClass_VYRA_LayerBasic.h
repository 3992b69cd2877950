// The stored part of every map layer: its kind, display name, visibility and the kernel layer's parameter text
// (class 687), with the quick-search settings below it (class 967), and what the layer kinds (TVYRALayerType and
// TVYRA_LoadMode of base/Q3_TC.h) share.
//
// Nothing here raises: an unknown kind gives an empty short text, an unknown document type gives lt_SHP.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

#include <memory>

namespace quarvo {

class TStringList;
class TGIS_Shape;
class TGIS_LayerVector;
class TQClass_VYRA_LayerElementarVector;

// What a list of field values attaches to a value when the shapes are wanted: the shape's id and its own copy of
// the shape, valid while the shape's layer lives. A list that carries them owns them.
class TVYRAListedShape : public TObject {
public:
    explicit TVYRAListedShape(qint64 AUid);
    ~TVYRAListedShape() override;
    qint64 Uid;
    std::unique_ptr<TGIS_Shape> Shape;
};
// Adds the value with a TVYRAListedShape of the id (not yet fetched); the list owns it from then on. A sorted list
// that ignores the repeated value keeps no object of it.
void AddListedShape(TStringList& AList, const QString& AValue, qint64 AUid);
// Fetches the shape of every TVYRAListedShape of the list from the layer, made editable. Run after the kernel's
// loop over the layer that listed them: fetching a shape inside it would break off its reading.
void FetchListedShapes(const TGIS_LayerVector& ALayer, const TStringList& AList);

// What the lists of field names attach to each name.
enum class TConnectedObject : quint8 { lo_TatukLayer, lo_ElementarLayer, lo_TatukField, lo_None };

// The word in parentheses ("(SHP)"), empty for the kinds that have none.
QString LayerTypeShortDescription(TVYRALayerType AType);
// The kinds whose layers hold shapes with fields.
bool IsVectorLayerType(TVYRALayerType AType);
// The kind of an archive document's file type (case ignored); lt_SHP when the type is not listed.
TVYRALayerType LayerTypeByADCType(const QString& AType);
// The bit of the kind in a 32-bit set of kinds.
constexpr quint32 LayerTypeBit(TVYRALayerType AType) {
    return quint32(1) << quint8(AType);
}

// Class 967: 1 SearchField ("SHORTNAME"), 2 UseQuickSearch (false). The owning vector layer is found among the
// parents; without one the field lists stay empty and nothing is searched.
class TQClass_VYRA_QuickSearchParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_QuickSearchParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 967;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 322; }

    QString SearchField() const { return GetPVString(1); }
    void SetSearchField(const QString& AValue) { SetPVString(1, AValue); }
    bool UseQuickSearch() const { return GetPVBoolean(2); }
    void SetUseQuickSearch(bool AValue) { SetPVBoolean(2, AValue); }

    TQClass_VYRA_LayerElementarVector* OwnerLayer() const;
    // The owning layer's field names, each with its field information.
    void GetFieldNames(TStringList& AList) const;
    bool CanQuickSearch() const;
    // The SearchField values of all shapes, duplicates kept, each with its shape (TVYRAListedShape, owned by the
    // list).
    void UpdatePrefetchedFieldValues(TStringList& AList) const;
    // Runs the map's quick-search behaviour on the shape; nothing without a map, its user settings or a shape.
    void DoQuickSearch(TGIS_Shape* AShape);
};

// Class 687: 1 LayerConfigString, 2 LayerType (lt_SHP), 3 DisplayName, 4 Active (true), 5 LegendExpanded (true),
// 6 Transparency (100), 7 ObjectsSelectable (true), 10 UseForMiniMap (false), 12 QuickSearchParams, 13 LabelsOnTop
// (true), 14 CodePage (0), 15 GUID (a new one in braces). 8 and 9 are not assigned.
class TQClass_VYRA_LayerBasic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_LayerBasic, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 687;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 316; }
    void InitHelp() override;

    // The parameter text with paths of the program-data folder in local form; SetLayerConfigString stores them
    // under the root macro (see the .cpp).
    QString LayerConfigString() const;
    void SetLayerConfigString(const QString& AValue);
    // The text as stored.
    QString StoredLayerConfigString() const { return GetPVString(1); }
    TVYRALayerType LayerType() const { return TVYRALayerType(GetPVByte(2)); }
    void SetLayerType(TVYRALayerType AValue) { SetPVByte(2, quint8(AValue)); }
    void SetLayerTypeByADCType(const QString& AType) { SetLayerType(LayerTypeByADCType(AType)); }
    QString LayerTypeShortDescription() const { return quarvo::LayerTypeShortDescription(LayerType()); }
    QString DisplayName() const { return GetPVString(3); }
    void SetDisplayName(const QString& AValue) { SetPVString(3, AValue); }
    bool Active() const { return GetPVBoolean(4); }
    void SetActive(bool AValue) { SetPVBoolean(4, AValue); }
    bool LegendExpanded() const { return GetPVBoolean(5); }
    void SetLegendExpanded(bool AValue) { SetPVBoolean(5, AValue); }
    quint8 Transparency() const { return GetPVByte(6); }
    void SetTransparency(quint8 AValue) { SetPVByte(6, AValue); }
    bool ObjectsSelectable() const { return GetPVBoolean(7); }
    void SetObjectsSelectable(bool AValue) { SetPVBoolean(7, AValue); }
    bool UseForMiniMap() const { return GetPVBoolean(10); }
    void SetUseForMiniMap(bool AValue) { SetPVBoolean(10, AValue); }
    // Published without storage: always false, setting it has no effect.
    bool RequestVisibleDataOnly() const { return false; }
    void SetRequestVisibleDataOnly(bool) {}
    TQClass_VYRA_QuickSearchParams* QuickSearchParams() const;
    bool LabelsOnTop() const { return GetPVBoolean(13); }
    void SetLabelsOnTop(bool AValue) { SetPVBoolean(13, AValue); }
    quint32 CodePage() const { return GetPVWord32(14); }
    void SetCodePage(quint32 AValue) { SetPVWord32(14, AValue); }
    QString GUID() const { return GetPVString(15); }
    void SetGUID(const QString& AValue) { SetPVString(15, AValue); }
};

// The path folding of stored parameter texts, over the program-data folder D and the sign library C = D +
// "CGMLIB\": writing replaces C with its backslashes written four times by C, then D by "$%QUARVOROOT$\"; reading
// replaces the macro by D, then C by C with its backslashes written four times. Either delimiter matches a folder
// delimiter of D; case is ignored.
QString FoldLayerConfigPaths(const QString& AText, const QString& AProgramDataFolder);
QString UnfoldLayerConfigPaths(const QString& AText, const QString& AProgramDataFolder);

// The parameter text with the values of the keys ending in "Color" in the web map's form "$RRGGBB": a CSS basic
// colour name, "r:g:b" in decimal, or the kernel's "$BBGGRR" (padded to six digits). Other lines stay.
QString StyleLayerConfigText(const QString& AText);

} // namespace quarvo

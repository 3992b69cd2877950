// The symbol of an element: TQClass_SingleSymbol names one symbol (library or pseudo-library descriptor, number,
// angle), TQClass_GraphicSymbol adds the fill sign and outline pen it is drawn with, and the preparations of that pair
// from the log pictures of samples, consistencies and groundwater levels.
//
// The pseudo-libraries "$Consistency", "$Sampletypes" and "$Groundwater" (matched without regard to case) stand for
// the marks the sign registry draws by its own rules; their symbols are never rotated.
//
// The groundwater symbol table maps the 22 groundwater symbols to the pairs (layer-description standard,
// groundwater kind) they draw and the offset they are drawn at. Nothing here raises: a symbol outside 0 to 21 has no
// row.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

#include <QLatin1String>
#include <QString>

#include <array>

namespace quarvo {

class TQClass_GraphicSign;
class TQClass_Line;
class TQClass_SignOutLine;
class TSVO_GWaterPic;
class TSVO_SamplePic;
struct TConsistencyRef;

inline constexpr QLatin1String ConsistencySymbolLibDescriptor{"$Consistency"};
inline constexpr QLatin1String SampleTypesSymbolLibDescriptor{"$Sampletypes"};
inline constexpr QLatin1String GroundwaterSymbolLibDescriptor{"$Groundwater"};
// The built-in empty library of the symbol registry.
inline constexpr QLatin1String BuiltInSymbolLibDescriptor{"$TSISYTB"};

// One row of the groundwater symbol table: the offset in world units and up to three pairs of standard code and
// groundwater kind, the first of which the symbol draws (-1 ends the pairs).
struct TGroundwaterSymbolRow {
    int Symbol;
    int OffsetX;
    int OffsetY;
    std::array<std::array<int, 2>, 3> Pairs;
};
inline constexpr int GroundwaterSymbolCount = 22;
// The row of the symbol; none outside 0 to 21.
const TGroundwaterSymbolRow* GroundwaterSymbolRow(int ASymbol);
// The symbol of the last row that holds the pair (AStandard, AKind); when none does, that of the last row holding
// (0, AKind); else 0.
int GroundwaterSymbolOf(int AStandard, int AKind);

// Class 143: 1 Index (unsigned 16-bit, 1), 2 SymbTab ("QUARDEF"), 3 SymbolAngle (unsigned 16-bit, tenths of a degree,
// 0), 4 ScaleRotatedSymbol (true).
class TQClass_SingleSymbol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SingleSymbol, TQ_Quarvo)
public:
    static constexpr quint16 UserSymbolClassID = 648;

    void InitProperties() override;
    // Text 1061 "Symbol".
    QString GetUserClassName() const override;
    // 173 inside a user symbol (class 648), else 32.
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 209; }

    quint16 Index() const { return GetPVWord16(1); }
    void SetIndex(quint16 Value) { SetPVWord16(1, Value); }
    QString SymbTab() const { return GetPVString(2); }
    void SetSymbTab(const QString& Value) { SetPVString(2, Value); }
    quint16 SymbolAngle() const { return GetPVWord16(3); }
    void SetSymbolAngle(quint16 Value) { SetPVWord16(3, Value); }
    bool ScaleRotatedSymbol() const { return GetPVBoolean(4); }
    void SetScaleRotatedSymbol(bool Value) { SetPVBoolean(4, Value); }

    bool IsConsistencySymbol() const;
    bool IsSampleTypesSymbol() const;
    bool IsGroundwaterSymbol() const;
    // False for the three pseudo-libraries.
    bool UseSymbolAngle() const;
    // An angle in tenths of a degree as 0 to 3599: reduced modulo 3600 when its magnitude is 3600 or more, then 3600
    // added when negative.
    static quint16 ConvertAngleToWord(int AAngle);
};

// Class 144: 1 SymbolDefs (the symbol, sort 1), 2 SignOutLine (fill sign and outline, sort 2; a symbol fill when
// newly created).
class TQClass_GraphicSymbol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicSymbol, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 2494 "Properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // The symbol's node; then for the consistency symbol 43 and the sample kind 0 the fill sign and outline nodes,
    // for the other consistency and sample symbols the outline node only, for every other symbol the whole
    // sign-and-outline node.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_SingleSymbol* SymbolDefs() const;
    TQClass_SignOutLine* SignOutLine() const;

    // The sample kind of the picture as a "$Sampletypes" symbol with LineType as outline; kind 0 takes the picture's
    // fill sign in SgnTabDesc (its sign colour, or with neither main sign nor changed colours its back colour,
    // becoming the line colour), kind 8 the library symbol SymbolNr of SymTabDesc as first main sign.
    void PrepareFromSample(const TSVO_SamplePic& SamplePic, const QString& SgnTabDesc, const QString& SymTabDesc,
                           const TQClass_Line& LineType);
    // The consistency code as a "$Consistency" symbol with LineType as outline; code 43 takes the reference's fill
    // sign in SgnTabDesc.
    void PrepareFromConsistency(const TConsistencyRef& ConsistencyRef, const QString& SgnTabDesc,
                                const TQClass_Line& LineType);
    // The "$Groundwater" symbol of (Language, the picture's kind) with LineType as outline and a solid fill of the
    // picture's colour (with SymbolColorFromDictionary and a colour other than -1; the outline then takes it too),
    // else of the line colour.
    void PrepareFromGroundwater(const TSVO_GWaterPic& GWaterPic, int Language, const TQClass_Line& LineType,
                                bool SymbolColorFromDictionary);

private:
    void CopyOutLine(const TQClass_Line& LineType);
};

} // namespace quarvo

// The two graphic elements that exist only for cross-sections: the distance ruler, a band with one text per object
// (class 850), and the horizontal scale bar (class 1321). Both draw themselves as plain rectangles, lines and texts
// produced through the document's IQuarvoGraphic (DRAW_GetElementList), which is also what remains of them when a
// section is broken off. Without a reachable document nothing is produced; nothing here raises.
#pragma once

#include "document/TQ_GraphicElementar.h"

namespace quarvo {

class TQClass_SectionHorScale;
class TQClass_SectionObjectInfo;

// Class 850, kind QLOT_DrawSectionObjectInfo (53): 1 Basic, 2 SectionObjectInfo.
class TQClass_DrawSectionObjectInfo : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawSectionObjectInfo, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 850;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    // Not copyable.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    bool DRAW_UseDrawElements() const override { return true; }
    // The frame, the caption at the left, then each object text at its position (midway to the next one between
    // objects) with a separator line per object between objects.
    void DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System* World, quint8 Layer) override;
    // Width 20, depths 0 to 0.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    // Text 8837 "Distance ruler"; the user class name is the element name, else that text.
    QString GetObjName() const override;
    QString GetUserClassName() const override;
    // With a loaded object: the object type's parameters, then "Calculated parameters" ("CALCPARS") with the
    // distance to the next object, the object distance and the projection distance that the arrangement fills in.
    // Nothing without one; always true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    TQClass_SectionObjectInfo* GetSectionObjectInfo() const;

    // The font's line height in page units at the last drawing with a coordinate system.
    int FLastTextHeight = 0;
};

// Class 1321, kind QLOT_DrawSectionHorScale (46): 1 Basic, 2 SectionHorScale.
class TQClass_DrawSectionHorScale : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawSectionHorScale, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 1321;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The base rectangle widened by 100 left and right and 50 above and below.
    TRect CalculateScreenRefreshRectangle() override;
    bool DRAW_UseDrawElements() const override { return true; }
    // Base line, ticks and labels (the last one with the unit), and the segments of the rectangle style.
    void DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System* World, quint8 Layer) override;
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    // The bar's world length (a rounded step at least MinWidth long, km or mi above 1000 m or 5280 ft) and its
    // length in page units, then the base calculation.
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    // Text 3239 "Horizontal scale"; the user class name is the element name, else that text.
    QString GetObjName() const override;
    QString GetUserClassName() const override;
    TQClass_SectionHorScale* GetSectionHorScale() const;

    double FDisplayWorldUnits = 0;
    int FDisplayLength = 0;
    QString FFinalUnitSymbol;
};

} // namespace quarvo

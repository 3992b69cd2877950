// The graphic legend element (class 485, kind QLOT_DrawGraphicLegend): shows the legend entries of another element
// of the layout (named by SourceElementName, or the enclosing object frame) in a framed block of columns and rows.
// Its calculation copies and measures the source's entries, lays them out and grows the element to fit; its drawing
// is a list of rectangles, lines, texts and symbols that the document builds.
//
// Nothing here raises for a missing source: the calculation leaves CalcOK false and the problem information names
// the reason.
#pragma once

#include "document/TQ_GraphicElementar.h"

#include <memory>

namespace quarvo {

class TQClass_GraphicLegend;
class TQClass_LegendItems;

// Class 485: 1 Basic (position object, sort 1), 2 GraphicLegend (the legend settings, sort 2).
class TQClass_DrawGraphicLegend : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawGraphicLegend, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 485;
    ~TQClass_DrawGraphicLegend() override;

    // ---- run-time fields ----
    // The working copy of the source's entries with their measured sizes and rectangles.
    std::unique_ptr<TQClass_LegendItems> m_RuntimeLegendItems;
    // The legend block in page units.
    TRect m_Rahmen;
    // The horizontal corrections that place the block inside the element.
    qint32 m_XDiff1 = 0;
    qint32 m_XDiff2 = 0;

    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    // Element 2698, position object 2700.
    void InitHelp() override;
    // The element name, else text 1335 "Legend".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 186; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The legend options.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    quint8 GetCalculationLevel() const override { return 1; }
    QString GetLink_LinkToName() const override;
    // The frame-object problems, then 3868/3869 without a source name, 3870/3871 when the source gives no entries.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    // Not for an empty name; else the link name without regard to case.
    bool Link_IsLinkedTo(const QString& ALinkToName) const override;
    bool DRAW_UseDrawElements() const override { return true; }
    void DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System* World, quint8 Layer) override;
    void CalcDraw(TQuarvoDC* CalcDC) override;
    void CalcDraw() override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    QString GetObjName() const override;
    // Recalculates on the canvas when the enclosing group says its legends need it.
    void CheckLegendCalcDraw() override;

    TQClass_GraphicLegend* GetGraphicLegend() const;
    // The entry list of the linked element; none without that element, its interface or a list.
    TQClass_LegendItems* FindLegendItems();
    // The corrections of the block of width W inside the element, by the legend's Align.
    void AlignBlock(int W);
};

} // namespace quarvo

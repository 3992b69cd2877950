// The text element (class 166, kind QLOT_DrawText): a plain or rich text on a layout, one line or several,
// horizontal, vertical or at any angle, with its font, background, frame border and the lines between its rows.
// It measures itself (a wrapped text gets its height, any other its width and height from the text) and keeps its
// alignment point in place when its size changes.
//
// It is also the text-output service of the graphics: other elements create a temporary text, prepare it
// (PrepareSimpleText), and let it measure and draw their texts with the rules of a layout text (the second block of
// operations below, in TQClass_DrawTextOutput.cpp). Those operations leave the temporary element's position, text
// parameters and font changed unless a restore is named. In the portal a text can be written as an HTML block.
//
// Calculation and drawing run on one thread at a time. A failure during measurement or drawing releases the
// selected font and restores the font colour and alignment before the exception travels on.
#pragma once

#include "definitions/TQClass_Font.h"
#include "document/TQ_GraphicElementar.h"
#include "ui/richtext/IQuarvoRichTextFormat.h"

namespace quarvo {

class TQClass_TextFrame;
class TQClass_TextOut;
class TQClass_TextParams;

// The background of an opaque text is drawn as a shape (on) or by the device behind each character (off).
inline bool OpaqueRect = true;

// How the portal renders a text.
enum class TTextRenderType : quint8 { ptro_image, ptro_html };
QUARVO_ENUM_RANGE(TTextRenderType, ptro_image, ptro_html)

// Class 887: 1 TextRenderType (byte, ptro_image). Text 4126 "Portal options", image 190, change message 293.
class TQClass_QLTextRenderOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLTextRenderOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 887;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 190; }
    quint16 GetClassChangeMsg() const override { return 293; }
    TTextRenderType TextRenderType() const { return static_cast<TTextRenderType>(GetPVByte(1)); }
    void SetTextRenderType(TTextRenderType Value) { SetPVByte(1, quint8(Value)); }
};

// Class 166: 1 Basic (position object, sort 1), 2 TextO (text output: text parameters, font, frame; sort 2),
// 5 TextRenderOptions (sort 0). Numbers 3 and 4 stay free for the variable text.
class TQClass_DrawText : public TQClass_GraphicElementar, public IQuarvoRichTextFormat {
    QUARVO_CLASS(TQClass_DrawText, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 166;
    // The measured minimum width of a wrapped horizontal text.
    static constexpr int WrappedMinXWide = 10;
    // The layout height of a rich text; a text that needs more gets height 0.
    static constexpr int RTFLayoutHeight = 10000;

    // Releases every quick-view reference bound to the text.
    ~TQClass_DrawText() override;

    // ---- run-time fields, never stored ----
    QString OutPutText;
    bool OutScreenOnly = false;
    TQLBT_TextPol AnglePoly{};
    qint32 AlignX = 0;
    qint32 AlignY = 0;
    bool BuildExpGroup = false;
    qint32 SitePlanSceneOffsetX = 0;
    qint32 SitePlanSceneOffsetY = 0;

    // ---- inherited operations ----
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    // Element 1110, position object 1111, text output 1113, text parameters 1118, font 1129.
    void InitHelp() override;
    // The element name, else the text (the plain text of a rich text) with backslash, CR, LF and tab as blanks,
    // cut to 30 characters followed by "..." when longer.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A pasted text element (this class or a descendant) gives its text output and render options.
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;
    // The inherited nodes; with portal output the render options under the text output's node.
    void TreeViewUI_CreateChildNodes() override;
    // The text parameters.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    TQClass_Font* GetFont() const override;
    // The frame rectangle.
    TRect CalculateScreenRefreshRectangle() override;
    void IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                         TQL_DrawOptions DrawOpt) override;
    // Nothing in the portal's HTML output when the text renders as HTML; else IntDrawToDevice.
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The base drag rectangles, each stored point first turned back from the alignment point to the corner.
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;
    // Measures the text on CalcDC (the render canvas, else the reference canvas, when none is given).
    void CalcDraw(TQuarvoDC* CalcDC) override;
    // CalcDraw on the render canvas.
    void CalcDraw() override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    // The base record, then point 1 moved to the alignment point.
    void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) override;
    // Never scaled vertically; horizontally only when wrapped at angle 0 (style bits 16 and 8).
    void CheckStyle() override;
    QString GetObjName() const override { return QStringLiteral("Text"); }
    // The absolutely positioned HTML block of the text; empty unless it renders as HTML. Every attribute value is
    // escaped.
    QString PORTAL_RenderDiv(TWO_System* World) override;
    QString PORTAL_RenderText() override;
    // Releases the quick-view references bound to the text, then the inherited answer.
    bool BeforeUserDelete() override;

    // ---- quick view: the content configuration (TQClass_QVC_TextSelElement) ----
    // The text itself when AllowQuickConfig is set and Config is a content configuration; none otherwise.
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    // For a content configuration bound to this text: its Text and AsRTF from the text parameters; true.
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    // For a content configuration bound to this text: the text parameters' Text from it, then CalcDrawCanvas.
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;
    // Adds a reference named with the user class name (no detail) when the kind is in ElementTypes, the text lies
    // in a visible layer and it handles Config.
    void QView_AddElementReferences(TQ_Quarvo* Config, const TQL_OTypes& ElementTypes,
                                    TQ_Quarvo* QVC_ElementReferences) override;

    // ---- new virtual operations ----
    // Fills OutPutText and OutScreenOnly; with ForDrawToDevice a text already prepared is kept.
    virtual void GetOutPutText(bool ForDrawToDevice);
    virtual TColor GetConditionFontColor();

    // ---- own operations ----
    TQClass_TextOut* GetTextOut() const;
    TQClass_TextParams* GetTextParams() const;
    TQClass_TextFrame* GetTextFrame() const;
    TQClass_QLTextRenderOptions* GetTextRenderOptions() const;
    // ExtR enlarged by the frame's margins.
    TRect GetTextFrameRectangle() const;
    // The top-left corner of an alignment point.
    void PosPoint2XY(int PosPX, int PosPY, int& AX, int& AY) const;
    bool IstEinzeilig() const;
    bool UseRectangleExtension() const;
    // Measures OutPutText (the font selected by the caller for a plain text) and sets the element's size.
    void CalcExtention(TQuarvoDC* CalcDC, TWO_System* World, int& RTextXWide, int& RTextYWide, int& MLineTextXWide);
    // Keeps the alignment point where it was before the size changed from (OldXWide, OldYWide).
    void KorrAlign(int OldXWide, int OldYWide);

    // ---- IQuarvoRichTextFormat: the font's values (empty, 0 or false without a font) ----
    QString RichTextFontName() const override;
    int RichTextFontSize() const override;
    bool RichTextBold() const override;
    bool RichTextItalic() const override;
    bool RichTextUnderline() const override;
    bool RichTextStrikeOut() const override;
    quint16 RichTextAlign() const override;
    TColor RichTextFontColor() const override;
    TColor RichTextBackColor() const override;
    bool RichTextTransparent() const override;

    // ---- the text-output service ----
    // The parent link (not the owner), the layer, plain text, and a copy of AFont when given.
    void PrepareSimpleText(TQ_Quarvo* AParentQuarvo, quint8 Layer, const TQClass_Font* AFont);
    // Position, layer, fixed style, text, font and alignment; then CalcDraw and CalcWorldCoord.
    void SetProperties(int XPos, int YPos, quint8 Layer, const QString& AText, quint16 AAlign,
                       const TQClass_Font* AFont, TQuarvoDC* CalcDC);
    // The extent of AText at the current word break; the caller has selected the font. AXWide comes in as the
    // width to wrap at.
    void CalcTextExtentionNoWordBreak(TQuarvoDC* CalcDC, TWO_System* World, const QString& AText, int& AXWide,
                                      int& AYWide);
    // AText wrapped at GivenXWide: the widest line and the height.
    void CalcTextExtentionWordBreak(TQuarvoDC* CalcDC, TWO_System* World, const QString& AText, int GivenXWide,
                                    int& AXWide, int& AYWide);
    // The height of one line: "WgÄ" wrapped at 10000.
    int CalcTextHeight(TQuarvoDC* CalcDC, TWO_System* World);
    // The extent of TheText placed at an alignment point by the font's alignment.
    TRect CalcTextExtentionAligned(TQuarvoDC* DC, TWO_System* World, quint16 Align, bool WordBreak, int AlignedX,
                                   int AlignedY, const QString& TheText);
    // TextAlign is Align for the call and restored afterwards; without DrawDC the render context is used. Draws
    // unless CalcExtentionOnly; the extent.
    TRect AlignedTextOut(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World, const TQL_DrawOptions& DrawOpt,
                         quint16 Align, bool WordBreak, int AlignedX, int AlignedY, const QString& TheText,
                         bool CalcExtentionOnly);
    TRect AlignedTextOutFontAlign(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                  const TQL_DrawOptions& DrawOpt, bool WordBreak, int AlignedX, int AlignedY,
                                  const QString& TheText, bool CalcExtentionOnly);
    // TheText placed inside DestRect by Align (restored afterwards) and drawn.
    void RectangleTextOut(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World, const TQL_DrawOptions& DrawOpt,
                          quint16 Align, bool WordBreak, const TRect& DestRect, const QString& TheText);
    void RectangleTextOutFontAlign(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                   const TQL_DrawOptions& DrawOpt, bool WordBreak, const TRect& DestRect,
                                   const QString& TheText);
    // TheText at a point, placed by its angle and alignment; nothing for an empty text.
    void PointTextOut(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World, const TQL_DrawOptions& DrawOpt,
                      int X, int Y, const QString& TheText);
    // The box, in world units, that PointTextOut fills with TheText at the point; nothing is drawn. An empty
    // rectangle at the point for an empty text.
    TRect PointTextRect(TQuarvoDC* DrawDC, TWO_System* World, const TQL_DrawOptions& DrawOpt, int X, int Y,
                        const QString& TheText);
    // The top-left corner of PointTextOut's box of w by h at (X, Y) for the font's angle and alignment.
    void PointTextOrigin(int X, int Y, int w, int h, int& L, int& T) const;

protected:
    // The line-break convention on OutPutText: a backslash is a line break, the characters 16 and 17 are literal
    // backslashes (in a rich text inside its text runs).
    void ApplyTextLineBreaks();
    // With portal output: the render options as a node under the text output's node.
    void TreeViewUI_AddRenderOptionsNode();

private:
    // The measured extents of the last CalcExtention.
    int FRTextXWide = 0;
    int FRTextYWide = 0;
    int FMLineTextXWide = 0;

    // The layout version of the document below which vertical texts get the legacy correction in their first
    // calculation.
    bool NeedsLegacyVerticalCorrection() const;
    void LegacyVerticalCorrection(int w, int h);
    // The rotated box of (w, h) about (MidX, MidY) into AnglePoly, the reference point into AlignX/AlignY; the
    // bounding rectangle.
    TRect CalcRotatedBox(int w, int h, int MidX, int MidY);
    bool NeedsBackground() const;
    void DrawBackground(TQuarvoDC* DrawDC, TQ_Quarvo* Group, TWO_System* World);
    void DrawFrameBorder(TQuarvoDC* DrawDC, TQ_Quarvo* Group, TWO_System* World, const TQL_DrawOptions& DrawOpt);
    void DrawPlainText(TQuarvoDC& DC, TQ_Quarvo* Group, TWO_System* World, const TQL_DrawOptions& DrawOpt,
                       const QString& AText);
    void DrawRTFText(TQuarvoDC& DC, TWO_System* World, const TQL_DrawOptions& DrawOpt);
    // The RTF height laid out at XWide, in page units; 0 above 9999.
    int MeasureRTFHeight(TQuarvoDC* CalcDC) const;
    void ReplaceRTFBackslashes();
};

} // namespace quarvo

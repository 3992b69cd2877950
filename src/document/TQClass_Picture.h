// The picture settings of picture elements, layout-list pictures, report picture columns and the stored thumbnail of
// a layout: the picture (class 147) with its data source (class 203), which holds the kind of picture and its bytes,
// and the prepared drawable object built from them.
//
// The picture has the drawing options (204), the portal link (877) and the bar-code options (1043) as children. The
// effects child 4 (894 with shadow, colouring, vignette and transparency) is declared only when stored data holds
// it, so a new picture has none; the effect hooks apply it to the prepared picture container.
//
// Preparing builds a picture container for raster pictures (gpt_mcm) and a graphic document (class 135) for nested
// graphics (gpt_quarvo). Metafiles cannot be decoded here: their kind and bytes are kept unchanged and preparing
// one raises 2816, so that the element shows its error frame. Any other preparation error empties the kind
// (gpt_empty), frees the prepared object and passes on. Nested graphics may hold pictures of graphics again (a layout can contain itself):
// more than MaxNestedGraphicDepth of them prepared inside each other raise 2816.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <memory>

class QIODevice;

namespace quarvo {

class TQClass_Line;
class TQClass_QLConditionLinks;
class TQuarvoDC;
class TSJPGImage;
class TQuarvoStream;
class TWO_System;
struct TQL_DrawOptions;

// Nested graphic documents prepared inside each other at most.
inline constexpr int MaxNestedGraphicDepth = 16;

// The key under which the property pages find the page of a data source inside a variable picture.
class TQFrame_VarPictureDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_VarPictureDataSource, TQ_Quarvo)
};

// Class 742: 1 CreateFromURL (false); stored only.
class TQClass_PictureCreateFromURL : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureCreateFromURL, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 742;
    void InitProperties() override;
    // Text 3167 "Presentation options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 202; }
    bool CreateFromURL() const { return GetPVBoolean(1); }
    void SetCreateFromURL(bool Value) { SetPVBoolean(1, Value); }
};

// Class 204: 1 Transparent (false), 2 MonochromeColor (0, stored only), 3 KeepAspect (true), 4 TransparentByColor
// (false), 5 TransparentColor ($FFFFFF), 6 QuarvoObjectLineStyle (the pen of class data).
class TQClass_PictureDrawOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureDrawOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 204;
    void InitProperties() override;
    // Text 3167 "Presentation options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 201; }
    // The node of the class-data pen, only while the owning picture's source is the class data of the object.
    void TreeViewUI_CreateChildNodes() override;
    bool Transparent() const { return GetPVBoolean(1); }
    void SetTransparent(bool Value) { SetPVBoolean(1, Value); }
    qint32 MonochromeColor() const { return GetPVInt32(2); }
    void SetMonochromeColor(qint32 Value) { SetPVInt32(2, Value); }
    bool KeepAspect() const { return GetPVBoolean(3); }
    void SetKeepAspect(bool Value) { SetPVBoolean(3, Value); }
    bool TransparentByColor() const { return GetPVBoolean(4); }
    void SetTransparentByColor(bool Value) { SetPVBoolean(4, Value); }
    TColor TransparentColor() const { return TColor(GetPVInt32(5)); }
    void SetTransparentColor(TColor Value) { SetPVInt32(5, qint32(Value)); }
    TQClass_Line* QuarvoObjectLineStyle() const;
    // SRCAND ($8800C6) for Transparent, else SRCCOPY ($CC0020).
    quint32 RasterOperation() const { return Transparent() ? 0x8800C6u : 0xCC0020u; }
};

// Class 877: 1 MFrameObjIndex (16-bit unsigned, 1), 2 QLConditionLinks (573, sort position 1).
class TQClass_QLPortalLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLPortalLink, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 877;
    void InitProperties() override;
    // Text 5820 "Portal link".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 253; }
    quint16 GetClassChangeMsg() const override { return 203; }
    quint16 MFrameObjIndex() const { return GetPVWord16(1); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(1, Value); }
    TQClass_QLConditionLinks* QLConditionLinks() const;
};

// Class 895: 1 DrawShadow (false), 2 XOffset (20), 3 YOffset (20), 4 Alpha (200), 5 Color (0).
class TQClass_PictureEffectShadow : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureEffectShadow, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 895;
    void InitProperties() override;
    // Text 8851 "Shadow".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 4; }
    quint16 GetClassChangeMsg() const override { return 217; }
    bool DrawShadow() const { return GetPVBoolean(1); }
    void SetDrawShadow(bool Value) { SetPVBoolean(1, Value); }
    qint16 XOffset() const { return GetPVInt16(2); }
    void SetXOffset(qint16 Value) { SetPVInt16(2, Value); }
    qint16 YOffset() const { return GetPVInt16(3); }
    void SetYOffset(qint16 Value) { SetPVInt16(3, Value); }
    quint8 Alpha() const { return GetPVByte(4); }
    void SetAlpha(quint8 Value) { SetPVByte(4, Value); }
    TColor Color() const { return TColor(GetPVInt32(5)); }
    void SetColor(TColor Value) { SetPVInt32(5, qint32(Value)); }
    // The value the property page edits: 255 - Alpha.
    quint8 GUIAlpha() const { return quint8(~Alpha()); }
    void SetGUIAlpha(quint8 Value) { SetAlpha(quint8(~Value)); }
};

// Class 847: 1 Coloring (false), 2 Hue (0), 3 Saturation (239), 4 Brightness (16-bit signed, 0).
class TQClass_PictureEffectColoring : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureEffectColoring, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 847;
    void InitProperties() override;
    // Text 8863 "Coloring".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 68; }
    quint16 GetClassChangeMsg() const override { return 218; }
    bool Coloring() const { return GetPVBoolean(1); }
    void SetColoring(bool Value) { SetPVBoolean(1, Value); }
    quint8 Hue() const { return GetPVByte(2); }
    void SetHue(quint8 Value) { SetPVByte(2, Value); }
    quint8 Saturation() const { return GetPVByte(3); }
    void SetSaturation(quint8 Value) { SetPVByte(3, Value); }
    qint16 Brightness() const { return GetPVInt16(4); }
    void SetBrightness(qint16 Value) { SetPVInt16(4, Value); }
};

// Class 896: 1 DrawVignette (false), 2 Dimension (16-bit signed, 10).
class TQClass_PictureEffectVignette : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureEffectVignette, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 896;
    void InitProperties() override;
    // Text 8872 "Vignette".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 69; }
    quint16 GetClassChangeMsg() const override { return 219; }
    bool DrawVignette() const { return GetPVBoolean(1); }
    void SetDrawVignette(bool Value) { SetPVBoolean(1, Value); }
    qint16 Dimension() const { return GetPVInt16(2); }
    void SetDimension(qint16 Value) { SetPVInt16(2, Value); }
};

// Class 1167: 1 UseTransparency (false), 2 Transparency (255).
class TQClass_PictureEffectTransparency : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureEffectTransparency, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1167;
    void InitProperties() override;
    // Text 4916 "Transparency".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 450; }
    quint16 GetClassChangeMsg() const override { return 220; }
    bool UseTransparency() const { return GetPVBoolean(1); }
    void SetUseTransparency(bool Value) { SetPVBoolean(1, Value); }
    quint8 Transparency() const { return GetPVByte(2); }
    void SetTransparency(quint8 Value) { SetPVByte(2, Value); }
    // The value the property page edits: 255 - Transparency.
    quint8 GUITransparency() const { return quint8(~Transparency()); }
    void SetGUITransparency(quint8 Value) { SetTransparency(quint8(~Value)); }
};

// Class 894: 1 UseEffects (false); 2 EffectShadow (sort 3), 3 EffectColoring (sort 2), 4 EffectVignette (sort 4),
// 5 EffectTransparency (sort 1).
class TQClass_PictureEffects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureEffects, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 894;
    void InitProperties() override;
    // Text 8849 "Effects".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 85; }
    quint16 GetClassChangeMsg() const override { return 216; }
    // The nodes of the four effects, only while UseEffects is set.
    void TreeViewUI_CreateChildNodes() override;
    bool UseEffects() const { return GetPVBoolean(1); }
    void SetUseEffects(bool Value) { SetPVBoolean(1, Value); }
    TQClass_PictureEffectShadow* EffectShadow() const { return GetObjectAs<TQClass_PictureEffectShadow>(2); }
    TQClass_PictureEffectColoring* EffectColoring() const { return GetObjectAs<TQClass_PictureEffectColoring>(3); }
    TQClass_PictureEffectVignette* EffectVignette() const { return GetObjectAs<TQClass_PictureEffectVignette>(4); }
    TQClass_PictureEffectTransparency* EffectTransparency() const {
        return GetObjectAs<TQClass_PictureEffectTransparency>(5);
    }
};

// Class 203. 1 PictureType (byte, gpt_empty), 2 PictureSubType (byte, qifmt_unknown), 3 DataSourceName (text),
// 4 PictureData (stream, none), 5 VarPictureSource (byte, gvps_file), 6 PictureADCLink (byte, gpadcl_location),
// 7 PictureSourceMacro (text), 8 MacroTRC (byte, 0), 9 PrintIcon (false), 10 MacroDataSource (text),
// 11 ShowSingleDocOnEveryPage (true).
class TQClass_PictureDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureDataSource, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Takes the source's current archive document (not owned).
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Text 3141 "Data source".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TGraphPictureType PictureType() const { return static_cast<TGraphPictureType>(GetPVByte(1)); }
    void SetPictureType(TGraphPictureType Value) { SetPVByte(1, quint8(Value)); }
    TQuarvoImageFormat PictureSubType() const { return static_cast<TQuarvoImageFormat>(GetPVByte(2)); }
    void SetPictureSubType(TQuarvoImageFormat Value) { SetPVByte(2, quint8(Value)); }
    QString DataSourceName() const { return GetPVString(3); }
    void SetDataSourceName(const QString& Value) { SetPVString(3, Value); }
    // The stored picture bytes; none until PictureDataNeeded.
    TQuarvoStream* PictureData() const { return GetStreamProperty(4); }
    TGraphVarPictureSource VarPictureSource() const { return static_cast<TGraphVarPictureSource>(GetPVByte(5)); }
    void SetVarPictureSource(TGraphVarPictureSource Value) { SetPVByte(5, quint8(Value)); }
    TGraphPictureADCLink PictureADCLink() const { return static_cast<TGraphPictureADCLink>(GetPVByte(6)); }
    void SetPictureADCLink(TGraphPictureADCLink Value) { SetPVByte(6, quint8(Value)); }
    QString PictureSourceMacro() const { return GetPVString(7); }
    void SetPictureSourceMacro(const QString& Value) { SetPVString(7, Value); }
    quint8 MacroTRC() const { return GetPVByte(8); }
    void SetMacroTRC(quint8 Value) { SetPVByte(8, Value); }
    bool PrintIcon() const { return GetPVBoolean(9); }
    void SetPrintIcon(bool Value) { SetPVBoolean(9, Value); }
    QString MacroDataSource() const { return GetPVString(10); }
    void SetMacroDataSource(const QString& Value) { SetPVString(10, Value); }
    bool ShowSingleDocOnEveryPage() const { return GetPVBoolean(11); }
    void SetShowSingleDocOnEveryPage(bool Value) { SetPVBoolean(11, Value); }

    // Forgets the current archive document; frees the prepared object.
    void ClearADCObject() { CurrentADCObject = nullptr; }
    void ClearPRDATA();
    // ClearPRDATA, ClearADCObject, the data stream emptied (when there is one) and the kind gpt_empty.
    void ClearPicture();
    // Creates the data stream when it does not exist; answers it.
    TQuarvoStream* PictureDataNeeded();
    // Builds the prepared object from the data (see the header); kept while its kind matches PictureType.
    void PreparePictureClass();
    // The data stream filled with the stream's whole content; gpt_mcm, qifmt_bmp; the prepared object freed.
    void PictureFromStream(QIODevice& AImageStream);
    // New data from the file: ".EMF" (any case) keeps the bytes as gpt_metafile, ".QGF" loads a graphic document and
    // stores it as gpt_quarvo, any other file is decoded as a picture and its bytes are kept unchanged as gpt_mcm
    // with the detected format. The prepared object is freed. A load error changes nothing and passes on.
    void NewPictureFromFile(const QString& AFileName);
    // The file-dialog filter and extension for saving the data (texts 1565, 2904, 1564, 2640); empty for other kinds.
    QString GetSaveFileFilter() const;
    QString GetSaveFileExtention() const;
    // The prepared picture container of a gpt_mcm source; none otherwise or before PreparePictureClass.
    TSJPGImage* GetMCMImage() const;
    // The data stream of a gpt_mcm source; none otherwise.
    TQuarvoStream* GetMCMPictureData() const;
    // True and the pixel size of the prepared picture container; else W = H = 0 and false.
    bool GetImageSize(int& W, int& H) const;
    // The prepared object is a graphic document (class 135).
    bool IsQuarvoGraphic() const;
    // TQFrame_VarPictureDataSource inside a variable picture (class 212), else the inherited frame class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // The picture element that owns the source answers the property page (its tables, its frame's queries); the
    // source itself without one.
    TObject* GetFrameInfoHandler() override;

    // The archive document shown (not owned), and the prepared drawable object (owned).
    TObject* CurrentADCObject = nullptr;
    std::unique_ptr<TObject> CurrentPRDATA;
};

// Class 147. Children 1 PictureDataSource (203, sort position 1), 2 PictureDrawOptions (204, sort 2),
// 3 QLPortalLink (877), 5 PictureBarCodeOptions (1043); 4 PictureEffects is read but never declared.
class TQClass_Picture : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Picture, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 2494 "Properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TQClass_PictureDataSource* PictureDataSource() const { return GetObjectAs<TQClass_PictureDataSource>(1); }
    TQClass_PictureDrawOptions* PictureDrawOptions() const { return GetObjectAs<TQClass_PictureDrawOptions>(2); }
    TQClass_QLPortalLink* QLPortalLink() const { return GetObjectAs<TQClass_QLPortalLink>(3); }
    // Child 4; none for a new picture.
    TQClass_PictureEffects* PictureEffects() const { return GetObjectAs<TQClass_PictureEffects>(4); }
    TQ_Quarvo* PictureBarCodeOptions() const { return GetObjectAs<TQ_Quarvo>(5); }

    // The data source's PreparePictureClass, then PrepareEffects.
    void PreparePicture();
    // Draws the picture into OutRect (page units): a picture container fitted and centred with KeepAspect, a nested
    // graphic stretched into it; answers whether something was drawn. Metafiles, bitmaps, archive documents and
    // empty sources draw nothing. LastDrawRectangle holds OutRect afterwards.
    bool WorldDrawDC(TWO_System* World, TQuarvoDC* DC, const TQL_DrawOptions& DrawOpt, const TRect& OutRect);

    // Effect hooks on the prepared picture container: with an effects object whose UseEffects is set, the shadow,
    // colouring, vignette and transparency images are built from the settings and drawn with the picture; without
    // one (a new picture) or without a container they do nothing.
    void PrepareEffects();
    void PictureEffectsChanged();
    void PreparePictureEffectShadow();
    void RemovePictureEffectShadow();
    void PreparePictureEffectColoring();
    void RemovePictureEffectColoring();
    void PreparePictureEffectVignette();
    void RemovePictureEffectVignette();
    void PreparePictureEffectTransparency();
    void RemovePictureEffectTransparency();

    // The page rectangle the picture was last drawn into.
    TRect LastDrawRectangle;

private:
    // The prepared container and the effects object when effects are in use; false otherwise.
    bool EffectTargets(TSJPGImage*& Image, TQClass_PictureEffects*& Effects) const;
};

} // namespace quarvo

/*
 * Writes older parameter records into current objects, building from small pieces upward. The size
 * and angle helpers feed the font conversions, a font feeds the text, and a sign feeds the fills,
 * whose raster form feeds the symbol. The picture conversion can call ConvertOlderLayout for a
 * nested layout, which may lead back here, so a depth count travels along as an argument. Targets
 * are changed in place through the sub-objects they hand out.
 */
#include "document/legacy/OlderValueConversions.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyGraphicRecords.h"
#include "core/legacy/LegacyLayouts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/legacy/OlderLayoutConverter.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "runtime/ui/QuarvoImages.h"

#include <cmath>

namespace quarvo {

// The sign is dropped after the widening to double, so even the lowest qint32 has a magnitude. A
// height of -16 gives 16 * 72 / 96 = 12, and a height of 0 gives 0.
quint16 OlderFontSize(qint32 AHeight) {
    // a multiply-divide rounded half away from zero, as the older program computed it
    const double size = std::fabs(double(AHeight) * 72.0 / double(OlderFontPixelsPerInch));
    // The size is not negative here, so adding a half and rounding down moves halves away from
    // zero: height -14 gives 10.5 and becomes 11.
    const double rounded = std::floor(size + 0.5);
    // Limited before the cast, because converting a double beyond the quint16 range is undefined:
    // height 100000 gives 75000 and is stored as 65535.
    return rounded > 65535 ? quint16(65535) : quint16(rounded);
}

// An angle outside the circle is dropped, not wrapped: 3600 and -900 both become 0, while 3599
// stays.
quint16 OlderFontAngle(qint32 AEscapement) {
    return AEscapement < 0 || AEscapement > 3599 ? quint16(0) : quint16(AEscapement);
}

// The comparison is exact, so 901 already counts as oblique. ConvertOlderText uses this to decide
// whether an alignment is kept.
bool IsUprightAngle(quint16 AAngle) {
    return AAngle == 0 || AAngle == 900 || AAngle == 1800 || AAngle == 2700;
}

void ConvertOlderLine(const TQLBT_BaseLineParam& AOlder, TQClass_Line* ALine) {
    if (!ALine) return;
    // The mask cuts higher bits off without limiting the value: 258 becomes 2 and -1 becomes 255.
    ALine->SetStyle(quint8(AOlder.PenInd & 0xFF));
    ALine->SetColor(AOlder.PenColor);
    ALine->SetExtendedPen(false);
    ALine->SetWidth(quint8(AOlder.PenWidth & 0xFF));
}

void ConvertOlderFont(const TLogFont& AOlder, TColor AColor, TQClass_Font* AFont) {
    if (!AFont) return;
    AFont->SetFontName(AOlder.lfFaceName);
    AFont->SetFontSize(OlderFontSize(AOlder.lfHeight));
    // The limit itself is not bold: weight 400 stays normal, 401 and 700 are bold.
    AFont->SetFontBold(AOlder.lfWeight > 400);
    AFont->SetFontItalic(AOlder.lfItalic != 0);
    AFont->SetFontUnderline(AOlder.lfUnderline != 0);
    AFont->SetFontStrikeOut(AOlder.lfStrikeOut != 0);
    AFont->SetFontColor(AColor);
    AFont->SetFontAngle(OlderFontAngle(AOlder.lfEscapement));
    AFont->CheckFontCharSet();
}

// The styles arrive as flags, so no weight is compared. The angle arrives in whole degrees and is
// multiplied by ten before the range check: 45 becomes 450, while 360 becomes 3600 and so 0.
void ConvertOlderChartFont(const TOlderChartFont& AOlder, TQClass_Font* AFont) {
    if (!AFont) return;
    AFont->SetFontName(AOlder.Name);
    AFont->SetFontSize(OlderFontSize(AOlder.Height));
    AFont->SetFontBold(AOlder.Bold);
    AFont->SetFontItalic(AOlder.Italic);
    AFont->SetFontUnderline(AOlder.Underline);
    AFont->SetFontStrikeOut(AOlder.StrikeOut);
    AFont->SetFontColor(AOlder.Color);
    // a stored angle outside the circle would wrap into another one
    AFont->SetFontAngle(OlderFontAngle(AOlder.Angle * 10));
}

void ConvertOlderSign(const T3SDSign& AOlder, TQClass_GraphicSign* ASign) {
    if (!ASign) return;
    if (TQClass_MergedSign* merged = ASign->SignDefs()) {
        merged->Clear();
        // Keeps the array index below within 0 to 3 whatever count is stored. A count of zero or
        // less runs no loop and leaves the main signs as Clear left them.
        const int count = qMin(int(AOlder.MainSignC), 4);
        for (int i = 1; i <= count; ++i)
            if (TQClass_SingleSign* sign = merged->MainSign(i)) {
                // MainSign counts from 1 but the older array from 0: with a count of 2, signs 1
                // and 2 take entries 0 and 1.
                sign->SetIndex(quint16(AOlder.MainSign[size_t(i - 1)].SIdx));
                sign->SetIntensity(AOlder.MainSign[size_t(i - 1)].SQu);
            }
        // The help sign is written whatever the main sign count, even when it is 0.
        if (TQClass_SingleSign* help = merged->HelpSign()) {
            help->SetIndex(quint16(AOlder.NebenSign.SIdx));
            help->SetIntensity(AOlder.NebenSign.SQu);
        }
    }
    if (TQClass_SignColors* colors = ASign->Colors()) {
        colors->SetUserDefined(true);
        colors->SetBackColor(AOlder.BackColor);
        colors->SetSignColor(AOlder.SignColor);
        colors->SetTransparent(AOlder.Transparent);
    }
}

void ConvertOlderFill(const TQLBT_BaseFillParam& AOlder, TQClass_GraphicSign* ASign) {
    if (!ASign) return;
    // Must come before the library and the kind are set, because it calls Clear on the same merged
    // sign.
    ConvertOlderSign(AOlder.FillSign, ASign);
    if (TQClass_MergedSign* merged = ASign->SignDefs()) {
        merged->SetSignTab(AOlder.SignTab);
        merged->SetSignType(AOlder.FillType);
    }
    if (TQClass_SignColors* colors = ASign->Colors()) colors->SetPenWidth(quint8(AOlder.SignPenW & 0xFF));
}

namespace {

// Takes the three pen values instead of a record, so that the two fill record types can share it.
void ConvertOutlineLine(qint16 APenInd, TColor APenColor, qint16 APenWidth, TQClass_Line* ALine) {
    if (!ALine) return;
    ALine->SetExtendedPen(false);
    ALine->SetStyle(quint8(APenInd & 0xFF));
    ALine->SetColor(APenColor);
    ALine->SetWidth(quint8(APenWidth & 0xFF));
}

} // namespace

void ConvertOlderFillOutline(const TQLBT_BaseFillParam& AOlder, TQClass_SignOutLine* AOutline) {
    if (!AOutline) return;
    ConvertOlderFill(AOlder, AOutline->Sign());
    ConvertOutlineLine(AOlder.PenInd, AOlder.PenColor, AOlder.PenWidth, AOutline->OutLine());
}

void ConvertOlderRasterFill(const TQLBT_RasterFillParam& AOlder, TQClass_SignOutLine* AOutline) {
    if (!AOutline) return;
    if (TQClass_GraphicSign* sign = AOutline->Sign()) {
        ConvertOlderSign(AOlder.FillSign, sign);
        // The raster record supplies no kind here, so the brush is fixed. Unlike ConvertOlderFill,
        // this leaves the sign library and the sign pen width untouched.
        if (TQClass_MergedSign* merged = sign->SignDefs()) merged->SetSignType(TQLBT_FillType::FTQL_Brush);
    }
    ConvertOutlineLine(AOlder.PenInd, AOlder.PenColor, AOlder.PenWidth, AOutline->OutLine());
}

void ConvertOlderSymbol(const TQLBT_SymbolParam& AOlder, TQClass_GraphicSymbol* ASymbol) {
    if (!ASymbol) return;
    if (TQClass_SingleSymbol* symbol = ASymbol->SymbolDefs()) {
        symbol->SetSymbTab(AOlder.SymbTab);
        symbol->SetIndex(quint16(AOlder.SymbNr));
    }
    TQClass_SignOutLine* outline = ASymbol->SignOutLine();
    ConvertOlderRasterFill(AOlder.SymbDraw, outline);
    // Must follow the raster fill, which has just set the transparency from the sign record.
    // BackMode replaces that value: 0 gives transparent, any other number opaque.
    if (outline && outline->Sign() && outline->Sign()->Colors())
        outline->Sign()->Colors()->SetTransparent(AOlder.BackMode == 0);
}

void ConvertOlderText(const TQLBT_TextParam& AOlder, TQClass_TextOut* AText) {
    if (!AText) return;
    if (TQClass_Font* font = AText->Font()) {
        ConvertOlderFont(AOlder.TheFont, AOlder.TextCol, font);
        // Reads the angle back from the font, so ConvertOlderFont has to run first. At 450 the
        // alignment becomes 0, at 900 it is kept, and an escapement out of range has already
        // become 0 and counts as upright.
        font->SetTextAlign(IsUprightAngle(font->FontAngle()) ? AOlder.TheAlign : quint16(0));
        font->SetTransparent(AOlder.BackMode == 0);
        font->SetBackColor(AOlder.BackColor);
    }
    if (TQClass_TextParams* params = AText->TextParams()) {
        params->SetText(AOlder.TheText);
        params->SetTranslation(AOlder.TrcNumb);
        params->SetWordBreak(AOlder.WordBreak);
        params->SetIgnoreDBBackSlash(AOlder.IgnDBBS);
        params->SetReplaceDBBackSlash(AOlder.ReplBS);
    }
}

namespace {

QByteArray MissingFileImageBytes() {
    const QPicture picture =
        GLOBAL_Images ? GLOBAL_Images->MissingFileImage() : LoadMetafileResource(QStringLiteral("MissingFile"));
    // The size is passed because picture data may contain zero bytes. The array makes its own
    // copy, which outlives the local picture.
    return QByteArray(picture.data(), qsizetype(picture.size()));
}

// An unsigned value needs just the upper check; numbers above qifmt_tif become unknown instead of
// being cast to an enum value.
TQuarvoImageFormat ImageFormatOf(quint8 AImageType) {
    return AImageType <= quint8(TQuarvoImageFormat::qifmt_tif) ? TQuarvoImageFormat(AImageType)
                                                               : TQuarvoImageFormat::qifmt_unknown;
}

} // namespace

void ConvertOlderPicture(const TQLBT_PictParam& AOlder, TQClass_Picture* APicture, int ANestingDepth) {
    if (!APicture) return;
    if (TQClass_PictureDataSource* source = APicture->PictureDataSource()) {
        TQuarvoStream* data = source->PictureDataNeeded();
        // Done before the kind is looked at, so an unknown kind or a missing bitmap, layout or
        // container leaves the data cleared and the picture type as it was.
        data->Clear();
        switch (AOlder.BildType) {
        case 1:
            if (AOlder.AnBitmap) {
                data->SetBytes(AOlder.AnBitmap->FImage);
                source->SetPictureType(TGraphPictureType::gpt_mcm);
                source->SetPictureSubType(TQuarvoImageFormat::qifmt_bmp);
            }
            break;
        case 2:
            // the older metafiles cannot be drawn here: the picture shows that its file is missing
            data->SetBytes(MissingFileImageBytes());
            source->SetPictureType(TGraphPictureType::gpt_metafile);
            break;
        case 3:
            if (AOlder.AnQuarvo) {
                // a nested layout may hold pictures of layouts again: a crafted file could nest without end
                if (ANestingDepth >= MaxOlderLayoutNesting)
                    throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
                auto nested = CreateRoot<TQClass_Graphic>();
                // The raised depth is what lets the check above end the recursion: with a limit of
                // 3, depths 0, 1 and 2 are converted and depth 3 raises.
                ConvertOlderLayout(*AOlder.AnQuarvo, *nested, ANestingDepth + 1);
                TQuarvoStream stream;
                stream.open(QIODevice::ReadWrite);
                nested->SaveQuarvoClassToStream(stream);
                // The picture receives the layout as saved bytes in the current format, not the
                // nested object itself.
                data->SetBytes(stream.Bytes());
                source->SetPictureType(TGraphPictureType::gpt_quarvo);
            }
            break;
        case 4:
            if (AOlder.AnJPG) {
                data->SetBytes(AOlder.AnJPG->Data);
                source->SetPictureType(TGraphPictureType::gpt_mcm);
                // The format comes from the container's own type number, so it need not be JPEG
                // despite the member's name.
                source->SetPictureSubType(ImageFormatOf(AOlder.AnJPG->ImageType));
            }
            break;
        case 5:
            // This kind and the next store a name and a type; the data stream stays cleared.
            source->SetDataSourceName(AOlder.AnName);
            source->SetPictureType(TGraphPictureType::gpt_Layoutlist);
            break;
        case 6:
            source->SetDataSourceName(AOlder.AnName);
            source->SetPictureType(TGraphPictureType::gpt_adc);
            break;
        default:
            break;
        }
    }
    // The draw options are written for every kind, including those that brought no data.
    if (TQClass_PictureDrawOptions* options = APicture->PictureDrawOptions()) {
        options->SetTransparent(AOlder.Transparent);
        options->SetMonochromeColor(qint32(AOlder.MonoColor));
        options->SetKeepAspect(AOlder.OriXYLen != 0);
    }
}

} // namespace quarvo

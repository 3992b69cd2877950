/*
 * Sets the default properties of the legend and its two option objects, and turns a connected
 * legend snapshot into drawing elements stacked from top to bottom. ConnectCurrentLegend has to
 * run before GetElementList: it stores the snapshot and the rectangle that the layout reads, and
 * fixes the pixel size of the pictures. GetElementList then moves one vertical position down the
 * page through headlines, separators and items, and sizes the box from where it ends.
 */
#include "map/model/TQClass_VYRA_MapLegend.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_DrawText.h"
#include "map/analysis/TQuarvoVYRALegend.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QBuffer>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_MapLegend_LayerOptions)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapLegend_ItemOptions)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapLegend)

// ---- options ----

void TQClass_VYRA_MapLegend_LayerOptions::InitProperties() {
    // A default is written only when its Init call returns true. The property numbers here must
    // match those the accessors read, such as 2 for Font and 3 for Line.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawSeparatorLine(true);
    if (InitQuarvoClass(TQClass_Font::Class(), 2)) Font()->SetFontSize(10);
    if (InitQuarvoClass(TQClass_Line::Class(), 3)) Line()->SetColor(0xEE0000);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, 20);
    if (InitProperty<TQ_PropertyByte>(5)) SetShowLayerNames(true);
}

QString TQClass_VYRA_MapLegend_LayerOptions::GetUserClassName() const {
    return GetText(10185);
}

TQClass_Font* TQClass_VYRA_MapLegend_LayerOptions::Font() const {
    return GetObjectAs<TQClass_Font>(2);
}

TQClass_Line* TQClass_VYRA_MapLegend_LayerOptions::Line() const {
    return GetObjectAs<TQClass_Line>(3);
}

void TQClass_VYRA_MapLegend_ItemOptions::InitProperties() {
    inherited::InitProperties();
    if (InitQuarvoClass(TQClass_Font::Class(), 1)) Font()->SetFontSize(8);
    if (InitProperty<TQ_PropertyInt16>(2)) SetPVInt16(2, 30);
    if (InitProperty<TQ_PropertyInt16>(3)) SetImageSize(70);
}

QString TQClass_VYRA_MapLegend_ItemOptions::GetUserClassName() const {
    return GetText(10186);
}

TQClass_Font* TQClass_VYRA_MapLegend_ItemOptions::Font() const {
    return GetObjectAs<TQClass_Font>(1);
}

// ---- legend ----

void TQClass_VYRA_MapLegend::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawLegend(false);
    if (InitProperty<TQ_PropertyInt16>(2)) SetXOffset(-500);
    if (InitProperty<TQ_PropertyInt16>(3)) SetYOffset(0);
    if (InitProperty<TQ_PropertyInt16>(4)) SetXWide(490);
    // The sub-objects take numbers 5, 6 and 8, the ones LayerOptions, ItemOptions and Background
    // look up; 7 is not set up here.
    InitQuarvoClass(TQClass_VYRA_MapLegend_LayerOptions::Class(), 5, 1);
    InitQuarvoClass(TQClass_VYRA_MapLegend_ItemOptions::Class(), 6, 2);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 8, 3);
}

QString TQClass_VYRA_MapLegend::GetUserClassName() const {
    return GetText(1335);
}

TQClass_VYRA_MapLegend_LayerOptions* TQClass_VYRA_MapLegend::LayerOptions() const {
    return GetObjectAs<TQClass_VYRA_MapLegend_LayerOptions>(5);
}

TQClass_VYRA_MapLegend_ItemOptions* TQClass_VYRA_MapLegend::ItemOptions() const {
    return GetObjectAs<TQClass_VYRA_MapLegend_ItemOptions>(6);
}

TQClass_SignOutLine* TQClass_VYRA_MapLegend::Background() const {
    return GetObjectAs<TQClass_SignOutLine>(8);
}

// A hundred tenths of a millimetre are one centimetre, so the size is dots per centimetre times
// centimetres. At 96 DPI a size of 70 gives 37.8 * 0.7 = 26.46, hence 26 pixels.
int TQClass_VYRA_MapLegend::PictureSize(int ADPI, int AImageSize) {
    // halves round to even
    return int(std::nearbyint(ADPI / 2.54 * AImageSize / 100));
}

// Passing null disconnects the legend, after which GetElementList adds nothing. The pointer is
// only borrowed, so the snapshot must stay alive until the drawing is done or another one is
// connected.
void TQClass_VYRA_MapLegend::ConnectCurrentLegend(TQuarvoVYRALegend* ADynamicLegend, const TRect& ALegendRect) {
    FCurrentLegend = ADynamicLegend;
    FLegendRect = ALegendRect;
    if (!ADynamicLegend) return;
    const TQClass_VYRA_MapLegend_ItemOptions* items = ItemOptions();
    const int size = PictureSize(ADynamicLegend->DPI(), items ? items->ImageSize() : 0);
    ADynamicLegend->SetImageSize(size, size);
}

void TQClass_VYRA_MapLegend::GetElementList(TQClass_GraphicObjects* AElementList, int ALayer) {
    IQuarvoGraphic* graphic = nullptr;
    const TQClass_VYRA_MapLegend_LayerOptions* layerOptions = LayerOptions();
    const TQClass_VYRA_MapLegend_ItemOptions* itemOptions = ItemOptions();
    // All conditions are tested before the first element is added, so a legend that cannot be
    // drawn leaves the list untouched.
    if (!AElementList || !FCurrentLegend || !layerOptions || !itemOptions || !ParentSupports(graphic)) return;
    const int left = FLegendRect.Left;
    const int top = FLegendRect.Top;
    const int width = FLegendRect.Width();
    // The box goes into the list ahead of its contents; its height is provisional until all
    // entries are placed.
    TQClass_GraphicElementar* box =
        graphic->OBJECTS_AddRectangle(AElementList, left, top, width, FLegendRect.Height(), ALayer, Background());
    const int layerShift = layerOptions->XShift();
    const int itemShift = itemOptions->XShift();
    const int imageSize = itemOptions->ImageSize();
    int y = top + 10;
    const std::vector<TLegendLayer>& layers = FCurrentLegend->Layers();
    // The signed index lets an empty snapshot start at -1 and skip the loop. It stays the layer's
    // own index in the snapshot, which GetLegendPicture needs below.
    for (int l = int(layers.size()) - 1; l >= 0; --l) {
        const TLegendLayer& layer = layers[size_t(l)];
        if (layerOptions->ShowLayerNames()) {
            y += 20;
            TQClass_DrawText* caption =
                graphic->OBJECTS_AddTextClipped(AElementList, quint8(ALayer), layer.DisplayName, layerOptions->Font(),
                                                left + layerShift, y, width - 2 * layerShift - 8);
            const TQClass_GraphicBasic* basic = caption ? caption->GetBasic() : nullptr;
            // The headline's height is read back from the created element; without one only the
            // gap of 10 is added.
            y += (basic ? basic->YWide() : 0) + 10;
        }
        if (layerOptions->DrawSeparatorLine()) {
            graphic->OBJECTS_AddLine(AElementList, left, y, width, 0, ALayer, layerOptions->Line());
            y += 10;
        }
        for (int i = 0; i < int(layer.LegendItems.size()); ++i) {
            const TLegendItem& item = layer.LegendItems[size_t(i)];
            QBuffer picture;
            picture.open(QIODevice::ReadWrite);
            FCurrentLegend->GetLegendPicture(l, i, picture);
            // An item without picture data gets no image, yet its text keeps the same indent and
            // its row the same height.
            if (picture.size() > 0)
                graphic->OBJECTS_AddImage(AElementList, quint8(ALayer), left + itemShift, y, imageSize, imageSize,
                                          picture);
            TQClass_DrawText* text = graphic->OBJECTS_AddTextClipped(
                AElementList, quint8(ALayer), item.Caption, itemOptions->Font(), left + itemShift + imageSize + 8, y,
                width - 2 * layerShift - imageSize - 8);
            if (TQClass_GraphicBasic* basic = text ? text->GetBasic() : nullptr) {
                // Centres the text on the picture: with y 100, image size 70 and text height 30 it
                // starts at 100 + 35 - 15 = 120.
                basic->SetYPos(y + imageSize / 2 - basic->YWide() / 2);
                text->SetExtention();
            }
            // The row height follows the image size alone, not the text height.
            y += imageSize + 10;
        }
    }
    y += 20;
    if (TQClass_GraphicBasic* basic = box ? box->GetBasic() : nullptr) {
        // With top 0, one layer with a headline 40 high, a separator and two items of size 70 ends
        // at 10 + 20 + 50 + 10 + 160 + 20 = 270. FLegendRect keeps the height it was connected
        // with.
        basic->SetYWide(y - top);
        box->SetExtention();
    }
}

} // namespace quarvo

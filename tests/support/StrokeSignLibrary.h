// A sign library for pictures of layer fills: sign 1 a horizontal and sign 2 a vertical stroke of 8 sign units at
// the sign's points, so that a picture shows which of the two was drawn; and the checks that find them and count a
// colour. Header-only.
#pragma once

#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TSGN_SgnReg.h"

#include <QImage>

#include <memory>

namespace quarvo::test {

inline constexpr int HorizontalStrokeSign = 1;
inline constexpr int VerticalStrokeSign = 2;

// The library ADescriptor with both stroke signs, handed to the registry.
inline void AddStrokeSignLibrary(TSGN_SgnReg& ARegistry, const QString& ADescriptor) {
    auto lib = CreateRoot<TQClass_SignLib>();
    lib->SetDescriptor(ADescriptor);
    const auto add = [&](int ANumber, int DX, int DY) {
        TQClass_BasicSign* sign = lib->Signs()->AddSign();
        sign->SetSignNumber(quint16(ANumber));
        sign->SetSignType(TSgnDrawType::Sgn12a);
        sign->SetSignHWide(100);
        sign->SetSignVWide(100);
        TQClass_IntPoints2D* points = sign->GetCommands(0, true)->AddCommand(TSymDrawType::SymLine)->Points();
        points->AddPoint(0, 0);
        points->AddPoint(DX, DY);
    };
    add(HorizontalStrokeSign, 8, 0);
    add(VerticalStrokeSign, 0, 8);
    lib->CreateNumberIdxTab(false);
    ARegistry.RefreshSignLib(ADescriptor, std::move(lib));
}

// Whether the picture holds a run of at least AMinimum pixels of the colour in that direction.
inline bool HasStroke(const QImage& AImage, QRgb AColor, bool AVertical, int AMinimum = 5) {
    const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
    const int lines = AVertical ? image.width() : image.height();
    const int length = AVertical ? image.height() : image.width();
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        for (int i = 0; i < length; ++i) {
            const QRgb pixel = AVertical ? image.pixel(line, i) : image.pixel(i, line);
            run = (pixel & 0xFFFFFF) == (AColor & 0xFFFFFF) ? run + 1 : 0;
            if (run >= AMinimum) return true;
        }
    }
    return false;
}

// The number of pixels of the colour inside the rectangle.
inline int PixelsOfColor(const QImage& AImage, const QRect& ARect, QRgb AColor) {
    const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
        for (int x = ARect.left(); x <= ARect.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (AColor & 0xFFFFFF);
    return count;
}

} // namespace quarvo::test

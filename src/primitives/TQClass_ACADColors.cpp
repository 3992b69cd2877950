#include "primitives/TQClass_ACADColors.h"

#include "core/TQ_Property.h"
#include "base/QuarvoStringLists.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoColors.h"

#include <QFile>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ACADColor)
QUARVO_CLASS_IMPL(TQClass_ACADColors)

void TQClass_ACADColor::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetColorIndex(0);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyByte>(4);
}

void TQClass_ACADColors::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ACADColor::Class());
}

TQClass_ACADColor* TQClass_ACADColors::AddColor(qint32 Index, quint8 Red, quint8 Green, quint8 Blue) {
    auto* color = AddClassToCollection<TQClass_ACADColor>();
    if (!color) return nullptr;
    color->SetColorIndex(Index);
    color->SetRed(Red);
    color->SetGreen(Green);
    color->SetBlue(Blue);
    return color;
}

TQClass_ACADColor* TQClass_ACADColors::FindColorByRGB(quint8 Red, quint8 Green, quint8 Blue) const {
    for (TQ_Object* item : *this)
        if (auto* color = dynamic_cast<TQClass_ACADColor*>(item))
            if (color->Red() == Red && color->Green() == Green && color->Blue() == Blue) return color;
    return nullptr;
}

quint8 TQClass_ACADColors::GetDXFColor(TColor SearchColor) const {
    for (int i = 0; i < std::min(9, Count()); ++i)
        if (auto* color = dynamic_cast<const TQClass_ACADColor*>(At(i)))
            if (qint64(color->ColorIndex()) == qint64(SearchColor)) return quint8(i + 1);
    const int r = int(SearchColor & 0xFF);
    const int g = int((SearchColor >> 8) & 0xFF);
    const int b = int((SearchColor >> 16) & 0xFF);
    int best = -1;
    quint8 result = 0;
    for (TQ_Object* item : *this) {
        auto* color = dynamic_cast<TQClass_ACADColor*>(item);
        if (!color) continue;
        const int distance = std::abs(color->Red() - r) + std::abs(color->Green() - g) + std::abs(color->Blue() - b);
        if (best < 0 || distance < best) {
            best = distance;
            result = quint8(color->ColorIndex());
        }
    }
    return result;
}

void TQClass_ACADColors::FillDefaultColors() {
    FreeAll();
    static const quint8 first[9][3] = {{255, 0, 0},   {255, 255, 0},   {0, 255, 0},
                                       {0, 255, 255}, {0, 0, 255},     {255, 0, 255},
                                       {0, 0, 0},     {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 9; ++i) AddColor(i + 1, first[i][0], first[i][1], first[i][2]);
    // the hue rows: 24 hues of 15 degrees, each in five values at full and at half saturation
    static const double values[10] = {255, 255, 204, 204, 153, 153, 127, 127, 76, 76};
    for (int i = 10; i <= 249; ++i) {
        const double hue = 15.0 * (i / 10 - 1);
        const int k = i % 10;
        const double v = values[k];
        const double c = v * (k % 2 == 0 ? 1.0 : 0.5);
        const double x = c * (1 - std::abs(std::fmod(hue / 60, 2) - 1));
        const double m = v - c;
        double rgb[3] = {};
        switch (int(hue / 60)) {
        case 0: rgb[0] = c, rgb[1] = x; break;
        case 1: rgb[0] = x, rgb[1] = c; break;
        case 2: rgb[1] = c, rgb[2] = x; break;
        case 3: rgb[1] = x, rgb[2] = c; break;
        case 4: rgb[0] = x, rgb[2] = c; break;
        default: rgb[0] = c, rgb[2] = x; break;
        }
        AddColor(i, quint8(rgb[0] + m), quint8(rgb[1] + m), quint8(rgb[2] + m));
    }
    static const quint8 greys[6] = {51, 91, 130, 173, 214, 255};
    for (int i = 0; i < 6; ++i) AddColor(250 + i, greys[i], greys[i], greys[i]);
}

namespace {

// A component or index of a colour rule: an integer from 0 to 255.
bool ReadColorValue(const QString& AText, int& AValue) {
    bool ok = false;
    AValue = AText.trimmed().toInt(&ok);
    return ok && AValue >= 0 && AValue <= 255;
}

} // namespace

void TQClass_ACADColors::ApplyColorRules(const TStringList& ALines) {
    TStringList parts;
    for (int i = 0; i < ALines.Count(); ++i) {
        const QString line = ALines[i];
        if (line.startsWith(QLatin1Char(';'))) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) continue;
        if (SplitTextByChar(line.left(equals), QLatin1Char(','), parts, false, true) != 3) continue;
        int red = 0, green = 0, blue = 0, index = 0;
        if (!ReadColorValue(parts[0], red) || !ReadColorValue(parts[1], green) || !ReadColorValue(parts[2], blue) ||
            !ReadColorValue(line.mid(equals + 1), index))
            continue;
        if (TQClass_ACADColor* color = FindColorByRGB(quint8(red), quint8(green), quint8(blue)))
            color->SetColorIndex(index);
        else
            AddColor(index, quint8(red), quint8(green), quint8(blue));
    }
}

void TQClass_ACADColors::LoadColorFile(const QString& Folder) {
    QString file = Folder;
    if (!file.isEmpty() && !file.endsWith(QLatin1Char('/')) && !file.endsWith(QLatin1Char('\\'))) file += QLatin1Char('/');
    file += QStringLiteral("ACAD_COLORS.TXT");
    if (!QFile::exists(file)) return;
    TStringList lines;
    try {
        lines.LoadFromFile(file);
    } catch (const std::exception&) {
        return;
    }
    ApplyColorRules(lines);
}

void CreateDefaultACADColors() {
    if (!ACADColors) ACADColors = CreateRoot<TQClass_ACADColors>().release();
    ACADColors->FillDefaultColors();
    const QString folder = SystemLibraryFolder();
    if (!folder.isEmpty()) ACADColors->LoadColorFile(folder);
}

void FreeACADColors() {
    delete ACADColors;
    ACADColors = nullptr;
}

quint8 GetDXFColor(TColor SearchColor) {
    const TColor color = (SearchColor & 0x80000000u) ? QColorToTColor(TColorToQColor(SearchColor)) : SearchColor;
    if (ACADColors) return ACADColors->GetDXFColor(color);
    static const std::unique_ptr<TQClass_ACADColors> standard = [] {
        std::unique_ptr<TQClass_ACADColors> table = CreateRoot<TQClass_ACADColors>();
        table->FillDefaultColors();
        return table;
    }();
    return standard->GetDXFColor(color);
}

} // namespace quarvo

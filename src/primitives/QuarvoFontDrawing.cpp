#include "primitives/QuarvoFontDrawing.h"

#include "base/QuarvoSystemHelpers.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQ_RenderCanvas.h"
#include "runtime/ui/QuarvoColors.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

// The world units (tenths of a millimetre) per pixel at 96 pixels per inch.
constexpr double WorldUnitsPerPixel = 2.7;
constexpr int MaxFaceNameLength = 31;

// The alignment flags of the reference point.
constexpr quint32 AlignRight = 2;
constexpr quint32 AlignCenter = 6;
constexpr quint32 AlignBottom = 8;
constexpr quint32 AlignBaseline = 24;

// Measured advances of texts, kept per thread by font, resolution and text: measuring shapes the whole text each
// time, and a drawing measures the same texts when it is calculated and again when it is painted. Only raster
// devices (images, pixmaps, widgets) take part, whose advances depend on the font and the resolution alone. The
// font database's change (an application font added or removed, the system's fonts changed) starts every memo
// again, as it may resolve the same font to another face.
std::atomic<quint64> FontDatabaseGeneration{0};

// Whether the memos follow the font database of the running application (connected once per application).
bool FollowsFontDatabase() {
    static std::atomic<QGuiApplication*> followed{nullptr};
    QGuiApplication* app = qGuiApp;
    if (!app) return false;
    if (followed.load(std::memory_order_acquire) == app) return true;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    if (followed.load(std::memory_order_relaxed) != app) {
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app,
                         [] { FontDatabaseGeneration.fetch_add(1, std::memory_order_release); },
                         Qt::DirectConnection);
        FontDatabaseGeneration.fetch_add(1, std::memory_order_release);
        followed.store(app, std::memory_order_release);
    }
    return true;
}

struct TAdvanceMemo {
    // a memo this large is started again (the texts of a few pages fill a small part of it)
    static constexpr qsizetype MaxEntries = 16384;
    quint64 Generation = 0;
    // by the font's description with its resolution, then by the text; texts only, so that the memo holds no
    // font of its own when its thread ends
    QHash<std::pair<QString, QString>, double> Advances;
};

// The metrics of a font on a device, with the text advances kept for raster devices.
class TTextMeasure {
public:
    TTextMeasure() : FMetrics(QFont()) {}
    TTextMeasure(const QFont& AFont, const QPaintDevice* ADevice) : FMetrics(AFont, ADevice) {
        if (!ADevice) return;
        switch (ADevice->devType()) {
        case QInternal::Image:
        case QInternal::Pixmap:
        case QInternal::Widget:
            if (ADevice->logicalDpiX() > 0 && ADevice->logicalDpiY() > 0 && FollowsFontDatabase())
                // the description leaves out the hinting and the kerning, which change advances too
                FFontKey = AFont.toString() + QLatin1Char('|') + QString::number(int(AFont.hintingPreference())) +
                           (AFont.kerning() ? QLatin1String("|k|") : QLatin1String("|-|")) +
                           QString::number(ADevice->logicalDpiX()) + QLatin1Char('|') +
                           QString::number(ADevice->logicalDpiY());
            break;
        default:
            break;
        }
    }

    const QFontMetricsF& Metrics() const { return FMetrics; }
    double Advance(QChar AChar) const { return FMetrics.horizontalAdvance(AChar); }
    double Advance(const QString& AText) const {
        if (FFontKey.isEmpty() || AText.isEmpty()) return FMetrics.horizontalAdvance(AText);
        thread_local TAdvanceMemo memo;
        if (const quint64 generation = FontDatabaseGeneration.load(std::memory_order_acquire);
            memo.Generation != generation || memo.Advances.size() >= TAdvanceMemo::MaxEntries) {
            memo.Advances.clear();
            memo.Generation = generation;
        }
        std::pair<QString, QString> key(FFontKey, AText);
        if (const auto found = memo.Advances.constFind(key); found != memo.Advances.constEnd()) return *found;
        const double advance = FMetrics.horizontalAdvance(AText);
        memo.Advances.insert(std::move(key), advance);
        return advance;
    }

private:
    QFontMetricsF FMetrics;
    // empty when the advances are not kept
    QString FFontKey;
};

TTextMeasure MetricsOf(const TQuarvoDC& DC) {
    if (QPainter* painter = DC.Painter()) return TTextMeasure(painter->font(), painter->device());
    return TTextMeasure();
}

int Truncated(double V) {
    return int(std::trunc(V));
}

int WorldLength(const TWO_System* World, double Pixels) {
    return World ? int(DelphiRound(World->ConToW(int(std::lround(Pixels))))) : int(std::lround(Pixels));
}

// The text split at CR, LF and CR LF.
QStringList SplitLines(const QString& AText) {
    QString text = AText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

qsizetype TrimmedLength(const QString& ALine) {
    qsizetype n = ALine.size();
    while (n > 0 && ALine.at(n - 1) == QLatin1Char(' ')) --n;
    return n;
}

// The word wrap of the multi-line layout. Runs of leading words grow in width with their length, so the longest
// run that fits is found from an estimate (the advances of the single characters added up, read only as far as the
// width reaches) and confirmed by measuring the runs on either side of the cut: a few measurements of a line's
// length per line, however long the rest of the text is.
class TLineWrapper {
public:
    TLineWrapper(const TTextMeasure& AMetrics, double AWidth) : FMetrics(AMetrics), FWidth(AWidth) {}

    // Whether ALine must be cut; then the length of the run it keeps in Cut. Width is the width of what stays on
    // the line (without trailing blanks).
    bool Wrap(const QString& ALine, qsizetype& Cut, double& Width) {
        const qsizetype length = TrimmedLength(ALine);
        if (std::isinf(FWidth)) {
            Width = FMetrics.Advance(ALine.left(length));
            return false;
        }
        FEnds.clear();
        FEstimates.clear();
        qsizetype pos = 0;
        double estimate = 0;
        // reads the next word; false at the end of the line
        const auto scan = [&] {
            while (pos < length && ALine.at(pos) == QLatin1Char(' ')) {
                estimate += Advance(QLatin1Char(' '));
                ++pos;
            }
            if (pos >= length) return false;
            while (pos < length && ALine.at(pos) != QLatin1Char(' ')) estimate += Advance(ALine.at(pos++));
            FEnds.push_back(pos);
            FEstimates.push_back(estimate);
            return true;
        };
        // true when the line has at least Words words
        const auto ensure = [&](qsizetype Words) {
            while (qsizetype(FEnds.size()) < Words)
                if (!scan()) return false;
            return true;
        };
        // k counts the words of a run; the run of all words is the whole line
        const auto runWidth = [&](qsizetype k) { return FMetrics.Advance(ALine.left(FEnds[size_t(k - 1)])); };

        while (scan())
            if (FEstimates.back() > FWidth) break;
        if (!ensure(2)) {
            Width = FMetrics.Advance(ALine.left(length));
            // a single word too wide for the line, with blanks after it, keeps only the word
            if (FEnds.size() == 1 && Width > FWidth && length < ALine.size()) {
                Cut = FEnds.front();
                return true;
            }
            return false;
        }
        qsizetype k = qsizetype(FEnds.size()) - (FEstimates.back() > FWidth ? 1 : 0);
        k = std::max<qsizetype>(k, 1);
        double w = runWidth(k);
        if (w <= FWidth) {
            for (;;) {
                if (!ensure(k + 1)) {
                    Width = w;
                    return false;
                }
                const double next = runWidth(k + 1);
                if (next > FWidth) break;
                ++k;
                w = next;
            }
        } else {
            while (k > 1 && w > FWidth) w = runWidth(--k);
        }
        Cut = FEnds[size_t(k - 1)];
        Width = w;
        return true;
    }

private:
    double Advance(QChar AChar) {
        const char16_t code = AChar.unicode();
        if (code < 256) {
            if (FLatin1[code] < 0) FLatin1[code] = FMetrics.Advance(AChar);
            return FLatin1[code];
        }
        auto it = FOthers.constFind(code);
        if (it == FOthers.constEnd()) it = FOthers.insert(code, FMetrics.Advance(AChar));
        return it.value();
    }

    const TTextMeasure& FMetrics;
    double FWidth;
    std::vector<qsizetype> FEnds;
    std::vector<double> FEstimates;
    std::array<double, 256> FLatin1 = [] {
        std::array<double, 256> a;
        a.fill(-1);
        return a;
    }();
    QHash<char16_t, double> FOthers;
};

// The text split into its lines and each line wrapped at AAvailable (infinite: not wrapped); AWidths gets the width
// of every line.
QStringList WrappedLines(const TTextMeasure& AMetrics, const QString& AText, double AAvailable,
                         std::vector<double>* AWidths) {
    QStringList lines = SplitLines(AText);
    if (AWidths) AWidths->reserve(size_t(lines.size()));
    TLineWrapper wrapper(AMetrics, AAvailable);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        qsizetype cut = 0;
        double width = 0;
        if (wrapper.Wrap(lines.at(i), cut, width)) {
            qsizetype start = cut;
            while (start < lines.at(i).size() && lines.at(i).at(start) == QLatin1Char(' ')) ++start;
            const QString rest = lines.at(i).mid(start);
            lines[i].truncate(cut);
            if (!rest.isEmpty()) lines.insert(i + 1, rest);
        }
        if (AWidths) AWidths->push_back(width);
    }
    return lines;
}

} // namespace

QStringList WrapTextLines(TQuarvoDC& DC, const QString& AText, int AWidth) {
    return WrappedLines(MetricsOf(DC), AText, double(AWidth), nullptr);
}

int FontLogicalHeight(const TQClass_Font& Font, const TWO_System* World) {
    int height = -MulDiv(Font.FontSize(), ReferencePixelsPerInch, 72);
    if (World) height = World->ConWS(height * WorldUnitsPerPixel);
    if (std::abs(height) < 2) height = -2;
    return height;
}

QFont CreateLogicalFont(const TQClass_Font& Font, const TWO_System* World) {
    QFont font(Font.FontName().left(MaxFaceNameLength));
    font.setPixelSize(std::abs(FontLogicalHeight(Font, World)));
    font.setWeight(Font.FontBold() ? QFont::Bold : QFont::Normal);
    font.setItalic(Font.FontItalic());
    font.setUnderline(Font.FontUnderline());
    font.setStrikeOut(Font.FontStrikeOut());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

void SelectFont(TQClass_Font& Font, const TWO_System* World, TQuarvoDC& DC, bool OpaqueRect, bool UseFontAngle) {
    Font.OldDCFont = DC.SelectFont(CreateLogicalFont(Font, World));
    Font.OldDCTextColor = DC.TextColor;
    Font.OldDCBKMode = quint8(DC.BkMode);
    Font.OldDCBKColor = DC.BkColor;
    DC.TextColor = TColorToQColor(Font.FontColor());
    Font.UseBKColor = !(Font.Transparent() || OpaqueRect);
    if (Font.UseBKColor) {
        DC.BkMode = TQuarvoBkMode::bm_Opaque;
        DC.BkColor = TColorToQColor(Font.BackColor());
    } else {
        DC.BkMode = TQuarvoBkMode::bm_Transparent;
    }
    DC.TextAlign = Font.TextAlign();
    Font.SelectedAngle = UseFontAngle ? Font.FontAngle() : 0;
    Font.Selected = true;
}

void ReleaseFont(TQClass_Font& Font, TQuarvoDC& DC) {
    if (!Font.Selected) return;
    DC.SelectFont(Font.OldDCFont);
    DC.TextColor = Font.OldDCTextColor;
    DC.BkMode = TQuarvoBkMode(Font.OldDCBKMode);
    if (Font.UseBKColor) DC.BkColor = Font.OldDCBKColor;
    Font.SelectedAngle = 0;
    Font.Selected = false;
}

TQFontSelection::TQFontSelection(TQClass_Font& AFont, const TWO_System* AWorld, TQuarvoDC& ADC, bool AOpaqueRect,
                                 bool AUseFontAngle)
    : FFont(AFont), FDC(ADC) {
    SelectFont(FFont, AWorld, FDC, AOpaqueRect, AUseFontAngle);
}

TQFontSelection::~TQFontSelection() {
    ReleaseFont(FFont, FDC);
}

void GetDCTextExtend(const TQClass_Font&, const TWO_System* World, TQuarvoDC& DC, const QString& AText, int& XWide,
                     int& YWide) {
    XWide = 0;
    YWide = 0;
    if (AText.isEmpty()) return;
    const TTextMeasure metrics = MetricsOf(DC);
    const double width = metrics.Advance(AText);
    const double height = metrics.Metrics().height();
    if (std::isfinite(width) && std::isfinite(height)) {
        XWide = WorldLength(World, width);
        YWide = WorldLength(World, height);
    }
    XWide = std::max(XWide, 1);
    YWide = std::max(YWide, 1);
}

void GetTextExtend(TQClass_Font& Font, const TWO_System* World, const QString& AText, int& XWide, int& YWide) {
    QPainter* canvas = GetRenderCanvas(&Font);
    TQuarvoDC dc(canvas ? canvas : GetReferenceCanvas());
    TQFontSelection selection(Font, World, dc, false, true);
    GetDCTextExtend(Font, World, dc, AText, XWide, YWide);
}

void GetTextExtendAngle(TQClass_Font& Font, const TWO_System* World, const QString& AText, int& XWide, int& YWide) {
    GetTextExtend(Font, World, AText, XWide, YWide);
    if (Font.FontAngle() == 0) return;
    TQLBT_TextPol polygon;
    TRect extent;
    Font.CalcAnglePoly(XWide, YWide, 0, 0, polygon, extent);
    XWide = extent.Width();
    YWide = extent.Height();
}

void GetMaxTextExtend(TQClass_Font& Font, const TWO_System* World, const QString& AText, int& XWide, int& YWide) {
    int x = 0;
    int y = 0;
    GetTextExtend(Font, World, AText, x, y);
    XWide = std::max(XWide, x);
    YWide = std::max(YWide, y);
}

int GetLineHighPixels(const TQClass_Font& Font, const TWO_System* World) {
    return int(
        std::lround(QFontMetricsF(CreateLogicalFont(Font, World), GetReferenceCanvas()->device()).lineSpacing()));
}

int GetLineHighWorld(const TQClass_Font& Font, const TWO_System* World) {
    return WorldLength(World, GetLineHighPixels(Font, World));
}

void DrawText(const TQClass_Font& Font, TQuarvoDC& DC, int X, int Y, const QString& DText) {
    QPainter* painter = DC.Painter();
    if (DText.isEmpty() || !painter) return;
    const TTextMeasure measure(painter->font(), painter->device());
    const QFontMetricsF& metrics = measure.Metrics();
    const double width = measure.Advance(DText);
    const quint32 align = DC.TextAlign;
    const double dx = (align & AlignCenter) == AlignCenter ? -width / 2 : (align & AlignRight) ? -width : 0;
    const double baseline = (align & AlignBaseline) == AlignBaseline ? 0
                            : (align & AlignBottom)                  ? -metrics.descent()
                                                                     : metrics.ascent();
    painter->save();
    painter->translate(X, Y);
    if (Font.SelectedAngle != 0) painter->rotate(-Font.SelectedAngle / 10.0);
    if (DC.BkMode == TQuarvoBkMode::bm_Opaque)
        painter->fillRect(QRectF(dx, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                          DC.BkColor);
    painter->setPen(DC.TextColor);
    painter->drawText(QPointF(dx, baseline), DText);
    painter->restore();
}

void DrawAlignedText(TQClass_Font& Font, TQuarvoDC& DC, const TWO_System& World, double X, double Y,
                     const QString& AText) {
    DrawAlignedText(Font, DC, World, nullptr, 0, X, Y, AText);
}

void DrawAlignedText(TQClass_Font& Font, TQuarvoDC& DC, const TWO_System& World, TQ_Quarvo* ParentClass,
                     quint8 ALayer, double X, double Y, const QString& AText) {
    if (ParentClass) {
        GRFIO_AddText(Font, ParentClass, ALayer, qint32(DelphiRound(X)), qint32(DelphiRound(Y)), AText);
        return;
    }
    TQFontSelection selection(Font, &World, DC, false, false);
    DrawText(Font, DC, World.ConWX(X), World.ConWY(Y), AText);
}

void GRFIO_AddText(const TQClass_Font& Font, TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1,
                   const QString& TheText) {
    TQClass_GrfExpElements* elements = FindGrfExpElements(AGRFIOClass);
    if (!elements) return;
    auto* text = elements->AddClassToCollection<TQClass_GrfExpText>();
    if (!text) return;
    if (TQClass_Font* copy = text->Font()) copy->AssignClass(&Font);
    text->SetText(TheText);
    if (TQClass_GrfExpBaseInfo* info = text->GrfExpBaseInfo()) {
        info->SetLayer(Layer);
        if (TQClass_GrfExpPoints* points = info->Points()) {
            points->AddPoint(X1);
            points->AddPoint(Y1);
        }
    }
}

int DrawMultiLineText(const TQClass_Font& Font, TQuarvoDC& DC, const QString& DText, TRect& ARect, bool CalcOnly,
                      int MaxLines, int DrehCX, int DrehCY, int cxw, int cyw, int& DiffToStart) {
    return DrawMultiLineText(Font, DC, nullptr, nullptr, 1, DText, TRect{}, ARect, CalcOnly, MaxLines, DrehCX, DrehCY,
                             cxw, cyw, nullptr, DiffToStart);
}

int DrawMultiLineText(const TQClass_Font& Font, TQuarvoDC& DC, const TWO_System* World, TQ_Quarvo* ParentClass,
                      quint8 ALayer, const QString& DText, const TRect& ExtRect, TRect& ARect, bool CalcOnly,
                      int MaxLines, int DrehCX, int DrehCY, int cxw, int cyw, const TQClass_Line* ZLine,
                      int& DiffToStart) {
    if (DiffToStart == -1 || DText.isEmpty()) {
        ARect.Right = ARect.Left;
        ARect.Bottom = ARect.Top;
        DiffToStart = -1;
        return 0;
    }
    const TTextMeasure metrics = MetricsOf(DC);
    const int lineHeight = int(std::lround(metrics.Metrics().lineSpacing()));
    const double available = ARect.Right == INT_MAX ? INFINITY : double(ARect.Right - ARect.Left);

    // the lines with their widths, the wrapped rests inserted after their lines
    std::vector<double> widths;
    const QStringList lines = WrappedLines(metrics, DText, available, &widths);

    const double theta = Font.FontAngle() / 10.0 * std::numbers::pi / 180.0;
    const double cosine = std::cos(theta);
    const double sine = std::sin(theta);
    const bool bottom = Font.TextAlignBottom();
    const bool separators = Font.FontAngle() == 0 && ZLine && ZLine->Style() != 0 && World;
    int y = ARect.Top;
    double widest = 0;
    int laidOut = 0;
    for (qsizetype i = DiffToStart; i < lines.size(); ++i) {
        DiffToStart = int(i + 1);
        if (!CalcOnly) {
            int x = ARect.Left;
            int yDraw = y;
            if (Font.FontAngle() != 0) {
                const double v = cyw / 2.0 - (y + (bottom ? lineHeight : 0) - ARect.Top);
                const double half = cxw / 2.0;
                if (Font.TextAlignCenter()) {
                    x = DrehCX - Truncated(v * sine);
                    yDraw = DrehCY - Truncated(v * cosine);
                } else if (Font.TextAlignRight()) {
                    x = DrehCX + Truncated(half * cosine) - Truncated(v * sine);
                    yDraw = DrehCY - Truncated(half * sine) - Truncated(v * cosine);
                } else {
                    x = DrehCX - Truncated(half * cosine) - Truncated(v * sine);
                    yDraw = DrehCY + Truncated(half * sine) - Truncated(v * cosine);
                }
            } else if (bottom) {
                yDraw += lineHeight;
            }
            if (ParentClass)
                GRFIO_AddText(Font, ParentClass, ALayer, x, yDraw, lines.at(i));
            else
                DrawText(Font, DC, x, yDraw, lines.at(i));
            if (separators && (bottom ? laidOut != lines.size() - 1 : laidOut != 0)) {
                const int xLeft = World->ConWX(ExtRect.Left);
                const int xRight = World->ConWX(ExtRect.Right);
                if (ParentClass)
                    ZLine->GRFIO_AddLine(ParentClass, ALayer, xLeft, yDraw, xRight, yDraw);
                else
                    ZLine->DrawDCDevice(DC, *World, xLeft, yDraw, xRight, yDraw);
            }
        }
        widest = std::max(widest, widths[size_t(i)]);
        y += lineHeight;
        ++laidOut;
        if (MaxLines != -1 && laidOut >= MaxLines) break;
    }
    if (DiffToStart >= lines.size()) DiffToStart = -1;
    ARect.Right = ARect.Left + int(std::ceil(widest));
    ARect.Bottom = y;
    return y - ARect.Top;
}

int DrawMultiLineText(const TQClass_Font& Font, TQuarvoDC& DC, const QString& DText, TRect& ARect, bool CalcOnly,
                      int MaxLines, int& DiffToStart) {
    return DrawMultiLineText(Font, DC, DText, ARect, CalcOnly, MaxLines, 0, 0, 1, 1, DiffToStart);
}

int DrawMultiLineText(const TQClass_Font& Font, TQuarvoDC& DC, const QString& DText, TRect& ARect, bool CalcOnly,
                      int MaxLines) {
    int diffToStart = 0;
    return DrawMultiLineText(Font, DC, DText, ARect, CalcOnly, MaxLines, diffToStart);
}

} // namespace quarvo

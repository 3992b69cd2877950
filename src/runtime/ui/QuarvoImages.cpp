#include "runtime/ui/QuarvoImages.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/ui/DesktopPrograms.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPropertyAnimation>
#include <QSet>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QUrl>

#include <malloc.h>

// The names of the image indexes as runtime/Q3_TCIdentifiers.h declares them, written by the build.
#include "QuarvoImageNames.inc"

#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace quarvo {

namespace {

// The name of picture Index in its collection: the number with at least three digits, leading zeros, then Suffix.
// Made for every picture of the collections at start-up, so without a format text.
QString PictureName(int Index, QLatin1String Suffix = {}) {
    char digits[16];
    const qsizetype count = std::to_chars(digits, digits + sizeof digits, Index).ptr - digits;
    const qsizetype zeros = qMax<qsizetype>(0, 3 - count);
    // written in place: one allocation, no appends
    QString name(zeros + count + Suffix.size(), Qt::Uninitialized);
    QChar* out = name.data();
    for (qsizetype i = 0; i < zeros; ++i) *out++ = u'0';
    for (qsizetype i = 0; i < count; ++i) *out++ = QLatin1Char(digits[i]);
    for (const char c : Suffix) *out++ = QLatin1Char(c);
    return name;
}

// ---- placeholder artwork ----

// A neutral square on Ground that shows the index: the stand-in for every picture until the artwork is embedded.
QImage DrawPlaceholder(int Size, int Index, QColor Ground) {
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Ground);
    QPainter p(&image);
    const int inset = Size / 16;
    p.setPen(QColor(112, 112, 112));
    p.setBrush(QColor(226, 226, 226));
    p.drawRect(inset, inset, Size - 2 * inset - 1, Size - 2 * inset - 1);
    QFont font;
    font.setPixelSize(qMax(6, Size * 7 / 16));
    p.setFont(font);
    p.setPen(QColor(48, 48, 48));
    p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, QString::number(Index));
    return image;
}

// A horizontal strip of Count placeholders on white, numbered from FirstIndex.
QImage PlaceholderStrip(int Size, int Count, int FirstIndex) {
    QImage strip(Size * Count, Size, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    QPainter p(&strip);
    for (int i = 0; i < Count; ++i) p.drawImage(i * Size, 0, DrawPlaceholder(Size, FirstIndex + i, Qt::white));
    p.end();
    return strip;
}

// The picture for a missing picture file: a framed page with a cross, in the picture format.
QByteArray PlaceholderMissingFile() {
    QPicture picture;
    QPainter p(&picture);
    const QRect page(0, 0, 200, 150);
    p.setPen(QPen(QColor(128, 128, 128), 2));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.drawLine(page.topLeft(), page.bottomRight());
    p.drawLine(page.bottomLeft(), page.topRight());
    p.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer);
    return data;
}

// The placeholder strip of a known strip resource; a null image for any other name. It is handed over as it is
// drawn: encoding it as PNG only to decode it again would cost every first use of a strip.
QImage PlaceholderStripImage(const QString& Name) {
    const QString name = UpperCase(Name);
    int first = 0;
    for (int strip = 0; strip < 3; ++strip) {
        if (name == QStringLiteral("METHODIMAGES0%1").arg(strip + 1))
            return PlaceholderStrip(MethodImageSize, MethodStripCounts[strip], first);
        first += MethodStripCounts[strip];
    }
    if (name == QLatin1String("IMAGES32")) return PlaceholderStrip(Image32Size, Images32Count, 0);
    return {};
}

QString EmbeddedResourcePath(const QString& Name) {
    return QStringLiteral(":/rcdata/") + Name;
}

// The raw-data resource of that name: the embedded one, else the placeholder of a known picture; empty when there
// is neither.
QByteArray ResourceData(const QString& Name) {
    QFile file(EmbeddedResourcePath(Name));
    if (file.open(QIODevice::ReadOnly)) return file.readAll();
    if (UpperCase(Name) == QLatin1String("MISSINGFILE")) return PlaceholderMissingFile();
    return {};
}

QString SvgPlaceholder(int Size, int Index) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">"
                          "<rect x=\"%2\" y=\"%2\" width=\"%3\" height=\"%3\" rx=\"%2\" fill=\"#e2e2e2\" "
                          "stroke=\"#707070\" stroke-width=\"%4\"/>"
                          "<text x=\"%5\" y=\"%6\" font-size=\"%7\" text-anchor=\"middle\" fill=\"#303030\">%8</text>"
                          "</svg>")
        .arg(Size)
        .arg(Size / 16.0)
        .arg(Size - Size / 8.0)
        .arg(Size / 32.0)
        .arg(Size / 2.0)
        .arg(Size * 0.65)
        .arg(Size * 7 / 16)
        .arg(Index);
}

QImage DisabledRendering(const QImage& Image) {
    return QIcon(QPixmap::fromImage(Image)).pixmap(Image.size(), QIcon::Disabled).toImage();
}

// An icon drawn from SVG at whatever size is asked for; disabled renderings as QIcon::Disabled gives them.
class TSvgIconEngine : public QIconEngine {
public:
    TSvgIconEngine(QByteArray Svg, bool AlwaysDisabled) : FSvg(std::move(Svg)), FAlwaysDisabled(AlwaysDisabled) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State) override {
        Painter->drawImage(Rect, Render(Rect.size(), Mode));
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State) override {
        return QPixmap::fromImage(Render(Size, Mode));
    }
    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override { return Size; }
    QIconEngine* clone() const override { return new TSvgIconEngine(FSvg, FAlwaysDisabled); }
    QString key() const override { return QStringLiteral("QuarvoSvg"); }

private:
    QImage Render(const QSize& Size, QIcon::Mode Mode) const {
        if (Size.isEmpty()) return {};
        QImage image(Size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(FSvg);
        QPainter p(&image);
        renderer.render(&p);
        p.end();
        return FAlwaysDisabled || Mode == QIcon::Disabled ? DisabledRendering(image) : image;
    }

    QByteArray FSvg;
    bool FAlwaysDisabled;
};

QIcon SvgIcon(const QByteArray& Svg, bool AlwaysDisabled) {
    return QIcon(new TSvgIconEngine(Svg, AlwaysDisabled));
}

// ---- the icon table ----

struct TImageIndexName {
    const char* Name;
    int Index;
};

constexpr TImageIndexName MethodImageNames[] = {QUARVO_METHOD_IMAGE_NAMES};
constexpr TImageIndexName PropertyImageNames[] = {QUARVO_PROPERTY_IMAGE_NAMES};
// By the check state each shows; state 0 is "no state image" and never drawn.
constexpr TImageIndexName StateImageNames[] = {
    {"ST_None", 0}, {"ST_Checked", 1}, {"ST_Unchecked", 2}, {"ST_CheckedDisabled", 3}, {"ST_UncheckedDisabled", 4}};
constexpr TImageIndexName Image32Names[] = {
    {"I32_Information", 0}, {"I32_Warning", 1}, {"I32_Error", 2}, {"I32_Question", 3}};

struct TImageListNames {
    TImageList List;
    std::span<const TImageIndexName> Names;
};

constexpr TImageListNames ImageListNames[] = {{TImageList::il_Methods, MethodImageNames},
                                              {TImageList::il_Properties, PropertyImageNames},
                                              {TImageList::il_States, StateImageNames},
                                              {TImageList::il_Images32, Image32Names}};

quint32 IconTableKey(TImageList List, int Index) {
    return quint32(List) << 16 | quint32(Index);
}

struct TIconTable {
    QHash<quint32, TImageIcon> Icons;
    QStringList Errors;
};

// Reads the embedded icon table: "index name<TAB>icon name[<TAB>disabled]" a line, "#" starts a comment line. A
// faulty line is left out and written to the log.
TIconTable ReadIconTable() {
    QHash<QString, quint32> keys;
    for (const TImageListNames& list : ImageListNames)
        for (const TImageIndexName& name : list.Names)
            keys.insert(QLatin1String(name.Name), IconTableKey(list.List, name.Index));
    TIconTable table;
    QFile file(QStringLiteral(":/icons/icon-names.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        table.Errors << QStringLiteral("the icon table %1 cannot be read").arg(file.fileName());
    } else {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(u'\r')) line.chop(1);
            if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
            const QStringList fields = line.split(u'\t');
            const QString where = QStringLiteral("line %1: ").arg(i + 1);
            const auto key = keys.constFind(fields[0]);
            if (key == keys.constEnd())
                table.Errors << where + QStringLiteral("no image index ") + fields[0];
            else if (fields.size() < 2 || fields[1].isEmpty())
                table.Errors << where + QStringLiteral("no icon for ") + fields[0];
            else if (fields.size() > 3 || (fields.size() == 3 && fields[2] != QLatin1String("disabled")))
                table.Errors << where + QStringLiteral("a third column other than \"disabled\" for ") + fields[0];
            else if (table.Icons.contains(*key))
                table.Errors << where + fields[0] + QStringLiteral(" is given a second time");
            else
                table.Icons.insert(*key, {fields[1], fields.size() == 3});
        }
    }
    for (const QString& error : table.Errors) qWarning("Icon table: %s", qUtf8Printable(error));
    return table;
}

const TIconTable& IconTable() {
    static const TIconTable table = ReadIconTable();
    return table;
}

// True when the picture has at least one pixel that is not fully transparent.
bool DrawsSomething(const QPixmap& Picture) {
    const QImage image = Picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) return true;
    }
    return false;
}

// An icon of the theme shown at one size (Size 0: at any size asked), optionally always in its disabled rendering.
// It keeps the theme icon's name, so that a picture of the theme can be told from a placeholder.
class TThemeIconEngine : public QIconEngine {
public:
    TThemeIconEngine(QIcon AIcon, int ASize, bool AAlwaysDisabled)
        : FIcon(std::move(AIcon)), FSize(ASize), FAlwaysDisabled(AAlwaysDisabled) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
        const QSize size = actualSize(Rect.size(), Mode, State);
        const QRect target(Rect.x() + (Rect.width() - size.width()) / 2, Rect.y() + (Rect.height() - size.height()) / 2,
                           size.width(), size.height());
        Painter->drawPixmap(target, Picture(size, Mode, State, Painter->device()->devicePixelRatioF()));
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Picture(actualSize(Size, Mode, State), Mode, State, qApp->devicePixelRatio());
    }
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State, qreal Scale) override {
        return Picture(actualSize(Size, Mode, State), Mode, State, Scale);
    }
    // A picture of one size shrinks to fit a smaller asked size and never grows; one of any size is the largest
    // square that fits.
    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
        const int side = qMax(0, qMin(Size.width(), Size.height()));
        if (FSize <= 0) return QSize(side, side);
        QSize result(FSize, FSize);
        if (result.width() > Size.width() || result.height() > Size.height()) result.scale(Size, Qt::KeepAspectRatio);
        return result;
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        if (FSize <= 0) return FIcon.availableSizes(ModeOf(Mode), State);
        return {QSize(FSize, FSize)};
    }
    QString iconName() override { return FIcon.name(); }
    QIconEngine* clone() const override { return new TThemeIconEngine(FIcon, FSize, FAlwaysDisabled); }
    QString key() const override { return QStringLiteral("QuarvoTheme"); }

private:
    QIcon::Mode ModeOf(QIcon::Mode Mode) const { return FAlwaysDisabled ? QIcon::Disabled : Mode; }

    // The picture at exactly Size: many icons of the theme come in small sizes only, and the theme's icon would
    // then give its largest size, however large the size asked; their drawings are scaled up from that size, which
    // keeps them sharp.
    QPixmap Picture(const QSize& Size, QIcon::Mode Mode, QIcon::State State, qreal Ratio) const {
        if (Size.isEmpty()) return {};
        const QSize available = FIcon.actualSize(Size, ModeOf(Mode), State);
        const qreal scale = available.width() > 0 && available.width() < Size.width()
                                ? Ratio * Size.width() / available.width()
                                : Ratio;
        QPixmap picture = FIcon.pixmap(available.width() < Size.width() ? available : Size, scale, ModeOf(Mode), State);
        picture.setDevicePixelRatio(Ratio);
        return picture;
    }

    QIcon FIcon;
    int FSize;
    bool FAlwaysDisabled;
};

// The picture the icon table gives image Index of List, at Size (0: at any size); a null icon when the table gives
// none or the theme cannot draw it.
QIcon TableIcon(TImageList List, int Index, int Size, bool AlwaysDisabled = false) {
    const TImageIcon mapping = ImageIcon(List, Index);
    if (mapping.IconName.isEmpty()) return {};
    QIcon icon = CheckedThemeIcon(mapping.IconName, Size > 0 ? Size : PropertyImageSize);
    if (icon.isNull()) return {};
    return QIcon(new TThemeIconEngine(std::move(icon), Size, AlwaysDisabled || mapping.Disabled));
}

// The icon of the table when it has one, else the placeholder that Placeholder makes.
QIcon TableIconOr(TImageList List, int Index, int Size, const std::function<QIcon()>& Placeholder,
                  bool AlwaysDisabled = false) {
    QIcon icon = TableIcon(List, Index, Size, AlwaysDisabled);
    return icon.isNull() ? Placeholder() : icon;
}

// The images of a strip, each Size wide, from left to right.
QList<QImage> SplitStrip(const QImage& Strip, int Size) {
    QList<QImage> images;
    for (int x = 0; x + Size <= Strip.width(); x += Size) images << Strip.copy(x, 0, Size, Size);
    return images;
}

QImage WhiteTransparent(const QImage& Image) {
    QImage image = Image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
    }
    return image;
}

QIcon IconOf(const QImage& Image) {
    return QIcon(QPixmap::fromImage(Image));
}

// A picture made when it is first needed and kept once made; Size is the size it will have (empty for a picture
// drawn at any size).
class TLazyPicture {
public:
    TLazyPicture(QSize ASize, std::function<QIcon()> AMake) : Size(ASize), FMake(std::move(AMake)) {}
    const QIcon& Icon() {
        if (!FIcon) {
            FIcon = FMake();
            FMake = nullptr;
        }
        return *FIcon;
    }
    bool Made() const { return FIcon.has_value(); }
    const QSize Size;

private:
    std::function<QIcon()> FMake;
    std::optional<QIcon> FIcon;
};

// An icon over a lazy picture: it draws, measures and renders as the picture's own icon does, which is made when
// one of these is first asked for. Copies share the picture.
class TLazyIconEngine : public QIconEngine {
public:
    explicit TLazyIconEngine(std::shared_ptr<TLazyPicture> APicture) : FPicture(std::move(APicture)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
        FPicture->Icon().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return FPicture->Icon().pixmap(Size, Mode, State);
    }
    // A picture of known size is measured without making it (views measure every row's icon when they lay out,
    // also while hidden): the answer of the picture's own icon, its size shrunk to fit the asked size.
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        if (FPicture->Size.isEmpty() || FPicture->Made()) return FPicture->Icon().actualSize(Size, Mode, State);
        QSize Result = FPicture->Size;
        if (Result.width() > Size.width() || Result.height() > Size.height()) Result.scale(Size, Qt::KeepAspectRatio);
        return Result;
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        if (FPicture->Size.isEmpty()) return FPicture->Icon().availableSizes(Mode, State);
        return {FPicture->Size};
    }
    QString iconName() override { return FPicture->Icon().name(); }
    QIconEngine* clone() const override { return new TLazyIconEngine(FPicture); }
    QString key() const override { return QStringLiteral("QuarvoLazy"); }

private:
    std::shared_ptr<TLazyPicture> FPicture;
};

void FillSvgCollection(TQuarvoImageCollection& Collection, TImageList List, int Count, int Size) {
    for (int i = 0; i < Count; ++i) {
        Collection.Names << PictureName(i);
        Collection.Images << LazyIcon(0, [List, Size, i] {
            return TableIconOr(List, i, 0, [Size, i] { return SvgIcon(SvgPlaceholder(Size, i).toUtf8(), false); });
        });
    }
}

// The pictures of a strip resource, each Size wide, read when the first of them is needed.
class TLazyStrip {
public:
    TLazyStrip(QString AResourceName, int ASize) : FResourceName(std::move(AResourceName)), FSize(ASize) {}
    const QImage& Part(int AIndex) {
        if (!FParts) FParts = SplitStrip(LoadPNGResourceBitmap(FResourceName), FSize);
        static const QImage none;
        return AIndex < FParts->size() ? (*FParts)[AIndex] : none;
    }

private:
    QString FResourceName;
    int FSize;
    std::optional<QList<QImage>> FParts;
};

// The number of Size-wide pictures of a strip resource: from the width of the embedded strip (read from its header
// only), else from its placeholder's count.
int StripCount(const QString& AResourceName, int ASize, int APlaceholderCount) {
    // Without an embedded strip no reader is made: making one loads the image format plug-ins.
    const QString path = EmbeddedResourcePath(AResourceName);
    if (!QFile::exists(path)) return APlaceholderCount;
    QImageReader reader(path, "PNG");
    if (!reader.canRead()) return APlaceholderCount;
    return reader.size().width() / ASize;
}

// The icons of a strip resource, each made when first needed: picture n is image AFirstIndex + n of AList in the
// icon table, else the strip's picture; with AMasked a strip picture has white as the transparent colour (the
// table's icons have a transparent ground already).
QList<QIcon> LazyStripIcons(const QString& AResourceName, int ASize, int APlaceholderCount, bool AMasked,
                            const std::shared_ptr<TLazyStrip>& AStrip, TImageList AList, int AFirstIndex) {
    QList<QIcon> icons;
    const int count = StripCount(AResourceName, ASize, APlaceholderCount);
    for (int i = 0; i < count; ++i)
        icons << LazyIcon(ASize, [AStrip, i, AMasked, AList, ASize, index = AFirstIndex + i] {
            return TableIconOr(AList, index, ASize, [&] {
                const QImage& part = AStrip->Part(i);
                return IconOf(AMasked ? WhiteTransparent(part) : part);
            });
        });
    return icons;
}

} // namespace

TImageIcon ImageIcon(TImageList List, int Index) {
    return IconTable().Icons.value(IconTableKey(List, Index));
}

QStringList UnmappedImageIndexes() {
    QStringList result;
    for (const TImageListNames& list : ImageListNames)
        for (const TImageIndexName& name : list.Names)
            if (ImageIcon(list.List, name.Index).IconName.isEmpty()) result << QLatin1String(name.Name);
    return result;
}

QStringList ImageIconTableErrors() {
    return IconTable().Errors;
}

QStringList ImageIconTableIconNames() {
    QStringList names;
    for (const TImageIcon& icon : IconTable().Icons) names << icon.IconName;
    names.removeDuplicates();
    names.sort();
    return names;
}

void InstallIconTheme() {
    const QString own = QStringLiteral(":/icons");
    const QString system = QStringLiteral("/usr/share/icons");
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(own)) paths.prepend(own);
    if (!paths.contains(system)) paths.append(system);
    if (paths != QIcon::themeSearchPaths()) QIcon::setThemeSearchPaths(paths);
    // Named by the program, so that it looks the same on every desktop whatever theme the desktop has.
    if (QIcon::themeName() != QLatin1String("quarvo")) QIcon::setThemeName(QStringLiteral("quarvo"));
}

QIcon CheckedThemeIcon(const QString& Name, int Size) {
    QIcon icon = QIcon::fromTheme(Name);
    if (!icon.isNull() && DrawsSomething(icon.pixmap(QSize(Size, Size)))) return icon;
    static QSet<QString> logged;
    if (!logged.contains(Name)) {
        logged.insert(Name);
        qWarning("The icon %s cannot be drawn; its images show their placeholders", qUtf8Printable(Name));
    }
    return {};
}

QIcon LazyIcon(int Size, std::function<QIcon()> Make) {
    const QSize size = Size > 0 ? QSize(Size, Size) : QSize();
    return QIcon(new TLazyIconEngine(std::make_shared<TLazyPicture>(size, std::move(Make))));
}

// ---- the image module ----

TGLOBAL_Images::TGLOBAL_Images() {
    InstallIconTheme();
    // Every picture is drawn when it is first shown: drawing them all would cost the start-up.
    using enum TImageList;
    for (int i = 0; i < ClassicImageCount; ++i) {
        ImageCollection_ClassicIcons.Names << PictureName(i, QLatin1String("F"));
        ImageCollection_ClassicIcons.Images << LazyIcon(PropertyImageSize, [i] {
            return TableIconOr(il_Properties, i, PropertyImageSize,
                               [i] { return IconOf(DrawPlaceholder(PropertyImageSize, i, Qt::transparent)); });
        });
    }
    VIL_PropertyImages_Classic = ImageCollection_ClassicIcons.Images;
    const QSize size(PropertyImageSize, PropertyImageSize);
    for (int i = 0; i < ClassicDisabledCount; ++i) {
        VIL_PropertyImages_Classic_Disabled << LazyIcon(PropertyImageSize, [icon = VIL_PropertyImages_Classic[i], size] {
            return QIcon(icon.pixmap(size, QIcon::Disabled));
        });
        VIL_PropertyImages_Combined << VIL_PropertyImages_Classic[i] << VIL_PropertyImages_Classic_Disabled[i];
    }

    for (int i = 1; i <= StateImageCount; ++i) {
        ImageCollection_States.Names << PictureName(i, QLatin1String("F"));
        ImageCollection_States.Images << LazyIcon(PropertyImageSize, [i] {
            return TableIconOr(il_States, i - 1, PropertyImageSize,
                               [i] { return IconOf(DrawPlaceholder(PropertyImageSize, i, Qt::transparent)); });
        });
    }
    VIL_Quarvo_CheckStateImageList = ImageCollection_States.Images;

    FillSvgCollection(ImageCollection_NewIcons, il_Properties, ModernIconCount, PropertyImageSize);
    VIL_PropertyImages_Modern = ImageCollection_NewIcons.Images;
    for (int i = 0; i < ModernIconCount; ++i)
        VIL_PropertyImages_Modern_Disabled << LazyIcon(0, [i] {
            return TableIconOr(
                il_Properties, i, 0, [i] { return SvgIcon(SvgPlaceholder(PropertyImageSize, i).toUtf8(), true); },
                true);
        });
    FillSvgCollection(ImageCollection_Methods, il_Methods, MethodIconCount, MethodImageSize);
    VIL_MethodsModern = ImageCollection_Methods.Images;

    for (int strip = 1; strip <= 3; ++strip) {
        const QString name = QStringLiteral("METHODIMAGES0%1").arg(strip);
        const auto pictures = std::make_shared<TLazyStrip>(name, MethodImageSize);
        const int placeholders = MethodStripCounts[strip - 1];
        const int first = int(FMethodImages48.size());
        FMethodImages48 << LazyStripIcons(name, MethodImageSize, placeholders, false, pictures, il_Methods, first);
        FMethodImages48Masked << LazyStripIcons(name, MethodImageSize, placeholders, true, pictures, il_Methods, first);
    }
    FImages32 = LazyStripIcons(QStringLiteral("IMAGES32"), Image32Size, Images32Count, false,
                               std::make_shared<TLazyStrip>(QStringLiteral("IMAGES32"), Image32Size), il_Images32, 0);
    FMissingFileImage = LoadMetafileResource(QStringLiteral("MissingFile"));

    MethodImages48 = &FMethodImages48;
    MethodImages48Masked = &FMethodImages48Masked;
    ExtraImages48 = &FExtraImages48;
    Images32 = &FImages32;
    PropertyImages = &VIL_PropertyImages_Classic;
    PropertyImagesDisabled = &VIL_PropertyImages_Classic_Disabled;
    CheckStateImages = &VIL_Quarvo_CheckStateImageList;
}

TGLOBAL_Images::~TGLOBAL_Images() {
    MethodImages48 = nullptr;
    MethodImages48Masked = nullptr;
    ExtraImages48 = nullptr;
    Images32 = nullptr;
    PropertyImages = nullptr;
    PropertyImagesDisabled = nullptr;
    CheckStateImages = nullptr;
}

QImage LoadPNGResourceBitmap(const QString& ResourceName) {
    const QByteArray data = ResourceData(ResourceName);
    if (data.isEmpty()) {
        if (QImage placeholder = PlaceholderStripImage(ResourceName); !placeholder.isNull()) return placeholder;
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(ResourceName));
    }
    QImage image = QImage::fromData(data, "PNG");
    if (image.isNull()) throw Exception(QStringLiteral("Resource %1 is not a PNG image").arg(ResourceName));
    return image;
}

QPicture LoadMetafileResource(const QString& ResourceName) {
    QByteArray data = ResourceData(ResourceName);
    QBuffer buffer(&data);
    QPicture picture;
    if (!buffer.open(QIODevice::ReadOnly) || !picture.load(&buffer)) return QPicture();
    return picture;
}

QImage ExtractProgramIconBitmap(const QString&, int, int) {
    return QImage();
}

// ---- transition effects ----

namespace {

// Covers the stack while an effect runs: draws the old and the new page by the effect's progress (0 to 1).
class TTransitionOverlay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal Progress READ Progress WRITE SetProgress)

public:
    TTransitionOverlay(QStackedWidget* Stack, QPixmap OldPage, QPixmap NewPage, const TQuarvoTransitionEffect& Effect)
        : QWidget(Stack), FOld(std::move(OldPage)), FNew(std::move(NewPage)), FKind(Effect.Kind()),
          FDirection(Effect.Direction()), FSlideOut(Effect.SlideOut()), FBand(Effect.SmoothBandWidth()) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(Stack->rect());
    }

    qreal Progress() const { return FProgress; }
    void SetProgress(qreal Value) {
        FProgress = Value;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        GuardedPaintCall([this] { Paint(); });
    }

private:
    void Paint() {
        QPainter p(this);
        const int w = width();
        const int h = height();
        const qreal t = FProgress;
        if (FKind == TTransitionKind::tk_Slide) {
            const int sign = FDirection == TTransitionDirection::td_Right ? 1 : -1;
            if (FSlideOut) {
                p.drawPixmap(0, 0, FNew);
                p.drawPixmap(sign * qRound(t * w), 0, FOld);
            } else {
                p.drawPixmap(0, 0, FOld);
                p.drawPixmap(sign * qRound((t - 1) * w), 0, FNew);
            }
            return;
        }
        p.drawPixmap(0, 0, FOld);
        if (FDirection == TTransitionDirection::td_Inward) {
            const int dx = qRound(t * w / 2);
            const int dy = qRound(t * h / 2);
            p.setClipRegion(QRegion(rect()) - QRegion(rect().adjusted(dx, dy, -dx, -dy)));
            p.drawPixmap(0, 0, FNew);
            return;
        }
        // A wipe to the left uncovers the new page from the right edge on, a wipe to the right from the left edge.
        const bool left = FDirection == TTransitionDirection::td_Left;
        const int done = qRound(t * w);
        const int edge = left ? w - done : done;
        p.setClipRect(left ? QRect(edge, 0, done, h) : QRect(0, 0, done, h));
        p.drawPixmap(0, 0, FNew);
        for (int i = 0; i < FBand; ++i) {
            p.setClipRect(QRect(left ? edge - 1 - i : edge + i, 0, 1, h));
            p.setOpacity(1.0 - qreal(i + 1) / (FBand + 1));
            p.drawPixmap(0, 0, FNew);
        }
    }

    QPixmap FOld;
    QPixmap FNew;
    TTransitionKind FKind;
    TTransitionDirection FDirection;
    bool FSlideOut;
    int FBand;
    qreal FProgress = 0;
};

} // namespace

TQuarvoTransitionEffect::TQuarvoTransitionEffect(TTransitionKind Kind, TTransitionDirection Direction, int Duration,
                                                 bool SlideOut, int SmoothBandWidth)
    : FKind(Kind), FDirection(Direction), FDuration(Duration), FSlideOut(SlideOut),
      FSmoothBandWidth(SmoothBandWidth) {}

bool TQuarvoTransitionEffect::Enabled() const {
    return QuarvoUserInterfaceEffects();
}

void TQuarvoTransitionEffect::Execute(QStackedWidget* Stack, QWidget* Page) const {
    if (!Stack || !Page || Stack->indexOf(Page) < 0) return;
    for (auto* running : Stack->findChildren<TTransitionOverlay*>(Qt::FindDirectChildrenOnly)) delete running;
    QWidget* old = Stack->currentWidget();
    if (!Enabled() || !Stack->isVisible() || old == Page || FDuration <= 0 || Stack->size().isEmpty()) {
        Stack->setCurrentWidget(Page);
        return;
    }
    const QPixmap oldPage = old ? old->grab() : QPixmap();
    Stack->setCurrentWidget(Page);
    const QPixmap newPage = Page->grab();
    auto* overlay = new TTransitionOverlay(Stack, oldPage, newPage, *this);
    overlay->show();
    overlay->raise();
    auto* animation = new QPropertyAnimation(overlay, "Progress", overlay);
    animation->setDuration(FDuration);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    QObject::connect(animation, &QPropertyAnimation::finished, overlay, &QObject::deleteLater);
    animation->start();
}

TQuarvoTransitionEffect* TransitionEffect(int Number) {
    return Number >= 1 && Number <= int(TransitionEffects.size()) ? TransitionEffects[Number - 1] : nullptr;
}

void CreateTransitionEffects() {
    using enum TTransitionKind;
    using enum TTransitionDirection;
    FreeTransitionEffects();
    TransitionEffects = {
        new TQuarvoTransitionEffect(tk_Slide, td_Right, 500, false, 0),
        new TQuarvoTransitionEffect(tk_Slide, td_Left, 500, true, 0),
        new TQuarvoTransitionEffect(tk_Wipe, td_Inward, 300, false, 0),
        new TQuarvoTransitionEffect(tk_Wipe, td_Left, 200, false, 10),
        new TQuarvoTransitionEffect(tk_Slide, td_Left, 500, false, 0),
        new TQuarvoTransitionEffect(tk_Slide, td_Right, 500, true, 0),
    };
}

void FreeTransitionEffects() {
    for (TQuarvoTransitionEffect*& effect : TransitionEffects) {
        delete effect;
        effect = nullptr;
    }
}

QWidget* GetContainerForm() {
    return MainFormContainer ? MainFormContainer->currentWidget() : nullptr;
}

// ---- the desktop's programs and processes ----

bool ShellOpenFile(const QString& FileName) {
    const QUrl url(FileName);
    if (url.isValid() && url.scheme().size() > 1)   // an address; a one-letter scheme is a drive letter
        return QDesktopServices::openUrl(url);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ToLocalPath(FileName)).absoluteFilePath()));
}

void RunProgram(const QString& CommandLine, int, bool Wait) {
    const QStringList parts = QProcess::splitCommand(CommandLine);
    QProcess process;
    if (!parts.isEmpty()) {
        process.setProgram(parts.first());
        process.setArguments(parts.mid(1));
    }
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto failed = [&] {
        return EQuarvoError::CreateStr(CommandLine + QLatin1Char('\n') + process.errorString());
    };
    if (!Wait) {
        if (!process.startDetached()) throw failed();
        return;
    }
    process.start();
    if (!process.waitForStarted(-1)) throw failed();
    process.waitForFinished(-1);
}

namespace {

// The type the desktop's database gives the extension; invalid for an empty extension, default for an unknown one.
QMimeType MimeTypeOfExtension(const QString& Extension) {
    if (Extension.isEmpty() || Extension == QLatin1String(".")) return QMimeType();
    const QString dotted = Extension.startsWith(QLatin1Char('.')) ? Extension : QLatin1Char('.') + Extension;
    return QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + dotted, QMimeDatabase::MatchExtension);
}

} // namespace

bool HasFileAssociation(const QString& Extension) {
    const QMimeType type = MimeTypeOfExtension(Extension);
    if (!type.isValid() || type.isDefault()) return false;
    // a program for a broader kind opens the file too (a text editor a CSV file), but one for any bytes does not
    QStringList kinds = QStringList{type.name()} + type.aliases() + type.allAncestors();
    kinds.removeAll(QStringLiteral("application/octet-stream"));
    return !DesktopProgramsForMimeTypes(kinds).isEmpty();
}

QString GetFileTypeDescription(const QString& Extension) {
    const QMimeType type = MimeTypeOfExtension(Extension);
    if (!type.isValid() || type.isDefault()) return QString();   // the type is not known: "key missing"
    const QString description = type.comment();
    if (!description.isEmpty()) return description;
    const QString bare = Extension.startsWith(QLatin1Char('.')) ? Extension.mid(1) : Extension;
    return bare.left(255) + QLatin1Char('-') + GetText(2523);
}

// ---- menus ----

void SetMenuItemCaptionShortCut(::QAction* Item, const QString& Text) {
    if (!Item || Text.isEmpty()) return;
    const qsizetype split = Text.indexOf(QLatin1String("|s"));
    if (split < 0) {
        Item->setText(Text);
        Item->setShortcut(QKeySequence());
        return;
    }
    Item->setText(Text.left(split));
    Item->setShortcut(QKeySequence::fromString(Text.mid(split + 2), QKeySequence::PortableText));
}

void SetMenuItemCaptionShortCutRes(::QAction* Item, quint16 Ident) {
    SetMenuItemCaptionShortCut(Item, GetText(Ident));
}

// ---- memory figures ----

namespace {
constexpr quint64 FourGB = quint64(1) << 32;

quint32 Clamp32(qint64 Value) {
    return quint32(std::clamp<qint64>(Value, 0, 0xFFFFFFFF));
}
} // namespace

// Approximation: the heap of this platform (glibc) gives no per-size-class counts as the original memory manager
// did. mallinfo2() reports the bytes in use in the heap's arenas (uordblks) and in the blocks it maps on its own
// (hblkhd); their sum has the same meaning, "bytes handed out", not the same figures.
quint32 GetAllocatedMemory() {
    const struct mallinfo2 info = mallinfo2();
    return quint32(std::min<size_t>(info.uordblks + info.hblkhd, 0xFFFFFFFF));
}

// Approximation: a 64-bit process has no map of its lowest 4 GB. The free room is taken as 4 GB minus the
// process's private data mappings ("VmData" in /proc/self/status: heap, anonymous mappings, stacks), i.e. what
// would be left of 4 GB if all of it lay there. Without /proc the whole 4 GB (at most 0xFFFFFFFF) counts as free.
quint32 GetFreeAddressSpace() {
    qint64 data = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("VmData:")) continue;
            const QList<QByteArray> fields = line.mid(7).simplified().split(' ');   // "<n> kB"
            data = fields.value(0).toLongLong() * 1024;
            break;
        }
    }
    return Clamp32(qint64(FourGB) - data);
}

qint64 GetMemoryReserve() {
    return qint64(MemoryBaseline) - qint64(GetAllocatedMemory());
}

qint64 GetMemoryUsagePercent() {
    const quint32 baseline = qMax<quint32>(MemoryBaseline, 1);
    return DelphiRound(double(GetAllocatedMemory()) / double(baseline) * 100.0);
}

// ---- help ----

void PostClassHelpRequest(int ClassNumber) {
    if (!ApplicationMainForm) return;
    PostMessage(ApplicationMainForm, RegisterWindowMessage(QStringLiteral("Quarvo-MQ3")), 83, ClassNumber);
}

} // namespace quarvo

#include "QuarvoImages.moc"

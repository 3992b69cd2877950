/*
 * Holds the query fields of an HTTP request as decoded "name=value" lines, reads typed values from
 * them and assembles the INI text that describes a job. Number readers replace unusable input with
 * a default instead of raising, whereas building the INI text raises an error on control
 * characters. The sections for objects, query parameters and quick settings come from lists sorted
 * out by PrepareQuarvoAdditionalSettings, so call it before ToCOMIniParameterString.
 */
#include "map/analysis/TRequestParams.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"

#include <QHttpServerRequest>

#include <limits>

namespace quarvo {

namespace {

// Accepts "1" and "true" in any case; other text, such as "yes" or an empty value, counts as
// false.
bool IsTrueText(const QString& AText) {
    return AText == QLatin1String("1") || AText.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The in-memory INI writer takes any text: a line end in a key or value would start keys or sections of its own.
class TCheckedIni {
public:
    void Write(const QString& ASection, const QString& AKey, const QString& AValue) {
        // Key and value are both checked before anything is written, so a rejected pair leaves no
        // trace in the INI. The test covers control characters in general, so a tab is refused as
        // well as a line end. The error text names the key.
        for (const QString& text : {AKey, AValue})
            for (const QChar c : text)
                if (c.category() == QChar::Other_Control)
                    throw EQuarvoError::Create(4226, GetText(4226) + QStringLiteral("\r\n") + AKey);
        FIni.WriteString(ASection, AKey, AValue);
    }
    void WriteLines(const QString& ASection, const TStringList& ALines) {
        for (int i = 0; i < ALines.Count(); ++i) {
            const QString line = ALines.Strings(i);
            // Splitting at the first equals sign keeps later ones in the value: "ObjectID1=a=b"
            // gives key ObjectID1 and value a=b. A line without one becomes a key with an empty
            // value.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            Write(ASection, equals < 0 ? line : line.left(equals), equals < 0 ? QString() : line.mid(equals + 1));
        }
    }
    QString Text() const { return FIni.Text(); }

private:
    TExtMemIniFile FIni;
};

void AddQuery(TStringList& AList, const QUrlQuery& AQuery) {
    // Values are stored decoded, so an encoded line end such as %0A is a real character by the
    // time TCheckedIni tests it.
    for (const auto& [key, value] : AQuery.queryItems(QUrl::FullyDecoded)) AList.Add(key + QLatin1Char('=') + value);
}

} // namespace

TRequestParams::TRequestParams(const QHttpServerRequest& ARequest) {
    AddQuery(FQueryFields, ARequest.query());
}

TRequestParams::TRequestParams(const QUrlQuery& AQuery) {
    AddQuery(FQueryFields, AQuery);
}

// Names are compared without regard to case, and the first of several equal names wins. A missing
// field and an empty one both give empty text.
QString TRequestParams::Field(const QString& AName) const {
    for (int i = 0; i < FQueryFields.Count(); ++i)
        if (FQueryFields.Names(i).compare(AName, Qt::CaseInsensitive) == 0) return FQueryFields.ValueFromIndex(i);
    return {};
}

// A number out of range gives the default and is not moved to the nearest limit. Empty,
// non-numeric and overflowing text fails to parse and gives the default too.
int TRequestParams::IntegerOr(const QString& AText, int ADefault, int AMin, int AMax) {
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok && value >= AMin && value <= AMax ? value : ADefault;
}

int TRequestParams::PageNumber() const {
    return IntegerOr(Field(QStringLiteral("PageNumber")), 1, 1, std::numeric_limits<int>::max());
}

int TRequestParams::Resolution() const {
    // Both limits are allowed: 200 and 5000 are kept, while 199 and 6000 both become 1000.
    return IntegerOr(Field(QStringLiteral("Resolution")), 1000, 200, 5000);
}

int TRequestParams::Scale() const {
    return IntegerOr(Field(QStringLiteral("Scale")), 100, 1, std::numeric_limits<int>::max());
}

// Tries the names first, then the known numbers: "png" gives 12, "41" stays 41, and "3", "gif" or
// a missing field falls back to 12.
int TRequestParams::ImageType() const {
    const QString text = Field(QStringLiteral("ImageType")).trimmed();
    static const struct {
        const char* Name;
        int Type;
    } names[] = {{"JPG", 2}, {"PNG", 12}, {"EMF", 22}, {"PDF", 41}};
    for (const auto& name : names)
        if (text.compare(QLatin1String(name.Name), Qt::CaseInsensitive) == 0) return name.Type;
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok)
        for (const int known : {1, 2, 11, 12, 21, 22, 41})
            if (number == known) return number;
    return 12;
}

QString TRequestParams::ImageContentType() const {
    // ImageType returns only known codes, so the default branch stands for 11 and 12.
    switch (ImageType()) {
    case 1:
    case 2:
        return QStringLiteral("image/jpg");
    case 21:
    case 22:
        return QStringLiteral("image/emf");
    case 41:
        return QStringLiteral("application/pdf");
    default:
        return QStringLiteral("image/png");
    }
}

bool TRequestParams::PageCountOnly() const {
    return IsTrueText(Field(QStringLiteral("PageCountOnly")));
}

bool TRequestParams::Thumb() const {
    return IsTrueText(Field(QStringLiteral("Thumb")));
}

QString TRequestParams::QueryFieldsURLEncoded() const {
    QStringList lines;
    // Empty lines are left out so that the joined text has no doubled ampersand.
    for (int i = 0; i < FQueryFields.Count(); ++i)
        if (!FQueryFields.Strings(i).isEmpty()) lines << FQueryFields.Strings(i);
    return lines.join(QLatin1Char('&'));
}

// Sorts the fields by how their line begins, ignoring case, so "ObjectID1=5" and "objectid=5" both
// go to the object list. The lists are cleared first, so a second call doesn't double them. Fields
// with another beginning stay only in FQueryFields.
void TRequestParams::PrepareQuarvoAdditionalSettings() {
    FQuarvoObjectIDs.Clear();
    FQuarvoQueryParams.Clear();
    FQuarvoQuickSettings.Clear();
    for (int i = 0; i < FQueryFields.Count(); ++i) {
        const QString line = FQueryFields.Strings(i);
        if (line.startsWith(QLatin1String("ObjectID"), Qt::CaseInsensitive))
            FQuarvoObjectIDs.Add(line);
        else if (line.startsWith(QLatin1String("Query"), Qt::CaseInsensitive))
            FQuarvoQueryParams.Add(line);
        else if (line.startsWith(QLatin1String("QLConfig"), Qt::CaseInsensitive))
            FQuarvoQuickSettings.Add(line);
    }
}

// Writes the common entries for any method and adds others according to AMethod, whose case
// doesn't matter. A control character in any written key or value raises out of this method, and
// no text is returned.
QString TRequestParams::ToCOMIniParameterString(const QString& AMethod, const QString& AServiceAddress,
                                                const QString& ATempFileName, bool APageCountOnly) const {
    const auto is = [&](const char* AName) { return AMethod.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0; };
    const QString params = QStringLiteral("Params");
    TCheckedIni ini;
    ini.Write(params, QStringLiteral("EXECUTE"), AMethod);
    ini.Write(params, QStringLiteral("Service"), AServiceAddress);
    ini.Write(params, QStringLiteral("ServiceQuery"), QueryFieldsURLEncoded());
    ini.Write(params, QStringLiteral("PageNumber"), QString::number(PageNumber()));
    // The layout entry is left out for these two methods even when a layout name was sent.
    if (!is("GetMap") && !is("ProducePortalDocument") && !LayoutFileName().isEmpty())
        ini.Write(params, QStringLiteral("LAYOUT"), LayoutFileName());
    if (is("ProducePortalImage")) {
        ini.Write(params, QStringLiteral("Scale"), QString::number(Scale()));
        // The argument decides this, not the request's own PageCountOnly field; a caller who wants
        // the field to count has to pass it in.
        if (APageCountOnly) ini.Write(params, QStringLiteral("RESULTTYPE"), QStringLiteral("PageCount"));
        ini.Write(QStringLiteral("Image"), QStringLiteral("ImageType"), QString::number(ImageType()));
        ini.Write(QStringLiteral("Image"), QStringLiteral("Resolution"), QString::number(Resolution()));
    }
    if (!ATempFileName.isEmpty()) ini.Write(params, QStringLiteral("TempFileName"), ATempFileName);
    if (is("ProducePortalReport")) {
        ini.Write(params, QStringLiteral("LAYOUTLIST"), LayoutListName());
        ini.Write(params, QStringLiteral("REPORTNAME"), ReportName());
    }
    if (!DataFormat().isEmpty()) ini.Write(params, QStringLiteral("Dataformat"), DataFormat());
    if (!DocumentName().isEmpty()) ini.Write(QStringLiteral("DOCUMENT"), QStringLiteral("Name"), DocumentName());
    // The three database entries are written even when their values are empty, unlike the optional
    // entries above.
    ini.Write(QStringLiteral("Database"), QStringLiteral("Name"), DatabaseName());
    ini.Write(QStringLiteral("Database"), QStringLiteral("Username"), UserName());
    ini.Write(QStringLiteral("Database"), QStringLiteral("Password"), Password());
    // These sections appear only when their list has entries, and each line goes through the same
    // character check as the single values.
    if (HasQuarvoObjectIDs()) ini.WriteLines(QStringLiteral("Objects"), FQuarvoObjectIDs);
    if (HasQuarvoQueryParams()) ini.WriteLines(QStringLiteral("QueryParams"), FQuarvoQueryParams);
    if (HasQuarvoQuickSettings()) ini.WriteLines(QStringLiteral("QLConfigs"), FQuarvoQuickSettings);
    return ini.Text();
}

} // namespace quarvo

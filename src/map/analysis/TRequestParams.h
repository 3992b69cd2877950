// The query fields of one incoming web request as typed, checked values (page, resolution, scale, image type,
// names) and the groups of object ids, query parameters and quick-view settings; and the parameter text in INI form
// that a portal executor reads (ToCOMIniParameterString). Field names are found without regard to case; a missing
// field counts as empty. Reading never raises: a value out of range takes its default. The parameter text carries
// the database password for its receiver and is never logged.
#pragma once

#include "platform/StringList.h"

#include <QString>
#include <QUrlQuery>

#include <memory>

class QHttpServerRequest;

namespace quarvo {

class TRequestParams {
public:
    // The query of the request; the request itself is not kept.
    explicit TRequestParams(const QHttpServerRequest& ARequest);
    explicit TRequestParams(const QUrlQuery& AQuery);

    // 1 unless an integer of 1 or more.
    int PageNumber() const;
    // 1000 unless an integer of 200 to 5000.
    int Resolution() const;
    // 100 unless an integer of 1 or more.
    int Scale() const;
    // JPG 2, PNG 12, EMF 22, PDF 41, or one of the numbers 1, 2, 11, 12, 21, 22, 41; 12 for anything else.
    int ImageType() const;
    QString ImageContentType() const;
    bool PageCountOnly() const;
    bool Thumb() const;
    QString PortalFile() const { return Field(QStringLiteral("FILE")); }
    QString ReportName() const { return Field(QStringLiteral("REPORTNAME")); }
    QString DataFormat() const { return Field(QStringLiteral("Dataformat")); }
    QString DocumentName() const { return Field(QStringLiteral("DOCUMENT")); }
    QString MapName() const { return Field(QStringLiteral("MapName")); }
    QString Layer() const { return Field(QStringLiteral("LAYER")); }
    QString RequestData() const { return Field(QStringLiteral("RequestData")); }
    // The query fields as lines name=value, in request order.
    const TStringList& QueryFields() const { return FQueryFields; }
    // The non-empty lines joined by "&", without further encoding.
    QString QueryFieldsURLEncoded() const;

    // Without a source in the request.
    int PortalNb() const { return 0; }
    QString LayoutListName() const { return {}; }
    // The file name of the web layout (its property 2); there is no web layout here.
    QString LayoutFileName() const { return {}; }
    bool WebSiteInfoOK() const { return false; }
    QString DatabaseName() const { return {}; }
    QString UserName() const { return {}; }
    QString Password() const { return {}; }

    const QString& JWT_UserName() const { return FJWT_UserName; }
    void SetJWT_UserName(const QString& AValue) { FJWT_UserName = AValue; }

    // The lines beginning (case ignored) with "ObjectID", "Query" and "QLConfig", each list emptied first.
    void PrepareQuarvoAdditionalSettings();
    const TStringList& QuarvoObjectIDs() const { return FQuarvoObjectIDs; }
    const TStringList& QuarvoQueryParams() const { return FQuarvoQueryParams; }
    const TStringList& QuarvoQuickSettings() const { return FQuarvoQuickSettings; }
    bool HasQuarvoObjectIDs() const { return FQuarvoObjectIDs.Count() > 0; }
    bool HasQuarvoQueryParams() const { return FQuarvoQueryParams.Count() > 0; }
    bool HasQuarvoQuickSettings() const { return FQuarvoQuickSettings.Count() > 0; }

    // The INI text for the executor of AMethod. A value (or key of the three groups) holding a control character
    // would add keys or sections of its own: it raises text 4226 with the key on its second line, and no text is
    // made.
    QString ToCOMIniParameterString(const QString& AMethod, const QString& AServiceAddress,
                                    const QString& ATempFileName = {}, bool APageCountOnly = false) const;
    QString ToCOMIniParameterString(const QString& AMethod, const QString& AServiceAddress, bool APageCountOnly) const {
        return ToCOMIniParameterString(AMethod, AServiceAddress, QString(), APageCountOnly);
    }

private:
    QString Field(const QString& AName) const;
    static int IntegerOr(const QString& AText, int ADefault, int AMin, int AMax);

    TStringList FQueryFields;
    TStringList FQuarvoQueryParams;
    TStringList FQuarvoQuickSettings;
    TStringList FQuarvoObjectIDs;
    QString FJWT_UserName;
};

} // namespace quarvo

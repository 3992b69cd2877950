// The portal link of a graphic element (498) with its six action objects, and the built link (583): the service
// action path, the URL parameter string and the HREF text for one object and record.
//
// Every text of a link is a text macro, expanded against the site object and record given to GetLinkParams. Each
// expanded value is percent-encoded as UTF-8 (also "~") before it enters the parameter string, so that a value can
// never add or override request parameters; only the separators of the request grammar ("&", "=", "~") stay bare.
// The portal server and the graphics window decode the values. The HREF text is not part of a request and is kept
// as expanded. A website address keeps the text the user typed as typed (an encoded character, a "#" fragment):
// only the values of the macros in its query part are encoded.
//
// Nothing raises for an empty name: GetLinkParams answers false and builds no URL. Errors of the macro expansion
// travel to the caller.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/EnumSet.h"

namespace quarvo {

class TQClass_QLObjectIDs;
class TQClass_QLQueries;
class TQClass_QLQLSettings;
class TQClass_QuarvoObject;
class TQClass_QuarvoTree;
class TQClass_Record;
class TQClass_TableStructure;
class TStringList;

enum class TQLinkType : quint8 {
    qlinkt_None,
    qlinkt_GetPortalPage,
    qlinkt_GoToPage,
    qlinkt_GoToURL,
    qlinkt_GetPortalReport,
    qlinkt_ShowDocument,
    qlinkt_GetPortalData
};
QUARVO_ENUM_RANGE(TQLinkType, qlinkt_None, qlinkt_GetPortalData)

enum class TPortalPageOption : quint8 { ppo_CreateHTMLPage, ppo_CreateImageOnly, ppo_CreatePDF };
QUARVO_ENUM_RANGE(TPortalPageOption, ppo_CreateHTMLPage, ppo_CreatePDF)

enum class TGoToPageAction : quint8 { gotopa_first, gotopa_prev, gotopa_next, gotopa_last };
QUARVO_ENUM_RANGE(TGoToPageAction, gotopa_first, gotopa_last)

// The time-line axis whose segments set object identifiers at run time.
inline constexpr quint16 TimeLineAxisClassNumber = 384;

// Class 583: 1 QuarvoServiceAction, 2 URLParams, 3 HREFMacro; ClientJumpPageNumber is run time only.
class TQClass_QLLinkParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLLinkParams, TQ_Quarvo)
public:
    void InitProperties() override;
    QString QuarvoServiceAction() const { return GetPVString(1); }
    void SetQuarvoServiceAction(const QString& Value) { SetPVString(1, Value); }
    QString URLParams() const { return GetPVString(2); }
    void SetURLParams(const QString& Value) { SetPVString(2, Value); }
    QString HREFMacro() const { return GetPVString(3); }
    void SetHREFMacro(const QString& Value) { SetPVString(3, Value); }
    int ClientJumpPageNumber = 0;
};

// The shared base of the link and its actions: change message 203, the enclosing graphic element as frame-info
// handler.
class TQClass_QLLinkPart : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLLinkPart, TQ_Quarvo)
public:
    quint16 GetClassChangeMsg() const override { return 203; }
    TObject* GetFrameInfoHandler() override;
};

// Class 497: 1 LayoutName, 2 ObjectIDs, 3 Queries, 4 QLSettings, 5 PortalPageOption. Text 5917, image 145.
class TQClass_QLGetPortalPage : public TQClass_QLLinkPart {
    QUARVO_CLASS(TQClass_QLGetPortalPage, TQClass_QLLinkPart)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 145; }
    // The object identifiers (not inside a time-line axis), the queries and the quick settings.
    void TreeViewUI_CreateChildNodes() override;
    QString LayoutName() const { return GetPVString(1); }
    void SetLayoutName(const QString& Value) { SetPVString(1, Value); }
    TQClass_QLObjectIDs* ObjectIDs() const;
    TQClass_QLQueries* Queries() const;
    TQClass_QLQLSettings* QLSettings() const;
    TPortalPageOption PortalPageOption() const { return static_cast<TPortalPageOption>(GetPVByte(5)); }
    void SetPortalPageOption(TPortalPageOption Value) { SetPVByte(5, quint8(Value)); }
    // Replaces every object identifier by one per line, in order.
    void SetObjectIDsFromList(const TStringList& ObjectIDList);
};

// Class 507: 1 GoToPageAction, 2 CreateImageOnly. Text 5918, image 58. Its frame-info handler is itself.
class TQClass_QLGoToPage : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLGoToPage, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TGoToPageAction GoToPageAction() const { return static_cast<TGoToPageAction>(GetPVByte(1)); }
    void SetGoToPageAction(TGoToPageAction Value) { SetPVByte(1, quint8(Value)); }
    bool CreateImageOnly() const { return GetPVBoolean(2); }
    void SetCreateImageOnly(bool Value) { SetPVBoolean(2, Value); }
};

// Class 584: 1 URLMacro. Text 5919, image 190.
class TQClass_QLGoToURL : public TQClass_QLLinkPart {
    QUARVO_CLASS(TQClass_QLGoToURL, TQClass_QLLinkPart)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 190; }
    QString URLMacro() const { return GetPVString(1); }
    void SetURLMacro(const QString& Value) { SetPVString(1, Value); }
};

// Class 521: 1 LayoutListName, 2 ReportName, 3 ObjectIDs, 4 Queries. Text 5929, image 266.
class TQClass_QLGetPortalReport : public TQClass_QLLinkPart {
    QUARVO_CLASS(TQClass_QLGetPortalReport, TQClass_QLLinkPart)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 266; }
    void TreeViewUI_CreateChildNodes() override;
    QString LayoutListName() const { return GetPVString(1); }
    void SetLayoutListName(const QString& Value) { SetPVString(1, Value); }
    QString ReportName() const { return GetPVString(2); }
    void SetReportName(const QString& Value) { SetPVString(2, Value); }
    TQClass_QLObjectIDs* ObjectIDs() const;
    TQClass_QLQueries* Queries() const;
    // Inside a graphic document: for "<LayoutListName>.QLL" and then ".QLC" in the document's folder, when the file
    // exists, a node "Available reports" (5944) with the list name as descriptor and the list's report names
    // below it, sorted. A missing file is skipped; a failing load passes on.
    void AddReportNames(TQClass_QuarvoTree* Tree) const;
};

// Class 862: 1 Params (the document macro), 2 ObjectIDs (sort 1). Text 2890, image 157.
class TQClass_QLShowDocument : public TQClass_QLLinkPart {
    QUARVO_CLASS(TQClass_QLShowDocument, TQClass_QLLinkPart)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 157; }
    QString Params() const { return GetPVString(1); }
    void SetParams(const QString& Value) { SetPVString(1, Value); }
    TQClass_QLObjectIDs* ObjectIDs() const;
};

// Class 998: 1 LayoutName, 3 ObjectIDs (sort 1), 4 Queries (sort 2), 5 QLSettings (sort 3); 2 unused. Text 4613,
// image 398.
class TQClass_QLGetPortalData : public TQClass_QLLinkPart {
    QUARVO_CLASS(TQClass_QLGetPortalData, TQClass_QLLinkPart)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 398; }
    QString LayoutName() const { return GetPVString(1); }
    void SetLayoutName(const QString& Value) { SetPVString(1, Value); }
    TQClass_QLObjectIDs* ObjectIDs() const;
    TQClass_QLQueries* Queries() const;
    TQClass_QLQLSettings* QLSettings() const;
    void SetObjectIDsFromList(const TStringList& ObjectIDList);
};

// Class 498: 1 LinkType, 2-6 and 8 the action objects (all stored, only the one of LinkType used), 7 HREFMacro.
// Text 5820 "Portal link", image 112.
class TQClass_QLLink : public TQClass_QLLinkPart {
    QUARVO_CLASS(TQClass_QLLink, TQClass_QLLinkPart)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 112; }
    // Only the action of LinkType (none for qlinkt_None).
    void TreeViewUI_CreateChildNodes() override;

    TQLinkType LinkType() const { return static_cast<TQLinkType>(GetPVByte(1)); }
    void SetLinkType(TQLinkType Value) { SetPVByte(1, quint8(Value)); }
    TQClass_QLGetPortalPage* LinkGetPortalPage() const { return GetObjectAs<TQClass_QLGetPortalPage>(2); }
    TQClass_QLGoToPage* LinkGoToPage() const { return GetObjectAs<TQClass_QLGoToPage>(3); }
    TQClass_QLGoToURL* LinkGoToURL() const { return GetObjectAs<TQClass_QLGoToURL>(4); }
    TQClass_QLGetPortalReport* LinkGetPortalReport() const { return GetObjectAs<TQClass_QLGetPortalReport>(5); }
    TQClass_QLShowDocument* LinkShowDocument() const { return GetObjectAs<TQClass_QLShowDocument>(6); }
    QString HREFMacro() const { return GetPVString(7); }
    void SetHREFMacro(const QString& Value) { SetPVString(7, Value); }
    TQClass_QLGetPortalData* LinkGetPortalData() const { return GetObjectAs<TQClass_QLGetPortalData>(8); }

    // Fills the three texts (and ClientJumpPageNumber) for the object and record; true when the URL parameter
    // string is not empty. A required name left empty gives false at once with nothing built; a page change
    // outside an element that reports its page information builds nothing.
    bool GetLinkParams(TQClass_QLLinkParams& QLLinkParams, const QString& ActFrameObjectID,
                       TQClass_QuarvoObject* QuarvoObject, TQClass_Record* DS, TQClass_TableStructure* TableStructure);
    // Adds the data-field names the link's texts refer to (":" as "."), each once without regard to case.
    void AddQueryFieldNames(TStringList& List) const;
    // A page change only inside a variable text (class 209); no value past qlinkt_GetPortalData.
    bool LinkTypeAvailable(TQLinkType ALinkType) const;
    // The unexpanded layout name of a portal-page or data link, true; false for the other types.
    bool GetDestinationLayout(QString& LayoutName) const;
};

// The query string of a page change: the entries of APortalServiceQuery (split at "&", trimmed, empty ones and
// "PORTAL" dropped) with "PageNumber" set to ANewPage, or appended when missing; names without regard to case.
QString QL_RewritePageQuery(const QString& APortalServiceQuery, int ANewPage);

} // namespace quarvo

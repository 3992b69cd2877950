/*
 * Builds the request texts of a portal link: the service path, the parameter string and the HREF
 * text, for one site object and record. The link stores one settings object per kind of action,
 * and its type decides which of them GetLinkParams reads. Each text passes through one expander
 * made for that call, which resolves macros first and percent-encodes afterwards, so the
 * separators of the request come from the code here or from text typed as an entry list or
 * address. A second path through the same settings collects the field names the texts refer to,
 * without expanding anything. Property numbers tie the parts together: the number given at
 * initialisation must be the one the accessor reads.
 */
#include "document/TQClass_QLLink.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_Interfaces.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QLLinkParams)
QUARVO_CLASS_IMPL(TQClass_QLLinkPart)
QUARVO_CLASS_IMPL(TQClass_QLGetPortalPage)
QUARVO_CLASS_IMPL(TQClass_QLGoToPage)
QUARVO_CLASS_IMPL(TQClass_QLGoToURL)
QUARVO_CLASS_IMPL(TQClass_QLGetPortalReport)
QUARVO_CLASS_IMPL(TQClass_QLShowDocument)
QUARVO_CLASS_IMPL(TQClass_QLGetPortalData)
QUARVO_CLASS_IMPL(TQClass_QLLink)

namespace {

inline constexpr quint16 VarTextClassNumber = 209;

// One value of a request, percent-encoded as UTF-8 with "~" encoded too.
QString EncodeValue(const QString& AValue) {
    // Qt leaves "~" bare by default because it is an unreserved character, but here it separates
    // the sub-entries of queries and settings, so it is forced into the encoded set. "a~b&c"
    // becomes "a%7Eb%26c". The encoded bytes are plain ASCII, so the Latin-1 conversion loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(AValue, QByteArray(), QByteArrayLiteral("~")));
}

// The text with one leading and one trailing "$" removed, each only when present.
QString WithoutDollars(QString AText) {
    // The two ends are tested independently: "$NAME$", "$NAME" and "NAME$" all give "NAME". A lone
    // "$" is gone after the first test, and the second then finds nothing to chop.
    if (AText.startsWith(QLatin1Char('$'))) AText.remove(0, 1);
    if (AText.endsWith(QLatin1Char('$'))) AText.chop(1);
    return AText;
}

// Expands the texts of one link build: the site object's general data (in the element's unit system), then the
// record; or the record through the system variables; or the text unchanged.
class TLinkExpander {
public:
    // The three pointers are borrowed, so the expander must not outlive the call that supplied
    // them. Element variables and unit system are fetched once here and reused for each text of
    // the link. Without an enclosing graphic element the variables stay as constructed and the
    // current unit system is used.
    TLinkExpander(TQ_Quarvo& ALink, TQClass_QuarvoObject* AObject, TQClass_Record* ADS,
                  TQClass_TableStructure* AStructure)
        : FObject(AObject), FDS(ADS), FStructure(AStructure) {
        IQuarvoGraphicElementar* element = nullptr;
        if (ALink.ParentSupports(element)) element->INFO_AppendMacroParameters(&FVars);
        const auto* owner = dynamic_cast<const TQClass_GraphicElementar*>(ALink.GetParentGraphicElementar());
        FUnitSystem = owner ? owner->INFO_UnitSystem() : GetQuarvoCurrentUnitSystem();
    }

    QString Expand(const QString& AText) {
        // A record is usable only together with its table structure; if either is null, the record
        // pass is left out.
        const bool withRecord = FDS && FStructure;
        const TSVO_TransOpts dateToFloat{TSVO_TransOpt::to_DateToFloat};
        if (FObject) {
            TSVO_TransOpts options = dateToFloat;
            // This option goes only to the first of two passes; when no record pass follows, the
            // general data pass runs without it. The record pass below gets the date option alone.
            if (withRecord) options.Include(TSVO_TransOpt::to_WithOutCalc);
            int kind = 0;
            QString result = FObject->TRANSLATE_GeneralData(AText, GlobalTranslationLanguage, FUnitSystem, &FVars,
                                                            kind, QString(), options);
            // The record pass works on the result of the first pass, not on AText, so the order
            // matters: a record macro that the general data brings into the text can still be
            // resolved here. It uses the current unit system, whereas the first pass uses that of
            // the element.
            if (withRecord)
                result = FObject->TRANSLATE_RecordData(result, GlobalTranslationLanguage, GetQuarvoCurrentUnitSystem(),
                                                       FDS, FStructure, dateToFloat);
            return result;
        }
        if (withRecord) {
            // With no site object, a temporary one stands in to run the record translation. It is
            // created anew for each text and freed on return, also when the translation throws.
            const std::unique_ptr<TQClass_QuarvoObject> system = TQClass_QuarvoObject::TranslateSysVars_Create();
            return system->TRANSLATE_RecordData(AText, GlobalTranslationLanguage, GetQuarvoCurrentUnitSystem(), FDS,
                                                FStructure, dateToFloat);
        }
        return AText;
    }

    QString Encoded(const QString& AText) { return EncodeValue(Expand(AText)); }

    // A text that itself carries "name=value" entries between ASeparator: each name and value expanded and
    // encoded on its own, the separators kept.
    QString EncodedEntries(const QString& AText, QChar ASeparator) {
        // Splitting comes before expansion, so a separator inside a macro value cannot start a new
        // entry. With "Param3=$A$~X" and $A$ giving "1~2", the result is "Param3=1%7E2~X". Empty
        // entries survive the split and the join, so the separators keep their number and place.
        QStringList entries = AText.split(ASeparator);
        for (QString& entry : entries) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            // Only the first "=" divides name from value; a later one belongs to the value and is
            // encoded as "%3D". An entry without "=" is encoded as a whole.
            entry = equals < 0 ? Encoded(entry)
                               : Encoded(entry.left(equals)) + QLatin1Char('=') + Encoded(entry.mid(equals + 1));
        }
        return entries.join(ASeparator);
    }

    // A text the user wrote as part of an address: what he typed stays as typed (also "%20" or a "#" fragment);
    // the value of each "$...$" macro in it is expanded on its own and encoded. A "$...$" that expands to itself
    // is no macro and stays as typed.
    QString WithEncodedMacros(const QString& AText) {
        // At least one character is needed between the dollars, so "$$" is ordinary text. Matches
        // do not overlap: in "$A$B$C$" the macros are "$A$" and "$C$", and the "B" between them is
        // copied as typed.
        static const QRegularExpression Macro(QStringLiteral("\\$[^$]+\\$"));
        QString result;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& match : Macro.globalMatch(AText)) {
            result += AText.mid(from, match.capturedStart() - from);
            const QString macro = match.captured();
            const QString value = Expand(macro);
            // Comparing with the macro itself tells a resolved value from text that merely
            // contains two dollars; without the test, such text would come out with "%24" in place
            // of each dollar. For "a=$X$&b=%20" with $X$ giving "1&2", the result is
            // "a=1%262&b=%20": the value is encoded, the typed "%20" is not encoded a second time.
            result += value == macro ? macro : EncodeValue(value);
            from = match.capturedEnd();
        }
        // Adds what follows the last match; with no match at all, from is still 0 and the whole
        // text is returned unchanged.
        return result + AText.mid(from);
    }

private:
    TQClass_QuarvoObject* FObject;
    TQClass_Record* FDS;
    TQClass_TableStructure* FStructure;
    QString FUnitSystem;
    TLTO_CalculatedLocTypeVars FVars;
};

// Appends "&ObjectID1=...&ObjectID2=..." to parameters that already hold a first entry, which is
// why each piece begins with "&". The number is the position in the list plus one, so a null entry
// leaves a gap instead of moving the later identifiers down. A null list appends nothing.
void AppendObjectIDs(QString& AParams, const TQClass_QLObjectIDs* AObjectIDs, TLinkExpander& AExpander) {
    for (int i = 0; AObjectIDs && i < AObjectIDs->Count(); ++i)
        if (const TQClass_QLObjectID* id = AObjectIDs->ObjectIDAt(i))
            AParams += QStringLiteral("&ObjectID%1=").arg(i + 1) + AExpander.Encoded(id->ObjectID());
}

// Writes each query as one "&" entry whose parameters hang on it with "~". A query "Q" with
// parameters 1 and 3 defined as 5 and 7 gives "&Query1=Q~Param1=5~Param3=7": an undefined
// parameter is left out, but the others keep their numbers, because k counts positions and not
// written parameters.
void AppendQueries(QString& AParams, const TQClass_QLQueries* AQueries, TLinkExpander& AExpander) {
    for (int q = 0; AQueries && q < AQueries->Count(); ++q) {
        const TQClass_QLQuery* query = AQueries->QueryAt(q);
        if (!query) continue;
        AParams += QStringLiteral("&Query%1=").arg(q + 1) + AExpander.Encoded(query->QueryName());
        const TQClass_QLQueryParams* params = query->QueryParams();
        for (int k = 0; params && k < params->Count(); ++k)
            if (const TQClass_QLQueryParam* param = params->ParamAt(k); param && param->IsDefined())
                AParams += QStringLiteral("~Param%1=").arg(k + 1) + AExpander.Encoded(param->Param());
        // The extended parameters are one text holding several entries, so they go through
        // EncodedEntries; Encoded would turn their own "~" and "=" into data.
        if (!query->ExtendedParams().isEmpty())
            AParams += QLatin1Char('~') + AExpander.EncodedEntries(query->ExtendedParams(), QLatin1Char('~'));
    }
}

// Same grammar as the queries, with the class ID in the place of the name; it is inserted
// directly, without expansion or encoding. There is no IsDefined test here, so each non-null
// parameter is written, including one whose text is empty, as in "~Param2=".
void AppendQLSettings(QString& AParams, const TQClass_QLQLSettings* ASettings, TLinkExpander& AExpander) {
    for (int s = 0; ASettings && s < ASettings->Count(); ++s) {
        const TQClass_QLQLSetting* setting = ASettings->SettingAt(s);
        if (!setting) continue;
        AParams += QStringLiteral("&QLConfig%1=%2").arg(s + 1).arg(setting->QVClassID());
        const TQClass_QLQLSettingParams* params = setting->QVCParams();
        for (int k = 0; params && k < params->Count(); ++k)
            if (const TQClass_QLQLSettingParam* param = params->ParamAt(k))
                AParams += QStringLiteral("~Param%1=").arg(k + 1) + AExpander.Encoded(param->Param());
    }
}

// An object identifier is taken as one name: the whole text without its outer dollars, not
// searched for macros inside it.
void CollectObjectIDNames(const TQClass_QLObjectIDs* AObjectIDs, TStringList& AWork) {
    for (int i = 0; AObjectIDs && i < AObjectIDs->Count(); ++i)
        if (const TQClass_QLObjectID* id = AObjectIDs->ObjectIDAt(i)) AWork.Add(WithoutDollars(id->ObjectID()));
}

// The query name counts as one whole name, whereas a parameter may mix text with several macros,
// so its names are extracted one by one. AWork may receive duplicates and empty names;
// AddQueryFieldNames filters them at the end.
void CollectQueryNames(const TQClass_QLQueries* AQueries, TStringList& AWork) {
    for (int q = 0; AQueries && q < AQueries->Count(); ++q) {
        const TQClass_QLQuery* query = AQueries->QueryAt(q);
        if (!query) continue;
        AWork.Add(WithoutDollars(query->QueryName()));
        const TQClass_QLQueryParams* params = query->QueryParams();
        for (int k = 0; params && k < params->Count(); ++k)
            if (const TQClass_QLQueryParam* param = params->ParamAt(k)) ExtractMacroNamesUpper(param->Param(), AWork);
    }
}

void CollectQLSettingNames(const TQClass_QLQLSettings* ASettings, TStringList& AWork) {
    for (int s = 0; ASettings && s < ASettings->Count(); ++s) {
        const TQClass_QLQLSetting* setting = ASettings->SettingAt(s);
        const TQClass_QLQLSettingParams* params = setting ? setting->QVCParams() : nullptr;
        for (int k = 0; params && k < params->Count(); ++k)
            if (const TQClass_QLQLSettingParam* param = params->ParamAt(k))
                ExtractMacroNamesUpper(param->Param(), AWork);
    }
}

} // namespace

// The entries are carried over in their order and as they are, without expansion or encoding.
// "PORTAL=x&Layout=A& pagenumber=3&&b=1" with page 7 gives "Layout=A&pagenumber=7&b=1": the
// existing spelling of the name is kept, and a repeated page entry is rewritten each time. An
// empty query gives just "PageNumber=7".
QString QL_RewritePageQuery(const QString& APortalServiceQuery, int ANewPage) {
    QStringList entries;
    bool pageSet = false;
    for (const QString& part : APortalServiceQuery.split(QLatin1Char('&'))) {
        const QString entry = Trim(part);
        if (entry.isEmpty()) continue;
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? entry : entry.left(equals);
        if (SameText(name, QStringLiteral("PORTAL"))) continue;
        if (SameText(name, QStringLiteral("PageNumber"))) {
            entries << name + QLatin1Char('=') + QString::number(ANewPage);
            pageSet = true;
            continue;
        }
        entries << entry;
    }
    if (!pageSet) entries << QStringLiteral("PageNumber=") + QString::number(ANewPage);
    return entries.join(QLatin1Char('&'));
}

// ---- TQClass_QLLinkParams

void TQClass_QLLinkParams::InitProperties() {
    inherited::InitProperties();
    // Idents 1 to 3 are those the string accessors read and write. ClientJumpPageNumber is a plain
    // member and has no property here.
    for (quint8 ident = 1; ident <= 3; ++ident) InitProperty<TQ_PropertyString>(ident);
}

TObject* TQClass_QLLinkPart::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

// ---- actions

void TQClass_QLGetPortalPage::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_QLObjectIDs::Class(), 2);
    InitQuarvoClass(TQClass_QLQueries::Class(), 3);
    InitQuarvoClass(TQClass_QLQLSettings::Class(), 4);
    // The default is set only if InitProperty answers true, and it goes through the setter, so the
    // byte matches the enum. The ident must stay equal to the one PortalPageOption reads.
    if (InitProperty<TQ_PropertyByte>(5)) SetPortalPageOption(TPortalPageOption::ppo_CreateHTMLPage);
}

QString TQClass_QLGetPortalPage::GetUserClassName() const {
    return GetText(5917);
}

void TQClass_QLGetPortalPage::TreeViewUI_CreateChildNodes() {
    if (!HasAsParent(TimeLineAxisClassNumber)) TreeViewUI_AddChildClass(ObjectIDs());
    TreeViewUI_AddChildClass(Queries());
    TreeViewUI_AddChildClass(QLSettings());
}

TQClass_QLObjectIDs* TQClass_QLGetPortalPage::ObjectIDs() const {
    return GetObjectAs<TQClass_QLObjectIDs>(2);
}

TQClass_QLQueries* TQClass_QLGetPortalPage::Queries() const {
    return GetObjectAs<TQClass_QLQueries>(3);
}

TQClass_QLQLSettings* TQClass_QLGetPortalPage::QLSettings() const {
    return GetObjectAs<TQClass_QLQLSettings>(4);
}

namespace {
// Shared by the portal page and portal data actions. The old identifiers are freed before the new
// ones are added, so an empty list just clears them. The lines are stored as given; macros in them
// are expanded later, when the link is built.
void ReplaceObjectIDs(TQClass_QLObjectIDs* AObjectIDs, const TStringList& AList) {
    if (!AObjectIDs) return;
    AObjectIDs->FreeAll();
    for (int i = 0; i < AList.Count(); ++i) AObjectIDs->AddObjectID(AList.Strings(i));
}
} // namespace

void TQClass_QLGetPortalPage::SetObjectIDsFromList(const TStringList& ObjectIDList) {
    ReplaceObjectIDs(ObjectIDs(), ObjectIDList);
}

void TQClass_QLGoToPage::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetGoToPageAction(TGoToPageAction::gotopa_first);
    if (InitProperty<TQ_PropertyByte>(2)) SetCreateImageOnly(false);
}

QString TQClass_QLGoToPage::GetUserClassName() const {
    return GetText(5918);
}

void TQClass_QLGoToURL::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_QLGoToURL::GetUserClassName() const {
    return GetText(5919);
}

void TQClass_QLGetPortalReport::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_QLObjectIDs::Class(), 3);
    InitQuarvoClass(TQClass_QLQueries::Class(), 4);
}

QString TQClass_QLGetPortalReport::GetUserClassName() const {
    return GetText(5929);
}

void TQClass_QLGetPortalReport::TreeViewUI_CreateChildNodes() {
    if (!HasAsParent(TimeLineAxisClassNumber)) TreeViewUI_AddChildClass(ObjectIDs());
    TreeViewUI_AddChildClass(Queries());
}

void TQClass_QLGetPortalReport::AddReportNames(TQClass_QuarvoTree* Tree) const {
    const auto* document = dynamic_cast<const TQClass_Graphic*>(GetParentClass(TQClass_Graphic::Class()));
    // The list files are looked up beside the document, so without a document, a list name or a
    // tree to fill there is nothing to do. The list name is used as typed, with no macro
    // expansion.
    if (!Tree || LayoutListName().isEmpty() || !document) return;
    const QString folder = ExtractFilePath(document->GetClassFileName());
    for (const char* extension : {".QLL", ".QLC"}) {
        const QString file = folder + LayoutListName() + QLatin1String(extension);
        if (!QFileInfo::exists(file)) continue;
        const TQClass_LayoutReports* reports = nullptr;
        // Owns the loaded list for the rest of this pass. The reports pointer refers into that
        // list, so the list must outlive the branch that loaded it; moving the unique_ptr
        // transfers ownership but leaves the object, and thus the pointer, in place.
        std::unique_ptr<TQ_Quarvo> list;
        if (QLatin1String(extension) == QLatin1String(".QLL")) {
            auto layouts = CreateRoot<TQClass_LayoutList>();
            layouts->LoadQuarvoClassFromFile(file, true);
            reports = layouts->Reports();
            list = std::move(layouts);
        } else {
            auto references = CreateRoot<TQClass_LayoutReferenceList>();
            references->LoadQuarvoClassFromFile(file, true);
            reports = references->LayoutReports();
            list = std::move(references);
        }
        if (!reports) continue;
        // The names are copied out so that they can be sorted without touching the loaded list.
        // The parent node is added even when no name was found, but not when the list has no
        // reports object. If both files exist, each gets its own node.
        TStringList names;
        for (int i = 0; i < reports->Count(); ++i)
            if (const TQClass_LayoutReport* report = reports->Report(i)) names.Add(report->GetUserClassName());
        names.Sort();
        TQClass_QuarvoTreeNode* root =
            Tree->AddNameDescriptorNode(nullptr, quint16(5944), LayoutListName(), 144, nullptr);
        for (int i = 0; i < names.Count(); ++i) Tree->AddNameNode(root, names[i], 266, nullptr);
    }
}

TQClass_QLObjectIDs* TQClass_QLGetPortalReport::ObjectIDs() const {
    return GetObjectAs<TQClass_QLObjectIDs>(3);
}

TQClass_QLQueries* TQClass_QLGetPortalReport::Queries() const {
    return GetObjectAs<TQClass_QLQueries>(4);
}

void TQClass_QLShowDocument::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_QLObjectIDs::Class(), 2, 1);
}

QString TQClass_QLShowDocument::GetUserClassName() const {
    return GetText(2890);
}

TQClass_QLObjectIDs* TQClass_QLShowDocument::ObjectIDs() const {
    return GetObjectAs<TQClass_QLObjectIDs>(2);
}

void TQClass_QLGetPortalData::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The ident and the sort position are separate numbers: idents 3, 4 and 5 sort as 1, 2 and 3.
    // The accessors below use the ident.
    InitQuarvoClass(TQClass_QLObjectIDs::Class(), 3, 1);
    InitQuarvoClass(TQClass_QLQueries::Class(), 4, 2);
    InitQuarvoClass(TQClass_QLQLSettings::Class(), 5, 3);
}

QString TQClass_QLGetPortalData::GetUserClassName() const {
    return GetText(4613);
}

TQClass_QLObjectIDs* TQClass_QLGetPortalData::ObjectIDs() const {
    return GetObjectAs<TQClass_QLObjectIDs>(3);
}

TQClass_QLQueries* TQClass_QLGetPortalData::Queries() const {
    return GetObjectAs<TQClass_QLQueries>(4);
}

TQClass_QLQLSettings* TQClass_QLGetPortalData::QLSettings() const {
    return GetObjectAs<TQClass_QLQLSettings>(5);
}

void TQClass_QLGetPortalData::SetObjectIDsFromList(const TStringList& ObjectIDList) {
    ReplaceObjectIDs(ObjectIDs(), ObjectIDList);
}

// ---- TQClass_QLLink

void TQClass_QLLink::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetLinkType(TQLinkType::qlinkt_None);
    // All six action objects are set up whatever the link type is, and SetLinkType writes only
    // ident 1, so the settings of the other actions do not depend on the type chosen.
    InitQuarvoClass(TQClass_QLGetPortalPage::Class(), 2);
    InitQuarvoClass(TQClass_QLGoToPage::Class(), 3);
    InitQuarvoClass(TQClass_QLGoToURL::Class(), 4);
    InitQuarvoClass(TQClass_QLGetPortalReport::Class(), 5);
    InitQuarvoClass(TQClass_QLShowDocument::Class(), 6);
    InitProperty<TQ_PropertyString>(7);
    InitQuarvoClass(TQClass_QLGetPortalData::Class(), 8);
}

QString TQClass_QLLink::GetUserClassName() const {
    return GetText(5820);
}

void TQClass_QLLink::TreeViewUI_CreateChildNodes() {
    TQ_Quarvo* action = nullptr;
    switch (LinkType()) {
    case TQLinkType::qlinkt_GetPortalPage: action = LinkGetPortalPage(); break;
    case TQLinkType::qlinkt_GoToPage: action = LinkGoToPage(); break;
    case TQLinkType::qlinkt_GoToURL: action = LinkGoToURL(); break;
    case TQLinkType::qlinkt_GetPortalReport: action = LinkGetPortalReport(); break;
    case TQLinkType::qlinkt_ShowDocument: action = LinkShowDocument(); break;
    case TQLinkType::qlinkt_GetPortalData: action = LinkGetPortalData(); break;
    default: break;
    }
    if (action) TreeViewUI_AddChildClass(action);
}

bool TQClass_QLLink::GetLinkParams(TQClass_QLLinkParams& QLLinkParams, const QString&,
                                   TQClass_QuarvoObject* QuarvoObject, TQClass_Record* DS,
                                   TQClass_TableStructure* TableStructure) {
    // Both request texts are cleared before anything can fail, so an early return or an exception
    // in an expansion leaves no request from an earlier build. The new texts are assembled in
    // locals and stored together at the end.
    QLLinkParams.SetQuarvoServiceAction(QString());
    QLLinkParams.SetURLParams(QString());
    TLinkExpander expander(*this, QuarvoObject, DS, TableStructure);
    QString action;
    QString params;
    switch (LinkType()) {
    case TQLinkType::qlinkt_GetPortalPage: {
        const TQClass_QLGetPortalPage* page = LinkGetPortalPage();
        // The test looks at the unexpanded text: "$X$" passes even if it later expands to nothing.
        // The report, document and data cases check their names in the same way.
        if (!page || page->LayoutName().isEmpty()) return false;
        const TPortalPageOption option = page->PortalPageOption();
        // The PDF option changes both the service path and the parameters; the image option keeps
        // the page path and adds a flag; the HTML option adds nothing.
        action = option == TPortalPageOption::ppo_CreatePDF ? QStringLiteral("/getimage?")
                                                            : QStringLiteral("/getportalpage?");
        // The first parameter has no leading "&" because the path already ends in "?". It must be
        // written before the append helpers run, since each of their pieces starts with "&".
        params = QStringLiteral("LAYOUT=") + expander.Encoded(page->LayoutName());
        if (option == TPortalPageOption::ppo_CreateImageOnly) params += QStringLiteral("&IMAGEONLY=1");
        if (option == TPortalPageOption::ppo_CreatePDF) params += QStringLiteral("&ImageType=PDF");
        AppendObjectIDs(params, page->ObjectIDs(), expander);
        AppendQueries(params, page->Queries(), expander);
        AppendQLSettings(params, page->QLSettings(), expander);
        break;
    }
    case TQLinkType::qlinkt_GoToPage: {
        const TQClass_QLGoToPage* goTo = LinkGoToPage();
        IQuarvoGraphicElementar* element = nullptr;
        TPageInformation info;
        if (!goTo || !ParentSupports(element) || !element->PORTAL_GetGraphicPageInfo(info)) return false;
        // A tiled layout counts its own pages, so current and last must both come from the same
        // set of fields; mixing them would limit one count by the other.
        const int current = info.IsTiledQuickLayout ? info.Tiled_CurrentPage : info.LinkMapItemsPageNumber;
        const int last = info.IsTiledQuickLayout ? info.Tiled_MaxPageCount : info.PageCount;
        // Page 1 serves the first-page action, which has no case of its own and falls to the
        // default.
        int page = 1;
        switch (goTo->GoToPageAction()) {
        case TGoToPageAction::gotopa_prev: page = current - 1; break;
        case TGoToPageAction::gotopa_next: page = current + 1; break;
        case TGoToPageAction::gotopa_last: page = last; break;
        default: break;
        }
        // Keeps a step at either end on an existing page: with 5 pages, "next" on page 5 gives 6
        // and is set back to 5, and "previous" on page 1 gives 0 and is raised to 1.
        if (page < 1) page = 1;
        if (page > last) page = last;
        // The page is handed over twice, as a number here and within the query below, and both
        // must be the limited value. The other link types do not touch this field.
        QLLinkParams.ClientJumpPageNumber = page;
        action = QStringLiteral("/getportalpage?");
        params = QL_RewritePageQuery(info.PortalServiceQuery, page);
        if (goTo->CreateImageOnly()) params += QStringLiteral("&IMAGEONLY=1");
        break;
    }
    case TQLinkType::qlinkt_GoToURL: {
        // the address stays as written; in its query part (and fragment) what the user typed stays as typed, and
        // the values of the macros are encoded like every request value
        const QString url = LinkGoToURL() ? LinkGoToURL()->URLMacro() : QString();
        // The cut is made in the unexpanded text, so a "?" that comes out of a macro does not
        // count. In "$Base$/list?id=$No$#top" the part up to "?" is expanded without encoding, so
        // a macro can supply a path; with $No$ giving "A&B", the rest becomes "id=A%26B#top". The
        // action stays empty, as the whole address travels in the URL parameters.
        const qsizetype question = url.indexOf(QLatin1Char('?'));
        params = question < 0 ? expander.Expand(url)
                              : expander.Expand(url.left(question + 1)) +
                                    expander.WithEncodedMacros(url.mid(question + 1));
        break;
    }
    case TQLinkType::qlinkt_GetPortalReport: {
        const TQClass_QLGetPortalReport* report = LinkGetPortalReport();
        if (!report || report->LayoutListName().isEmpty() || report->ReportName().isEmpty()) return false;
        action = QStringLiteral("/getportalreport?");
        params = QStringLiteral("LAYOUTLIST=") + expander.Encoded(report->LayoutListName()) +
                 QStringLiteral("&REPORTNAME=") + expander.Encoded(report->ReportName());
        AppendObjectIDs(params, report->ObjectIDs(), expander);
        AppendQueries(params, report->Queries(), expander);
        break;
    }
    case TQLinkType::qlinkt_ShowDocument: {
        const TQClass_QLShowDocument* document = LinkShowDocument();
        if (!document || document->Params().isEmpty()) return false;
        action = QStringLiteral("/showdocument?");
        params = QStringLiteral("DOCUMENT=") + expander.Encoded(document->Params());
        AppendObjectIDs(params, document->ObjectIDs(), expander);
        break;
    }
    case TQLinkType::qlinkt_GetPortalData: {
        const TQClass_QLGetPortalData* data = LinkGetPortalData();
        if (!data || data->LayoutName().isEmpty()) return false;
        action = QStringLiteral("/getportaldata?");
        params = QStringLiteral("LAYOUT=") + expander.Encoded(data->LayoutName()) + QStringLiteral("&Dataformat=1");
        AppendObjectIDs(params, data->ObjectIDs(), expander);
        AppendQueries(params, data->Queries(), expander);
        AppendQLSettings(params, data->QLSettings(), expander);
        break;
    }
    default: break;
    }
    QLLinkParams.SetQuarvoServiceAction(action);
    QLLinkParams.SetURLParams(params);
    // Reached for a link without an action too, so its HREF text is still expanded, although the
    // empty parameter string makes the result false.
    QLLinkParams.SetHREFMacro(expander.Expand(HREFMacro()));
    return !params.isEmpty();
}

// Names are gathered in a work list first and brought into their final form in one place at the
// end. A page change has no texts of its own to search, so it contributes only through the HREF
// text.
void TQClass_QLLink::AddQueryFieldNames(TStringList& List) const {
    TStringList work;
    switch (LinkType()) {
    case TQLinkType::qlinkt_GetPortalPage:
        if (const TQClass_QLGetPortalPage* page = LinkGetPortalPage()) {
            work.Add(WithoutDollars(page->LayoutName()));
            CollectObjectIDNames(page->ObjectIDs(), work);
            CollectQueryNames(page->Queries(), work);
            CollectQLSettingNames(page->QLSettings(), work);
        }
        break;
    case TQLinkType::qlinkt_GetPortalData:
        if (const TQClass_QLGetPortalData* data = LinkGetPortalData()) {
            work.Add(WithoutDollars(data->LayoutName()));
            CollectObjectIDNames(data->ObjectIDs(), work);
            CollectQueryNames(data->Queries(), work);
            CollectQLSettingNames(data->QLSettings(), work);
        }
        break;
    case TQLinkType::qlinkt_GoToURL:
        if (LinkGoToURL()) ExtractMacroNamesUpper(LinkGoToURL()->URLMacro(), work);
        break;
    case TQLinkType::qlinkt_GetPortalReport:
        if (const TQClass_QLGetPortalReport* report = LinkGetPortalReport()) {
            work.Add(WithoutDollars(report->LayoutListName()));
            work.Add(WithoutDollars(report->ReportName()));
            CollectObjectIDNames(report->ObjectIDs(), work);
            CollectQueryNames(report->Queries(), work);
        }
        break;
    case TQLinkType::qlinkt_ShowDocument:
        if (const TQClass_QLShowDocument* document = LinkShowDocument()) {
            // The document text may contain several macros, so its names are extracted, unlike the
            // layout and report names above, which are taken whole.
            ExtractMacroNamesUpper(document->Params(), work);
            CollectObjectIDNames(document->ObjectIDs(), work);
        }
        break;
    default: break;
    }
    ExtractMacroNamesUpper(HREFMacro(), work);
    for (int i = 0; i < work.Count(); ++i) {
        QString name = work.Strings(i);
        // The replacement comes before the duplicate test, so "ART:NO" and "ART.NO" end up as one
        // entry. Empty names, such as that of an unset layout, are dropped. Names already in List
        // on entry stay and are not added again.
        name.replace(QLatin1Char(':'), QLatin1Char('.'));
        if (!name.isEmpty() && List.IndexOf(name) < 0) List.Add(name);
    }
}

bool TQClass_QLLink::LinkTypeAvailable(TQLinkType ALinkType) const {
    if (ALinkType == TQLinkType::qlinkt_GoToPage) return HasAsParent(VarTextClassNumber);
    // Comparing the numbers also rejects a byte that is no enumerator: 6 is accepted, 7 is not.
    // This relies on qlinkt_GetPortalData staying the last link type.
    return quint8(ALinkType) <= quint8(TQLinkType::qlinkt_GetPortalData);
}

// True says that the link type has a destination layout, not that a name is set: an empty name is
// passed on with true. On false, LayoutName keeps the caller's value.
bool TQClass_QLLink::GetDestinationLayout(QString& LayoutName) const {
    if (LinkType() == TQLinkType::qlinkt_GetPortalPage && LinkGetPortalPage()) {
        LayoutName = LinkGetPortalPage()->LayoutName();
        return true;
    }
    if (LinkType() == TQLinkType::qlinkt_GetPortalData && LinkGetPortalData()) {
        LayoutName = LinkGetPortalData()->LayoutName();
        return true;
    }
    return false;
}

} // namespace quarvo

/*
 * Computes the text that a variable text element shows: the stored text is a template whose macros
 * are replaced by data of a linked site object. TQClass_GraphicObjectLink holds which frame object
 * and which data-source query supply the data; TQClass_DrawVarText does the work. GetOutPutText is
 * the centre: it finds the object, translates the text in two passes with the data-source fields
 * resolved between them, lets the condition links evaluate the result and formats it. The outcome
 * is kept in OutPutText, OutScreenOnly, QLLinkParams and ConditionFontColor, which later drawing
 * and link-map calls read, so a calculation has to come first. The remaining methods serve the
 * editor's trees and lists and the page start number of the quick view.
 */
#include "elements/TQClass_DrawVarText.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/IQuarvoMesDataLoader.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQ_GraphicBasic.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_TextOut.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/io/QuarvoRTF.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <array>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GraphicObjectLink)
QUARVO_CLASS_IMPL(TQClass_DrawVarText)

namespace {

// The values of the run-time variables whose value depends on the moment of drawing: page numbers, system date and
// time, the print page, list group and list, and the site-plan and section scales.
constexpr std::array<int, 13> DrawTimeVariableValues{7, 8, 11, 12, 13, 14, 33, 39, 40, 41, 71, 72, 73};

// Empty once leading and trailing characters up to the space are removed; a rich text by its plain text without
// line feeds.
bool IsBlankText(const QString& AText, bool AAsRTF) {
    // Rich text is reduced to plain text before trimming, since its formatting codes would
    // otherwise count as content.
    return Trim(AAsRTF ? RTFToPlainText(AText, true) : AText).isEmpty();
}

} // namespace

// ---- TQClass_GraphicObjectLink

void TQClass_GraphicObjectLink::InitProperties() {
    inherited::InitProperties();
    // The frame object index counts from 1, while the DATA_ calls in this class take an index from
    // 0; hence the "- 1" wherever the link's index is handed to them.
    if (InitProperty<TQ_PropertyWord16>(1)) SetMFrameObjIndex(1);
    if (InitProperty<TQ_PropertyString>(2)) SetQueryName(ObjectManagerQuery);
}

QString TQClass_GraphicObjectLink::GetUserClassName() const {
    return GetText(3141);
}

TObject* TQClass_GraphicObjectLink::GetFrameInfoHandler() {
    // The link answers for no frame of its own; it refers to the element that contains it.
    return GetParentGraphicElementar();
}

bool TQClass_GraphicObjectLink::IsObjectManagerQuery() const {
    return SameText(QueryName(), ObjectManagerQuery);
}

// ---- TQClass_DrawVarText: declaration and names

TQClass_DrawVarText::~TQClass_DrawVarText() = default;

// The child numbers 3 and 4 are the ones that GetGraphicObjectLink and GetConditionLinks read
// back, so a change here has to be made there too.
void TQClass_DrawVarText::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicObjectLink::Class(), 3, 0);
    InitQuarvoClass(TQClass_QLConditionLinks::Class(), 4, 0);
}

void TQClass_DrawVarText::InitRuntime() {
    inherited::InitRuntime();
    // An empty QLLinkParams means that no link result is at hand; GetConditionFontColor then falls
    // back to the inherited colour.
    QLLinkParams.reset();
}

void TQClass_DrawVarText::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawVarText);
}

void TQClass_DrawVarText::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2260);
    if (TQClass_GraphicBasic* Basic = GetBasic()) Basic->SetHelpClassID(2261);
    if (TQClass_TextOut* TextO = GetTextOut()) TextO->SetHelpClassID(2263);
    if (TQClass_TextParams* Params = GetTextParams()) Params->SetHelpClassID(2267);
    if (TQClass_GraphicObjectLink* Link = GetGraphicObjectLink()) Link->SetHelpClassID(2265);
    if (TQClass_Font* Font = GetFont()) Font->SetHelpClassID(2268);
}

QString TQClass_DrawVarText::GetUserClassName() const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    if (Basic && !Basic->ElementName().isEmpty()) return Basic->ElementName();
    return GetText(1155);
}

void TQClass_DrawVarText::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
    // Only a paste of the whole class carries over the object link and the condition links; any
    // other insert option ends with what the base did.
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass)) return;
    auto* Source = dynamic_cast<TQClass_DrawVarText*>(ClipClass);
    // The cast gives null for a clipboard object of another class, and pasting an element onto
    // itself would assign its parts to themselves.
    if (!Source || Source == this) return;
    if (GetGraphicObjectLink() && Source->GetGraphicObjectLink())
        GetGraphicObjectLink()->AssignClass(Source->GetGraphicObjectLink());
    if (GetConditionLinks() && Source->GetConditionLinks())
        GetConditionLinks()->AssignClass(Source->GetConditionLinks());
}

void TQClass_DrawVarText::TreeViewUI_CreateChildNodes() {
    // the element's own nodes, then under the text output the object link, the condition links and last the
    // render options
    TQClass_GraphicElementar::TreeViewUI_CreateChildNodes();
    if (GetGraphicObjectLink() && GetTextOut()) TreeViewUI_AddChildNode(GetGraphicObjectLink(), GetTextOut());
    if (PortalEnabled() && GetConditionLinks() && GetTextOut())
        TreeViewUI_AddChildNode(GetConditionLinks(), GetTextOut());
    TreeViewUI_AddRenderOptionsNode();
}

QString TQClass_DrawVarText::TabList_GetInfoHint(int) const {
    return GetText(2715);
}

// Offers parameters according to the property being edited: for the text itself the variables of
// the object's type and the fields of the query, for anything else the portal link's parameters.
// Without a tree or an object only the hint is set; the result is true on every path.
bool TQClass_DrawVarText::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                             QString& InfoHint) {
    InfoHint = GetText(2715);
    const TQClass_GraphicObjectLink* Link = GetGraphicObjectLink();
    const TQClass_LoadedQuarvoObject* Object = Link ? DATA_NeedObject(int(Link->MFrameObjIndex()) - 1) : nullptr;
    if (!Tree || !Object) return true;
    if (!Is<TQClass_TextParams>(PropQuarvo)) {
        PORTAL_BuildLinkParameters(Object, Link->QueryName(), PropQuarvo, PropID, Tree);
        return true;
    }
    if (const TQClass_ObjectTypeDefinitions* Definitions = Object->QuarvoObjectDefinitions()) {
        using enum TLTO_BuildFieldListOption;
        Definitions->BuildObjectTypeParameters(Tree, nullptr, Object->ObjectDescriptor(), QString(), 3, -1,
                                               {lbtvo_addallheadtables, lbtvo_locvars}, QString());
    }
    AddDataSourceQueryParams(Link->QueryName(), Tree);
    return true;
}

// The list depends on the class that owns the property: a portal setting gets layout names, the
// object link gets query names, and everything else is left to the base.
void TQClass_DrawVarText::TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) {
    if (Is<TQClass_QLQLSetting>(PropQuarvo)) {
        PORTAL_AddLayoutQVCNames(PropQuarvo->GetParentClass<TQClass_QLLink>(), List);
        return;
    }
    if (!Is<TQClass_GraphicObjectLink>(PropQuarvo)) {
        inherited::TabList_AddListItems(PropQuarvo, PropID, List);
        return;
    }
    List.Add(GetText(5884) + QStringLiteral(" [") + TQClass_GraphicObjectLink::ObjectManagerQuery +
             QStringLiteral("]"));
    DATA_AddQueryDataSources(List);
}

TQClass_GraphicObjectLink* TQClass_DrawVarText::GetGraphicObjectLink() const {
    return GetObjectAs<TQClass_GraphicObjectLink>(3);
}

TQClass_QLConditionLinks* TQClass_DrawVarText::GetConditionLinks() const {
    return GetObjectAs<TQClass_QLConditionLinks>(4);
}

bool TQClass_DrawVarText::GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    // A width of -1 stands for "not given" and yields DefaultMinWide; any other value is taken
    // unchanged, so 500 gives 500.
    ObjXWide = AUserWide == -1 ? DefaultMinWide : AUserWide;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return true;
}

// Renames and collects in one pass. Only names that start with "-> " take part. With the old name
// "A" and the new name "B", a link to "-> A" becomes "-> B", and the list receives "-> B". An
// empty old name skips the renaming and only collects. The comparison is case-sensitive.
void TQClass_DrawVarText::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                     TStringList& List) {
    TQClass_GraphicObjectLink* Link = GetGraphicObjectLink();
    if (!Link || !Link->QueryName().startsWith(QStringLiteral("-> "))) return;
    if (!OldName.isEmpty() && Link->QueryName() == QStringLiteral("-> ") + OldName)
        Link->SetQueryName(QStringLiteral("-> ") + NewName);
    List.Add(Link->QueryName());
}

void TQClass_DrawVarText::PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) {
    const TQClass_TextParams* Params = GetTextParams();
    // The stored text goes in here, not the translated one, together with the link parameters and
    // colour left by the last GetOutPutText.
    PORTAL_BasicLinkMap(GetConditionLinks(), Params ? Params->Text() : QString(), World, LinkMapItems, QLLinkParams,
                        ConditionFontColor);
}

TColor TQClass_DrawVarText::GetConditionFontColor() {
    // ConditionFontColor counts only together with a link result; without one it may hold no more
    // than the plain font colour.
    return QLLinkParams ? ConditionFontColor : inherited::GetConditionFontColor();
}

// ---- the output text

bool TQClass_DrawVarText::HasDrawTimeVariable(const TQClass_LoadedQuarvoObject* AObject, const QString& AStoredText) {
    const TQClass_ObjectTypeDefinitions* Definitions = AObject ? AObject->QuarvoObjectDefinitions() : nullptr;
    const TQClass_ObjectTypeVars* Vars =
        Definitions ? Definitions->FindObjectTypeVars(AObject->ObjectDescriptor()) : nullptr;
    for (int i = 0; Vars && i < Vars->Count(); ++i) {
        const TQClass_ObjectTypeVar* Var = Vars->Var(i);
        // Only variables of type 3 with a descriptor are candidates; an empty descriptor would
        // reduce the search below to a bare "%" and match nearly every macro.
        if (!Var || Var->VarType() != 3 || Var->Descriptor().isEmpty()) continue;
        // This is a substring search without regard to case, so a descriptor that begins a longer
        // name matches as well. The consequence is merely that the text is computed once more.
        if (!AStoredText.contains(QLatin1Char('%') + Var->Descriptor(), Qt::CaseInsensitive)) continue;
        // A value that is no number reads as 0, which is not among the draw-time values.
        const int Value = StrToIntDef(Trim(Var->ObjectTypeVarValue()), 0);
        if (std::find(DrawTimeVariableValues.begin(), DrawTimeVariableValues.end(), Value) !=
            DrawTimeVariableValues.end())
            return true;
    }
    return false;
}

void TQClass_DrawVarText::TranslateForObject(TQClass_QuarvoObject& AObject, int ALanguage, const QString& AMesPointID,
                                             const QString& AWorkText) {
    // The text parameters are used unchecked; GetOutPutText has already made sure that they and
    // the object link exist.
    const TQClass_TextParams* Params = GetTextParams();
    TLTO_CalculatedLocTypeVars CalcVars;
    INFO_AppendMacroParameters(&CalcVars);
    quint64 Bits = 0x8280;
    if (Params->IgnoreDBBackSlash()) Bits |= 0x2;
    if (Params->ReplaceDBBackSlash()) Bits |= 0x4;
    if (Params->AsRTF()) Bits |= 0x10;
    const QString UnitSystem = INFO_UnitSystem();
    int Kind = 0;
    QString Work = AObject.TRANSLATE_GeneralData(AWorkText, ALanguage, UnitSystem, &CalcVars, Kind, AMesPointID,
                                                 TSVO_TransOpts::FromUInt64(Bits));
    // A text that is blank after the first pass ends here with the "?" placeholder, and the data
    // source is not queried.
    if (IsBlankText(Work, Params->AsRTF())) {
        OutPutText = QStringLiteral("?");
        OutScreenOnly = true;
        return;
    }
    TranslateDataSourceFields(AObject, ALanguage, AMesPointID, Work);
    // The second pass drops 0x80 and 0x200 and adds 0x10000: 0x8280 becomes 0x18000, and with rich
    // text 0x8290 becomes 0x18010. Ignoring unknown fields is switched on only now, because in the
    // first pass a field of the data source would still count as unknown.
    quint64 SecondBits = (Bits & ~quint64(0x80) & ~quint64(0x200)) | 0x10000;
    if (Params->IgnoreUnknownFields()) SecondBits |= 0x100;
    Work = AObject.TRANSLATE_GeneralData(Work, ALanguage, UnitSystem, &CalcVars, Kind, AMesPointID,
                                         TSVO_TransOpts::FromUInt64(SecondBits));
    OutPutText = Work;
    // The second pass can empty the text again, for instance when ignored fields were all it held,
    // so the placeholder check is repeated.
    if (IsBlankText(Work, Params->AsRTF())) {
        OutPutText = QStringLiteral("?");
        OutScreenOnly = true;
    }
}

void TQClass_DrawVarText::TranslateDataSourceFields(TQClass_QuarvoObject& AObject, int ALanguage,
                                                    const QString& AMesPointID, QString& AWork) {
    const TQClass_TextParams* Params = GetTextParams();
    const TQClass_GraphicObjectLink* Link = GetGraphicObjectLink();
    // the measurement-data macros and the data source's record fields are the work of the frame's measurement-data
    // list: a frame without one leaves them to the second translation
    TQClass_MesdataInvidList* MesData = GetDATA_MesData();
    if (!MesData) return;
    // MesDataLoaderOf may be unbound; without a loader the measurement macros stay in the text,
    // and the record fields are still translated below.
    IQuarvoMesDataLoader* Loader = MesDataLoaderOf ? MesDataLoaderOf(MesData) : nullptr;
    if (Loader && SameText(Link->QueryName(), QStringLiteral("->UTQREP")))
        Loader->MakeGrfText(&AObject, nullptr, GetDATA_DatabaseName(), AMesPointID, Params->AsRTF(), ALanguage, AWork);
    // Once no "$" is left there is nothing to look up, which spares running the query.
    if (!AWork.contains(QLatin1Char('$')) || !GetDATA_Database()) return;
    try {
        // Without a result the text stays as it is and goes on to the second pass.
        TLoadedSingleQueryResult* Result =
            DATA_SourceQueryResultNeeded(Link->QueryName(), int(Link->MFrameObjIndex()) - 1);
        if (!Result) return;
        TQClass_Table& ResultTable = *Result->ResultTable;
        if (Loader)
            Loader->MakeGrfText(&AObject, &ResultTable, GetDATA_DatabaseName(), AMesPointID, Params->AsRTF(),
                                ALanguage, AWork);
        // Only the first record supplies values; further rows of the result are not used.
        TQClass_Record* Record = ResultTable.RecordCount() > 0 ? ResultTable.GetRecord(0) : nullptr;
        TQClass_TableStructure* Structure = ResultTable.TableStructure();
        // a result without rows translates against an empty record
        std::unique_ptr<TQClass_Record> Empty;
        if (!Record) {
            Empty = CreateRoot<TQClass_Record>();
            Record = Empty.get();
        }
        // The options start again from 0x8001 and do not follow those of the caller: rich text
        // makes 0x8011, and ignoring unknown fields as well makes 0x8111.
        quint64 Bits = 0x8001;
        if (Params->AsRTF()) Bits |= 0x10;
        if (Params->IgnoreUnknownFields()) Bits |= 0x100;
        TLTO_CalculatedLocTypeVars CalcVars;
        INFO_AppendMacroParameters(&CalcVars);
        int Kind = 0;
        AWork = AObject.TRANSLATE_RecordData(AWork, ALanguage, INFO_UnitSystem(), Record, Structure, &CalcVars, Kind,
                                             AMesPointID, TSVO_TransOpts::FromUInt64(Bits));
    } catch (const Exception& E) {
        // A failing query or translation is recorded on the graphic and does not stop the output;
        // the caller continues with the text as it stands.
        INFO_AddGraphicException(E);
    }
}

void TQClass_DrawVarText::GetOutPutText(bool ForDrawToDevice) {
    const TQClass_TextParams* Params = GetTextParams();
    TQClass_GraphicObjectLink* Link = GetGraphicObjectLink();
    if (!Params || !Link) {
        inherited::GetOutPutText(ForDrawToDevice);
        return;
    }
    const QString Stored = Params->Text();
    // a drawing reuses the computed text unless it names a draw-time variable ("%" and its descriptor)
    const bool Prepared = ForDrawToDevice && !OutPutText.isEmpty();
    // The cheap test comes first: a computed text whose template holds no "%" cannot name a
    // draw-time variable, so no object has to be fetched for it.
    if (Prepared && !Stored.contains(QLatin1Char('%'))) return;
    const int ObjectIndex = int(Link->MFrameObjIndex()) - 1;
    TQClass_LoadedQuarvoObject* Object = DATA_GetObject(ObjectIndex);
    // Only a link to the first frame object may fall back to the database's own object; a higher
    // index without an object stays without one.
    if (!Object && Link->MFrameObjIndex() == 1) Object = DATA_GetDBQuarvoObject();
    // The object has to be known before this test, since the variables belong to its type. A ready
    // text is kept unless such a variable is really named.
    if (Prepared && !(Object && HasDrawTimeVariable(Object, Stored))) return;
    QString ObjectType;
    QString ObjectID;
    QString MesPointID;
    DATA_GetObjectINVIDs(ObjectIndex, ObjectType, ObjectID, MesPointID);

    // The results of the previous calculation are reset first. The font's colour is the starting
    // value that the condition links may replace.
    OutScreenOnly = false;
    const TQClass_Font* Font = GetFont();
    ConditionFontColor = Font ? Font->FontColor() : 0;
    const QString Work = QView_ParseQVSelectors(Stored, Params->AsRTF());

    if (Object && Object->LoadedObject) {
        // A translation setting of 0 means the object's own language.
        const int Language = Params->Translation() != 0 ? Params->Translation() : Object->GetLanguageID();
        TranslateForObject(*Object->LoadedObject, Language, MesPointID, Work);
    } else if (Stored.isEmpty() || (INFO_IsPartOfMFrame() && DATA_GetElementOrDBQuarvoObject())) {
        // An object would be expected here but is not loaded, or there is no text at all: the
        // placeholder keeps the element visible on the screen.
        OutPutText = QStringLiteral("?");
        OutScreenOnly = true;
    } else {
        // Without any object the template itself is shown. If it is a single macro such as
        // "$NAME$" it is marked screen-only; "No. $NAME$" does not start with "$" and "$A$$B$" has
        // four of them, so neither is marked.
        OutPutText = Stored;
        OutScreenOnly = Stored.count(QLatin1Char('$')) == 2 && Stored.startsWith(QLatin1Char('$')) &&
                        Stored.endsWith(QLatin1Char('$'));
    }

    // The links are calculated on every path, with or without an object, and before the line
    // breaks are put into the text.
    PORTAL_CalculateLink(Link->QueryName(), Link->MFrameObjIndex(), GetConditionLinks(), OutPutText, QLLinkParams,
                         ConditionFontColor);
    FinalFormatOutPutText();
}

void TQClass_DrawVarText::FinalFormatOutPutText() {
    const TQClass_TextParams* Params = GetTextParams();
    // Rich text can consist of formatting alone; it then gets the placeholder before line breaks
    // are applied.
    if (Params && Params->AsRTF() && RTFToPlainText(OutPutText, false).isEmpty()) OutPutText = QStringLiteral("?");
    ApplyTextLineBreaks();
}

// ---- print page start number

void TQClass_DrawVarText::GetSetPrnActPage(int& APrnActPage, bool GetIt) {
    // One method reads and writes the number so that both locate it alike. Reading yields 1
    // whenever the macro or its number is absent.
    if (GetIt) APrnActPage = 1;
    TQClass_TextParams* Params = GetTextParams();
    if (!Params) return;
    QString Text = Params->Text();
    QString Macro;
    if (Text.contains(QStringLiteral("%PRNBLATT"), Qt::CaseInsensitive))
        Macro = QStringLiteral("%PRNBLATT");
    else if (Text.contains(QStringLiteral("%PRNPAGE"), Qt::CaseInsensitive))
        Macro = QStringLiteral("%PRNPAGE");
    else
        return;
    // The "$" has to stand directly before the macro; a macro name elsewhere in the text leaves
    // everything unchanged.
    const qsizetype Open = Text.indexOf(QLatin1Char('$') + Macro, 0, Qt::CaseInsensitive);
    if (Open < 0) return;
    const qsizetype Close = Text.indexOf(QLatin1Char('$'), Open + 1);
    if (Close < 0) return;
    // For "S. $%PRNPAGE@5$" Open is 3, MacroEnd is 3 + 1 + 8 = 12, the "@" is at 12 and Close at
    // 14, so the number is the one character at 13. An "@" found before MacroEnd belongs to text
    // in front of the macro and does not count.
    const qsizetype MacroEnd = Open + 1 + Macro.size();
    const qsizetype At = Text.lastIndexOf(QLatin1Char('@'), Close - 1);
    const bool HasAt = At >= MacroEnd;
    if (GetIt) {
        if (HasAt) APrnActPage = StrToIntDef(Text.mid(At + 1, Close - At - 1), 1);
        return;
    }
    // Writing 7 turns "$%PRNPAGE@5$" into "$%PRNPAGE@7$"; without an "@" the number is inserted
    // before the closing sign, so "$%PRNPAGE$" gives the same text.
    if (HasAt)
        Text.replace(At + 1, Close - At - 1, QString::number(APrnActPage));
    else
        Text.insert(Close, QLatin1Char('@') + QString::number(APrnActPage));
    Params->SetText(Text);
}

// ---- quick view

TQClass_GraphicElementar* TQClass_DrawVarText::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    // The element claims the start-number setting only if its text holds one of the two page
    // macros. These names have to agree with those in GetSetPrnActPage.
    const TQClass_TextParams* Params = GetTextParams();
    if (Params && Is<TQClass_QVC_PrintPageStartNumber>(Config) &&
        (Params->Text().contains(QStringLiteral("%PRNBLATT"), Qt::CaseInsensitive) ||
         Params->Text().contains(QStringLiteral("%PRNPAGE"), Qt::CaseInsensitive)))
        return this;
    return inherited::QView_IAmQVClassHandler(Config);
}

bool TQClass_DrawVarText::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    if (auto* Start = dynamic_cast<TQClass_QVC_PrintPageStartNumber*>(Config)) {
        int Number = 1;
        GetSetPrnActPage(Number, true);
        Start->SetStartNumber(quint16(Number));
        return true;
    }
    return inherited::QView_PrepareConfigClass(Config);
}

void TQClass_DrawVarText::QView_DoPropChange(TQ_Quarvo* Config, int TheAction) {
    if (auto* Start = dynamic_cast<TQClass_QVC_PrintPageStartNumber*>(Config)) {
        int Number = Start->StartNumber();
        GetSetPrnActPage(Number, false);
        // The new number is so far only in the stored text; the recalculation brings it into the
        // output.
        CalcDrawCanvas();
        return;
    }
    inherited::QView_DoPropChange(Config, TheAction);
}

bool TQClass_DrawVarText::QView_SelectorParamChange(const QString&, const QString&) {
    // Neither parameter is looked at: the answer is the same for every selector and depends only
    // on the flag.
    return HasSelectorContent;
}

} // namespace quarvo

// The quick-view operations of the graphic document: the configuration objects of the offered classes and their
// handlers, the changes passed back, the selector-content macros and the thumbnail.
#include "document/TQClass_Graphic.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TSJPGImage.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_QVC_Elementar.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/graphics/TQClass_WESKGeothermic.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/io/QuarvoRTF.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_Selectors.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPicture>
#include <QScopeGuard>
#include <cmath>

namespace quarvo {

namespace {

// A macro reads $%SELECTORCONTENT:name@parameter$, where the @ and the parameter may be missing.
// ReplaceSelectorContentMacros looks for this opening without regard to case and takes the next $
// after it as the end.
const QString SelectorContentMacro = QStringLiteral("$%SELECTORCONTENT:");

// Every element of the document's all-elements walk, until Do answers true.
template <class F> TQClass_GraphicElementar* FindInAllElements(const TQClass_GraphicObjects* AElements, F&& Do) {
    if (!AElements) return nullptr;
    const std::unique_ptr<TAllElementsEnumerator> walk = AElements->AllElements().GetEnumerator();
    while (walk->MoveNext())
        if (TQClass_GraphicElementar* element = walk->GetCurrent(); element && Do(*element)) return element;
    return nullptr;
}

// Every child of every top-level single- or multi-object frame.
template <class F> void ForEachFrameChild(const TQClass_GraphicObjects* AElements, F&& Do) {
    if (!AElements) return;
    const std::unique_ptr<TFrameElementsEnumerator> frames = AElements->FrameElements().GetEnumerator();
    while (frames->MoveNext()) {
        // A frame without a child list gives null here, and the loop condition then makes no pass.
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(frames->GetCurrent());
        for (int i = 0; children && i < children->Count(); ++i)
            if (TQClass_GraphicElementar* child = children->ElementAt(i)) Do(*child);
    }
}

// The first frame in walk order that is a single-object frame; multi-object frames fail the cast
// and are passed over. The coordinate change and the geothermal calculation both go through here,
// so they work on the same frame.
TQClass_SObjectFrame* FirstSingleObjectFrame(const TQClass_GraphicObjects* AElements) {
    if (!AElements) return nullptr;
    const std::unique_ptr<TFrameElementsEnumerator> frames = AElements->FrameElements().GetEnumerator();
    while (frames->MoveNext())
        if (auto* frame = dynamic_cast<TQClass_SObjectFrame*>(frames->GetCurrent())) return frame;
    return nullptr;
}

// The parameters of the geothermal function, read from the extended parameters.
std::unique_ptr<TQClass_WESKGeothermic> GeothermicParameters(const TQClass_Graphic& AGraphic) {
    // InitParameters runs even when the document has no extended parameters, then with an empty
    // list. The callers use the result without testing it.
    auto parameters = CreateRuntime<TQClass_WESKGeothermic>(nullptr);
    TStringList lines;
    if (const TQClass_GraphicExtConfig* config = AGraphic.GraphicExtConfig())
        if (const TQClass_StringList* list = config->GraphicExtParameters()) list->GetItems(lines, false);
    parameters->InitParameters(lines);
    return parameters;
}

// The first character of the text in upper case; a null character for an empty text.
QChar FirstUpper(const QString& AText) {
    // The null character equals neither 'C' nor 'R', so in SelectorContentValue an empty parameter
    // takes the same way as an unknown letter.
    return AText.isEmpty() ? QChar() : AText.at(0).toUpper();
}

} // namespace

// ---- configuration objects ----

TQClass_QVConfigs* TQClass_Graphic::QView_Configs() const {
    // Null when either link of the chain is absent. The callers take that as an empty list, and
    // QView_CreateClasses relies on a result meaning that both links exist.
    const TQClass_GraphicQVConfig* config = QVConfig();
    const TQClass_GraphicQVClasses* classes = config ? config->GraphicQVClasses() : nullptr;
    return classes ? classes->QVConfigs() : nullptr;
}

// The order matters for the thumbnail: QView_ThumbNeeded hands back a bitmap that is already
// there, so the old one has to be cleared first. The classes are built again before that, and
// their parameters are read from the document as it is now.
void TQClass_Graphic::QView_PrepareGraphic() {
    Q4_ResetAllSelection();
    QView_RefreshClasses();
    QView_ClearThumb();
    QView_ThumbNeeded();
    SetGraphicOption(OptionQuickLayout, true);
}

// Builds the list of configuration objects from nothing. An offered class gets an object only when
// its ID is registered, and the object stays only when something in the document handles it, so
// the list can be shorter than the offered classes.
void TQClass_Graphic::QView_CreateClasses() {
    TQClass_QVConfigs* configs = QView_Configs();
    if (!configs) return;
    configs->FreeAll();
    // QVConfig() needs no test here, since QView_Configs() found the list through it.
    const TQClass_GraphicQVClasses* offered = QVConfig()->GraphicQVClasses();
    for (int i = 0; i < offered->Count(); ++i) {
        const TQClass_GraphicQVClass* entry = offered->QVClassAt(i);
        if (!entry || !QuarvoClassRegistry().GetQuarvoClass(entry->QVClassID())) continue;
        std::unique_ptr<TQ_Quarvo> config = QuarvoClassRegistry().CreateQuarvoClassByGUID(entry->QVClassID());
        // The move below empties the unique_ptr, so the plain pointer is kept for the handler test
        // and for FreeI.
        TQ_Quarvo* added = config.get();
        // the item finds its document, and its pages find the layout, through its parent chain
        added->ParentQuarvo = configs;
        configs->Insert(std::move(config));
        // the handlers are looked for with the object in place, where it finds the document
        if (!QView_HasQVClassHandler(added)) configs->FreeI(added);
    }
}

// The first answer wins, in this order: the document itself, the layers, the elements, the site
// plan. Null means that nothing handles the configuration.
TQ_Quarvo* TQClass_Graphic::QView_GetQVClassHandler(TQ_Quarvo* Config) {
    if (!Config) return nullptr;
    // The document answers for the coordinates itself, because QView_DoPropChange writes them into
    // the document's own extended parameters.
    if (Is<TQClass_QVC_Coordinates>(Config) && AdHocSpecialFunctionWESKGeothermic()) return this;
    // Layers without quick-view layers do not end the search; the elements and the site plan are
    // still asked.
    if (Is<TQClass_QVC_Layers>(Config)) {
        const TQClass_GraphicLayers* settings = GraphicLayers();
        if (TQClass_Layers* layers = settings ? settings->Layers() : nullptr; layers && layers->HasQVCLayers())
            return layers;
    }
    TQClass_GraphicElementar* handler = nullptr;
    FindInAllElements(GraphicObjects(), [&](TQClass_GraphicElementar& Element) {
        // The walk returns the element that was asked, while the wanted result is the object that
        // element named. It is captured here, so the code does not rely on the two being the same.
        handler = Element.QView_IAmQVClassHandler(Config);
        return handler != nullptr;
    });
    if (handler) return handler;
    // A dynamic_cast of a null pointer gives null, so a document without object 9 needs no test of
    // its own.
    auto* sitePlan = dynamic_cast<IQuarvoSitePlan*>(GetObject(9));
    return sitePlan ? sitePlan->QView_IAmQVClassHandler(Config) : nullptr;
}

// The opposite way to QView_DoPropChange: the values go from the document into the configuration
// object. Setting the coordinates does not end the method; elements and site plan are still
// offered the object.
void TQClass_Graphic::QView_PrepareClass(TQ_Quarvo* Config) {
    if (!Config) return;
    if (auto* coordinates = dynamic_cast<TQClass_QVC_Coordinates*>(Config);
        coordinates && AdHocSpecialFunctionWESKGeothermic()) {
        const std::unique_ptr<TQClass_WESKGeothermic> parameters = GeothermicParameters(*this);
        coordinates->SetX(parameters->SearchX());
        coordinates->SetY(parameters->SearchY());
    }
    // An element that handles the configuration but answers false to the preparation does not stop
    // the walk, so a later element can still fill it. The site plan gets its turn when no element
    // has done so.
    const TQClass_GraphicElementar* prepared = FindInAllElements(GraphicObjects(), [&](TQClass_GraphicElementar& E) {
        return E.QView_IAmQVClassHandler(Config) && E.QView_PrepareConfigClass(Config);
    });
    if (prepared) return;
    if (auto* plan = dynamic_cast<IQuarvoSitePlan*>(GetObject(9)); plan && plan->QView_IAmQVClassHandler(Config))
        plan->QView_PrepareConfigClass(Config);
}

void TQClass_Graphic::QView_PrepareClasses() {
    // The visibility table of the layers is made once, before the first configuration object is
    // prepared.
    if (TQClass_GraphicLayers* layers = GraphicLayers(); layers && layers->Layers()) layers->Layers()->CreateVisTab();
    TQClass_QVConfigs* configs = QView_Configs();
    // An item of another type becomes null in the cast, which QView_PrepareClass ignores.
    for (int i = 0; configs && i < configs->Count(); ++i) QView_PrepareClass(dynamic_cast<TQ_Quarvo*>(configs->At(i)));
}

void TQClass_Graphic::QView_RefreshClasses() {
    // Creating empties the list, so values prepared before this call would be lost with the old
    // objects.
    QView_CreateClasses();
    QView_PrepareClasses();
}

// Passes the state of the whole configuration list back with action 0. QView_DoPropChange ends
// with SetGRLPagesC, so four configuration objects lead to four such calls.
void TQClass_Graphic::QView_AllParamsToGraphic() {
    TQClass_QVConfigs* configs = QView_Configs();
    for (int i = 0; configs && i < configs->Count(); ++i)
        QView_DoPropChange(dynamic_cast<TQ_Quarvo*>(configs->At(i)), 0);
}

// Takes the first branch that fits and then, whichever it was, ends with SetGRLPagesC. The
// new-page action is tested before the class, so it has the same effect for a configuration object
// of whatever type; a null Config is ignored even for that action.
void TQClass_Graphic::QView_DoPropChange(TQ_Quarvo* Config, int TheAction) {
    if (!Config) return;
    if (TheAction == QViewActionNewPage) {
        SetNewPage();
        IsBadGraph = false;
    } else if (Config->IsClassType(QVCSelectionClassNumber)) {
        const QString name = Config->GetPVString(1);
        const QString parameter = Config->GetPVString(2);
        // The walk does not stop at the first child that accepts the change: one selector name can
        // be used by several children, and those that answer true are drawn again.
        ForEachFrameChild(GraphicObjects(), [&](TQClass_GraphicElementar& Child) {
            if (!Child.QView_SelectorParamChange(name, parameter)) return;
            // refreshes the elements that depend on the child too
            Child.CreateElementPicturesCalcDrawDC();
        });
    } else if (const auto* coordinates = dynamic_cast<const TQClass_QVC_Coordinates*>(Config)) {
        // GeothermicParameters reads this same list, so the next calculation starts from these
        // values. With 12 digits, 3456789.123456 is stored as 3456789.12346.
        if (TQClass_StringList* parameters =
                GraphicExtConfig() ? GraphicExtConfig()->GraphicExtParameters() : nullptr) {
            // "." and 12 significant digits whatever the user's number format
            parameters->SetValue(QStringLiteral("SearchX"), QString::number(coordinates->X(), 'g', 12));
            parameters->SetValue(QStringLiteral("SearchY"), QString::number(coordinates->Y(), 'g', 12));
        }
        // The refresh comes after both values are stored, so that it does not work with the old
        // point or with half of the new one.
        if (TQClass_SObjectFrame* frame = FirstSingleObjectFrame(GraphicObjects())) frame->DATA_Refresh(true);
    } else if (Config->IsClassType(QVCSiteplanScaleClassNumber)) {
        // A scale change goes to the site plan alone, and the elements are not asked.
        if (auto* plan = dynamic_cast<IQuarvoSitePlan*>(GetObject(9)); plan && plan->QView_IAmQVClassHandler(Config))
            plan->QView_DoPropChange(Config, TheAction);
    } else {
        // Answering false keeps the walk going, so the change reaches each element that handles
        // the configuration, whereas QView_GetQVClassHandler stops at the first.
        FindInAllElements(GraphicObjects(), [&](TQClass_GraphicElementar& Element) {
            if (Element.QView_IAmQVClassHandler(Config)) Element.QView_DoPropChange(Config, TheAction);
            return false;
        });
    }
    SetGRLPagesC();
}

void TQClass_Graphic::QView_GetQVClassHandlerReferences(TQ_Quarvo* Config, const TQL_OTypes& ElementTypes,
                                                        TQ_Quarvo* QVC_ElementReferences) {
    if (!QVC_ElementReferences) return;
    // The old references are freed before the walk, so the list ends up empty when no element adds
    // one.
    QVC_ElementReferences->FreeAll();
    FindInAllElements(GraphicObjects(), [&](TQClass_GraphicElementar& Element) {
        // Elements in hidden layers are left out, even when they would match the element types.
        if (Element.ElementInVisibleLayer())
            Element.QView_AddElementReferences(Config, ElementTypes, QVC_ElementReferences);
        return false;
    });
}

// Gathers the names in a sorted list of its own and then copies them, so the result is in order
// whatever settings the caller's List has. Two children that offer the selector "Depth" give one
// entry.
void TQClass_Graphic::QView_GetQVSelectorNames(TQ_Quarvo* Config, TStringList& List) {
    List.Clear();
    TStringList names;
    names.SetSorted(true);
    names.SetDuplicates(TDuplicates::dupIgnore);
    ForEachFrameChild(GraphicObjects(), [&](TQClass_GraphicElementar& Child) { Child.QView_HasQVSelectors(names); });
    // The object goes along with the name: the lookups by index below and in the macro replacement
    // take the selector from there.
    for (int i = 0; i < names.Count(); ++i) List.AddObject(names.Strings(i), names.Objects(i));
    // the selection configuration keeps the selector it names, none when no element offers it
    if (auto* selection = dynamic_cast<TQClass_QVC_SelectionSelElement*>(Config)) {
        // The pointer is set anew at each call, to null as well, so it does not keep a selector
        // that the elements no longer offer.
        const int index = List.IndexOf(selection->SelectorName());
        selection->SelectorInstance = index < 0 ? nullptr : dynamic_cast<TQ_Quarvo*>(List.Objects(index));
    }
}

TQ_Quarvo* TQClass_Graphic::QView_SelectionConfig() const {
    const TQClass_QVConfigs* configs = QView_Configs();
    for (int i = 0; configs && i < configs->Count(); ++i)
        if (auto* config = dynamic_cast<TQ_Quarvo*>(configs->At(i));
            config && config->IsClassType(QVCSelectionClassNumber))
            return config;
    return nullptr;
}

// Null when the document has no selection configuration, even if an element offers the name.
// Gathering the names also updates the SelectorInstance of a TQClass_QVC_SelectionSelElement
// configuration, and that by the configuration's own SelectorName, not by the name asked for here.
TQ_Quarvo* TQClass_Graphic::QView_FindSelectorInstance(const QString& SelectorName) {
    TQ_Quarvo* config = QView_SelectionConfig();
    if (!config) return nullptr;
    TStringList names;
    QView_GetQVSelectorNames(config, names);
    const int index = names.IndexOf(SelectorName);
    return index < 0 ? nullptr : dynamic_cast<TQ_Quarvo*>(names.Objects(index));
}

QString TQClass_Graphic::QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText,
                                                bool& HasSelectorContent) {
    HasSelectorContent = false;
    TQ_Quarvo* config = QView_SelectionConfig();
    // Without a selection configuration the macros stay in the text as they are, and
    // HasSelectorContent stays false.
    if (!config) return TranslatedText;
    TStringList names;
    QView_GetQVSelectorNames(config, names);
    return ReplaceSelectorContentMacros(TranslatedText, UseRTFText, names, HasSelectorContent);
}

// The text that takes the place of one macro. Just the first letter of the parameter counts, in
// either case: "c" gives the frame text untranslated, "R" translates it with mode 0, and another
// letter or no parameter translates it with mode 2.
QString TQClass_Graphic::SelectorContentValue(const TQClass_Selector& ASelector, const QString& AParameter) {
    if (!ASelector.HasParam()) return ASelector.ExpressionMacro();
    const QString text = ASelector.GetParamFrameText();
    const QChar first = FirstUpper(AParameter);
    if (ASelector.SelectorDictionary().isEmpty() || first == QLatin1Char('C')) return text;
    // Both the reader and its answer may be null. The frame text then goes out untranslated, and
    // the macro is still replaced.
    const IQuarvoDictionaryRegistration* registration =
        QuarvoDictionaryRegistrationReader ? QuarvoDictionaryRegistrationReader() : nullptr;
    if (!registration) return text;
    constexpr quint32 SpacesAfterPunctuation = 2048;
    return registration->TRANSLATE_Content(text, ASelector.SelectorDictionary(), 0, first == QLatin1Char('R') ? 0 : 2,
                                           SpacesAfterPunctuation, false, 0);
}

namespace {

// The text the macro replacement works on: plain text as it stands, or the characters of a rich text, each
// replacement made in the format of the replaced text.
class TMacroText {
public:
    // Positions count the characters of the text being worked on. For rich text these are the
    // characters held by FRTF, not those of the source string with its format codes, so a position
    // must not be used on ASource.
    TMacroText(const QString& ASource, bool AIsRTF) : FIsRTF(AIsRTF), FPlain(ASource) {
        if (FIsRTF) FRTF.SetRTFString(ASource);
    }
    // The position of the text at or after AFrom, ignoring case; -1 when none.
    int Find(const QString& AText, int AFrom) const {
        return FIsRTF ? FRTF.FindText(AText, AFrom, {}) : FPlain.indexOf(AText, AFrom, Qt::CaseInsensitive);
    }
    QString Range(int AFrom, int ATo) const {
        // ATo itself is not included: Range(18, 25) gives seven characters in plain text.
        return FIsRTF ? FRTF.GetTextRange(AFrom, ATo) : FPlain.mid(AFrom, ATo - AFrom);
    }
    void Replace(int AFrom, int ALength, const QString& AValue) {
        if (FIsRTF)
            FRTF.ReplaceText(Range(AFrom, AFrom + ALength), AValue, AFrom, ALength, {TSearchType::stMatchCase});
        else
            FPlain.replace(AFrom, ALength, AValue);
    }
    QString Result() const { return FIsRTF ? FRTF.GetRTFString() : FPlain; }

private:
    bool FIsRTF;
    QString FPlain;
    TQuarvoRTF FRTF;
};

} // namespace

// Replaces the macros from left to right. An opening without a closing $, or a name that is not in
// SelectorNames, ends the loop, and the text from there on stays as it stands.
QString TQClass_Graphic::ReplaceSelectorContentMacros(const QString& Source, bool IsRTF,
                                                      const TStringList& SelectorNames, bool& Changed) {
    Changed = false;
    // A text without a macro returns before TMacroText is built, which spares the parsing of rich
    // text.
    if (!Source.contains(SelectorContentMacro, Qt::CaseInsensitive)) return Source;
    TMacroText text(Source, IsRTF);
    int from = 0;
    for (;;) {
        const int start = text.Find(SelectorContentMacro, from);
        if (start < 0) break;
        // For "$%SELECTORCONTENT:Depth@C$" at position 0 the opening has 18 characters, so
        // bodyStart is 18 and close is 25. The body "Depth@C" has its @ at 5, which gives the name
        // "Depth" and the parameter "C".
        const int bodyStart = start + int(SelectorContentMacro.size());
        const int close = text.Find(QStringLiteral("$"), bodyStart);
        if (close < 0) break;
        const QString body = text.Range(bodyStart, close);
        const int at = body.indexOf(QLatin1Char('@'));
        const QString name = at < 0 ? body : body.left(at);
        const QString parameter = at < 0 ? QString() : body.mid(at + 1);
        const int index = SelectorNames.IndexOf(name);
        const auto* selector =
            index < 0 ? nullptr : dynamic_cast<const TQClass_Selector*>(SelectorNames.Objects(index));
        if (!selector) break;
        const QString value = SelectorContentValue(*selector, parameter);
        // The + 1 takes in the closing $: in the example above 26 characters are replaced. With
        // the value "12 m" the search then goes on at position 4.
        text.Replace(start, close - start + 1, value);
        Changed = true;
        // on after the inserted value, so that a value holding a macro is not replaced again
        from = start + int(value.size());
    }
    // Without a replacement the caller gets its own string back, not a rich text written anew by
    // FRTF.
    return Changed ? text.Result() : Source;
}

// Lists the quick-view classes that another layout offers, without touching this document's own
// configuration. The layout is looked for in the folder of this document's file, so a document
// without a file name leaves List as it was.
void TQClass_Graphic::QView_ListLayoutClasses(const QString& Name, TStringList& List) {
    if (GetClassFileName().isEmpty()) return;
    const QString fileName = ExtractFilePath(GetClassFileName()) + Name + QStringLiteral(".QLO");
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->LoadFromFileExt(fileName);
    const TQClass_GraphicQVClasses* offered = layout->QVConfig() ? layout->QVConfig()->GraphicQVClasses() : nullptr;
    for (int i = 0; offered && i < offered->Count(); ++i) {
        const TQClass_GraphicQVClass* entry = offered->QVClassAt(i);
        const TQ_QuarvoClass cls = entry ? QuarvoClassRegistry().GetQuarvoClass(entry->QVClassID()) : nullptr;
        // An ID that is not registered, or a class not derived from TQClass_QVC_Elementar, gets no
        // line.
        if (!cls || !cls->InheritsFrom(TQClass_QVC_Elementar::Class())) continue;
        QString userName;
        // Set to -1 beforehand, so that the test after the call also catches a class for which no
        // image was filled in.
        int image = -1;
        GetQuarvoClassInfoByGUID(entry->QVClassID(), userName, image);
        if (image < 0) image = int(CPR_PropertiesImages::PR_TreeLine);
        // A class with the user name Scale and the ID 7 appears as "Scale [7]".
        TabList_AddListItem(List,
                            userName + QStringLiteral(" [") + QString::number(entry->QVClassID()) + QStringLiteral("]"),
                            quint16(image));
    }
}

// ---- mouse information ----

bool TQClass_Graphic::Q4_RightInfoOK(const TWO_System* World, const QPoint& AMousePos, TQL_RightInfo& ARightInfo) {
    // Without a world from the caller the one of the screen is used. When that is missing too, the
    // mouse position is taken unconverted.
    const TWO_System* world = World ? World : UIScreenWorld.get();
    const TPoint point =
        world ? TPoint{int(std::lround(world->ConXW(AMousePos.x()))), int(std::lround(world->ConYW(AMousePos.y())))}
              : FromQPoint(AMousePos);
    // The catching distance follows the zoom but does not fall below 3: a converted width of -8.4
    // gives 8, one of 1.2 gives 3.
    const int selWide = std::max(3, world ? int(std::lround(std::abs(world->ConToW(MarkerWide + 1)))) : 0);
    // The item fields are reset before the first return, so an earlier answer does not remain in
    // them.
    ARightInfo.RightIParam = -1;
    ARightInfo.RightDParam.clear();
    TQClass_GraphicLayers* layers = GraphicLayers();
    const TQClass_GraphicObjects* elements = GraphicObjects();
    if (!layers || !elements) return false;
    // While the element is sought, all layers count, so the mouse also finds elements outside the
    // active layer. The guard puts the old setting back on each way out, an exception included.
    const bool useAllLayers = layers->UseAllLayers();
    layers->SetUseAllLayers(true);
    const auto restore = qScopeGuard([&] { layers->SetUseAllLayers(useAllLayers); });
    // Outside the quick layout a single selected object is taken without comparing its position
    // with the mouse. Otherwise the element under the mouse comes next, and a group is tried last
    // and not in the quick layout.
    TQClass_GraphicElementar* element = IsQuickLayout() ? nullptr : Q4_GetSingleSelectedObject();
    if (!element) element = elements->GetSelectableElementByMouse(point, selWide, false);
    if (!element && !IsQuickLayout()) element = elements->GetSelectableGroupByMouse(false, point, selWide);
    ARightInfo.RightElement = element;
    if (!element) return false;
    element->GetRightInfo(GraphicPage(), point, ARightInfo);
    // the element's answer fills the item fields only: the element found stays
    ARightInfo.RightElement = element;
    return true;
}

// ---- the geothermal special function ----

void TQClass_Graphic::CALC_SpecialGeothermic() {
    // Computes an object for the search point, hands it to the first single-object frame as its
    // data and draws the document again. A missing frame, database, cache or parameter object ends
    // the method before anything is changed.
    if (!AdHocSpecialFunctionWESKGeothermic()) return;
    TQClass_SObjectFrame* frame = FirstSingleObjectFrame(GraphicObjects());
    if (!frame) return;
    TQClass_QuarvoObjectGraphics* graphics = frame->CALC_GetQuarvoObjectGraphics();
    TQClass_Database* database = frame->GetDATA_Database();
    TQClass_QuarvoObjectsCache* cache = frame->QuarvoObjectsCache();
    TQClass_SObjectFrameParams* frameParams = frame->FrameParams();
    if (!graphics || !database || !cache || !frameParams) return;
    const std::unique_ptr<TQClass_WESKGeothermic> parameters = GeothermicParameters(*this);
    // Kept so that the steps below do not change the flag for the caller; it is written back at
    // the end.
    const bool wasBad = IsBadGraph;
    cache->ClearCache();
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Graphic_Create(this);
    try {
        // The object gets its type definitions before the calculation, which works on it.
        object->RUNTIME_Initialisation(database->ObjectTypeDefinitions(), parameters->ObjectTypeDescriptor());
        graphics->WESK_CalculateGeothermic_PrepareForGraphic(*object, *database, *parameters);
    } catch (...) {
        // the object is freed with its owner here
        cache->ClearCache();
        throw;
    }
    // The cache takes the object over in the next line and leaves the unique_ptr empty. The plain
    // pointer serves the table search further down, so the cache must not be cleared before that.
    TQClass_QuarvoObject* searchPoint = object.get();
    cache->AddRuntimeFrameQuarvoObject(std::move(object));
    // connected as data while its draw elements take the object, so that the connection does not start the
    // function again
    frameParams->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
    frame->DATA_ConnectToDrawElements();
    frameParams->SetConnectionType(TQL_SFrameConType::QLSCon_Database);
    CalcAllDraw();
    // the document's site plan shows the boreholes the search found around the point
    if (parameters->CreateSitePlan())
        if (TQClass_Table* found = searchPoint->TABLES_FindTable(QStringLiteral("%SEARCHRESULT")))
            if (auto* plan = dynamic_cast<IQuarvoSitePlan*>(GetObject(9))) {
                // Half the side of a square around the search point: with X at 5000 and a distance
                // of 200 the plan gets 4800 to 5200.
                const qint32 d = parameters->GetMaxDistance();
                plan->SitePlanFromTable(*database, *found, parameters->SearchXField(), parameters->SearchYField(),
                                        parameters->SearchX() - d, parameters->SearchX() + d, parameters->SearchY() - d,
                                        parameters->SearchY() + d);
            }
    IsBadGraph = wasBad;
}

// ---- the thumbnail ----

TQClass_Picture* TQClass_Graphic::QView_Thumb() const {
    const TQClass_GraphicQVConfig* config = QVConfig();
    return config ? config->GetObjectAs<TQClass_Picture>(2) : nullptr;
}

// Records the elements in a metafile first and then paints the page and the recording into the
// bitmap. The result replaces ThumbBitmap; the stored picture is not touched.
void TQClass_Graphic::QView_CreateThumb() {
    // Emptied at the start, so that after an exception while drawing no old image remains and
    // QView_ThumbNeeded tries again.
    ThumbBitmap = QImage();
    const TRect fitted =
        GetFittedGraphicRect(ThumbMargin, ThumbMargin, ThumbBoxWidth - 2 * ThumbMargin, ThumbBoxHeight - ThumbMargin);
    const int width = fitted.Right - fitted.Left;
    const int height = fitted.Bottom - fitted.Top;
    // The margin is added on both sides: a fitted page of 200 by 280 with a margin of 4 gives a
    // bitmap of 208 by 288.
    QImage bitmap(width + 2 * ThumbMargin, height + 2 * ThumbMargin, QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    TQL_DrawOptions options;
    InitDrawOptions(LAYER_ActLayer(), options);
    options.DrawGroup = false;
    options.ClipRect = TRect{0, 0, GetPageSizeX(), GetPageSizeY()};
    const TWO_System world(0, GetPageSizeY(), GetPageSizeX(), 0, ThumbMargin, bitmap.height() - ThumbMargin,
                           bitmap.width() - ThumbMargin, ThumbMargin, true, FitType::Center);
    QPicture metafile;
    metafile.setBoundingRect(QRect(0, 0, width, height));
    {
        // The painter has to end with this block, since a QPicture can be played back only after
        // the recording is finished.
        QPainter painter(&metafile);
        TQuarvoDC dc(&painter);
        // DrawAllElements works on a copy, so the world used for the page below keeps its values.
        TWO_System drawWorld = world;
        DrawAllElements(dc, drawWorld, options);
    }
    {
        QPainter painter(&bitmap);
        TQuarvoDC dc(&painter);
        // The page comes first, so that the elements lie on top of it.
        world.DrawWorldPage(dc);
        painter.drawPicture(0, 0, metafile);
    }
    // The move waits until the block above has ended the painter, which must not outlive the image
    // it paints on.
    ThumbBitmap = std::move(bitmap);
}

// A picture counts as stored when it has the type that QView_MakeStoredThumb sets and its data is
// not empty.
bool TQClass_Graphic::QView_HasStoredThumbNeeded() const {
    const TQClass_Picture* thumb = QView_Thumb();
    const TQClass_PictureDataSource* source = thumb ? thumb->PictureDataSource() : nullptr;
    return source && source->PictureType() == TGraphPictureType::gpt_mcm && source->PictureData() &&
           source->PictureData()->Size() > 0;
}

// Three sources in turn: the bitmap already in memory, the stored picture, a new drawing. The
// reference points to the member, so a later clearing or drawing changes what the caller sees.
const QImage& TQClass_Graphic::QView_ThumbNeeded() {
    if (!ThumbBitmap.isNull()) return ThumbBitmap;
    if (QView_HasStoredThumbNeeded()) {
        // The pointers need no test here, because QView_HasStoredThumbNeeded has just followed the
        // same chain.
        TQClass_PictureDataSource* source = QView_Thumb()->PictureDataSource();
        source->PreparePictureClass();
        if (const TSJPGImage* image = source->GetMCMImage(); image && !image->IsEmpty())
            ThumbBitmap = image->CreateBitmap().convertToFormat(QImage::Format_RGB888);
    }
    // Reached with a null bitmap also when the stored data gave no image, so a damaged picture is
    // replaced by a drawing.
    if (ThumbBitmap.isNull()) QView_CreateThumb();
    return ThumbBitmap;
}

void TQClass_Graphic::QView_MakeStoredThumb() {
    // Draws anew and does not ask QView_ThumbNeeded, which could return the stored picture that is
    // to be replaced.
    QView_CreateThumb();
    TQClass_Picture* thumb = QView_Thumb();
    TQClass_PictureDataSource* source = thumb ? thumb->PictureDataSource() : nullptr;
    if (!source) return;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setCompression(ThumbPNGCompression);
        // A failed encoding raises before the stream is cleared, so the picture stored earlier
        // stays as it was.
        if (!writer.write(ThumbBitmap)) throw EQuarvoError::CreateStr(writer.errorString());
    }
    TQuarvoStream* data = source->PictureDataNeeded();
    // Cleared first, so that the new bytes do not join the old ones.
    data->Clear();
    data->write(png);
    source->SetPictureType(TGraphPictureType::gpt_mcm);
    source->SetPictureSubType(TQuarvoImageFormat::qifmt_png);
    source->ClearPRDATA();
}

// Also clears the picture in the configuration, which QView_ThumbNeeded would otherwise prefer to
// a new drawing.
void TQClass_Graphic::QView_ClearThumbFull() {
    QView_ClearThumb();
    if (TQClass_Picture* thumb = QView_Thumb())
        if (TQClass_PictureDataSource* source = thumb->PictureDataSource()) source->ClearPicture();
}

void TQClass_Graphic::LoadUsedSgnTabs(const QString& ChangeQUARDEF) {
    const TQClass_GraphicObjects* elements = GraphicObjects();
    // an item of the list that is no element (a damaged file) has no tables to load
    for (int i = 0; elements && i < elements->Count(); ++i)
        if (TQClass_GraphicElementar* element = elements->ElementAt(i)) element->LoadSgnSymTabs(ChangeQUARDEF);
}

} // namespace quarvo

// A graphic document for the tests of elements: it answers IQuarvoGraphic with the answers a test sets in its public
// fields and records what the elements asked of it. It is a plain persisted object without a class number, so an
// element under it is never stored through it.
#pragma once

#include "core/TQ_Quarvo.h"
#include "document/TQ_Interfaces.h"
#include "platform/StringList.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <vector>

namespace quarvo::test {

// Logs each interface call by name through Note and then replies from a public field, with a fixed
// neutral value, or by doing nothing. A test fills the answer fields first, hands the object to
// the code under test as its document, and afterwards reads Calls and the more detailed records.
// Queries are logged just like commands, so comparing the whole of Calls also pins down how often
// and in what order the getters ran. Commands do not feed back into the answers: after
// LAYER_SetName or LAYER_Delete the layer queries reply as before. Nothing resets the records
// except ClearRectUpdNew, which empties UpdNew alone.
class TFakeGraphicDocument : public TQ_Quarvo, public IQuarvoGraphic {
    QUARVO_CLASS(TFakeGraphicDocument, TQ_Quarvo)
public:
    // ---- answers ----
    bool IsLayout = false;
    bool PortalEnabled = false;
    bool FirstCalculation = false;
    bool InBackStep = false;           // storing an undo step
    QString UnitSystemName;
    // Sorted by number, which decides the layer LAYER_GetNumber finds when two share a name.
    QMap<int, QString> LayerNames;     // number → name
    // Answers both LAYER_IsVisible and LAYER_IsOutput, so a layer cannot be visible here and yet
    // excluded from output.
    QSet<int> VisibleLayers;
    // Independent of VisibleLayers: a layer meant to be both visible and a work layer has to be
    // put into both sets.
    QSet<int> WorkLayers;
    QSet<int> SitePlanLayers;          // not editable
    // Reported by LAYER_AllEnabled alone; setting it does not make layers outside VisibleLayers
    // visible.
    bool AllLayersEnabled = false;
    // Holds 0 to 255 only, while the other layer fields take int; assigning 256 would store 0.
    quint8 ActLayer = 0;
    int PageSizeX = 2100;
    int PageSizeY = 2970;
    TQClass_DocumentsOfObjects* ADCObjectsCache = nullptr; // not owned

    // ---- records ----
    QStringList Calls;                 // the operations asked, in order
    // Counts the SetGraphBad calls on its own, so a test can set it back to 0 between steps
    // without touching Calls.
    int GraphBadCount = 0;
    TStringList ExceptionLines;
    std::vector<TRect> UpdNew;
    std::vector<TRect> UpdOld;

    // The comma operator runs Note first and then yields the field, so the call is logged before
    // the answer is read. The other one-line queries follow the same pattern.
    bool GetIsLayout() override { return Note("GetIsLayout"), IsLayout; }
    bool GetPortalEnabled() override { return Note("GetPortalEnabled"), PortalEnabled; }
    bool InFirstCalculation() override { return Note("InFirstCalculation"), FirstCalculation; }
    void SetGraphBad() override { Note("SetGraphBad"), ++GraphBadCount; }
    void PostGraphicRefresh() override { Note("PostGraphicRefresh"); }
    void AppendMacroParameters(TLTO_CalculatedLocTypeVars*) override { Note("AppendMacroParameters"); }
    QString GetUnitSystemName() override { return Note("GetUnitSystemName"), UnitSystemName; }
    // Lines of successive calls accumulate in ExceptionLines; Calls holds just one entry per call,
    // however many lines came with it.
    void AddExceptionLines(const TStringList& Lines) override {
        Note("AddExceptionLines");
        ExceptionLines.AddStrings(Lines);
    }
    // Null stands for "there is none" here and in the other pointer queries without a field behind
    // them, so code under test that reaches them has to cope with a null result.
    TQ_Quarvo* GetPictureLayoutList() override { return Note("GetPictureLayoutList"), nullptr; }
    bool InBackStepStore() override { return Note("InBackStepStore"), InBackStep; }
    TQClass_QuarvoObject* GetFirstFrameQuarvoObject() override { return Note("GetFirstFrameQuarvoObject"), nullptr; }
    void DATA_ClearObjects() override { Note("DATA_ClearObjects"); }
    // A number missing from LayerNames gives an empty string, the same answer as a layer stored
    // with an empty name.
    QString LAYER_GetName(int LayerNumber) override { return Note("LAYER_GetName"), LayerNames.value(LayerNumber); }
    // Searches by value in ascending number order with an exact, case-sensitive comparison. With 3
    // and 7 both named "A" the result is 3; "a" would give -1, as does any name that is not in the
    // map.
    int LAYER_GetNumber(const QString& AName) override {
        Note("LAYER_GetNumber");
        for (auto it = LayerNames.cbegin(); it != LayerNames.cend(); ++it)
            if (it.value() == AName) return it.key();
        return -1;
    }
    quint8 LAYER_ActLayer() override { return Note("LAYER_ActLayer"), ActLayer; }
    bool LAYER_IsVisible(int L) override { return Note("LAYER_IsVisible"), VisibleLayers.contains(L); }
    bool LAYER_IsSectionObjectLayer(int) override { return Note("LAYER_IsSectionObjectLayer"), false; }
    bool LAYER_IsSitePlanLayer(int L) override { return Note("LAYER_IsSitePlanLayer"), SitePlanLayers.contains(L); }
    bool LAYER_IsEmbeddedLayoutLayer(int) override { return Note("LAYER_IsEmbeddedLayoutLayer"), false; }
    // Derived from SitePlanLayers rather than from a set of its own: with SitePlanLayers holding
    // 5, layer 5 is not editable and layer 6 is, even if 6 appears in no set at all.
    bool LAYER_IsEditable(int L) override { return Note("LAYER_IsEditable"), !SitePlanLayers.contains(L); }
    bool LAYER_IsWorkLayer(int L) override { return Note("LAYER_IsWorkLayer"), WorkLayers.contains(L); }
    bool LAYER_AllEnabled() override { return Note("LAYER_AllEnabled"), AllLayersEnabled; }
    void LAYER_Delete(int) override { Note("LAYER_Delete"); }
    // Returns the number it was given, as if the naming had worked, but leaves LayerNames
    // unchanged.
    int LAYER_SetName(int LayerNumber, const QString&, int) override { return Note("LAYER_SetName"), LayerNumber; }
    TQClass_GraphicPage* GetGraphicPage() override { return Note("GetGraphicPage"), nullptr; }
    int GetPageSizeX() override { return Note("GetPageSizeX"), PageSizeX; }
    int GetPageSizeY() override { return Note("GetPageSizeY"), PageSizeY; }
    // The destination type is ignored, so the answer is the same for every output target.
    bool LAYER_IsOutput(int L, TQL_DestType) override { return Note("LAYER_IsOutput"), VisibleLayers.contains(L); }
    // Name is an output parameter; clearing it keeps text the caller left in it from passing as an
    // answer.
    void GetSectionSceneName(int, int, QString& Name) override { Note("GetSectionSceneName"), Name.clear(); }
    // UpdOld is left alone, so the old rectangles pile up over the whole test while the new ones
    // start again here.
    void ClearRectUpdNew() override { Note("ClearRectUpdNew"), UpdNew.clear(); }
    void AddRectToUpdNew(const TRect& ARect) override { Note("AddRectToUpdNew"), UpdNew.push_back(ARect); }
    void AddRectToUpdOld(const TRect& ARect) override { Note("AddRectToUpdOld"), UpdOld.push_back(ARect); }
    TQClass_GraphicObjects* GetGraphicObjects() override { return Note("GetGraphicObjects"), nullptr; }
    void SetSortIDsByOrder() override { Note("SetSortIDsByOrder"); }
    void OBJECTS_DeleteByLayer(int) override { Note("OBJECTS_DeleteByLayer"); }
    bool OBJECTS_ArangeElementsForward(int) override { return Note("OBJECTS_ArangeElementsForward"), false; }
    // This and the other adding operations create nothing and leave the object list they are given
    // as it was; only the call's name is kept, not its coordinates or text.
    TQClass_GraphicElementar* OBJECTS_AddRectangle(TQClass_GraphicObjects*, int, int, int, int, int,
                                                   const TQClass_SignOutLine*) override {
        return Note("OBJECTS_AddRectangle"), nullptr;
    }
    TQClass_GraphicElementar* OBJECTS_AddLine(TQClass_GraphicObjects*, int, int, int, int, int,
                                              const TQClass_Line*) override {
        return Note("OBJECTS_AddLine"), nullptr;
    }
    TQClass_DrawText* OBJECTS_AddText(TQClass_GraphicObjects*, int, int, int, const QString&, quint16,
                                      const TQClass_Font*) override {
        return Note("OBJECTS_AddText"), nullptr;
    }
    TQClass_DrawText* OBJECTS_AddTextClipped(TQClass_GraphicObjects*, quint8, const QString&, const TQClass_Font*,
                                             int, int, int) override {
        return Note("OBJECTS_AddTextClipped"), nullptr;
    }
    TQClass_GraphicElementar* OBJECTS_AddSymbol(TQClass_GraphicObjects*, int, int, int, int, int,
                                                const TQClass_GraphicSymbol*) override {
        return Note("OBJECTS_AddSymbol"), nullptr;
    }
    TQClass_GraphicElementar* OBJECTS_AddImage(TQClass_GraphicObjects*, quint8, int, int, int, int,
                                               QIODevice&) override {
        return Note("OBJECTS_AddImage"), nullptr;
    }
    // The result parameter is not written, so the caller keeps whatever it had put there.
    void OBJECTS_LoadUngenerateLin(TQClass_GraphicObjects*, const QString&, int, TQL_ELM_UngResult&) override {
        Note("OBJECTS_LoadUngenerateLin");
    }
    void CALC_SpecialGeothermic() override { Note("CALC_SpecialGeothermic"); }
    QString GetAreaClassification(TQ_Quarvo*) override { return Note("GetAreaClassification"), QString(); }
    void CALC_Initialization() override { Note("CALC_Initialization"); }
    bool SECTION_FitPageSize() override { return Note("SECTION_FitPageSize"), false; }
    bool SECTION_HasObjects() override { return Note("SECTION_HasObjects"), false; }
    TQClass_Section* SECTION_ByLayer(int) override { return Note("SECTION_ByLayer"), nullptr; }
    bool SITEPLAN_FitPageSize() override { return Note("SITEPLAN_FitPageSize"), false; }
    bool SITEPLAN_HasObjects() override { return Note("SITEPLAN_HasObjects"), false; }
    void SITEPLAN_AddNames(TStringList&) override { Note("SITEPLAN_AddNames"); }
    TQClass_SitePlan* SITEPLAN_ByName(const QString&) override { return Note("SITEPLAN_ByName"), nullptr; }
    void SITEPLAN_ScaleChanged(TQClass_SitePlan*) override { Note("SITEPLAN_ScaleChanged"); }
    void LAYOUTSNIPPETS_RemoveLayout(TQ_Quarvo*) override { Note("LAYOUTSNIPPETS_RemoveLayout"); }
    void LAYOUTSNIPPETS_RemoveLayouts() override { Note("LAYOUTSNIPPETS_RemoveLayouts"); }
    // Hands out the test's own pointer; the object behind it must live as long as elements may ask
    // for it.
    TQClass_DocumentsOfObjects* DOCUMENTS_GetADCObjectsCache() override {
        return Note("DOCUMENTS_GetADCObjectsCache"), ADCObjectsCache;
    }
    TQClass_GraphicElementar* FIND_LegendLinkedTo(const QString&) override {
        return Note("FIND_LegendLinkedTo"), nullptr;
    }
    TQClass_GraphicAttributes* GetGraphicAttributes() override { return Note("GetGraphicAttributes"), nullptr; }
    TQ_Quarvo* QView_FindSelectorInstance(const QString&) override {
        return Note("QView_FindSelectorInstance"), nullptr;
    }
    // Passes the text through unparsed and reports no selector content. The flag is set explicitly
    // because the caller may hand in an uninitialised variable.
    QString QView_ParseQVSelectors(const QString& TranslatedText, bool, bool& HasSelectorContent) override {
        Note("QView_ParseQVSelectors");
        HasSelectorContent = false;
        return TranslatedText;
    }
    TQ_Quarvo* QView_GetQVClassHandler(TQ_Quarvo*) override {
        return Note("QView_GetQVClassHandler"), nullptr;
    }
    void PORTAL_AddLayoutQueryNames(TQ_Quarvo*, TQClass_QuarvoTree*) override { Note("PORTAL_AddLayoutQueryNames"); }
    void PORTAL_AddLayoutQVCNames(TQ_Quarvo*, TStringList&) override { Note("PORTAL_AddLayoutQVCNames"); }
    void LoadFromFileExt(const QString&) override { Note("LoadFromFileExt"); }

private:
    // The literal passed in has to match the method's name, since that string is what tests find
    // in Calls. Arguments are not part of the entry.
    void Note(const char* AOperation) { Calls.append(QLatin1String(AOperation)); }
};

// Defined in a header, hence inline: several test sources can include it without clashing
// definitions at link time.
inline QUARVO_CLASS_IMPL(TFakeGraphicDocument)

} // namespace quarvo::test

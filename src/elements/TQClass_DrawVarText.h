// The variable text (class 209, kind QLOT_DrawVarText): a text element whose text is a text macro, translated from
// the data of the object its object frame shows whenever the element is calculated. Drawing reuses the computed
// text unless it holds a run-time variable whose value depends on the moment of drawing (page numbers, system date
// and time, the print page, list groups, scales), which is translated anew at every drawing.
//
// A missing frame object or an empty translation never leaves the text empty: it shows "?" on the screen only.
// With portal output the first true condition link gives the text its link and its colour.
#pragma once

#include "elements/TQClass_DrawText.h"

#include <memory>

namespace quarvo {

class TQClass_QuarvoObject;

// Class 390: 1 MFrameObjIndex (16 bits, 1), 2 QueryName ("->UTQREP"). Text 3141 "Data source", image 25, change
// message 203; its frame-info handler is the nearest graphic element.
class TQClass_GraphicObjectLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicObjectLink, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 390;
    // The object manager's own selection.
    static inline const QString ObjectManagerQuery = QStringLiteral("->UTQREP");

    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TObject* GetFrameInfoHandler() override;

    quint16 MFrameObjIndex() const { return GetPVWord16(1); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(1, Value); }
    QString QueryName() const { return GetPVString(2); }
    void SetQueryName(const QString& Value) { SetPVString(2, Value); }
    // QueryName is "->UTQREP" in any letter case.
    bool IsObjectManagerQuery() const;
};

// Class 209: the text element's children and 3 GraphicObjectLink, 4 ConditionLinks (both without sort position).
class TQClass_DrawVarText : public TQClass_DrawText {
    QUARVO_CLASS(TQClass_DrawVarText, TQClass_DrawText)
public:
    static constexpr quint16 ClassNumber = 209;
    // The widest element when no user width is given.
    static constexpr int DefaultMinWide = 300;

    // ---- run-time fields ----
    // The portal link of the last computation; none after InitRuntime.
    std::unique_ptr<TQ_Quarvo> QLLinkParams;
    // The colour of the satisfied condition link; FontColor at the start of each computation.
    TColor ConditionFontColor = 0;

    ~TQClass_DrawVarText() override;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    // Element 2260, position 2261, text output 2263, text parameters 2267, object link 2265, font 2268.
    void InitHelp() override;
    // The element name, else text 1155 "Variable text".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 50; }
    // A pasted variable text gives its text output, render options, object link and condition links.
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;
    // The element's nodes; under the text output the object link and, with portal output, the condition links and
    // then the render options.
    void TreeViewUI_CreateChildNodes() override;
    // Text 2715.
    QString TabList_GetInfoHint(int PropID) const override;
    // The insertable variables of the frame object (MFrameObjIndex) for the text parameters: the fields of the
    // object type's general-data tables and its variables of kind 3, then the parameters of the data source. An
    // empty tree without the object. InfoHint is text 2715; true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // For the object link: "Object manager query [->UTQREP]" (text 5884), then the frame's data sources.
    void TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) override;
    TQClass_GraphicObjectLink* GetGraphicObjectLink() const override;
    TQClass_QLConditionLinks* GetConditionLinks() const override;
    // ObjXWide = AUserWide, or 300 for -1; no vertical extent; true.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    QString GetObjName() const override { return QStringLiteral("Variable text"); }
    // Nothing: there is no picture to rebuild.
    void SetParams() override {}
    // A "-> " query name follows a renamed frame query (OldName to NewName) and is listed in List.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List) override;
    void GetOutPutText(bool ForDrawToDevice) override;
    // The base link map with the condition links and the stored text as hint.
    void PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) override;
    // ConditionFontColor while a portal link applies, else the font colour.
    TColor GetConditionFontColor() override;

    // ---- quick view: print page start number and content ----
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;
    // Whether the text holds quick-view selectors (found by the last computation).
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) override;

    // Reads (GetIt) or writes the "@n" start number of the "%PRNBLATT" or "%PRNPAGE" macro of the stored text.
    // Reading starts at 1 and gives 1 for a start that is no number; writing inserts "@n" before the closing "$"
    // when the macro has none. Nothing happens without the macro or its closing "$".
    void GetSetPrnActPage(int& APrnActPage, bool GetIt);
    // "?" for a rich text without plain text; then the line-break convention.
    void FinalFormatOutPutText();

private:
    // Whether the stored text holds a run-time variable of the object's type that must be translated at drawing.
    bool HasDrawTimeVariable(const TQClass_LoadedQuarvoObject* AObject, const QString& AStoredText);
    // With a measurement-data list in the frame: its macros, and the fields of the frame's data-source query
    // (QueryName) from the first record of its result for the frame object, after the first translation; a failure
    // is kept among the document's exceptions and ends nothing.
    void TranslateDataSourceFields(TQClass_QuarvoObject& AObject, int ALanguage, const QString& AMesPointID,
                                   QString& AWork);
    void TranslateForObject(TQClass_QuarvoObject& AObject, int ALanguage, const QString& AMesPointID,
                            const QString& AWorkText);
};

} // namespace quarvo

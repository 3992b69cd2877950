// The generated texts of TQClass_UGL_ObjectGroundDescription.h: the XML document of a layer or sub-layer, its
// transformation by a style sheet of the standard into the layer's Description, when texts are generated again, the
// special translation styles and the borehole's full-text macro.
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/XmlTree.h"
#include "runtime/io/QuarvoXslt.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

// ---------------------------------------------------------------------------------------------------------------
// The XML document of a layer

void TQClass_UGL_GroundType::UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC) {
    // Without a configured ground type no element is written at all, so the entry leaves no trace
    // in the document.
    const TQClass_UGL_Conf_GroundType* configured = UGL_Conf_GroundType();
    if (!ParentNode || !configured) return;
    TXmlNode* element = ParentNode->AddChild(QStringLiteral("GROUNDTYPE"));
    element->SetAttribute(QStringLiteral("ID"), QString::number(configured->GroundTypeID()));
    element->SetAttribute(QStringLiteral("Code"), configured->Code());
    element->SetAttribute(QStringLiteral("Name"), configured->Name());
    auto* subLayer = GetParentClass<TQClass_UGL_SubLayer>();
    auto* layer = GetParentClass<TQClass_UGL_Layer>();
    const TQClass_UGL_Conf_PropertyLinks* links = configured->UGL_Conf_PropertyLinks();
    const TQClass_UGL_Properties* values = UGL_Properties();
    // The grammatical gender of the first value that is written holds for every later value of the ground type.
    auto current = TCWB_GrammatikType::gcgrat_unknown;
    bool first = true;
    // The configured links set the order of the values, not the order in which they were entered.
    // A value whose property has no link is left out, and of several values for one property the
    // first is taken.
    for (int i = 0; links && values && i < links->Count(); ++i) {
        const TQClass_UGL_Conf_PropertyLink* link = links->PropertyLink(i);
        if (!link) continue;
        const TQClass_UGL_Property* value = nullptr;
        for (int v = 0; v < values->Count() && !value; ++v)
            if (values->Property(v) && values->Property(v)->PropertyGUID() == link->PropertyID())
                value = values->Property(v);
        if (!value) continue;
        // The value receives a copy, so whatever it does with its argument, the gender kept in
        // current stays that of the first value.
        TCWB_GrammatikType inForce = current;
        TCWB_GrammatikType written = value->UGLXML(element, TranslateTRC, inForce);
        if (!first) continue;
        first = false;
        // A ground type of the main layer leaves its gender in LastFoundedGrammatik, where a later
        // one replaces an earlier one. A sub-layer reads it only when its own first value yields
        // no gender, and never changes it.
        if (subLayer) {
            if (written == TCWB_GrammatikType::gcgrat_unknown && layer)
                written = static_cast<TCWB_GrammatikType>(layer->LastFoundedGrammatik);
        } else if (layer) {
            layer->LastFoundedGrammatik = quint8(written);
        }
        current = written;
    }
}

void TQClass_UGL_Description::UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC) {
    // The element is written even if the interbedding code is empty, so the ground types have the
    // same parent element in every case. Without a dictionary registration the code itself stands
    // in for its translation.
    if (!ParentNode) return;
    TXmlNode* element = ParentNode->AddChild(QStringLiteral("INTERBEDDING"));
    const QString code = InterbeddedCode();
    element->SetAttribute(QStringLiteral("Code"), code);
    element->SetAttribute(QStringLiteral("Value"),
                          QuarvoDictionaryRegistration
                              ? QuarvoDictionaryRegistration->TRANSLATE_Content(code, InterbeddedDictionaryName(),
                                                                                TranslateTRC, 2, 0)
                              : code);
    const TQClass_UGL_GroundTypes* types = UGL_GroundTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        if (TQClass_UGL_GroundType* type = types->GroundType(i)) type->UGLXML(element, TranslateTRC);
}

void TQClass_UGL_SubLayer::UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC) {
    if (!ParentNode) return;
    // The element is added before the borehole is looked up, so a sub-layer without a borehole
    // leaves an empty element.
    TXmlNode* element = ParentNode->AddChild(QStringLiteral("SUBLAYER"));
    const TQClass_UGL_Borehole* borehole = ParentBorehole();
    if (!borehole) return;
    const QString unit = borehole->UnitSystemSymbol(false, TranslateTRC);
    // A single depth gives At, otherwise each defined end gives From or To. Open ends are left out
    // instead of being filled with the layer's borders, so a style sheet can tell them apart, and
    // Unit appears only together with a depth.
    if (AtDefined()) {
        element->SetAttribute(QStringLiteral("At"), borehole->DepthValueToXML(Top(), false));
        element->SetAttribute(QStringLiteral("Unit"), unit);
    } else {
        if (TopDefined()) element->SetAttribute(QStringLiteral("From"), borehole->DepthValueToXML(Top(), false));
        if (BottomDefined()) element->SetAttribute(QStringLiteral("To"), borehole->DepthValueToXML(Bottom(), false));
        if (TopDefined() || BottomDefined()) element->SetAttribute(QStringLiteral("Unit"), unit);
    }
    if (TQClass_UGL_Description* description = UGL_Description()) description->UGLXML(element, TranslateTRC);
}

void TQClass_UGL_Layer::UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC) {
    if (!ParentNode) return;
    TXmlNode* element = ParentNode->AddChild(QStringLiteral("MAINLAYER"));
    const TQClass_UGL_Borehole* borehole = ParentBorehole();
    if (!borehole) return;
    // A sample layer is described twice. From and To are depths in the borehole, in the unit of
    // the depth field; the Offset values count from the top of the sample, in the unit of the
    // length field. With the sample at 3.0 and the layer from 0.2 to 0.5, From is 3.2 and
    // Offset_From stands for 0.2.
    if (const TQClass_UGL_Sample* sample = ParentSample()) {
        element->SetAttribute(QStringLiteral("From"), borehole->DepthValueToXML(sample->SampleTop + Top(), false));
        element->SetAttribute(QStringLiteral("To"), borehole->DepthValueToXML(sample->SampleTop + Bottom(), false));
        element->SetAttribute(QStringLiteral("Unit"), borehole->UnitSystemSymbol(false, TranslateTRC));
        element->SetAttribute(QStringLiteral("Offset_From"), borehole->DepthValueToXML(Top(), true));
        element->SetAttribute(QStringLiteral("Offset_To"), borehole->DepthValueToXML(Bottom(), true));
        element->SetAttribute(QStringLiteral("Offset_Unit"), borehole->UnitSystemSymbol(true, TranslateTRC));
    } else {
        element->SetAttribute(QStringLiteral("From"), borehole->DepthValueToXML(Top(), false));
        element->SetAttribute(QStringLiteral("To"), borehole->DepthValueToXML(Bottom(), false));
        element->SetAttribute(QStringLiteral("Unit"), borehole->UnitSystemSymbol(false, TranslateTRC));
    }
    // The layer's own description has to come before the sub-layers: its ground types set
    // LastFoundedGrammatik, which the sub-layers fall back on.
    if (TQClass_UGL_Description* description = UGL_Description()) description->UGLXML(element, TranslateTRC);
    const TQClass_UGL_SubLayers* subLayers = UGL_SubLayers();
    // The sub-layers are part of the layer's document, so the main layer's style sheet can use
    // them as well.
    for (int i = 0; subLayers && i < subLayers->Count(); ++i)
        if (TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(i)) subLayer->UGLXML(element, TranslateTRC);
}

QByteArray TQClass_UGL_Borehole::UGLXMLDocument(TQ_Quarvo* UGLLayer, quint8 TranslateTRC) const {
    TXmlDocument document;
    // The object passed in becomes the root of the document, so a sub-layer on its own has
    // SUBLAYER at the top, without a MAINLAYER around it. Any other object gives an empty result.
    if (auto* layer = dynamic_cast<TQClass_UGL_Layer*>(UGLLayer))
        layer->UGLXML(&document.DocumentNode(), TranslateTRC);
    else if (auto* subLayer = dynamic_cast<TQClass_UGL_SubLayer*>(UGLLayer))
        subLayer->UGLXML(&document.DocumentNode(), TranslateTRC);
    else
        return QByteArray();
    return document.SaveToBytes(false);
}

// ---------------------------------------------------------------------------------------------------------------
// Generating the texts

QString TQClass_UGL_Borehole::XSLGenerateDescription(TQ_Quarvo* UGLLayer,
                                                    const TQClass_UGL_Conf_TransStyleSheet* StyleSheet,
                                                    quint8 TranslateTRC) const {
    // Anything but a layer or sub-layer gives an empty text here, before a transformation is tried
    // on an empty document.
    if (!dynamic_cast<TQClass_UGL_Layer*>(UGLLayer) && !dynamic_cast<TQClass_UGL_SubLayer*>(UGLLayer)) return QString();
    try {
        const QByteArray document = UGLXMLDocument(UGLLayer, TranslateTRC);
        // A missing style sheet is passed on as empty content; whatever error the transformation
        // raises for it is then reported by the branch below.
        return QuarvoXsltTransform(document, StyleSheet ? StyleSheet->Content().toUtf8() : QByteArray());
    } catch (const std::exception& E) {
        // The error is raised again with the name of the style sheet in front, so the user can
        // tell which of the configured sheets failed. This branch returns no text, so
        // ReRaiseWithMessage has to leave it by an exception.
        const TQClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
        QString description = standard ? standard->GetStyleSheetErrorDescription(StyleSheet) : QString();
        if (StyleSheet) description += StyleSheet->GetUserClassName();
        QString line = Format(GetText(4230), {description + QStringLiteral("\r\n\r\n")});
        if (!line.endsWith(QLatin1Char(':'))) line += QLatin1Char(':');
        ReRaiseWithMessage(E, 1, line, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

TQClass_UGL_Conf_TransStyleSheets* TQClass_UGL_Borehole::FindSpecialTranslationStyle(const QString& MacroName) const {
    const TQClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    const TQClass_UGL_Conf_ExtendedTransStyleSheets* styles =
        standard ? standard->UGL_Conf_ExtendedTransStyleSheets() : nullptr;
    // Only the wanted name is put into capitals. The macro name of a set is compared as it is
    // stored, so it has to be in capitals to be found.
    const QString wanted = UpperCase(MacroName);
    for (int i = 0; styles && i < styles->Count(); ++i)
        if (TQClass_UGL_Conf_TransStyleSheets* set = styles->Sheets(i); set && set->MacroName() == wanted) return set;
    return nullptr;
}

void TQClass_UGL_Borehole::GenerateDescription(TQ_Quarvo* UGLLayer) {
    auto* layer = dynamic_cast<TQClass_UGL_Layer*>(UGLLayer);
    auto* subLayer = dynamic_cast<TQClass_UGL_SubLayer*>(UGLLayer);
    // The standard comes from the layer data the object belongs to. Without it, or for another
    // kind of object, the stored description stays as it is.
    const auto* layerData = UGLLayer ? UGLLayer->GetParentClass<TQClass_UGL_LayerData>() : nullptr;
    const TQClass_UGL_Conf_Standard* standard = layerData ? layerData->UGL_Conf_Standard() : nullptr;
    if (!standard || (!layer && !subLayer)) return;
    const TQClass_UGL_Conf* conf = UGL_Config();
    // The style is chosen in steps: the user's choice for this standard, then the reference of the
    // description type, which replaces that choice when a type is set. If no special set has the
    // resulting name, the standard's own set is used.
    QString styleName;
    if (conf && conf->UserTranslationStyles())
        styleName = conf->UserTranslationStyles()->Values(QString::number(standard->StandardID()));
    if (!DescriptionTypeMacro().isEmpty() && conf)
        if (const TQClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType())
            styleName = type->DescriptionTypeStylesheetRef();
    const TQClass_UGL_Conf_TransStyleSheets* set = FindSpecialTranslationStyle(styleName);
    if (!set) set = standard->UGL_Conf_TransStyleSheets();
    if (!set) return;
    // The text is produced completely before anything is stored, so an error in the style sheet
    // leaves the old description and its version mark in place.
    const QString text = XSLGenerateDescription(UGLLayer, subLayer ? set->SubLayerXSL() : set->MainLayerXSL(),
                                                set->TranslateTRC());
    // The identifier of the configuration's version history is stored with the text and shows
    // which state of the configuration it was generated from. It is empty when there is no
    // history.
    const QString version = conf && conf->VersionHistory() ? conf->VersionHistory()->StreamGUID() : QString();
    if (subLayer) {
        subLayer->SetDescription(text);
        subLayer->SetUGL_SubLayerStreamGUID(version);
    } else {
        layer->SetDescription(text);
        layer->SetUGL_LayerStreamGUID(version);
    }
}

void TQClass_UGL_Layer::GenerateDescription() {
    // The marks are reset after the text is generated. If the transformation raises an error, they
    // keep their values, and a user-written text still counts as such.
    if (TQClass_UGL_Borehole* borehole = ParentBorehole()) borehole->GenerateDescription(this);
    MustCalcDescription = false;
    SetUserDefinedDescription(false);
}

void TQClass_UGL_Layer::CheckAutoCalcDescription() {
    // A text written by the user is not overwritten when data changes. It is only marked, and
    // ClassIsValid reports the layer until the text is generated again.
    if (UserDefinedDescription())
        MustCalcDescription = true;
    else
        GenerateDescription();
}

void TQClass_UGL_Layer::CheckAutoCalcDescriptionNextLayer() {
    // The next layer's top is this layer's bottom, so a changed bottom also alters the depths in
    // the next layer's document. The last layer has no successor and nothing happens.
    if (TQClass_UGL_Layer* next = GetNextLayer()) next->CheckAutoCalcDescription();
}

void TQClass_UGL_SubLayer::GenerateDescription() {
    if (TQClass_UGL_Borehole* borehole = ParentBorehole()) borehole->GenerateDescription(this);
    MustCalcDescription = false;
    SetUserDefinedDescription(false);
}

void TQClass_UGL_SubLayer::CheckAutoCalcDescription() {
    if (UserDefinedDescription())
        MustCalcDescription = true;
    else
        GenerateDescription();
}

void TQClass_UGL_GroundType::CheckCalcDescription() {
    // The sub-layer is asked for first, because a ground type inside a sub-layer can also have a
    // main layer above it; the other order would renew the wrong text.
    if (auto* subLayer = GetParentClass<TQClass_UGL_SubLayer>())
        subLayer->CheckAutoCalcDescription();
    else if (auto* layer = GetParentClass<TQClass_UGL_Layer>())
        layer->CheckAutoCalcDescription();
}

void TQClass_UGL_Borehole::GenerateDescriptionComplete(bool AOverwriteUser) {
    auto generate = [AOverwriteUser](TQClass_UGL_Layer& ALayer) {
        // Without AOverwriteUser a user-written text is passed over and not marked either. The
        // layer is handled before its sub-layers, so the gender they may fall back on comes from
        // the current run.
        if (!ALayer.UserDefinedDescription() || AOverwriteUser) ALayer.GenerateDescription();
        const TQClass_UGL_SubLayers* subLayers = ALayer.UGL_SubLayers();
        for (int s = 0; subLayers && s < subLayers->Count(); ++s)
            if (TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(s);
                subLayer && (!subLayer->UserDefinedDescription() || AOverwriteUser))
                subLayer->GenerateDescription();
    };
    // Layers of the borehole and layers of its samples are kept in separate lists, so both are
    // walked through with the same function.
    const TQClass_UGL_LayerData* layerData = LayerData();
    for (int i = 0; layerData && i < layerData->LayerCount(); ++i)
        if (TQClass_UGL_Layer* layer = layerData->Layer(i)) generate(*layer);
    const TQClass_UGL_Samples* samples = Samples();
    for (int i = 0; samples && i < samples->Count(); ++i) {
        const TQClass_UGL_Sample* sample = samples->Sample(i);
        const TQClass_UGL_LayerData* sampleLayers = sample ? sample->LayerData() : nullptr;
        for (int l = 0; sampleLayers && l < sampleLayers->LayerCount(); ++l)
            if (TQClass_UGL_Layer* layer = sampleLayers->Layer(l)) generate(*layer);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Special translation styles and the full-text macro

void TQClass_UGL_Borehole::AddSpecialTranslationStyleFields(TQClass_FieldDefs& FieldDefs) const {
    // TranslateSpecialStyles writes only into fields that already exist in the structure, so these
    // fields have to be added before records are filled.
    if (const TQClass_UGL_Conf_Standard* standard = UGL_Config_Standard())
        standard->AddSpecialTranslationStyleFields(FieldDefs);
}

void TQClass_UGL_Borehole::TranslateSpecialStyles(TQ_Quarvo* UGLLayer, const TQClass_TableStructure& Structure,
                                                  TQClass_Record& DestRecord) const {
    const TQClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    const TQClass_UGL_Conf_ExtendedTransStyleSheets* styles =
        standard ? standard->UGL_Conf_ExtendedTransStyleSheets() : nullptr;
    for (int i = 0; styles && i < styles->Count(); ++i) {
        const TQClass_UGL_Conf_TransStyleSheets* set = styles->Sheets(i);
        // The field is found by the macro name of the set. A set without a matching field is
        // skipped before the transformation, so a structure with few of these fields costs little
        // time.
        int field = -1;
        if (!set || !Structure.GetFieldDefs() || !Structure.GetFieldDefs()->FindFieldDef(set->MacroName(), field) ||
            field < 0)
            continue;
        DestRecord.SetValue(field, XSLGenerateDescription(UGLLayer, set->MainLayerXSL(), set->TranslateTRC()));
    }
}

QString TQClass_UGL_Borehole::GetDefaultMacro(int ATranslateTRC) const {
    const TQClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    QString standardMacro;
    // A language of 0 stands for the standard's own language when the standard macro is looked up.
    if (standard && standard->UGL_Conf_DefaultMacros())
        standardMacro = standard->UGL_Conf_DefaultMacros()->FindMacro(
            qint16(ATranslateTRC != 0 ? ATranslateTRC : standard->ClassLanguage()));
    QString result;
    if (const TQClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType()) {
        result = type->BoreholeFullTextMacro();
        // The macro of the description type applies when its language is the one asked for. For
        // another language the standard's macro replaces it, but only if there is one; otherwise
        // the type's macro is kept.
        if (type->TranslateTRC() != ATranslateTRC && !standardMacro.isEmpty()) result = standardMacro;
    } else {
        result = standardMacro;
    }
    // The built-in macro is the last resort, so the result is not empty even without a standard or
    // a description type.
    if (result.isEmpty()) result = QStringLiteral(u"$GEOLDESC$\\§\\$GEOLDESC$§");
    return result;
}

} // namespace quarvo

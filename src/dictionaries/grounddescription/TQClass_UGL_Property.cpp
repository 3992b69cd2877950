/*
 * Writes a stored property value as XML and resolves the configuration behind it. PropertyXML
 * parses the value's code string into a tree, adds the delimiter info, and hands the tree to a
 * writer that walks it depth first, adding elements below PROPERTY. Codes are looked up in the
 * property's dictionary or in the one named by the code record. One gender variable passes by
 * reference from the caller through the walk, so the first noun influences the adjectives after
 * it, in later properties too if the caller passes the same variable on.
 */
#include "dictionaries/grounddescription/TQClass_UGL_Property.h"

#include "base/QuarvoIdentifiers.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "platform/StringList.h"
#include "platform/XmlTree.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_UGL_Property)
QUARVO_CLASS_IMPL(TQClass_UGL_Properties)

namespace {

// Node texts that stand for structure instead of a code. They count only when they are the whole
// text of a node.
constexpr QChar DescriptionRootChar(0x00A5);
constexpr QChar EnumerationChar(0x00B6);
constexpr QChar AttributeChar(0x009C);
constexpr QChar SpaceChar(0x009F);

// A longer text that merely starts with one of these characters is still a code, and so is an
// empty text. Callers may read the first character once this returns true.
bool IsStructureText(const QString& AText) {
    return AText.size() == 1 && (AText[0] == DescriptionRootChar || AText[0] == EnumerationChar ||
                                 AText[0] == AttributeChar || AText[0] == SpaceChar || AText[0] == QLatin1Char('-'));
}

// The endings of adjectives per gender: Portuguese (one letter) and Russian (two letters).
QString GenderEnding(quint16 AStandard, TCWB_GrammatikType AType) {
    if (AStandard == 8) return AType == TCWB_GrammatikType::gcgrat_frau ? QStringLiteral("a") : QStringLiteral("o");
    switch (AType) {
    case TCWB_GrammatikType::gcgrat_frau: return QStringLiteral("ая");
    case TCWB_GrammatikType::gcgrat_es: return QStringLiteral("ое");
    case TCWB_GrammatikType::gcgrat_mehrzahl: return QStringLiteral("ые");
    default: return QStringLiteral("ый");
    }
}

// Gates both the change of endings and the gender that PropertyXML returns.
bool UsesGender(quint16 AStandard) {
    return AStandard == 8 || AStandard == 22;
}

// Writes one parse tree into a PROPERTY element: the state of the walk over its nodes. The tree carries the
// delimiter info (GenerateDelimiterInfo) that tells how the members of a transition were joined.
class TPropertyXMLWriter {
public:
    // The dictionary, the tree and the gender variable are held by reference and must outlive the
    // writer. ACurrent belongs to the caller and is changed during the walk.
    TPropertyXMLWriter(const TQClass_Dictionary& ADictionary, const TQuarvoTreeSEP3& ATree, quint16 AStandard,
                       TCWB_GrammatikType& ACurrent)
        : FDictionary(ADictionary), FTree(ATree), FStandard(AStandard), FCurrent(ACurrent) {}

    void Write(TQClass_QuarvoTreeNode& ANode, TXmlNode& AElement) {
        const QString text = ANode.Text();
        // The root and enumeration nodes get no element of their own. Their children go straight
        // into the parent's element, so an enumeration of two codes gives two CONTENT siblings.
        if (text.size() == 1 && (text[0] == DescriptionRootChar || text[0] == EnumerationChar)) {
            WriteChildren(ANode, AElement);
            return;
        }
        // Every branch below assigns the element, and the children are then nested in it: codes
        // under an attribute node land inside ATTRIBUTES.
        TXmlNode* element = nullptr;
        if (!IsStructureText(text))
            element = WriteCode(ANode, AElement);
        else if (text == QLatin1String("-"))
            element = WriteTransition(ANode, AElement);
        else if (text[0] == AttributeChar)
            element = AElement.AddChild(QStringLiteral("ATTRIBUTES"));
        else
            element = AElement.AddChild(QStringLiteral("UNKNOWN"));
        WriteChildren(ANode, *element);
    }

    // The gender of the first code in this value that has one. Unlike FCurrent it starts unknown
    // for each writer, so a later property still reports its own gender.
    TCWB_GrammatikType Result = TCWB_GrammatikType::gcgrat_unknown;

private:
    void WriteChildren(const TQClass_QuarvoTreeNode& ANode, TXmlNode& AElement) {
        // Sibling order is also the order of the XML and decides which code is the first to set
        // the gender.
        for (TQClass_QuarvoTreeNode* child = ANode.GetFirstChild(); child; child = child->GetNextSibling())
            Write(*child, AElement);
    }

    // The definition of the standard of the code the record found, in the dictionary the record names. The record
    // holds a copy of the code without its definitions, so the code is looked up again by its own code text: the
    // node's text may differ from it (a code found with its certainty mark, the first of concatenated codes).
    const TQClass_DictionaryCodeDef* FoundDefinition(const TSEP3_NodeCodeInfo& AInfo) const {
        if (!AInfo.CodeFound || AInfo.TheType != TSEP3_CodeType::sct_Code) return nullptr;
        // A record without a dictionary name, or with one that is not loaded, falls back to the
        // property's own dictionary.
        const TQClass_Dictionary* dictionary = AInfo.DicDesc.isEmpty() ? nullptr : sep3::LoadedDictionary(AInfo.DicDesc);
        if (!dictionary) dictionary = &FDictionary;
        const TQClass_DictionaryCode* code = dictionary->SEARCH_SearchCode(AInfo.FoundCode().Code(), false);
        // Null when the code or its definition for this standard is missing. WriteCode then leaves
        // out Normtext and Quantity and does not adapt the ending.
        return code && code->CodeDefs() ? code->CodeDefs()->FindCodeDef(FStandard) : nullptr;
    }

    TXmlNode* WriteCode(TQClass_QuarvoTreeNode& ANode, TXmlNode& AElement) {
        TXmlNode* element = AElement.AddChild(QStringLiteral("CONTENT"));
        TSEP3_NodeCodeInfo info;
        // When the tree has no code info for the node, its own text serves as both code and value,
        // so the input stays readable in the XML.
        if (!FTree.GetNodeCodeInfo(&ANode, quint8(FStandard), TWB_WhatText::Klartext, info)) {
            element->SetAttribute(QStringLiteral("Code"), ANode.Text());
            element->SetAttribute(QStringLiteral("Value"), ANode.Text());
            return element;
        }
        if (info.TypOK) {
            const TQClass_DictionaryCodeTypes* codeTypes = info.FoundCode().CodeTypes();
            TStringList types;
            // Only the first type name of the list is written. A code without types gets UNKNOWN.
            if (codeTypes && codeTypes->Types()) FDictionary.TYPES_GetTypeList(*codeTypes->Types(), types, false);
            element->SetAttribute(QStringLiteral("Type"),
                                  types.Count() > 0 ? types.Strings(0) : QStringLiteral("UNKNOWN"));
        }
        element->SetAttribute(QStringLiteral("Code"), info.TheCode);
        const TQClass_DictionaryCodeDef* definition = FoundDefinition(info);
        QString value = info.Klar;
        // This call also records the gender, so it has to run for each defined code in walk order,
        // even where the text comes back unchanged.
        if (definition && UsesGender(FStandard)) value = AgreeGender(*definition, value);
        element->SetAttribute(QStringLiteral("Value"), value);
        if (definition) {
            element->SetAttribute(QStringLiteral("Normtext"), definition->Norm());
            element->SetAttribute(QStringLiteral("Quantity"), QString::number(info.Zahl));
        }
        return element;
    }

    // Returns the value with its ending adapted to FCurrent, and as a side effect records the
    // gender of the first code. Example: in standard 8 with FCurrent feminine, "arenoso" of
    // another gender loses one letter and gains "a", giving "arenosa". In standard 22 "серый"
    // loses two letters and becomes "серая".
    QString AgreeGender(const TQClass_DictionaryCodeDef& ADefinition, const QString& AValue) {
        const TQClass_DictionaryCodeGrammar* grammar = ADefinition.Grammar();
        if (!grammar) return AValue;
        const TCWB_GrammatikType type = grammar->GrammarType();
        // Recorded before UseGrammar is tested, so a code whose own ending never changes can still
        // set the gender. A type of gcgrat_unknown leaves Result open for the next code.
        if (Result == TCWB_GrammatikType::gcgrat_unknown) {
            Result = type;
            // Only an unset gender is filled in. One that came from an earlier property stays in
            // force for this value.
            if (FCurrent == TCWB_GrammatikType::gcgrat_unknown) FCurrent = Result;
        }
        // The ending is exchanged only for a code that takes part in agreement and whose own
        // gender differs from the known one.
        if (!grammar->UseGrammar() || FCurrent == TCWB_GrammatikType::gcgrat_unknown || FCurrent == type)
            return AValue;
        const int cut = FStandard == 8 ? 1 : 2;
        // A text shorter than the ending has nothing to exchange.
        if (AValue.size() < cut) return AValue;
        return AValue.left(AValue.size() - cut) + GenderEnding(FStandard, FCurrent);
    }

    // Derives the joining sign from the members' delimiter info. FCurrent is here the gender known
    // before the members of this transition are walked, because Write descends only after this
    // returns.
    TXmlNode* WriteTransition(const TQClass_QuarvoTreeNode& ANode, TXmlNode& AElement) {
        TXmlNode* element = AElement.AddChild(QStringLiteral("TRANSITION"));
        bool plus = false;
        bool slash = false;
        for (TQClass_QuarvoTreeNode* child = ANode.GetFirstChild(); child; child = child->GetNextSibling()) {
            const int index = child->StateIndex;
            // State 3 marks a member joined by "+" and state 5 one joined by "/". One such member
            // decides for the whole transition, and "+" wins when both occur.
            plus = plus || index == 3;
            slash = slash || index == 5;
        }
        QString code = QStringLiteral("-");
        QString value;
        if (plus) {
            code = QStringLiteral("+");
            value = SoftenedWord(FDictionary.PARAMS_GetPlusTranslation(FStandard, true));
        } else if (slash) {
            code = QStringLiteral("/");
            value = SoftenedWord(FDictionary.PARAMS_GetSlashTranslation(FStandard, true));
        } else {
            // The word for "-" is taken as the dictionary gives it, without gender agreement.
            value = FDictionary.PARAMS_GetMinusTranslation(FStandard, true);
        }
        element->SetAttribute(QStringLiteral("Code"), code);
        element->SetAttribute(QStringLiteral("Value"), value);
        return element;
    }

    // In the Russian standard the words of "+" and "/" agree with a feminine, neuter or plural noun.
    QString SoftenedWord(QString AWord) const {
        // Example: with a feminine noun "мягкий" becomes "мягкая". A word without "ий" stays as it
        // is, and so does each word while the gender is unknown.
        if (FStandard == 22 && (FCurrent == TCWB_GrammatikType::gcgrat_frau ||
                                FCurrent == TCWB_GrammatikType::gcgrat_es ||
                                FCurrent == TCWB_GrammatikType::gcgrat_mehrzahl))
            AWord.replace(QStringLiteral("ий"), GenderEnding(22, FCurrent));
        return AWord;
    }

    const TQClass_Dictionary& FDictionary;
    const TQuarvoTreeSEP3& FTree;
    quint16 FStandard;
    TCWB_GrammatikType& FCurrent;
};

// Used when the property's dictionary is not loaded: the value is kept unparsed, with an empty
// Code.
void WriteRawContent(TXmlNode& AProperty, const QString& AValue) {
    TXmlNode* content = AProperty.AddChild(QStringLiteral("CONTENT"));
    content->SetAttribute(QStringLiteral("Type"), QStringLiteral("Property"));
    content->SetAttribute(QStringLiteral("Code"), QString());
    content->SetAttribute(QStringLiteral("Value"), AValue);
}

} // namespace

// The numbers are the property positions that the accessors in the header read and write, so both
// must change together. The GUID is generated only when InitProperty returns true for position 3.
void TQClass_UGL_Property::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyString>(3)) SetUGL_PropertyGUID(NewGUIDText());
}

TQClass_UGL_Conf_PropertyLink* TQClass_UGL_Property::UGL_Conf_PropertyLink() const {
    // The search stops at the first ancestor that implements the interface. If that one lacks the
    // configuration or the link, the result is null and ancestors further out are not tried.
    for (const TQ_Quarvo* parent = ParentQuarvo; parent; parent = parent->ParentQuarvo)
        if (const auto* groundType = dynamic_cast<const IUGLConfiguredGroundType*>(parent)) {
            const TQClass_UGL_Conf_GroundType* configured = groundType->UGL_Conf_GroundType();
            const TQClass_UGL_Conf_PropertyLinks* links = configured ? configured->UGL_Conf_PropertyLinks() : nullptr;
            return links ? links->FindPropertyLink(PropertyGUID()) : nullptr;
        }
    return nullptr;
}

TQClass_UGL_Conf_Property* TQClass_UGL_Property::UGL_Conf_Property() const {
    const TQClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    return link ? link->UGL_Conf_Property() : nullptr;
}

bool TQClass_UGL_Property::MainRequired() const {
    const TQClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    // Without a link the property counts as not required.
    return link && link->MainRequired();
}

bool TQClass_UGL_Property::SubRequired() const {
    const TQClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    return link && link->SubRequired();
}

QString TQClass_UGL_Property::PropertyName() const {
    const TQClass_UGL_Conf_Property* property = UGL_Conf_Property();
    return property ? property->Name() : QString::number(PropertyGUID());
}

TCWB_GrammatikType TQClass_UGL_Property::UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC,
                                                TCWB_GrammatikType& CurrentGrammatikType) const {
    return PropertyXML(UGL_Conf_Property(), PropValue(), ParentNode, TranslateTRC, CurrentGrammatikType);
}

TCWB_GrammatikType TQClass_UGL_Property::PropertyXML(const TQClass_UGL_Conf_Property* AProperty,
                                                     const QString& APropValue, TXmlNode* ParentNode,
                                                     quint8 TranslateTRC, TCWB_GrammatikType& CurrentGrammatikType) {
    // Tested before anything is added, so a missing property leaves ParentNode unchanged.
    if (!AProperty || !ParentNode) return TCWB_GrammatikType::gcgrat_unknown;
    TXmlNode* element = ParentNode->AddChild(QStringLiteral("PROPERTY"));
    element->SetAttribute(QStringLiteral("ID"), QString::number(AProperty->PropertyID()));
    const TQClass_LocalizeStrings* names = AProperty->Name_LocalizeStrings();
    element->SetAttribute(QStringLiteral("Name"), names ? names->GetString(TResourceLanguage::gstr_english) : QString());
    // An empty value still leaves a PROPERTY element with ID and Name, but without children.
    if (APropValue.isEmpty()) return TCWB_GrammatikType::gcgrat_unknown;
    const TQClass_Dictionary* dictionary = FindLoadedDictionary(AProperty->Dictionary());
    if (!dictionary) {
        WriteRawContent(*element, APropValue);
        return TCWB_GrammatikType::gcgrat_unknown;
    }
    const quint16 standard = TranslateTRC != 0 ? TranslateTRC : dictionary->Description()->DefaultStandard();
    std::unique_ptr<TQuarvoTreeSEP3> tree = CreateRuntime<TQuarvoTreeSEP3>();
    tree->CreateTree(dictionary->Description()->Descriptor(), APropValue, 0, 0, false);
    // Has to follow CreateTree and precede the writer, which reads the members' StateIndex to tell
    // "+", "/" and "-" apart.
    tree->GenerateDelimiterInfo();
    TPropertyXMLWriter writer(*dictionary, *tree, standard, CurrentGrammatikType);
    if (TQClass_QuarvoTreeNode* root = tree->RootNode()) writer.Write(*root, *element);
    return UsesGender(standard) ? writer.Result : TCWB_GrammatikType::gcgrat_unknown;
}

void TQClass_UGL_Properties::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Property::Class());
}

void TQClass_UGL_Properties::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_UGL_Property::Class();
}

TQClass_UGL_Property* TQClass_UGL_Properties::Property(int AIndex) const {
    // Null for an item of another class, which is why callers test the result.
    return dynamic_cast<TQClass_UGL_Property*>(CollectionItemClass(AIndex));
}

void TQClass_UGL_Properties::BuildGUIDS(bool AClear) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Property* property = Property(i))
            property->SetUGL_PropertyGUID(AClear ? QString() : NewGUIDText());
}

} // namespace quarvo

// The value of one configured property in a layer of a described borehole: a code string in the property's
// dictionary, written with the syntax of layer descriptions (enumerations, transitions, attributes). For the layer's
// XML document every value writes one PROPERTY element whose children mirror the parse tree of the value: CONTENT
// for a code, TRANSITION for a transition, ATTRIBUTES for an attribute bracket, UNKNOWN for any other structure node.
// In the Portuguese (8) and Russian (22) standards adjectives take the grammatical gender of the first noun.
//
// Nothing raises for missing data: a value without configured property writes nothing, one without dictionary its
// raw text, and a code the dictionary lacks its own text.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_UGL_Conf_GroundType;
class TQClass_UGL_Conf_Property;
class TQClass_UGL_Conf_PropertyLink;
class TXmlNode;

// The object of a described borehole that holds property values of one configured ground type (the ground type of
// a layer); its values find their configured property through it.
class IUGLConfiguredGroundType {
public:
    QUARVO_INTERFACE(IUGLConfiguredGroundType, "{5B7C0E2A-91D4-4F63-A8B2-3E6D1C9F0A47}")
    // The configured ground type; none when the configuration lacks it.
    virtual TQClass_UGL_Conf_GroundType* UGL_Conf_GroundType() const = 0;

protected:
    ~IUGLConfiguredGroundType() = default;
};

// Class 552: 1 PropertyGUID (the configured PropertyID), 2 PropValue, 3 UGL_PropertyGUID (a new GUID text).
class TQClass_UGL_Property : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Property, TQ_Quarvo)
public:
    void InitProperties() override;

    quint16 PropertyGUID() const { return GetPVWord16(1); }
    void SetPropertyGUID(quint16 Value) { SetPVWord16(1, Value); }
    QString PropValue() const { return GetPVString(2); }
    void SetPropValue(const QString& Value) { SetPVString(2, Value); }
    QString UGL_PropertyGUID() const { return GetPVString(3); }
    void SetUGL_PropertyGUID(const QString& Value) { SetPVString(3, Value); }

    // The link of PropertyGUID in the configured ground type of the nearest enclosing ground type; none when any
    // step fails.
    TQClass_UGL_Conf_PropertyLink* UGL_Conf_PropertyLink() const;
    TQClass_UGL_Conf_Property* UGL_Conf_Property() const;
    QString StructureFieldName() const { return QString::number(PropertyGUID()); }
    bool MainRequired() const;
    bool SubRequired() const;
    // The configured property's Name, else PropertyGUID as decimal text.
    QString PropertyName() const;

    // Appends the PROPERTY element of the value to ParentNode and returns the grammatical gender of the first code
    // that set it (gcgrat_unknown outside the standards 8 and 22). TranslateTRC 0 takes the dictionary's default
    // standard; CurrentGrammatikType is the gender of the first property of the layer.
    TCWB_GrammatikType UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC,
                              TCWB_GrammatikType& CurrentGrammatikType) const;
    // The same for a value of AProperty; nothing without property.
    static TCWB_GrammatikType PropertyXML(const TQClass_UGL_Conf_Property* AProperty, const QString& APropValue,
                                          TXmlNode* ParentNode, quint8 TranslateTRC,
                                          TCWB_GrammatikType& CurrentGrammatikType);
};

// Class 553: the values of a ground type.
class TQClass_UGL_Properties : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Properties, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Property* Property(int AIndex) const;
    // Every value's UGL_PropertyGUID cleared (AClear) or a new GUID text.
    void BuildGUIDS(bool AClear);
};

} // namespace quarvo

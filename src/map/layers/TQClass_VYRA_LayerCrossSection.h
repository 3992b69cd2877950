// The cross-sections of the document archive on a map (class 814): every section line of the referred section
// documents (graphic documents of type "QGF") becomes a line of the layer with the document's id ("ADC_ID") and name
// ("Name"), so that a click leads back to the document. Each reference (class 969) keeps a copy of its document's
// section lines with the document's last-change time and the sections' coordinate system; an unchanged document is
// drawn from that copy without loading its content.
//
// Stored: 1 LayerBasic (kind lt_QuarvoQGF), 3 CrossSectionRefs, 4 SingleObjectMethods, 5 EPSGCode (0: the map's).
//
// Failure behaviour (the error list headed by 4876): a document that cannot be read (2132) or whose file cannot be
// provided (the error's message) is left out and the build goes on; a provided file that does not exist (3692) or
// content that cannot be loaded ends the build at once, keeping the lines added before. Lines of another
// coordinate system than the layer's are left out with 10326; a section without a line of two points gives 3747
// (for a layer of several documents a map message naming the document instead).
#pragma once

#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "platform/DateTime.h"

namespace quarvo {

class TQClass_DocumentItem;
class TQClass_SectionPoints;
class TQClass_VYRA_SingleObjectMethods;

// Class 1031: the copied section lines of a document (items of class 220).
class TQClass_VYRA_BufferedSectionPoints : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_BufferedSectionPoints, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1031;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_SectionPoints* Points(int AIndex) const;
};

// Class 969: 1 ADCID, 2 CSTimeStamp (0), 3 BufferedSectionPoints, 4 EPSG (0).
class TQClass_CrossSectionRef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CrossSectionRef, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 969;
    void InitProperties() override;

    quint32 ADCID() const { return GetPVWord32(1); }
    void SetADCID(quint32 AValue) { SetPVWord32(1, AValue); }
    TDateTime CSTimeStamp() const { return GetPVTDateTime(2); }
    void SetCSTimeStamp(TDateTime AValue) { SetPVTDateTime(2, AValue); }
    TQClass_VYRA_BufferedSectionPoints* BufferedSectionPoints() const;
    quint32 EPSG() const { return GetPVWord32(4); }
    void SetEPSG(quint32 AValue) { SetPVWord32(4, AValue); }
};

// Class 970: the references, at least none.
class TQClass_CrossSectionRefs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CrossSectionRefs, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 970;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_CrossSectionRef* Ref(int AIndex) const;
};

class TQClass_VYRA_LayerCrossSection : public TQClass_VYRA_LayerElementarVector {
    QUARVO_CLASS(TQClass_VYRA_LayerCrossSection, TQClass_VYRA_LayerElementarVector)
public:
    static constexpr quint16 ClassNumber = 814;
    void InitProperties() override;
    void AfterInitProperties() override;
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;
    void GetLayerParamsFromGIS() override;
    void ShapeSelectionChanged(TGIS_Shape* AShape) override;
    QString GetObjIDFieldname() const override { return QStringLiteral("ADC_ID"); }
    // A copy of the kernel layer without the fields whose names hold "ADC_ID", as JSON in its own system; the
    // layer shown keeps its fields.
    void WEBMAP_LayerToJSON(const QString& ATempFileName) override;

    TQClass_CrossSectionRefs* CrossSectionRefs() const;
    TQClass_VYRA_SingleObjectMethods* SingleObjectMethods() const;
    quint32 EPSGCode() const { return GetPVWord32(5); }
    void SetEPSGCode(quint32 AValue) { SetPVWord32(5, AValue); }
    // A reference to the document.
    void AddDocReference(const TQClass_DocumentItem& ADoc);

    // The documents whose content the builds of this layer loaded, since the layer was made.
    int LoadedDocumentCount() const { return FLoadedDocumentCount; }

protected:
    void DoBuildLayer(TVYRA_LoadMode ALoadMode) override;

private:
    // The line of the points with the document's id and name, in the system of AEPSG (0: unknown).
    void AddSectionLine(const TQClass_SectionPoints& APoints, const TQClass_DocumentItem& ADoc, quint32 AEPSG);
    // Reads the sections of the document into the reference's buffer and adds their lines; false when the content
    // cannot be loaded (the error is listed).
    bool LoadSections(TQClass_CrossSectionRef& ARef, TQClass_DocumentItem& ADoc);

    int FLoadedDocumentCount = 0;
};

} // namespace quarvo

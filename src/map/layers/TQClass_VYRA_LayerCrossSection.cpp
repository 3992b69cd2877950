/*
 * Builds a map layer of section lines from referenced archive documents. DoBuildLayer first
 * installs an empty kernel layer, then walks the references and passes each document's points to
 * AddSectionLine. The points come from the reference's buffer when its stored change time equals
 * the document's, otherwise from LoadSections, which refills that buffer. The kernel layer must
 * therefore be in place before a line is added, and a stamp may be written only after its buffer
 * was filled. The build paths end in LayerLoaded, which applies the stored settings and notifies
 * the owner.
 */
#include "map/layers/TQClass_VYRA_LayerCrossSection.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_BufferedSectionPoints)
QUARVO_CLASS_IMPL(TQClass_CrossSectionRef)
QUARVO_CLASS_IMPL(TQClass_CrossSectionRefs)
QUARVO_CLASS_IMPL(TQClass_VYRA_LayerCrossSection)

namespace {

// The same text is returned by GetObjIDFieldname in the header, so the two must change together;
// otherwise the selection code would look for a field that the built layer does not have.
const QString IdField = QStringLiteral("ADC_ID");
const QString NameField = QStringLiteral("Name");

} // namespace

// ---- buffer and references ----

void TQClass_VYRA_BufferedSectionPoints::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionPoints::Class());
}

void TQClass_VYRA_BufferedSectionPoints::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_SectionPoints::Class();
    CollectionOptions.MinItemCount = 0;
}

// Null when the item is of another class, so callers test the result before use.
TQClass_SectionPoints* TQClass_VYRA_BufferedSectionPoints::Points(int AIndex) const {
    return dynamic_cast<TQClass_SectionPoints*>(CollectionItemClass(AIndex));
}

void TQClass_CrossSectionRef::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord32>(1);
    // The default is set only when InitProperty reports a newly made property, which leaves a
    // stored stamp as it was. With stamp 0 and an empty buffer, a new reference is loaded on its
    // first build as soon as the document has a change time other than 0.
    if (InitProperty<TQ_PropertyDateTime>(2)) SetCSTimeStamp(0);
    InitQuarvoClass(TQClass_VYRA_BufferedSectionPoints::Class(), 3);
    if (InitProperty<TQ_PropertyWord32>(4)) SetEPSG(0);
}

TQClass_VYRA_BufferedSectionPoints* TQClass_CrossSectionRef::BufferedSectionPoints() const {
    return GetObjectAs<TQClass_VYRA_BufferedSectionPoints>(3);
}

void TQClass_CrossSectionRefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CrossSectionRef::Class());
}

void TQClass_CrossSectionRefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_CrossSectionRef::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_CrossSectionRef* TQClass_CrossSectionRefs::Ref(int AIndex) const {
    return dynamic_cast<TQClass_CrossSectionRef*>(CollectionItemClass(AIndex));
}

// ---- the layer ----

void TQClass_VYRA_LayerCrossSection::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_CrossSectionRefs::Class(), 3);
    InitQuarvoClass(TQClass_VYRA_SingleObjectMethods::Class(), 4);
    InitProperty<TQ_PropertyWord32>(5);
}

void TQClass_VYRA_LayerCrossSection::AfterInitProperties() {
    inherited::AfterInitProperties();
    LayerBasic()->SetLayerType(TVYRALayerType::lt_QuarvoQGF);
    // A new layer has no hot-link commands: the user chooses them in the layer's options.
    const TQClass_VYRA_SingleObjectMethods* Methods = SingleObjectMethods();
    // The first stored command becomes the current one only while no command is chosen, which -1
    // marks. Method and cursor ids are taken together so that they belong to the same command.
    if (Methods && Methods->Count() > 0 && CurrentHotlinkMethodID == -1)
        if (const TQClass_VYRA_ObjectMethod* First = Methods->Method(0)) {
            CurrentHotlinkMethodID = First->MethodID();
            CurrentHotlinkCursorID = First->CursorID();
        }
}

TQClass_CrossSectionRefs* TQClass_VYRA_LayerCrossSection::CrossSectionRefs() const {
    return GetObjectAs<TQClass_CrossSectionRefs>(3);
}

TQClass_VYRA_SingleObjectMethods* TQClass_VYRA_LayerCrossSection::SingleObjectMethods() const {
    return GetObjectAs<TQClass_VYRA_SingleObjectMethods>(4);
}

void TQClass_VYRA_LayerCrossSection::AddDocReference(const TQClass_DocumentItem& ADoc) {
    CrossSectionRefs()->AddClassToCollection<TQClass_CrossSectionRef>()->SetADCID(quint32(ADoc.ADC_ID()));
}

void TQClass_VYRA_LayerCrossSection::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    inherited::ChangeInternalDocumentLinks(ChangeInfo);
    const auto* Changes = dynamic_cast<const TQClass_DocumentLinksChangeInfo*>(ChangeInfo);
    const TQClass_CrossSectionRefs* Refs = CrossSectionRefs();
    if (!Changes || !Refs) return;
    // A negative answer leaves the reference unchanged, while 0 is accepted as a new id. If 17
    // maps to 42, the reference to 17 then leads to 42, with its buffer and stamp kept.
    for (int i = 0; i < Refs->Count(); ++i)
        if (TQClass_CrossSectionRef* Ref = Refs->Ref(i))
            if (const int NewID = Changes->NewDocumentID(int(Ref->ADCID())); NewID >= 0) Ref->SetADCID(quint32(NewID));
}

void TQClass_VYRA_LayerCrossSection::GetLayerParamsFromGIS() {
    inherited::GetLayerParamsFromGIS();
    // The kernel layer may have taken its system from a section during the build. Reading it back
    // stores that code, and the next build then starts with it instead of the map's.
    if (const TGIS_Layer* Layer = TatukLayer()) SetEPSGCode(quint32(Layer->EPSG()));
}

// Brings the id list in line with the state the shape has now, so it must run after SetIsSelected.
// OnDoSelect calls SelectShape first, which may already have listed the id; the search by IndexOf
// avoids a second entry and lets a deselected shape's id be removed.
void TQClass_VYRA_LayerCrossSection::ShapeSelectionChanged(TGIS_Shape* AShape) {
    if (!AShape) return;
    const QString ID = AShape->GetField(IdField).toString();
    TStringList& IDs = SelectedObjectIDsList();
    const int At = IDs.IndexOf(ID);
    if (AShape->IsSelected()) {
        if (At < 0 && !ID.isEmpty()) IDs.Add(ID);
    } else if (At >= 0) {
        IDs.Delete(At);
    }
}

void TQClass_VYRA_LayerCrossSection::WEBMAP_LayerToJSON(const QString& ATempFileName) {
    const TGIS_LayerVector* Shown = TatukVectorLayer();
    if (!Shown) return;
    // the layer shown keeps its document ids: the map still leads from a line to its document
    const std::unique_ptr<TGIS_LayerVector> Copy = Shown->CreateCopy();
    // Runs from the last field down, because deleting field 2 moves field 3 to its place and an
    // upward loop would skip it.
    for (int i = Copy->FieldCount() - 1; i >= 0; --i)
        if (Copy->FieldInfo(i).Name.contains(IdField, Qt::CaseInsensitive)) Copy->DeleteField(i);
    QString FileName = ATempFileName;
    ExportMapLayer(*Copy, 1156, FileName, 0);
}

void TQClass_VYRA_LayerCrossSection::AddSectionLine(const TQClass_SectionPoints& APoints,
                                                    const TQClass_DocumentItem& ADoc, quint32 AEPSG) {
    TQClass_VYRA_Map* Map = OwnerMap();
    TGIS_LayerVector* Layer = TatukVectorLayer();
    if (!Map) return;
    // A line needs two points. With a single reference the message goes to the layer's error list;
    // with two or more it goes to the map with the document's name, so that the user can tell
    // which one is meant.
    if (APoints.Count() <= 1) {
        if (CrossSectionRefs()->Count() < 2)
            AddLoadErrorLine(GetText(3747));
        else
            Map->Fire_MapMessage(ADoc.ADC_NAME() + QStringLiteral(": ") + GetText(3747));
        return;
    }
    if (!Layer) return;
    // Two known systems must agree, and 0 on either side counts as unknown and passes. A layer in
    // 25832 refuses a line in 4326 but takes one with code 0; coordinates are not converted here.
    if (AEPSG != 0 && Layer->EPSG() != 0 && quint32(Layer->EPSG()) != AEPSG) {
        AddLoadErrorLine(GetText(10326));
        return;
    }
    QStringList Vertices;
    // Seventeen significant digits bring a double back unchanged from its text. Points (1, 2) and
    // (3, 4) become "LINESTRING (1 2, 3 4)".
    for (int i = 0; i < APoints.Count(); ++i)
        if (const TQClass_SectionPoint* Point = APoints.Point(i))
            Vertices << QString::number(Point->XCoord(), 'g', 17) + QLatin1Char(' ') +
                            QString::number(Point->YCoord(), 'g', 17);
    Layer->AddShapeFilled(
        GisGeometryFromWKT(QStringLiteral("LINESTRING (%1)").arg(Vertices.join(QStringLiteral(", ")))),
        [&ADoc](TGIS_Shape& AShape) {
            AShape.SetField(IdField, qint64(ADoc.ADC_ID()));
            AShape.SetField(NameField, ADoc.ADC_NAME());
        });
    // The first line of a known system gives its code to a layer that had none, and later lines
    // are then tested against it.
    if (AEPSG != 0 && Layer->EPSG() == 0) Layer->SetEPSG(int(AEPSG));
}

bool TQClass_VYRA_LayerCrossSection::LoadSections(TQClass_CrossSectionRef& ARef, TQClass_DocumentItem& ADoc) {
    TQClass_VYRA_BufferedSectionPoints* Buffer = ARef.BufferedSectionPoints();
    // The old copies go first, since the loop below appends and a changed document would otherwise
    // keep its former lines too.
    Buffer->FreeAll();
    try {
        ++FLoadedDocumentCount;
        MapDatabase()->DOCUMENTS_ADCPrepare(
            ADoc, {TADC_PrepareOption::AdcPo_RaiseException, TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc});
    } catch (const std::exception& E) {
        AddLoadError(E);
        return false;
    }
    // the master section (child 8 of the graphic), then the further ones of its list, in order
    std::vector<TQClass_Section*> Sections;
    if (const auto* Graphic = dynamic_cast<const TQClass_Graphic*>(ADoc.ADC_PRDATA.get())) {
        if (IQuarvoSection* Master = Graphic->SECTION_Master(); Master && Master->AsSection())
            Sections.push_back(Master->AsSection());
        for (IQuarvoSection* Section : Graphic->SECTION_SubSections())
            if (Section->AsSection()) Sections.push_back(Section->AsSection());
    }
    bool EPSGRecorded = false;
    for (TQClass_Section* Section : Sections) {
        const TQClass_SectionPoints* Points = Section->GetSectionPoints();
        const TQClass_SectionParams* Params = Section->GetSectionParams();
        if (!Points) continue;
        const quint32 Code = Params ? quint32(Params->EPSG()) : 0;
        // the buffered lines are to pass the same test of their system as lines read now
        if (!EPSGRecorded) {
            ARef.SetEPSG(Code);
            EPSGRecorded = true;
        }
        // The copy is made even if AddSectionLine then refuses the line, so a later build from the
        // buffer repeats the same tests and messages.
        Buffer->AddClassCopyToCollection(Points);
        AddSectionLine(*Points, ADoc, Code);
    }
    return true;
}

// An unreadable document is skipped, but a missing file or failed content ends the build.
// LayerLoaded must be the last step on each path, because its handler may free this layer.
void TQClass_VYRA_LayerCrossSection::DoBuildLayer(TVYRA_LoadMode) {
    ClearLoadErrors();
    TQClass_VYRA_Map* Map = OwnerMap();
    try {
        auto Layer = std::make_unique<TGIS_LayerVector>();
        Layer->SetName(GUID());
        // The layer's own code wins over the map's: own 0 and map 3857 give 3857. If both are 0
        // the layer starts without a system and AddSectionLine may set one.
        const quint32 Code = EPSGCode() != 0 ? EPSGCode() : (Map ? Map->MapSettings()->EPSGCode() : 0);
        if (Code != 0) Layer->SetEPSG(int(Code));
        Layer->AddField(IdField, TGIS_FieldType::Number, 0);
        Layer->AddField(NameField, TGIS_FieldType::String, 250);
        SetTatukLayer(std::move(Layer));
    } catch (const std::exception& E) {
        AddLoadError(E);
        LayerLoaded(this);
        return;
    }
    TQClass_Database* Database = MapDatabase();
    const TQClass_CrossSectionRefs* Refs = CrossSectionRefs();
    // Without a map there is no database, and the build ends with an empty layer.
    for (int i = 0; Database && i < Refs->Count(); ++i) {
        TQClass_CrossSectionRef* Ref = Refs->Ref(i);
        if (!Ref) continue;
        std::unique_ptr<TQClass_DocumentItem> Doc;
        try {
            Doc = Database->DOCUMENTS_ReadDocumentItem(int(Ref->ADCID()));
        } catch (const std::exception&) {
            AddLoadErrorLine(MsgLoadError());
            AddLoadErrorLine(GetTextFmt(2132, {int(Ref->ADCID())}));
            continue;
        }
        if (!Doc) continue;
        QString FileName;
        try {
            FileName = Database->DOCUMENTS_ADCPrepareOLE(*Doc, true);
        } catch (const std::exception& E) {
            AddLoadError(E);
            continue;
        }
        if (!FileName.isEmpty() && !QFileInfo::exists(FileName)) {
            AddLoadErrorLine(MsgLoadError());
            AddLoadErrorLine(GetTextFmt(3692, {FileName}));
            LayerLoaded(this);
            return;
        }
        const TDateTime LastChange = Doc->GetLastDate(FileName);
        // The test is for equality, not for a later time, so a document put back to an older state
        // is read again as well.
        if (LastChange == Ref->CSTimeStamp()) {
            const TQClass_VYRA_BufferedSectionPoints* Buffer = Ref->BufferedSectionPoints();
            for (int k = 0; k < Buffer->Count(); ++k)
                if (const TQClass_SectionPoints* Points = Buffer->Points(k)) AddSectionLine(*Points, *Doc, Ref->EPSG());
            continue;
        }
        if (!LoadSections(*Ref, *Doc)) {
            LayerLoaded(this);
            return;
        }
        // Set only after success. A failed load has already emptied the buffer, and the old stamp
        // makes the next build load again instead of drawing nothing.
        Ref->SetCSTimeStamp(LastChange);
    }
    if (FObjIDFieldName.isEmpty()) FObjIDFieldName = IdField;
    LayerLoaded(this);
}

} // namespace quarvo

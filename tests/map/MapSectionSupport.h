// Section graphics for the cross-section layer: the stored form of a graphic document whose master section and
// further sections follow given lines, and such a document added to a database's archive.
#pragma once

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "platform/DateTime.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"

#include <QPointF>

#include <functional>
#include <vector>

namespace quarvo::test {

using TSectionLine = std::vector<QPointF>;

// The master section follows the first line, a further section each other line; every section in the system of
// the code. AFill may add elements to the graphic before it is stored.
inline QByteArray SectionGraphic(const std::vector<TSectionLine>& ALines, int AEPSG,
                                 const std::function<void(TQClass_Graphic&)>& AFill = {}) {
    auto document = CreateRoot<TQClass_Graphic>();
    const auto fill = [AEPSG](TQClass_Section& ASection, const TSectionLine& ALine) {
        ASection.GetSectionParams()->SetEPSG(AEPSG);
        for (const QPointF& point : ALine)
            ASection.GetSectionPoints()->AddPoint(point.x(), point.y(), 0, 0, QString(), -1);
    };
    fill(*document->SECTION_Master()->AsSection(), ALines.front());
    TQ_Quarvo* more = document->FindClass(quint16(343));
    for (size_t i = 1; i < ALines.size(); ++i)
        fill(*static_cast<TQClass_Section*>(more->AddClassToCollection(quint16(223))), ALines[i]);
    if (AFill) AFill(*document);
    TQuarvoStream stream;
    document->SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// How a polyline of AddSectionPolyLine is filled: a vector fill or a brush fill (both close it), or none (open).
enum class TSectionFill { Vector, Brush, Open };

// A polyline on the graphic's layer "Sand" named AName through the page points (stations and heights in metres).
inline void AddSectionPolyLine(TQClass_Graphic& AGraphic, const QString& AName, const std::vector<QPointF>& AKnots,
                               TSectionFill AFill) {
    TQClass_Layers* layers = AGraphic.GraphicLayers()->Layers();
    if (layers->NumberByName(QStringLiteral("Sand")) < 0) layers->AddNewLayer(QStringLiteral("Sand"));
    auto* poly = AGraphic.GraphicObjects()->AddClassToCollection<TQClass_DrawPolyLine>();
    poly->GetBasic()->SetLayer(quint8(layers->NumberByName(QStringLiteral("Sand"))));
    poly->GetBasic()->SetElementName(AName);
    for (const QPointF& knot : AKnots)
        poly->PolyPoints()->AddSimplePoint(int(knot.x() * 100), int(knot.y() * 100), false);
    TQClass_GraphicSign* sign = poly->GetSignOutLine()->Sign();
    if (AFill != TSectionFill::Open) sign->SignDefs()->MainSign(1)->SetIndex(3);
    if (AFill == TSectionFill::Vector) sign->SignDefs()->SetSignType(TQLBT_FillType::FTQL_Vector);
}

// A "QGF" document of the project's first object holding the content in the database; its id.
inline int AddSectionDocument(TQClass_Database& ADatabase, const QString& AName, const QByteArray& AContent) {
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(AName);
    item->SetADC_TYPE(QStringLiteral("QGF"));
    item->SetADC_DATETIME(EncodeDate(2026, 3, 4));
    item->SetADCLink_PRJID(QStringLiteral("ABC123"));
    item->SetADCLink_INVID(QStringLiteral("ABC1230001BOH000"));
    item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
    item->SetADC_SIZE(int(AContent.size()));
    ADatabase.DOCUMENTS_AddDocument(*item, true);
    return item->ADC_ID();
}

} // namespace quarvo::test

// Elements built by program rather than by mouse (legends, site plans, sections, the layer preview, automation
// calls) and the import of polylines from an ungenerate line file with its optional companion sign table.
#include "document/TQClass_Graphic.h"

#include "base/EQuarvoError.h"
#include "core/TQ_ClassRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementBuilders.h"
#include "document/TQ_GraphicElementar.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/QuarvoUngenerate.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQ_RenderCanvas.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// These class numbers are what the registry lookup and AddClassToCollection take to create the
// picture and polyline elements further down.
constexpr quint16 PictureElementClassNumber = 148;
constexpr quint16 PolyLineClassNumber = 115;
// A TColor keeps red in its low byte, so 255 is full red, and 16777215 (0xFFFFFF) has all three
// colour bytes full.
constexpr TColor UngenerateRed = 255;
constexpr TColor SignWhite = 16777215;

// The elements built by call are fixed in place (SetBasicProperties).
TQClass_GraphicElementar* Fixed(TQClass_GraphicElementar* AElement) {
    // A builder may hand back null, which passes through unchanged, so callers can wrap a builder
    // call without testing it first.
    if (AElement) AElement->AddStyle(TQClass_GraphicBasic::StyleFixed);
    return AElement;
}

} // namespace

// Looks up the builder in the shared builder table and lets it append the element to the list. The
// result is null when no builder is registered or no list is given, so callers must test it.
// OBJECTS_AddLine and OBJECTS_AddSymbol work the same way with their own table entries.
TQClass_GraphicElementar* TQClass_Graphic::OBJECTS_AddRectangle(TQClass_GraphicObjects* ElementList, int AXPos,
                                                                int AYPos, int AXWide, int AYWide, int ALayer,
                                                                const TQClass_SignOutLine* ASignOutLine) {
    const auto& Builder = QuarvoElementBuilders().AddRectangle;
    if (!Builder || !ElementList) return nullptr;
    return Fixed(Builder(ElementList, AXPos, AYPos, AXWide, AYWide, ALayer, ASignOutLine));
}

TQClass_GraphicElementar* TQClass_Graphic::OBJECTS_AddLine(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos,
                                                           int AXWide, int AYWide, int ALayer,
                                                           const TQClass_Line* ALine) {
    const auto& Builder = QuarvoElementBuilders().AddLine;
    if (!Builder || !ElementList) return nullptr;
    return Fixed(Builder(ElementList, AXPos, AYPos, AXWide, AYWide, ALayer, ALine));
}

// Unlike the rectangle, line and symbol calls, this one returns the builder's element directly and
// does not pass it through Fixed.
TQClass_DrawText* TQClass_Graphic::OBJECTS_AddText(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos,
                                                   int ALayer, const QString& AText, quint16 AAlign,
                                                   const TQClass_Font* AFont) {
    const auto& Builder = QuarvoElementBuilders().AddText;
    if (!Builder || !ElementList) return nullptr;
    return Builder(ElementList, AXPos, AYPos, ALayer, AText, AAlign, AFont);
}

// Shortens a text until it fits by building it, measuring the real element and rebuilding it one
// character shorter. "Boundary" that is too wide becomes "Boundar...", then "Bounda..." and so on.
// The result is null for an empty text, a missing list or a missing text builder.
TQClass_DrawText* TQClass_Graphic::OBJECTS_AddTextClipped(TQClass_GraphicObjects* ElementList, quint8 ALayer,
                                                          const QString& AText, const TQClass_Font* AFont, int AX,
                                                          int AY, int AWidth) {
    if (AText.isEmpty() || !ElementList) return nullptr;
    const quint16 align = AFont ? AFont->TextAlign() : 0;
    // the text element is the one the builder has just appended
    const auto lastWidth = [ElementList] {
        // Measures the last element of the list, so nothing else may be appended between building
        // the text and calling this. A missing element or missing basic data counts as width 0,
        // which ends the shortening loop.
        const TQClass_GraphicElementar* element =
            ElementList->Count() > 0 ? ElementList->ElementAt(ElementList->Count() - 1) : nullptr;
        const TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
        return basic ? basic->XWide() : 0;
    };
    TQClass_DrawText* text = OBJECTS_AddText(ElementList, AX, AY, ALayer, AText, align, AFont);
    QString remaining = AText;
    // The width must be strictly below AWidth, so a text exactly that wide is shortened too. The
    // loop ends at the latest when every character is gone, which leaves "..." even if that is
    // still too wide.
    while (text && lastWidth() >= AWidth && !remaining.isEmpty()) {
        // The attempt that was too wide has to leave the list before the next one is built,
        // otherwise each try would stay in the drawing. The old text pointer is not used again
        // after this and is replaced below.
        ElementList->AtFree(ElementList->Count() - 1);
        remaining.chop(1);
        text = OBJECTS_AddText(ElementList, AX, AY, ALayer, remaining + QStringLiteral("..."), align, AFont);
    }
    return text;
}

TQClass_GraphicElementar* TQClass_Graphic::OBJECTS_AddSymbol(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos,
                                                             int AXWide, int AYWide, int ALayer,
                                                             const TQClass_GraphicSymbol* AGraphicSymbol) {
    const auto& Builder = QuarvoElementBuilders().AddSymbol;
    if (!Builder || !ElementList) return nullptr;
    return Fixed(Builder(ElementList, AXPos, AYPos, AXWide, AYWide, ALayer, AGraphicSymbol));
}

// Creates the picture element through the class registry instead of the builder table, then places
// it, fills it from the stream and calculates its drawing data, in that order. It returns null
// without touching the list when there is no list or the picture class is not registered.
TQClass_GraphicElementar* TQClass_Graphic::OBJECTS_AddImage(TQClass_GraphicObjects* ElementList, quint8 ALayer,
                                                            int AXPos, int AYPos, int AXWidth, int AYHeight,
                                                            QIODevice& AStream) {
    if (!ElementList || !GetQuarvoClass(PictureElementClassNumber)) return nullptr;
    auto* picture =
        dynamic_cast<TQClass_GraphicElementar*>(ElementList->AddClassToCollection(PictureElementClassNumber));
    if (!picture) return nullptr;
    picture->SetBasicProperties(AXPos, AYPos, AXWidth, AYHeight, ALayer);
    const auto* pictureData = picture->GetObjectAs<TQ_Quarvo>(2);
    // If the element has no picture data source, the stream is not read and the element is still
    // returned, placed but without a picture from here.
    if (auto* source = pictureData ? pictureData->GetObjectAs<TQClass_PictureDataSource>(1) : nullptr)
        source->PictureFromStream(AStream);
    TQuarvoDC dc(GetRenderCanvas(this));
    picture->CalcDraw(&dc);
    return picture;
}

// ---- the ungenerate import ----

void TQClass_Graphic::UngenerateApplySign(TQClass_GraphicElementar& APolyline, const TUngenerateSign& ASign) {
    // A row without a sign table name changes nothing on the polyline, not even its outline.
    if (ASign.SignTab.isEmpty()) return;
    TQClass_SignOutLine* signOutLine = APolyline.GetSignOutLine();
    TQClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    TQClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr;
    TQClass_SignColors* colors = sign ? sign->Colors() : nullptr;
    // The sign definition and the colours are both needed, so everything is checked before the
    // first change and a polyline is not left with half a sign.
    if (!defs || !colors) return;
    // The table name BITMAP, in any letter case, selects a brush fill whose index is SignID. Any
    // other name is taken as a sign library with vector signs.
    const bool bitmap = ASign.SignTab.compare(QLatin1String("BITMAP"), Qt::CaseInsensitive) == 0;
    if (!bitmap) {
        // The name is cut to 8 characters, the same width as the SIGNTAB field in the companion
        // table.
        const QString table = ASign.SignTab.left(8);
        defs->SetSignTab(table);
        defs->SetSignType(TQLBT_FillType::FTQL_Vector);
        // SignID can carry two signs, the first in the low 16 bits and the second in the next 16.
        // An ID of 131077 is 2 * 65536 + 5, so main sign 1 gets index 5 and main sign 2 gets index
        // 2, each with intensity 3. An ID below 65536 is one sign with intensity 1.
        if (ASign.SignID < 65536) {
            defs->MainSign(1)->SetIndex(quint16(ASign.SignID));
            defs->MainSign(1)->SetIntensity(1);
        } else {
            defs->MainSign(1)->SetIndex(quint16(ASign.SignID & 0xFFFF));
            defs->MainSign(1)->SetIntensity(3);
            defs->MainSign(2)->SetIndex(quint16((ASign.SignID >> 16) & 0xFFFF));
            defs->MainSign(2)->SetIntensity(3);
        }
        TColor back = TColor(ASign.BkCol);
        // A background of -1 means none was given. The sign's default background is then taken
        // from the registry, looked up by the low 16 bits of SignID, so for a double sign the
        // first one decides. The default sign colour returned with it is not used, because SignCol
        // from the row is set below.
        if (ASign.BkCol == -1) {
            TColor signColor = 0;
            back = SignWhite;
            if (!(QuarvoSignRegistry && QuarvoSignRegistry->FindSignLib(table) &&
                  QuarvoSignRegistry->GetSignDefaultColors(table, int(ASign.SignID & 0xFFFF), back, signColor)))
                back = SignWhite;
        }
        colors->SetBackColor(quint32(back));
    } else {
        defs->SetSignType(TQLBT_FillType::FTQL_Brush);
        defs->MainSign(1)->SetIndex(quint16(ASign.SignID));
        defs->MainSign(1)->SetIntensity(1);
        colors->SetBackColor(ASign.BkCol == -1 ? quint32(SignWhite) : quint32(ASign.BkCol));
    }
    colors->SetSignColor(quint32(ASign.SignCol));
    colors->SetTransparent(ASign.Transp == 1);
    // Pen widths are stored one lower than in the table, and 0 and 1 both give 0. A value of 3 is
    // stored as 2, and the outline width below follows the same rule.
    colors->SetPenWidth(quint8(ASign.SignPenW > 1 ? ASign.SignPenW - 1 : 0));
    if (TQClass_Line* outline = APolyline.GetOutLine()) {
        outline->SetStyle(quint8(ASign.OutlPenID));
        outline->SetColor(TColor(ASign.OutlPenCol));
        outline->SetExtendedPen(false);
        outline->SetWidth(quint8(ASign.OutlPenW > 1 ? ASign.OutlPenW - 1 : 0));
    }
}

// Returns the rows of the sign table that lies beside the line file, or an empty list when there
// is no companion, its table cannot be read or it has no rows. A companion that exists but cannot
// be opened raises an error instead.
std::vector<TQClass_Graphic::TUngenerateSign> TQClass_Graphic::UngenerateReadSignTable(const QString& FName) {
    const QFileInfo text(FName);
    // Only the last extension is replaced, so "roads.v2.lin" looks for "roads.v2.MDB". The same
    // base name is later used as the table name.
    const QString companion = text.dir().filePath(text.completeBaseName() + QStringLiteral(".MDB"));
    QString found;
    // the companion's extension in any case
    const QString lower = text.dir().filePath(text.completeBaseName() + QStringLiteral(".mdb"));
    for (const QString& candidate : {companion, lower})
        if (QFileInfo::exists(candidate)) {
            found = candidate;
            break;
        }
    if (found.isEmpty()) return {};
    // the table named like the line file, with the structure of a sign table, ordered by POLYID
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    // The order of these definitions fixes the field numbers 0 to 9 used when the records are
    // copied below. A new field belongs at the end, or those numbers must change with it.
    fields.AddIntFieldDef(QStringLiteral("POLYID"), QString());
    fields.AddTextFieldDef(QStringLiteral("SIGNTAB"), 8, QString());
    for (const char* name : {"SIGNID", "SIGNCOL", "BKCOL", "TRANSP", "SIGNPENW", "OUTLPENID", "OUTLPENCOL", "OUTLPENW"})
        fields.AddIntFieldDef(QString::fromLatin1(name), QString());
    TQDOBASDatabase database(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("QUARVO_LIN_SIGN"));
    try {
        database.QDO_OpenMSAccessDataBase(found);
    } catch (const std::exception& E) {
        database.QDO_CloseDataBase();
        ReRaiseWithMessageRes(E, 2, 1044, {found}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
    // a companion without a matching table gives no sign table: the polylines come without signs
    bool read = true;
    try {
        database.CheckTableInDB(text.completeBaseName(), TDDLAction::tddl_Check, fields,
                                {TCheckTableOption::ctopt_RaiseException}, QString());
        database.ReadUnstructuredTableData(text.completeBaseName(), QStringLiteral("*"), {}, QStringLiteral("POLYID"),
                                           false, *table, {});
    } catch (const std::exception&) {
        read = false;
    }
    // Reached after a successful read and after a caught error alike, so the database is closed
    // before either result is returned.
    database.QDO_CloseDataBase();
    if (!read) return {};
    std::vector<TUngenerateSign> signs;
    const auto number = [](const TQClass_Record& ARecord, int AField) { return ARecord.GetValue(AField).toLongLong(); };
    for (int r = 0; r < table->RecordCount(); ++r) {
        const TQClass_Record& record = *table->GetRecord(r);
        TUngenerateSign sign;
        sign.PolyID = qint32(number(record, 0));
        sign.SignTab = record.GetValue(1);
        sign.SignID = number(record, 2);
        sign.SignCol = number(record, 3);
        sign.BkCol = number(record, 4);
        sign.Transp = number(record, 5);
        sign.SignPenW = number(record, 6);
        sign.OutlPenID = number(record, 7);
        sign.OutlPenCol = number(record, 8);
        sign.OutlPenW = number(record, 9);
        signs.push_back(sign);
    }
    return signs;
}

// Prepares the result and the progress display, reads the signs and then runs the import. The
// signs come first, so a companion that cannot be opened stops the call before any polyline is
// added.
void TQClass_Graphic::OBJECTS_LoadUngenerateLin(TQClass_GraphicObjects* ElementList, const QString& FName,
                                                int PolyLayer, TQL_ELM_UngResult& UngResult) {
    UngResult = TQL_ELM_UngResult();
    // The bounds start inside out so that the first point replaces all four. If no point is read,
    // MinX stays greater than MaxX, which tells a caller that there is no extent.
    UngResult.MinX = 1e27;
    UngResult.MaxX = -1e27;
    UngResult.MinY = 1e27;
    UngResult.MaxY = -1e27;
    if (!ElementList) return;
    TQAction* busy = QAction;
    if (busy) {
        busy->Start(quint16(1443), 1000, TQDActionOptions{TQDActionOption::qdaOpt_AllowCancel});
        busy->SetActionRes(1443);
    }
    // The guard ends the progress action on every way out, including an exception from the sign
    // table or the line file.
    const auto stopBusy = qScopeGuard([busy] {
        if (busy) busy->Stop();
    });
    const std::vector<TUngenerateSign> signs = UngenerateReadSignTable(FName);
    UngenerateImport(ElementList, FName, PolyLayer, signs, UngResult);
}

// Reads the file line by line as blocks of a number line, point lines and END. The lines "7", "1
// 2", "3 4", END, END give one polyline numbered 7 with two points, X from 1 to 3 and Y from 2 to
// 4. The second END finds no open polyline and is skipped.
void TQClass_Graphic::UngenerateImport(TQClass_GraphicObjects* ElementList, const QString& FName, int PolyLayer,
                                       const std::vector<TUngenerateSign>& signs, TQL_ELM_UngResult& UngResult) {
    TQAction* busy = QAction;
    UngResult.HasSignDefs = !signs.empty();
    QFile file(FName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EQuarvoError::CreateResFmt(1686, {FName}, TQuarvoErrorCategorie::EC_IOError);
    if (!GetQuarvoClass(PolyLineClassNumber)) return;
    // Coordinates are read with the C locale, so the decimal point works whatever the user's
    // regional settings are.
    const QLocale c = QLocale::c();
    TQClass_GraphicElementar* polyline = nullptr;
    TQClass_PolyPoints* points = nullptr;
    int polygonID = -1;
    bool cancelled = false;
    while (!file.atEnd()) {
        if (busy) {
            busy->IncProgressPosition();
            if (ProgressCancelled) {
                cancelled = true;
                break;
            }
        }
        QString line = QString::fromLatin1(file.readLine());
        // END must be tested before the D to E replacement below, which would turn it into "ENE"
        // and leave the polyline open.
        if (line.startsWith(QLatin1String("END"), Qt::CaseInsensitive)) {
            if (!polyline) continue;
            if (!signs.empty()) {
                // The sign is applied at END, when the polyline's number has been read. If several
                // rows share a PolyID the first one is used, and a polyline without a row keeps
                // its default look.
                const auto sign = std::find_if(signs.begin(), signs.end(),
                                               [&](const TUngenerateSign& S) { return S.PolyID == polygonID; });
                if (sign != signs.end()) UngenerateApplySign(*polyline, *sign);
            }
            polyline->SetExtention();
            ++UngResult.PolyC;
            polyline = nullptr;
            points = nullptr;
            continue;
        }
        // The first line after an END, or at the start of the file, opens a new polyline and is
        // then read as its number or a point by the code below.
        if (!polyline) {
            polyline = dynamic_cast<TQClass_GraphicElementar*>(ElementList->AddClassToCollection(PolyLineClassNumber));
            if (!polyline) break;
            if (TQClass_GraphicBasic* basic = polyline->GetBasic()) basic->SetLayer(quint8(PolyLayer));
            polyline->AddStyle(TQClass_GraphicBasic::StyleFixed);
            // Red marks polylines only when there are no sign rows at all.
            if (signs.empty())
                if (TQClass_Line* outline = polyline->GetOutLine()) outline->SetColor(UngenerateRed);
            points = polyline->GetObjectAs<TQClass_PolyPoints>(3);
            // The list is emptied so that the polyline holds nothing but points from the file.
            if (points) points->FreeAll();
        }
        // Once the limit is reached, further lines of this polyline are skipped and enter neither
        // the bounds nor PntC. END is tested earlier, so the shortened polyline is still closed
        // and counted.
        if (points && points->Count() >= UngenerateMaxPolyPoints) {
            UngResult.OverMaxPP = true;
            continue;
        }
        // Exponents may be written with D in the Fortran manner, which the number conversion does
        // not accept: "1.5D+03" becomes "1.5E+03" and reads as 1500.
        line.replace(QLatin1Char('D'), QLatin1Char('E'));
        const QStringList numbers = UngenerateLineTokens(line);
        // Exactly two tokens make a point, and any other count is taken as a number line.
        if (numbers.size() == 2) {
            bool okX = false, okY = false;
            const double x = c.toDouble(numbers[0], &okX);
            const double y = c.toDouble(numbers[1], &okY);
            // A pair that does not convert is dropped before the bounds are touched, so bounds and
            // PntC cover only points that are added.
            if (!okX || !okY || !points) continue;
            UngResult.MinX = std::min(UngResult.MinX, x);
            UngResult.MaxX = std::max(UngResult.MaxX, x);
            UngResult.MinY = std::min(UngResult.MinY, y);
            UngResult.MaxY = std::max(UngResult.MaxY, y);
            points->AddPoint(0, 0, x, y, false);
            ++UngResult.PntC;
        } else {
            // the polyline's number is the first token as a whole number; "5.0" or "1E1" is none and gives 0
            bool ok = false;
            const int id = numbers.isEmpty() ? 0 : numbers[0].toInt(&ok, 10);
            polygonID = ok ? id : 0;
        }
    }
    // Cancelling empties the whole list, including elements that were in it before the import
    // began.
    if (cancelled) ElementList->FreeAll();
}

} // namespace quarvo

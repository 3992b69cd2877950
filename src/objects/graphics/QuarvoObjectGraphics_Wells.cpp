// The WELL_ operations of the graphics adapter: what the well element of a log draws of a site object's well
// construction, and the default templates of its texts.
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/graphics/SV_GraphicPics.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TTable_Records.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

namespace {

// The structure of the plain well table type, else of its version twin.
const TQClass_TableStructure* WellStructure(const TQClass_QuarvoObject& AObject, int APlainType, int AVersionType) {
    if (const TQClass_TableStructure* plain = AObject.TABLES_FindDataStructure(APlainType)) return plain;
    return AObject.TABLES_FindDataStructure(AVersionType);
}

bool HasField(const TQClass_TableStructure* AStructure, const char* AName) {
    return AStructure && AStructure->GetFieldDefs()->HasField(QLatin1String(AName));
}

} // namespace

void TQClass_QuarvoObjectGraphics::WELL_CreateDefaultTranslations(const TQClass_QuarvoObject& AQuarvoObject,
                                                                  int ATRCDrv, TQClass_WellTableText& WellTableText) {
    const TQClass_ObjectTypeDefinitions* definitions = AQuarvoObject.QuarvoObjectDefinitions();
    const TQClass_ObjectTypeVars* vars =
        definitions ? definitions->FindObjectTypeVars(AQuarvoObject.ObjectDescriptor()) : nullptr;
    const int tabType = WellTableText.TabType();
    if (!vars || tabType == 0) return;
    const int language = ATRCDrv != 0 && ATRCDrv != AQuarvoObject.TRC_GetASBDrvNumb() ? ATRCDrv : 0;
    // the plain table type of the column, its version twin and the variable kind of its default macro
    const int plainType = tabType;
    const int versionType = tabType + 23;
    const int varKind = tabType + 3;
    const TQClass_TableStructure* structure = WellStructure(AQuarvoObject, plainType, versionType);
    QString macro;
    if (vars->FindDefaultMacro(structure ? structure->GetStructureDescriptor() : QString(),
                               structure && structure->GetDescription()->IsMainTab(), varKind, language, macro)) {
        WellTableText.SetTextMacro(macro);
        return;
    }
    const auto codeOrType = [&](const char* ATypeField, const char* ACodeField) {
        return QLatin1Char('$') + QLatin1String(HasField(structure, ATypeField) ? ATypeField : ACodeField) +
               QLatin1Char('$');
    };
    switch (tabType) {
    case 4: macro = GetText(2289) + QStringLiteral(" $") + QStringLiteral("BLWIDE") + QStringLiteral("$mm"); break;
    case 5:
        macro = codeOrType("VFTYP", "VFCODE");
        if (HasField(structure, "VFKGVON") && HasField(structure, "VFKGBIS"))
            macro += QStringLiteral("$[ ]") + QStringLiteral("VFKGVON") + QStringLiteral("$$[ - ]") +
                     QStringLiteral("VFKGBIS") + QStringLiteral("[mm]$");
        break;
    case 6:
        macro = codeOrType("ELTYP", "ELCODE");
        if (HasField(structure, "ELMAT")) macro += QStringLiteral("$[ ]") + QStringLiteral("ELMAT") + QLatin1Char('$');
        break;
    case 7: macro = codeOrType("ELTYP", "ELCODE"); break;
    default: break;
    }
    WellTableText.SetTextMacro(macro);
}

double TQClass_QuarvoObjectGraphics::WELL_FindBoreholeDiameter(const TQClass_QuarvoObject& AQuarvoObject,
                                                                int AWellVersion, double ADepth) const {
    const TQClass_Table* boreholes = AQuarvoObject.TABLES_FindTableByType(27);
    if (!boreholes) return 0;
    for (const TQClass_Record* record : boreholes->Records(AWellVersion))
        if (record->GetValueReal(QStringLiteral("BLBEG")) <= ADepth &&
            ADepth <= record->GetValueReal(QStringLiteral("BLEND"))) {
            const double diameter = record->GetValueReal(QStringLiteral("BLWIDE"));
            return std::isnan(diameter) ? 0 : diameter;
        }
    return 0;
}

QString TQClass_QuarvoObjectGraphics::WELL_AddWellText(const TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                                                       TSVO_DrawWellElements& ADrawWellElements, double ATop,
                                                       double ABottom, quint8 AAlign, double AFolgDum,
                                                       double AHalfDum, const QString& AText, bool ADrawMurmel,
                                                       double ADeltaX) const {
    const double middle = (ATop + ABottom) / 2;
    double depth = middle;
    switch (ADrawWellElements.WellTextOptions->DepthAlign()) {
    case TDepthAlign::da_Top: depth = ATop; break;
    case TDepthAlign::da_Center: break;
    case TDepthAlign::da_Bottom: depth = ABottom; break;
    default:
        for (const TSVO_WellTextPic* placed : ADrawWellElements.ElementTexts)
            if (std::fabs(placed->Teufe - middle) < 0.5) {
                depth = (middle + ABottom) / 2;
                break;
            }
    }
    if (AAlign == 0 && AFolgDum == -1)
        if (const double diameter = WELL_FindBoreholeDiameter(AQuarvoObject, AWellVersion, depth); diameter != 0)
            AFolgDum = diameter;
    ADrawWellElements.ElementTexts.Insert(
        std::make_unique<TSVO_WellTextPic>(depth, AAlign, AFolgDum, AHalfDum, AText, ADrawMurmel, ADeltaX));
    return AText;
}

} // namespace quarvo

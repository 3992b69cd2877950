// LAYERS_: the sign parts of layer records, their norm texts, special and feature texts, the default text templates
// of tables and the field names of sign levels.
//
// Coded fields are cut into codes by the dictionary code parser and each code is read from its dictionary. The
// code model of the dictionaries is not part of this program yet: a field whose dictionary is not loaded (the case
// for every dictionary until the registration reads its items) gives nothing, as the rules for missing
// dictionaries say, and a loaded dictionary raises an internal error rather than give a layer without its codes.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/graphics/SV_GraphicPics.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

bool DictionaryLoaded(const QString& ADescriptor) {
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    return !ADescriptor.isEmpty() && registration && registration->GetDictionaryByDescriptor(ADescriptor);
}

[[noreturn]] void RaiseNoCodeModel() {
    throw Exception(QStringLiteral("IERR:LAYERCODES: the codes of a loaded dictionary cannot be read"));
}

bool IsLayerTableType(int ATableType) {
    return ATableType == 2 || ATableType == 19 || ATableType == 40;
}

// "%MACRON" draws an overline: U+0304 behind a single character, U+035E behind every character but the last.
QString WithExtension(const QString& AText, const QString& AExtension) {
    if (AExtension != QLatin1String("%MACRON")) return AText + AExtension;
    if (AText.size() == 1) return AText + QChar(0x0304);
    QString result;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        result += AText[i];
        if (i < AText.size() - 1) result += QChar(0x035E);
    }
    return result;
}

} // namespace

QString NormTextOfSignParts(const TWBO_GAnteile& AParts, bool AMainComponentsOnly, bool ALongText) {
    QString result;
    QStringList written;
    QString separator;
    for (int i = 0; i < AParts.Count(); ++i) {
        const TWBO_GA* part = AParts.At(i);
        if (part->Intensity > 14 || part->SignRepl.isEmpty() || (AMainComponentsOnly && part->Intensity < 10)) continue;
        const QString text = WithExtension(ALongText ? part->SignLong : part->SignRepl, part->SignDExt);
        if (written.contains(text)) continue;
        if (!written.isEmpty()) result += part->Intensity < 10 ? QStringLiteral(",") : separator;
        result += text;
        written.append(text);
        separator = part->UseCommaSeparator ? QStringLiteral(",") : QStringLiteral("+");
    }
    return SpaceAfterPunctuation(result);
}

// ---- sign parts

void TQClass_QuarvoObject::LAYERS_CalulateFieldSignParts(const TQClass_Record* ARecord,
                                                         const TQClass_TableStructure* AStructure, int AFieldIndex,
                                                         TWBO_GAnteile& AList, TConsistencyRefs& ARefs,
                                                         const QString& ADictionaryDesc, quint8 AnLangDrv,
                                                         quint8 ATextTRC) const {
    (void)AList;
    (void)ARefs;
    (void)AnLangDrv;
    (void)ATextTRC;
    if (!ARecord || !AStructure || AFieldIndex < 0) return;
    if (ARecord->GetValue(AFieldIndex).isEmpty() || !DictionaryLoaded(ADictionaryDesc)) return;
    RaiseNoCodeModel();
}

void TQClass_QuarvoObject::LAYERS_CalulateRecordSignParts(const TQClass_Record* ARecord,
                                                          const TQClass_TableStructure* AStructure, quint8 ATrcDrv,
                                                          quint8 ATextTRC, quint8 WhatSignUse, TWBO_GAnteile& AList,
                                                          TConsistencyRefs& ARefs) const {
    if (!ARecord || !AStructure) return;
    const TQClass_FieldDefs* fields = AStructure->GetFieldDefs();
    const int tableType = AStructure->GetDescription()->Tab_Type();
    if (WhatSignUse == 1 && SameText(ObjectDescriptor(), QStringLiteral("BMLLOCAT")) &&
        (tableType == 2 || tableType == 19)) {
        // the rock of the greatest share (ties keep the lower digit)
        int chosen = 0;
        double greatest = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            const int index = fields->FindFieldIndex(QStringLiteral("PERCENT%1").arg(digit));
            bool ok = false;
            const double value = index >= 0 ? TryTextToFloat(ARecord->GetValue(index), ok) : 0;
            if (ok && value > 0 && value > greatest) {
                greatest = value;
                chosen = digit;
            }
        }
        if (chosen > 0) {
            const int rock = fields->FindFieldIndex(QStringLiteral("ROCKNAME%1").arg(chosen));
            if (const TQClass_FieldDef* field = rock >= 0 ? fields->FieldDef(rock) : nullptr;
                field && field->IsDicField())
                LAYERS_CalulateFieldSignParts(ARecord, AStructure, rock, AList, ARefs, field->Field_Dic(), ATrcDrv,
                                              ATextTRC);
        }
        return;
    }
    for (int level = WhatSignUse == 0 ? 1 : WhatSignUse; level <= (WhatSignUse == 0 ? 3 : WhatSignUse); ++level) {
        for (int i = 0; i < fields->Count(); ++i) {
            const TQClass_FieldDef* field = fields->FieldDef(i);
            if (field && field->IsDicField() && field->UseForSign(level))
                LAYERS_CalulateFieldSignParts(ARecord, AStructure, i, AList, ARefs, field->Field_Dic(), ATrcDrv,
                                              ATextTRC);
        }
        if (AList.Count() > 0) break;
    }
}

// ---- texts

QString TQClass_QuarvoObject::LAYERS_CalculateRecordNormText(const TQClass_Record* ARecord,
                                                             const TQClass_TableStructure* AStructure,
                                                             int TranslateLanguage, quint8 WhatSignUse,
                                                             bool MainComponentsOnly, bool LongText) const {
    TWBO_GAnteile parts;
    TConsistencyRefs refs;
    LAYERS_CalulateRecordSignParts(ARecord, AStructure, quint8(TranslateLanguage), quint8(TranslateLanguage),
                                   WhatSignUse, parts, refs);
    return NormTextOfSignParts(parts, MainComponentsOnly, LongText);
}

QString TQClass_QuarvoObject::LAYERS_CalculateRecordSpecialText(const TQClass_Record* ARecord,
                                                                const TQClass_TableStructure* AStructure,
                                                                quint8 ATrcDrv, quint8 SonderCode,
                                                                TWB_WhatText WhatText) const {
    (void)ATrcDrv;
    (void)SonderCode;
    if (!ARecord || !AStructure || WhatText == TWB_WhatText::UserDef) return QString();
    const TQClass_FieldDefs* fields = AStructure->GetFieldDefs();
    for (int i = AStructure->GetDepthToFldNr() + 1; i > 0 && i < fields->Count(); ++i) {
        const TQClass_FieldDef* field = fields->FieldDef(i);
        if (field && !ARecord->GetValue(i).isEmpty() && DictionaryLoaded(field->Field_Dic())) RaiseNoCodeModel();
    }
    return QString();
}

QString TQClass_QuarvoObject::LAYERS_CalcVUKETextDS(const TQClass_Record* ARecord, const QString& ATableDescriptor,
                                                    int What, quint8 ATrcDrv) const {
    (void)ATrcDrv;
    if (!ARecord || !SameText(ATableDescriptor, QStringLiteral("VUKESCHV"))) return QString();
    const bool neighbours = What == 34;
    if (!DictionaryLoaded(neighbours ? QStringLiteral("VKNBS") : QStringLiteral("VKMERK")) ||
        !DictionaryLoaded(neighbours ? QStringLiteral("VKNBSA") : QStringLiteral("VKMERKA")))
        return QString();
    RaiseNoCodeModel();
}

QString TQClass_QuarvoObject::LAYERS_GetDefaultMacro(const QString& ATableDescriptor,
                                                     const QString& ADataSourceDescriptor, int TranslateLanguage,
                                                     TWB_WhatText WhatText) const {
    // A ground description as data source would answer with its own template; ground descriptions are not read
    // here, so every data source is taken as the table itself.
    (void)ADataSourceDescriptor;
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableDescriptor);
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    const TQClass_ObjectTypeVars* vars = definitions ? definitions->FindObjectTypeVars(ObjectDescriptor()) : nullptr;
    if (!structure || !vars) return QString();
    const TQClass_TableDescription* description = structure->GetDescription();
    const int standard = TranslateLanguage == description->Tab_Language() ? 0 : TranslateLanguage;
    const QChar modifier = WhatText == TWB_WhatText::DIN   ? QLatin1Char('R')
                           : WhatText == TWB_WhatText::SEP ? QLatin1Char('C')
                                                           : QLatin1Char('T');
    const QString descriptor = structure->GetStructureDescriptor();
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    auto coded = [&](int AIndex, const QString& AName) {
        const TQClass_FieldDef* field = fields->FieldDef(AIndex);
        return field && field->IsDicField() ? AName + QLatin1Char('@') + modifier : AName;
    };
    auto defaultMacro = [&](int AKind, QString& AMacro) {
        return vars->FindDefaultMacro(descriptor, description->IsMainTab(), AKind, standard, AMacro);
    };
    const int depthTo = structure->GetDepthToFldNr();

    if (!IsLayerTableType(description->Tab_Type())) {
        if (WhatText == TWB_WhatText::DIN) return QString();
        QString macro;
        for (int i = 2; i < fields->Count(); ++i) {
            const QString name = fields->FieldDef(i)->Field_Name();
            if (SameText(name, QStringLiteral("QUARVOGUID"))) continue;
            macro +=
                QLatin1Char('$') + (i >= 3 ? QStringLiteral("[, ]") : QString()) + coded(i, name) + QLatin1Char('$');
        }
        return macro;
    }
    auto generic = [&] {
        QString macro;
        for (int i = depthTo; i >= 0 && i < fields->Count(); ++i) {
            const QString name = fields->FieldDef(i)->Field_Name();
            if (SameText(name, QStringLiteral("QUARVOGUID"))) continue;
            const QString prefix = i == depthTo       ? QString()
                                   : i == depthTo + 1 ? QStringLiteral("[ ]")
                                                      : QStringLiteral("[, ]");
            macro += QLatin1Char('$') + prefix + coded(i, name) + (i == depthTo ? QStringLiteral("[ ]") : QString()) +
                     QLatin1Char('$');
        }
        return macro;
    };
    QString macro;
    switch (WhatText) {
    case TWB_WhatText::DIN:
        if (defaultMacro(6, macro)) return macro;
        if (depthTo >= 0)
            for (int i = 0; i < vars->Count(); ++i)
                if (const TQClass_ObjectTypeVar* var = vars->Var(i);
                    var && var->VarType() == 1 && var->ObjectTypeVarValue() == QLatin1String("1"))
                    return QLatin1Char('$') + fields->FieldDef(depthTo)->Field_Name() + QStringLiteral("[ ]$$[ ]%") +
                           var->Descriptor() + QLatin1Char('$');
        return generic();
    case TWB_WhatText::SEP:
        return defaultMacro(14, macro) ? macro : generic();
    case TWB_WhatText::Klartext:
        if (SameText(descriptor, QStringLiteral("KEVSCHS3")))
            return QStringLiteral(
                "$DEPTHTO$  $STRAT[, ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]"
                "BESCHBV$$[, ]GRUPPE$§\\ -$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$ $SART$  $STRAT[, ]$$PETRO$$[, ]"
                "GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$§");
        if (SameText(descriptor, QStringLiteral("MXBSGRND")))
            return QStringLiteral("$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]"
                                  "CEMENT$$[, ]STRENGTH$$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$");
        return defaultMacro(5, macro) ? macro : generic();
    default:
        return generic();
    }
}

QString TQClass_QuarvoObject::LAYERS_GetSignLevelFieldNames(const QString& ATableDescriptor, quint8 WhatSignUse) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableDescriptor);
    if (!structure) return QString();
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    QStringList names;
    for (int level = WhatSignUse == 0 ? 1 : WhatSignUse; level <= (WhatSignUse == 0 ? 3 : WhatSignUse); ++level)
        for (int i = structure->GetDepthToFldNr() + 1; i > 0 && i < fields->Count(); ++i)
            if (const TQClass_FieldDef* field = fields->FieldDef(i);
                field && field->IsDicField() && field->UseForSign(level))
                names.append(field->Field_Long());
    return names.join(QLatin1Char('\r'));
}

} // namespace quarvo

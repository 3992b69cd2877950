/*
 * Builds the template as a small tree: TQClass_QQTemplateDef holds three child objects under slots
 * 1 to 3, and each child keeps its texts as numbered strings. A caller goes through an accessor to
 * the child and reads the string there, so the numbers set up here must agree with those the
 * getters use.
 */
#include "queries/TQClass_QQTemplateDef.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQTemplateJoin)
QUARVO_CLASS_IMPL(TQClass_QQTemplateDestFields)
QUARVO_CLASS_IMPL(TQClass_QQTemplateWhereFields)
QUARVO_CLASS_IMPL(TQClass_QQTemplateDef)

void TQClass_QQTemplateJoin::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

void TQClass_QQTemplateDestFields::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // Slots 4 to 7 get a default name, the others none. Slot 6 starts as "INVID", while slot 3,
    // which DestINVIDField reads, is a separate setting.
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QStringLiteral("XCOORD"));
    if (InitProperty<TQ_PropertyString>(5)) SetPVString(5, QStringLiteral("YCOORD"));
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QStringLiteral("INVID"));
    if (InitProperty<TQ_PropertyString>(7)) SetPVString(7, QStringLiteral("EPSG"));
    InitProperty<TQ_PropertyString>(8);
}

void TQClass_QQTemplateWhereFields::InitProperties() {
    inherited::InitProperties();
    for (int i = 1; i <= 4; ++i) InitProperty<TQ_PropertyString>(i);
}

void TQClass_QQTemplateDef::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQTemplateJoin::Class(), 1);
    InitQuarvoClass(TQClass_QQTemplateDestFields::Class(), 2);
    InitQuarvoClass(TQClass_QQTemplateWhereFields::Class(), 3);
    // The flag sits in a byte property but is written and read as a Boolean.
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, true);
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
}

TQClass_QQTemplateJoin* TQClass_QQTemplateDef::TemplateJoin() const {
    return GetObjectAs<TQClass_QQTemplateJoin>(1);
}

TQClass_QQTemplateDestFields* TQClass_QQTemplateDef::TemplateDestFields() const {
    return GetObjectAs<TQClass_QQTemplateDestFields>(2);
}

TQClass_QQTemplateWhereFields* TQClass_QQTemplateDef::TemplateWhereFields() const {
    return GetObjectAs<TQClass_QQTemplateWhereFields>(3);
}

} // namespace quarvo

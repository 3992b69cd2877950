/*
 * Sets up the numbered slots of a query template and of an alternative SQL command, and answers
 * questions about the template's place and contents. The slot numbers given in InitProperties are
 * the ones the header's accessors read, so both sides must change together. An ancestor of class
 * 520 switches the frame pages and keeps the restriction fields out of the tree, while the Dest_
 * tests look only at which destination field names are filled.
 */
#include "queries/objectqueries/TQClass_QQTemplateDef.h"

#include "base/QuarvoTexts.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQTemplateJoin)
QUARVO_CLASS_IMPL(TQClass_QQTemplateDestFields)
QUARVO_CLASS_IMPL(TQClass_QQTemplateWhereFields)
QUARVO_CLASS_IMPL(TQClass_QQTemplateDef)
QUARVO_CLASS_IMPL(TQClass_UserSQLFieldMapping)
QUARVO_CLASS_IMPL(TQClass_QQUserSQL)
QUARVO_CLASS_IMPL(TQFrame_QQTemplateDefGraphic)
QUARVO_CLASS_IMPL(TQFrame_GISQueryTemplateDestFields)

namespace {

// The query list of an object frame.
constexpr quint16 GraphicFrameQueries = 520;

} // namespace

void TQClass_QQTemplateJoin::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_QQTemplateJoin::GetUserClassName() const {
    return GetText(3473);
}

void TQClass_QQTemplateDestFields::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // A default is written only when InitProperty answers true for its slot; otherwise the value
    // already there stays. Slots 1 to 3 and 8 get no default, so the Dest_ tests, which read slots
    // 1 to 3, fail until a name is assigned.
    if (InitProperty<TQ_PropertyString>(4)) SetDestXCOORDField(QStringLiteral("XCOORD"));
    if (InitProperty<TQ_PropertyString>(5)) SetDestYCOORDField(QStringLiteral("YCOORD"));
    if (InitProperty<TQ_PropertyString>(6)) SetDestOIDField(QStringLiteral("INVID"));
    if (InitProperty<TQ_PropertyString>(7)) SetDestEPSGField(QStringLiteral("EPSG"));
    InitProperty<TQ_PropertyString>(8);
}

QString TQClass_QQTemplateDestFields::GetUserClassName() const {
    return GetText(3036);
}

TQ_QuarvoClass TQClass_QQTemplateDestFields::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The answer follows the node's present ancestors, so the same class can lead to either page.
    if (HasAsParent(GraphicFrameQueries)) return TQFrame_GISQueryTemplateDestFields::Class();
    return inherited::GetFrameClass(ReferenzType);
}

void TQClass_QQTemplateWhereFields::InitProperties() {
    inherited::InitProperties();
    // A further restriction field needs a higher bound here, because its accessor reads the slot
    // by number.
    for (int i = 1; i <= 4; ++i) InitProperty<TQ_PropertyString>(i);
}

QString TQClass_QQTemplateWhereFields::GetUserClassName() const {
    return GetText(3474);
}

void TQClass_QQTemplateDef::InitProperties() {
    inherited::InitProperties();
    // The class created in each slot must be the one its accessor below passes to GetObjectAs.
    InitQuarvoClass(TQClass_QQTemplateJoin::Class(), 1);
    InitQuarvoClass(TQClass_QQTemplateDestFields::Class(), 2);
    InitQuarvoClass(TQClass_QQTemplateWhereFields::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetQOMDistinct(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetIgnoreSQLError(false);
}

QString TQClass_QQTemplateDef::GetUserClassName() const {
    return GetText(3219);
}

TQ_QuarvoClass TQClass_QQTemplateDef::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (IsInGraphic()) return TQFrame_QQTemplateDefGraphic::Class();
    return inherited::GetFrameClass(ReferenzType);
}

void TQClass_QQTemplateDef::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(TemplateJoin());
    TreeViewUI_AddChildClass(TemplateDestFields());
    // Only the tree node is left out inside a graphic frame; slot 3 is created regardless, so
    // TemplateWhereFields still has its object there.
    if (!IsInGraphic()) TreeViewUI_AddChildClass(TemplateWhereFields());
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

bool TQClass_QQTemplateDef::IsInGraphic() const {
    return HasAsParent(GraphicFrameQueries);
}

bool TQClass_QQTemplateDef::Dest_PRJIDLOCID_Defined() const {
    // Slot 2 must have been filled by InitProperties before this is asked, because the object is
    // used directly.
    return !TemplateDestFields()->DestPRJIDField().isEmpty() && !TemplateDestFields()->DestLOCIDField().isEmpty();
}

bool TQClass_QQTemplateDef::Dest_INVID_Defined() const {
    return !TemplateDestFields()->DestINVIDField().isEmpty();
}

bool TQClass_QQTemplateDef::Dest_Fields_Defined() const {
    // DestPRJIDField "P" alone gives false; adding DestLOCIDField "L" gives true, and so does
    // DestINVIDField "I" by itself. DestOIDField is not consulted, so its default "INVID" does not
    // make a fresh template count as defined.
    return Dest_PRJIDLOCID_Defined() || Dest_INVID_Defined();
}

void TQClass_UserSQLFieldMapping::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_UserSQLFieldMapping::GetUserClassName() const {
    return GetText(6513);
}

void TQClass_QQUserSQL::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The mapping object is created along with the command, even while the SQL text is still
    // empty.
    InitQuarvoClass(TQClass_UserSQLFieldMapping::Class(), 2);
}

QString TQClass_QQUserSQL::GetUserClassName() const {
    return GetText(1949);
}

TQClass_UserSQLFieldMapping* TQClass_QQUserSQL::UserSQLFieldMapping() const {
    return GetObjectAs<TQClass_UserSQLFieldMapping>(2);
}

} // namespace quarvo

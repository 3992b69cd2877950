/*
 * Builds the field list of a field-definition table from one constant row array and manages the
 * global instance that holds it. InitProperties declares the child list, empties it and adds the
 * rows in array order, so the array alone decides the names, types, lengths and order of the
 * columns.
 */
#include "tables/TQClass_StructureDefinition.h"

#include "tables/TQClass_FieldDefs.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_StructureDefinition)

namespace {

struct TStructureField {
    const char* Name;
    const char* Type;
    int Len;
    quint32 Opt;
    quint16 LongIdent;
};

// Option bit 0 makes TAB_DESC the key.
constexpr TStructureField StructureFields[] = {
    {"TAB_DESC", "C", 8, 1, 3669},    {"FIELD_NAME", "C", 10, 0, 3470}, {"FIELD_TYPE", "C", 1, 0, 7785},
    {"FIELD_LEN", "N", 4, 0, 7087},   {"FIELD_DEC", "N", 1, 0, 7086},   {"FIELD_CNT", "N", 4, 0, 3674},
    {"FIELD_OPT", "N", 10, 0, 3675},  {"FIELD_LONG", "C", 140, 0, 2051}, {"FIELD_DIC", "C", 8, 0, 7787},
    {"FIELD_GRP", "C", 3, 0, 1816},   {"FIELD_UNIT", "C", 40, 0, 6317}, {"FIELD_FMT", "C", 40, 0, 3676},
    {"FIELD_DEF", "C", 120, 0, 7786},
};

} // namespace

void TQClass_StructureDefinition::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_FieldDefs::Class(), 1);
    TQClass_FieldDefs* fields = GetFieldDefs();
    // Without this, a second run would append the columns again behind those already in the list.
    fields->FreeAll();
    for (const TStructureField& f : StructureFields)
        fields->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type), f.Len, 0, 0, f.Opt, f.LongIdent);
}

TQClass_FieldDefs* TQClass_StructureDefinition::GetFieldDefs() const {
    return GetObjectAs<TQClass_FieldDefs>(1);
}

void CreateStructureDefinition() {
    // The local pointer owns the new object until release, so an exception while it is built
    // leaves the old global instance in place.
    std::unique_ptr<TQClass_StructureDefinition> definition = CreateRoot<TQClass_StructureDefinition>();
    delete QuarvoStructureDefinition;
    QuarvoStructureDefinition = definition.release();
}

void FreeStructureDefinition() {
    delete QuarvoStructureDefinition;
    QuarvoStructureDefinition = nullptr;
}

} // namespace quarvo

/*
 * Holds the settings that decide where a report's columns come from and can build the columns from
 * a table's fields. Property 5 of the column definition chooses between the report's own
 * collection and the options child in slot 6, and the tree shows the child that matches this
 * choice. DefineColumns of the options fills a collection passed in by the caller, reading the
 * formats and switches from the options' properties. Defaults are written during InitProperties
 * wherever InitProperty reports true.
 */
#include "reports/TQClass_ReportColsDef.h"

#include "base/QuarvoTexts.h"
#include "elements/TQClass_ReportCols.h"
#include "primitives/TQClass_TextOut.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

namespace quarvo {

namespace {

constexpr quint16 ReportDefinitionClassNumber = 249;
constexpr int ReportColsIdent = 2;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Automatic columns

QUARVO_CLASS_IMPL(TQClass_ReportColsAutoDef)

void TQClass_ReportColsAutoDef::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TReportColsAutoDefHeaderType::rpcadh_Short));
    for (int ident : {2, 3, 4})
        if (InitProperty<TQ_PropertyString>(ident)) SetPVString(ident, QString());
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QString());
}

QString TQClass_ReportColsAutoDef::GetUserClassName() const {
    return GetText(1367);
}

void TQClass_ReportColsAutoDef::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10440);
}

void TQClass_ReportColsAutoDef::DefineColumns(TQClass_ReportCols& ACols, const TQClass_FieldDefs& AFields) const {
    // Earlier columns are dropped before the loop, so a call with no usable fields leaves an empty
    // collection.
    ACols.FreeAll();
    for (int i = 0; i < AFields.Count(); ++i) {
        const TQClass_FieldDef* field = AFields.FieldDef(i);
        if (!field || field->FieldTypeType() == TQuarvoFieldType::quarft_Blob) continue;
        auto* column = ACols.AddClassToCollection<TQClass_ReportCol>();
        // The renaming below works on a copy, which leaves the delivered field and its name as
        // they were for the cell text.
        std::unique_ptr<TQClass_FieldDef> copy = field->CreateRootClassCopy<TQClass_FieldDef>();
        QString name = field->Field_Name();
        name.replace(QLatin1Char(':'), QLatin1Char('.'));
        // With the switch on, LAB:PH has become LAB.PH and is cut to PH; a name without a point
        // stays whole.
        if (GetPVBoolean(5))
            if (const int dot = int(name.indexOf(QLatin1Char('.'))); dot >= 0) name = name.mid(dot + 1);
        copy->SetField_Name(name);
        TQClass_ReportColParams* params = column->ColParams();
        // Stays empty for types without a case, so their macro is just the field name between the
        // dollar signs.
        QString format;
        switch (field->FieldTypeType()) {
        case TQuarvoFieldType::quarft_Date:
            format = GetPVString(4);
            params->SetCellTextFormat(4);
            break;
        case TQuarvoFieldType::quarft_TimeStamp:
            format = GetPVString(6);
            params->SetCellTextFormat(8);
            break;
        case TQuarvoFieldType::quarft_Int:
        case TQuarvoFieldType::quarft_Double:
            format = GetPVString(3);
            params->SetCellTextFormat(2);
            break;
        case TQuarvoFieldType::quarft_Text:
            format = GetPVString(2);
            break;
        default:
            break;
        }
        // Takes the delivered name, colon included, and not the adapted one: LAB:PH with an empty
        // format gives $LAB:PH$.
        column->SetCellText(QLatin1Char('$') + field->Field_Name() + format + QLatin1Char('$'));
        if (column->TextParams()) column->TextParams()->SetIgnoreDBBackSlash(true);
        params->SetColumnWidth(100);
        params->SetColumnTitle(GetAutoDefHeaderType() == TReportColsAutoDefHeaderType::rpcadh_Short ? name
                                                                                                  : field->Field_Long());
        // Hands the copy over to the column; it is null from here on, so its name had to be set
        // earlier.
        column->SetAutoColField(std::move(copy));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The column definition

QUARVO_CLASS_IMPL(TQClass_ReportColsDef)

void TQClass_ReportColsDef::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetPVInt32(1, 1000);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVByte(3, quint8(TReportHorizontalAlign::rha_Left));
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, quint8(TReportVerticalAlign::rva_Top));
    if (InitProperty<TQ_PropertyByte>(5)) SetPVByte(5, quint8(TReportColumDefinitionType::rcdft_Manually));
    InitQuarvoClass(TQClass_ReportColsAutoDef::Class(), 6);
}

QString TQClass_ReportColsDef::GetUserClassName() const {
    return GetText(3224);
}

void TQClass_ReportColsDef::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8885);
}

void TQClass_ReportColsDef::TreeViewUI_CreateChildNodes() {
    // The columns belong to the parent, so without a parent of the report definition class there
    // is nothing to look up and no node is added.
    if (!ParentQuarvo || !ParentQuarvo->IsClassType(ReportDefinitionClassNumber)) return;
    if (GetColumDefinitionType() == TReportColumDefinitionType::rcdft_DataSource) {
        if (TQClass_ReportColsAutoDef* options = GetReportColsAutoDef()) TreeViewUI_AddChildClass(options);
    } else if (auto* columns = ParentQuarvo->GetObjectAs<TQClass_ReportCols>(ReportColsIdent)) {
        TreeViewUI_AddChildClass(columns);
    }
}

// Slot 6 is the one InitProperties fills, so both numbers must change together.
TQClass_ReportColsAutoDef* TQClass_ReportColsDef::GetReportColsAutoDef() const {
    return GetObjectAs<TQClass_ReportColsAutoDef>(6);
}

} // namespace quarvo

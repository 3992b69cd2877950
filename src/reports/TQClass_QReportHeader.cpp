/*
 * Builds the settings of a report's heading row and passes its font, design and lines on to the
 * property tree and the sign loader. InitProperties fills numbered slots and the accessors read
 * the same numbers back, so a number changed in one place must change in the other.
 */
#include "reports/TQClass_QReportHeader.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QReportHeader)

void TQClass_QReportHeader::InitProperties() {
    inherited::InitProperties();
    // A true result means the slot is new, so the default is written only then and a stored false
    // survives loading.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, true);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    InitQuarvoClass(TQClass_Font::Class(), 3);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 4);
    InitQuarvoClass(TQClass_Line::Class(), 5);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, false);
}

QString TQClass_QReportHeader::GetUserClassName() const {
    return GetText(3590);
}

void TQClass_QReportHeader::TreeViewUI_CreateChildNodes() {
    if (TQClass_Font* font = Font()) TreeViewUI_AddChildClass(font);
    // The design gets no node of its own; its sign and outline hang directly under the header.
    if (TQClass_SignOutLine* design = Design()) {
        if (design->Sign()) TreeViewUI_AddChildClass(design->Sign());
        if (design->OutLine()) TreeViewUI_AddChildClass(design->OutLine());
    }
    if (TQClass_Line* lines = Lines()) TreeViewUI_AddChildClass(lines);
}

TQClass_Font* TQClass_QReportHeader::Font() const {
    return GetObjectAs<TQClass_Font>(3);
}

TQClass_SignOutLine* TQClass_QReportHeader::Design() const {
    return GetObjectAs<TQClass_SignOutLine>(4);
}

TQClass_Line* TQClass_QReportHeader::Lines() const {
    return GetObjectAs<TQClass_Line>(5);
}

void TQClass_QReportHeader::LoadSgnSymTabs(const QString& AChangeDefaultTable) {
    TQClass_GraphicSign* sign = Design() ? Design()->Sign() : nullptr;
    if (!sign || !sign->SignDefs()) return;
    // The name must be set before the load below, which reads it back from SignDefs; with an empty
    // name the table already stored is loaded.
    if (!AChangeDefaultTable.isEmpty()) sign->SignDefs()->SetSignTab(AChangeDefaultTable);
    LoadSignLib(sign->SignDefs()->SignTab(), false);
}

} // namespace quarvo

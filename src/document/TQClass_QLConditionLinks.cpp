/*
 * Picks the portal link that applies to a cell. FindTrueCondition walks the list in order, drops
 * links whose page change would lead nowhere, and asks each remaining one whether its condition
 * holds. A link decides this without a test, against a record, or against the cell text, which is
 * first brought into a form fit for the field type chosen by CellTextFormat. AddQueryFieldNames
 * gathers the field names that the conditions and links refer to.
 */
#include "document/TQClass_QLConditionLinks.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_Property.h"
#include "document/TQClass_QLLink.h"
#include "document/TQ_Interfaces.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_TableStructure.h"

#include <QRegularExpression>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_QLConditionLink_Simple)
QUARVO_CLASS_IMPL(TQFrame_QLConditionLink_NameOnly)
QUARVO_CLASS_IMPL(TQClass_QLConditionLink)
QUARVO_CLASS_IMPL(TQClass_QLConditionLinks)

namespace {

// A date text of the current date format, the format's own date separator taken as ".", in the standard form;
// unchanged when it is no date. Other separators stay as they are.
QString CellDateText(const QString& AText) {
    const QChar separator = FormatSettings.DateSeparator;
    // The separator is changed in a copy, so the program-wide format settings stay untouched.
    TFormatSettings settings = FormatSettings;
    settings.DateSeparator = QLatin1Char('.');
    QString text = AText;
    // Text and format must end up with the same separator or the parse fails. With "/" as
    // separator, "24/12/2023" becomes "24.12.2023" and the format dd/MM/yyyy becomes dd.MM.yyyy.
    text.replace(separator, QLatin1Char('.'));
    // "/" in a format stands for the date separator
    settings.ShortDateFormat.replace(separator, QLatin1Char('.')).replace(QLatin1Char('/'), QLatin1Char('.'));
    TDateTime date = 0;
    return TryStrToDate(text, date, settings) ? DateToDMY(date) : AText;
}

QString CellTextOfType(const QString& AText, TQuarvoFieldType AType) {
    switch (AType) {
    // The decimal comma becomes a point, so "1,5" is compared as "1.5". The copy is needed because
    // replace changes the string it is called on.
    case TQuarvoFieldType::quarft_Double: return QString(AText).replace(QLatin1Char(','), QLatin1Char('.'));
    case TQuarvoFieldType::quarft_Date: return CellDateText(AText);
    case TQuarvoFieldType::quarft_TimeStamp: {
        // The first blank divides date and time. The date part is converted and the rest, such as
        // "10:30", is carried over as it is; a text without a blank is handled as a plain date.
        const qsizetype blank = AText.indexOf(QLatin1Char(' '));
        if (blank < 0) return CellDateText(AText);
        return CellDateText(AText.left(blank)) + QLatin1Char(' ') + AText.mid(blank + 1);
    }
    default: return AText;
    }
}

} // namespace

// ---- TQClass_QLConditionLink

void TQClass_QLConditionLink::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetConditionLinkType(Tcltype::tcl_withoutcondition);
    InitProperty<TQ_PropertyString>(3);
    // The default 2 makes CellFieldType return Double, so a new link compares cell contents as
    // numbers until another format is set.
    if (InitProperty<TQ_PropertyByte>(4)) SetCellTextFormat(2);
    InitQuarvoClass(TQClass_QLLink::Class(), 5, 1);
    if (InitProperty<TQ_PropertyInt32>(6)) SetFontColor(0);
}

QString TQClass_QLConditionLink::GetUserClassName() const {
    QString name = ConditionLinkName();
    if (name.isEmpty()) {
        name = Condition();
        // A condition of 20 characters is shown as its first 15 and three dots; one of exactly 15
        // is shown whole.
        if (name.size() > 15) name = name.left(15) + QStringLiteral("...");
    }
    return QString::number(SortID) + QStringLiteral(".) ") + name;
}

TObject* TQClass_QLConditionLink::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

TQ_QuarvoClass TQClass_QLConditionLink::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The map layout is tested first, so it decides if the link has more than one of these
    // parents.
    if (HasAsParent(MapLayoutClassNumber)) return TQFrame_QLConditionLink_Simple::Class();
    if (HasAsParent(TimeLineAxisClassNumber) || HasAsParent(DrawPictureClassNumber))
        return TQFrame_QLConditionLink_NameOnly::Class();
    return inherited::GetFrameClass(ReferenzType);
}

TQClass_QLLink* TQClass_QLConditionLink::QLLink() const {
    return GetObjectAs<TQClass_QLLink>(5);
}

TQuarvoFieldType TQClass_QLConditionLink::CellFieldType() const {
    switch (CellTextFormat()) {
    case 2: return TQuarvoFieldType::quarft_Double;
    case 4: return TQuarvoFieldType::quarft_Date;
    case 8: return TQuarvoFieldType::quarft_TimeStamp;
    // Values other than 2, 4 and 8 are compared as text and reach the evaluation unchanged.
    default: return TQuarvoFieldType::quarft_Text;
    }
}

// Answers true whenever the page position cannot be found out or does not matter, so that a link
// is dropped only on clear grounds: another link type, no page target, or an enclosing element
// that gives no page information all let it pass.
bool TQClass_QLConditionLink::CheckCanGoToPage() const {
    const TQClass_QLLink* link = QLLink();
    if (!link || link->LinkType() != TQLinkType::qlinkt_GoToPage || !link->LinkGoToPage()) return true;
    IQuarvoGraphicElementar* element = nullptr;
    TPageInformation info;
    if (!ParentSupports(element) || !element->PORTAL_GetGraphicPageInfo(info)) return true;
    const TGoToPageAction action = link->LinkGoToPage()->GoToPageAction();
    const bool backwards = action == TGoToPageAction::gotopa_first || action == TGoToPageAction::gotopa_prev;
    const bool forwards = action == TGoToPageAction::gotopa_next || action == TGoToPageAction::gotopa_last;
    if (info.IsTiledQuickLayout) {
        if (backwards) return info.Tiled_ObjectStartIndex != 0;
        // The start index counts from 0. With 10 objects per frame and 30 in all, a start of 20
        // gives 20 + 10 = 30 and there is nothing further to show; with 31 objects the link can
        // still move on.
        if (forwards) return info.Tiled_ObjectStartIndex + info.Tiled_SingleFrameCount < info.Tiled_QOMObjectCount;
        return true;
    }
    // Pages count from 1 here, unlike the tiled index above. On page 1 both "first" and "prev" are
    // refused, on the last page both "next" and "last".
    if (backwards) return info.CurrentPage != 1;
    if (forwards) return info.CurrentPage != info.PageCount;
    return true;
}

void TQClass_QLConditionLink::BuildCellTextParameters(TQClass_QuarvoTree* Tree) const {
    if (!Tree) return;
    TQClass_QuarvoTreeNode* root = Tree->AddNameDescriptorNode(nullptr, quint16(3308), QStringLiteral("CALCPARS"), 46,
                                                               nullptr);
    // Both parameters hang below the root node, so it has to be created first.
    Tree->AddNameDescriptorNode(root, quint16(3439), QStringLiteral("%CELLTEXT"), 110, nullptr);
    Tree->AddNameDescriptorNode(root, quint16(4133), QStringLiteral("%ObjectCount"), 110, nullptr);
}

bool TQClass_QLConditionLink::ConditionHolds(const QString& AConditionText, TQClass_Record* DS,
                                             TQClass_TableStructure* TableStructure, int CurrentObjectCount) const {
    switch (ConditionLinkType()) {
    case Tcltype::tcl_withoutcondition: return true;
    case Tcltype::tcl_recordcondition: {
        // A record condition needs the field definitions of the table structure, so without one
        // the evaluation is not attempted.
        if (!TableStructure || Condition().isEmpty()) return false;
        bool missing = false;
        return EvaluateRecordCondition(Condition(), DS, TableStructure->FieldDefs(), false, missing,
                                       QLatin1Char('%'), QLatin1Char('_'));
    }
    case Tcltype::tcl_resultcondition: {
        if (Condition().isEmpty()) return false;
        // The dollar signs are part of the placeholder and are escaped because they would
        // otherwise mark the end of the text. Being static, the expression is built once and
        // reused for later cells.
        static const QRegularExpression objectCount(QStringLiteral("\\$%ObjectCount\\$"),
                                                    QRegularExpression::CaseInsensitiveOption);
        // The count is put in before the evaluation, which thus sees a plain number:
        // "$%ObjectCount$ > 5" with 12 objects becomes "12 > 5". The replacement works on a copy,
        // so the stored condition keeps its placeholder.
        const QString condition = QString(Condition()).replace(objectCount, QString::number(CurrentObjectCount));
        const TQuarvoFieldType type = CellFieldType();
        // Only the cell text is converted to suit the type; the condition is passed on as written.
        return EvaluateValueCondition(CellTextOfType(AConditionText, type), condition, type, false, QLatin1Char('%'),
                                      QLatin1Char('_'));
    }
    // The type is cast from a stored byte, so a value outside the enumeration can arrive here; it
    // counts as a condition that does not hold.
    default: return false;
    }
}

// ---- TQClass_QLConditionLinks

void TQClass_QLConditionLinks::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QLConditionLink::Class());
}

QString TQClass_QLConditionLinks::GetUserClassName() const {
    return GetText(5818);
}

TObject* TQClass_QLConditionLinks::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

void TQClass_QLConditionLinks::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The inherited values come first, so the assignments below replace them and anything not
    // named here keeps its inherited setting.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_QLConditionLink::Class();
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    // Outside a time-line axis the inherited maximum stays in force.
    if (HasAsParent(TimeLineAxisClassNumber)) CollectionOptions.MaxItemCount = 1;
}

TQClass_QLConditionLink* TQClass_QLConditionLinks::ConditionLink(int Index) const {
    // The result is null when the item is not a condition link; the loops below test for this
    // before using it.
    return dynamic_cast<TQClass_QLConditionLink*>(CollectionItemClass(Index));
}

TQClass_QLConditionLink* TQClass_QLConditionLinks::AddConditionLink(Tcltype AType, const QString& ACondition) {
    auto* link = AddClassToCollection<TQClass_QLConditionLink>();
    link->SetConditionLinkType(AType);
    link->SetCondition(ACondition);
    return link;
}

TQClass_QLConditionLink* TQClass_QLConditionLinks::FindTrueCondition(const QString& AConditionText,
                                                                     TQClass_Record* DS,
                                                                     TQClass_TableStructure* TableStructure,
                                                                     int CurrentObjectCount) const {
    // The order of the list decides. A link without a condition holds for every cell, so unless
    // its page change is ruled out, the links after it are never reached.
    for (int i = 0; i < Count(); ++i) {
        TQClass_QLConditionLink* link = ConditionLink(i);
        // The page test comes before the condition, so a "next" link on the last page gives way to
        // a later link instead of blocking it.
        if (!link || !link->CheckCanGoToPage()) continue;
        if (link->ConditionHolds(AConditionText, DS, TableStructure, CurrentObjectCount)) return link;
    }
    return nullptr;
}

void TQClass_QLConditionLinks::AddQueryFieldNames(TStringList& List) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_QLConditionLink* link = ConditionLink(i);
        if (!link) continue;
        // Result conditions are left out because they are tested against the cell text and the
        // object count, not against record fields. The fields of the link itself are gathered for
        // every condition type.
        if (link->ConditionLinkType() == Tcltype::tcl_recordcondition) ExtractMacroNamesUpper(link->Condition(), List);
        if (const TQClass_QLLink* portalLink = link->QLLink()) portalLink->AddQueryFieldNames(List);
    }
}

} // namespace quarvo

#include "document/TQClass_LinkMapItems.h"

#include "core/TQ_Property.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LinkMapItem)
QUARVO_CLASS_IMPL(TQClass_LinkMapItems)

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The reference as the content of a single-quoted script string inside a double-quoted HTML attribute.
QString EscapedScriptAttribute(const QString& AText) {
    QString result;
    result.reserve(AText.size() + 16);
    for (const QChar c : AText) {
        switch (c.unicode()) {
        case '\\':
            result += QStringLiteral("\\\\");
            break;
        case '\'':
            result += QStringLiteral("\\'");
            break;
        case '&':
            result += QStringLiteral("&amp;");
            break;
        case '<':
            result += QStringLiteral("&lt;");
            break;
        case '>':
            result += QStringLiteral("&gt;");
            break;
        case '"':
            result += QStringLiteral("&quot;");
            break;
        default:
            result += c;
        }
    }
    return result;
}

// The value of the name=value entry after the first "?" (names without case); empty when there is none.
QString QueryValue(const QString& AReference, const QString& AName) {
    const int question = AReference.indexOf(QLatin1Char('?'));
    if (question < 0) return QString();
    const QStringList entries = AReference.mid(question + 1).split(QLatin1Char('&'));
    for (const QString& raw : entries) {
        const QString entry = Trim(raw);
        if (entry.isEmpty()) continue;
        const int equals = entry.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? entry : entry.left(equals);
        if (SameText(Trim(name), AName)) return equals < 0 ? QString() : Trim(entry.mid(equals + 1));
    }
    return QString();
}

// A static page is written inside the export folder: only the last part of the name is kept, and a name that
// would step out of the folder counts as none.
QString PlainPageName(const QString& AName) {
    const int separator = std::max(AName.lastIndexOf(QLatin1Char('/')), AName.lastIndexOf(QLatin1Char('\\')));
    const QString name = AName.mid(separator + 1);
    if (name == QLatin1String(".") || name == QLatin1String("..")) return QString();
    return name;
}

} // namespace

// ---- one area

void TQClass_LinkMapItem::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetItemType(TLinkMapItemType::lmitype_rectangle);
    InitQuarvoClass(TQClass_PolyPoints::Class(), 2);
    for (int n = 3; n <= 6; ++n) InitProperty<TQ_PropertyString>(n);
    if (InitProperty<TQ_PropertyWord16>(7)) SetClientJumpPageNumber(0);
    InitProperty<TQ_PropertyString>(8);
    if (InitProperty<TQ_PropertyByte>(9)) SetStaticCall(TLinkMapItemStaticCall::lmisc_unknown);
    InitProperty<TQ_PropertyString>(10);
    if (InitProperty<TQ_PropertyByte>(11)) SetStaticREFProduced(false);
}

TQClass_PolyPoints* TQClass_LinkMapItem::PolyPoints() const {
    return GetObjectAs<TQClass_PolyPoints>(2);
}

QString TQClass_LinkMapItem::StaticRefWithExtension() const {
    const auto* list = dynamic_cast<const TQClass_LinkMapItems*>(ParentQuarvo);
    if (!list) return QString();
    switch (StaticCall()) {
    case TLinkMapItemStaticCall::lmisc_html:
        return StaticREF() + QStringLiteral(".html");
    case TLinkMapItemStaticCall::lmisc_image:
        return StaticREF() +
               (list->ImageType == TQuarvoPortalImageType::qpimt_jpg ? QStringLiteral(".JPG") : QStringLiteral(".PNG"));
    case TLinkMapItemStaticCall::lmisc_report:
        return StaticREF() + QStringLiteral(".PDF");
    default:
        return StaticREF() + QStringLiteral(".unknown");
    }
}

void TQClass_LinkMapItem::SetRectangle(int Left, int Top, int Right, int Bottom) {
    SetItemType(TLinkMapItemType::lmitype_rectangle);
    TQClass_PolyPoints* points = PolyPoints();
    points->FreeAll();
    points->AddSimplePoint(Left, Top, false);
    points->AddSimplePoint(Right, Bottom, false);
}

void TQClass_LinkMapItem::GetRectangle(TRect& Rect) const {
    const TQClass_PolyPoints* points = PolyPoints();
    const TQClass_PolyPoint* first = points ? points->PointAt(0) : nullptr;
    const TQClass_PolyPoint* second = points ? points->PointAt(1) : nullptr;
    Rect = TRect();
    if (first) {
        Rect.Left = first->X();
        Rect.Top = first->Y();
    }
    if (second) {
        Rect.Right = second->X();
        Rect.Bottom = second->Y();
    }
}

QString TQClass_LinkMapItem::FullURL() const {
    return QuarvoServiceAction() + URLParams();
}

QString TQClass_LinkMapItem::HintURL() const {
    QString url = FullURL();
    url.replace(QLatin1Char('&'), QStringLiteral("\r&"));
    url.replace(QLatin1Char('|'), QLatin1Char(' '));
    return url;
}

// ---- the map

void TQClass_LinkMapItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_LinkMapItem::Class());
}

TQClass_LinkMapItem* TQClass_LinkMapItems::Item(int Index) const {
    return dynamic_cast<TQClass_LinkMapItem*>(CollectionItemClass(Index));
}

TQClass_LinkMapItem* TQClass_LinkMapItems::AddItem() {
    return AddClassToCollection<TQClass_LinkMapItem>();
}

TQClass_LinkMapItem* TQClass_LinkMapItems::FindItem(const TPoint& APoint) {
    FoundedItem = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TQClass_LinkMapItem* item = Item(i);
        if (!item || item->ItemType() != TLinkMapItemType::lmitype_rectangle) continue;
        TRect r;
        item->GetRectangle(r);
        if (r.Left <= APoint.X && APoint.X < r.Right && r.Top <= APoint.Y && APoint.Y < r.Bottom) {
            FoundedItem = item;
            return item;
        }
    }
    return nullptr;
}

QString TQClass_LinkMapItems::GetHTML(TQClass_LinkMapItems* StaticPages, bool CreateNULLMap) {
    if (Count() == 0 && !CreateNULLMap) return QString();
    QString html = QStringLiteral("<MAP NAME=\"LinkMap\">") + CRLF;
    if (Count() == 0) html += QStringLiteral("  <AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"NULL\">");
    for (int i = 0; i < Count(); ++i) {
        TQClass_LinkMapItem* item = Item(i);
        if (!item || item->ItemType() != TLinkMapItemType::lmitype_rectangle) continue;
        TRect r;
        item->GetRectangle(r);
        if (!item->QuarvoServiceAction().isEmpty())
            item->SetDynamicREF(Service + item->QuarvoServiceAction() + item->URLParams() + QStringLiteral("&PORTAL=") +
                                QString::number(Portal));
        else
            item->SetDynamicREF(item->URLParams());
        const QString reference = StaticPages ? StaticPages->CheckAddStaticRef(item) : item->DynamicREF();
        html += QStringLiteral("  <AREA SHAPE=RECT COORDS=\"%1,%2,%3,%4\" HREF=\"#\" onClick=\"sendGetPage('%5')\">")
                    .arg(r.Left)
                    .arg(r.Top)
                    .arg(r.Right)
                    .arg(r.Bottom)
                    .arg(EscapedScriptAttribute(reference)) +
                CRLF;
    }
    return html + QStringLiteral("</MAP>") + CRLF;
}

QString TQClass_LinkMapItems::CheckAddStaticRef(TQClass_LinkMapItem* Item) {
    if (!Item) return QString();
    const QString reference = Item->DynamicREF();
    const bool page = reference.contains(QLatin1String("/getportalpage?"), Qt::CaseInsensitive);
    const bool report = reference.contains(QLatin1String("/getportalreport?"), Qt::CaseInsensitive);
    if (!page && !report) return reference;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_LinkMapItem* existing = this->Item(i);
            existing && existing->DynamicREF().compare(reference, Qt::CaseInsensitive) == 0)
            return existing->StaticRefWithExtension();
    auto* copy = AddItem();
    copy->AssignClass(Item);
    QString name = PlainPageName(QueryValue(reference, page ? QStringLiteral("LAYOUT") : QStringLiteral("REPORTNAME")));
    if (name.isEmpty()) name = QStringLiteral("Page%1").arg(Count(), 4, 10, QLatin1Char('0'));
    copy->SetStaticREF(name);
    if (page)
        copy->SetStaticCall(reference.contains(QLatin1String("IMAGEONLY"), Qt::CaseInsensitive)
                                ? TLinkMapItemStaticCall::lmisc_image
                                : TLinkMapItemStaticCall::lmisc_html);
    else
        copy->SetStaticCall(TLinkMapItemStaticCall::lmisc_report);
    return copy->StaticRefWithExtension();
}

TQClass_LinkMapItem* TQClass_LinkMapItems::GetNotExecuted() const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_LinkMapItem* item = Item(i); item && !item->StaticREFProduced()) return item;
    return nullptr;
}

void TQClass_LinkMapItems::CheckPageNumber(int AGraphicPageCount) {
    if (PageNumber < 1 || PageNumber > AGraphicPageCount) PageNumber = 1;
}

} // namespace quarvo

#include "core/QuarvoClassXML.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "platform/XmlTree.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace quarvo {

namespace {

// ---------------------------------------------------------------------------------------------------------------
// Shared by the writers and readers

// An object of class TQ_Quarvo itself stands in for a child whose class was unknown; it is never written.
bool IsPlaceholder(const TQ_Quarvo& Q) {
    return Q.ClassType() == TQ_Quarvo::Class();
}

// The items as the writers visit them: by ascending number when the first item's number is not 0, equal numbers
// in list order; else in list order.
std::vector<TQ_Object*> ItemsInWriteOrder(const TQ_Quarvo& Q) {
    std::vector<TQ_Object*> items = Q.Items();
    if (!items.empty() && items.front()->Ident() != 0)
        std::stable_sort(items.begin(), items.end(),
                         [](const TQ_Object* L, const TQ_Object* R) { return L->Ident() < R->Ident(); });
    return items;
}

// Runs Body between BeforeTQStore and AfterTQStore of the object; AfterTQStore also runs when Body raises.
template <class F>
void InStoreBrackets(TQ_Quarvo& Q, F Body) {
    Q.BeforeTQStore();
    try {
        Body();
    } catch (...) {
        Q.AfterTQStore();
        throw;
    }
    Q.AfterTQStore();
}

// The class number of a registered class name (or an old name of one); 0 when the registry does not know it.
quint16 RegisteredClassNumber(const QString& ClassName) {
    try {
        const quint16 number = GetQuarvoClassGUID(ClassName);
        return GetQuarvoClass(number) ? number : 0;
    } catch (const EQuarvoError&) {
        return 0;
    }
}

std::unique_ptr<TQ_QuarvoLoaded> NewLoadedNode(quint16 ClassNumber, quint8 Ident) {
    auto node = Create<TQ_QuarvoLoaded>();
    node->LoadedQuarvoClassID = ClassNumber;
    node->SetIdent(Ident);
    return node;
}

// Every line break as CR LF: a CR LF pair stays one, a lone CR or LF becomes CR LF.
QString WithCRLFLineBreaks(const QString& S) {
    QString r;
    r.reserve(S.size());
    for (qsizetype i = 0; i < S.size(); ++i) {
        const QChar c = S[i];
        if (c == QLatin1Char('\r')) {
            r += QLatin1String("\r\n");
            if (i + 1 < S.size() && S[i + 1] == QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('\n')) {
            r += QLatin1String("\r\n");
        } else {
            r += c;
        }
    }
    return r;
}

// ---------------------------------------------------------------------------------------------------------------
// Class XML

constexpr QLatin1String XmlRootName("QuarvoClass");

// "P" + the number with at least two digits + the kind code: P07ST, P120ST.
QString PropertyAttributeName(const TQ_Property& P) {
    return QStringLiteral("P%1%2").arg(int(P.Ident()), 2, 10, QLatin1Char('0')).arg(P.GetClassXMLIdent());
}

// The number and kind code of a property attribute name: the two or three digits after "P" up to the two-letter
// code. False when fewer than two digits follow (characters 2 and 3 are no number) or the number is no item number.
bool SplitPropertyAttributeName(const QString& Name, quint8& Number, QString& Code) {
    qsizetype end = 1;
    while (end < Name.size() && Name[end] >= QLatin1Char('0') && Name[end] <= QLatin1Char('9')) ++end;
    if (end - 1 < 2 || end - 1 > 3) return false;
    const int n = Name.mid(1, end - 1).toInt();
    if (n > 255) return false;
    Number = quint8(n);
    Code = Name.mid(end, 2);
    return true;
}

// The "ID" attribute as an item number; 0 when absent or no number.
quint8 ElementIdent(const TXmlNode& E) {
    bool ok = false;
    const int id = E.Attribute(QStringLiteral("ID")).trimmed().toInt(&ok);
    return ok && id >= 0 && id <= 255 ? quint8(id) : 0;
}

void FillLoadedFromElement(TQ_QuarvoLoaded& Node, const TXmlNode& E) {
    Node.SetIdent(ElementIdent(E));
    if (E.HasAttribute(QStringLiteral("PropertyClass"))) {
        const TQ_PropertyClass cls = PropertyClassByClassXMLIdent(E.Attribute(QStringLiteral("PropertyClass")));
        if (!cls) return;
        for (const auto& child : E.Children()) {
            if (!child->HasAttribute(QStringLiteral("Value"))) continue;
            auto item = TQ_Property::NewProperty(cls, 0);
            SetClassXMLValueText(*item, child->Attribute(QStringLiteral("Value")));
            Node.Insert(std::move(item));
        }
        return;
    }
    for (const TXmlAttribute& a : E.Attributes()) {
        if (!a.Name.startsWith(QLatin1Char('P'))) continue;
        quint8 number = 0;
        QString code;
        if (!SplitPropertyAttributeName(a.Name, number, code)) continue;
        const TQ_PropertyClass cls = PropertyClassByClassXMLIdent(code);
        if (!cls) continue;
        auto item = TQ_Property::NewProperty(cls, number);
        SetClassXMLValueText(*item, a.Value);
        Node.Insert(std::move(item));
    }
    for (const auto& child : E.Children()) {
        const quint16 classNumber = RegisteredClassNumber(QStringLiteral("TQClass_") + child->Name);
        if (classNumber == 0) continue;
        auto node = NewLoadedNode(classNumber, 0);
        FillLoadedFromElement(*node, *child);
        Node.Insert(std::move(node));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Class JSON

// A JSON value written alone, as it stands inside a document.
QByteArray JSONScalarText(const QJsonValue& V) {
    const QByteArray text = QJsonDocument(QJsonArray{V}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// The key of the first pair of a JSON object text in document order (QJsonObject orders its keys by name).
QString FirstKeyInDocumentOrder(const QByteArray& Json) {
    qsizetype i = 0;
    const qsizetype n = Json.size();
    auto skipBlanks = [&] {
        while (i < n && (Json[i] == ' ' || Json[i] == '\t' || Json[i] == '\n' || Json[i] == '\r')) ++i;
    };
    skipBlanks();
    if (i >= n || Json[i] != '{') return QString();
    ++i;
    skipBlanks();
    if (i >= n || Json[i] != '"') return QString();
    const qsizetype start = i++;
    while (i < n && Json[i] != '"') i += Json[i] == '\\' ? 2 : 1;
    const QByteArray token = Json.mid(start, i - start + 1);
    return QJsonDocument::fromJson('[' + token + ']').array().at(0).toString();
}

// The variant that a JSON value's text gives a variant setter: texts as text, numbers as integers when they are
// whole (exactly), else as doubles, Booleans as 1 or 0. None for null, objects and arrays.
QVariant JSONScalarVariant(const QJsonValue& V) {
    switch (V.type()) {
    case QJsonValue::String:
        return QVariant::fromValue(V.toString());
    case QJsonValue::Double: {
        const double d = V.toDouble();
        if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) return QVariant::fromValue(qint64(d));
        return QVariant::fromValue(d);
    }
    case QJsonValue::Bool:
        return QVariant::fromValue(quint8(V.toBool() ? 1 : 0));
    default:
        return QVariant();
    }
}

void SetFromJSONScalar(TQ_Property& P, const QJsonValue& V) {
    const QVariant value = JSONScalarVariant(V);
    if (value.isValid()) P.SetVariantValue(value);
}

[[noreturn]] void RaiseNoStream() {
    throw EConvertError(QStringLiteral("Cannot convert JSON input into a stream"));
}

std::optional<QJsonValue> JSONValueOfProperty(const TQ_Property& P) {
    switch (P.GetItemCode()) {
    case TQ_PropertyString::ItemCode:
        return QJsonValue(static_cast<const TQ_PropertyString&>(P).FValue);
    case TQ_PropertyMemo::ItemCode:
        return QJsonValue(static_cast<const TQ_PropertyMemo&>(P).FValue);
    case TQ_PropertyByte::ItemCode:
    case TQ_PropertyInt16::ItemCode:
    case TQ_PropertyInt32::ItemCode:
    case TQ_PropertyWord16::ItemCode:
    case TQ_PropertyWord32::ItemCode:
        return QJsonValue(VarAsInt64(P.GetVariantValue()));
    case TQ_PropertyReal::ItemCode:
        return QJsonValue(static_cast<const TQ_PropertyReal&>(P).FValue);
    case TQ_PropertyDateTime::ItemCode:
        return QJsonValue(DateTimeToISO8601Local(static_cast<const TQ_PropertyDateTime&>(P).FValue));
    case TQ_PropertyTime::ItemCode:
        return QJsonValue(DateTimeToISO8601Local(static_cast<const TQ_PropertyTime&>(P).FValue));
    case TQ_PropertyStream::ItemCode: {
        QJsonArray bytes;
        if (const TQuarvoStream* data = static_cast<const TQ_PropertyStream&>(P).Data())
            for (char b : data->Bytes()) bytes.append(int(quint8(b)));
        return bytes;
    }
    default:
        // TQ_PropertyUInt64 has no JSON form
        return std::nullopt;
    }
}

const TQuarvoAttribute* AttributeOf(const ClassInfo& Cls, int StreamIdent) {
    for (const TQuarvoAttribute& a : Cls.Attributes)
        if (a.StreamIdent() == StreamIdent) return &a;
    return nullptr;
}

// A property collection of class Cls as an array: the texts of a string collection, the numbers of a Word32
// collection; a collection of any other class is written empty.
QJsonArray PropertyCollectionArray(const TQ_Quarvo& C, TQ_PropertyClass Cls) {
    QJsonArray values;
    if (Cls == TQ_PropertyString::Class() || Cls == TQ_PropertyWord32::Class())
        for (TQ_Object* item : C)
            if (item->ClassType() == Cls) values.append(*JSONValueOfProperty(*static_cast<TQ_Property*>(item)));
    return values;
}

void WriteJSONContent(TQ_Quarvo& Q, QJsonObject& J);

QJsonValue JSONValueOfChild(TQ_Quarvo& C) {
    if (const TQ_PropertyClass cls = C.CollectionPropertyClass()) return PropertyCollectionArray(C, cls);
    if (C.CollectionClassType()) {
        QJsonArray items;
        for (TQ_Object* item : C)
            if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) {
                QJsonObject content;
                WriteJSONContent(*child, content);
                items.append(content);
            }
        return items;
    }
    QJsonObject content;
    WriteJSONContent(C, content);
    return content;
}

void WriteJSONContent(TQ_Quarvo& Q, QJsonObject& J) {
    if (IsPlaceholder(Q)) return;
    InStoreBrackets(Q, [&] {
        const ClassInfo& cls = *Q.ClassType();
        for (TQ_Object* item : ItemsInWriteOrder(Q)) {
            const TQuarvoAttribute* attribute = AttributeOf(cls, item->Ident());
            if (!attribute) continue;
            if (auto* p = dynamic_cast<TQ_Property*>(item)) {
                if (const auto value = JSONValueOfProperty(*p)) J.insert(attribute->GetPropertyName(), *value);
            } else if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) {
                J.insert(attribute->GetPropertyName(), JSONValueOfChild(*child));
            }
        }
    });
}

const ClassInfo* RegisteredClass(const QString& ClassName) {
    const quint16 number = RegisteredClassNumber(ClassName);
    return number ? GetQuarvoClass(number) : nullptr;
}

// A new empty item (number 0) of the property class that the attribute names exactly; none for a name that is no
// property class with a JSON form (TQ_PropertyUInt64 included).
std::unique_ptr<TQ_Property> GetPropertyInstance(const TQuarvoAttribute& AAttribute) {
    static const TQ_PropertyClass classes[] = {
        TQ_PropertyString::Class(), TQ_PropertyByte::Class(),   TQ_PropertyInt16::Class(), TQ_PropertyInt32::Class(),
        TQ_PropertyWord16::Class(), TQ_PropertyWord32::Class(), TQ_PropertyReal::Class(),  TQ_PropertyDateTime::Class(),
        TQ_PropertyStream::Class(), TQ_PropertyMemo::Class(),   TQ_PropertyTime::Class(),
    };
    for (const TQ_PropertyClass cls : classes)
        if (cls->Name == AAttribute.QClassName()) return TQ_Property::NewProperty(cls, 0);
    return nullptr;
}

// Sets the item from its JSON value: date-time and time items from ISO 8601 text, taken to local time (0 when the
// text is none); stream items from an array of numbers 0 to 255 (anything else raises EConvertError "Cannot convert
// JSON input into a stream"); real items from null as the missing value; every other item through its variant
// setter.
void ReadPropertyValue(TQ_Property& AProperty, const QJsonValue& AValue) {
    switch (AProperty.GetItemCode()) {
    case TQ_PropertyDateTime::ItemCode:
        static_cast<TQ_PropertyDateTime&>(AProperty).FValue = ISO8601ToLocalDateTime(AValue.toString());
        break;
    case TQ_PropertyTime::ItemCode:
        static_cast<TQ_PropertyTime&>(AProperty).FValue = ISO8601ToLocalDateTime(AValue.toString());
        break;
    case TQ_PropertyStream::ItemCode: {
        if (!AValue.isArray()) RaiseNoStream();
        QByteArray bytes;
        for (const QJsonValue& element : AValue.toArray()) {
            const double d = element.isDouble() ? element.toDouble() : -1;
            if (std::trunc(d) != d || d < 0 || d > 255) RaiseNoStream();
            bytes.append(char(quint8(d)));
        }
        if (!bytes.isEmpty())
            static_cast<TQ_PropertyStream&>(AProperty).TakeData(std::make_unique<TQuarvoStream>(bytes));
        break;
    }
    case TQ_PropertyReal::ItemCode:
        // JSON has no NaN: the writer's missing value comes back as null
        if (AValue.isNull()) {
            static_cast<TQ_PropertyReal&>(AProperty).FValue = std::numeric_limits<double>::quiet_NaN();
            break;
        }
        SetFromJSONScalar(AProperty, AValue);
        break;
    default:
        SetFromJSONScalar(AProperty, AValue);
        break;
    }
}

void FillLoadedFromJSON(TQ_QuarvoLoaded& Node, const QJsonObject& O, const QString& ClassName);

// An array for a collection of class K: items of the class that K's last attribute names.
void FillCollectionFromJSON(TQ_QuarvoLoaded& Node, const QJsonArray& A, const ClassInfo& K) {
    if (K.Attributes.empty()) return;
    const QString itemClass = K.Attributes.back().QClassName();
    if (itemClass == QLatin1String("TQ_PropertyString") || itemClass == QLatin1String("TQ_PropertyWord32") ||
        itemClass == QLatin1String("TQ_PropertyReal")) {
        const TQ_PropertyClass cls = itemClass == QLatin1String("TQ_PropertyString")   ? TQ_PropertyString::Class()
                                     : itemClass == QLatin1String("TQ_PropertyWord32") ? TQ_PropertyWord32::Class()
                                                                                       : TQ_PropertyReal::Class();
        for (const QJsonValue& element : A) {
            auto item = TQ_Property::NewProperty(cls, 0);
            SetFromJSONScalar(*item, element);
            Node.Insert(std::move(item));
        }
    } else if (itemClass.startsWith(QLatin1String("TQClass_"))) {
        const quint16 number = RegisteredClassNumber(itemClass);
        if (number == 0) return;
        for (const QJsonValue& element : A) {
            if (!element.isObject()) continue;
            auto child = NewLoadedNode(number, 0);
            FillLoadedFromJSON(*child, element.toObject(), itemClass);
            Node.Insert(std::move(child));
        }
    }
}

void FillLoadedFromJSON(TQ_QuarvoLoaded& Node, const QJsonObject& O, const QString& ClassName) {
    const ClassInfo* cls = RegisteredClass(ClassName);
    if (!cls) return;
    for (const TQuarvoAttribute& attribute : cls->Attributes) {
        // the current name or an older one, tried in list order
        bool found = false;
        QJsonValue value;
        for (const QString& name : attribute.PropertyNames())
            if (O.contains(name)) {
                value = O.value(name);
                found = true;
                break;
            }
        if (!found) continue;
        const quint8 ident = quint8(attribute.StreamIdent());
        if (attribute.IsClass()) {
            const ClassInfo* childClass = RegisteredClass(attribute.QClassName());
            if (!childClass) continue;
            auto child = NewLoadedNode(RegisteredClassNumber(attribute.QClassName()), ident);
            if (value.isObject())
                FillLoadedFromJSON(*child, value.toObject(), attribute.QClassName());
            else if (value.isArray())
                FillCollectionFromJSON(*child, value.toArray(), *childClass);
            Node.Insert(std::move(child));
        } else {
            auto item = GetPropertyInstance(attribute);
            if (!item) continue;
            ReadPropertyValue(*item, value);
            item->SetIdent(ident);
            Node.Insert(std::move(item));
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// JSON export

std::optional<QJsonObject> ExportObject(TQ_Quarvo& D);

// A class collection as an array of its items' export values, a property collection as an array of its texts or
// numbers, any other object as its export object.
std::optional<QJsonValue> ExportValue(TQ_Quarvo& D) {
    if (D.CollectionClassType()) {
        QJsonArray items;
        for (TQ_Object* item : D) {
            auto* child = dynamic_cast<TQ_Quarvo*>(item);
            if (!child) continue;
            if (child->CollectionClassType()) {
                items.append(*ExportValue(*child));
            } else if (const auto o = ExportObject(*child)) {
                items.append(*o);
            }
        }
        return items;
    }
    if (const TQ_PropertyClass cls = D.CollectionPropertyClass()) return PropertyCollectionArray(D, cls);
    if (const auto o = ExportObject(D)) return QJsonValue(*o);
    return std::nullopt;
}

bool IsTextKind(TTypeKind Kind) {
    switch (Kind) {
    case TTypeKind::tkChar:
    case TTypeKind::tkString:
    case TTypeKind::tkWChar:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
        return true;
    default:
        return false;
    }
}

// The JSON value of a readable published property that is no object; none for the kinds that are left out.
std::optional<QJsonValue> ExportPropertyValue(const PublishedProperty& P, const TObject* Owner) {
    const QString typeName = UpperCase(P.TypeName);
    if (P.Kind == TTypeKind::tkInteger || P.Kind == TTypeKind::tkInt64) return QJsonValue(VarAsInt64(P.Get(Owner)));
    if (IsTextKind(P.Kind)) return QJsonValue(VarAsString(P.Get(Owner)));
    if (P.Kind == TTypeKind::tkEnumeration) {
        if (typeName == QLatin1String("BOOLEAN")) return QJsonValue(VarAsBoolean(P.Get(Owner)));
        return QJsonValue(VarAsInt64(P.Get(Owner)));
    }
    if (P.Kind == TTypeKind::tkFloat) {
        if (typeName == QLatin1String("TDATETIME") || typeName == QLatin1String("TTIME"))
            return QJsonValue(DateTimeToISO8601Local(VarAsDouble(P.Get(Owner))));
        return QJsonValue(VarAsDouble(P.Get(Owner)));
    }
    return std::nullopt;
}

std::optional<QJsonObject> ExportObject(TQ_Quarvo& D) {
    TStringList names;
    D.GetJSONExportPropertyNames(names);
    if (names.Count() == 0) return std::nullopt;
    auto wanted = [&](const QString& Name) {
        for (const QString& n : names)
            if (SameText(n, Name)) return true;
        return false;
    };
    QJsonObject result;
    for (const ClassInfo* cls = D.ClassType(); cls; cls = cls->Parent)
        for (const PublishedProperty& p : cls->Published) {
            if (!wanted(p.Name)) continue;
            if (p.Kind == TTypeKind::tkClass) {
                if (!p.GetObject) continue;
                auto* object = dynamic_cast<TQ_Quarvo*>(p.GetObject(&D));
                if (!object || !object->ClassName().startsWith(QLatin1String("TQClass"))) continue;
                std::optional<QJsonValue> value;
                InStoreBrackets(D, [&] { value = ExportValue(*object); });
                if (value) result.insert(p.Name, *value);
            } else if (p.Get) {
                if (const auto value = ExportPropertyValue(p, &D)) result.insert(p.Name, *value);
            }
        }
    D.AddSpecialJSONExport(result);
    return result;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Class XML

QString ClassXMLElementName(const TQ_Quarvo& Q) {
    return Q.GetXMLClassName().mid(8);
}

void BuildClassXMLDocument(TQ_Quarvo& Q, TTG_ClassXMLOptions Options, TXmlDocument& Doc) {
    Doc.DocumentNode().Clear();
    TXmlNode* root = Doc.DocumentNode().AddChild(XmlRootName);
    root->SetAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    WriteClassXMLElement(Q, *root, Options);
}

void WriteClassXMLElement(TQ_Quarvo& Q, TXmlNode& Parent, TTG_ClassXMLOptions Options) {
    if (IsPlaceholder(Q)) return;
    InStoreBrackets(Q, [&] {
        TXmlNode* element = Parent.AddChild(ClassXMLElementName(Q));
        if (Q.Ident() != 0) element->SetAttribute(QStringLiteral("ID"), QString::number(Q.Ident()));
        if (const TQ_PropertyClass cls = Q.CollectionPropertyClass()) {
            element->SetAttribute(QStringLiteral("PropertyClass"),
                                  TQ_Property::NewProperty(cls, 0)->GetClassXMLIdent());
            for (TQ_Object* item : Q)
                if (auto* p = dynamic_cast<TQ_Property*>(item))
                    element->AddChild(QStringLiteral("Item"))
                        ->SetAttribute(QStringLiteral("Value"), ClassXMLValueText(*p));
            return;
        }
        for (TQ_Object* item : ItemsInWriteOrder(Q)) {
            if (auto* p = dynamic_cast<TQ_Property*>(item))
                element->SetAttribute(PropertyAttributeName(*p), ClassXMLValueText(*p));
            else if (auto* child = dynamic_cast<TQ_Quarvo*>(item))
                WriteClassXMLElement(*child, *element, Options);
        }
    });
}

std::unique_ptr<TQ_QuarvoLoaded> ReadClassXMLDocument(const TXmlDocument& Doc, const QString& ElementName) {
    // the document node itself has no name: the search starts with the top-level elements
    const TXmlNode* element = nullptr;
    if (!ElementName.isEmpty())
        for (const auto& top : Doc.DocumentNode().Children())
            if ((element = top->FindNode(ElementName))) break;
    if (!element) throw EQuarvoError::CreateRes(1631);
    auto node = Create<TQ_QuarvoLoaded>();
    FillLoadedFromElement(*node, *element);
    return node;
}

void LoadClassXMLDocument(TQ_Quarvo& Q, const TXmlDocument& Doc) {
    Q.LoadFromLoadedQuarvo(ReadClassXMLDocument(Doc, ClassXMLElementName(Q)));
}

QString ClassXMLValueText(const TQ_Property& P) {
    switch (P.GetItemCode()) {
    case TQ_PropertyString::ItemCode:
        return static_cast<const TQ_PropertyString&>(P).FValue;
    case TQ_PropertyMemo::ItemCode:
        return static_cast<const TQ_PropertyMemo&>(P).FValue;
    case TQ_PropertyReal::ItemCode:
        return FloatToStrGeneralPoint(static_cast<const TQ_PropertyReal&>(P).FValue);
    case TQ_PropertyDateTime::ItemCode:
        return DateTimeToDMYHMS(static_cast<const TQ_PropertyDateTime&>(P).FValue);
    case TQ_PropertyTime::ItemCode:
        return TimeToHMSZOrEmpty(static_cast<const TQ_PropertyTime&>(P).FValue);
    case TQ_PropertyStream::ItemCode:
        return QStringLiteral("0");
    default:
        return VarAsString(P.GetVariantValue());
    }
}

void SetClassXMLValueText(TQ_Property& P, const QString& Text) {
    switch (P.GetItemCode()) {
    case TQ_PropertyString::ItemCode:
        static_cast<TQ_PropertyString&>(P).FValue = WithCRLFLineBreaks(Text);
        break;
    case TQ_PropertyMemo::ItemCode:
        static_cast<TQ_PropertyMemo&>(P).FValue = Text;
        break;
    case TQ_PropertyReal::ItemCode:
        static_cast<TQ_PropertyReal&>(P).FValue = TextToFloatOrNaN(Text);
        break;
    case TQ_PropertyDateTime::ItemCode:
        static_cast<TQ_PropertyDateTime&>(P).FValue = DMYTextToDateOrZero(Text);
        break;
    case TQ_PropertyTime::ItemCode:
        static_cast<TQ_PropertyTime&>(P).FValue = HHMMTextToTime(Text);
        break;
    case TQ_PropertyStream::ItemCode:
        break;
    case TQ_PropertyUInt64::ItemCode: {
        // the full unsigned range, which the variant's integer reading does not cover
        bool ok = false;
        const quint64 value = Text.trimmed().toULongLong(&ok, 10);
        if (ok)
            static_cast<TQ_PropertyUInt64&>(P).FValue = value;
        else
            P.SetVariantValue(QVariant::fromValue(Text));
        break;
    }
    default:
        P.SetVariantValue(QVariant::fromValue(Text));
        break;
    }
}

TQ_PropertyClass PropertyClassByClassXMLIdent(const QString& Code) {
    static const QHash<QString, TQ_PropertyClass> classes = [] {
        QHash<QString, TQ_PropertyClass> byCode;
        for (quint8 itemCode = 2; itemCode <= 14; ++itemCode)
            if (const TQ_PropertyClass cls = PropertyClassByItemCode(itemCode))
                byCode.insert(TQ_Property::NewProperty(cls, 0)->GetClassXMLIdent(), cls);
        return byCode;
    }();
    return classes.value(Code);
}

// ---------------------------------------------------------------------------------------------------------------
// Class JSON

QString ClassJSONText(TQ_Quarvo& Q) {
    const QString className = Q.GetXMLClassName();
    const qsizetype underscore = className.indexOf(QLatin1Char('_'));
    const QString key = underscore < 0 ? QString() : className.mid(underscore + 1);
    QJsonObject content;
    WriteJSONContent(Q, content);
    // Written by hand at the top level: QJsonObject orders keys by name, and readers take the first pair.
    QByteArray contentText = QJsonDocument(content).toJson(QJsonDocument::Indented).trimmed();
    contentText.replace('\n', "\n    ");
    QByteArray text = "{\n    " + JSONScalarText(QJsonValue(key)) + ": " + contentText;
    if (auto* stream = dynamic_cast<IQuarvoStream*>(&Q)) {
        quint16 oldStreamClassID = 0;
        const TSTMIdf idf = stream->GetStmIdf(oldStreamClassID);
        text += ",\n    \"StmIdf\": " + JSONScalarText(QJsonValue(idf.HiAsReal()));
    }
    text += "\n}\n";
    return QString::fromUtf8(text);
}

std::unique_ptr<TQ_QuarvoLoaded> ReadClassJSONText(TQ_Quarvo& Q, const QString& Text) {
    const QByteArray json = Text.toUtf8();
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject()) return nullptr;
    const QJsonObject object = doc.object();
    if (const QJsonValue stored = object.value(QStringLiteral("StmIdf")); stored.isDouble()) {
        TSTMIdf idf;
        if (auto* stream = dynamic_cast<IQuarvoStream*>(&Q)) {
            quint16 oldStreamClassID = 0;
            idf = stream->GetStmIdf(oldStreamClassID);
        }
        // versions are tenths: a margin far below 0.1 keeps the rounding of the two sums out of the test
        if (stored.toDouble() > idf.HiAsReal() + 1e-9)
            throw EQuarvoError::CreateResFmt(1627, {int(idf.STM_SVHi), int(idf.STM_SVLo)});
    }
    if (object.isEmpty()) throw EArgumentOutOfRangeException();
    const QJsonValue content = object.value(FirstKeyInDocumentOrder(json));
    if (!content.isObject()) return nullptr;
    auto node = Create<TQ_QuarvoLoaded>();
    FillLoadedFromJSON(*node, content.toObject(), Q.ClassName());
    return node;
}

// ---------------------------------------------------------------------------------------------------------------
// JSON export

QString JSONExportText(TQ_Quarvo& Q) {
    QJsonObject result;
    InStoreBrackets(Q, [&] {
        if (const auto value = ExportValue(Q)) result.insert(Q.ClassName(), *value);
    });
    return QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));
}

// ---------------------------------------------------------------------------------------------------------------
// ISO 8601

QString DateTimeToISO8601Local(TDateTime Value) {
    if (!std::isfinite(Value)) return QString();
    const QDateTime local = ToQDateTime(Value);
    if (!local.isValid()) return QString();
    const int offset = local.offsetFromUtc();
    const QDateTime stamped = offset % 60 == 0 ? local.toOffsetFromUtc(offset) : local.toUTC();
    return stamped.toString(Qt::ISODateWithMs);
}

TDateTime ISO8601ToLocalDateTime(const QString& Text) {
    const QDateTime parsed = QDateTime::fromString(Text.trimmed(), Qt::ISODateWithMs);
    if (!parsed.isValid()) return 0;
    try {
        return FromQDateTime(parsed);
    } catch (const EConvertError&) {
        return 0;
    }
}

} // namespace quarvo

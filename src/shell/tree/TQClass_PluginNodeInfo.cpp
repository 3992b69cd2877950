/*
 * Describes a tree node as four nested property objects and writes them as JSON in a fixed member
 * order. The tables of published properties join a name to a getter, InitProperties creates the
 * numbered slots behind those getters, and GetJSONExportPropertyNames sets which names are written
 * and in what order. SaveToOrderedJSONExportString starts WriteOrderedObject at the root, which
 * looks up the names in the tables and calls itself for the parts. A name therefore has to agree
 * between list and table, and a slot number between InitProperties and the accessors.
 */
#include "shell/tree/TQClass_PluginNodeInfo.h"

#include "core/TQ_Property.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace quarvo {

namespace {

template <class T, QString (T::*Read)() const>
QVariant StringOf(const TObject* o) {
    // The getter is a template argument, so this becomes a plain function that fits the table of
    // published properties. The cast is unchecked: a row must name a getter of the class whose
    // table it stands in.
    return QVariant((static_cast<const T*>(o)->*Read)());
}

template <class T, quint32 (T::*Read)() const>
QVariant NumberOf(const TObject* o) {
    // Widened to a signed 64-bit value, so that the upper half of the unsigned range stays
    // positive: 4294967295 is not turned into -1.
    return QVariant(qint64((static_cast<const T*>(o)->*Read)()));
}

template <class P, P* (TQClass_PluginNodeInfo::*Read)() const>
TObject* PartOf(const TObject* o) {
    // Hands out the pointer that the root's accessor gives; the caller does not take ownership of
    // the part.
    return (static_cast<const TQClass_PluginNodeInfo*>(o)->*Read)();
}

void SetNames(TStringList& AList, std::initializer_list<const char*> ANames) {
    // Clearing first makes the list hold exactly these names, whatever the caller left in it.
    AList.Clear();
    for (const char* Name : ANames) AList.Add(QString::fromLatin1(Name));
}

// A JSON value as Qt's writer puts it inside a document: its escapes, its number forms.
QByteArray ScalarText(const QJsonValue& AValue) {
    // A QJsonDocument takes an array or an object at its top, not a bare value, so the value is
    // wrapped in an array and the brackets are cut off: the number 5 gives [5], and mid(1, 1)
    // leaves 5.
    const QByteArray Text = QJsonDocument(QJsonArray{AValue}).toJson(QJsonDocument::Compact);
    return Text.mid(1, Text.size() - 2);
}

const PublishedProperty* FindPublished(const TQ_Quarvo& AObject, const QString& AName) {
    // The search runs from the object's own class up to its ancestors, so a property of the
    // derived class hides one of the same name further up. Upper and lower case do not matter. The
    // result points into the class's table and is not to be freed.
    for (const ClassInfo* Class = AObject.ClassType(); Class; Class = Class->Parent)
        for (const PublishedProperty& Property : Class->Published)
            if (SameText(Property.Name, AName)) return &Property;
    return nullptr;
}

// The members of the object in the order its GetJSONExportPropertyNames names them, laid out as Qt's indented
// writer lays out an object whose closing brace stands ADepth levels deep. Texts, integers and parts (objects of a
// TQClass class that export members themselves) are written, which is all that the description holds; a name
// without a published property is left out. False, with nothing written, when the object exports nothing.
bool WriteOrderedObject(const TQ_Quarvo& AObject, int ADepth, QByteArray& AText) {
    TStringList Names;
    AObject.GetJSONExportPropertyNames(Names);
    if (Names.Count() == 0) return false;
    // At depth 1 the members are indented by 8 blanks and the closing brace by 4.
    const QByteArray Indent(4 * (ADepth + 1), ' ');
    QByteArray Members;
    const auto Member = [&](const QString& AName, const QByteArray& AValue) {
        // The comma goes in front of a member, not behind it, so names that are skipped leave no
        // stray comma.
        if (!Members.isEmpty()) Members += ",\n";
        Members += Indent + ScalarText(QJsonValue(AName)) + ": " + AValue;
    };
    for (int i = 0; i < Names.Count(); ++i) {
        const PublishedProperty* Property = FindPublished(AObject, Names[i]);
        if (!Property) continue;
        switch (Property->Kind) {
        case TTypeKind::tkClass: {
            const auto* Part = Property->GetObject ? dynamic_cast<const TQ_Quarvo*>(Property->GetObject(&AObject))
                                                   : nullptr;
            QByteArray PartText;
            // The part is written into a buffer of its own first. If it exports nothing, the call
            // gives false and neither its name nor a comma reaches the text.
            if (Part && Part->ClassName().startsWith(QLatin1String("TQClass")) &&
                WriteOrderedObject(*Part, ADepth + 1, PartText))
                Member(Property->Name, PartText);
            break;
        }
        case TTypeKind::tkInteger:
        case TTypeKind::tkInt64:
            if (Property->Get) Member(Property->Name, ScalarText(QJsonValue(VarAsInt64(Property->Get(&AObject)))));
            break;
        case TTypeKind::tkUString:
        case TTypeKind::tkString:
        case TTypeKind::tkWString:
            if (Property->Get) Member(Property->Name, ScalarText(QJsonValue(VarAsString(Property->Get(&AObject)))));
            break;
        default:
            break;
        }
    }
    AText += "{\n";
    if (!Members.isEmpty()) AText += Members + '\n';
    // No line break follows the brace, because the caller goes on with a comma or its own line
    // break.
    AText += QByteArray(4 * ADepth, ' ') + '}';
    return true;
}

} // namespace

// A row holds the name, the kind, the type name and the value getter. Rows for parts, as in the
// root's table below, have a null value getter and an object getter after it. WriteOrderedObject
// picks the getter by the kind.
QUARVO_CLASS_IMPL_EX(
    TQClass_PluginNodeInfo_DB, {},
    {{"Name", TTypeKind::tkUString, "string", &StringOf<TQClass_PluginNodeInfo_DB, &TQClass_PluginNodeInfo_DB::Name>},
     {"Connection", TTypeKind::tkUString, "string",
      &StringOf<TQClass_PluginNodeInfo_DB, &TQClass_PluginNodeInfo_DB::Connection>},
     {"Schema", TTypeKind::tkUString, "string",
      &StringOf<TQClass_PluginNodeInfo_DB, &TQClass_PluginNodeInfo_DB::Schema>}})
QUARVO_CLASS_IMPL_EX(
    TQClass_PluginNodeInfo_Project, {},
    {{"Name", TTypeKind::tkUString, "string",
      &StringOf<TQClass_PluginNodeInfo_Project, &TQClass_PluginNodeInfo_Project::Name>},
     {"ProjectID", TTypeKind::tkUString, "string",
      &StringOf<TQClass_PluginNodeInfo_Project, &TQClass_PluginNodeInfo_Project::ProjectID>}})
QUARVO_CLASS_IMPL_EX(TQClass_PluginNodeInfo_Query, {},
                     {{"Name", TTypeKind::tkUString, "string",
                       &StringOf<TQClass_PluginNodeInfo_Query, &TQClass_PluginNodeInfo_Query::Name>}})
QUARVO_CLASS_IMPL_EX(
    TQClass_PluginNodeInfo, {},
    {{"ScreenX", TTypeKind::tkInt64, "Cardinal", &NumberOf<TQClass_PluginNodeInfo, &TQClass_PluginNodeInfo::ScreenX>},
     {"ScreenY", TTypeKind::tkInt64, "Cardinal", &NumberOf<TQClass_PluginNodeInfo, &TQClass_PluginNodeInfo::ScreenY>},
     {"NodeType", TTypeKind::tkUString, "string",
      &StringOf<TQClass_PluginNodeInfo, &TQClass_PluginNodeInfo::NodeType>},
     {"INVID", TTypeKind::tkUString, "string", &StringOf<TQClass_PluginNodeInfo, &TQClass_PluginNodeInfo::INVID>},
     {"PluginNodeInfo_DB", TTypeKind::tkClass, "TQClass_PluginNodeInfo_DB", nullptr,
      &PartOf<TQClass_PluginNodeInfo_DB, &TQClass_PluginNodeInfo::PluginNodeInfo_DB>},
     {"PluginNodeInfo_Project", TTypeKind::tkClass, "TQClass_PluginNodeInfo_Project", nullptr,
      &PartOf<TQClass_PluginNodeInfo_Project, &TQClass_PluginNodeInfo::PluginNodeInfo_Project>},
     {"PluginNodeInfo_Query", TTypeKind::tkClass, "TQClass_PluginNodeInfo_Query", nullptr,
      &PartOf<TQClass_PluginNodeInfo_Query, &TQClass_PluginNodeInfo::PluginNodeInfo_Query>}})

void TQClass_PluginNodeInfo_DB::InitProperties() {
    inherited::InitProperties();
    // Slots 1 to 3 are the numbers that the accessors pass to GetPVString and SetPVString.
    for (int Ident = 1; Ident <= 3; ++Ident) InitProperty<TQ_PropertyString>(Ident);
}

void TQClass_PluginNodeInfo_DB::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"Name", "Connection", "Schema"});
}

void TQClass_PluginNodeInfo_Project::InitProperties() {
    inherited::InitProperties();
    for (int Ident = 1; Ident <= 2; ++Ident) InitProperty<TQ_PropertyString>(Ident);
}

void TQClass_PluginNodeInfo_Project::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"Name", "ProjectID"});
}

void TQClass_PluginNodeInfo_Query::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

void TQClass_PluginNodeInfo_Query::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"Name"});
}

void TQClass_PluginNodeInfo::InitProperties() {
    inherited::InitProperties();
    // The type of a slot must suit its accessor: 1 and 2 are read with GetPVWord32, 3 and 4 with
    // GetPVString, and 5 to 7 with GetObjectAs for the class named here.
    InitProperty<TQ_PropertyWord32>(1);
    InitProperty<TQ_PropertyWord32>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
    InitQuarvoClass(TQClass_PluginNodeInfo_DB::Class(), 5);
    InitQuarvoClass(TQClass_PluginNodeInfo_Project::Class(), 6);
    InitQuarvoClass(TQClass_PluginNodeInfo_Query::Class(), 7);
}

void TQClass_PluginNodeInfo::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"ScreenX", "ScreenY", "NodeType", "INVID", "PluginNodeInfo_DB", "PluginNodeInfo_Project",
                     "PluginNodeInfo_Query"});
}

QString TQClass_PluginNodeInfo::SaveToOrderedJSONExportString() const {
    QByteArray Content;
    // The depth is 1 because the object stands inside the outer braces written below. The result
    // needs no check, as this class exports seven names and the call gives false just for an empty
    // list.
    WriteOrderedObject(*this, 1, Content);
    return QString::fromUtf8("{\n    " + ScalarText(QJsonValue(ClassName())) + ": " + Content + "\n}\n");
}

} // namespace quarvo

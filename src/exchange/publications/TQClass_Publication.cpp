/*
 * Loads the publications from their files into one global list, decides at which tree nodes each
 * one is offered, and gives the tree its view of that list. BindPublicationHooks connects the load
 * and free steps; loading makes a new list and fills it through ReadFromConfig and ReadFromFolder,
 * which record a file's failure in the publication itself. CheckPublicationConditions later looks
 * at that record first and refuses such an entry. The hooks and the tree adapter share the global
 * pointer, so the adapter tests it in each method that uses it.
 */
#include "exchange/publications/TQClass_Publication.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/tree/TQOMSY_System.h"
#include "database/object/TQClass_DocumentsOfObject.h"

#include <QImage>
#include <QPainter>

#include <utility>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PublicationWebConfig)
QUARVO_CLASS_IMPL(TQClass_PublicationConfig)
QUARVO_CLASS_IMPL(TQClass_Publication)
QUARVO_CLASS_IMPL(TQClass_Publications)

namespace {

// The tree nodes at which an offered publication is expanded (object query, measuring-point query), and the
// database node, which needs an open connection.
constexpr quint16 ObjectQueryNode = 1112;
constexpr quint16 MesQueryNode = 1114;
constexpr quint16 DatabaseNode = 1108;
// The default icon of the method image list.
constexpr int DefaultMethodIcon = 150;

// The class number of the node's own class; 0 for a class registered under none.
quint16 NodeClassNumber(const TQ_Quarvo& ANode) {
    // The lookup takes the exact run-time class. An unknown class gives a null entry and so the
    // number 0, which CheckPublicationConditions refuses before it looks into the id list.
    const TQ_ClassRegistryEntry* entry = QuarvoClassRegistry().RegistryByClass.value(ANode.ClassType());
    return entry ? entry->QuarvoClassGUID : 0;
}

// The method icon of the image module as a picture; an empty picture of the size without the module.
QImage DefaultMethodIconImage() {
    // Index 150 needs at least 151 pictures in the list; a shorter list falls through to the white
    // picture, as a missing list does.
    if (MethodImages48 && DefaultMethodIcon < MethodImages48->size())
        return (*MethodImages48)[DefaultMethodIcon].pixmap(MethodImageSize, MethodImageSize).toImage();
    QImage image(MethodImageSize, MethodImageSize, QImage::Format_ARGB32);
    // A QImage made from a size has undefined pixels until it is filled.
    image.fill(Qt::white);
    return image;
}

// The system tree's view of the program's publication list: it reaches the list only while it exists.
class TSystemTreePublications final : public ISystemTreePublications {
public:
    int Count() const override { return QuarvoPublications ? QuarvoPublications->Count() : 0; }
    TQ_Quarvo* Publication(int AIndex) const override {
        return QuarvoPublications ? QuarvoPublications->Publication(AIndex) : nullptr;
    }
    QString PublicationFileName(const TQ_Quarvo& APublication) const override {
        // An object that is no publication gives an empty name instead of an error.
        const auto* publication = dynamic_cast<const TQClass_Publication*>(&APublication);
        return publication ? publication->FileName : QString();
    }
    void ReadFromConfig() override {
        if (!QuarvoPublications) return;
        // Reading only appends, so without emptying the list first a reload would hold the
        // publications twice.
        QuarvoPublications->FreeAll();
        QuarvoPublications->ReadFromConfig();
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Web style and requirements

void TQClass_PublicationWebConfig::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
}

QString TQClass_PublicationWebConfig::GetUserClassName() const {
    return GetText(11131);
}

void TQClass_PublicationConfig::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    InitQuarvoClass(TQClass_IDList::Class(), 2);
}

QString TQClass_PublicationConfig::GetUserClassName() const {
    return GetText(3477);
}

TQClass_IDList* TQClass_PublicationConfig::QOMClassIDs() const {
    return GetObjectAs<TQClass_IDList>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// The publication

void TQClass_Publication::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 1);
    // The icon stream gets no default content here; MethodIconDataNeeded prepares it when there is
    // none.
    InitProperty<TQ_PropertyStream>(2);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 3);
    InitQuarvoClass(TQClass_PublicationConfig::Class(), 4);
    InitQuarvoClass(TQClass_PublicationElements::Class(), 5);
    InitQuarvoClass(TQClass_SQLParamsDef::Class(), 6);
}

QString TQClass_Publication::GetUserClassName() const {
    const TQClass_LocalizeStrings* names = QOMNameLocalizeStrings();
    // A missing name object and an empty name text both end at the fallback text.
    const QString name = names ? names->GetUIString(CurrentUILanguage) : QString();
    return name.isEmpty() ? GetText(1042) : name;
}

TSTMIdf TQClass_Publication::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_Publication, OldStreamClassID);
}

void TQClass_Publication::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(Config());
    // The parameter list itself becomes the child node, not the definition that holds it.
    if (const TQClass_SQLParamsDef* params = SQLParamsDef()) TreeViewUI_AddChildClass(params->SQLParams());
    TreeViewUI_AddChildClass(Elements());
}

// Collects the parameter definitions, the publication's own first and then those of the active SQL
// elements in list order, and checks their names against one running list. Inactive elements are
// left out, so a name they share with another definition passes.
bool TQClass_Publication::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    std::vector<const TQClass_SQLParamsDef*> definitions = {SQLParamsDef()};
    if (const TQClass_PublicationElements* elements = Elements())
        for (int i = 0; i < elements->Count(); ++i)
            if (const auto* sql = dynamic_cast<const TQClass_PublicationElementSQLExecute*>(elements->Element(i));
                sql && sql->Active() && sql->SQLExecute())
                definitions.push_back(sql->SQLExecute()->SQLParamsDef());
    QStringList names;
    for (const TQClass_SQLParamsDef* definition : definitions) {
        if (!definition) continue;
        bool repeated = false;
        for (const TQClass_SQLParam* param : definition->NamedParams()) {
            const QString name = param->ParamName();
            if (!names.contains(name, Qt::CaseInsensitive)) {
                names.append(name);
                continue;
            }
            // The flag is looked at only after the whole definition, so the message names its last
            // repeat, and the definitions after it are not examined. With a, B, b, A in one
            // definition the message names A.
            repeated = true;
            ValidInfo.IsValid = false;
            ValidInfo.ErrorMessage = GetTextFmt(8331, {name});
        }
        if (repeated) return false;
    }
    return true;
}

TQClass_LocalizeStrings* TQClass_Publication::QOMNameLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(1);
}

TQClass_LocalizeStrings* TQClass_Publication::MethodHintLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(3);
}

TQClass_PublicationConfig* TQClass_Publication::Config() const {
    return GetObjectAs<TQClass_PublicationConfig>(4);
}

TQClass_PublicationElements* TQClass_Publication::Elements() const {
    return GetObjectAs<TQClass_PublicationElements>(5);
}

TQClass_SQLParamsDef* TQClass_Publication::SQLParamsDef() const {
    return GetObjectAs<TQClass_SQLParamsDef>(6);
}

QString TQClass_Publication::MethodHint() const {
    const TQClass_LocalizeStrings* hints = MethodHintLocalizeStrings();
    return hints ? hints->GetUIString(CurrentUILanguage) : QString();
}

// Prepares the stream only when there is none, so stored icon bytes are kept. The position goes
// back to 0 because an earlier reader may have left it elsewhere.
TQuarvoStream* TQClass_Publication::MethodIconDataNeeded() {
    if (!GetStreamProperty(2)) PrepareStreamProperty(2);
    TQuarvoStream* stream = GetStreamProperty(2);
    if (stream) stream->SetPosition(0);
    return stream;
}

void TQClass_Publication::GetMethodIconImage(QImage& Image) {
    const TQuarvoStream* stream = MethodIconDataNeeded();
    QImage icon;
    if (!stream || stream->Size() == 0 || !icon.loadFromData(stream->data(), "PNG")) {
        Image = DefaultMethodIconImage();
        return;
    }
    // The icon is drawn unscaled from the top left corner over white: a 32 by 32 icon leaves a
    // white edge of 16 pixels at the right and the bottom, a larger icon is cut off, and
    // transparent parts show white.
    Image = QImage(MethodImageSize, MethodImageSize, QImage::Format_ARGB32);
    Image.fill(Qt::white);
    QPainter painter(&Image);
    painter.drawImage(0, 0, icon);
}

void TQClass_Publication::MethodIconImageClear() {
    // Without a stream there is nothing to clear, and none is made here.
    if (GetStreamProperty(2)) PrepareStreamProperty(2);
}

// The tests stop at the first refusal, and the node is expanded only after all of them have
// passed, so a refused publication does not make this method expand anything.
bool TQClass_Publication::CheckPublicationConditions(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) {
    if (!LoadException.isEmpty() || !AQOMClass || !ADatabase) return false;
    const quint16 nodeClass = NodeClassNumber(*AQOMClass);
    if (nodeClass == 0) return false;
    // A missing configuration or id list refuses the publication. Past this test Config() is known
    // to exist, which is why it is used below without a further check.
    const TQClass_IDList* classes = Config() ? Config()->QOMClassIDs() : nullptr;
    if (!classes || !classes->HasID(nodeClass)) return false;
    if (nodeClass == DatabaseNode && !(ADatabase->QDODatabase() && ADatabase->QDODatabase()->IsOpen())) return false;
    // The conditions are stored as one text, while the database takes them as a string list.
    auto conditions = CreateRoot<TQClass_StringList>();
    conditions->SetText(Config()->DatabaseConditions());
    if (!ADatabase->INFO_CheckConfigConditions(*conditions)) return false;
    if (nodeClass == ObjectQueryNode || nodeClass == MesQueryNode) AQOMClass->TreeViewUI_ExpandNode(false);
    return true;
}

bool TQClass_Publication::CloseDatabaseAfterExecute() const {
    const TQClass_PublicationElements* elements = Elements();
    return elements && elements->CollectionClassItemByClassType<TQClass_PublicationElementCloseDatabase>();
}

// ---------------------------------------------------------------------------------------------------------------
// The list

void TQClass_Publications::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Publication::Class());
}

void TQClass_Publications::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Publication::Class();
}

TQClass_Publication* TQClass_Publications::Publication(int AIndex) const {
    // The cast gives null for an item of another class, so callers have to test the result.
    return dynamic_cast<TQClass_Publication*>(CollectionItemClass(AIndex));
}

void TQClass_Publications::ReadFromConfig() {
    // Without a configuration or its system part the list is left as it is.
    if (!QuarvoConfig || !QuarvoConfig->GetConfigSystem()) return;
    ReadFromFolder(QuarvoConfig->GetConfigSystem()->ConfigFolder());
}

void TQClass_Publications::ReadFromFolder(const QString& AFolder) {
    TStringList files;
    try {
        FindFilesByMasks(AFolder, QStringLiteral("*.QPC"), files, false);
    } catch (const std::exception&) {
        // a folder that cannot be listed gives no publications
        return;
    }
    for (int i = 0; i < files.Count(); ++i) {
        // The publication joins the list and gets its file name before it is loaded, so a file
        // that fails still has an entry to carry its error, and the loop goes on with the next
        // file.
        auto* publication = AddClassToCollection<TQClass_Publication>();
        publication->FileName = files.Strings(i);
        try {
            publication->LoadQuarvoClassFromFile(publication->FileName, true);
        } catch (const std::exception& E) {
            publication->LoadException = ErrorLinesText(E, false);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Hooks

void BindPublicationHooks() {
    // Static because only its address is handed over: the object must live as long as the system
    // tree may use it. It holds no state of its own.
    static TSystemTreePublications tree;
    QuarvoSystemPublications = &tree;
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    hooks[TSystemLibraryHook::slh_LoadPublications] = [] {
        // The load step can run again, so an earlier list is deleted first; on the first run the
        // pointer is null and the delete does nothing.
        delete QuarvoPublications;
        // release() hands ownership from the smart pointer to the global one, so from here on the
        // list lives until one of these two hooks deletes it.
        QuarvoPublications = CreateRoot<TQClass_Publications>().release();
        QuarvoPublications->ReadFromConfig();
    };
    hooks[TSystemLibraryHook::slh_FreePublications] = [] {
        delete QuarvoPublications;
        // The tree adapter recognises a missing list by this null; without it the adapter would go
        // on using the deleted list.
        QuarvoPublications = nullptr;
    };
}

} // namespace quarvo

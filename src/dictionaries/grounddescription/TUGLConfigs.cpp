/*
 * Holds the loaded ground-description configurations in a collection and answers questions about
 * them by descriptor. CheckLoadUGL fills the collection from files, and the other methods reach a
 * configuration through FindUGL or by walking the entries. Restoring the user's settings and
 * registering the dictionaries work on entries that are already loaded, so both must come after
 * loading. BindGroundDescriptionHooks connects all this to the rest of the program through
 * function slots, which look at the global QuarvoUGLConfigs anew at each call.
 */
#include "dictionaries/grounddescription/TUGLConfigs.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Quarvo.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QFileInfo>

namespace quarvo {

namespace {

// The descriptor becomes part of a path, so whatever could lead into another folder is refused.
// "ABC" passes; "A/B", "..", "A..B" and a string of blanks do not. Trim serves the emptiness test
// alone: " ABC" passes and keeps its blank.
bool IsPlainDescriptor(const QString& ADescriptor) {
    return !Trim(ADescriptor).isEmpty() && !ADescriptor.contains(QLatin1Char('/')) &&
           !ADescriptor.contains(QLatin1Char('\\')) && !ADescriptor.contains(QLatin1String(".."));
}

// Writing and reading must use the same section name, so both build it here: the descriptor "ABC"
// gives "UGL_ABC".
QString SettingsSection(const QString& ADescriptor) {
    return QStringLiteral("UGL_") + ADescriptor;
}

// One display name per interface language (German to Lithuanian): "(" + APrefix + ") - " + the language's text.
template <class F>
std::unique_ptr<TQClass_LocalizeStrings> DisplayNames(const QString& APrefix, F ATextOfLanguage) {
    auto names = CreateRoot<TQClass_LocalizeStrings>();
    // Runs over the numeric values of the language enumeration, so each value between the two ends
    // is taken as a language. Entries outside this range, if the enumeration has any, are not set
    // here.
    for (int l = int(TResourceLanguage::gstr_german); l <= int(TResourceLanguage::gstr_lithuanian); ++l) {
        const auto language = TResourceLanguage(l);
        names->SetString(language, QLatin1Char('(') + APrefix + QStringLiteral(") - ") + ATextOfLanguage(language));
    }
    return names;
}

// Removing before adding means that the last registration of a descriptor wins. When two standards
// name the same dictionary, the one that comes later in the walk supplies names, delimiters,
// options and owner.
void Register(TQClass_DictionaryRegistration& ARegistration, const QString& ADescriptor, const QString& ADelimiters,
              quint32 AOptions, qint32 AClassLanguage, const TQClass_LocalizeStrings& ANames,
              const QString& AConfDescriptor) {
    ARegistration.RemoveRegistrationItemByDescriptor(ADescriptor);
    ARegistration.AddRegistrationItem(ADescriptor, ADelimiters, AOptions, quint16(AClassLanguage), ANames,
                                      AConfDescriptor);
}

} // namespace

TUGLFile::TUGLFile() = default;
TUGLFile::~TUGLFile() = default;

// The collection holds general objects, so the cast gives null for an element of another type.
// Callers that walk the collection test for null before they use the entry.
TUGLFile* TUGLConfigs::Entry(int AIndex) const {
    return dynamic_cast<TUGLFile*>(At(AIndex));
}

// A linear search in which the first match decides. The entry keeps ownership of the result, so
// the pointer is valid only until that entry is freed, by DeleteUGL, by FreeAll or together with
// the registry.
TQClass_UGL_Conf* TUGLConfigs::FindUGL(const QString& Descriptor) const {
    for (int i = 0; i < Count(); ++i)
        if (const TUGLFile* entry = Entry(i); entry && SameText(entry->UGL_Descriptor, Descriptor))
            return entry->UGL_Conf.get();
    return nullptr;
}

TQClass_UGL_Conf* TUGLConfigs::FindUGLErrorMessage(const QString& Descriptor) const {
    TQClass_UGL_Conf* conf = FindUGL(Descriptor);
    // The message shows the path below the system library folder, even if the caller loads its
    // configurations from another folder.
    if (!conf)
        MsgDlgResFmt(5811, {SystemLibraryFolder() + Descriptor + QStringLiteral(".UGL")}, 2787,
                     TMsgDlgType::mtError);
    return conf;
}

// Frees the entry together with its configuration, so pointers that FindUGL gave out for it must
// no longer be used. An unknown descriptor changes nothing.
void TUGLConfigs::DeleteUGL(const QString& Descriptor) {
    for (int i = 0; i < Count(); ++i)
        if (const TUGLFile* entry = Entry(i); entry && SameText(entry->UGL_Descriptor, Descriptor)) {
            // Returning at once ends the walk before the changed collection is indexed again. One
            // removal is enough, since CheckLoadUGL adds no second entry for a descriptor.
            AtFree(i);
            return;
        }
}

// The parts are joined as they are, so FolderName must end with a path delimiter: "Lib/" and "ABC"
// give "Lib/ABC.UGL", while "Lib" would give "LibABC.UGL". An empty FolderName gives the bare file
// name.
QString TUGLConfigs::GetUGLFileName(const QString& FolderName, const QString& Descriptor) {
    return IsPlainDescriptor(Descriptor) ? FolderName + Descriptor + QStringLiteral(".UGL") : QString();
}

void TUGLConfigs::CheckLoadUGL(const QString& FolderName, const QString& Descriptor) {
    // Keeps descriptors unique without regard to case: after "ABC" is loaded, a call with "abc"
    // returns here, even if it names another folder. To read a changed file again, DeleteUGL has
    // to come first.
    if (FindUGL(Descriptor)) return;
    const QString name = GetUGLFileName(FolderName, Descriptor);
    if (name.isEmpty()) return;
    const QString file = ResolveFileCase(name);
    if (!QFileInfo(file).isFile()) return;
    try {
        // The entry stays local until the file has been read. If loading throws, the unique_ptr
        // frees the entry with its half-filled configuration, and the collection never sees it.
        auto entry = std::make_unique<TUGLFile>();
        entry->UGL_Conf = CreateRoot<TQClass_UGL_Conf>();
        entry->UGL_Conf->ConfDescriptor = Descriptor;
        // the configuration checks its own header: an older file has none
        entry->UGL_Conf->LoadQuarvoClassFromFile(file, false);
        entry->UGL_Descriptor = Descriptor;
        // Adding comes last, so FindUGL cannot meet an entry from this method that lacks its
        // descriptor or its configuration.
        Add(std::move(entry));
    } catch (const std::exception&) {
        // a configuration that cannot be read stays unregistered; its users report it when they look for it
    }
}

void TUGLConfigs::SaveUGL(const QString& FolderName, const QString& Descriptor) const {
    TQClass_UGL_Conf* conf = FindUGL(Descriptor);
    if (!conf) return;
    const QString file = GetUGLFileName(FolderName, Descriptor);
    // An entry made by CheckLoadUGL has already passed this same file name test, so the error
    // concerns entries that reached the collection in another way.
    if (file.isEmpty()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:UGLFILENAME ") + Descriptor);
    conf->SaveQuarvoClassToFile(file);
}

// An unknown descriptor leaves the list and the languages as the caller passed them, without a
// message.
void TUGLConfigs::GetDictionaryList(const QString& Descriptor, TStringList& AList, QList<int>* AUGLLanguages) const {
    if (const TQClass_UGL_Conf* conf = FindUGL(Descriptor)) conf->GetDictionaryList(AList, AUGLLanguages);
}

TQClass_Dictionary* TUGLConfigs::GetDictionary(const QString& UGLDescriptor, const QString& FieldName) const {
    // The lookup comes before the test for the registration, so a missing configuration is
    // reported even when there is no registration. A missing registration or a field without a
    // dictionary gives null without a message.
    const TQClass_UGL_Conf* conf = FindUGLErrorMessage(UGLDescriptor);
    if (!conf || !QuarvoDictionaryRegistration) return nullptr;
    const QString dictionary = conf->GetDictionaryDescriptor(FieldName);
    return dictionary.isEmpty() ? nullptr : QuarvoDictionaryRegistration->LoadStreamDictionary(dictionary);
}

void TUGLConfigs::AddDictionariesToRegistration() const {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return;
    // Entries, standards and properties are walked in collection order, and this order settles
    // which registration remains when a dictionary descriptor occurs more than once. Within a
    // standard the properties come last, so they replace an interbedded or unit-symbol
    // registration of the same descriptor.
    for (int i = 0; i < Count(); ++i) {
        const TUGLFile* entry = Entry(i);
        const TQClass_UGL_Conf* conf = entry ? entry->UGL_Conf.get() : nullptr;
        if (!conf) continue;
        for (int s = 0; s < conf->StandardCount(); ++s) {
            const TQClass_UGL_Conf_Standard* standard = conf->Standard(s);
            if (!standard) continue;
            if (!standard->InterbeddedDictionary().isEmpty()) {
                const auto names = DisplayNames(standard->Name(), [](TResourceLanguage ALanguage) {
                    return GetTextOfLanguage(5833, ALanguage);
                });
                Register(*registration, standard->InterbeddedDictionary(), QStringLiteral("-"), 0,
                         standard->ClassLanguage(), *names, conf->ConfDescriptor);
            }
            if (!standard->UnitSymbolDictionary().isEmpty()) {
                const auto names = DisplayNames(QStringLiteral("Q1"), [](TResourceLanguage ALanguage) {
                    return GetTextOfLanguage(2073, ALanguage);
                });
                Register(*registration, standard->UnitSymbolDictionary(), QString(), 0, standard->ClassLanguage(),
                         *names, conf->ConfDescriptor);
            }
            const TQClass_UGL_Conf_Properties* properties = standard->UGL_Conf_Properties();
            // The null test stands in the loop condition, so a standard without a property
            // collection just skips the loop.
            for (int p = 0; properties && p < properties->Count(); ++p) {
                const TQClass_UGL_Conf_Property* property = properties->Property(p);
                if (!property || property->Dictionary().isEmpty()) continue;
                const TQClass_LocalizeStrings* propertyNames = property->Name_LocalizeStrings();
                // A language without a localized name falls back to the property's general name,
                // so the text after the prefix is not left blank as long as that name is set.
                const auto names = DisplayNames(standard->Name(), [&](TResourceLanguage ALanguage) {
                    const QString name = propertyNames ? propertyNames->GetUIString(ALanguage) : QString();
                    return name.isEmpty() ? property->Name() : name;
                });
                Register(*registration, property->Dictionary(), property->Delimiters(), 560,
                         standard->ClassLanguage(), *names, conf->ConfDescriptor);
            }
        }
    }
}

void TUGLConfigs::RemoveDictionariesFromRegistration() const {
    if (!QuarvoDictionaryRegistration) return;
    TQClass_DictionaryRegistrationItems& items = *QuarvoDictionaryRegistration->RegistrationItems();
    // Walks backwards because freeing an item moves those behind it forward. With items 0 to 2,
    // freeing item 1 puts the old item 2 in its place, and that one has already been checked; a
    // forward walk would skip it.
    for (int i = items.Count() - 1; i >= 0; --i)
        if (const TQClass_DictionaryRegistrationItem* item = items.Item(i); item && item->Dic_UGLDict()) items.AtFree(i);
}

// Works on files alone and needs no registry object. Each file keeps its name, and the destination
// may be given with or without a trailing delimiter.
void TUGLConfigs::UpdateConfigs(const QString& SourceFolder, const QString& DestinationFolder) {
    TStringList files;
    FindFilesByMasks(SourceFolder, QStringLiteral("*.UGL"), files, false);
    for (int i = 0; i < files.Count(); ++i)
        CopyFileByMode(files[i], IncludeTrailingPathDelimiter(DestinationFolder) + ExtractFileName(files[i]), 1);
}

void TUGLConfigs::AddSpecialTranslationStyleFields(const QString& Descriptor, TQClass_FieldDefs& FieldDefs) const {
    if (const TQClass_UGL_Conf* conf = FindUGL(Descriptor)) conf->AddSpecialTranslationStyleFields(FieldDefs);
}

void TUGLConfigs::AddSpecialTranslationStyleFieldNames(const QString& Descriptor, TStringList& AList) const {
    if (const TQClass_UGL_Conf* conf = FindUGL(Descriptor)) conf->AddSpecialTranslationStyleFieldNames(AList);
}

// The styles belong to the loaded configuration, so without one nothing is written and the stored
// section stays as it is.
void TUGLConfigs::SaveUserSettings(const QString& Descriptor) const {
    if (const TQClass_UGL_Conf* conf = FindUGL(Descriptor))
        UserRegWriteSectionValues(UserSettingsKey(), SettingsSection(Descriptor), *conf->UserTranslationStyles());
}

// Fills the styles object of the loaded configuration in place, so the configuration has to be
// loaded before the call.
void TUGLConfigs::RestoreUserSettings(const QString& Descriptor) const {
    if (const TQClass_UGL_Conf* conf = FindUGL(Descriptor))
        UserRegReadSectionValues(UserSettingsKey(), SettingsSection(Descriptor), *conf->UserTranslationStyles());
}

// Each entry is looked up again by its own descriptor, which leads back to the same entry as long
// as descriptors are unique.
void TUGLConfigs::RestoreUserSettings() const {
    for (int i = 0; i < Count(); ++i)
        if (const TUGLFile* entry = Entry(i)) RestoreUserSettings(entry->UGL_Descriptor);
}

// ---------------------------------------------------------------------------------------------------------------
// Start-up

void BindGroundDescriptionHooks() {
    using enum TSystemLibraryHook;
    TSystemLibraryHooks& loader = SystemLibraryHooks();
    // Creating again discards the earlier registry with all its entries, and deleting a null
    // pointer does nothing, so the first call needs no special case.
    loader[slh_CreateUGLConfigs] = [] {
        delete QuarvoUGLConfigs;
        QuarvoUGLConfigs = new TUGLConfigs();
    };
    // Loading is handed to the object-type definitions. Without them the registry stays as it is.
    loader[slh_LoadUGLConfigs] = [] {
        if (QuarvoObjectTypeDefinitions) QuarvoObjectTypeDefinitions->GroundDescription_LoadConfigs(SystemLibraryFolder());
    };
    loader[slh_PrepareUGLConfigs] = [] {
        if (!QuarvoUGLConfigs) return;
        QuarvoUGLConfigs->RestoreUserSettings();
        QuarvoUGLConfigs->AddDictionariesToRegistration();
    };
    // The pointer must be set to null after the delete, because the other slots test it to learn
    // whether a registry exists. A slot called later then does nothing instead of using freed
    // memory.
    loader[slh_FreeUGLConfigs] = [] {
        delete QuarvoUGLConfigs;
        QuarvoUGLConfigs = nullptr;
    };

    TGroundDescriptionHooks& hooks = GroundDescriptionHooks();
    // Empties the registry but keeps the object, so configurations can be loaded into it again
    // without a new create step.
    hooks.FreeAll = [] {
        if (QuarvoUGLConfigs) QuarvoUGLConfigs->FreeAll();
    };
    hooks.CheckLoadUGL = [](const QString& AFolder, const QString& ADescriptor) {
        if (QuarvoUGLConfigs) QuarvoUGLConfigs->CheckLoadUGL(AFolder, ADescriptor);
    };
    hooks.DeleteUGL = [](const QString& ADescriptor) {
        if (QuarvoUGLConfigs) QuarvoUGLConfigs->DeleteUGL(ADescriptor);
    };
    hooks.GetDictionaryList = [](const QString& ADescriptor, TStringList& AList, QList<int>* ALanguages) {
        if (QuarvoUGLConfigs) QuarvoUGLConfigs->GetDictionaryList(ADescriptor, AList, ALanguages);
    };
    hooks.AddSpecialTranslationStyleFields = [](const QString& ADescriptor, TQClass_FieldDefs& AFieldDefs) {
        if (QuarvoUGLConfigs) QuarvoUGLConfigs->AddSpecialTranslationStyleFields(ADescriptor, AFieldDefs);
    };
    hooks.AddSpecialTranslationStyleFieldNames = [](const QString& ADescriptor, TStringList& AList) {
        if (QuarvoUGLConfigs) QuarvoUGLConfigs->AddSpecialTranslationStyleFieldNames(ADescriptor, AList);
    };
    // Uses the silent lookup: with no registry or no such configuration, the list stays unchanged
    // and no message appears.
    hooks.AddDescriptionTypesNames = [](const QString& ADescriptor, TStringList& AList) {
        if (const TQClass_UGL_Conf* conf = QuarvoUGLConfigs ? QuarvoUGLConfigs->FindUGL(ADescriptor) : nullptr)
            conf->AddDescriptionTypesNames(AList, true);
    };
    hooks.GetVUVVarNames = [](const QString& ADescriptor, TStringList& AList, const QString& APrefix) {
        if (const TQClass_UGL_Conf* conf = QuarvoUGLConfigs ? QuarvoUGLConfigs->FindUGL(ADescriptor) : nullptr)
            conf->GetVUVVarNames(AList, APrefix);
    };
}

} // namespace quarvo

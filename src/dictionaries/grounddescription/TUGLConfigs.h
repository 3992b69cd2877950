// The registry of the ground-description configurations of the system library: one "*.UGL" file per
// ground-description table, named after the table's structure descriptor, loaded once at start-up and found by
// descriptor (without regard to case) by everybody who needs it. It registers the dictionaries of the standards in
// the dictionary registration with readable names, keeps the user's special translation style per standard in the
// user registry (below "ChildWindows\LOCEDIT", section "UGL_" + descriptor), and copies configuration files when
// object types are installed.
//
// A descriptor names a file only when it is plain: not empty and without "/", "\" or "..". Any other descriptor is
// not loadable and gives no file name. A file that cannot be read leaves its descriptor unregistered without a
// message; FindUGLErrorMessage then reports it (text 5811), FindUGL answers none. The registry never writes a
// configuration file.
#pragma once

#include "core/QuarvoCollections.h"

#include <QList>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_FieldDefs;
class TQClass_UGL_Conf;
class TStringList;

// One loaded configuration and the descriptor it is registered under; owns the configuration.
class TUGLFile : public TObject {
public:
    TUGLFile();
    ~TUGLFile() override;
    QString UGL_Descriptor;
    std::unique_ptr<TQClass_UGL_Conf> UGL_Conf;
};

class TUGLConfigs : public TQuarvoObjectCollection {
public:
    TUGLFile* Entry(int AIndex) const;
    TQClass_UGL_Conf* FindUGL(const QString& Descriptor) const;
    // FindUGL; when none is found first an error box with text 5811 (the expected file name) and caption 2787.
    TQClass_UGL_Conf* FindUGLErrorMessage(const QString& Descriptor) const;
    void DeleteUGL(const QString& Descriptor);
    // FolderName + Descriptor + ".UGL"; empty for a descriptor that names no plain file.
    static QString GetUGLFileName(const QString& FolderName, const QString& Descriptor);
    // Loads the file unless a configuration of the descriptor is registered; a missing file does nothing, a file
    // that cannot be read registers nothing and raises nothing.
    void CheckLoadUGL(const QString& FolderName, const QString& Descriptor);
    // Writes the loaded configuration of the descriptor to its file (always with the header and UTF-16 texts; the
    // file changes only when all was written). Nothing when none is loaded; a descriptor that names no plain file
    // raises "IERR:UGLFILENAME" with the descriptor.
    void SaveUGL(const QString& FolderName, const QString& Descriptor) const;
    void GetDictionaryList(const QString& Descriptor, TStringList& AList, QList<int>* AUGLLanguages) const;
    // The dictionary of that field of the configuration's layer table, loaded through the dictionary registration;
    // none (after the message of FindUGLErrorMessage for a missing configuration) when there is none.
    TQClass_Dictionary* GetDictionary(const QString& UGLDescriptor, const QString& FieldName) const;
    // Per configuration and standard: the interbedded dictionary ("(" + Name + ") - " + text 5833, delimiter "-"),
    // the unit-symbol dictionary ("(Q1) - " + text 2073, no delimiters) and each property's dictionary ("(" + Name +
    // ") - " + the property's name, its delimiters, options 560) replace the registration items of their
    // descriptors, with the standard's ClassLanguage and the configuration's descriptor as owner. Nothing without a
    // dictionary registration.
    void AddDictionariesToRegistration() const;
    // Frees every registration item that a ground-description configuration registered.
    void RemoveDictionariesFromRegistration() const;
    // Copies every "*.UGL" file of SourceFolder (not its sub-folders) to DestinationFolder when the target is
    // missing or the source strictly newer. The loaded configurations stay as they are.
    static void UpdateConfigs(const QString& SourceFolder, const QString& DestinationFolder);
    void AddSpecialTranslationStyleFields(const QString& Descriptor, TQClass_FieldDefs& FieldDefs) const;
    void AddSpecialTranslationStyleFieldNames(const QString& Descriptor, TStringList& AList) const;
    // Writes the configuration's UserTranslationStyles into its registry section (erased first).
    void SaveUserSettings(const QString& Descriptor) const;
    // Reads the registry section into UserTranslationStyles: of one configuration, or of every entry.
    void RestoreUserSettings(const QString& Descriptor) const;
    void RestoreUserSettings() const;

    // The registry key of the user settings below the product's user key.
    static QString UserSettingsKey() { return QStringLiteral("ChildWindows\\LOCEDIT"); }
};

// The program's registry; nil until the system library creates it.
inline TUGLConfigs* QuarvoUGLConfigs = nullptr;

// Binds the system-library slots (create, load, prepare, free) and the slots that the object-type definitions call.
void BindGroundDescriptionHooks();

} // namespace quarvo

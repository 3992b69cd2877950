// A dictionary as the system library holds it: written to its .QSD file in the library folder and read back through
// the dictionary registration, as the program loads it.
#pragma once

#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "support/SystemLibraryFixture.h"

#include <memory>

namespace quarvo::test {

// An empty dictionary with its descriptor and display name.
inline std::unique_ptr<TQClass_Dictionary> NewDictionary(const QString& ADescriptor, const QString& ADisplayName) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->Description()->SetDescriptor(ADescriptor);
    dictionary->Description()->SetDisplayName(ADisplayName);
    return dictionary;
}

// AFolder (ending with "/") becomes the system library folder, the global registration is made when there is none
// and gets an item of the dictionary, the dictionary is written to <descriptor>.QSD there and read back. The
// dictionary the registration loaded; none when it could not be read.
inline TQClass_Dictionary* InstallDictionaryFile(const QString& AFolder, TQClass_Dictionary& ADictionary) {
    UseSystemLibraryFolder(AFolder);
    if (!QuarvoDictionaryRegistration)
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    const QString descriptor = ADictionary.Description()->Descriptor();
    QuarvoDictionaryRegistration->AddRegistrationItem(descriptor, ADictionary.Description()->DisplayName(),
                                                      QStringLiteral(",;"), 0, 1, QString());
    ADictionary.LocalizeToStream();
    ADictionary.SaveQuarvoClassToFile(IncludeTrailingPathDelimiter(AFolder) + descriptor + QStringLiteral(".QSD"));
    return QuarvoDictionaryRegistration->LoadStreamDictionary(descriptor);
}

} // namespace quarvo::test

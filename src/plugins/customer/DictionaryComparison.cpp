#include "plugins/customer/DictionaryComparison.h"

#include "base/EQuarvoError.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

#include <QFileInfo>

namespace quarvo {

namespace {

QString DictionaryFile(const QString& ADescriptor) {
    const QString File = TQClass_DictionaryRegistration::DictionaryFileName(SystemLibraryFolder(), ADescriptor);
    if (File.isEmpty()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:DICFILENAME ") + ADescriptor);
    return File;
}

const TQClass_DictionaryRegistrationItem* ItemOf(const QString& ADescriptor) {
    return QuarvoDictionaryRegistration ? QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(ADescriptor)
                                        : nullptr;
}

} // namespace

std::unique_ptr<TQClass_Dictionary> LoadComparedDictionary(const QString& ADescriptor) {
    auto Dictionary = CreateRuntime<TQClass_Dictionary>();
    try {
        const QString Path = ResolveFileCase(DictionaryFile(ADescriptor));
        const TQClass_DictionaryRegistrationItem* Item = ItemOf(ADescriptor);
        if (Item && Item->ClassXMLFormat())
            Dictionary->LoadFromClassXMLFile(Path);
        else
            Dictionary->LoadQuarvoClassFromFile(Path, true);
        if (Item) Dictionary->Description()->SetDelimiters(Item->Delimiters());
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1745, {ADescriptor}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    return Dictionary;
}

void SaveComparedDictionary(TQClass_Dictionary& ADictionary) {
    const QString Descriptor = ADictionary.Description()->Descriptor();
    try {
        const QString File = DictionaryFile(Descriptor);
        const QString Path = QFileInfo::exists(ResolveFileCase(File)) ? ResolveFileCase(File) : File;
        ADictionary.LocalizeToStream();
        const TQClass_DictionaryRegistrationItem* Item = ItemOf(Descriptor);
        if ((Item && Item->ClassXMLFormat()) || ADictionary.Description()->ClassXMLFormat())
            ADictionary.SaveToClassXMLFile(Path);
        else
            ADictionary.SaveQuarvoClassToFile(Path);
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1868, {ADictionary.Description()->DisplayName()}, TQuarvoErrorCategorie::EC_Unknown,
                              -1);
    }
    if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->UnLoadDictionary(Descriptor);
}

bool IsPositiveNumberCode(const QString& ACode) {
    QString Text = ACode.trimmed();
    Text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool Ok = false;
    const double Value = Text.toDouble(&Ok);
    return Ok && Value > 0;
}

} // namespace quarvo

/*
 * Turns JSON sources into configuration objects and saves each as a file. GenerateUGLConfigs walks
 * the source folder, UGLConfFromSource builds one configuration, and AddStandard fills in one
 * standard with its properties, ground types, style sheets and description types. The helpers
 * throw on bad input without knowing the file; GenerateUGLConfigs catches the error and puts the
 * file name in front. A configuration is saved only after its whole source has been converted.
 */
#include "dictionaries/grounddescription/UGLConfigSources.h"

#include "base/QuarvoLanguages.h"
#include "core/TQ_Quarvo.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QDir>
#include <QJsonArray>

namespace quarvo {

namespace {

// The automatic entry is the English text, which the configuration's names answer with.
void SetNames(TQClass_LocalizeStrings& ANames, const QJsonObject& ASource) {
    // A missing "names" object or language reads as an empty string, so the entry is set to empty
    // and no error is raised.
    const QJsonObject names = ASource.value(QLatin1String("names")).toObject();
    const QString english = names.value(QLatin1String("en")).toString();
    ANames.SetString(TResourceLanguage::gstr_automatic, english);
    ANames.SetString(TResourceLanguage::gstr_english, english);
    ANames.SetString(TResourceLanguage::gstr_german, names.value(QLatin1String("de")).toString());
}

// An id of 1 to 65535.
quint16 SourceID(const QJsonObject& ASource, const char* AWhat) {
    // A missing id or one that is not a whole number reads as 0 and so fails the same range test.
    // The test must come before the cast: 65536 would otherwise wrap to 0 in 16 bits.
    const int id = ASource.value(QLatin1String("id")).toInt(0);
    if (id < 1 || id > 65535) throw Exception(QStringLiteral("a %1 without an id of 1 to 65535").arg(QLatin1String(AWhat)));
    return quint16(id);
}

void AddStandard(TQClass_UGL_Conf& AConf, const QJsonObject& ASource) {
    // The collection owns the new standard from the start, so an error further down needs no
    // cleanup here: the half-filled standard goes when the caller's configuration is destroyed.
    auto* standard = AConf.UGL_Conf_Standards()->AddClassToCollection<TQClass_UGL_Conf_Standard>();
    standard->SetStandardID(SourceID(ASource, "standard"));
    standard->SetName(ASource.value(QLatin1String("name")).toString());
    // Without "classLanguage" the standard keeps the value it was created with, which is passed in
    // as the default.
    standard->SetClassLanguage(ASource.value(QLatin1String("classLanguage")).toInt(standard->ClassLanguage()));
    // Properties must be read before the ground types, whose links are checked against this
    // collection.
    for (const QJsonValue& value : ASource.value(QLatin1String("properties")).toArray()) {
        const QJsonObject source = value.toObject();
        auto* property = standard->UGL_Conf_Properties()->AddClassToCollection<TQClass_UGL_Conf_Property>();
        property->SetPropertyID(SourceID(source, "property"));
        SetNames(*property->Name_LocalizeStrings(), source);
        property->SetDictionary(source.value(QLatin1String("dictionary")).toString());
        // A missing "delimiters" keeps the property's initial value, while an empty string given
        // in the source replaces it. The test for the key keeps these two cases apart.
        if (source.contains(QLatin1String("delimiters")))
            property->SetDelimiters(source.value(QLatin1String("delimiters")).toString());
    }
    for (const QJsonValue& value : ASource.value(QLatin1String("groundTypes")).toArray()) {
        const QJsonObject source = value.toObject();
        auto* ground = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
        ground->SetGroundTypeID(SourceID(source, "ground type"));
        ground->SetCode(source.value(QLatin1String("code")).toString());
        SetNames(*ground->Name_LocalizeStrings(), source);
        for (const QJsonValue& id : source.value(QLatin1String("properties")).toArray()) {
            // Checked before the link is added, so each link made here points to a property of the
            // same standard. With properties 1 and 2, a ground type that lists 3 stops the
            // conversion, and the message gives its code and the number 3.
            if (!standard->UGL_Conf_Properties()->FindProperty(quint16(id.toInt())))
                throw Exception(QStringLiteral("the ground type %1 links the property %2, which the standard lacks")
                                    .arg(ground->Code())
                                    .arg(id.toInt()));
            auto* link = ground->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>();
            link->SetPropertyID(quint16(id.toInt()));
        }
    }
    standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(ASource.value(QLatin1String("mainLayerXSL")).toString());
    standard->UGL_Conf_TransStyleSheets()->SubLayerXSL()->SetContent(ASource.value(QLatin1String("subLayerXSL")).toString());
    for (const QJsonValue& value : ASource.value(QLatin1String("descriptionTypes")).toArray()) {
        const QJsonObject source = value.toObject();
        const QString name = source.value(QLatin1String("name")).toString();
        const QString macro = source.value(QLatin1String("macro")).toString();
        // The name and the macro are required, while a missing "styleSheet" is accepted and stored
        // as an empty reference.
        if (name.isEmpty() || macro.isEmpty()) throw Exception(QStringLiteral("a description type without name or macro"));
        auto* type = standard->UGL_Conf_DescriptionTypes()->AddClassToCollection<TQClass_UGL_Conf_DescriptionType>();
        type->SetDescriptionTypeName(name);
        type->SetDescriptionTypeStylesheetRef(source.value(QLatin1String("styleSheet")).toString());
        type->SetDescriptionTypeDataSourceMacro(macro);
    }
}

} // namespace

std::unique_ptr<TQClass_UGL_Conf> UGLConfFromSource(const QJsonObject& ASource) {
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    conf->ConfDescriptor = ASource.value(QLatin1String("descriptor")).toString();
    // The folder is left empty because only the test of the descriptor matters here.
    // GenerateUGLConfigs relies on it: the same function then gives a usable file name when
    // saving.
    if (TUGLConfigs::GetUGLFileName(QString(), conf->ConfDescriptor).isEmpty())
        throw Exception(QStringLiteral("the descriptor \"%1\" names no plain file").arg(conf->ConfDescriptor));
    for (const QJsonValue& value : ASource.value(QLatin1String("standards")).toArray()) AddStandard(*conf, value.toObject());
    return conf;
}

void GenerateUGLConfigs(const QString& ASourceFolder, const QString& ADestinationFolder) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("grounddescription"));
    if (!folder.exists()) return;
    const QString destination = IncludeTrailingPathDelimiter(ADestinationFolder);
    // Sorting by name fixes the order of processing. If two sources carry the same descriptor,
    // both are saved under the same file name, the later one last.
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QString fileName = folder.filePath(name);
        std::unique_ptr<TQClass_UGL_Conf> conf;
        try {
            conf = UGLConfFromSource(ReadJsonSource(fileName));
        } catch (const std::exception& E) {
            // The new exception ends the whole run. Files of earlier sources have been saved by
            // then and stay, while later sources are not read.
            throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
        }
        // Saving lies outside the try block, so an error raised here passes on unchanged, without
        // the name of the source in front.
        conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(destination, conf->ConfDescriptor));
    }
}

} // namespace quarvo

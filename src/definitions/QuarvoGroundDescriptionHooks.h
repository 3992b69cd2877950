// What the object-type definitions ask of the registry of the ground-description standards, which lives in a higher
// folder and binds these slots at start-up (RegisterClassIds_grounddescription). An empty slot answers as a registry
// without configurations: nothing is loaded, deleted or added.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace quarvo {

class TQClass_FieldDefs;
class TStringList;

struct TGroundDescriptionHooks {
    // Frees every loaded configuration.
    std::function<void()> FreeAll;
    // Loads AFolder + ADescriptor + ".UGL" unless a configuration of the descriptor is loaded; a file that cannot be
    // read leaves the descriptor unregistered.
    std::function<void(const QString& AFolder, const QString& ADescriptor)> CheckLoadUGL;
    std::function<void(const QString& ADescriptor)> DeleteUGL;
    // The dictionaries of the configuration and the class languages of its standards.
    std::function<void(const QString& ADescriptor, TStringList& AList, QList<int>* AUGLLanguages)> GetDictionaryList;
    std::function<void(const QString& ADescriptor, TQClass_FieldDefs& AFieldDefs)> AddSpecialTranslationStyleFields;
    std::function<void(const QString& ADescriptor, TStringList& AList)> AddSpecialTranslationStyleFieldNames;
    // The full names of the configuration's description types, each followed by " [" + descriptor + ":" + its
    // data-source macro + "]".
    std::function<void(const QString& ADescriptor, TStringList& AList)> AddDescriptionTypesNames;
    // The layer-query variables of the configuration's layer table, qualified with APrefix.
    std::function<void(const QString& ADescriptor, TStringList& AList, const QString& APrefix)> GetVUVVarNames;
};

// The program's slots.
TGroundDescriptionHooks& GroundDescriptionHooks();

} // namespace quarvo

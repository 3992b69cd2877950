// The object types found in a folder of LTPDEF.SYS files, one entry each, as the tree of installable object types
// lists them (TQClass_ObjectTypeDefinitions::BuildObjectTypesTV). The tree's leaf nodes carry their entry as data;
// the caller keeps the entries while the tree is shown.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

#include <memory>
#include <vector>

namespace quarvo {

class TObjectTypeEntry : public TObject {
public:
    QString SourceDir;   // the folder of its LTPDEF.SYS, with a trailing delimiter
    QString LTPDesc;     // the object type's descriptor
    QString LTPName;     // its display name
    bool Checked = false;
    bool Installable = false;
    QString VersionStr;
    QString LinkInfo;
};

// An owning list in insertion order.
class TObjectTypeEntries {
public:
    int Count() const { return int(FItems.size()); }
    // None outside the list.
    TObjectTypeEntry* Entry(int AIndex) const;
    // Appends a new entry and returns it; the list owns it.
    TObjectTypeEntry* Add();
    void Clear() { FItems.clear(); }
    // The first entry whose LTPDesc equals the descriptor without regard to case; none when there is none.
    TObjectTypeEntry* FindEntry(const QString& ADescriptor) const;

private:
    std::vector<std::unique_ptr<TObjectTypeEntry>> FItems;
};

} // namespace quarvo

// The owner of a collection of value sets that are its sections (a foundation of the geotechnical analyses), as the
// collection sees it: found with dynamic_cast among the collection's parents.
#pragma once

#include <QString>

namespace quarvo {

class TQ_Quarvo;

class IOstrelSectionsOwner {
public:
    virtual ~IOstrelSectionsOwner() = default;
    // The name of the sections (the foundation type's SectionsName); empty when the owner's type is not known.
    virtual QString SectionsName() const = 0;
    // The user may add and delete sections (the owner is entered by the user).
    virtual bool SectionsEditable() const = 0;
    // A section was added to the collection: the owner prepares its parameter lists again, so that the new section
    // holds the section parameters.
    virtual void SectionAdded() = 0;
};

// The sections' owner among the object's parents; none.
IOstrelSectionsOwner* FindOstrelSectionsOwner(const TQ_Quarvo* AObject);

} // namespace quarvo

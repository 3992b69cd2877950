// A description of persisted classes for developers: per class its number, name and description, its numbered
// properties with their identifiers, stream type, description, default and range, and the classes it holds.
//
// The root is a class file with the header "Quarvo-QuarvoDeveloperDocumentation" 1.1 (old stream class number 0);
// files of version 1.0 read as well. All properties start empty or zero; nothing raises for missing items (the
// accessors give nil).
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_QuarvoClassDescriptions;
class TQClass_QuarvoPropertyDescriptions;
class TQClass_QuarvoSubClassDescriptions;

// Class 1036, one property. 1 PropertyIndex (byte), 2 PropertyXMLID, 3 PropertyStreamType, 4 PropertyName (its
// display name), 5 PropertyDescription, 6 PropertyDefaultValue, 7 PropertyMin, 8 PropertyMax (reals).
class TQClass_QuarvoPropertyDescription : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoPropertyDescription, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return PropertyName(); }

    quint8 PropertyIndex() const { return GetPVByte(1); }
    void SetPropertyIndex(quint8 Value) { SetPVByte(1, Value); }
    QString PropertyXMLID() const { return GetPVString(2); }
    void SetPropertyXMLID(const QString& Value) { SetPVString(2, Value); }
    QString PropertyStreamType() const { return GetPVString(3); }
    void SetPropertyStreamType(const QString& Value) { SetPVString(3, Value); }
    QString PropertyName() const { return GetPVString(4); }
    void SetPropertyName(const QString& Value) { SetPVString(4, Value); }
    QString PropertyDescription() const { return GetPVString(5); }
    void SetPropertyDescription(const QString& Value) { SetPVString(5, Value); }
    QString PropertyDefaultValue() const { return GetPVString(6); }
    void SetPropertyDefaultValue(const QString& Value) { SetPVString(6, Value); }
    double PropertyMin() const { return GetPVReal(7); }
    void SetPropertyMin(double Value) { SetPVReal(7, Value); }
    double PropertyMax() const { return GetPVReal(8); }
    void SetPropertyMax(double Value) { SetPVReal(8, Value); }
};

// Class 1037: the property descriptions.
class TQClass_QuarvoPropertyDescriptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoPropertyDescriptions, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 1040, one contained class. 1 ClassIndex (byte: the number under which the child is held), 2 QClassName,
// 3 DisplayName.
class TQClass_QuarvoClassDescriptionRef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoClassDescriptionRef, TQ_Quarvo)
public:
    void InitProperties() override;

    quint8 ClassIndex() const { return GetPVByte(1); }
    void SetClassIndex(quint8 Value) { SetPVByte(1, Value); }
    QString QClassName() const { return GetPVString(2); }
    void SetQClassName(const QString& Value) { SetPVString(2, Value); }
    QString DisplayName() const { return GetPVString(3); }
    void SetDisplayName(const QString& Value) { SetPVString(3, Value); }
};

// Class 1121: the contained classes.
class TQClass_QuarvoSubClassDescriptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoSubClassDescriptions, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 1038, one described class. 1 ClassID (signed 32-bit: the class number), 2 QuarvoClassName,
// 3 ClassDescription, 4 QuarvoPropertyDescriptions, 5 QuarvoSubClassDescriptions (children).
class TQClass_QuarvoClassDescription : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoClassDescription, TQ_Quarvo)
public:
    void InitProperties() override;

    qint32 ClassID() const { return GetPVInt32(1); }
    void SetClassID(qint32 Value) { SetPVInt32(1, Value); }
    QString QuarvoClassName() const { return GetPVString(2); }
    void SetQuarvoClassName(const QString& Value) { SetPVString(2, Value); }
    QString ClassDescription() const { return GetPVString(3); }
    void SetClassDescription(const QString& Value) { SetPVString(3, Value); }
    TQClass_QuarvoPropertyDescriptions* GetQuarvoPropertyDescriptions() const;
    TQClass_QuarvoSubClassDescriptions* GetQuarvoSubClassDescriptions() const;
};

// Class 1039: the described classes.
class TQClass_QuarvoClassDescriptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoClassDescriptions, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 1122, the root. 1 QuarvoClassDescriptions (child).
class TQClass_QuarvoDeveloperDocumentation : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_QuarvoDeveloperDocumentation, TQ_Quarvo)
public:
    void InitProperties() override;
    // "Quarvo-QuarvoDeveloperDocumentation" 1.1, old stream class number 0.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    TQClass_QuarvoClassDescriptions* GetQuarvoClassDescriptions() const;
};

} // namespace quarvo

// The conversion configuration (class 832): for groups of source object types, how an object's data is converted
// into another layer-description standard. Each conversion (830) carries its options (829), a field transformer of
// the general data, a code transformer of the layer descriptions and field transformers per destination table.
//
// The installation's standard configuration is the file "ABDBSEP3.CNV" in the configuration folder (found without
// regard to case): a class file with the header "Quarvo20-ObjectConversion" 2.2. Files of major version 1 and lower
// hold single-byte texts and are read in that string mode; the writer always writes 2.2 with UTF-16 texts. A load
// that fails (missing file 1044, another identifier 1633, a newer version 1627, damage 1631) leaves the
// configuration as it was.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_DictCodeTransformer;
class TQClass_DictCodeTransformers;
class TQClass_SvzCodeTransformer;

// Which parts of each conversion the property tree offers; held in memory only.
enum class TObjConvType : quint8 { cotSep3, cotOther };

// The file names of the configuration folder that a configuration reads.
inline const QString StandardConversionFileName = QStringLiteral("ABDBSEP3.CNV");
inline const QString FieldTransformerFileName = QStringLiteral("SVZ-SEP1-SEP3.trl");

// Class 829 ("Options", 6611): 1 HandleIncompleteTexts (false), 2 MainRockCorrection (false), 3 ExtractErrata
// (true), 4 ExtractSublayers (true), 5 ReportPath (empty), 6 Casing (true), 7 Sampling (true), 8 DataSequences
// (true); the Booleans are stored as bytes.
class TQClass_ObjectConvertOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectConvertOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 829;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }

    bool HandleIncompleteTexts() const { return GetPVBoolean(1); }
    void SetHandleIncompleteTexts(bool Value) { SetPVBoolean(1, Value); }
    bool MainRockCorrection() const { return GetPVBoolean(2); }
    void SetMainRockCorrection(bool Value) { SetPVBoolean(2, Value); }
    bool ExtractErrata() const { return GetPVBoolean(3); }
    void SetExtractErrata(bool Value) { SetPVBoolean(3, Value); }
    bool ExtractSublayers() const { return GetPVBoolean(4); }
    void SetExtractSublayers(bool Value) { SetPVBoolean(4, Value); }
    QString ReportPath() const { return GetPVString(5); }
    void SetReportPath(const QString& Value) { SetPVString(5, Value); }
    bool Casing() const { return GetPVBoolean(6); }
    void SetCasing(bool Value) { SetPVBoolean(6, Value); }
    bool Sampling() const { return GetPVBoolean(7); }
    void SetSampling(bool Value) { SetPVBoolean(7, Value); }
    bool DataSequences() const { return GetPVBoolean(8); }
    void SetDataSequences(bool Value) { SetPVBoolean(8, Value); }
};

// Class 830: 1 Name, 2 ObjectTypes (one descriptor a line), 3 ObjectConvertOptions, 4 GenCodeTransformer (568),
// 5 SvzCodeTransformer (828), 6 DictTransformers (841). Display name: its Name.
class TQClass_ObjectConversion : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectConversion, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 830;
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    int GetImageIndex() const override { return 97; }
    // Inside a configuration of cotSep3: the options, the general-data and the layer transformer; of cotOther: the
    // general-data and the layer transformer and the table transformers; outside a configuration: none.
    void TreeViewUI_CreateChildNodes() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString ObjectTypes() const { return GetPVString(2); }
    void SetObjectTypes(const QString& Value) { SetPVString(2, Value); }
    TQClass_ObjectConvertOptions* ObjectConvertOptions() const;
    TQClass_DictCodeTransformer* GenCodeTransformer() const;
    TQClass_SvzCodeTransformer* SvzCodeTransformer() const;
    TQClass_DictCodeTransformers* DictTransformers() const;

    // One line of ObjectTypes equals the descriptor without regard to case (blanks count).
    bool HasObjectType(const QString& AObjectType) const;
    // With the field-transformer file in AConfigFolder: its dictionaries imported into the layer transformer,
    // then the 22 built-in general-data dictionaries (table "S3STAMM") appended to the general-data transformer.
    // Without the file nothing changes.
    void Initialize(const QString& AConfigFolder);
    // The same with the configuration folder of the program.
    void Initialize();
    // The built-in general-data dictionaries appended to the general-data transformer.
    void AddGeneralDataRules();
};

// Class 831 ("Object conversions", 6087): the conversions, in order.
class TQClass_ObjectConversions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectConversions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 831;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 128; }

    TQClass_ObjectConversion* Conversion(int AIndex) const;
    // The first conversion that lists the object type; none.
    TQClass_ObjectConversion* GetObjectConversion(const QString& AObjectType) const;
};

// Class 832 ("Conversion settings", 6093; help class 7178): 1 ObjectConversions.
class TQClass_ObjectConvertConfig : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_ObjectConvertConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 832;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Reads files of major version 1 and lower with single-byte texts; the string mode is restored on every exit.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_ObjectConversions* ObjectConversions() const;
    TObjConvType ConversionType() const { return FConversionType; }
    void SetConversionType(TObjConvType Value) { FConversionType = Value; }

    // The standard file of the program's configuration folder, in the spelling found on disk; empty before the
    // program's configuration is read.
    static QString StandardFile();
    // The configuration read from the file, replacing the content only once the whole file was read: a missing
    // file raises 1044 with the path, a file that cannot be read raises as the class-file loader does.
    void LoadFromFile(const QString& AFileName);
    void LoadStandard();
    // Writes the standard file (created or replaced).
    void SaveStandard();
    // The standard file when it exists; else one new conversion, initialised from AConfigFolder.
    void Initialize(const QString& AConfigFolder);
    void Initialize();
    TQClass_ObjectConversion* GetObjectConversion(const QString& AObjectType) const;

private:
    TObjConvType FConversionType = TObjConvType::cotSep3;
};

} // namespace quarvo

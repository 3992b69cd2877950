// Ground-description configurations built in code: "TwoStandards" fills every class of the file (two standards with
// properties, ground types with links and mask headers, style-sheet sets, samples, description types, default macros
// and the version history).
#pragma once

#include "core/TQuarvoStream.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <memory>

namespace quarvo::test {

// The name goes into the automatic and the English slot, so a test can read it either way. AID is
// the number that links and layer fields refer to; it is independent of the position in the
// collection. The collection keeps the new object, so the caller must not delete the pointer.
inline TQClass_UGL_Conf_Property* AddProperty(TQClass_UGL_Conf_Standard& AStandard, quint16 AID, const char* AName,
                                              const char* ADictionary) {
    auto* property = AStandard.UGL_Conf_Properties()->AddClassToCollection<TQClass_UGL_Conf_Property>();
    property->SetPropertyID(AID);
    property->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QString::fromUtf8(AName));
    property->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QString::fromUtf8(AName));
    property->SetDictionary(QLatin1String(ADictionary));
    return property;
}

// AID becomes the first number in the names of the layer fields: standard 2 with property 7 gives
// UGL_0002_0007.
inline TQClass_UGL_Conf_Standard* AddStandard(TQClass_UGL_Conf& AConf, quint16 AID, const char* AName,
                                              qint32 ALanguage) {
    auto* standard = AConf.UGL_Conf_Standards()->AddClassToCollection<TQClass_UGL_Conf_Standard>();
    standard->SetStandardID(AID);
    standard->SetName(QString::fromUtf8(AName));
    standard->SetClassLanguage(ALanguage);
    return standard;
}

// The style sheet reference is preset to MAIN, so a type made here passes the check for a missing
// sheet. A test that needs another reference sets it afterwards on the returned object.
inline TQClass_UGL_Conf_DescriptionType* AddDescriptionType(TQClass_UGL_Conf_Standard& AStandard, const char* AName,
                                                            const char* AMacro) {
    auto* type = AStandard.UGL_Conf_DescriptionTypes()->AddClassToCollection<TQClass_UGL_Conf_DescriptionType>();
    type->SetDescriptionTypeName(QLatin1String(AName));
    type->SetDescriptionTypeStylesheetRef(QStringLiteral("MAIN"));
    type->SetDescriptionTypeDataSourceMacro(QLatin1String(AMacro));
    return type;
}

// ASingleByte: every text is Latin-1, as an older single-byte file can hold it.
inline std::unique_ptr<TQClass_UGL_Conf> MakeTwoStandards(bool ASingleByte = false) {
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    conf->VersionHistory()->SetStreamGUID(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    auto* history = conf->VersionHistory()->HistoryItems()->AddClassToCollection<TQClass_HistoryItem>();
    // A new history item already carries a time of its own; the fixed value replaces it and keeps
    // the content independent of the moment the test runs.
    history->SetChangeDateTime(45000.5);
    history->SetUser(QStringLiteral("geologist"));

    TQClass_UGL_Conf_Standard* din = AddStandard(*conf, 2, "DIN", 1);
    din->SetInterbeddedDictionary(QStringLiteral("INTER"));
    din->SetUnitSymbolDictionary(QStringLiteral("UNITSYM"));
    // Positions and numbers differ on purpose of the accessors: Property(0) is number 7 and
    // Property(1) is number 8, while a link names the number.
    AddProperty(*din, 7, "Main component", "SOILMAIN");
    TQClass_UGL_Conf_Property* colour = AddProperty(*din, 8, "Colour", "COLOUR");
    // Differs from the default delimiters ",-()", so a value lost in writing or reading shows up.
    colour->SetDelimiters(QStringLiteral(",/"));
    auto* ground = din->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
    ground->SetGroundTypeID(1);
    ground->SetCode(QStringLiteral("SOIL"));
    ground->SetClassNameDescriptionMacro(QStringLiteral("$SOILCLASS$"));
    ground->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QStringLiteral("Soil"));
    auto* link = ground->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>();
    link->SetPropertyID(7);
    // Both flags are the opposite of what a new link has (MainRequired false, SubVisible true), so
    // a reload that fell back to defaults would be noticed.
    link->SetMainRequired(true);
    link->SetSubVisible(false);
    auto* header = ground->MaskHeaders()->AddClassToCollection<TQClass_UGL_Conf_MaskHeader>();
    header->SetGUID(3);
    header->MaskItem_Label()->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                                QStringLiteral("Composition"));
    din->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(QStringLiteral("<xsl:stylesheet/>"));
    din->UGL_Conf_TransStyleSheets()->SubLayerXSL()->SetContent(QStringLiteral("<xsl:stylesheet version=\"1\"/>"));
    din->UGL_Conf_TransStyleSheets()->SetTranslateTRC(1);
    auto* extended = din->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TQClass_UGL_Conf_TransStyleSheets>();
    extended->SetName(QStringLiteral("Short"));
    extended->SetMacroName(QStringLiteral("SHORTDESC"));
    extended->MainLayerXSL()->SetContent(QStringLiteral("<short/>"));
    din->UGL_Conf_Samples()->SetSampleTypes(QStringLiteral("GP;SP"));
    AddDescriptionType(*din, "Field", "$FIELDDESC$")->SetBoreholeFullTextMacro(QStringLiteral("$FULL$"));
    auto* macro = din->UGL_Conf_DefaultMacros()->AddClassToCollection<TQClass_UGL_Conf_DefaultMacro>();
    macro->SetTranslateLanguage(5);
    macro->SetFullTextMacro(QStringLiteral("$GEOLDESC$"));

    TQClass_UGL_Conf_Standard* bs = AddStandard(*conf, 12, "BS", 5);
    // Cyrillic letters have no Latin-1 form and would be lost in the single-byte file, hence the
    // other name for that case. The dictionary is the one that DIN's property 7 names too, which
    // the tests of repeated and replaced dictionaries rely on.
    AddProperty(*bs, 3, ASingleByte ? "Quartz" : "Кварц", "SOILMAIN");
    // The type name repeats DIN's, which is allowed across standards; the macro has to differ,
    // because it must be unique in the whole configuration.
    AddDescriptionType(*bs, "Field", "$BSFIELD$");
    return conf;
}

// The node of a class stream (no header) rewritten in the older single-byte form: every text (item code 2) becomes
// a 16-bit length and Latin-1 bytes, every memo (11) a 32-bit length and Latin-1 bytes. Knows the item codes that
// configurations use (1 node, 2 text, 3 byte, 4 and 6 16 bits, 5 32 bits, 9 date and time, 11 memo).
class TSingleByteNodeWriter {
public:
    // Reading starts at byte 0, so a file header must have been cut off before.
    explicit TSingleByteNodeWriter(const QByteArray& ANode) : FIn(ANode) {}
    // Converts one root node and ignores what follows it. Position and output are not reset, so an
    // object serves for one call.
    QByteArray Convert() {
        Node();
        return FOut;
    }

private:
    // Moves the position by ACount even where fewer bytes are left, so the number readers depend
    // on a complete stream.
    QByteArray Take(int ACount) {
        const QByteArray bytes = FIn.mid(FPos, ACount);
        FPos += ACount;
        return bytes;
    }
    quint32 U32() { return qFromLittleEndian<quint32>(Take(4).constData()); }
    // The stored count is in bytes, not characters: "COLOUR" has the count 12, which gives 6
    // UTF-16 units and 6 Latin-1 bytes.
    QByteArray Latin1Of() {
        const quint32 count = U32();
        const QByteArray utf16 = Take(int(count));
        return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2).toLatin1();
    }
    // The eight bytes in front of the items are copied unchanged. The count among them is a number
    // of items, not a size, so it stays right although the texts shrink.
    void Node() {
        FOut += Take(1 + 1 + 2); // code, ident, class
        const QByteArray countBytes = Take(4);
        FOut += countBytes;
        const qint32 count = qFromLittleEndian<qint32>(countBytes.constData());
        for (qint32 i = 0; i < count; ++i) Item();
    }
    void Item() {
        // The code is only looked at here, because a nested node takes it together with its own
        // longer prefix.
        const char code = FIn.at(FPos);
        if (code == 1) return Node();
        FOut += Take(2); // code, ident
        switch (code) {
        case 2: {
            const QByteArray text = Latin1Of();
            char length[2];
            // The 16-bit length limits a text to 65535 bytes. For "COLOUR" the 4 + 12 bytes read
            // become 2 + 6 bytes written.
            qToLittleEndian<quint16>(quint16(text.size()), length);
            FOut += QByteArray(length, 2) + text;
            break;
        }
        case 11: {
            const QByteArray text = Latin1Of();
            char length[4];
            qToLittleEndian<quint32>(quint32(text.size()), length);
            FOut += QByteArray(length, 4) + text;
            break;
        }
        case 3: FOut += Take(1); break;
        case 4: case 6: FOut += Take(2); break;
        case 5: case 7: FOut += Take(4); break;
        case 8: case 9: case 12: case 14: FOut += Take(8); break;
        // The width of an unknown item is not known, so the rest is copied as it stands.
        default: FOut += Take(int(FIn.size() - FPos)); break;
        }
    }

    QByteArray FIn;
    QByteArray FOut;
    int FPos = 0;
};

// The older file of a configuration: its node without header, texts in the single-byte form.
inline QByteArray OlderFileOf(TQ_Quarvo& AConf, int AHeaderSize) {
    TQuarvoStream stream;
    AConf.SaveQuarvoClassToStream(stream);
    // AHeaderSize must be the exact length of the header written in front; one byte more or less
    // would shift each code and count that the writer reads.
    return TSingleByteNodeWriter(stream.data().mid(AHeaderSize)).Convert();
}

} // namespace quarvo::test

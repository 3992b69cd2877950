// The kinds of new documents that the add-document dialog offers (a map, a graphic document, a rich text), and the
// empty rich-text document.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QByteArray>
#include <QString>

namespace quarvo {

class TQuarvoStream;

// Class 741: a collection of new-document objects of any class; no properties of its own.
class TQClass_ADC_NewDocument : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ADC_NewDocument, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 741;
    void InitProperties() override;
    // Text 1661 "Create document".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 100; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // A new map (684), a new graphic document (135) and a new rich text (1004), in this order, each created by its
    // class number (a number this program does not know is left out); the caption is text 1661.
    QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) override;
};

// Class 1004: 1 RTFTemplateData, the stream of an empty rich-text document, rewritten after every creation, reset
// and load.
class TQClass_ADC_NewRTFTemplate : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ADC_NewRTFTemplate, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1004;
    // One empty paragraph in Verdana 10 pt, code page 1252: 114 characters.
    static const QString TemplateText;
    void InitProperties() override;
    void AfterInitProperties() override;
    // Text 4638 "RTF document".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 356; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    QString GetDocumentType() const override { return QStringLiteral("RTF"); }
    // Empties the stream of property 1, or creates it.
    void PrepareRTFTemplateData();
    TQuarvoStream* RTFTemplateData() const;
};

// Registers classes 741 and 1004.
void RegisterNewDocumentClasses();

} // namespace quarvo

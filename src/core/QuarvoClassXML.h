// Class XML and class JSON of persisted objects, and the JSON export.
//
// Class XML writes every numbered item of an object tree: the object's element (its stored class name without the
// prefix "TQClass_") holds "ID" (the item number, when not 0), one attribute "P" + number (at least two digits) +
// kind code per property item, and one element per child object; a property collection holds "PropertyClass" and
// one "Item" element with "Value" per item. Class JSON writes the items that the class's TQuarvoAttribute list
// names, under their JSON keys. Every reader builds a TQ_QuarvoLoaded tree first; the object is rebuilt from it
// only once the whole text was read.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

#include <QString>
#include <memory>

namespace quarvo {

class TXmlDocument;
class TXmlNode;

// ---- class XML

// The name of the object's element: its stored class name (GetXMLClassName) without the first eight characters.
QString ClassXMLElementName(const TQ_Quarvo& Q);
// The whole document: the root "QuarvoClass" with "Version" "1.0" and the object's element.
void BuildClassXMLDocument(TQ_Quarvo& Q, TTG_ClassXMLOptions Options, TXmlDocument& Doc);
// The object's element below Parent. A placeholder (an object of class TQ_Quarvo itself) writes nothing. Items are
// visited by ascending number when the first item's number is not 0 (equal numbers keep their order), else in list
// order; BeforeTQStore and AfterTQStore run around the element, AfterTQStore also when writing fails.
void WriteClassXMLElement(TQ_Quarvo& Q, TXmlNode& Parent, TTG_ClassXMLOptions Options);
// The loaded tree of the first element named ElementName (letters A to Z without case), depth first from the
// document node; EQuarvoError 1631 when there is none. Codes that are not known, numbers that are no integers and
// elements of unregistered classes are skipped.
std::unique_ptr<TQ_QuarvoLoaded> ReadClassXMLDocument(const TXmlDocument& Doc, const QString& ElementName);
// Reads the object from the document (ReadClassXMLDocument, then LoadFromLoadedQuarvo).
void LoadClassXMLDocument(TQ_Quarvo& Q, const TXmlDocument& Doc);

// The value text of a property item: FL general with 12 significant digits and "."; DT dd.mm.yyyy hh:nn:ss:zzz
// ("" for 0 and NaN); TI hh:nn:ss:zzz ("" for NaN); ST and ME unchanged; BS "0"; integers in decimal.
QString ClassXMLValueText(const TQ_Property& P);
// Sets the item from its value text: FL "," or ".", NaN for no number; DT and TI at fixed positions (EConvertError
// for no valid date or time); ST with every line break made CR LF; W6 as unsigned 64-bit decimal; BS ignored;
// other integers through the variant setter.
void SetClassXMLValueText(TQ_Property& P, const QString& Text);
// The property class of a two-letter kind code; none for an unknown code.
TQ_PropertyClass PropertyClassByClassXMLIdent(const QString& Code);

// ---- class JSON

// The class JSON text of the object (4 spaces of indentation). The class key comes first, then "StmIdf" for a
// class that implements IQuarvoStream.
QString ClassJSONText(TQ_Quarvo& Q);
// The loaded tree of a class JSON text for the object's class; none when the text loads nothing (no JSON object,
// a first pair whose value is no object). Raises 1627 for a newer "StmIdf" and EArgumentOutOfRangeException for
// an object without pairs.
std::unique_ptr<TQ_QuarvoLoaded> ReadClassJSONText(TQ_Quarvo& Q, const QString& Text);

// ---- JSON export

QString JSONExportText(TQ_Quarvo& Q);

// ---- ISO 8601 local time

// The value as local time with the local UTC offset ("2024-01-15T10:00:00.000+01:00"); an offset that is no whole
// number of minutes is written as UTC. "" for a value that gives no date (NaN).
QString DateTimeToISO8601Local(TDateTime Value);
// The moment of an ISO 8601 text as local time; a text without offset is local time already. 0 when the text is
// no ISO 8601 date.
TDateTime ISO8601ToLocalDateTime(const QString& Text);

} // namespace quarvo

// The one way from the loaders of this folder and of the section and site-plan scene files to the converters of
// older stored documents. A graphic or layout, a layout list, a scene list or a user palette written by the older
// generation of the program is an older object stream, not a class stream; its loader recognises it by the version
// of its header and hands the stream and the object to load to the converter, which reads the older object tree and
// fills the object from it. The converters create elements, logs and other classes above this folder, so they live
// in document/legacy/ and fill the hook at registration.
#pragma once

namespace quarvo {

class TQ_Quarvo;
class TQuarvoStream;

// Reads the older object tree from S (at its start, in the 8-bit string mode) and fills ATarget from it. A stream that
// does not read as the expected older root, or a tree that cannot be converted, raises EQuarvoError 1631; ATarget is
// then left as the converter found it or partly filled, so a loader converts into a fresh object.
using TOlderDocumentConverter = void (*)(TQuarvoStream& S, TQ_Quarvo& ATarget);

// Sets the converter (nullptr removes it).
void SetOlderDocumentConverter(TOlderDocumentConverter AConverter);

// Converts through the hook; without a converter EQuarvoError 1631, as for a file that cannot be read.
void ConvertOlderDocument(TQuarvoStream& S, TQ_Quarvo& ATarget);

} // namespace quarvo

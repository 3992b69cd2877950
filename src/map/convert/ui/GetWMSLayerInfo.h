// The layers a web map service of an archive document offers, listed for the user to choose from.
#pragma once

namespace quarvo {

class TQClass_DocumentItem;
class TQuarvoListView;

// With a document: one unchecked item per layer of the service at the document's file path (its ADC_FILE), captioned
// with the layer's name, its title as sub-item, carrying the document. The service's errors are raised. Always false.
bool GetWMSLayerInfo(TQClass_DocumentItem* ADoc, TQuarvoListView* AListView);

} // namespace quarvo

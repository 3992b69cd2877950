/*
 * Rewrites a finished PDF in memory through libqpdf, adding the author and optional encryption;
 * output mode and encryption are set before the write, and the buffer is fetched after it.
 */
#include "elements/QuarvoPdfFinish.h"

// libqpdf without its old smart-pointer class
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace quarvo {

std::string FinishPdfBytes(const std::string& APdf, const TPdfFinishOptions& AOptions) {
    QPDF pdf;
    // libqpdf reads from these bytes without copying them, so APdf has to stay unchanged until the
    // writer is done.
    pdf.processMemoryFile("export", APdf.data(), APdf.size());
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    // An empty author leaves an existing entry as it is.
    if (!AOptions.Author.empty()) info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(AOptions.Author));
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    if (AOptions.UseEncryption)
        writer.setR6EncryptionParameters(AOptions.UserPassword.c_str(), AOptions.OwnerPassword.c_str(), true, true,
                                         true, true, true, true, qpdf_r3p_full, true);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

} // namespace quarvo

#pragma once

#include <string>

namespace quarvo {

// The last step of a PDF export: the author in the document information and, when asked, the encryption with a
// user and an owner password (AES-256, every permission granted). Takes and returns the file's bytes; a file
// libqpdf cannot read raises std::runtime_error with its message.
//
// Kept apart from the exporter on plain standard types: libqpdf's headers are written for C++17, and under
// clang with C++20 one of them does not compile (a vector of a type that is incomplete where the vector's
// destructor is needed). This file alone is compiled as C++17.
struct TPdfFinishOptions {
    std::string Author;
    bool UseEncryption = false;
    std::string UserPassword;
    std::string OwnerPassword;
};

std::string FinishPdfBytes(const std::string& APdf, const TPdfFinishOptions& AOptions);

} // namespace quarvo
